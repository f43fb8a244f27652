// Pricing a line from a price-list row: conversion, cascaded discounts, the VAT part and the
// discount caps of the two sales screens.
#include "store_terminal/SatisFiyatlama.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace kaspo;

namespace {

SatirTutari miktarli(double m)
{
    SatirTutari s;
    s.Miktar = m;
    return s;
}

} // namespace

TEST(SatisFiyatlamaTest, LinePricedFromTheListRow)
{
    struct Durum {
        const char* ne;
        ListeParaBirimi liste;
        const char* slip;
        ListeSatiri satir;
        IskontoOranlari oranlar;
        double miktar;
        double liste_, bcode, iskTutar, iskonto, birim, tutar, kdvOran, kdv, top;
        bool tamKdv;
    };
    // USD 30, EUR 35.5 on every slip; default VAT 20
    const Durum durumlar[] = {
        {"TL list on a USD slip, whole price with VAT", ListeParaBirimi::TL, "USD", {60, 0, 0, 0, 0, 0}, {10, 0, 0, 0}, 5,
         2, 1.8, 0.2, 10, 1.8, 9, 20, 1.8, 10.8, true},
        {"cascade stops at the first rate not above 0", ListeParaBirimi::TL, "TL", {50, 0, 0, 0, 10, 0}, {20, 10, 0, 5}, 1,
         50, 36, 14, 28, 36, 36, 10, 3.6, 39.6, true},
        {"TL list with a second part: VAT on tl1", ListeParaBirimi::TL, "TL", {45, 15, 0, 0, 0, 0}, {10, 0, 0, 0}, 1,
         60, 54, 6, 10, 45, 54, 20, 9, 63, false},
        {"tl1 lowered to the price", ListeParaBirimi::TL, "TL", {45, 15, 0, 0, 0, 0}, {50, 0, 0, 0}, 2,
         60, 30, 30, 50, 30, 60, 20, 12, 72, false},
        {"EUR list on a TL slip: first discount rounded in EUR", ListeParaBirimi::EUR, "TL", {0, 0, 0, 10, 0, 0},
         {10, 0, 0, 0}, 2, 355, 319.5, 35.5, 10, 0, 639, 20, 0, 639, false},
        {"USD list on an EUR slip", ListeParaBirimi::USD, "EUR", {0, 0, 35.5, 0, 8, 0}, {0, 0, 0, 0}, 1,
         30, 30, 0, 0, 0, 30, 8, 0, 30, false},
        {"list without currency on a USD slip: the usd column, no VAT part", ListeParaBirimi::Bos, "USD",
         {99, 0, 4, 7, 0, 0}, {0, 25, 0, 0}, 1, 4, 3, 1, 25, 0, 3, 20, 0, 3, false},
        {"list without currency on a TL slip", ListeParaBirimi::Bos, "TL", {8, 2, 0, 0, 0, 0}, {0, 0, 0, 0}, 3,
         10, 10, 0, 0, 8, 30, 20, 4.8, 34.8, false},
        {"TL list with tl1 0: no VAT part", ListeParaBirimi::TL, "TL", {0, 40, 0, 0, 0, 0}, {0, 0, 0, 0}, 1,
         40, 40, 0, 0, 0, 40, 20, 0, 40, false},
        {"no row in the list: zeros and the default VAT", ListeParaBirimi::TL, "TL", {}, {10, 5, 0, 0}, 4,
         0, 0, 0, 0, 0, 0, 20, 0, 0, false},
        {"rates 10, 10 on 100 give 81", ListeParaBirimi::TL, "TL", {100, 0, 0, 0, 0, 0}, {10, 10, 0, 0}, 1,
         100, 81, 19, 19, 81, 81, 20, 16.2, 97.2, true},
    };
    for (const Durum& d : durumlar) {
        FiyatOrtami o;
        o.liste = d.liste;
        o.paraBirimi = QString::fromLatin1(d.slip);
        o.kurUsd = 30;
        o.kurEur = 35.5;
        o.varsayilanKdv = 20;
        SatirTutari girdi = miktarli(d.miktar);
        girdi.BirimFiyat = 77;   // stale values of an earlier pricing
        girdi.Iskonto = 3;
        const FiyatSonucu s = listeFiyatla(girdi, d.satir, o, d.oranlar);
        EXPECT_NEAR(s.satir.ListeFiyat, d.liste_, 1e-9) << d.ne;
        EXPECT_NEAR(s.satir.BCode, d.bcode, 1e-9) << d.ne;
        EXPECT_NEAR(s.satir.IskTutar, d.iskTutar, 1e-9) << d.ne;
        EXPECT_NEAR(s.satir.Iskonto, d.iskonto, 1e-9) << d.ne;
        EXPECT_NEAR(s.satir.BirimFiyat, d.birim, 1e-9) << d.ne;
        EXPECT_NEAR(s.satir.Tutar, d.tutar, 1e-9) << d.ne;
        EXPECT_DOUBLE_EQ(s.satir.KdvOran, d.kdvOran) << d.ne;
        EXPECT_NEAR(s.satir.KdvTutar, d.kdv, 1e-9) << d.ne;
        EXPECT_NEAR(s.satir.TopTutar, d.top, 1e-9) << d.ne;
        EXPECT_EQ(s.tamKdv, d.tamKdv) << d.ne;
        // pricing again from the same row gives the same line
        const FiyatSonucu iki = listeFiyatla(s.satir, d.satir, o, d.oranlar);
        EXPECT_DOUBLE_EQ(iki.satir.BCode, s.satir.BCode) << d.ne;
        EXPECT_DOUBLE_EQ(iki.satir.TopTutar, s.satir.TopTutar) << d.ne;
    }
}

