#pragma once
// Registers the production screens with the screen registry, and the production order as the
// receiver of the stock-card picker's "Uretim Emri" lines.
namespace talvo {
void registerProductionScreens();
}
