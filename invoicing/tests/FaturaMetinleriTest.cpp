// The e-invoice text helpers, one table each.
#include "invoicing/FaturaMetinleri.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

TEST(FaturaMetinleriTest, LettersNamesUnitsAndAmounts)
{
    // The index is an offset from 'A', so 0 gives A and 9 gives J.
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(SayiHarf(i), QString(QChar(u'A' + i))) << i;
    // One step past either end of the range gives an empty string instead of a further letter.
    EXPECT_EQ(SayiHarf(10), QString());
    EXPECT_EQ(SayiHarf(-1), QString());

    // The name is cut at its first space: " Ali Veli" has that space in front, so the first name
    // is empty and the rest becomes the surname.
    const struct {
        const char *tam, *ad, *soyad;
    } adlar[] = {
        {"Ayşe Nur Kaya", "Ayşe", "Nur Kaya"}, {"Mehmet", "Mehmet", ""}, {" Ali Veli", "", "Ali Veli"}, {"", "", ""},
        {"Can ", "Can", ""},
    };
    for (const auto& a : adlar) {
        const QString tam = QString::fromUtf8(a.tam);
        const QString ad = YetkiliAd(tam);
        EXPECT_EQ(ad, QString::fromUtf8(a.ad)) << a.tam;
        EXPECT_EQ(YetkiliSoyad(tam, ad), QString::fromUtf8(a.soyad)) << a.tam;
    }

    // The match is exact in case and spelling, so "kg" falls back to C62 although "Kg" gives KGM.
    const std::pair<const char*, const char*> birimler[] = {
        {"Adet", "C62"}, {"", "C62"}, {" ", "C62"}, {"Kg", "KGM"}, {"Metre", "MTR"}, {"Koli", "PK"}, {"kg", "C62"}, {"Paket", "C62"},
    };
    for (const auto& [b, kod] : birimler)
        EXPECT_EQ(BirimKod(QString::fromLatin1(b)), QString::fromLatin1(kod)) << b;

    // Points are dropped and the comma becomes a point; the sign and a " TL" suffix pass through.
    const std::pair<const char*, const char*> tutarlar[] = {
        {"1.234,56", "1234.56"}, {"12", "12"}, {"1.234.567", "1234567"}, {"0,5", "0.5"}, {"-3,25 TL", "-3.25 TL"}, {"", ""},
    };
    for (const auto& [t, s] : tutarlar)
        EXPECT_EQ(TutarDonustur(QString::fromLatin1(t)), QString::fromLatin1(s)) << t;
}

} // namespace
