// Barcode settings: the checks in their order, digits only, codes saved as typed, a missing
// key added, and the session's numbering using the new values at once.
#include "products/BarkodAyarlari.h"
#include "products/BarkodNumaralama.h"
#include "products/ModelScreens.h"
#include "products/tests/BarkodFixture.h"
#include "shell/Screens.h"

#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Adds a direct look into the settings table, so a test can tell what was stored apart from what
// the form shows and what the session holds.
class BarkodAyarlariTest : public BarkodTest {
protected:
    QString veri(const char* anahtar)
    {
        return deger(QStringLiteral("select veri from sispar2 where nitelik = :n"),
                     {{QStringLiteral("n"), QString::fromLatin1(anahtar)}})
            .toString();
    }
};

} // namespace

TEST_F(BarkodAyarlariTest, ShowsTheStoredSettingsAndRefusesBrokenOnesInOrder)
{
    TFBarkodAyarlari f;
    f.show();
    EXPECT_EQ(f.cb_barkodtipi->currentText(), QStringLiteral("EAN13"));
    EXPECT_EQ(f.ed_counrtycode->text(), QStringLiteral("869"));
    EXPECT_EQ(f.ed_company_code->text(), QStringLiteral("00001"));
    EXPECT_EQ(f.BtnYazdir->text(), QStringLiteral("TAMAM"));
    EXPECT_TRUE(f.BtnDuzenle->isHidden());

    struct Vaka {
        const char *tip, *ulke, *firma, *mesaj;
    };
    // Each row has a single fault, so the message names the check that fired. The company length
    // depends on the type: 12345 is refused under CODE128, which wants 3 characters, and 123 under
    // EAN13, which wants 5. The value -12 is three characters long and fits the length, so it is
    // left to the digit check to stop it.
    const Vaka vakalar[] = {
        {"CODE128", "869", "12345", "Firma Kodu 3 Hane Olmalıdır!"},
        {"EAN13", "869", "123", "Firma Kodu 5 Hane Olmalıdır!"},
        {"EAN13", "8690", "12345", "Ülke Kodu 3 Hane Olmalıdır."},
        {"EAN13", "86A", "12345", "Değerler Sayı Olmalıdır!"},
        // a sign is no digit: the check digit could not be made from it
        {"CODE128", "-12", "015", "Değerler Sayı Olmalıdır!"},
        {"CODE128", "869", "+15", "Değerler Sayı Olmalıdır!"},
    };
    for (const Vaka& v : vakalar) {
        // Several rows expect the same message; without clearing, one left from the row before
        // could pass for a new one.
        script.clearShown();
        f.cb_barkodtipi->setCurrentText(QString::fromLatin1(v.tip));
        f.ed_counrtycode->setText(QString::fromUtf8(v.ulke));
        f.ed_company_code->setText(QString::fromUtf8(v.firma));
        f.BtnYazdir->click();
        EXPECT_EQ(script.lastShown(), QString::fromUtf8(v.mesaj)) << v.ulke << " " << v.firma;
        EXPECT_TRUE(f.isVisible());
    }
    // The last row tried CODE128, so a write by a refused save would show here.
    EXPECT_EQ(veri("BARCODE_TYPE"), QStringLiteral("EAN13"));
    EXPECT_EQ(dm.glbBarkodTipi, QStringLiteral("CODE128")) << "nothing refused reached the session";
}

TEST_F(BarkodAyarlariTest, SavesAsTypedAddsAMissingKeyAndNumbersWithTheNewValues)
{
    // With the row gone the save has to insert the type; an update alone would change nothing.
    exec(QStringLiteral("delete from sispar2 where nitelik = 'BARCODE_TYPE'"));
    TFBarkodAyarlari f;
    f.show();
    EXPECT_EQ(f.cb_barkodtipi->currentIndex(), -1);
    f.cb_barkodtipi->setCurrentText(QStringLiteral("EAN13"));
    // The leading zero shows that the code is kept as text; as a number it would come back as 86.
    f.ed_counrtycode->setText(QStringLiteral("086"));
    f.ed_company_code->setText(QStringLiteral("54321"));
    f.BtnYazdir->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(veri("BARCODE_TYPE"), QStringLiteral("EAN13"));
    EXPECT_EQ(veri("COUNTRY_CODE"), QStringLiteral("086"));
    EXPECT_EQ(veri("COMPANY_CODE"), QStringLiteral("54321"));
    EXPECT_EQ(dm.glbUlkeKodu, QStringLiteral("086"));
    // A stock counter of 76 makes 77 the next number. The digits 086, 54321 and 0077 give a
    // weighted sum of 19 + 3 * 24 = 91, hence the check digit 9.
    sayaclar(2, 76, 0, 0);
    QString b;
    dm.writeTransaction([&] { b = BarkodNumaralama(dm).yeniStokBarkodu(QStringLiteral("GOMLEK")); });
    EXPECT_EQ(b, QStringLiteral("0865432100779"));
}

TEST(BarkodEkranlari, RegisteredUnderTheNamesTheirOpenersUse)
{
    registerModelScreens();
    for (const char* ad : {"TFBarkodAyarlari", "TFAsortiBarkodKaliplari", "TFSeriBarkodOlustur"})
        EXPECT_TRUE(Screens::has(QString::fromLatin1(ad))) << ad;
}
