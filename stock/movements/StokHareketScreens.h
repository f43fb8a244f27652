#pragma once

namespace talvo {

// Registers the stock documents built so far, the two stock-selection dialogs and the line
// receivers of the documents' caller codes.
void registerStokHareketScreens();

} // namespace talvo
