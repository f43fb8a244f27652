/*
 * Enters the stock screen classes in the screen registry, each under its class name as text. The
 * call has to come before a screen is looked up by that text.
 */
#include "stock/StockScreens.h"

#include "shell/Screens.h"
#include "stock/CinsSecimi.h"
#include "stock/DepoKart.h"
#include "stock/DepoKritikKullanicilari.h"
#include "stock/EksiStokUyariDepolari.h"
#include "stock/KritikStok.h"
#include "stock/KritikStokRaporlari.h"
#include "stock/MagazaKart.h"
#include "stock/MagazaKullanicilari.h"
#include "stock/ModelStokDuzeltmeleri.h"
#include "stock/UrunTakip.h"

namespace talvo {

void registerStockScreens()
{
    Screens::add<TFrmDepoKart>(QStringLiteral("TFrmDepoKart"));
    Screens::add<TFMagazaKart>(QStringLiteral("TFMagazaKart"));
    Screens::add<TFrmCinsSecimi>(QStringLiteral("TFrmCinsSecimi"));
    Screens::add<TFDepoKritikKullanicilari>(QStringLiteral("TFDepoKritikKullanicilari"));
    Screens::add<TFMagazaKullanicilari>(QStringLiteral("TFMagazaKullanicilari"));
    // opened by the stock preferences' "UYARI DEPOLARI"
    Screens::add<TFEksiStokUyariDepolari>(QStringLiteral("TFEksiStokUyariDepolari"));
    Screens::add<TFKritikStok>(QStringLiteral("TFKritikStok"));
    Screens::add<TFKritikStokRaporlari>(QStringLiteral("TFKritikStokRaporlari"));
    // The TFUrunTakip destructor asks the registry for this same text to clear its own entry, so
    // the string here and the two there have to change together.
    Screens::add<TFUrunTakip>(QStringLiteral("TFUrunTakip"));
    Screens::add<TFModelStokDuzeltmeleri>(QStringLiteral("TFModelStokDuzeltmeleri"));
}

} // namespace talvo
