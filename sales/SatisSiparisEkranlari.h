#pragma once
// The sales order's and offer's screens and their picker receivers "SS" and "ST" (kept apart:
// their order engine's types are not those of the despatch).
namespace talvo {

void registerSatisSiparisScreens();

} // namespace talvo
