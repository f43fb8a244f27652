// Sales analysis 3: the periods from today's weekday, the five sums merged per model with the
// shelf life, days without a sale and open work of each, the kinds bound, whole-number turnover,
// the chooser's stored choice and the sheet's closing row.
#include "platform/GridView.h"
#include "platform/SheetReader.h"
#include "reports/sales/SatisAnaliz3.h"
#include "reports/sales/tests/ModelAnalizFixture.h"
#include "shell/Onizleme.h"

#include <QComboBox>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Covers SatisAnaliz3Service and the TFSatisAnaliz3 screen. The date function is tested alone; the
// listing is tested on three models whose receipts and despatches sit on or next to the period
// borders; the screen test then follows one user's hidden column across two openings and into the
// exported workbook. All the stock movements have fixed dates, so the tests pass this day to the
// service instead of using the current one.
const QDate kBugun(2024, 3, 13);   // a Wednesday

// M5 carries the period, turnover and open work cases, M6 has a receipt but no despatch, and the
// fixture's M1 has its only despatch after kBugun. The quantities are chosen so that a movement
// counted in the wrong period changes a figure.
class SatisAnaliz3Test : public ModelAnalizEkraniTest {
protected:
    void SetUp() override
    {
        ModelAnalizEkraniTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // beside the fixture's M1 (TRIKO: 100 received on 01.03, 40 despatched on 21.03)
        ekle("sss_kr_modelkart", {{"modelkod", "M5"}, {"unvan", "Model beş"}, {"cinskod", "TRIKO"}, {"ok1", "A"}});
        ekle("sss_kr_stokkart", {{"stokkod", "M5-S"}, {"modelkod", "M5"}, {"cinskod", "TRIKO"}});
        ekle("sss_kr_modelkart", {{"modelkod", "M6"}, {"unvan", "Model altı"}, {"cinskod", "DENIM"}});
        ekle("sss_kr_stokkart", {{"stokkod", "M6-S"}, {"modelkod", "M6"}, {"cinskod", "DENIM"}});
        // sv books a despatch of M5: document number, date, quantity, unit price.
        const auto sv = [this](qint64 no, const QDate& t, double m, double f) {
            satirli("sss_hr_bassevk", "sss_hr_detsevk", no, "W1", t, "M0001", m, f, "TL", "M5-S");
        };
        // The receipt window opens on 21.02, 21 days before kBugun. These 10 pieces fall one day
        // short of it and reach only the stock, the 6 of the next day count as received too.
        satirli("sss_hr_basmalgiris", "sss_hr_detmalgiris", 20, "W1", QDate(2024, 2, 20), "S0009", 10, 1, "TL", "M5-S");
        satirli("sss_hr_basmalgiris", "sss_hr_detmalgiris", 21, "W1", QDate(2024, 2, 21), "S0009", 6, 1, "TL", "M5-S");
        sv(22, QDate(2024, 3, 9), 1, 1234.56);   // Saturday: this week and last week
        sv(23, QDate(2024, 3, 12), 3, 10);
        sv(24, QDate(2024, 3, 2), 5, 10);        // the week before last: stock only
        satirli("sss_hr_basmalgiris", "sss_hr_detmalgiris", 25, "W1", QDate(2024, 3, 1), "S0009", 4, 1, "TL", "M6-S");
        // open work of M5 at a station: 10 sent, 2 back, 1 waste
        ekle("tek_hr_basistasyonhareket", {{"hareketno", 30}, {"istasyonno", "IST1"}, {"fasoncukod", "F1"}, {"silindi", 0}});
        ekle("tek_hr_detistasyonhareket", {{"hareketno", 30}, {"sirano", 1}, {"stokkod", "M5-S"}, {"modelkod", "M5"},
                                           {"miktar", 10}, {"bmiktar", 2}, {"firemiktar", 1}});
    }
    static QString satir(const MemTable& mt, int r)
    {
        // Columns are read by name, so their order in the table does not matter here; the
        // separator makes empty values visible.
        QStringList l;
        for (const char* a : {"ModelKod", "Ok1", "Son15Giren", "GecenHaftaSatisAdet", "GecenHafta", "StokAdet",
                              "GecenHaftaCiro", "UretimYerAdet", "SatmayanGunSayisi", "UretimAdet"}) {
            const QVariant v = mt.value(r, QLatin1String(a));
            l << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
        }
        return l.join(u'|');
    }
};

TEST(SatisAnaliz3Tarihler, ThisWeekRunsFromTheLastSaturday)
{
    const auto metin = [](const QDate& gun) {
        QStringList l;
        // Three pairs of first and last day: the receipt window from 21 days back, this week from
        // the last Saturday, and the last full week from Sunday to Saturday. That Saturday belongs
        // to both weeks, and on a Saturday the current week reaches back to the one before.
        for (const QDate& d : SatisAnaliz3Service::tarihler(gun))
            l << d.toString(QStringLiteral("dd.MM"));
        return l.join(u' ').toStdString();
    };
    EXPECT_EQ(metin(QDate(2024, 3, 13)), "21.02 13.03 09.03 13.03 03.03 09.03");
    EXPECT_EQ(metin(QDate(2024, 3, 10)), "18.02 10.03 09.03 10.03 03.03 09.03") << "a Sunday";
    EXPECT_EQ(metin(QDate(2024, 3, 16)), "24.02 16.03 09.03 16.03 03.03 09.03") << "a Saturday: eight days";
}

