// The finance analysis: turnover and the four collection sums per store, their conversion,
// the stores that give no row, and the chart of the rows.
#include "reports/FinansAnaliz.h"
#include "reports/FinansAnalizService.h"
#include "reports/tests/RaporFixture.h"

#include "platform/GridView.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QLabel>

namespace talvo::testing {
namespace {

// Builds a small set of stores, sales, returns and receipts, and checks the row that the finance
// analysis makes of them. SetUp() gives three stores but sales and returns for warehouse D1 only;
// the tests then add receipts with kasa() or kart(). Two tests call the service through
// calistir(), choosing the currency and the stores, while the last opens the form and follows the
// same figures into the grid and the chart. Receipts refer to the sale by its number 5, so the two
// have to stay in step.
class FinansAnalizTest : public RaporFixture {
protected:
    // The year comes from the database's date, as does the report day in calistir(), so the
    // documents and the report agree on the year even if the local clock differs.
    const QDate gun = QDate(TDm::GetSqlDate().year(), 1, 10);

    void SetUp() override
    {
        RaporFixture::SetUp();
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, aktif) values ('M1-S', 'M1', 'M1 small', 1)");
        // Each store covers a different case: MG1 has sales, MG2 has a warehouse but no sales, and
        // MG3 has no warehouse at all.
        for (const auto& [m, d] : {std::pair{"MG1", "D1"}, {"MG2", "D2"}, {"MG3", ""}}) {
            exec("insert into sss_kr_magaza (magazakod, unvan, depokod, flgaktif) values (:m, :m, :d, 1)",
                 {{"m", m}, {"d", QString::fromLatin1(d)}});
            exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('Talvo', :m)", {{"m", m}});
        }
        // D1 sold 10 pieces for 1.000 TL and took 2 back for 200 TL
        satirli("sss_hr_bassevk", "sss_hr_detsevk", 5, "D1", 10, 100);
        satirli("sss_hr_bassevkiade", "sss_hr_detsevkiade", 6, "D1", 2, 100);
    }
    // Sales and returns share the same layout, so one helper writes both; the table names are put
    // into the text because they can't be bound. Each document gets a single line, always of
    // article M1-S and in TL.
    void satirli(const char* bas, const char* det, qint64 no, const char* depo, double miktar, double fiyat)
    {
        exec(QStringLiteral("insert into %1 (hareketno, depokod, tarih, carino, parabirimi, silindi) values (:n, :d, :t, "
                            "'120.01.00001', 'TL', 0)")
                 .arg(QLatin1String(bas))
                 .toUtf8()
                 .constData(),
             {{"n", no}, {"d", depo}, {"t", gun}});
        exec(QStringLiteral("insert into %1 (hareketno, sirano, stokkod, miktar, birimfiyat, parabirimi) values (:n, 1, "
                            "'M1-S', :m, :f, 'TL')")
                 .arg(QLatin1String(det))
                 .toUtf8()
                 .constData(),
             {{"n", no}, {"m", miktar}, {"f", fiyat}});
    }
    // A header and its single line share the number, which is also the line's pk, so it must not
    // repeat within a test. shn holds the number of the sale that the receipt pays, here 5, or 0
    // for a receipt without one.
    void kasa(qint64 no, int ht, qint64 shn, double tutar, int silindi = 0)
    {
        exec("insert into om_hr_baskasatahsil (hareketno, kasano, tarih, parabirimi, ht, shn, silindi) values "
             "(:n, :k, :t, 'TL', :ht, :shn, :s)",
             {{"n", no}, {"k", kKasa1}, {"t", gun}, {"ht", ht}, {"shn", shn}, {"s", silindi}});
        exec("insert into om_hr_detkasatahsil (pk, hareketno, sirano, hesapno, tutar) values (:n, :n, 1, '120.01.00001', :tt)",
             {{"n", no}, {"tt", tutar}});
    }
    // The card receipt is tied to sale 5 by fixed values. The currency is on the header only; the
    // line holds just the amount.
    void kart(const char* no, const char* pb, double tutar)
    {
        exec("insert into om_hr_baskkodeme (islemno, kkportfoyno, tarih, parabirimi, ht, shn) values (:n, 'P1', :t, :pb, 1, 5)",
             {{"n", no}, {"t", gun}, {"pb", pb}});
        exec("insert into om_hr_detkkodeme (islemno, tutar) values (:n, :tt)", {{"n", no}, {"tt", tutar}});
    }
    MemTable mt;
    // Returns the member table, so a second call replaces what an earlier reference shows. The
    // caller passes in the counter of missing rates and should use a fresh one for each run, or
    // the counts could mix.
    const MemTable& calistir(const QString& pb, KurEksigi& eksik, const QStringList& magazalar = {"MG1", "MG2", "MG3"})
    {
        FinansAnalizSecimi s;
        s.magazalar = magazalar;
        s.dokumPB = pb;
        s.bugun = TDm::GetSqlDate();
        FinansAnalizService(*dm).topla(s, mt, eksik);
        return mt;
    }
};

TEST_F(FinansAnalizTest, TurnoverAndCashOfAStoreLeaveOutDeletedCollectionsAndStoresWithoutSales)
{
    kasa(1, 1, 5, 300);
    kasa(2, 1, 5, 200, 1);   // deleted: never counts
    kasa(3, 0, 0, 50);       // no sale, but on the same cash account
    KurEksigi eksik;
    const MemTable& mt = calistir(QStringLiteral("TL"), eksik);
    ASSERT_EQ(mt.rowCount(), 1) << "a store without sales, or without a warehouse, gives no row";
    const auto v = [&](const char* a) { return mt.value(0, QLatin1String(a)); };
    EXPECT_EQ(v("Kod").toString(), QStringLiteral("MG1"));
    // The column shows the warehouse code, not the store's title, which SetUp() made equal to MG1.
    EXPECT_EQ(v("Magaza").toString(), QStringLiteral("D1"));
    // 10 pieces sold less 2 returned.
    EXPECT_DOUBLE_EQ(v("Miktar").toDouble(), 8);
    EXPECT_DOUBLE_EQ(v("Ciro").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(v("Iade").toDouble(), 200);
    EXPECT_DOUBLE_EQ(v("NetCiro").toDouble(), 800);
    // 300 from the receipt of the sale plus the 50 without one. The deleted 200 would make it 550.
    EXPECT_DOUBLE_EQ(v("Nakit").toDouble(), 350);
    EXPECT_DOUBLE_EQ(v("Tahsilat").toDouble(), 350);
    EXPECT_EQ(eksik.sayi(), 0);
}

TEST_F(FinansAnalizTest, CardCollectionsConvertAtTheDaysRatesAndAMissingRateLeavesTheCellEmpty)
{
    kart("K1", "GBP", 10);
    exec("insert into kurlar (tarih, parabirimi, satiskur) values (:t, 'GBP', 40)", {{"t", gun}});
    struct Case {
        const char* pb;
        // No value means that the cell must be empty, which differs from an expected 0.
        std::optional<double> kk;
    };
    // The only rate is 40 for GBP. Reporting in GBP needs no conversion of the receipt, TL gives
    // 10 x 40 = 400, and USD has no rate to divide by.
    for (const Case& c : {Case{"GBP", 10}, Case{"TL", 400}, Case{"USD", std::nullopt}}) {
        KurEksigi eksik;
        const MemTable& mt = calistir(QString::fromLatin1(c.pb), eksik, {QStringLiteral("MG1")});
        ASSERT_EQ(mt.rowCount(), 1);
        const QVariant kk = mt.value(0, QStringLiteral("KK"));
        if (c.kk) {
            EXPECT_DOUBLE_EQ(kk.toDouble(), *c.kk) << c.pb;
        } else {
            EXPECT_FALSE(kk.isValid()) << c.pb;
            // One sum that can't be converted empties the total too, because a total of the
            // remaining sums would look complete.
            EXPECT_FALSE(mt.value(0, QStringLiteral("Tahsilat")).isValid());
            // Only a lower bound, since the turnover in TL needs the missing USD rate as well.
            EXPECT_GE(eksik.sayi(), 1);
        }
    }
}

TEST_F(FinansAnalizTest, TheScreenRunsAtOpeningAndDrawsANegativeNetTurnoverAsAPositiveBar)
{
    // There is no where clause because SetUp() wrote a single return line: 20 x 100 = 2.000
    // against sales of 1.000, a net of -1.000.
    exec("update sss_hr_detsevkiade set miktar = 20");   // returns of 2.000 TL against sales of 1.000 TL
    // Written by hand because kasa() always books in TL, and this receipt has to be in a currency
    // without a rate.
    exec("insert into om_hr_baskasatahsil (hareketno, kasano, tarih, parabirimi, ht, shn, silindi) values "
         "(9, :k, :t, 'USD', 1, 5, 0)",
         {{"k", kKasa1}, {"t", gun}});
    exec("insert into om_hr_detkasatahsil (pk, hareketno, sirano, hesapno, tutar) values (9, 9, 1, '120.01.00001', 5)");
    TFFinansAnaliz f;
    // No button is pressed: showing the form alone must fill the table.
    f.show();
    ASSERT_EQ(f.mt.rowCount(), 1);
    EXPECT_DOUBLE_EQ(f.mt.value(0, QStringLiteral("NetCiro")).toDouble(), -1000);
    // The grid keeps the minus sign, so the loss can still be read there while the chart shows
    // only its size.
    EXPECT_EQ(f.dbgTV->columnByField(QStringLiteral("NetCiro"))->displayText(f.mt.value(0, QStringLiteral("NetCiro"))),
              QStringLiteral("-1.000,00"));
    EXPECT_FALSE(f.mt.value(0, QStringLiteral("Nakit")).isValid()) << "a USD receipt without a rate";
    EXPECT_FALSE(f.lbKurEksik->text().isEmpty());
    QBarSeries* s = f.seriler();
    ASSERT_NE(s, nullptr);
    QStringList adlar;
    for (QBarSet* b : s->barSets())
        adlar << b->label();
    // The order is part of the check, as the bars below are picked by position: 0 is the quantity
    // and 1 the net turnover. Gross turnover, returns and the collection total get no bar.
    EXPECT_EQ(adlar, (QStringList{u"Miktar"_qs, u"Net Ciro"_qs, u"Nakit"_qs, u"KK"_qs, u"Çek"_qs, u"Havale"_qs}));
    EXPECT_DOUBLE_EQ(s->barSets().at(1)->at(0), 1000);
    // The quantity is turned positive as well: 10 - 20 = -10 is drawn as 10.
    EXPECT_DOUBLE_EQ(s->barSets().at(0)->at(0), 10) << "10 out, 20 back";
    f.close();
}

} // namespace
} // namespace talvo::testing
