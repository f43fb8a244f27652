/*
 * Asks the database procedure getdokumkur for the factor that turns an amount from one currency
 * into another, and compares it with a table of expected results. One helper binds the rate type,
 * the two currencies, the movement's date, its nine own rates and the reference date. The test
 * first stores selling rates for two days and one fixed rate, then runs the cases against them. A
 * missing rate has to give no factor at all, so the helper returns an optional and the cases
 * expect nullopt there.
 */
#include "core/tests/DmFixture.h"

#include <QDate>
#include <cmath>
#include <optional>

using namespace talvo;
using namespace talvo::testing;

namespace {

class DokumKurTest : public DmTest {
protected:
    // The factor, or nothing when the procedure gives no row.
    std::optional<double> kur(int tip, const char* kaynak, const char* hedef, const QVariantList& kurlar,
                              const QVariant& bugun = QDate(2026, 3, 20))
    {
        // The movement's date is fixed at 10 March and the reference date defaults to 20 March.
        // The rates stored for the two days differ, so a mixed-up date shows in the factor.
        QVariantMap b{{QStringLiteral("tip"), tip},
                      {QStringLiteral("k"), QString::fromLatin1(kaynak)},
                      {QStringLiteral("h"), QString::fromLatin1(hedef)},
                      {QStringLiteral("t"), QDate(2026, 3, 10)},
                      {QStringLiteral("b"), bugun}};
        // The procedure takes nine rates, so a shorter list is filled up with 0: {30, 33, 40}
        // gives k1 to k3, and k4 to k9 are 0.
        for (int i = 1; i <= 9; ++i)
            b.insert(QStringLiteral("k%1").arg(i), i <= kurlar.size() ? kurlar[i - 1] : QVariant(0.0));
        const QVariant v = deger(QStringLiteral("select kur from getdokumkur(:tip, :k, :h, :t, :k1, :k2, :k3, :k4, :k5, "
                                                ":k6, :k7, :k8, :k9, :b)"),
                                 b);
        if (v.isNull())
            return std::nullopt;
        return v.toDouble();
    }
};

TEST_F(DokumKurTest, FactorByRateTypeAndNoneWhenARateIsMissing)
{
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, satiskur) values ('2026-03-10', 'USD', 32)"));
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, satiskur) values ('2026-03-10', 'EUR', 35)"));
    // The second day has a USD rate only, which makes EUR by the reference date a missing-rate
    // case.
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, satiskur) values ('2026-03-20', 'USD', 33)"));
    exec(QStringLiteral("update parabirimleri set sabitdeger = 40 where parabirimi = 'EUR'"));
    const QVariantList hareket{30.0, 33.0, 40.0};   // kur1 USD, kur2 EUR, kur3 GBP
    struct Durum {
        int tip;
        const char* kaynak;
        const char* hedef;
        std::optional<double> beklenen;
    };
    // The factor is the source rate divided by the target rate, with TL counting as 1: EUR to USD
    // by the movement's rates is 33 / 30 = 1.1.
    const Durum durumlar[] = {
        {0, "TL", "USD", 1.0 / 30},      // the movement's own rates
        {0, "USD", "TL", 30},
        {0, "EUR", "USD", 33.0 / 30},
        {0, "GBP", "GBP", 1},            // same currency, no rate needed
        {1, "USD", "TL", 32},            // selling rate of the movement's date
        {1, "USD", "EUR", 32.0 / 35},
        {1, "GBP", "TL", std::nullopt},  // no GBP rate that day
        {4, "USD", "EUR", 32.0 / 35},    // 4 reads as 1: the movement's date
        {4, "GBP", "TL", std::nullopt},
        {2, "TL", "USD", 1.0 / 33},      // selling rate of the reference date
        {2, "EUR", "TL", std::nullopt},
        {3, "EUR", "TL", 40},            // fixed rate
        {3, "USD", "TL", std::nullopt},  // a fixed rate of 0 is no rate
        {0, "XYZ", "TL", std::nullopt},  // unknown currency
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(::testing::Message() << d.tip << ' ' << d.kaynak << "->" << d.hedef);
        const auto v = kur(d.tip, d.kaynak, d.hedef, hareket);
        // Compared first, so that below a value in v means there is one in beklenen too. A
        // mismatch ends the test, and the trace names the case.
        ASSERT_EQ(v.has_value(), d.beklenen.has_value());
        if (v) {
            EXPECT_NEAR(*v, *d.beklenen, 1e-12);
        }
    }
    EXPECT_FALSE(kur(0, "USD", "TL", {0.0}).has_value()) << "a movement rate of 0 is no rate";
    const auto metinTarih = kur(2, "USD", "TL", hareket, QStringLiteral("20.03.2026"));
    ASSERT_TRUE(metinTarih.has_value()) << "the reference date may come as text dd.mm.yyyy";
    EXPECT_DOUBLE_EQ(*metinTarih, 33);
}

} // namespace
