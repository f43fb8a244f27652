#pragma once

namespace talvo {

// The card transfer and import screens, the marketplace definitions and the colour pictures.
void registerKartAktarimScreens();

} // namespace talvo
