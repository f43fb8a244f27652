#pragma once
// The main program's money screens, made known to the screen registry.
namespace talvo {

// The rates screen and its hook, the cash, currency and card documents, the rate dialog and
// the loading splash of the rate import.
void registerFinanceScreens();

} // namespace talvo
