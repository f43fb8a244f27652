// Account card types: one list per ledger class, navigation inside the class, a code once
// per class, and the account card's door.
#include "products/KartTipi.h"
#include "products/KartTipiService.h"
#include "products/ProductsScreens.h"
#include "products/tests/TanimKartFixture.h"
#include "shell/MenuEntries.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QTimer>
#include <tuple>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Gives each test two ledger classes with two types each. The codes A and Z belong to 120, B and C
// to 320, so a code shown on the screen also tells which class it came from.
class KartTipiTest : public TanimKartTest {
protected:
    void SetUp() override
    {
        TanimKartTest::SetUp();
        // Only the first entry names std::tuple. The element type of the list is deduced from it,
        // and the other entries in braces are converted to that type.
        for (const auto& [kebir, mstip, unvan] : {std::tuple{"120", "A", "TOPTAN"}, {"120", "Z", "PERAKENDE"},
                                                  {"320", "B", "KUMASCI"}, {"320", "C", "FASONCU"}})
            exec(QStringLiteral("insert into om_pr_mstip (kebir, mstip, unvan, aktif) values (:k, :m, :u, 1)"),
                 {{QStringLiteral("k"), QString::fromLatin1(kebir)}, {QStringLiteral("m"), QString::fromLatin1(mstip)},
                  {QStringLiteral("u"), QString::fromLatin1(unvan)}});
    }
    void TearDown() override
    {
        // The menu session outlives a single test, so a ledger class left in it would decide what
        // the next test's form lists.
        menuSession() = {};
        TanimKartTest::TearDown();
    }
    // Types only the code and the name. The ledger class comes from the menu session, so the
    // caller must have set glbKebir before making the form. The outcome is left for the caller to
    // check, as some of these saves are meant to be refused.
    void yeniTip(TFrmKartTipi& f, const QString& kod, const QString& unvan)
    {
        f.BtnEkle->click();
        f.EdtKartNo->setText(kod);
        f.EdtUnvan->setText(unvan);
        f.BtnKaydet->click();
    }
    // Asks for class and code together, because the same code may stand in several classes.
    int tipSayisi(const char* kebir, const char* mstip)
    {
        return sayi(QStringLiteral("select count(*) from om_pr_mstip where kebir = :k and mstip = :m"),
                    {{QStringLiteral("k"), QString::fromLatin1(kebir)}, {QStringLiteral("m"), QString::fromLatin1(mstip)}});
    }
};

} // namespace

TEST_F(KartTipiTest, NavigationStaysInsideTheOpenersLedgerClass)
{
    // The form gets its class from the session and not as an argument, so this has to be set
    // before the form is made.
    menuSession().glbKebir = QStringLiteral("320");
    TFrmKartTipi f;
    f.setWindowTitle(QStringLiteral("KART TIPI (SATICI)"));
    f.show();
    struct Step {
        QToolButton* button;
        const char* shown;
    };
    // The buttons go to the first, next, previous and last type. Next on C stays on C and previous
    // on B stays on B. Over the whole table A sorts before B and Z after C, so a step that left
    // class 320 at either end would show one of those.
    const Step steps[] = {{f.dxBarLargeButton1, "B"}, {f.dxBarLargeButton3, "C"}, {f.dxBarLargeButton3, "C"},
                          {f.dxBarLargeButton4, "B"}, {f.dxBarLargeButton4, "B"}, {f.dxBarLargeButton2, "C"}};
    for (const Step& s : steps) {
        s.button->click();
        EXPECT_EQ(f.EdtKartNo->text(), QString::fromLatin1(s.shown)) << qPrintable(s.button->text());
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    }
    EXPECT_TRUE(f.BtnEkle->isEnabled());
    f.BtnEkle->click();
    EXPECT_TRUE(f.BtnEkle->isEnabled()) << "Ekle in every mode";
    EXPECT_TRUE(f.CbAktif->isChecked());
    // the lookup lists only this class
    f.EdtKartNo->setText(QStringLiteral("k"));
    f.anahtarDugmesi()->click();
    // The class is a fixed condition at the end of the query, while the typed text travels
    // separately as the filter, so no typed key can widen the list to another class.
    EXPECT_TRUE(lookup.askedSql.endsWith(QStringLiteral("where kebir = '320'"))) << qPrintable(lookup.askedSql);
    EXPECT_EQ(lookup.askedFilter, QStringLiteral("k"));
}

