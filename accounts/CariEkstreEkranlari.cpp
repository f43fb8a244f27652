/*
 * Adds two form classes to the Screens registry, each keyed by the exact text of its class name.
 */
#include "accounts/CariEkstreEkranlari.h"

#include "accounts/CariEkstre.h"
#include "accounts/CariHareketDetay.h"
#include "shell/Screens.h"

namespace talvo {

void registerCariEkstreScreens()
{
    Screens::add<TFCariEkstre>(QStringLiteral("TFCariEkstre"));
    Screens::add<TFCariHareketDetay>(QStringLiteral("TFCariHareketDetay"));
}

} // namespace talvo
