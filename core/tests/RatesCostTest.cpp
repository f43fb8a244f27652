// Model cost and production-station price lookups.
#include "core/tests/DmFixture.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::DmTest;

namespace {

// Adds builders for the rows that price lookups join: model cards, daily rates and purchase
// receipts.
class RatesCostTest : public DmTest {
protected:
    // The three amounts are the card's cost parts in TL, USD and EUR. Without a design date a
    // typed null is bound, so the column gets NULL and not an invalid date.
    void model(const QString& kod, double tl, double usd, double eur, const QDate& tasarim = {})
    {
        exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2, "
                            "tasarimtarihi) VALUES (:k, :a, :b, :c, :t)"),
             {{QStringLiteral("k"), kod},
              {QStringLiteral("a"), tl},
              {QStringLiteral("b"), usd},
              {QStringLiteral("c"), eur},
              {QStringLiteral("t"), tasarim.isValid() ? QVariant(tasarim) : QVariant(QMetaType(QMetaType::QDate))}});
    }
    // Fills the selling rate alone, which is the one the expected costs below are built on.
    void rate(const QDate& d, const QString& pb, double satis)
    {
        exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, satiskur) VALUES (:t, :pb, :s)"),
             {{QStringLiteral("t"), d}, {QStringLiteral("pb"), pb}, {QStringLiteral("s"), satis}});
    }
    // Writes a header and one line sharing hareketno. The date sits on the header, so finding the
    // latest purchase of a material needs both tables. bcode is an amount added to the unit price.
    void receipt(int no, const QDate& d, const QString& kod, const QString& pb, double bf, double bcode)
    {
        exec(QStringLiteral("INSERT INTO sss_hr_basmalgiris (hareketno, tarih) VALUES (:n, :t)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("t"), d}});
        exec(QStringLiteral("INSERT INTO sss_hr_detmalgiris (hareketno, modelkod, parabirimi, birimfiyat, bcode) "
                            "VALUES (:n, :k, :pb, :bf, :bc)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("k"), kod}, {QStringLiteral("pb"), pb},
              {QStringLiteral("bf"), bf}, {QStringLiteral("bc"), bcode}});
    }
};

} // namespace

TEST_F(RatesCostTest, StationAndSubcontractPrices)
{
    exec(QStringLiteral("INSERT INTO sss_kr_stokistasyon (stokkod, istasyonkod, tutar) VALUES ('ST-1', 'DIKIM', 4.75)"));
    exec(QStringLiteral("INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, birimfiyat) VALUES (12, 2, 3.5)"));
    exec(QStringLiteral("INSERT INTO sss_pr_paketcistasyon (cinskod, paketcikod, istasyonkod) VALUES ('TSHIRT', 'F01', 'DIKIM')"));

    EXPECT_DOUBLE_EQ(dm.IstasyonBF(QStringLiteral("ST-1"), QStringLiteral("DIKIM")), 4.75);
    // A station without a price for this stock code yields 0, not an error.
    EXPECT_EQ(dm.IstasyonBF(QStringLiteral("ST-1"), QStringLiteral("UTU")), 0.0);
    EXPECT_DOUBLE_EQ(dm.FasonBF(12, 2), 3.5);
    EXPECT_EQ(dm.FasonBF(12, 3), 0.0);

    struct Case {
        const char *cins, *istasyon, *fasoncu;
        bool bagli;
    };
    // Kind, station and subcontractor must match together: each false case changes one of them.
    // The last one contains quotes and must be treated as a plain value that equals no stored
    // code.
    const Case cases[] = {
        {"TSHIRT", "DIKIM", "F01", true},
        {"PANTOLON", "DIKIM", "F01", false},   // defined for the station under another kind
        {"TSHIRT", "UTU", "F01", false},
        {"TSHIRT", "DIKIM", "F02", false},
        {"TSHIRT", "DIKIM", "F01' or '1'='1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dm.FasoncuIstasyonKontrol(QString::fromLatin1(c.cins), QString::fromLatin1(c.istasyon),
                                            QString::fromLatin1(c.fasoncu)),
                  c.bagli)
            << c.cins << " " << c.istasyon << " " << c.fasoncu;
}

