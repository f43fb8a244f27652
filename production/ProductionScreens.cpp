#include "production/ProductionScreens.h"

#include "production/Fasoncu.h"
#include "production/FasoncuIstasyonSecim.h"
#include "production/IstasyonFiyatli.h"
#include "production/IstasyonSecimAlicisi.h"
#include "production/KesimTakipFormuSecim.h"
#include "production/UretimEmri.h"
#include "production/UretimMevcutAksesuar.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAlicisi.h"

namespace talvo {

void registerProductionScreens()
{
    Screens::add<TFrmUretimEmri>(TFrmUretimEmri::kSinif);
    Screens::add<TFrmFasoncu>(TFrmFasoncu::kSinif);
    Screens::add<TFrmFasoncuIstasyonSecim>(QStringLiteral("TFrmFasoncuIstasyonSecim"));
    Screens::add<TFrmIstasyonFiyatli>(TFrmIstasyonFiyatli::kSinif);
    Screens::add<TFKesimTakipFormuSecim>(QStringLiteral("TFKesimTakipFormuSecim"));
    Screens::add<TFUretimMevcutAksesuar>(QStringLiteral("TFUretimMevcutAksesuar"));
    stokSatirAlicisiEkle(QStringLiteral("Uretim Emri"), []() -> StokSatirAlicisi* {
        return dynamic_cast<StokSatirAlicisi*>(Screens::instance(TFrmUretimEmri::kSinif));
    });
    istasyonSecimAlicisiEkle(QStringLiteral("Fiyatli"), []() -> IstasyonSecimAlicisi* {
        return dynamic_cast<IstasyonSecimAlicisi*>(Screens::instance(TFrmIstasyonFiyatli::kSinif));
    });
}

} // namespace talvo
