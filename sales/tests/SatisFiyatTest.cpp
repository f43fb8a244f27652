/*
 * Checks the price arithmetic of a sales line without a form or a database. A line is a plain
 * struct that the functions change in place, while the returned result carries the message and
 * flags for the caller. yenidenHesapla starts from the price on the line and derives discount,
 * amount, VAT and total; listedenFiyatla starts from a price list row and the currencies, rates
 * and limits of the despatch.
 */
#include "sales/SatisFiyat.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

TEST(SatisFiyat, RecalculationAsATable)
{
    struct {
        const char* ad;
        SatirFiyati once;
        bool kdvEkle;
        // Expected line after the call. For 3 × 19.99 = 59.97 the 20 % VAT is 11.994, rounded to
        // 11.99, and the total 71.96. In the tie case 0.375 goes to 0.38, the even neighbour. The
        // last row has a VAT rate but a birimFiyat of 0, so its VAT is 0.
        double liste, isk, iskTutar, bcode, bf, tutar, kdv, top;
    } const durumlar[] = {
        {"list price from BCode", {.miktar = 1, .bcode = 40}, false, 40, 0, 0, 40, 0, 40, 0, 40},
        {"BCode 0 clears", {.miktar = 2, .listeFiyat = 25, .iskonto = 10, .iskTutar = 2.5, .bcode = 0}, false, 0, 0, 0, 0, 0, 0, 0, 0},
        {"VAT on BirimFiyat", {.miktar = 3, .bcode = 19.99, .birimFiyat = 19.99, .kdvOran = 20}, false, 19.99, 0, 0, 19.99,
         19.99, 59.97, 11.99, 71.96},
        {"Kdv Ekle", {.miktar = 1, .bcode = 10, .kdvOran = 10}, true, 10, 0, 0, 10, 10, 10, 1, 11},
        {"half to even", {.miktar = 3, .bcode = 0.125}, false, 0.125, 0, 0, 0.125, 0, 0.38, 0, 0.38},
        {"no VAT base", {.miktar = 2, .bcode = 50, .kdvOran = 20}, false, 50, 0, 0, 50, 0, 100, 0, 100},
    };
    for (const auto& d : durumlar) {
        // yenidenHesapla writes into the line, so it gets a copy of the const row.
        SatirFiyati s = d.once;
        HesapDurumu h;
        h.kdvEkle = d.kdvEkle;
        const HesapSonucu r = yenidenHesapla(s, h);
        EXPECT_TRUE(r.mesaj.isEmpty()) << d.ad;
        EXPECT_FALSE(r.tfgAc) << d.ad;
        EXPECT_DOUBLE_EQ(s.listeFiyat, d.liste) << d.ad;
        EXPECT_DOUBLE_EQ(s.iskonto, d.isk) << d.ad;
        EXPECT_DOUBLE_EQ(s.iskTutar, d.iskTutar) << d.ad;
        EXPECT_DOUBLE_EQ(s.bcode, d.bcode) << d.ad;
        EXPECT_DOUBLE_EQ(s.birimFiyat, d.bf) << d.ad;
        EXPECT_DOUBLE_EQ(s.tutar, d.tutar) << d.ad;
        EXPECT_DOUBLE_EQ(s.kdvTutar, d.kdv) << d.ad;
        EXPECT_DOUBLE_EQ(s.topTutar, d.top) << d.ad;
    }
}

