// Sales analysis 5: despatches and returns of a period per account the account view knows,
// baskets, the net figures with their divisor rules and the last sale at any time; the sheet
// with the sums of D to J; "Cari Kart" by the account's first letter; the monthly chart in TL.
#include "accounts/YeniCari.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/SheetReader.h"
#include "reports/sales/SatisAnaliz5.h"
#include "reports/sales/tests/ModelAnalizFixture.h"
#include "shell/Onizleme.h"
#include "shell/RaporDialog.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCategoryAxis>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Follows sales analysis 5 from the booked documents to the screen. The satir helper writes a
// despatch or a return, SatisAnaliz5Service nets them per account into a MemTable, and kitap turns
// that table into a workbook. The screen tests press the buttons and menu actions of
// TFSatisAnaliz5; the account card and the chart are caught through the static hooks modalGoster
// and grafikGoster, which hand the opened form to the test. Those hooks outlive a single test and
// are therefore cleared in TearDown.
class SatisAnaliz5Test : public ModelAnalizEkraniTest {
protected:
    void SetUp() override
    {
        ModelAnalizEkraniTest::SetUp();
        if (HasFatalFailure())
            return;
        // Without their lines the fixture's own despatches add nothing, so every expected figure
        // comes from the documents of the test itself.
        exec(QStringLiteral("delete from sss_hr_detsevk"));
        // Card 0001 is the account M0001 of the documents: the listing puts a letter before the
        // card number. The type and the province set here are expected back in its row.
        exec(QStringLiteral("update om_kr_mskart set mstip = 'KUM', il = 'IZMIR', ulke = 'TR' where kartno = '0001'"));
        ekle("om_kr_mskart", {{"kebir", "120"}, {"kartno", "0002"}, {"unvan", "Kuzey Giyim"}});
    }
    void TearDown() override
    {
        // The hooks capture locals of the test by reference, so they must not survive it. TearDown
        // also runs after a failed assertion, which a reset at the end of the test body would not.
        TFSatisAnaliz5::grafikGoster = nullptr;
        TFrmYeniCari::modalGoster = nullptr;
        ModelAnalizEkraniTest::TearDown();
    }
    void satir(bool iadeMi, qint64 no, const QDate& t, const char* cari, const char* model, double miktar,
               double fiyat)
    {
        // Returns and despatches have the same columns in separate header and line tables, so the
        // flag only picks the pair of tables.
        belge(iadeMi ? QStringLiteral("sss_hr_bassevkiade") : QStringLiteral("sss_hr_bassevk"),
              iadeMi ? QStringLiteral("sss_hr_detsevkiade") : QStringLiteral("sss_hr_detsevk"), no,
              {{QStringLiteral("depokod"), QStringLiteral("W1")}, {QStringLiteral("tarih"), t},
               {QStringLiteral("carino"), QLatin1String(cari)}, {QStringLiteral("silindi"), 0}},
              {{{QStringLiteral("stokkod"), QStringLiteral("M1-S")}, {QStringLiteral("modelkod"), QLatin1String(model)},
                {QStringLiteral("miktar"), miktar}, {QStringLiteral("birimfiyat"), fiyat},
                {QStringLiteral("parabirimi"), QStringLiteral("TL")}, {QStringLiteral("tl_tutar"), miktar * fiyat}}});
    }
    static QString sayi(const MemTable& mt, int r, const char* alan)
    {
        const QVariant v = mt.value(r, QLatin1String(alan));
        // A dash keeps a missing value apart from a computed 0.00; OrtBf depends on that
        // difference.
        return v.isNull() ? QStringLiteral("-") : QString::number(v.toDouble(), 'f', 2);
    }
    AcilanDosyalar acilan;
};