// The card costs 100 TL plus 10 USD, so each kind shows its rate directly. Kind 3 uses the fixed
// 30 and gives 400, kinds 0 and 2 use today's 32 and give 420, kinds 1 and 4 use the design day's
// 29 and give 390.
TEST_F(RatesCostTest, ModelCostInTheBaseCurrencyByTheRateKindOfModelCards)
{
    const QDate today = TDm::GetSqlDate(), design(2024, 1, 10);
    // Positions follow the currency list, TL first and USD second. EUR has a rate of 0 here, which
    // does no harm as long as the card's EUR part is 0.
    dm.glbSLSabitKur = QStringList{QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("0"), QStringLiteral("0")};
    model(QStringLiteral("M1"), 100, 10, 0, design);
    rate(today, QStringLiteral("USD"), 32);
    rate(design, QStringLiteral("USD"), 29);

    struct Case {
        int kind;
        double cost;
    };
    const Case cases[] = {{3, 400}, {0, 420}, {2, 420}, {1, 390}, {4, 390}};
    DialogScript script;   // a question would fail: every rate needed is there, EUR's part is 0
    for (const Case& c : cases) {
        dm.MetaKartKurTipi = c.kind;
        EXPECT_DOUBLE_EQ(dm.GetModelMaliyetList(QStringLiteral("M1"), QString()), c.cost) << "kind " << c.kind;
    }
    EXPECT_EQ(dm.GetModelMaliyetList(QStringLiteral("YOK"), QString()), 0.0);
}

TEST_F(RatesCostTest, ModelCostWithoutTheDaysRateAsksForIt)
{
    dm.MetaKartKurTipi = 0;
    model(QStringLiteral("M1"), 100, 10, 0);
    dm.DbWrite.exec(QStringLiteral("INSERT INTO yetkiler (kullaniciadi, formno, yetki) VALUES ('ayse', 173100, '1')"));
    // Plays the part of the rate screen: when it is opened, today's USD rate of 31 is entered, and
    // the cost becomes 100 + 10 * 31 = 410.
    TDm::onKurlarEkrani = [&] { rate(TDm::GetSqlDate(), QStringLiteral("USD"), 31); };
    {
        DialogScript script;
        script.answer(DlgButton::No);
        // Declining must end the calculation, because going on would need an invented rate.
        EXPECT_THROW(dm.GetModelMaliyetList(QStringLiteral("M1"), QString()), Abort) << "never 110 (a rate of 1)";
        script.answer(DlgButton::Yes);
        EXPECT_DOUBLE_EQ(dm.GetModelMaliyetList(QStringLiteral("M1"), QString()), 410);
        // One question for each of the two calls; the second goes on after the answer without
        // asking again.
        EXPECT_EQ(script.shown().size(), 2);
    }
    // The hook is static and captures this test's objects, so it must be cleared before they are
    // destroyed.
    TDm::onKurlarEkrani = nullptr;

    // a fixed rate that is not defined is no rate of 0
    dm.MetaKartKurTipi = 3;
    dm.glbSLSabitKur = QStringList{QStringLiteral("1"), QStringLiteral("0")};
    // TL has its rate of 1 and USD is 0. Multiplying would quietly drop the dollar part and return
    // 100, so an Error is expected.
    EXPECT_THROW(dm.GetModelMaliyetList(QStringLiteral("M1"), QString()), Error);
}

