// The sales slip's line arithmetic, totals and barcode box rules.
#include "platform/MemTable.h"
#include "store_terminal/SatisHesap.h"

#include <gtest/gtest.h>

using namespace kaspo;

// TFSatis keeps the invoiced part unless a price is set under the full-VAT flag; TFS takes
// the price as list price when there is none and works out the discount against it.
TEST(SatisHesapTest, LineAmountsOnBothScreens)
{
    // listeli picks satirHesaplaListeli over satirHesapla; fiyat reaches only the latter and tells
    // it that the price, not just the quantity, was set. The fields after girdi are the expected
    // results.
    struct Durum {
        const char* ne;
        bool listeli, tamKdv, fiyat;
        SatirTutari girdi;
        double liste, iskTutar, iskonto, birim, tutar, kdv, top;
    };
    const auto satir = [](double miktar, double liste, double bcode, double birim, double oran) {
        SatirTutari s;
        s.Miktar = miktar;
        s.ListeFiyat = liste;
        s.BCode = bcode;
        s.BirimFiyat = birim;
        s.KdvOran = oran;
        return s;
    };
    // Under full VAT a set price of 10 also becomes BirimFiyat, so the VAT is 3 × 10 × 18 % = 5.4.
    // When only the quantity changes, BirimFiyat stays 8 and the VAT is 3 × 8 × 18 % = 4.32, with
    // Tutar 30 both times. Against list price 12.5 a price of 10 is a discount of 2.5, or 20 %.
    // The zero price row keeps the list price at 0, where a percentage of it has no value, and
    // expects 0.
    const Durum durumlar[] = {
        {"new line", false, false, true, satir(3, 0, 10, 0, 18), 0, 0, 0, 0, 30, 0, 30},
        {"price under full VAT", false, true, true, satir(3, 0, 10, 0, 18), 0, 0, 0, 10, 30, 5.4, 35.4},
        {"quantity under full VAT", false, true, false, satir(3, 0, 10, 8, 18), 0, 0, 0, 8, 30, 4.32, 34.32},
        {"TFS without list price", true, false, true, satir(2, 0, 10, 0, 18), 10, 0, 0, 0, 20, 0, 20},
        {"TFS discount", true, true, true, satir(2, 12.5, 10, 0, 20), 12.5, 2.5, 20, 10, 20, 4, 24},
        {"TFS zero price", true, false, true, satir(2, 0, 0, 0, 18), 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Durum& d : durumlar) {
        SatirTutari s = d.girdi;
        if (d.listeli)
            satirHesaplaListeli(s, d.tamKdv);
        else
            satirHesapla(s, d.tamKdv, d.fiyat);
        EXPECT_DOUBLE_EQ(s.ListeFiyat, d.liste) << d.ne;
        EXPECT_DOUBLE_EQ(s.IskTutar, d.iskTutar) << d.ne;
        EXPECT_DOUBLE_EQ(s.Iskonto, d.iskonto) << d.ne;
        EXPECT_DOUBLE_EQ(s.BirimFiyat, d.birim) << d.ne;
        EXPECT_DOUBLE_EQ(s.Tutar, d.tutar) << d.ne;
        // The VAT goes through a percentage that binary fractions cannot hold exactly, hence the
        // tolerance here and for the sum built on it.
        EXPECT_NEAR(s.KdvTutar, d.kdv, 1e-9) << d.ne;
        EXPECT_NEAR(s.TopTutar, d.top, 1e-9) << d.ne;
    }
}

// The totals are the column sums of every line (hidden ones too, after any change), the
// labels take the slip discount and the added VAT.
TEST(SatisHesapTest, TotalsAreTheColumnSums)
{
    talvo::MemTable mt;
    for (const char* alan : {"StokKod"})
        mt.addField(QLatin1String(alan));
    for (const char* alan : {"Miktar", "BCode", "BirimFiyat", "KdvOran", "Tutar", "KdvTutar", "TopTutar"})
        mt.addField(QLatin1String(alan), QMetaType(QMetaType::Double));
    const auto ekle = [&mt](const char* stok, double miktar, double bcode, double birim) {
        const int r = mt.appendRow(QVariantList{QString::fromLatin1(stok)});
        SatirTutari s;
        s.Miktar = miktar;
        s.BCode = bcode;
        s.BirimFiyat = birim;
        s.KdvOran = 10;
        // With the full-VAT flag off the given BirimFiyat stays: A comes to 20 plus 2 VAT on its
        // invoiced 10, B to 30 with no VAT because its invoiced part is 0.
        satirHesapla(s, false, true);
        satirYaz(mt, r, s);
    };
    ekle("A", 2, 10, 10);
    ekle("B", 4, 7.5, 0);
    SatisToplami t = satisToplami(mt);
    EXPECT_DOUBLE_EQ(t.GenelMiktar, 6);
    EXPECT_DOUBLE_EQ(t.GenelTutar, 50);
    EXPECT_DOUBLE_EQ(t.GenelKdvTutar, 2);
    EXPECT_DOUBLE_EQ(t.GenelTopTutar, 52);
    // The slip discount of 5 lowers 50 to 45, the added VAT of 2 raises 2 to 4, and the last label
    // is the sum of these two, 49.
    const ToplamEtiketleri e = toplamEtiketleri(t, 5, 2);
    EXPECT_EQ(e.Miktar, QStringLiteral("6"));
    EXPECT_EQ(e.Tutar, QStringLiteral("45,00"));
    EXPECT_EQ(e.KdvTutar, QStringLiteral("4,00"));
    EXPECT_EQ(e.TopTutar, QStringLiteral("49,00"));

    // a quantity edit recomputes the line; a hidden line still counts
    SatirTutari b = satirOku(mt, 1);
    // B shrinks from 4 × 7.5 to 7.5, so the amounts become 20 + 7.5 = 27.5, and 29.5 with A's VAT
    // of 2.
    b.Miktar = 1;
    satirHesapla(b, false, false);
    satirYaz(mt, 1, b);
    mt.setFilter([](const talvo::MemTable& m, int row) { return m.value(row, 0).toString() == QLatin1String("B"); });
    t = satisToplami(mt);
    EXPECT_DOUBLE_EQ(t.GenelMiktar, 3);
    EXPECT_DOUBLE_EQ(t.GenelTutar, 27.5);
    EXPECT_DOUBLE_EQ(t.GenelTopTutar, 29.5);
    // The index counts stored rows, not shown ones: A is hidden by the filter, yet row 0 is A, and
    // B's 7.5 is what remains.
    mt.removeRow(0);
    t = satisToplami(mt);
    EXPECT_DOUBLE_EQ(t.GenelTutar, 7.5);
    EXPECT_EQ(toplamEtiketleri(SatisToplami{}, 0, 0).TopTutar, QStringLiteral("0,00"));
}

TEST(SatisHesapTest, BarcodeBoxRules)
{
    struct Durum {
        SatisEkrani ekran;
        int uzunluk;
        const char* tip;
        bool okunur;
    };
    // On Satis 12 characters are enough even without a type. On S the type decides: CODE128 is
    // complete at 12, EAN13 at 13, and without a type even 20 characters are not read.
    const Durum durumlar[] = {
        {SatisEkrani::Satis, 11, "EAN13", false}, {SatisEkrani::Satis, 12, "", true},
        {SatisEkrani::S, 11, "CODE128", false},   {SatisEkrani::S, 12, "CODE128", true},
        {SatisEkrani::S, 12, "EAN13", false},     {SatisEkrani::S, 13, "EAN13", true},
        {SatisEkrani::S, 20, "", false},          {SatisEkrani::S, 12, "code128", true},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(barkodOkunur(d.ekran, QString(d.uzunluk, QLatin1Char('9')), QLatin1String(d.tip)), d.okunur)
            << int(d.ekran) << ' ' << d.uzunluk << ' ' << d.tip;
    EXPECT_EQ(barkodTuru(QStringLiteral("600000000001")), BarkodTuru::Asorti);
    EXPECT_EQ(barkodTuru(QStringLiteral("500000000001")), BarkodTuru::Seri);
    EXPECT_EQ(barkodTuru(QStringLiteral("900000000001")), BarkodTuru::Duz);
    // A 6 in second place does not make an assortment code.
    EXPECT_EQ(barkodTuru(QStringLiteral("A6")), BarkodTuru::Duz);
}