TEST_F(SatisAnaliz5Test, SalesAndReturnsPerAccountWithBasketsAndNetFigures)
{
    const QDate ilk(2026, 3, 1), son(2026, 3, 31);
    satir(false, 501, {2026, 3, 2}, "M0001", "A", 10, 100);
    // The last day of the range, to show that the end date is inclusive.
    satir(false, 502, {2026, 3, 31}, "M0001", "B", 5, 120);
    satir(true, 900, {2026, 3, 10}, "M0001", "A", 3, 100);
    satir(false, 503, {2026, 4, 20}, "M0001", "A", 1, 1);     // after the range: only the last sale
    // An account with nothing but a return still gets a row, with negative net figures.
    satir(true, 901, {2026, 3, 12}, "M0002", "A", 2, 50);      // only a return in the range
    satir(false, 504, {2026, 1, 5}, "M0002", "A", 1, 1);
    satir(false, 505, {2026, 3, 5}, "M7777", "A", 4, 10);      // unknown to the account view
    MemTable mt;
    SatisAnaliz5Service(dm).listele(ilk, son, mt);
    // M0001 and M0002 only; M7777 has a sale in the range but no account card, so it is dropped.
    ASSERT_EQ(mt.rowCount(), 2);
    // by name: Kuzey Giyim before Moda Butik
    EXPECT_EQ(mt.value(0, QStringLiteral("CariNo")).toString(), QStringLiteral("M0002"));
    // For M0001 the return counts as a basket too: 501, 502 and 900 make 3, and 15 / 3 = 5. Net is
    // 15 - 3 = 12 pieces and 1600 - 300 = 1300, so the average price is 1300 / 12 = 108.33. M0002
    // has a net quantity of -2, and with no quantity above zero to divide by its average price
    // stays null instead of becoming -100 / -2 = 50. Its one model comes from the return line.
    const struct {
        const char* alan;
        const char *m0001, *m0002;
    } beklenen[] = {
        {"SatisAdedi", "15.00", "0.00"}, {"IadeAdedi", "3.00", "2.00"}, {"Ciro", "1600.00", "0.00"},
        {"IadeTutar", "300.00", "100.00"}, {"SepetSayisi", "3.00", "1.00"}, {"SepetOrt", "5.00", "0.00"},
        {"NetAdet", "12.00", "-2.00"}, {"NetTutar", "1300.00", "-100.00"}, {"OrtBf", "108.33", "-"},
        {"ModelSayisi", "2.00", "1.00"},
    };
    for (const auto& b : beklenen) {
        EXPECT_EQ(sayi(mt, 1, b.alan), QLatin1String(b.m0001)) << b.alan;
        EXPECT_EQ(sayi(mt, 0, b.alan), QLatin1String(b.m0002)) << b.alan;
    }
    EXPECT_EQ(mt.value(1, QStringLiteral("CariTip")).toString(), QStringLiteral("KUM"));
    EXPECT_EQ(mt.value(1, QStringLiteral("IL")).toString(), QStringLiteral("IZMIR"));
    // The last sale is not tied to the range: it lies after it for M0001 and before it for M0002,
    // whose later return of 12.03 does not count as a sale.
    EXPECT_EQ(mt.value(1, QStringLiteral("SonTarih")).toDateTime().date(), QDate(2026, 4, 20));
    EXPECT_EQ(mt.value(0, QStringLiteral("SonTarih")).toDateTime().date(), QDate(2026, 1, 5));
    // An account that was never sold anything gives a null date.
    EXPECT_TRUE(SatisAnaliz5Service(dm).SonTarih(QStringLiteral("M0009")).isNull());

    // the sheet: every row, D to J summed in the closing row
    const RaporKitabi k = SatisAnaliz5Service::kitap(mt);
    const QString yol = raporKitabiYaz(k, dm.VeriYolu + QStringLiteral("SatisAnaliz5.xlsx"));
    auto s = SheetReader::open(yol);
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("SATIS ANALIZ 5"));
    EXPECT_EQ(s->cell(2, 11), QStringLiteral("Seper Ort"));
    EXPECT_EQ(s->cell(4, 0), QStringLiteral("M0001"));
    // D to J over both accounts: models, sold, returned and net pieces, then the three amounts.
    // The models are added per account, 2 + 1 = 3, although model A occurs in both. Net pieces are
    // 12 - 2 = 10 and the net amount 1300 - 100 = 1200.
    const double toplam[] = {3, 15, 5, 10, 1600, 400, 1200};
    for (int c = 3; c <= 9; ++c)
        EXPECT_DOUBLE_EQ(s->number(5, c), toplam[c - 3]) << c;
    // From K on the closing row is blank, as averages have no meaningful sum.
    EXPECT_EQ(s->kind(5, 10), SheetReader::Kind::Empty);
}

TEST_F(SatisAnaliz5Test, TheScreenOpensEmptyAndAnInvalidDateListsNothing)
{
    // Booked on the current date because the screen starts with that day as both ends of its
    // period.
    satir(false, 501, TDm::GetSqlDate(), "M0001", "A", 10, 100);
    TFSatisAnaliz5 f;
    f.show();
    // The sale is already there, so an empty table proves that showing the screen does not list.
    EXPECT_EQ(f.mt.rowCount(), 0);
    EXPECT_TRUE(f.donem.cb_tarih->isChecked());
    EXPECT_EQ(f.donem.EdtTarih1->text(), fmt::dateToStr(TDm::GetSqlDate()));
    EXPECT_EQ(f.donem.EdtTarih2->text(), fmt::dateToStr(TDm::GetSqlDate()));
    f.BtnGoster->click();
    EXPECT_EQ(f.mt.rowCount(), 1);
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVCiro"))), QStringLiteral("1.000,00"));
    // February has no 31st day. The row listed before must vanish, so that old figures do not
    // stand under a date that was refused, and the user gets a message.
    f.donem.EdtTarih1->setText(QStringLiteral("31.02.2026"));
    f.BtnGoster->click();
    EXPECT_EQ(f.mt.rowCount(), 0);
    EXPECT_FALSE(script.lastShown().isEmpty());
    f.close();
}

