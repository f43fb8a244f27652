#pragma once

namespace talvo {

// The marketplace screens in the registry.
void registerMarketplaceScreens();

} // namespace talvo
