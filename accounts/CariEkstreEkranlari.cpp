#include "accounts/CariEkstreEkranlari.h"

#include "accounts/CariEkstre.h"
#include "shell/Screens.h"

namespace talvo {

void registerCariEkstreScreens()
{
    Screens::add<TFCariEkstre>(QStringLiteral("TFCariEkstre"));
}

} // namespace talvo