TEST_F(SatisAnaliz5Test, CariKartByTheAccountsFirstLetter)
{
    QStringList acilanKartlar;
    TFrmYeniCari::modalGoster = [&](QDialog& d) {
        // The hook receives the card as a plain QDialog; the cast relies on TFrmYeniCari being the
        // form that calls its own hook.
        auto& k = static_cast<TFrmYeniCari&>(d);
        acilanKartlar << k.windowTitle() + u'|' + k.DefaultCariNo;
    };
    TFSatisAnaliz5 f;
    f.show();
    // M needs right 181100 and S needs 181200, each with its own refusal text. K has no card:
    // nothing opens and no message appears, even with a right granted. An opened card gets the
    // number without its letter, so M0001 arrives as 0001.
    const struct {
        const char* cariNo;
        int hak;   // granted before the press; 0: none
        const char *mesaj, *kart;
    } durumlar[] = {
        {"M0001", 0, "Cari Kart(Müşteri) Ekranına Yetkiniz Bulunmamaktadır.", ""},
        {"S0009", 0, "Cari Kart(Satıcı) Ekranına Yetkiniz Bulunmamaktadır.", ""},
        {"K0001", 181100, "", ""},
        {"M0001", 181100, "", "CARIKART (MUSTERI)|0001"},
        {"S0009", 181200, "", "CARIKART (SATICI)|0009"},
    };
    for (const auto& d : durumlar) {
        // Rights from the case before would let a refusal case pass through, so each round starts
        // with neither of the two.
        exec(QStringLiteral("delete from yetkiler where formno in (181100, 181200)"));
        if (d.hak)
            hak(d.hak);
        // Has to follow both changes to the table, since it loads the rights into dm.
        dm.FillYetki();
        script.clearShown();
        acilanKartlar.clear();
        f.mt.clear();
        // The action needs no more than the account number of the current row, so no listing is
        // run.
        f.mt.appendRow(QVariantMap{{QStringLiteral("CariNo"), QLatin1String(d.cariNo)}});
        f.dbgTV->setCurrentRow(0);
        f.CariKart1->trigger();
        EXPECT_EQ(script.lastShown(), QString::fromUtf8(d.mesaj)) << d.cariNo << ' ' << d.hak;
        EXPECT_EQ(acilanKartlar.join(u','), QLatin1String(d.kart)) << d.cariNo << ' ' << d.hak;
    }
    f.close();
}

TEST_F(SatisAnaliz5Test, TheChartPutsTheSameMonthOfTwoYearsOnOneX)
{
    // Years are counted back from the current one, so the sales lie in the past whenever the test
    // runs.
    const int yil = TDm::GetSqlDate().year();
    satir(false, 601, {yil - 2, 3, 10}, "M0001", "A", 1, 100);
    satir(false, 602, {yil - 1, 3, 10}, "M0001", "A", 2, 100);
    satir(false, 603, {yil - 1, 5, 10}, "M0002", "A", 9, 100);   // another account
    QString baslik, tutar, miktar;
    QList<QPointF> noktalar;
    QStringList etiketler;
    // Title, series names, points and labels are copied out while the hook holds the chart form,
    // and compared after the action has returned.
    TFSatisAnaliz5::grafikGoster = [&](TFCizgi& c) {
        baslik = c.cht1->chart()->title();
        tutar = c.Series1->name();
        miktar = c.Series2->name();
        noktalar = c.Series1->points();
        // Only a category axis has labels, hence the cast; it carries the month names.
        for (QAbstractAxis* a : c.cht1->chart()->axes(Qt::Horizontal))
            if (auto* k = qobject_cast<QCategoryAxis*>(a))
                etiketler = k->categoriesLabels();
    };
    TFSatisAnaliz5 f;
    f.show();
    f.mt.appendRow(QVariantMap{{QStringLiteral("CariNo"), QStringLiteral("M0001")}});
    f.dbgTV->setCurrentRow(0);
    f.Grafik1->trigger();
    EXPECT_EQ(baslik, QStringLiteral("Satış Raporları(Aylık) - TL"));
    EXPECT_EQ(tutar, QStringLiteral("Tutar(300,00)"));
    EXPECT_EQ(miktar, QStringLiteral("Miktar(3)"));
    // x is the month number, so March of both years stands at 3, once with 1 x 100 and once with 2
    // x 100. The totals in the series names are 300 and 3 pieces; the 900 of M0002 in May appear
    // nowhere, as the chart is for the selected account.
    EXPECT_EQ(noktalar, (QList<QPointF>{{3, 100}, {3, 200}}));
    EXPECT_TRUE(etiketler.contains(QStringLiteral("MART")));
    f.close();
}

} // namespace
