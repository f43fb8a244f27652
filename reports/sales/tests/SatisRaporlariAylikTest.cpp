// Monthly sales per model or account: live despatch lines up to today by calendar month, the
// months of several years kept apart, the currency's amount column, names cut to 20, the sheet
// highest key first; the screen remembers the kind of its last listing for the sheet and the
// double click, and shows every column again at each listing.
#include "platform/GridView.h"
#include "platform/SheetReader.h"
#include "reports/sales/SalesAnalysisScreens.h"
#include "reports/sales/SatisRaporlariAylik.h"
#include "reports/sales/tests/ModelAnalizFixture.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

using Tip = SatisRaporlariAylikService::Tip;

// Runs the monthly listing in two ways: through the service with a fixed day, to check columns and
// figures, and through the screen, to check what it remembers between button clicks.
class SatisRaporlariAylikTest : public ModelAnalizEkraniTest {
protected:
    void SetUp() override
    {
        ModelAnalizEkraniTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("delete from sss_hr_detsevk"));   // the fixture's despatch has no model
        // The name is longer than 20 characters, so the listing has to cut it to "Model A uzun
        // adli bi". Model B stays short and has no ok1, which leaves that field empty.
        ekle("sss_kr_modelkart", {{"modelkod", "A"}, {"unvan", "Model A uzun adli bir yazlik elbise"}, {"ok1", "X"}});
        ekle("sss_kr_modelkart", {{"modelkod", "B"}, {"unvan", "Model B"}});
        // Only the first account gets a representative and a limit; the second shows how the
        // listing looks without them.
        exec(QStringLiteral("update om_kr_mskart set musteritemsilcisi = 'Ayse', adetlimit = 500 where kartno = '0001'"));
        ekle("om_kr_mskart", {{"kebir", "120"}, {"kartno", "0002"}, {"unvan", "Kuzey Giyim"}});
    }
    void satis(qint64 no, const QDate& t, const char* cari, const char* model, double miktar, double tl, double usd,
               int silindi = 0, const char* bas = "sss_hr_bassevk", const char* det = "sss_hr_detsevk")
    {
        // Writes a header with one line. The stock code is the same for all sales while modelkod
        // varies, so the grouping has to come from the line's modelkod. The TL and USD amounts are
        // given independently, which shows which column was read. Other table names in bas and det
        // turn the sale into a return.
        belge(QLatin1String(bas), QLatin1String(det), no,
              {{QStringLiteral("depokod"), QStringLiteral("W1")}, {QStringLiteral("tarih"), t},
               {QStringLiteral("carino"), QLatin1String(cari)}, {QStringLiteral("silindi"), silindi}},
              {{{QStringLiteral("stokkod"), QStringLiteral("M1-S")}, {QStringLiteral("modelkod"), QLatin1String(model)},
                {QStringLiteral("miktar"), miktar}, {QStringLiteral("tl_tutar"), tl},
                {QStringLiteral("usd_tutar"), usd}}});
    }
    // "<field>=<value>" of the row's filled fields, numbers with two decimals.
    static QStringList satir(const MemTable& mt, int r)
    {
        QStringList l;
        for (int c = 0; c < mt.fieldCount(); ++c) {
            const QVariant v = mt.value(r, c);
            // Empty fields are skipped, so a month without sales leaves no entry, whereas a real
            // zero such as "Adet=0.00" is kept and the two can be told apart.
            if (v.isNull() || v.toString().isEmpty())
                continue;
            l << mt.field(c).name + u'='
                     + (mt.field(c).type.id() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
        }
        return l;
    }
    // A fixed day handed to the service, so that "up to today" gives the same result whenever the
    // test runs.
    const QDate bugun{2026, 6, 15};
    AcilanDosyalar acilan;
};

