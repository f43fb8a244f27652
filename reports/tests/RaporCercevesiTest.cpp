// The report frame: the period formulas of the member table, the column chooser's update
// and replace forms over grid_visible, and the voucher list screen built on them.
#include "accounts/SutunSecici.h"
#include "accounts/OzelMahsupService.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/IniFile.h"
#include "reports/FinansRaporu.h"
#include "reports/OzelFisEkrani.h"
#include "shell/BaseForm.h"
#include "reports/RaporCercevesi.h"
#include "reports/tests/RaporFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace talvo;
using namespace talvo::testing;

namespace {

class RaporCercevesiTest : public RaporFixture {
protected:
    // toInt makes 0 of a null as well, so a visible value of 0 means a hidden column only where
    // the row is known to exist; the tests check the row count first.
    int sayi(const char* sql) { return dm->DbWrite.scalar(QString::fromUtf8(sql)).toInt(); }
};

// The start is the day less the day count, and one day later on a screen that counts today: from
// 10.03 with 3 days, 07.03 or 08.03. The end stays on the given day in all cases. A negative count
// is not clamped: -2 puts the start on 12.03, after the end.
TEST_F(RaporCercevesiTest, PeriodFormulasFollowTheMemberTable)
{
    const QDate gun(2025, 3, 10);
    const struct {
        const char* sinif;
        const char* secim;   // "gun", "ay"
        // It is set in the month cases too, where it must have no effect: the start is 01.03 on
        // both screens.
        int gunSayisi;
        const char* ilk;
        const char* son;
    } durumlar[] = {
        {"TFOzelPerakendeEkrani", "gun", 3, "08.03.2025", "10.03.2025"},
        {"TFOzelSatisKarlilikEkrani", "gun", 3, "07.03.2025", "10.03.2025"},
        {"TFOzelFisEkrani", "gun", 3, "07.03.2025", "10.03.2025"},
        {"TFOzelPerakendeEkrani", "gun", 0, "11.03.2025", "10.03.2025"},   // counts today: empty
        {"TFOzelFisEkrani", "gun", 0, "10.03.2025", "10.03.2025"},
        {"TFOzelFisEkrani", "gun", -2, "12.03.2025", "10.03.2025"},
        {"TFOzelFisEkrani", "ay", 3, "01.03.2025", "10.03.2025"},
        {"TFOzelPerakendeEkrani", "ay", 3, "01.03.2025", "10.03.2025"},
    };
    // The period groups are built on this parent, so it has to outlive the loop and the group made
    // after it.
    QWidget w;
    for (const auto& d : durumlar) {
        // A class name the member table does not know gives nullptr, so the pointer is checked
        // before it is used.
        const RaporCercevesi* u = raporCercevesi(QLatin1String(d.sinif));
        ASSERT_NE(u, nullptr) << d.sinif;
        const DonemGrubu g = donemGrubu(&w, *u);
        g.ed_gun->setValue(d.gunSayisi);
        (QLatin1String(d.secim) == QLatin1String("gun") ? g.rb_gun : g.rb_ay)->setChecked(true);
        // Runs after the day count and the radio button are set, because it works the dates out
        // from their present state. The day is passed in, which keeps the expected dates fixed.
        donemSecimi(g, *u, gun);
        EXPECT_EQ(g.EdtTarih1->text(), QLatin1String(d.ilk)) << d.sinif << " " << d.secim << d.gunSayisi;
        EXPECT_EQ(g.EdtTarih2->text(), QLatin1String(d.son)) << d.sinif;
        // While a period is chosen the dates are derived, so the start box is locked; the day
        // count is open only under rb_gun.
        EXPECT_FALSE(g.EdtTarih1->isEnabled());
        EXPECT_EQ(g.ed_gun->isEnabled(), g.rb_gun->isChecked());
    }
    // the first of a month: one day
    const DonemGrubu g = donemGrubu(&w, *raporCercevesi(QStringLiteral("TFOzelFisEkrani")));
    g.rb_ay->setChecked(true);
    // The month start and the given day are the same here, so both boxes show 01.04.2025.
    donemSecimi(g, *raporCercevesi(QStringLiteral("TFOzelFisEkrani")), QDate(2025, 4, 1));
    EXPECT_EQ(g.EdtTarih1->text(), QStringLiteral("01.04.2025"));
    EXPECT_EQ(g.EdtTarih2->text(), QStringLiteral("01.04.2025"));
    EXPECT_EQ(raporCercevesi(QStringLiteral("TFOzelSatisSiparisEkrani"))->seciciHatasi, std::string("İşlem başarısız."));
    EXPECT_EQ(raporCercevesi(QStringLiteral("TFBilinmeyen")), nullptr);
}

// Typing a day count changes nothing by itself; the dates are worked out at the moment rb_gun is
// clicked.
TEST_F(RaporCercevesiTest, VoucherListDatesFollowTheDayCountOnlyWhenSonIsClicked)
{
    TFOzelFisEkrani e;
    e.show();
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    // The screen opens in the mode where dates are entered by hand, with today in both boxes and
    // the day count locked.
    EXPECT_TRUE(e.donem.cb_tarih->isChecked());
    EXPECT_EQ(e.donem.EdtTarih1->text(), bugun);
    EXPECT_EQ(e.donem.EdtTarih2->text(), bugun);
    EXPECT_FALSE(e.donem.ed_gun->isEnabled());
    // The box is still disabled, which stops a user but not setValue, so the 3 is in place when
    // the click reads it.
    e.donem.ed_gun->setValue(3);
    // click() is used instead of setChecked() because it also emits clicked, as a user's click
    // does.
    e.donem.rb_gun->click();
    EXPECT_EQ(e.donem.EdtTarih1->text(), fmt::dateToStr(TDm::GetSqlDate().addDays(-3)));
    e.donem.ed_gun->setValue(10);   // no days handler on this screen
    EXPECT_EQ(e.donem.EdtTarih1->text(), fmt::dateToStr(TDm::GetSqlDate().addDays(-3)));
    // Going to cb_tarih and back to rb_gun brings in the 10 that was ignored above.
    e.donem.cb_tarih->click();
    e.donem.rb_gun->click();
    EXPECT_EQ(e.donem.EdtTarih1->text(), fmt::dateToStr(TDm::GetSqlDate().addDays(-10)));
    e.close();
}

// The balance is taken line by line and never netted over the voucher. The TL lines of voucher 1
// add up to 350 against 430, which would net to 80, but the footers must show 150 credit and 70
// debit.
TEST_F(RaporCercevesiTest, VoucherListBalancesPerLineFootersPerCurrencyAndLinesWithoutACard)
{
    const QDate d(2025, 3, 10);
    // A line is account, currency, debit, credit. 250 against 400 leaves a credit balance of 150,
    // and 100 against 30 a debit balance of 70.
    fis(d, "1", "", "", "A1", {{QStringLiteral("600.01.001"), "TL", 250, 400}, {QStringLiteral("120.01.00001"), "TL", 100, 30}});
    // The USD line leaves 70 on the credit side. Account 999.99 has no card, which must not drop
    // its line from the list.
    fis(d, "2", "", "", "A2", {{QStringLiteral("600.01.001"), "USD", 30, 100}, {QStringLiteral("999.99"), "TL", 0, 0}});
    // A day after the period asked for; if the end date were not applied, a fifth row would
    // appear.
    fis(d.addDays(1), "1", "", "", "A3", {{QStringLiteral("600.01.001"), "TL", 5, 0}});
    TFOzelFisEkrani e;
    DialogScript script;
    e.show();
    e.donem.EdtTarih1->setText(QStringLiteral("10.03.2025"));
    e.donem.EdtTarih2->setText(QStringLiteral("10.03.2025"));
    e.BtnGoster->click();
    // A reference to the screen's own table, so the check at the end sees what the second click on
    // BtnGoster left in it.
    const MemTable& mt = e.FDQuery1;
    ASSERT_EQ(mt.rowCount(), 4) << "the card-less line stays";
    // Goes through the column's display text, so the checks cover what the user reads, such as the
    // decimal comma, and not just the stored number.
    const auto hucre = [&](int r, const char* alan) {
        const GridColumn* c = e.dbgTV->columnByField(QLatin1String(alan));
        return c->displayText(mt.value(r, QLatin1String(alan)));
    };
    // Rows are recognised by their amounts, so no sort order is assumed. The USD line matches no
    // branch and is checked through the footer.
    for (int r = 0; r < mt.rowCount(); ++r) {
        const double b = mt.value(r, QStringLiteral("BorcTutar")).toDouble();
        const double a = mt.value(r, QStringLiteral("AlacakTutar")).toDouble();
        if (b == 250) {
            EXPECT_EQ(hucre(r, "AlacakBakiye"), QStringLiteral("150,00"));
            EXPECT_EQ(hucre(r, "BorcBakiye"), QStringLiteral("0,00"));
        } else if (b == 0 && a == 0) {
            EXPECT_EQ(mt.value(r, QStringLiteral("HesapUnvan")).toString(), QString());
            EXPECT_EQ(hucre(r, "BorcBakiye"), QStringLiteral("0,00"));
            EXPECT_EQ(hucre(r, "AlacakBakiye"), QStringLiteral("0,00"));
        } else if (b == 100) {
            EXPECT_EQ(hucre(r, "BorcBakiye"), QStringLiteral("70,00"));
            EXPECT_EQ(mt.value(r, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("MODA BUTİK"));
        }
    }
    // The footer keeps one total for each currency, so 150 TL and 70 USD stand side by side and
    // are not added to 220.
    const QString alacak = e.dbgTV->footerText(e.dbgTV->columnByField(QStringLiteral("AlacakBakiye")));
    EXPECT_TRUE(alacak.contains(QStringLiteral("150,00 TL"))) << alacak.toStdString();
    EXPECT_TRUE(alacak.contains(QStringLiteral("70,00 USD"))) << alacak.toStdString();
    EXPECT_TRUE(e.dbgTV->footerText(e.dbgTV->columnByField(QStringLiteral("BorcBakiye"))).contains(QStringLiteral("70,00 TL")));

    // a bad date: a message naming the field, an empty list
    e.donem.EdtTarih2->setText(QStringLiteral("31.02.2025"));
    e.BtnGoster->click();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("Bitiş tarihi"))) << script.lastShown().toStdString();
    EXPECT_EQ(mt.rowCount(), 0);
    e.close();
}

