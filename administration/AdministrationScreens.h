#pragma once

namespace talvo {

// Makes the administration screens known to the screen registry.
void registerAdministrationScreens();

} // namespace talvo
