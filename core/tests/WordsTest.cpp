// Amounts in Turkish words.
#include "core/Dm.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace talvo;

// Readable failures: texts as text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {
// The expected texts hold Turkish letters as UTF-8 bytes, which a Latin-1 conversion would break
// apart.
QString u8(const char* s) { return QString::fromUtf8(s); }
const QString kComma = QStringLiteral(",");
} // namespace

// The thousands lose their BİR only when that group is exactly 1: 1000 is BİN, but 101000 is
// YÜZBİRBİN, and a million keeps its BİRMİLYON. A part that is zero gets no words, while its ".
// TL" or ". KR" stays.
TEST(WordsTest, LiraAmounts)
{
    struct Case {
        double amount;
        const char* words;
    };
    const Case cases[] = {
        {1250.75, "BİNİKİYÜZELLİ. TL , YETMİŞBEŞ. KR "},
        {2000, "İKİBİN. TL , . KR "},
        {101000, "YÜZBİRBİN. TL , . KR "},
        {1001001.5, "BİRMİLYONBİNBİR. TL , ELLİ. KR "},
        {0.05, ". TL , BEŞ. KR "},
        {12.345, "ONİKİ. TL , OTUZDÖRT. KR "},   // cut, never rounded
        {12.349, "ONİKİ. TL , OTUZDÖRT. KR "},
        {100.1, "YÜZ. TL , ON. KR "},            // one decimal reads as tens
        {0, ". TL , . KR "},
        {1000, "BİN. TL , . KR "},
        {1000000, "BİRMİLYON. TL , . KR "},
        {200, "İKİYÜZ. TL , . KR "},
        {999999999999999, "DOKUZYÜZDOKSANDOKUZTRİLYONDOKUZYÜZDOKSANDOKUZMİLYARDOKUZYÜZDOKSANDOKUZMİLYON"
                          "DOKUZYÜZDOKSANDOKUZBİNDOKUZYÜZDOKSANDOKUZ. TL , . KR "},
        {0.0001, ". TL , . KR "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDm::rakyazf(kComma, c.amount, 0), u8(c.words)) << c.amount;
}

// The last argument picks the parts: 0 gives both, 1 the whole units, 2 the fraction. The number
// words do not depend on the currency, only the unit names do.
TEST(WordsTest, ForeignCurrenciesAndForms)
{
    EXPECT_EQ(TDm::rakyazfUSD(kComma, 1250.75, 0), u8("BİNİKİYÜZELLİ. USD , YETMİŞBEŞ. CENT "));
    EXPECT_EQ(TDm::rakyazfEUR(kComma, 1250.75, 0), u8("BİNİKİYÜZELLİ. EUR , YETMİŞBEŞ. CENT "));
    EXPECT_EQ(TDm::rakyazfGBP(kComma, 1250.75, 0), u8("BİNİKİYÜZELLİ. GBP , YETMİŞBEŞ. CENT "));
    EXPECT_EQ(TDm::rakyazf(kComma, 1250.75, 1), u8("BİNİKİYÜZELLİ. TL "));
    EXPECT_EQ(TDm::rakyazf(kComma, 1250.75, 2), u8("YETMİŞBEŞ. KR "));
    EXPECT_EQ(TDm::rakyazfEUR(kComma, 3.4, 1), u8("ÜÇ. EUR "));
    EXPECT_EQ(TDm::rakyazfGBP(kComma, 3.4, 2), u8("KIRK. CENT "));
}

TEST(WordsTest, AmountsThatCannotBeWrittenAreConversionErrors)
{
    // 1e15 is one more than the largest amount written in LiraAmounts, and 0.00001 is refused
    // where 0.0001 still gives empty parts. -0.5 shows that the sign counts even when the whole
    // part is 0.
    const double cases[] = {-5, -0.5, 1e15, 2.5e16, 0.00001, std::nan("")};
    for (double amount : cases)
        EXPECT_THROW(TDm::rakyazf(kComma, amount, 0), ConvertError) << amount;
    // the amount is split at the separator the caller names
    EXPECT_THROW(TDm::rakyazf(QStringLiteral("."), 1250.75, 0), ConvertError);
    // A whole amount has no decimals to split off, so the separator does not matter here. The
    // comma in the result is fixed text, not the argument.
    EXPECT_EQ(TDm::rakyazf(QStringLiteral("."), 2000, 0), u8("İKİBİN. TL , . KR "));
}