// The values come back by position in the order of the keys asked for. Reading stops at the first
// gap, because a later value would otherwise move into the place of the missing one: with DPB
// absent, the 1 of Secenek would be taken for DPB.
TEST_F(RaporCercevesiTest, RememberedOptionsStopAtTheFirstMissingOrNonNumericValue)
{
    const struct {
        const char* dpb;       // nullptr: no key
        const char* secenek;
        QList<int> okunan;
    } durumlar[] = {
        {"2", "1", {2, 1}},
        {"2", nullptr, {2}},
        {nullptr, "1", {}},
        {"x", "1", {}},
        {"3", "bir", {3}},
    };
    const QString bolum = QStringLiteral("OzelSatisKarlilikEkrani");
    for (const auto& d : durumlar) {
        IniFile ini(formsIniPath());
        // Clears the keys of the case before; otherwise the second case would still find Secenek =
        // 1 and read {2, 1}.
        ini.eraseSection(bolum);
        // A null pointer leaves the key out altogether, which is not the same as writing an empty
        // value.
        if (d.dpb)
            ini.writeString(bolum, QStringLiteral("DPB"), QLatin1String(d.dpb));
        if (d.secenek)
            ini.writeString(bolum, QStringLiteral("Secenek"), QLatin1String(d.secenek));
        EXPECT_EQ(formSecenekleriOku(bolum, {QStringLiteral("DPB"), QStringLiteral("Secenek")}), d.okunan)
            << (d.dpb ? d.dpb : "-") << " " << (d.secenek ? d.secenek : "-");
    }
}

