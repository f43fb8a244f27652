#pragma once
// Makes the purchasing screens known to the screen registry, and the purchase documents the
// receivers of their stock-selection dialogs.
namespace talvo {

void registerPurchasingScreens();

} // namespace talvo
