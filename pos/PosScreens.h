#pragma once

namespace talvo {

// The till's screens in the screen registry.
void registerPosScreens();

} // namespace talvo