// A screen with a chooser over two columns, as the update-form and replace-form screens have.
struct SeciciEkrani {
    // The column names given here are the entries of the two lists and the sutun_adi values in
    // grid_visible, so the tests look columns up by them.
    explicit SeciciEkrani(bool guncelle) : guncelle(guncelle)
    {
        mt.addField(QStringLiteral("Tarih"));
        mt.addField(QStringLiteral("Tutar"));
        grid.setTable(&mt);
        grid.addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("Tarih"));
        grid.addColumn(QStringLiteral("dbgTVTutar"), QStringLiteral("Tutar"));
        gorunen.setObjectName(QStringLiteral("cbGorunen"));
        gorunmeyen.setObjectName(QStringLiteral("cbGorunmeyen"));
    }
    // The update form writes its missing rows to grid_visible while loading; the replace form just
    // fills the lists. They use different form names, so their rows do not mix.
    void yukle()
    {
        if (guncelle)
            sutunSeciciTohumla(&grid, &gorunen, &gorunmeyen, QStringLiteral("FOzelPerakendeEkrani"),
                               QStringLiteral("Kayıt Tamamlanamadı!"));
        else
            sutunSeciciDoldur(&grid, &gorunen, &gorunmeyen, QStringLiteral("FOzelKarlilikEkrani"));
    }
    // Moves the current entry of one list: with goster true out of gorunmeyen, with false out of
    // gorunen. The caller therefore selects the column first.
    void tasi(bool goster)
    {
        if (guncelle)
            sutunTasiGuncelle(&grid, &gorunen, &gorunmeyen, QStringLiteral("FOzelPerakendeEkrani"), goster,
                              QStringLiteral("Kayıt Tamamlanamadı!"));
        else
            sutunTasi(&grid, &gorunen, &gorunmeyen, QStringLiteral("FOzelKarlilikEkrani"), goster,
                      QStringLiteral("Kayıt Tamamlanamadı!"));
    }
    bool guncelle;
    // Declared before the grid, which holds a pointer to it; members are destroyed in reverse
    // order, so the table outlives the grid.
    MemTable mt;
    GridView grid;
    QComboBox gorunen, gorunmeyen;
};

