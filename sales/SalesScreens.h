#pragma once
// The screens of the sales folder, registered with the screen registry at start-up.
namespace talvo {

// TFrmSatis, and the open despatch as the line receiver of caller code "SATIS".
void registerSalesScreens();

} // namespace talvo
