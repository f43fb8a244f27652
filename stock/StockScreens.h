#pragma once

namespace talvo {

// Makes the warehouse and store screens known to the screen registry.
void registerStockScreens();

} // namespace talvo
