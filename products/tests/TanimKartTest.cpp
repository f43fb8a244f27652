// What the card base gives every definition screen: the key lookup framed under the
// form's and edit's name, the exit step by mode, the labels, the registration.
#include "platform/IniFile.h"
#include "products/HesapPlani.h"
#include "products/KartTipi.h"
#include "products/ProductsScreens.h"
#include "products/tests/TanimKartFixture.h"
#include "shell/Screens.h"

#include <QLabel>

using namespace talvo;
using namespace talvo::testing;

TEST_F(TanimKartTest, TheKeyLookupIsFramedUnderTheFormAndEditName)
{
    // hesap derives flgalt from the length of the number, with 10 characters as the limit: 320.01
    // gets 0 and 320.01.00001, with 12, gets 1.
    hesap("320.01", "SATICILAR");
    hesap("320.01.00001", "KUMASCI");
    TFrmHesapPlani f;
    f.show();
    f.anahtarDugmesi()->click();
    EXPECT_EQ(lookup.shown, 0) << "no lookup in the empty mode";

    f.BtnEkle->click();
    yaz(f.EdtHesapNo, QStringLiteral("320"));
    // The answer has to be in place before the click, because FakeLookup returns it at once
    // instead of waiting for a user.
    lookup.answer = {true, 1, {QStringLiteral("320.01")}};
    f.anahtarDugmesi()->click();
    EXPECT_EQ(lookup.shown, 1);
    EXPECT_EQ(lookup.askedFilter, QStringLiteral("320")) << "the typed text filters";
    EXPECT_EQ(f.HesapNo(), QStringLiteral("320.01"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << "the exit step ran on the chosen key";
    EXPECT_EQ(f.EdtHesapUnvan->text(), QStringLiteral("SATICILAR"));
    EXPECT_EQ(f.dbgTV->table()->rowCount(), 2);
    // SetUp removed the ini file, so this entry can only come from the lookup above; its key joins
    // the form's and the edit's name.
    EXPECT_EQ(IniFile(dm->GridIniYolu()).readString(QStringLiteral("TumArabul"), QStringLiteral("FrmHesapPlani.EdtHesapNo")),
              QStringLiteral("1"));

    // a cancelled lookup changes nothing
    f.BtnDegistir->click();
    lookup.answer = {};
    f.anahtarDugmesi()->click();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
}

TEST_F(TanimKartTest, LeavingTheLockedNumberDuringAChangeReloadsIt)
{
    hesap("320.01", "SATICILAR");
    TFrmHesapPlani f;
    f.show();
    ASSERT_TRUE(f.KayitOku(QStringLiteral("320.01")));
    f.BtnDegistir->click();
    EXPECT_TRUE(f.EdtHesapNo->isReadOnly());
    EXPECT_FALSE(f.EdtHesapUnvan->isReadOnly());
    f.EdtHesapUnvan->setText(QStringLiteral("KAYDEDILMEDI"));
    // Enter runs the exit step even on the read-only edit. In change mode that reads the stored
    // record again, so the unsaved name is lost and the form returns to Gozat.
    enter(f.EdtHesapNo);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtHesapUnvan->text(), QStringLiteral("SATICILAR"));
}

TEST_F(TanimKartTest, LabelsGetTwoBlanksExceptOnTheCardTypes)
{
    TFrmHesapPlani f;
    QLabel* l = f.findChild<QLabel*>(QStringLiteral("lblHesapNo"));
    ASSERT_NE(l, nullptr);
    QFont bold = l->font();
    bold.setBold(true);
    // Bold is set before show, so the check below proves that showing the form takes it off as
    // well as adding the blanks.
    l->setFont(bold);
    f.show();
    EXPECT_EQ(l->text(), QStringLiteral("  Hesap No"));
    EXPECT_FALSE(l->font().bold());
    TFrmKartTipi t;
    t.show();
    EXPECT_EQ(t.findChild<QLabel*>(QStringLiteral("lblKartNo"))->text(), QStringLiteral("MsTip"));
    EXPECT_FALSE(f.BtnEvrakEkle->isVisible()) << "no attachments on definition cards";
}

TEST_F(TanimKartTest, TheFiveScreensAreRegistered)
{
    // The registry is filled by this call, so it has to come before the create and hasAction
    // checks.
    registerProductsScreens();
    for (const char* cls : {"TFrmHesapPlani", "TFrmKartTipi", "TFMasrafMerkezleri", "TFrmBankaSubeTanimlama",
                            "TFrmKrediKartiCihazTanim"}) {
        std::unique_ptr<QWidget> w(Screens::create(QString::fromLatin1(cls)));
        EXPECT_NE(w, nullptr) << cls;
    }
    EXPECT_TRUE(Screens::hasAction(QStringLiteral("KartTipiEkrani")));
}
