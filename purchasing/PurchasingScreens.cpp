#include "purchasing/PurchasingScreens.h"

#include "purchasing/SatinAlma.h"
#include "purchasing/SatinAlmaIade.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAlicisi.h"

namespace talvo {

namespace {

void belge(const StokBelgeTuru& tur, ScreenFactory yap)
{
    const QString sinif = QString::fromLatin1(tur.sinif);
    Screens::add(sinif, std::move(yap));
    stokSatirAlicisiEkle(QString::fromUtf8(tur.gHT), [sinif]() -> StokSatirAlicisi* {
        return dynamic_cast<StokSatirAlicisi*>(Screens::instance(sinif));
    });
}

} // namespace

void registerPurchasingScreens()
{
    belge(satinAlmaBelgesi().belge, [](QWidget* parent) -> QWidget* { return new TFrmSatinAlma(parent); });
    belge(satinAlmaIadesi().belge, [](QWidget* parent) -> QWidget* { return new TFrmSatinAlmaIade(parent); });
}

} // namespace talvo
