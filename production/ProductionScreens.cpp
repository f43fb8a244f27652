/*
 * Makes the production screens known to the program under their class names and connects some of
 * them as receivers of selections made elsewhere. Screens::add ties a name to a form type, and the
 * receiver callbacks later ask Screens::instance for a form by such a name. The name registered
 * and the name looked up therefore have to be the same text. The callbacks look the form up when
 * they run, not while registerProductionScreens runs, so no form has to exist at that point.
 */
#include "production/ProductionScreens.h"

#include "production/FasonOnay.h"
#include "production/FasoncuMaliyet.h"
#include "production/Fasoncu.h"
#include "production/FasoncuIstasyonSecim.h"
#include "production/IstasyonFire.h"
#include "production/IstasyonSarf.h"
#include "production/IstasyonHareketForm.h"
#include "production/IstasyonSecimAlicisi.h"
#include "production/IstasyonSecimSui.h"
#include "production/IstasyonTakip.h"
#include "production/DikimTalimati.h"
#include "production/GerceklesenUretim.h"
#include "production/GorevListesi.h"
#include "production/GunlukBakim.h"
#include "production/GorevTanimla.h"
#include "production/GramajHesap.h"
#include "production/KaliteKalip.h"
#include "production/KaliteKontrolOnay.h"
#include "production/Kesim.h"
#include "production/OtoSarfKesim.h"
#include "production/UretimKesim.h"
#include "production/KesimTakipFormuSecim.h"
#include "production/UretimBmUpdate.h"
#include "production/UretimDuzeltme.h"
#include "production/UretimEkstre.h"
#include "production/UretimKapatma.h"
#include "production/UretimMizan.h"
#include "production/UretimEmri.h"
#include "production/UretimOzel.h"
#include "production/UretimTakip.h"
#include "production/UretimMevcutAksesuar.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAlicisi.h"

namespace talvo {

void registerProductionScreens()
{
    // Some classes supply their name as kSinif and others have it written out here. A written name
    // is not checked against the type beside it by the compiler, so renaming a class means
    // changing the text as well.
    Screens::add<TFrmUretimEmri>(TFrmUretimEmri::kSinif);
    Screens::add<TFrmFasoncu>(TFrmFasoncu::kSinif);
    Screens::add<TFrmFasoncuIstasyonSecim>(QStringLiteral("TFrmFasoncuIstasyonSecim"));
    Screens::add<TFrmIstasyonFiyatli>(TFrmIstasyonFiyatli::kSinif);
    Screens::add<TFrmIstasyon>(TFrmIstasyon::kSinif);
    Screens::add<TFrmIstasyonFire>(QStringLiteral("TFrmIstasyonFire"));
    Screens::add<TFrmIstasyonFireFiyatli>(QStringLiteral("TFrmIstasyonFireFiyatli"));
    Screens::add<TFFasonOnay>(QStringLiteral("TFFasonOnay"));
    Screens::add<TFIstasyonSecimSui>(QStringLiteral("TFIstasyonSecimSui"));
    Screens::add<TFUretimTakip>(QStringLiteral("TFUretimTakip"));
    Screens::add<TFUretimOzel>(QStringLiteral("TFUretimOzel"));
    Screens::add<TFrmUretimEkstre>(QStringLiteral("TFrmUretimEkstre"));
    Screens::add<TFUretimKapatma>(QStringLiteral("TFUretimKapatma"));
    Screens::add<TFUeBmUpdate>(QStringLiteral("TFUeBmUpdate"));
    Screens::add<TFrmFasoncuMaliyet>(QStringLiteral("TFrmFasoncuMaliyet"));
    Screens::add<TFIstasyonTakip>(QStringLiteral("TFIstasyonTakip"));
    Screens::add<TFrmUretimMizan>(QStringLiteral("TFrmUretimMizan"));
    Screens::add<TFUretimDuzeltme>(QStringLiteral("TFUretimDuzeltme"));
    Screens::add<TFUretimBMUpdate>(QStringLiteral("TFUretimBMUpdate"));
    Screens::add<TFKesimTakipFormuSecim>(QStringLiteral("TFKesimTakipFormuSecim"));
    Screens::add<TFUretimMevcutAksesuar>(QStringLiteral("TFUretimMevcutAksesuar"));
    Screens::add<TFKesim>(TFKesim::kSinif);
    Screens::add<TFUretimKesim>(TFUretimKesim::kSinif);
    Screens::add<TFOtoSarfKesim>(QStringLiteral("TFOtoSarfKesim"));
    Screens::add<TFKaliteKalip>(QStringLiteral("TFKaliteKalip"));
    Screens::add<TFGramajHesap>(QStringLiteral("TFGramajHesap"));
    Screens::add<TFDikimTalimati>(TFDikimTalimati::kSinif);
    Screens::add<TFGorevTanimla>(QStringLiteral("TFGorevTanimla"));
    Screens::add<TFIstasyonSarf>(QStringLiteral("TFIstasyonSarf"));
    Screens::add<TFGorevListesi>(QStringLiteral("TFGorevListesi"));
    Screens::add<TFKaliteKontrolOnay>(QStringLiteral("TFKaliteKontrolOnay"));
    Screens::add<TFGerceklesenUretim>(TFGerceklesenUretim::kSinif);
    Screens::add<TFUretimFire>(TFUretimFire::kSinif);
    Screens::add<TFGunlukBakim>(TFGunlukBakim::kSinif);
    // The form is looked up afresh on each call, so no pointer to a closed form is kept. The cast
    // gives null when there is no instance or when the form does not implement StokSatirAlicisi,
    // so whoever calls this has to expect null.
    stokSatirAlicisiEkle(QStringLiteral("Uretim Emri"), []() -> StokSatirAlicisi* {
        return dynamic_cast<StokSatirAlicisi*>(Screens::instance(TFrmUretimEmri::kSinif));
    });
    // The plain and the priced station form differ only in their description record, so one loop
    // registers both: tip is the key of the receiver and sinif the screen to look up. The
    // addresses are taken from references returned by the functions.
    for (const IstasyonTuru* t : {&istasyonTuru(), &istasyonFiyatliTuru()}) {
        const QString sinif = QString::fromLatin1(t->sinif);
        // The class name is captured by value because the callback is kept beyond this loop pass,
        // when a reference to the local variable would be dangling.
        istasyonSecimAlicisiEkle(QString::fromLatin1(t->tip), [sinif]() -> IstasyonSecimAlicisi* {
            return dynamic_cast<IstasyonSecimAlicisi*>(Screens::instance(sinif));
        });
    }
    // Same scheme for the two wastage forms, which also receive station selections. Their screens
    // were added above under written-out names, so the sinif texts in the records have to agree
    // with those for the lookup to find them.
    for (const FireTuru* t : {&fireTuru(), &fireFiyatliTuru()}) {
        const QString sinif = QString::fromLatin1(t->sinif);
        istasyonSecimAlicisiEkle(QString::fromLatin1(t->tip), [sinif]() -> IstasyonSecimAlicisi* {
            return dynamic_cast<IstasyonSecimAlicisi*>(Screens::instance(sinif));
        });
    }
}

} // namespace talvo