// The price is unit price plus bcode of the latest receipt by date, converted by way of TL. KUMAS
// takes receipt 2, 2 + 0.5 = 2.5 USD, although receipt 3 has the higher number.
TEST_F(RatesCostTest, LastPurchasePriceOfAMaterialInTheLinesCurrency)
{
    dm.KurSatisUsd = 30;
    dm.KurSatisEur = 32;
    receipt(1, QDate(2024, 1, 5), QStringLiteral("KUMAS"), QStringLiteral("TL"), 50, 0);
    receipt(2, QDate(2024, 2, 5), QStringLiteral("KUMAS"), QStringLiteral("USD"), 2, 0.5);   // the latest
    receipt(3, QDate(2024, 1, 20), QStringLiteral("KUMAS"), QStringLiteral("EUR"), 9, 0);
    receipt(4, QDate(2024, 2, 1), QStringLiteral("ASTAR"), QStringLiteral("EUR"), 4, 0);
    receipt(5, QDate(2024, 2, 1), QStringLiteral("DUGME"), QStringLiteral("TL"), 64, 0);
    receipt(6, QDate(2024, 2, 1), QStringLiteral("FERMUAR"), QStringLiteral("GBP"), 1, 0);

    struct Case {
        const char *kod, *pb;
        double expected;
    };
    // KUMAS in TL is 2.5 * 30 = 75 and in EUR 75 / 32. ASTAR is 4 * 32 = 128 TL. GBP gets no rate
    // in this test, so converting from or to it gives 0, while FERMUAR asked in its own currency
    // needs no rate and stays 1.
    const Case cases[] = {
        {"KUMAS", "USD", 2.5},          {"KUMAS", "EUR", 2.5 * 30 / 32}, {"KUMAS", "TL", 75},
        {"ASTAR", "TL", 128},           {"ASTAR", "USD", 4 * 32 / 30.0}, {"DUGME", "USD", 64 / 30.0},
        {"DUGME", "EUR", 2},            {"FERMUAR", "TL", 0},            {"FERMUAR", "GBP", 1},
        {"KUMAS", "GBP", 0},            {"YOK", "TL", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(dm.GetKumasModelMaliyetList(QString::fromLatin1(c.kod), QString::fromLatin1(c.pb)),
                         c.expected)
            << c.kod << " -> " << c.pb;

    dm.KurSatisEur = 0;   // no rate: 0, never a division by it
    EXPECT_EQ(dm.GetKumasModelMaliyetList(QStringLiteral("DUGME"), QStringLiteral("EUR")), 0.0);
    EXPECT_EQ(dm.GetKumasModelMaliyetList(QStringLiteral("KUMAS"), QStringLiteral("EUR")), 0.0);
    // With this setting the lookup returns 0 even for USD, which needs no conversion and gave 2.5
    // above.
    dm.KumasMaliyet = 1;   // material costs come from stock cost
    EXPECT_EQ(dm.GetKumasModelMaliyetList(QStringLiteral("KUMAS"), QStringLiteral("USD")), 0.0);
}

TEST_F(RatesCostTest, MaterialPriceOfAFailedQueryIsAnErrorNotZero)
{
    receipt(1, QDate(2024, 2, 5), QStringLiteral("KUMAS"), QStringLiteral("USD"), 2, 0.5);
    dm.KurSatisUsd = 30;
    // Establishes that the lookup works, 2.5 * 30, so the error below can be put down to the
    // changed column.
    ASSERT_DOUBLE_EQ(dm.GetKumasModelMaliyetList(QStringLiteral("KUMAS"), QStringLiteral("TL")), 75);
    // the receipt lines cannot be read: a price of 0 would be taken for a real one
    exec(QStringLiteral("DROP VIEW sss_v_stokekstre"));   // they read the column
    exec(QStringLiteral("DROP VIEW sss_v_stoktutar"));
    // Renaming the column makes the lookup's statement fail, whereas a material without receipts
    // is a valid query that finds nothing.
    exec(QStringLiteral("ALTER TABLE sss_hr_detmalgiris ALTER COLUMN bcode TO bcode_eski"));
    EXPECT_THROW(dm.GetKumasModelMaliyetList(QStringLiteral("KUMAS"), QStringLiteral("TL")), DbError);
}