TEST_F(SatisRaporlariAylikTest, ModelsByMonthOfOneYearThenOneColumnAYearMonth)
{
    // Of the sales entered for model A just 3 in January and 4 in March count, 7 in total. The
    // deleted 10, tomorrow's 50 and the return of 2 leave that total unchanged.
    satis(101, {2026, 1, 10}, "M0001", "A", 3, 30, 1);
    satis(102, {2026, 3, 5}, "M0001", "A", 4, 40, 2);
    satis(103, {2026, 2, 10}, "M0001", "A", 10, 100, 5, 1);   // deleted
    satis(104, bugun.addDays(1), "M0001", "A", 50, 500, 25);   // tomorrow
    satis(105, {2026, 3, 6}, "M0001", "Z", 7, 70, 3);            // no model card
    satis(106, {2026, 3, 7}, "M0001", "A", 2, 20, 1, 0, "sss_hr_bassevkiade", "sss_hr_detsevkiade");
    satis(107, {2026, 5, 1}, "M0002", "B", 1, 10, 4);
    MemTable mt;
    SatisRaporlariAylikService s(dm);
    // With false the cells hold quantities; with true they hold the amount in the given currency.
    s.listele(Tip::Model, false, QStringLiteral("TL"), bugun, mt);
    // Seven model fields, twelve months and the total make 20. With sales from a single year every
    // month has its column, sold in or not.
    ASSERT_EQ(mt.fieldCount(), 20);
    EXPECT_EQ(mt.fieldNames().mid(6, 4), (QStringList{"Ok5", "OCAK", "SUBAT", "MART"}));
    EXPECT_EQ(mt.field(19).name, QStringLiteral("TOPLAM"));
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(satir(mt, 0), (QStringList{"ModelKod=A", "ModelUnvan=Model A uzun adli bi", "Ok1=X", "OCAK=3.00",
                                         "MART=4.00", "TOPLAM=7.00"}));
    EXPECT_EQ(satir(mt, 1), (QStringList{"ModelKod=B", "ModelUnvan=Model B", "MAYIS=1.00", "TOPLAM=1.00"}));
    // The sheet puts B first, so row 1 is A. Column 8 is SUBAT, where A has just the deleted sale,
    // and the empty field is written as 0.
    EXPECT_EQ(SatisRaporlariAylikService::kitap(mt, Tip::Model).satirlar[1][8].toDouble(), 0.0) << "SUBAT";

    // the amount of the chosen currency; any other text names no column
    s.listele(Tip::Model, true, QStringLiteral("USD"), bugun, mt);
    EXPECT_EQ(satir(mt, 0).mid(3), (QStringList{"OCAK=1.00", "MART=2.00", "TOPLAM=3.00"}));
    EXPECT_THROW(s.listele(Tip::Model, true, QStringLiteral("tl_tutar) from rdb$database --"), bugun, mt), Error);

    // a January of last year: its own column, never added into this January
    satis(108, {2025, 1, 20}, "M0001", "A", 5, 50, 2);
    s.listele(Tip::Model, false, QStringLiteral("TL"), bugun, mt);
    // Once two years occur, the months carry their year and those without sales are dropped: 7
    // fields, 4 months and the total give the 12 columns of the sheet.
    EXPECT_EQ(mt.fieldNames().mid(7),
              (QStringList{"OCAK 2025", "OCAK 2026", "MART 2026", "MAYIS 2026", "TOPLAM"}));
    EXPECT_EQ(satir(mt, 0).mid(3),
              (QStringList{"OCAK 2025=5.00", "OCAK 2026=3.00", "MART 2026=4.00", "TOPLAM=12.00"}));

    // the sheet: highest model first, the months as headers, an empty month 0
    const RaporKitabi k = SatisRaporlariAylikService::kitap(mt, Tip::Model);
    ASSERT_EQ(k.sutunlar.size(), 12);
    EXPECT_EQ(k.sutunlar[0].baslik, QStringLiteral("BASLIK"));
    EXPECT_EQ(k.sutunlar[6].baslik, QStringLiteral("OK5"));
    EXPECT_EQ(k.sutunlar[7].baslik, QStringLiteral("OCAK 2025"));
    EXPECT_FALSE(k.toplamlar);
    ASSERT_EQ(k.satirlar.size(), 2);
    EXPECT_EQ(k.satirlar[0][0].toString(), QStringLiteral("B"));
    EXPECT_EQ(k.satirlar[1][7].toDouble(), 5.0);
    // Column 10 is MAYIS 2026, which exists because of B's sale; for A it has to read 0 and not
    // stay blank.
    EXPECT_EQ(k.satirlar[1][10].toDouble(), 0.0) << "A sold nothing in MAYIS 2026";
}

