/*
 * Enters the stock documents, the selection dialogs and a few related screens in the screen
 * registry, each under its class name. Documents go through belge(), which also ties their caller
 * code to a lookup of the open form, so that a dialog holding just the code can hand lines back to
 * it. The remaining screens receive no lines and are added directly.
 */
#include "stock/movements/StokHareketScreens.h"

#include "shell/Screens.h"
#include "stock/movements/AlisIadesi.h"
#include "stock/movements/DefoluGiris.h"
#include "stock/movements/MalGiris.h"
#include "stock/movements/Nakil.h"
#include "stock/movements/NakilFiyatli.h"
#include "stock/movements/NakilOnay.h"
#include "stock/movements/Sarf.h"
#include "stock/movements/SarfMerkezi.h"
#include "stock/movements/SayimFarki.h"
#include "stock/movements/SayimFisi.h"
#include "stock/movements/SevkIadesi.h"
#include "stock/movements/SiparisMalzemeler.h"
#include "stock/movements/StokKartSecim.h"
#include "stock/movements/StokKartSecimFromKart.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "stock/movements/UretimdenMalGiris.h"

namespace talvo {

namespace {

// A document registers its caller code: the dialogs write into its open instance.
void belge(const StokBelgeTuru& tur, ScreenFactory yap)
{
    const QString sinif = QString::fromLatin1(tur.sinif);
    Screens::add(sinif, std::move(yap));
    // A document with an empty caller code is registered as a screen only and gets no receiver.
    if (*tur.gHT)
        stokSatirAlicisiEkle(QString::fromUtf8(tur.gHT), [sinif]() -> StokSatirAlicisi* {
            // The form is looked up at each call, not at registration, when none exists yet. The
            // cast gives null when there is no instance or it takes no lines.
            return dynamic_cast<StokSatirAlicisi*>(Screens::instance(sinif));
        });
}

} // namespace

void registerStokHareketScreens()
{
    belge(malGirisTuru(), [](QWidget* parent) -> QWidget* { return new TFrmMalGiris(parent); });
    belge(sayimFisiTuru(), [](QWidget* parent) -> QWidget* { return new TFrmSayimFisi(parent); });
    // One form class serves both codes, each with its own document row. The factory holds its copy
    // of k because it runs long after this loop has ended.
    for (const char* gc : {"G", "C"}) {
        const QString k = QLatin1String(gc);
        belge(TFrmSayimFarki::turu(k), [k](QWidget* parent) -> QWidget* { return new TFrmSayimFarki(k, parent); });
    }
    belge(alisIadesiTuru(), [](QWidget* parent) -> QWidget* { return new TFrmAlisIadesi(parent); });
    belge(sevkIadesiTuru(), [](QWidget* parent) -> QWidget* { return new TFrmSevkIadesi(parent); });
    belge(nakilTuru(), [](QWidget* parent) -> QWidget* { return new TFrmNakil(parent); });
    belge(uretimdenMalGirisTuru(), [](QWidget* parent) -> QWidget* { return new TFrmUretimdenMalGiris(parent); });
    belge(defoluGirisTuru(), [](QWidget* parent) -> QWidget* { return new TFrmDefoluGiris(parent); });
    belge(nakilFiyatliTuru(), [](QWidget* parent) -> QWidget* { return new TFNakilFiyatli(parent); });
    belge(sarfTuru(), [](QWidget* parent) -> QWidget* { return new TFrmSarf(parent); });
    Screens::add<TFrmSarfMerkeziTanimlama>(QStringLiteral("TFrmSarfMerkeziTanimlama"));
    Screens::add<TFSiparisMalzemeler>(QStringLiteral("TFSiparisMalzemeler"));
    Screens::add<TFNakilOnay>(QStringLiteral("TFNakilOnay"));
    Screens::add<TFrmStokKartSecim>(QStringLiteral("TFrmStokKartSecim"));
    Screens::add<TFrmStokKartSecim_FromKart>(QStringLiteral("TFrmStokKartSecim_FromKart"));
}

} // namespace talvo
