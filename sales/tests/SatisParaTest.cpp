/*
 * Checks the satispara arithmetic with tables of fixed cases: rounding to two decimals, conversion
 * between two currencies, and the split of one amount into four currency columns. It needs no
 * database or form, since the rates are passed in.
 */
#include "sales/SatisPara.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace talvo;

namespace {

// The rates are TL per unit in the order USD, EUR, GBP.
const IslemKurlari kKur{30, 33, 38.5};

TEST(SatisPara, RoundsToTwoDecimalsWithHalvesToEven)
{
    // 81/8 = 10.125 and 83/8 = 10.375 are exact in binary, so they are true halves: one goes down
    // to 10.12, the other up to 10.38.
    struct {
        double x, beklenen;
    } const durumlar[] = {{81.0 / 8, 10.12}, {83.0 / 8, 10.38}, {59.97, 59.97}, {0.125, 0.12}, {0.375, 0.38},
                          {1824.0, 1824.0}};
    for (const auto& d : durumlar)
        EXPECT_DOUBLE_EQ(satispara::yuvarla2(d.x), d.beklenen) << d.x;
}

TEST(SatisPara, ConvertsThroughTheRatesAndNeverDividesByZero)
{
    // Codes are matched loosely: "usd " in lower case with a trailing space is USD, and YTL counts
    // as TL.
    struct {
        const char *c, *d;
        double a;
        std::optional<double> beklenen;
    } const durumlar[] = {
        {"EUR", "USD", 330, 363},         // 330 × 33 ÷ 30
        {"TL", "USD", 300, 10},
        {"USD", "TL", 10, 300},
        {"YTL", "TL", 5, 5},
        {"usd ", "USD", 7, 7},
        {"CHF", "TL", 5, std::nullopt},   // a code of none of the four adds nothing
    };
    for (const auto& d : durumlar) {
        const auto r = satispara::cevir(kKur, d.a, QLatin1String(d.c), QLatin1String(d.d));
        // Must stop the test on a mismatch, because the expected value is dereferenced below.
        ASSERT_EQ(r.has_value(), d.beklenen.has_value()) << d.c << "->" << d.d;
        if (r) {
            EXPECT_NEAR(*r, *d.beklenen, 1e-9) << d.c << "->" << d.d;
        }
    }
    // The zero EUR rate fails both as divisor and as multiplier, where plain arithmetic would give
    // 0 for EUR to TL.
    const IslemKurlari eksik{30, 0, 38.5};
    EXPECT_FALSE(satispara::cevir(eksik, 10, QStringLiteral("USD"), QStringLiteral("EUR")));
    EXPECT_FALSE(satispara::cevir(eksik, 10, QStringLiteral("EUR"), QStringLiteral("TL")));
    EXPECT_EQ(satispara::cevirVeyaSifir(eksik, 10, QStringLiteral("EUR"), QStringLiteral("TL")), 0.0);
}

TEST(SatisPara, FourCurrencyColumnsFollowTheDocumentCurrencyRow)
{
    // Amounts go through TL: 10 USD is 300 TL, then 300 / 33 = 9.09 EUR and 300 / 38.5 = 7.79 GBP.
    struct {
        const char* pb;
        double x, tl, usd, eur, gbp;
    } const durumlar[] = {
        {"USD", 10, 300, 10, 9.09, 7.79},
        {"TL", 81, 81, 2.7, 2.45, 2.1},
        {"EUR", 10, 330, 11, 10, 8.57},
        {"GBP", 1, 38.5, 1.28, 1.17, 1},
    };
    for (const auto& d : durumlar) {
        const DortParaTutari t = satispara::dortKolon(kKur, d.x, QLatin1String(d.pb));
        EXPECT_DOUBLE_EQ(t.tl, d.tl) << d.pb;
        EXPECT_DOUBLE_EQ(t.usd, d.usd) << d.pb;
        EXPECT_DOUBLE_EQ(t.eur, d.eur) << d.pb;
        EXPECT_DOUBLE_EQ(t.gbp, d.gbp) << d.pb;
    }
    // TL despatch, U = 8: the half goes to the even neighbour
    EXPECT_DOUBLE_EQ(satispara::dortKolon({8, 9, 10}, 81, QStringLiteral("TL")).usd, 10.12);
    EXPECT_DOUBLE_EQ(satispara::dortKolon({8, 9, 10}, 83, QStringLiteral("TL")).usd, 10.38);
    // a missing rate refuses instead of storing inf
    EXPECT_THROW(satispara::dortKolon({8, 0, 10}, 83, QStringLiteral("TL")), Error);
}

} // namespace
