#include "products/ProductsScreens.h"

#include "products/BankaSubeTanimlama.h"
#include "products/HesapPlani.h"
#include "products/KartTipi.h"
#include "products/KrediKartiCihazTanim.h"
#include "products/MasrafMerkezleri.h"
#include "shell/Screens.h"

namespace talvo {

namespace {

template <class T>
void ekle(const char* cls)
{
    Screens::add(QString::fromLatin1(cls), [](QWidget* parent) -> QWidget* { return new T(parent); });
}

} // namespace

void registerProductsScreens()
{
    ekle<TFrmHesapPlani>("TFrmHesapPlani");
    ekle<TFrmKartTipi>("TFrmKartTipi");
    ekle<TFMasrafMerkezleri>("TFMasrafMerkezleri");
    ekle<TFrmBankaSubeTanimlama>("TFrmBankaSubeTanimlama");
    ekle<TFrmKrediKartiCihazTanim>("TFrmKrediKartiCihazTanim");
    Screens::addAction(QStringLiteral("KartTipiEkrani"), [](const QVariantMap&) { TFrmKartTipi::CariKarttanAc(nullptr); });
}

} // namespace talvo
