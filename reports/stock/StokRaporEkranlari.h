#pragma once

namespace talvo {

// Makes the stock report screens known to the screen registry.
void registerStockReportScreens();

} // namespace talvo
