#pragma once

namespace talvo {

// Registers the kind, attribute, value, colour and definition-list screens.
void registerAttributeScreens();

} // namespace talvo