// Stores TOP in both classes, then tries it a second time in one of them. A duplicate is therefore
// a matter of class and code together, not of the code alone.
TEST_F(KartTipiTest, ACodeIsStoredOncePerLedgerClass)
{
    DialogScript script;
    menuSession().glbKebir = QStringLiteral("120");
    {
        // The inner block ends the first form before the session moves on to class 320, so each
        // form lives under one class only.
        TFrmKartTipi f;
        f.show();
        yeniTip(f, QStringLiteral("TOP"), QStringLiteral("TOPTANCI"));
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    }
    menuSession().glbKebir = QStringLiteral("320");
    TFrmKartTipi f;
    f.show();
    yeniTip(f, QStringLiteral("TOP"), QStringLiteral("TOPTAN SATICI"));
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    EXPECT_EQ(tipSayisi("120", "TOP"), 1);
    EXPECT_EQ(tipSayisi("320", "TOP"), 1);

    // the existing code typed in add mode: shown, still adding; saving it is refused
    f.BtnEkle->click();
    // Enter on a known code fills in its name but does not leave add mode, unlike the chart of
    // accounts, which switches to browsing. The following save is therefore still an insert and
    // meets the duplicate check.
    yaz(f.EdtKartNo, QStringLiteral("TOP"));
    enter(f.EdtKartNo);
    EXPECT_EQ(f.EdtUnvan->text(), QStringLiteral("TOPTAN SATICI"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    f.EdtUnvan->setText(QStringLiteral("IKINCI"));
    f.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("Bu Kart Tipi Zaten Kayıtlı!"));
    EXPECT_EQ(tipSayisi("320", "TOP"), 1);

    // an empty code is a type; an empty name is not
    yeniTip(f, QString(), QStringLiteral("DIGER"));
    // In standard SQL an equals comparison never matches null, so a count of 1 means that the code
    // was stored as an empty string.
    EXPECT_EQ(tipSayisi("320", ""), 1);
    yeniTip(f, QStringLiteral("Y"), QString());
    EXPECT_EQ(script.lastShown(), u8("Ünvan Alanı boş Olamaz!"));
    EXPECT_EQ(tipSayisi("320", "Y"), 0);
}

TEST_F(KartTipiTest, ChangeAndDeleteWorkOnTheClassesOwnRow)
{
    DialogScript script;
    menuSession().glbKebir = QStringLiteral("120");
    // Puts code A into class 320 as well. A change or delete that went by the code alone would
    // then hit both rows.
    exec(QStringLiteral("insert into om_pr_mstip (kebir, mstip, unvan, aktif) values ('320', 'A', 'SATICI A', 1)"));
    TFrmKartTipi f;
    f.show();
    f.dxBarLargeButton1->click();
    ASSERT_EQ(f.EdtKartNo->text(), QStringLiteral("A"));
    f.BtnDegistir->click();
    f.EdtUnvan->setText(QStringLiteral("BAYI"));
    f.CbAktif->setChecked(false);
    f.BtnKaydet->click();
    // Joining the name and the flag checks both in one value: BAYI followed by 0 for inactive.
    EXPECT_EQ(deger(QStringLiteral("select unvan || aktif from om_pr_mstip where kebir = '120' and mstip = 'A'")).toString(),
              QStringLiteral("BAYI0"));
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_pr_mstip where kebir = '320' and mstip = 'A'")).toString(),
              QStringLiteral("SATICI A"));
    script.answer(DlgButton::Yes);
    f.BtnSil->click();
    EXPECT_EQ(tipSayisi("120", "A"), 0);
    // The row of the same code in class 320 is still there, so the delete went by class and code.
    EXPECT_EQ(tipSayisi("320", "A"), 1);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
}

TEST_F(KartTipiTest, AFailedSaveChangesNothing)
{
    DialogScript script;
    menuSession().glbKebir = QStringLiteral("120");
    bozuk(QStringLiteral("om_pr_mstip"), "insert");
    TFrmKartTipi f;
    f.show();
    yeniTip(f, QStringLiteral("YENI"), QStringLiteral("YENI TIP"));
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEDatabaseError ... "))) << qPrintable(script.lastShown());
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // The four are the types inserted in SetUp; the failed one has left nothing behind.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_pr_mstip")), 4);
}

TEST_F(KartTipiTest, TheAccountCardsDoorChecksItsRight)
{
    DialogScript script;
    // Takes away the right to the screen before the door is tried; the refusal below depends on
    // this row being gone.
    exec(QStringLiteral("delete from yetkiler where formno = 183400"));
    TFrmKartTipi::CariKarttanAc(nullptr);
    EXPECT_EQ(script.lastShown(), u8("Kart Tipi Ekranına Yetkiniz Bulunmamaktadır."));
    // No instance exists after the refusal: the right is checked before a screen is made, not
    // after.
    EXPECT_FALSE(Screens::instance(QStringLiteral("TFrmKartTipi")));
}

// Goes the whole way from the menu entry to the first type shown, to see that the entry passes on
// its title, its tag and its ledger class.
TEST_F(KartTipiTest, TheSupplierMenuEntryOpensTheSupplierTypes)
{
    registerProductsScreens();
    const int i = findMenuEntry(u8("9 - Cari › 5 - Tanımlamalar › 1 - Kart Tipi"), u8("2 - Satıcı"));
    // The result is used as an index below, so a negative one has to stop the test here.
    ASSERT_GE(i, 0);
    QString title, shown;
    int tag = 0;
    // The menu opens the screen modally and does not return until it is closed. The timer is
    // therefore set beforehand, and its code runs inside the event loop of that screen.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TFrmKartTipi*>(QApplication::activeModalWidget());
        if (!f) {
            ADD_FAILURE() << "no card-type screen";
            return;
        }
        title = f->windowTitle();
        tag = f->Tag;
        f->dxBarLargeButton1->click();
        shown = f->EdtKartNo->text();
        // Closing the screen lets the menu call below return. Title, tag and code are copied out
        // first, so the checks do not need the form any more.
        f->BtnCikis->click();
    });
    MenuRunner().run(menuEntries()[i]);
    EXPECT_EQ(title, QStringLiteral("KART TIPI (SATICI)"));
    EXPECT_EQ(tag, 183420);
    // B is the first type of class 320; under class 120 the same button would have shown A.
    EXPECT_EQ(shown, QStringLiteral("B"));
    EXPECT_EQ(menuSession().glbKebir, QStringLiteral("320"));
}
