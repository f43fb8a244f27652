#include "products/ModelScreens.h"

#include "products/AsortiBarkodKaliplari.h"
#include "products/BarkodAyarlari.h"
#include "products/BarkodYazdirFromModelKart.h"
#include "products/ModelKart.h"
#include "products/SeriBarkodOlustur.h"
#include "products/TopluBarkod.h"
#include "shell/Screens.h"

namespace talvo {

void registerModelScreens()
{
    Screens::add<TFModelKart>(QStringLiteral("TFModelKart"));
    Screens::add<TFBarkodAyarlari>(QStringLiteral("TFBarkodAyarlari"));
    Screens::add<TFAsortiBarkodKaliplari>(QStringLiteral("TFAsortiBarkodKaliplari"));
    Screens::add<TFSeriBarkodOlustur>(QStringLiteral("TFSeriBarkodOlustur"));
    Screens::add<TFRBarkodYazdirFromModelKart>(QStringLiteral("TFRBarkodYazdirFromModelKart"));
    Screens::add<TFTopluBarkod>(QStringLiteral("TFTopluBarkod"));
}

} // namespace talvo
