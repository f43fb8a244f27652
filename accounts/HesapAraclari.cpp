#include "accounts/HesapAraclari.h"

#include "accounts/CariKontrol.h"
#include "shell/Screens.h"

namespace talvo {

void registerAccountToolsScreens()
{
    Screens::add<TFCariToFis>(QStringLiteral("TFCariToFis"));
    Screens::add<TFFisToCari>(QStringLiteral("TFFisToCari"));
}

} // namespace talvo