// A currency outside the three is refused; the rates a conversion needs are named, so the
// pass can ask for a missing one before anything divides by it.
TEST(SatisFiyatlamaTest, CurrenciesAndTheRatesTheyNeed)
{
    EXPECT_EQ(listeParaBirimi(QStringLiteral(" eur ")), ListeParaBirimi::EUR);
    EXPECT_EQ(listeParaBirimi(QString()), ListeParaBirimi::Bos);
    EXPECT_FALSE(listeParaBirimi(QStringLiteral("GBP")).has_value());

    struct Durum {
        ListeParaBirimi liste;
        const char* slip;
        bool usd, eur;
    };
    const Durum durumlar[] = {
        {ListeParaBirimi::TL, "TL", false, false},  {ListeParaBirimi::TL, "USD", true, false},
        {ListeParaBirimi::EUR, "TL", false, true},  {ListeParaBirimi::USD, "EUR", true, true},
        {ListeParaBirimi::Bos, "EUR", false, false}, {ListeParaBirimi::USD, "USD", false, false},
    };
    for (const Durum& d : durumlar) {
        const GerekenKurlar g = gerekenKurlar(d.liste, QString::fromLatin1(d.slip));
        EXPECT_EQ(g.usd, d.usd) << d.slip << int(d.liste);
        EXPECT_EQ(g.eur, d.eur) << d.slip << int(d.liste);
    }
}

// TFSatis: the authority takes the first rate down and drops the others; a product's own
// limit works on a copy, so the next line starts again from the pass's rates. TFS keeps the
// further rates.
TEST(SatisFiyatlamaTest, DiscountCaps)
{
    const IskontoOranlari hesap{10, 5, 0, 0};
    EXPECT_FALSE(yetkiSiniri(IskontoKurali::Satis, hesap, 0).has_value());   // 0: no limit
    EXPECT_FALSE(yetkiSiniri(IskontoKurali::Satis, hesap, 10).has_value());
    EXPECT_EQ(yetkiSiniri(IskontoKurali::Satis, {15, 5, 3, 2}, 12), (IskontoOranlari{12, 0, 0, 0}));
    EXPECT_EQ(yetkiSiniri(IskontoKurali::S, {15, 5, 3, 2}, 12), (IskontoOranlari{12, 5, 3, 2}));
    // only the first rate is looked at
    EXPECT_FALSE(yetkiSiniri(IskontoKurali::S, {0, 50, 0, 0}, 12).has_value());

    struct Durum {
        double iskontooran;
        IskontoOranlari beklenen;
    };
    const Durum durumlar[] = {
        {-1, {0, 0, 0, 0}}, {0, {10, 5, 0, 0}}, {8, {8, 0, 0, 0}}, {12, {10, 5, 0, 0}}, {10, {10, 5, 0, 0}}};
    for (const Durum& d : durumlar)
        EXPECT_EQ(urunSiniri(hesap, d.iskontooran), d.beklenen) << d.iskontooran;
    // no discount of its own even when only a later rate is set
    EXPECT_EQ(urunSiniri({0, 5, 0, 0}, -1), (IskontoOranlari{0, 0, 0, 0}));
}

