#pragma once
// Registers the sales analysis screens and the command that opens the model analysis.
namespace talvo {
void registerSalesAnalysisScreens();
}
