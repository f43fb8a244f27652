/*
 * Ties the names of the screens to their form classes in the Screens registry, and adds one action
 * that opens the card types. The registry is filled by a single call, which has to come before
 * anything asks for one of these names.
 */
#include "products/ProductsScreens.h"

#include "products/BankaSubeTanimlama.h"
#include "products/CinsListesiTanim.h"
#include "products/FiyatListe.h"
#include "products/FiyatListeOzelEkran.h"
#include "products/GenelFiyatListesi.h"
#include "products/GenelFiyatListesiModelBazli.h"
#include "products/GenelFiyatListesiStokBazli.h"
#include "products/HesapPlani.h"
#include "products/KartTipi.h"
#include "products/KisiListesiTanim.h"
#include "products/KrediKartiCihazTanim.h"
#include "products/ModelFiyatlandirma.h"
#include "products/MasrafMerkezleri.h"
#include "products/YerTanimlama.h"
#include "shell/Screens.h"

namespace talvo {

// The class is a template argument and so checked by the compiler, while the name is plain text: a
// renamed class needs its string changed by hand, along with whatever opens it by that name. A new
// screen needs its line here and a header above that declares it.
void registerProductsScreens()
{
    Screens::add<TFrmHesapPlani>(QStringLiteral("TFrmHesapPlani"));
    Screens::add<TFrmKartTipi>(QStringLiteral("TFrmKartTipi"));
    Screens::add<TFMasrafMerkezleri>(QStringLiteral("TFMasrafMerkezleri"));
    Screens::add<TFrmBankaSubeTanimlama>(QStringLiteral("TFrmBankaSubeTanimlama"));
    Screens::add<TFrmKrediKartiCihazTanim>(QStringLiteral("TFrmKrediKartiCihazTanim"));
    Screens::add<TFrmGenelFiyatListesi>(QStringLiteral("TFrmGenelFiyatListesi"));
    Screens::add<TFGenelFiyatListesi_ModelBazli>(QStringLiteral("TFGenelFiyatListesi_ModelBazli"));
    Screens::add<TFGenelFiyatListesi_StokBazli>(QStringLiteral("TFGenelFiyatListesi_StokBazli"));
    Screens::add<TFFiyatListe>(QStringLiteral("TFFiyatListe"));
    Screens::add<TFFiyatListeOzelEkran>(QStringLiteral("TFFiyatListeOzelEkran"));
    Screens::add<TFPlasiyerTanim>(QStringLiteral("TFPlasiyerTanim"));
    Screens::add<TFBedenOlculeri>(QStringLiteral("TFBedenOlculeri"));
    Screens::add<TFVaryant>(QStringLiteral("TFVaryant"));
    Screens::add<TFOlcuBirimleri>(QStringLiteral("TFOlcuBirimleri"));
    Screens::add<TFKasiyerTanim>(QStringLiteral("TFKasiyerTanim"));
    Screens::add<TFMusteriTemsilcisi>(QStringLiteral("TFMusteriTemsilcisi"));
    Screens::add<TFILTanimlama>(QStringLiteral("TFILTanimlama"));
    Screens::add<TFUlkeTanim>(QStringLiteral("TFUlkeTanim"));
    Screens::add<TFModelFiyatlandirma>(QStringLiteral("TFModelFiyatlandirma"));
    // An action rather than a screen, since it calls a static function of the form. The parameter
    // map is ignored and nullptr is passed on.
    Screens::addAction(QStringLiteral("KartTipiEkrani"), [](const QVariantMap&) { TFrmKartTipi::CariKarttanAc(nullptr); });
}

} // namespace talvo