TEST_F(SatisRaporlariAylikTest, AccountsWithRepresentativeAndLimitOnlyWhenTheAccountViewKnowsThem)
{
    // The first sale entered belongs to the second account, so the order M0001, M0002 in the table
    // cannot come from the order of entry.
    satis(201, {2026, 2, 1}, "M0002", "A", 6, 60, 3);
    satis(202, {2026, 2, 9}, "M0001", "A", 2, 20, 1);
    satis(203, {2026, 4, 1}, "M0001", "B", 1, 10, 1);
    satis(204, {2026, 4, 1}, "M9999", "B", 9, 90, 1);   // no account card
    MemTable mt;
    SatisRaporlariAylikService(dm).listele(Tip::Cari, true, QStringLiteral("TL"), bugun, mt);
    // Four account fields, twelve months and the total.
    ASSERT_EQ(mt.fieldCount(), 17);
    EXPECT_EQ(mt.fieldNames().first(5), (QStringList{"CariNo", "CariUnvan", "St", "Adet", "OCAK"}));
    ASSERT_EQ(mt.rowCount(), 2);
    // The amounts are in TL: 20 in February and 10 in April make 30.
    EXPECT_EQ(satir(mt, 0), (QStringList{"CariNo=M0001", "CariUnvan=Moda Butik", "St=Ayse", "Adet=500.00",
                                         "SUBAT=20.00", "NISAN=10.00", "TOPLAM=30.00"}));
    // Without a representative St is empty and missing from the list, while the limit that was not
    // set appears as 0.
    EXPECT_EQ(satir(mt, 1), (QStringList{"CariNo=M0002", "CariUnvan=Kuzey Giyim", "Adet=0.00", "SUBAT=60.00",
                                         "TOPLAM=60.00"}));
    const RaporKitabi k = SatisRaporlariAylikService::kitap(mt, Tip::Cari);
    EXPECT_EQ(k.sutunlar[3].baslik, QStringLiteral("LIMIT"));
    EXPECT_EQ(k.sutunlar[4].baslik, QStringLiteral("OCAK"));
    ASSERT_EQ(k.satirlar.size(), 2);
    EXPECT_EQ(k.satirlar[0][0].toString(), QStringLiteral("M0002"));
    EXPECT_EQ(k.satirlar[0][4].toDouble(), 0.0) << "an empty month is written as 0";
}

TEST_F(SatisRaporlariAylikTest, TheScreenFollowsTheKindOfItsLastListing)
{
    registerSalesAnalysisScreens();
    // The screen is not given a fixed day, so the sale lies far enough back to be before the real
    // today.
    satis(301, {2024, 2, 1}, "M0001", "A", 6, 60, 3);
    TFSatisRaporlariAylik f;
    f.show();
    // before any listing: nothing
    f.BtnExcel->click();
    f.dbgTVCellDblClick(0);
    EXPECT_TRUE(acilan.yollar.isEmpty());
    EXPECT_TRUE(script.shown().isEmpty());
    f.cxButton2->click();   // nothing hidden yet: the chooser's own failure text
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("İşlem başarısız.\n"))) << script.lastShown().toStdString();

    // Hides the Ok1 column through the chooser, so that the next listing has something to bring
    // back.
    f.cbGorunen->setCurrentText(QStringLiteral("dbgTVColumn3"));
    f.cxButton1->click();
    EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVColumn3"))->isVisible());
    f.BtnGoster->click();
    ASSERT_EQ(f.mt_Kritik.rowCount(), 1);
    GridColumn* ok1 = f.dbgTV->columnByName(QStringLiteral("dbgTVColumn3"));
    EXPECT_TRUE(ok1->isVisible()) << "every column is shown again";
    EXPECT_EQ(ok1->caption(), QStringLiteral("Ok1"));
    // The listing makes the column visible again but leaves its name in the list of hidden
    // columns.
    EXPECT_EQ(f.cbGorunmeyen->itemText(0), QStringLiteral("dbgTVColumn3"));
    // Column 9 is SUBAT: seven model fields come first, then OCAK as the eighth. Its footer sums
    // the 6 pieces sold.
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVColumn9"))), QStringLiteral("6,00"));

    // Changes the kind without listing again. The sheet and the double-click must still treat the
    // rows on screen as models; taking the new choice would read a model code as an account
    // number.
    f.CbTip->setCurrentText(QStringLiteral("CariNo"));
    f.BtnExcel->click();
    ASSERT_EQ(acilan.yollar.size(), 1);
    auto sheet = SheetReader::open(acilan.yollar.last());
    EXPECT_EQ(sheet->cell(2, 2), QStringLiteral("OK1")) << "the model headers of the listing";
    EXPECT_EQ(sheet->cell(3, 0), QStringLiteral("A"));

    // With this right removed, the refusal itself shows which analysis the double-click tried to
    // open, without a window having to appear.
    exec(QStringLiteral("delete from yetkiler where formno = 192000"));
    f.dbgTVCellDblClick(0);
    EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!")) << "still the model analysis";
    EXPECT_EQ(Screens::instance(kModelAnalizEkrani), nullptr);

    f.BtnGoster->click();   // now the accounts: the hub's right is asked
    EXPECT_EQ(f.mt_Kritik.fieldCount(), 17);
    // The account listing has 17 fields against 20 for models, so the grid columns from the 18th
    // on have nothing to show.
    EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVColumn18"))->isVisible());
    // A different message from the one before: the double-click now takes the account's path and
    // checks another right.
    f.dbgTVCellDblClick(0);
    EXPECT_EQ(script.lastShown(), QStringLiteral("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
    f.close();
}

} // namespace
