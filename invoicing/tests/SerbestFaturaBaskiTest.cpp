// The values of the free-format and voucher prints: three currencies, balances by side, TL words.
#include "core/Dm.h"
#include "invoicing/SerbestFaturaBaski.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Checks the figures printed on invoices and vouchers by calling the calculating functions
// directly, with no form or stored record involved. Each test that needs rates fills its own
// BaskiKurlari, so none carry over between tests. Currency amounts are compared as formatted text,
// which also settles their rounding to two decimals.
QString para(double v)
{
    return fmt::formatFloat(QStringLiteral("###,###.00"), v);
}

TEST(SerbestFaturaBaskiTest, TotalInThreeCurrenciesByTheFirstLinesCurrency)
{
    BaskiKurlari k;
    k.gunUsd = 32;
    k.gunEur = 35;
    k.islemUsd = 32;
    k.islemEur = 35;
    k.islemGbp = 40;
    const struct {
        const char *pb, *tl, *usd, *eur;
    } durumlar[] = {
        {"GBP", "4.000,00", "125,00", "114,29"},
        {"TL", "100,00", "3,13", "2,86"},
        {"USD", "3.200,00", "100,00", "91,43"},
        {"EUR", "3.500,00", "109,38", "100,00"},
    };
    for (const auto& d : durumlar) {
        // 100 GBP x 40 is 4.000 TL; over 32 that gives 125 USD, and over 35 it gives 114,2857,
        // printed as 114,29. A TL amount is divided straight away: 100 / 32 = 3,125 prints as
        // 3,13.
        const UcParaBirimi u = ucParaBirimi(QString::fromLatin1(d.pb), 100, k);
        ASSERT_TRUE(u.var) << d.pb;
        EXPECT_EQ(para(u.tl), QString::fromUtf8(d.tl)) << d.pb;
        EXPECT_EQ(para(u.usd), QString::fromUtf8(d.usd)) << d.pb;
        EXPECT_EQ(para(u.eur), QString::fromUtf8(d.eur)) << d.pb;
    }
    // A currency outside the table is reported through var and not by an exception, so callers
    // must test var before using the amounts.
    EXPECT_FALSE(ucParaBirimi(QStringLiteral("CHF"), 100, k).var);
    // a rate the date lacks stops the print instead of dividing by 0
    k.gunUsd = 0;
    EXPECT_THROW(ucParaBirimi(QStringLiteral("TL"), 100, k), Error);
    k.islemEur = 0;
    EXPECT_THROW(ucParaBirimi(QStringLiteral("GBP"), 100, k), Error);
}

TEST(SerbestFaturaBaskiTest, BalancesBySideAndHiddenForClosedAccounts)
{
    // "FRN" debits the account like "SF", "AI" and "NS"
    const std::pair<const char*, double> turler[] = {{"FRN", 400}, {"SF", 400}, {"AI", 400}, {"NS", 400},
                                                     {"AF", 600}, {"SI", 600}, {"FSN", 600}};
    // With a balance of 500 and an invoice of 100, debiting kinds lead back to 400 and crediting
    // kinds to 600.
    for (const auto& [tip, eski] : turler)
        EXPECT_DOUBLE_EQ(faturaOncesiBakiye(QString::fromLatin1(tip), 500, 100), eski) << tip;

    EXPECT_TRUE(faturaBakiyeGizli(QStringLiteral("M001"), QStringLiteral("PERAKENDE MÜŞTERİ"), QString()));
    EXPECT_TRUE(faturaBakiyeGizli(QStringLiteral("KAPI01"), QStringLiteral("Ayşe"), QString()));
    EXPECT_TRUE(faturaBakiyeGizli(QStringLiteral("M001"), QStringLiteral("MODA"), QStringLiteral("KUR FARKI FATURASI ")));
    // Without its closing space the same description no longer hides the balance.
    EXPECT_FALSE(faturaBakiyeGizli(QStringLiteral("M001"), QStringLiteral("MODA"), QStringLiteral("KUR FARKI FATURASI")));
    EXPECT_FALSE(faturaBakiyeGizli(QStringLiteral("M001"), QStringLiteral("kapalı çarşı"), QString()));
}

TEST(SerbestFaturaBaskiTest, VoucherTotalInTlAndItsWords)
{
    BaskiKurlari k;
    k.islemUsd = 32;
    k.islemEur = 35;
    k.islemGbp = 40;
    // Both amounts of the row count: (40 + 10) x 32.
    EXPECT_DOUBLE_EQ(mahsupTlToplami({{QStringLiteral("USD"), 40, 10}}, k), 1600);
    // 100 + 20 TL and 1 GBP x 40 make 160; the CHF row adds nothing and raises no error.
    EXPECT_DOUBLE_EQ(mahsupTlToplami({{QStringLiteral("TL"), 100, 20}, {QStringLiteral("GBP"), 1, 0},
                                      {QStringLiteral("CHF"), 1000, 0}}, k),
                     160);
    EXPECT_EQ(mahsupYaziTl(1600, QStringLiteral("USD")), TDm::rakyazf(QStringLiteral(","), 1600, 0));
    // Two empty texts would also satisfy the comparison above, so the words must exist too.
    EXPECT_FALSE(mahsupYaziTl(1600, QStringLiteral("USD")).isEmpty());
    EXPECT_TRUE(mahsupYaziTl(1600, QStringLiteral("TL")).isEmpty());
    EXPECT_FALSE(mahsupYaziTl(1600, QString()).isEmpty());   // an empty print currency is not TL
    EXPECT_TRUE(mahsupYaziTl(0, QStringLiteral("USD")).isEmpty());
}

} // namespace
