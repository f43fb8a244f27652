/*
 * Fills the screen registry with the model, stock, mould and barcode screens, each under a string
 * key. Screens that need nothing but a parent are added by type, while those that depend on the
 * form they open over use a factory. Actions take a map of named arguments instead of a parent.
 */
#include "products/YTKalipKart.h"
#include "products/YTKalipSecim.h"
#include "products/ModelScreens.h"

#include "products/AsortiBarkodKaliplari.h"
#include "products/BarkodAyarlari.h"
#include "products/BarkodYazdirFromModelKart.h"
#include "products/ModelKart.h"
#include "products/ModelKioks.h"
#include "products/StokKart.h"
#include "products/UrunResmi.h"
#include "products/SeriBarkodOlustur.h"
#include "products/TopluBarkod.h"
#include "products/YeniNitelikStok.h"
#include "shell/Screens.h"

namespace talvo {

void registerModelScreens()
{
    // The keys are strings repeated by hand, so the compiler will not notice when a class is
    // renamed and its key is not.
    Screens::add<TFModelKart>(QStringLiteral("TFModelKart"));
    Screens::add<TFStokKart>(QStringLiteral("TFStokKart"));
    Screens::add<TFYTKalipKart>(QStringLiteral("TFYTKalipKart"));
    Screens::add<TFYTKalipSecim>(QStringLiteral("TFYTKalipSecim"));
    // opened from the model card: the list of the card's model
    Screens::add(QStringLiteral("TFModelKioks"), [](QWidget* parent) -> QWidget* {
        auto* f = new TFModelKioks(parent);
        // The code is copied once, before the form is returned and can load its rows. With any
        // other parent ModelKod stays empty, and kontrol then refuses to save.
        if (auto* kart = qobject_cast<TFModelKart*>(parent))
            f->ModelKod = kart->edtModelKod->text().trimmed();
        return f;
    });
    Screens::add<TFUrunResmi>(QStringLiteral("TFUrunResmi"));
    Screens::addAction(QStringLiteral("UrunResmi"), [](const QVariantMap& args) {
        // A map without ModelKod yields an empty string here.
        TFUrunResmi::goster(args.value(QStringLiteral("ModelKod")).toString());
    });
    Screens::add<TFBarkodAyarlari>(QStringLiteral("TFBarkodAyarlari"));
    Screens::add<TFAsortiBarkodKaliplari>(QStringLiteral("TFAsortiBarkodKaliplari"));
    Screens::add<TFSeriBarkodOlustur>(QStringLiteral("TFSeriBarkodOlustur"));
    Screens::add<TFRBarkodYazdirFromModelKart>(QStringLiteral("TFRBarkodYazdirFromModelKart"));
    Screens::add<TFTopluBarkod>(QStringLiteral("TFTopluBarkod"));
    // the attribute-stock wizard: over the open model card, or over a stored model (ModelKod)
    Screens::add(QStringLiteral("TFrmYeniRenkStok"),
                 [](QWidget* parent) -> QWidget* { return TFrmYeniRenkStok::olustur(parent); });
    Screens::addAction(QStringLiteral("YeniNitelikStok"), [](const QVariantMap& args) { TFrmYeniRenkStok::kayittanAc(args); });
}

} // namespace talvo
