#pragma once
// The screens of products/ for the screen registry.

namespace talvo {

// Registers every screen of this folder and the account card's door to the card types
// (action "KartTipiEkrani").
void registerProductsScreens();

} // namespace talvo
