// The menu entries 151200 and 151800 and the stock preferences reach their screens through
// the registry.
#include "shell/Screens.h"
#include "stock/DepoKart.h"
#include "stock/EksiStokUyariDepolari.h"
#include "stock/MagazaKart.h"
#include "stock/StockScreens.h"

#include <gtest/gtest.h>
#include <memory>

using namespace talvo;

// Registration has to run first, because create finds a screen by its registered name. The
// unique_ptrs delete the widgets at the end, and the fatal type checks come before the static
// casts that read Tag.
TEST(StockScreensTest, TheCardsAndTheWarningWarehousesAreRegistered)
{
    registerStockScreens();
    std::unique_ptr<QWidget> depo(Screens::create(QStringLiteral("TFrmDepoKart")));
    std::unique_ptr<QWidget> magaza(Screens::create(QStringLiteral("TFMagazaKart")));
    std::unique_ptr<QWidget> uyari(Screens::create(QStringLiteral("TFEksiStokUyariDepolari")));
    ASSERT_NE(qobject_cast<TFrmDepoKart*>(depo.get()), nullptr);
    ASSERT_NE(qobject_cast<TFMagazaKart*>(magaza.get()), nullptr);
    ASSERT_NE(qobject_cast<TFEksiStokUyariDepolari*>(uyari.get()), nullptr);
    EXPECT_EQ(static_cast<TFrmDepoKart*>(depo.get())->Tag, 151200);
    EXPECT_EQ(static_cast<TFMagazaKart*>(magaza.get())->Tag, 151800);
    // These three are only looked up by name; none of them is built here.
    for (const char* c : {"TFrmCinsSecimi", "TFDepoKritikKullanicilari", "TFMagazaKullanicilari"})
        EXPECT_TRUE(Screens::has(QString::fromLatin1(c))) << c;
}
