#pragma once
namespace talvo {
// Registers the finance report screens with the screen registry.
void registerReportsScreens();
} // namespace talvo