TEST_F(RaporCercevesiTest, UpdateFormSeedsOnceAndKeepsEachUsersChoice)
{
    const char* satir = "select count(*) from grid_visible where form_adi = 'FOzelPerakendeEkrani' and kullanici = 'Talvo'";
    {
        // The inner block destroys the screen at its end, so the next one can know the user's
        // choice from the database alone.
        SeciciEkrani s(true);
        s.yukle();
        EXPECT_EQ(sayi(satir), 2);
        EXPECT_EQ(s.gorunen.count(), 2);
        EXPECT_EQ(s.gorunen.currentIndex(), 0);
        // The entry is found by its text because the order of the list is not part of the test.
        s.gorunen.setCurrentIndex(s.gorunen.findText(QStringLiteral("dbgTVTarih")));
        s.tasi(false);
        // One move has to show in three places: the stored flag, the grid column and the other
        // list.
        EXPECT_EQ(sayi("select visible from grid_visible where sutun_adi = 'dbgTVTarih' and kullanici = 'Talvo'"), 0);
        EXPECT_FALSE(s.grid.columnByName(QStringLiteral("dbgTVTarih"))->isVisible());
        EXPECT_EQ(s.gorunmeyen.currentText(), QStringLiteral("dbgTVTarih"));
    }
    {
        SeciciEkrani s(true);   // reopened: nothing seeded again, still hidden
        s.yukle();
        EXPECT_EQ(sayi(satir), 2);
        EXPECT_FALSE(s.grid.columnByName(QStringLiteral("dbgTVTarih"))->isVisible());
        EXPECT_EQ(s.gorunmeyen.count(), 1);
        // "<<<" then ">>>" twice: the second finds an empty list and does nothing
        s.tasi(true);
        // The list had one entry and the move took it, which sets up the move from an empty list
        // below.
        EXPECT_EQ(s.gorunmeyen.count(), 0);
        DialogScript script;
        s.tasi(true);
        EXPECT_TRUE(script.shown().isEmpty());
        // Hides the column again, so the first user's row says hidden when the second user opens
        // the screen.
        s.gorunen.setCurrentIndex(s.gorunen.findText(QStringLiteral("dbgTVTarih")));
        s.tasi(false);
    }
    // The user is changed before the screen is built, as seeding and loading go by the user of
    // that moment.
    dm->glbKullaniciAdi = QStringLiteral("BERK");
    SeciciEkrani b(true);
    b.yukle();
    EXPECT_TRUE(b.grid.columnByName(QStringLiteral("dbgTVTarih"))->isVisible()) << "another user keeps his own";
    EXPECT_EQ(sayi("select count(*) from grid_visible where kullanici = 'BERK'"), 2);
    // two workstations seeding at once: one row per column
    OzelMahsupService(*dm).sutunlariTohumla(QStringLiteral("FOzelPerakendeEkrani"),
                                            {QStringLiteral("dbgTVTarih"), QStringLiteral("dbgTVTutar")}, QStringLiteral("BERK"));
    // Seeding again for rows that exist adds none, so the count stays at 2 and not 4.
    EXPECT_EQ(sayi("select count(*) from grid_visible where kullanici = 'BERK'"), 2);
}

// Hiding and then showing writes to the same column twice. The second write must take the place of
// the first: one row, holding the last choice.
TEST_F(RaporCercevesiTest, ReplaceFormLeavesOneRowPerColumnAndUser)
{
    SeciciEkrani s(false);
    s.yukle();
    EXPECT_EQ(sayi("select count(*) from grid_visible"), 0) << "the replace form seeds nothing";
    s.gorunen.setCurrentIndex(s.gorunen.findText(QStringLiteral("dbgTVTutar")));
    s.tasi(false);
    // Works without a selection, since the column just hidden is the current entry of gorunmeyen.
    s.tasi(true);
    EXPECT_EQ(sayi("select count(*) from grid_visible where sutun_adi = 'dbgTVTutar'"), 1);
    EXPECT_EQ(sayi("select visible from grid_visible where sutun_adi = 'dbgTVTutar'"), 1);
    EXPECT_TRUE(s.grid.columnByName(QStringLiteral("dbgTVTutar"))->isVisible());
}

} // namespace
