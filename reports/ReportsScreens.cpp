#include "reports/ReportsScreens.h"

#include "reports/KasaBankaRapor.h"
#include "reports/FisRaporlari.h"
#include "reports/KasaOzet.h"
#include "reports/OzelFisEkrani.h"
#include "reports/OzelHesapEkrani.h"
#include "shell/Screens.h"

namespace talvo {

void registerReportsScreens()
{
    Screens::add<TFKasaRapor>(QStringLiteral("TFKasaRapor"));
    Screens::add<TFBankaRapor>(QStringLiteral("TFBankaRapor"));
    Screens::add<TFOzelKasaEkrani>(QStringLiteral("TFOzelKasaEkrani"));
    Screens::add<TFOzelBankaEkrani>(QStringLiteral("TFOzelBankaEkrani"));
    Screens::add<TFKasaOzet>(QStringLiteral("TFKasaOzet"));
    Screens::add<TFFisEkstre>(QStringLiteral("TFFisEkstre"));
    Screens::add<TFFisMizan>(QStringLiteral("TFFisMizan"));
    Screens::add<TFOzelFisEkrani>(QStringLiteral("TFOzelFisEkrani"));
}

} // namespace talvo
