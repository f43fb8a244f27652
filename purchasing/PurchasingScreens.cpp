/*
 * Makes the purchasing screens creatable by class name and tells the stock pickers where to
 * deliver chosen lines. A receiver is found by class name when it is called, so no pointer to a
 * screen is kept here. The purchase and the return register both parts through belge(), the order
 * and offer in separate steps.
 */
#include "purchasing/PurchasingScreens.h"

#include "purchasing/SatinAlma.h"
#include "purchasing/SatinAlmaIade.h"
#include "purchasing/SatinAlmaSiparisTeklif.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAlicisi.h"

namespace talvo {

namespace {

void belge(const StokBelgeTuru& tur, ScreenFactory yap)
{
    const QString sinif = QString::fromLatin1(tur.sinif);
    Screens::add(sinif, std::move(yap));
    // The class name is captured by value because the callback outlives this call. It returns null
    // when the instance found is no StokSatirAlicisi.
    stokSatirAlicisiEkle(QString::fromUtf8(tur.gHT), [sinif]() -> StokSatirAlicisi* {
        return dynamic_cast<StokSatirAlicisi*>(Screens::instance(sinif));
    });
}

} // namespace

void registerPurchasingScreens()
{
    belge(satinAlmaBelgesi().belge, [](QWidget* parent) -> QWidget* { return new TFrmSatinAlma(parent); });
    belge(satinAlmaIadesi().belge, [](QWidget* parent) -> QWidget* { return new TFrmSatinAlmaIade(parent); });
    // the orders and offers take the stock-card picker's lines under their own codes
    for (const SiparisTuru* t : {&satinAlmaSiparisTuru(), &satinAlmaTeklifTuru()}) {
        const QString sinif = QString::fromLatin1(t->sinif);
        stokSatirAlicisiEkle(QString::fromLatin1(t->gHT), [sinif]() -> StokSatirAlicisi* {
            return dynamic_cast<StokSatirAlicisi*>(Screens::instance(sinif));
        });
    }
    Screens::add(QStringLiteral("TFSatinAlmaSiparis"),
                 [](QWidget* parent) -> QWidget* { return new TFSatinAlmaSiparis(parent); });
    Screens::add(QStringLiteral("TFSatinAlmaSiparisTeklif"),
                 [](QWidget* parent) -> QWidget* { return new TFSatinAlmaSiparisTeklif(parent); });
}

} // namespace talvo
