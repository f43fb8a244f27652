/*
 * Puts the marketplace screens into the Screens registry in one call: two are added here under
 * their class names, the others by two further register functions.
 */
#include "marketplace/MarketplaceScreens.h"

#include "marketplace/KartAktarimScreens.h"
#include "marketplace/PazarYeri.h"
#include "marketplace/PazarYeriEntegre.h"
#include "marketplace/PazarYeriFaturaKaydet.h"
#include "shell/Screens.h"

namespace talvo {

void registerMarketplaceScreens()
{
    Screens::add<TFPazarYeriEntegre>(QStringLiteral("TFPazarYeriEntegre"));
    Screens::add<TFrmPazarYeri>(QStringLiteral("TFrmPazarYeri"));
    registerPazarYeriFaturaKaydet();
    registerKartAktarimScreens();
}

} // namespace talvo