TEST_F(SatisAnaliz3Test, EachModelGetsItsFiveSumsAndItsLookupsOnce)
{
    MemTable mt;
    SatisAnaliz3Service(dm).listele({}, kBugun, mt);
    mt.sort(QStringLiteral("ModelKod"));
    ASSERT_EQ(mt.rowCount(), 3);
    // The stock ignores dates: 100 - 40 = 60 although the despatch is of 21.03. The days without a
    // sale come out negative for the same reason, 13 - 21 = -8.
    EXPECT_EQ(satir(mt, 0).toStdString(), "M1||100.00|0.00|0.00|60.00|0.00||-8.00|0.00");
    // 1 + 3 sold this week, 1234,56 + 30 turnover as a whole number, the Saturday in both weeks
    EXPECT_EQ(satir(mt, 1).toStdString(), "M5|A|6.00|4.00|1.00|7.00|1265.00|IST1 - 7,00|1.00|7.00");
    EXPECT_EQ(satir(mt, 2).toStdString(), "M6||4.00|0.00|0.00|4.00|0.00||0.00|0.00") << "never despatched: 0";

    // a kind ticked: its models alone; a kind with a quote is a plain value
    SatisAnaliz3Service(dm).listele({QStringLiteral("DENIM")}, kBugun, mt);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(mt.value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("M6"));
    SatisAnaliz3Service(dm).listele({QStringLiteral("D'X")}, kBugun, mt);
    EXPECT_EQ(mt.rowCount(), 0);
}

TEST_F(SatisAnaliz3Test, TheHiddenColumnStaysForItsUserAndTheSheetClosesWithItsSums)
{
    QStringList acilan;
    const auto eski = TFOnizleme::dosyaAcici();
    TFOnizleme::dosyaAcici() = [&](const QString& yol) { acilan << yol; };
    {
        TFSatisAnaliz3 f;
        f.show();
        EXPECT_EQ(f.mt.rowCount(), 0) << "the listing is not run on show";
        EXPECT_EQ(f.cbGorunen->count(), 18);
        // Choosing a name in cbGorunen and pressing cxButton1 hides that column.
        f.cbGorunen->setCurrentText(QStringLiteral("dbgTVModelKod"));
        f.cxButton1->click();
        f.BtnExcel->click();
        f.close();
        ASSERT_EQ(acilan.size(), 1);
        const auto s = SheetReader::open(acilan.first());
        EXPECT_EQ(s->cell(0, 3), QStringLiteral("SATIS ANALIZ 3"));
        // The sheet still has the column just hidden in the grid, so the export does not depend on
        // what is visible.
        EXPECT_EQ(s->cell(2, 0), QStringLiteral("Modelkod"));
        EXPECT_EQ(s->rowCount(), 4) << "an empty listing: a closing row of zeros";
        EXPECT_DOUBLE_EQ(s->number(3, 7), 0);
        EXPECT_DOUBLE_EQ(s->number(3, 12), 0);
    }
    {
        TFSatisAnaliz3 f;
        f.show();
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVModelKod"))->isVisible());
        EXPECT_EQ(f.cbGorunmeyen->itemText(0), QStringLiteral("dbgTVModelKod"));
        // Filled through the service rather than the button, to have the figures of kBugun under
        // the screen's footers.
        SatisAnaliz3Service(dm).listele({}, kBugun, f.mt);
        EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVUretimYerAdet"))), QStringLiteral("7,00"));
        EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVGecenHaftaCiro"))),
                  QStringLiteral("1.265,00"));
        f.BtnExcel->click();
    }
    // The choice is stored per user: under another name the same column is visible again.
    dm.glbKullaniciAdi = QStringLiteral("veli");
    {
        TFSatisAnaliz3 f;
        f.show();
        EXPECT_TRUE(f.dbgTV->columnByName(QStringLiteral("dbgTVModelKod"))->isVisible());
    }
    TFOnizleme::dosyaAcici() = eski;
    ASSERT_EQ(acilan.size(), 2);
    const auto s = SheetReader::open(acilan.last());
    // Title, blank row and headers, then three models and the closing row at index 6.
    EXPECT_EQ(s->rowCount(), 7);
    // Over M1, M5 and M6: 100 + 6 + 4 = 110 received and 60 + 7 + 4 = 71 in stock; the others come
    // from M5 alone.
    const double toplam[] = {110, 4, 1, 71, 1265, 7};   // H to M, M the open work
    for (int c = 7; c <= 12; ++c)
        EXPECT_DOUBLE_EQ(s->number(6, c), toplam[c - 7]) << c;
    EXPECT_EQ(s->kind(6, 13), SheetReader::Kind::Empty);
}

} // namespace
