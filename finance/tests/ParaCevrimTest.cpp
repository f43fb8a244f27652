/*
 * Checks the conversion arithmetic on plain numbers, with no database or form. An amount is turned
 * into its TL, USD, EUR and GBP columns, first for the voucher and then for a ledger account kept
 * in another currency. Both go through the TL value: multiply by the rate of the source, divide by
 * the rate of the target. The expected figures are written out, and the functions are also
 * compared with each other.
 */
#include "finance/KasaBelgesi.h"
#include "finance/ParaCevrim.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

// TL per unit in the order USD, EUR, GBP.
const IslemKurlari kKurlar{32.5, 35, 40};

} // namespace

TEST(ParaCevrim, VoucherAndLedgerColumnsOfAllSixteenPairs)
{
    // A = 200 with U 32.5, E 35, G 40; the ledger amount B of each (P, C) and B's columns in C
    struct Case {
        const char* p;
        DortParaTutari fis;   // voucher columns of A in P
        const char* c;
        double b;             // ledger amount in C
    };
    const double A = 200;
    const DortParaTutari tl{A, 200, 200 / 32.5, 200 / 35.0, 5};
    // 200 USD × 32.5 = 6500 TL, which gives 6500 ÷ 35 = 185.714 EUR and 6500 ÷ 40 = 162.5 GBP. The
    // amount's own column repeats A.
    const DortParaTutari usd{A, 6500, A, 185.71428571428572, 162.5};
    const DortParaTutari eur{A, 7000, 215.38461538461539, A, 175};
    const DortParaTutari gbp{A, 8000, 246.15384615384616, 228.57142857142858, A};
    const Case cases[] = {
        {"TL", tl, "TL", 200},          {"TL", tl, "USD", 6.153846153846154},
        {"TL", tl, "EUR", 5.714285714285714}, {"TL", tl, "GBP", 5},
        {"USD", usd, "TL", 6500},       {"USD", usd, "USD", 200},
        {"USD", usd, "EUR", 185.71428571428572}, {"USD", usd, "GBP", 162.5},
        {"EUR", eur, "TL", 7000},       {"EUR", eur, "USD", 215.38461538461539},
        {"EUR", eur, "EUR", 200},       {"EUR", eur, "GBP", 175},
        {"GBP", gbp, "TL", 8000},       {"GBP", gbp, "USD", 246.15384615384616},
        {"GBP", gbp, "EUR", 228.57142857142858}, {"GBP", gbp, "GBP", 200},
    };
    for (const Case& c : cases) {
        const QString p = QLatin1String(c.p), cc = QLatin1String(c.c);
        const DortParaTutari f = cevrim::fisTutarlari(kKurlar, A, p);
        // The entered amount is not converted, so it is compared more strictly than the calculated
        // columns.
        EXPECT_DOUBLE_EQ(f.tutar, c.fis.tutar) << c.p;
        EXPECT_NEAR(f.tl, c.fis.tl, 1e-9) << c.p;
        EXPECT_NEAR(f.usd, c.fis.usd, 1e-9) << c.p;
        EXPECT_NEAR(f.eur, c.fis.eur, 1e-9) << c.p;
        EXPECT_NEAR(f.gbp, c.fis.gbp, 1e-9) << c.p;
        const DortParaTutari d = cevrim::defterTutarlari(kKurlar, A, p, cc);
        EXPECT_NEAR(d.tutar, c.b, 1e-9) << c.p << " → " << c.c;
        // the ledger row's equivalents: B in C, converted as a voucher amount of C
        const DortParaTutari beklenen = cevrim::fisTutarlari(kKurlar, c.b, cc);
        EXPECT_NEAR(d.tl, beklenen.tl, 1e-9) << c.p << " → " << c.c;
        // For 200 EUR on a USD account, 215.3846 × 32.5 leads back to the same 7000 TL.
        EXPECT_NEAR(d.tl, f.tl, 1e-9) << "the TL value does not change with the account currency";
        // the general rule a × r(P) ÷ r(C) agrees with the ordered table
        EXPECT_NEAR(cevrim::cevir(kKurlar, A, p, cc), c.b, 1e-9) << c.p << " → " << c.c;
    }
}

TEST(ParaCevrim, ZeroRatesAndUnknownCodesAreRefused)
{
    // Blanks around the code and its letter case do not matter, and YTL counts as TL with rate 1.
    EXPECT_DOUBLE_EQ(cevrim::kur(kKurlar, QStringLiteral(" tl ")), 1);
    EXPECT_DOUBLE_EQ(cevrim::kur(kKurlar, QStringLiteral("YTL")), 1);
    EXPECT_THROW(cevrim::kur(kKurlar, QStringLiteral("CHF")), Error);
    EXPECT_FALSE(cevrim::bilinenParaBirimi(QStringLiteral("CHF")));
    try {
        // The EUR rate is the divisor here, so a 0 has to be refused before the division.
        cevrim::cevir(IslemKurlari{32.5, 0, 40}, 100, QStringLiteral("USD"), QStringLiteral("EUR"));
        ADD_FAILURE() << "a rate of 0 divided";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    }
    // the cash documents convert through the same rule and keep their own refusal
    KasaBelgesi b;
    // The GBP rate is left unset, which is why the conversion into GBP below is refused with
    // KasaRed.
    b.kurUsd = 32.5;
    b.kurEur = 35;
    EXPECT_NEAR(KasaBelgesiService::cevir(b, 200, QStringLiteral("EUR"), QStringLiteral("USD")), 215.38461538461539, 1e-9);
    EXPECT_THROW(KasaBelgesiService::cevir(b, 200, QStringLiteral("EUR"), QStringLiteral("GBP")), KasaRed);
}

TEST(ParaCevrim, LinesWithOneTlValueTakeTheirOwnAmountInTheirOwnColumn)
{
    const IslemKurlari k{33.3, 36.1, 41.2};
    // The common value is 18050 TL. Divided by 33.3 it gives 542.042 USD, but the line entered as
    // 542.04 keeps that figure in its own column.
    const double V = 500 * 36.1;
    const DortParaTutari hedef = cevrim::tlDegerliTutarlar(k, 542.04, QStringLiteral("USD"), V);
    const DortParaTutari kaynak = cevrim::tlDegerliTutarlar(k, 500, QStringLiteral("EUR"), V);
    // Both lines carry the same TL value, so the rounding of the entered USD amount leaves no
    // difference between them in TL.
    EXPECT_DOUBLE_EQ(hedef.tl, kaynak.tl);
    EXPECT_DOUBLE_EQ(hedef.usd, 542.04);
    EXPECT_NEAR(hedef.eur, 500, 1e-9);
    EXPECT_DOUBLE_EQ(kaynak.eur, 500);
    EXPECT_NEAR(kaynak.usd, 542.042042042042, 1e-9);
    EXPECT_NEAR(kaynak.gbp, V / 41.2, 1e-9);
}
