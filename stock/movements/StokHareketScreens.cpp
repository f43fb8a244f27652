#include "stock/movements/StokHareketScreens.h"

#include "shell/Screens.h"
#include "stock/movements/AlisIadesi.h"
#include "stock/movements/MalGiris.h"
#include "stock/movements/SevkIadesi.h"
#include "stock/movements/StokKartSecim.h"
#include "stock/movements/StokKartSecimFromKart.h"
#include "stock/movements/StokSatirAlicisi.h"

namespace talvo {

namespace {

// A document registers its caller code: the dialogs write into its open instance.
template <class T>
void belge(const StokBelgeTuru& tur)
{
    const QString sinif = QString::fromLatin1(tur.sinif);
    Screens::add(sinif, [](QWidget* parent) -> QWidget* { return new T(parent); });
    if (*tur.gHT)
        stokSatirAlicisiEkle(QString::fromUtf8(tur.gHT), [sinif]() -> StokSatirAlicisi* {
            return dynamic_cast<StokSatirAlicisi*>(Screens::instance(sinif));
        });
}

} // namespace

void registerStokHareketScreens()
{
    belge<TFrmMalGiris>(malGirisTuru());
    belge<TFrmAlisIadesi>(alisIadesiTuru());
    belge<TFrmSevkIadesi>(sevkIadesiTuru());
    Screens::add<TFrmStokKartSecim>(QStringLiteral("TFrmStokKartSecim"));
    Screens::add<TFrmStokKartSecim_FromKart>(QStringLiteral("TFrmStokKartSecim_FromKart"));
}

} // namespace talvo
