// The offset-voucher list: the date choices as a table, the grouped rows, the column
// visibility per user, the double click under its right and a date that is not one.
#include "accounts/OzelMahsupEkrani.h"
#include "accounts/OzelMahsupService.h"
#include "accounts/tests/CariKartFixture.h"
#include "platform/GridView.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace talvo::testing {
namespace {

// The SerbestFisAc action is recorded here instead of opening a form, so a test can read which
// vouchers were asked for. The helpers write a voucher as one header row and any number of line
// rows, tied together by hareketno.
class OzelMahsupTest : public CariKartTest {
protected:
    void SetUp() override
    {
        CariKartTest::SetUp();
        Screens::addAction(QStringLiteral("SerbestFisAc"), [this](const QVariantMap& a) {
            // Kept as text, so voucher 1 is compared as "1".
            acilanFisler << a.value(QStringLiteral("HareketNo")).toString();
            // the voucher form deletes the voucher meanwhile
            exec(QStringLiteral("update om_hr_basmahsup set silindi=1 where hareketno=:n"),
                 {{QStringLiteral("n"), a.value(QStringLiteral("HareketNo"))}});
        });
    }
    void TearDown() override
    {
        // The action's lambda holds this pointer and writes through exec, so it has to go before
        // the base fixture is torn down. Left registered, it would outlive the object it points
        // to.
        Screens::removeAction(QStringLiteral("SerbestFisAc"));
        CariKartTest::TearDown();
    }
    // Passing 1 as silindi writes a voucher that is already marked deleted.
    void fis(qint64 no, const QDate& tarih, int silindi = 0)
    {
        exec(QStringLiteral("insert into om_hr_basmahsup (hareketno, tarih, aciklama, drm, parabirimi, silindi) values "
                            "(:n, :t, 'MAHSUP', '1', 'TL', :s)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("t"), tarih}, {QStringLiteral("s"), silindi}});
    }
    // Account and description go through fromLatin1, so keep these literals to plain ASCII.
    void satir(qint64 no, const char* hesap, double borc, double alacak, const char* aciklama = "KIRA")
    {
        exec(QStringLiteral("insert into om_hr_detmahsup (hareketno, hesapno, borctutar, alacaktutar, aciklama) values "
                            "(:n, :h, :b, :a, :d)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("h"), QString::fromLatin1(hesap)}, {QStringLiteral("b"), borc},
              {QStringLiteral("a"), alacak}, {QStringLiteral("d"), QString::fromLatin1(aciklama)}});
    }
    QStringList acilanFisler;
};

TEST(OzelMahsupTarih, DateChoices)
{
    using S = OzelMahsupService::TarihSecimi;
    const struct {
        // SonAy runs from the first of the current month up to today, not a month back, and its
        // rows leave gun at 0. SonGun subtracts gun days: 5 March 2026 less 10 gives 23 February,
        // and 3 January less 7 crosses into the old year.
        S secim;
        int gun;
        QDate bugun;
        const char* t1;
        const char* t2;
    } durumlar[] = {
        {S::SonAy, 0, QDate(2026, 9, 17), "01.09.2026", "17.09.2026"},
        {S::SonAy, 0, QDate(2026, 3, 2), "01.03.2026", "02.03.2026"},
        {S::SonAy, 0, QDate(2025, 11, 30), "01.11.2025", "30.11.2025"},
        {S::SonGun, 10, QDate(2026, 3, 5), "23.02.2026", "05.03.2026"},
        {S::SonGun, 7, QDate(2026, 1, 3), "27.12.2025", "03.01.2026"},
    };
    for (const auto& d : durumlar) {
        const auto a = OzelMahsupService::tarihAraligi(d.secim, d.gun, d.bugun);
        // Has to be an ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->first, QString::fromLatin1(d.t1));
        EXPECT_EQ(a->second, QString::fromLatin1(d.t2));
    }
    // With Tarih no range is computed even though a day count is passed.
    EXPECT_FALSE(OzelMahsupService::tarihAraligi(S::Tarih, 5, QDate(2026, 1, 1)).has_value());
}

TEST_F(OzelMahsupTest, TodaysVouchersGroupedByAccountAndDescriptionAndTheDoubleClick)
{
    const QDate bugun = QDate::currentDate();
    hesap("770.01.00001", "GENEL YONETIM");
    // Voucher 1 has three lines but gives two rows: the two 770 lines share account and
    // description and add up to 150. Voucher 2 is deleted and voucher 3 lies three days back, so
    // neither is in the opening list.
    fis(1, bugun);
    satir(1, "770.01.00001", 100, 0);
    satir(1, "770.01.00001", 50, 0);
    satir(1, "100.01.00001", 0, 150);
    fis(2, bugun, 1);   // deleted
    satir(2, "770.01.00001", 5, 0);
    fis(3, bugun.addDays(-3));
    satir(3, "770.01.00001", 7, 0);

    DialogScript script;
    TFOzelMahsupEkrani f;
    f.show();
    ASSERT_EQ(f.AnaSorgu.rowCount(), 2);
    // Account 100.01.00001 comes first, and it is listed although the test creates no card for it.
    EXPECT_EQ(f.AnaSorgu.value(1, QStringLiteral("HesapNo")).toString(), QStringLiteral("770.01.00001"));
    EXPECT_EQ(f.AnaSorgu.value(1, QStringLiteral("Borc")).toDouble(), 150);
    EXPECT_EQ(f.AnaSorgu.value(1, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("GENEL YONETIM"));
    EXPECT_EQ(f.AnaSorgu.value(0, QStringLiteral("Alacak")).toDouble(), 150);

    // "SON" sets the range without running the list
    f.rb_gun->click();
    f.ed_gun->setValue(10);
    EXPECT_EQ(f.EdtTarih1->text(), bugun.addDays(-10).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(f.EdtTarih2->text(), bugun.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(f.EdtTarih1->isEnabled());
    EXPECT_EQ(f.AnaSorgu.rowCount(), 2);
    f.BtnGoster->click();
    // Voucher 3 now falls inside the ten days. Its line has the same account and description as
    // voucher 1's but stays a row of its own.
    EXPECT_EQ(f.AnaSorgu.rowCount(), 3);

    // without the voucher right nothing opens and nothing is said
    f.dbgTVCellDblClick(0);
    EXPECT_TRUE(acilanFisler.isEmpty());
    EXPECT_TRUE(script.shown().isEmpty());
    exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values "
                        "('ayse', 172800, '1', '1', '1', '1')"));
    // The rights are filled again after the insert, so that the second double click is judged with
    // the new row.
    dm->FillYetki();
    f.dbgTVCellDblClick(0);
    EXPECT_EQ(acilanFisler, QStringList{QStringLiteral("1")});
    // read again: the voucher deleted meanwhile is gone
    EXPECT_EQ(f.AnaSorgu.rowCount(), 1);

    // a date that is not one says so
    f.cb_tarih->click();
    f.EdtTarih1->setText(QStringLiteral("31.02.2026"));
    f.BtnGoster->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Liste alınamadı.\n"))) << script.lastShown().toStdString();
    // The failed read also empties the list, which still held one row before.
    EXPECT_EQ(f.AnaSorgu.rowCount(), 0);
}

TEST_F(OzelMahsupTest, AColumnHiddenByOneUserStaysForAnother)
{
    DialogScript script;
    {
        // The block destroys this screen before the next one is built, so the hidden column can
        // only be known from what was stored.
        TFOzelMahsupEkrani f;
        f.show();
        f.cbGorunen->setCurrentText(QStringLiteral("dbgTVHesapUnvan"));
        f.cxButton1->click();
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVHesapUnvan"))->isVisible());
        EXPECT_EQ(f.cbGorunmeyen->itemText(0), QStringLiteral("dbgTVHesapUnvan"));
        f.close();
    }
    {
        TFOzelMahsupEkrani f;
        f.show();
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVHesapUnvan"))->isVisible());
        // Nine is the count with one column hidden, so adding a grid column changes this number.
        EXPECT_EQ(f.cbGorunen->count(), 9);
        // shown again: one row, visible
        f.cxButton2->click();
        EXPECT_TRUE(f.dbgTV->columnByName(QStringLiteral("dbgTVHesapUnvan"))->isVisible());
        // Hiding and then showing the column must leave a single stored row whose visible value
        // has changed, not a second row.
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from grid_visible where sutun_adi='dbgTVHesapUnvan'")), 1);
        EXPECT_EQ(sayi(QStringLiteral("select visible from grid_visible where sutun_adi='dbgTVHesapUnvan'")), 1);
        // This column stays hidden for the first user; otherwise the check under the second user
        // would prove nothing.
        f.cbGorunen->setCurrentText(QStringLiteral("dbgTVBorc"));
        f.cxButton1->click();
        f.close();
    }
    // The user has to change before the screen is built, since the visibility is checked right
    // after show.
    dm->glbKullaniciAdi = QStringLiteral("mehmet");
    TFOzelMahsupEkrani g;
    g.show();
    EXPECT_TRUE(g.dbgTV->columnByName(QStringLiteral("dbgTVBorc"))->isVisible());
    // nothing shown in the hidden list: nothing stored, the reason said
    ASSERT_EQ(g.cbGorunmeyen->count(), 0);
    g.cxButton2->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\n"))) << script.lastShown().toStdString();
    // Neither opening the screen nor the refused click may leave a row for this user.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from grid_visible where kullanici='mehmet'")), 0);
}

} // namespace
} // namespace talvo::testing
