/*
 * Checks the price arithmetic of a purchase line without a form or database: discounts, VAT,
 * filling from a price list and currency conversion. The first two tests run tables whose rows
 * hold input and expected results, and each row starts from a fresh line so that no amounts carry
 * over.
 */
#include "purchasing/SatinAlmaHesap.h"

#include <gtest/gtest.h>

using namespace talvo::satinalma;

namespace {

// tedarikciVar separates a supplier whose rates are all zero from having no rates at all: the
// first takes the net price from the list price, the second leaves it alone.
struct SatirDurumu {
    const char* ad;
    Oranlar oranlar;
    bool tedarikciVar;
    double miktar, liste, net, kdvOran;
    bool kdvTam;
    double beklenenNet, iskTutar, iskonto, tutar, kdv, toplam;
};

TEST(SatinAlmaHesapTest, LineArithmeticFollowsTheSupplierChainAndRoundsHalfToEven)
{
    // In the first row 50 less 20 % is 40, less 10 % is 36: the discount is 14, or 28 % of the
    // list price, not 30. In the second the zero ends the chain, so the later 10 is ignored and 40
    // stays.
    const SatirDurumu durumlar[] = {
        {"20,10,0,0 on 50", {20, 10, 0, 0}, true, 1, 50, 0, 0, false, 36, 14, 28, 36, 0, 36},
        {"chain stops at a zero rate", {20, 0, 10, 0}, true, 1, 50, 0, 0, false, 40, 10, 20, 40, 0, 40},
        {"no supplier card", {0, 0, 0, 0}, true, 1, 50, 0, 0, false, 50, 0, 0, 50, 0, 50},
        {"Kdv Ekle", {0, 0, 0, 0}, true, 3, 0, 12.5, 20, true, 12.5, 0, 0, 37.5, 7.5, 45},
        {"no VAT base without Kdv Ekle", {0, 0, 0, 0}, true, 3, 0, 12.5, 20, false, 12.5, 0, 0, 37.5, 0, 37.5},
        {"half to even", {0, 0, 0, 0}, true, 1, 0, 2.625, 0, false, 2.625, 0, 0, 2.62, 0, 2.62},
        {"typed net price is kept", {20, 10, 0, 0}, true, 2, 100, 90, 0, false, 90, 10, 10, 180, 0, 180},
        {"the return has no supplier rates", {20, 0, 0, 0}, false, 1, 50, 0, 0, false, 0, 50, 100, 0, 0, 0},
    };
    for (const SatirDurumu& d : durumlar) {
        SatirFiyat s;
        s.miktar = d.miktar;
        s.listeFiyat = d.liste;
        s.bcode = d.net;
        s.kdvOran = d.kdvOran;
        // A typed net price wins over the chain: 90 stays, although 20 and 10 % off 100 would give
        // 72.
        satirHesapla(s, d.tedarikciVar ? std::optional<Oranlar>(d.oranlar) : std::nullopt, d.kdvTam);
        EXPECT_DOUBLE_EQ(s.bcode, d.beklenenNet) << d.ad;
        EXPECT_DOUBLE_EQ(s.iskTutar, d.iskTutar) << d.ad;
        EXPECT_NEAR(s.iskonto, d.iskonto, 1e-9) << d.ad;
        EXPECT_DOUBLE_EQ(s.tutar, d.tutar) << d.ad;
        EXPECT_DOUBLE_EQ(s.kdvTutar, d.kdv) << d.ad;
        EXPECT_DOUBLE_EQ(s.topTutar, d.toplam) << d.ad;
    }
}

TEST(SatinAlmaHesapTest, PriceListFillSplitsTheTlPriceAndStopsBelowTheInvoicedPart)
{
    struct Durum {
        ListeFiyati f;
        ListeSonucu sonuc;
        double bcode, birimFiyat, tutar, kdv, toplam;
        bool tamKdv;
    };
    // The two TL prices add up to 50, and 20 % off gives 40. Row two invoices 30 of it, so VAT is
    // 20 % of 3 x 30 = 18 on an amount of 120. In row three 40 is below the invoiced 45, and the
    // fill is refused.
    const Durum durumlar[] = {
        {{50, 0, 0, 0}, ListeSonucu::Tamam, 40, 40, 120, 24, 144, true},
        {{30, 20, 0, 0}, ListeSonucu::Tamam, 40, 30, 120, 18, 138, false},
        {{45, 5, 0, 0}, ListeSonucu::FazlaIskonto, 0, 0, 0, 0, 0, false},
    };
    for (const Durum& d : durumlar) {
        SatirFiyat s;
        s.miktar = 3;
        // Starting from the opposite value shows that the call sets the flag itself, in the
        // refused row too.
        bool tamKdv = !d.tamKdv;
        EXPECT_EQ(listedenDoldur(s, QStringLiteral("TL"), d.f, {20, 0, 0, 0}, 20, tamKdv), d.sonuc);
        EXPECT_DOUBLE_EQ(s.bcode, d.bcode) << d.f.tl1;
        EXPECT_DOUBLE_EQ(s.birimFiyat, d.birimFiyat) << d.f.tl1;
        EXPECT_DOUBLE_EQ(s.tutar, d.tutar) << d.f.tl1;
        EXPECT_DOUBLE_EQ(s.kdvTutar, d.kdv) << d.f.tl1;
        EXPECT_DOUBLE_EQ(s.topTutar, d.toplam) << d.f.tl1;
        EXPECT_DOUBLE_EQ(s.kdvOran, 20) << d.f.tl1;
        EXPECT_EQ(tamKdv, d.tamKdv) << d.f.tl1;
    }

    // USD from the list carries no VAT; a discount amount is rounded to five decimals
    SatirFiyat usd;
    usd.miktar = 1;
    bool tamKdv = false;
    // 10 % of 33.33333 is 3.333333, rounded to 3.33333, which leaves 30; unrounded it would be
    // 29.999997.
    EXPECT_EQ(listedenDoldur(usd, QStringLiteral("USD"), {0, 0, 33.33333, 0}, {10, 0, 0, 0}, 18, tamKdv),
              ListeSonucu::Tamam);
    EXPECT_DOUBLE_EQ(usd.bcode, 30);
    EXPECT_DOUBLE_EQ(usd.kdvTutar, 0);
    EXPECT_DOUBLE_EQ(usd.birimFiyat, 0);

    // the lists have no GBP price: the line is left alone
    SatirFiyat gbp;
    gbp.bcode = 7;
    EXPECT_EQ(listedenDoldur(gbp, QStringLiteral("GBP"), {10, 0, 11, 12}, {0, 0, 0, 0}, 18, tamKdv),
              ListeSonucu::ParaBirimiYok);
    EXPECT_DOUBLE_EQ(gbp.bcode, 7);
}

TEST(SatinAlmaHesapTest, AmountsAreConvertedThroughTheDocumentRates)
{
    const Kurlar k{32, 35, 40};
    EXPECT_EQ(cevir(50, QStringLiteral("USD"), QStringLiteral("TL"), k), 1600.0);
    EXPECT_EQ(cevir(50, QStringLiteral("USD"), QStringLiteral("USD"), k), 50.0);
    // The way leads through TL: 50 x 32 = 1600, and 1600 / 35 gives 45.71.
    EXPECT_EQ(cevir(50, QStringLiteral("USD"), QStringLiteral("EUR"), k), 45.71);
    EXPECT_EQ(cevir(50, QStringLiteral("USD"), QStringLiteral("GBP"), k), 40.0);
    EXPECT_EQ(cevir(20, QStringLiteral("GBP"), QStringLiteral("EUR"), Kurlar{30, 33, 39}), 23.64);
    // A rate of 0 gives no result instead of a division by zero.
    EXPECT_FALSE(cevir(5, QStringLiteral("USD"), QStringLiteral("EUR"), Kurlar{32, 0, 40}).has_value());
    // Both are halves and go to the even digit: 267.5 up to 268, 12.5 down to 12.
    EXPECT_DOUBLE_EQ(r2(2.675), 2.68);
    EXPECT_DOUBLE_EQ(r2(0.125), 0.12);
}

} // namespace
