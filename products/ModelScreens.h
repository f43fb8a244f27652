#pragma once
// The model card screens in the screen registry.

namespace talvo {

void registerModelScreens();

} // namespace talvo
