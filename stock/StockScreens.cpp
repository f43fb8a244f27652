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

namespace {

template <class T>
void ekle(const char* cls)
{
    Screens::add(QString::fromLatin1(cls), [](QWidget* parent) -> QWidget* { return new T(parent); });
}

} // namespace

void registerStockScreens()
{
    ekle<TFrmDepoKart>("TFrmDepoKart");
    ekle<TFMagazaKart>("TFMagazaKart");
    ekle<TFrmCinsSecimi>("TFrmCinsSecimi");
    ekle<TFDepoKritikKullanicilari>("TFDepoKritikKullanicilari");
    ekle<TFMagazaKullanicilari>("TFMagazaKullanicilari");
    // opened by the stock preferences' "UYARI DEPOLARI"
    ekle<TFEksiStokUyariDepolari>("TFEksiStokUyariDepolari");
    ekle<TFKritikStok>("TFKritikStok");
    ekle<TFKritikStokRaporlari>("TFKritikStokRaporlari");
    ekle<TFUrunTakip>("TFUrunTakip");
    ekle<TFModelStokDuzeltmeleri>("TFModelStokDuzeltmeleri");
}

} // namespace talvo