// A priced purchase line from a list: the document's currency chooses the column, the VAT
// rate is the default one, the cascade stops at the first box of 0.
TEST(SatisFiyatlamaTest, PurchaseLinePricedByTheDocumentCurrency)
{
    struct Durum {
        const char* pb;
        IskontoOranlari kutular;
        double bcode, iskTutar, iskonto, birim, kdv;
    };
    const Durum durumlar[] = {
        {"TL", {25, 10, 10, 0}, 121.5, 78.5, 39.25, 121.5, 24.3},
        {"TL", {25, 0, 10, 0}, 150, 50, 25, 150, 30},
        {"USD", {25, 10, 10, 0}, 121.5, 78.5, 39.25, 0, 0},
    };
    for (const Durum& d : durumlar) {
        FiyatOrtami o;
        o.liste = ListeParaBirimi::Bos;
        o.paraBirimi = QString::fromLatin1(d.pb);
        o.varsayilanKdv = 10;
        ListeSatiri satir;
        satir.tl1 = 200;
        satir.usd = 200;
        const FiyatSonucu s = listeFiyatla(miktarli(2), satir, o, d.kutular);
        EXPECT_NEAR(s.satir.BCode, d.bcode, 1e-9) << d.pb;
        EXPECT_NEAR(s.satir.IskTutar, d.iskTutar, 1e-9) << d.pb;
        EXPECT_NEAR(s.satir.Iskonto, d.iskonto, 1e-9) << d.pb;
        EXPECT_NEAR(s.satir.BirimFiyat, d.birim, 1e-9) << d.pb;
        EXPECT_NEAR(s.satir.Tutar, 2 * d.bcode, 1e-9) << d.pb;
        EXPECT_NEAR(s.satir.KdvTutar, d.kdv, 1e-9) << d.pb;
        EXPECT_NEAR(s.satir.TopTutar, 2 * d.bcode + d.kdv, 1e-9) << d.pb;
        EXPECT_DOUBLE_EQ(s.satir.KdvOran, 10) << d.pb;
    }

    // the list price alone: the discount follows, the amounts stay
    SatirTutari s = miktarli(4);
    s.ListeFiyat = 25;
    s.BCode = 20;
    s.Tutar = 7;
    listeFiyatiDegisti(s);
    EXPECT_DOUBLE_EQ(s.IskTutar, 5);
    EXPECT_DOUBLE_EQ(s.Iskonto, 20);
    EXPECT_DOUBLE_EQ(s.Tutar, 7);
    s.BCode = 0;
    s.ListeFiyat = 30;
    listeFiyatiDegisti(s);
    EXPECT_DOUBLE_EQ(s.IskTutar, 5);
}

// An amount in the three currencies; a value needing a missing rate is left out.
TEST(SatisFiyatlamaTest, AmountsInTheThreeCurrencies)
{
    struct Durum {
        double x;
        const char* pb;
        double usd, eur;
        std::optional<double> tl, u, e;
    };
    const Durum durumlar[] = {
        {28, "EUR", 32, 35, 980, 30.625, 28},
        {28, "TL", 32, 35, 28, 0.875, 0.8},
        {10, "USD", 36, 38, 360, 10, 10 / (38.0 / 36)},
        {90, "EUR", 32, 36, 3240, 101.25, 90},
        {90, "EUR", 0, 36, 3240, std::nullopt, 90},
        {10, "TL", 0, 0, 10, std::nullopt, std::nullopt},
        {10, "GBP", 30, 40, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        const UcParaDegeri r = ucParaDegeri(d.x, QString::fromLatin1(d.pb), d.usd, d.eur);
        for (const auto& [deger, beklenen] : {std::pair{r.tl, d.tl}, std::pair{r.usd, d.u}, std::pair{r.eur, d.e}}) {
            ASSERT_EQ(deger.has_value(), beklenen.has_value()) << d.pb << d.usd;
            if (beklenen) {
                EXPECT_NEAR(*deger, *beklenen, 1e-9) << d.pb << d.usd;
            }
        }
    }
}

// The saved line's per-currency columns: ListeFiyat, BCode and the three amounts each in TL,
// USD and EUR at the buying rates.
TEST(SatisFiyatlamaTest, PerCurrencyColumnsOfALine)
{
    SatirTutari s = miktarli(2);
    s.BCode = 14;
    s.Tutar = 28;
    s.KdvTutar = 2.8;
    s.TopTutar = 30.8;
    const auto sutunlar = paraBirimiSutunlari(s, QStringLiteral("EUR"), 32, 35);
    ASSERT_EQ(sutunlar.size(), 15);
    QMap<QString, double> m;
    for (const auto& [ad, v] : sutunlar)
        m.insert(ad, v);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("tl_tutar")), 980);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("usd_tutar")), 30.625);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("eur_tutar")), 28);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("tl_birimfiyat")), 490);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("eur_listefiyat")), 0);   // a line without list price
    EXPECT_NEAR(m.value(QStringLiteral("usd_toptutar")), 30.8 * 35 / 32, 1e-9);
    EXPECT_EQ(paraBirimiSutunlari(s, QStringLiteral("TL"), 32, 0).size(), 10);
    EXPECT_TRUE(paraBirimiSutunlari(s, QStringLiteral("GBP"), 32, 35).isEmpty());
}