TEST(SatisFiyat, DiscountChecksTheListCeilingAndTheUserLimit)
{
    struct {
        const char* ad;
        double bcode;
        // nullopt means that no list rate applies. A negative rate stands for a model without a
        // defined discount and takes the whole discount away.
        std::optional<double> liste;
        // 0 switches the user limit off. Price 150 on list 200 asks for 25 %; a limit of 12 cuts
        // that to 24 off, leaving 176.
        double limit;
        double isk, iskTutar, sonBcode;
        bool mesaj, tfg;
    } const durumlar[] = {
        {"below the list rate", 180, 15.0, 0, 10, 20, 180, false, false},
        {"above the list rate", 150, 15.0, 0, 15, 30, 170, false, true},
        {"user limit", 150, std::nullopt, 12, 12, 24, 176, true, true},
        {"no limit", 150, std::nullopt, 0, 25, 50, 150, false, false},
        {"negative list rate", 150, -1.0, 0, 0, 0, 200, true, true},
    };
    for (const auto& d : durumlar) {
        SatirFiyati s{.miktar = 1, .listeFiyat = 200, .bcode = d.bcode};
        HesapDurumu h;
        h.listeIskontosu = d.liste;
        h.kullaniciIskonto = d.limit;
        h.modelKod = QStringLiteral("KZK");
        const HesapSonucu r = yenidenHesapla(s, h);
        EXPECT_DOUBLE_EQ(s.iskonto, d.isk) << d.ad;
        EXPECT_DOUBLE_EQ(s.iskTutar, d.iskTutar) << d.ad;
        EXPECT_DOUBLE_EQ(s.bcode, d.sonBcode) << d.ad;
        EXPECT_DOUBLE_EQ(s.tutar, d.sonBcode) << d.ad;
        // Cutting to the list rate sets tfgAc without a message; the user limit and the negative
        // rate give both.
        EXPECT_EQ(!r.mesaj.isEmpty(), d.mesaj) << d.ad;
        EXPECT_EQ(r.tfgAc, d.tfg) << d.ad;
    }
    SatirFiyati s{.miktar = 1, .listeFiyat = 200, .bcode = 150};
    HesapDurumu h;
    h.kullaniciIskonto = 12;
    EXPECT_EQ(yenidenHesapla(s, h).mesaj, QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!"));
    // A fresh line, since the first call already moved s to 176. h keeps the limit of 12, yet the
    // model message is the one that comes back.
    SatirFiyati n{.miktar = 1, .listeFiyat = 200, .bcode = 150};
    h.listeIskontosu = -1;
    h.modelKod = QStringLiteral("KZK");
    EXPECT_EQ(yenidenHesapla(n, h).mesaj, QStringLiteral("Model İskontosu Tanımlı Değil!KZK"));
}

TEST(SatisFiyat, PriceListRepricingConvertsCapsAndCascades)
{
    ListeFiyatlama f;
    f.listePb = QStringLiteral("TL");
    f.belgePb = QStringLiteral("TL");
    f.kur = {32, 36, 40};
    f.oranlar[0] = 5;
    f.oranlar[1] = 2;
    f.defaultKdv = 20;
    // A: the list caps the first rate at 3 and drops the second, for this line only
    SatirFiyati a{.miktar = 1};
    // 100 less 3 % is 97, and 20 % VAT adds 19.40. With the second rate kept the price would be
    // 95.06.
    ListeSonucu r = listedenFiyatla(a, {.tl1 = 100, .kdvOran = 20, .iskontoOran = 3}, f);
    EXPECT_DOUBLE_EQ(a.bcode, 97);
    EXPECT_DOUBLE_EQ(a.iskonto, 3);
    EXPECT_DOUBLE_EQ(a.birimFiyat, 97);
    EXPECT_DOUBLE_EQ(a.topTutar, 116.40);
    EXPECT_TRUE(r.tamKdv);
    // B keeps 5 and 2
    SatirFiyati b{.miktar = 1};
    // The rates apply one after the other: 200 × 0.95 × 0.98 = 186.20, together 6.9 %.
    listedenFiyatla(b, {.tl1 = 200, .kdvOran = 20}, f);
    EXPECT_DOUBLE_EQ(b.bcode, 186.20);
    EXPECT_NEAR(b.iskonto, 6.9, 1e-9);
    EXPECT_DOUBLE_EQ(b.topTutar, 223.44);
    EXPECT_DOUBLE_EQ(f.oranlar[0], 5);   // the picker's rates as the user left them

    // a USD list on a TL despatch: converted, no VAT
    ListeFiyatlama u = f;
    u.listePb = QStringLiteral("USD");
    u.oranlar[1] = 0;
    SatirFiyati c{.miktar = 3};
    // 20 USD × 32 = 640, less 5 % = 608, times 3 = 1824. birimFiyat stays 0 and so does the VAT,
    // although kdvOran takes the default of 20.
    listedenFiyatla(c, {.usd = 20}, u);
    EXPECT_DOUBLE_EQ(c.listeFiyat, 640);
    EXPECT_DOUBLE_EQ(c.bcode, 608);
    EXPECT_DOUBLE_EQ(c.iskonto, 5);
    EXPECT_DOUBLE_EQ(c.birimFiyat, 0);
    EXPECT_DOUBLE_EQ(c.kdvTutar, 0);
    EXPECT_DOUBLE_EQ(c.tutar, 1824);
    EXPECT_DOUBLE_EQ(c.kdvOran, 20);

    // TL with a second part: only tl1 bears VAT
    ListeFiyatlama t = f;
    t.oranlar[0] = t.oranlar[1] = 0;
    SatirFiyati d{.miktar = 1};
    // The list price is 100 + 20 = 120, but birimFiyat, the base of the VAT, is tl1 alone: 10 % of
    // 100.
    r = listedenFiyatla(d, {.tl1 = 100, .tl2 = 20, .kdvOran = 10}, t);
    EXPECT_DOUBLE_EQ(d.listeFiyat, 120);
    EXPECT_DOUBLE_EQ(d.birimFiyat, 100);
    EXPECT_DOUBLE_EQ(d.kdvTutar, 10);
    EXPECT_FALSE(r.tamKdv);

    // a rate of 0 never divides: the line gets no price
    ListeFiyatlama z = t;
    z.belgePb = QStringLiteral("EUR");
    // The TL list has to be converted to EUR here, which needs this rate; fiyatli tells the caller
    // that it failed.
    z.kur.eur = 0;
    SatirFiyati e{.miktar = 1};
    EXPECT_FALSE(listedenFiyatla(e, {.tl1 = 100}, z).fiyatli);
    EXPECT_DOUBLE_EQ(e.listeFiyat, 0);
    EXPECT_DOUBLE_EQ(e.bcode, 0);
    EXPECT_DOUBLE_EQ(e.birimFiyat, 0);

    // the user limit on a line the list does not limit
    ListeFiyatlama k = f;
    k.oranlar[0] = 30;
    k.kullaniciIskonto = 10;
    SatirFiyati g{.miktar = 1};
    EXPECT_EQ(listedenFiyatla(g, {.tl1 = 100}, k).mesaj, QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!"));
    EXPECT_DOUBLE_EQ(g.bcode, 90);
}

} // namespace
