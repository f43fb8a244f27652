/*
 * Pins down the static value helpers of TDm: padding, rounding, text replacement, number parsing,
 * month arithmetic, month names and the locale set-up. Many of the tests run a table of inputs and
 * expected results and stream the input into the failure message, so that the failing row can be
 * found. The amounts are Turkish number texts, with a dot between thousands and a comma before the
 * decimals. There is no fixture; the one global setting that is changed, Qt's default locale, is
 * put back by its own test.
 */
#include "core/Dm.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace talvo;

namespace {

// One row for both padding tests. With 'R' the text stands at the right end and the fill goes in
// front of it.
struct PadCase {
    const char* text;
    int length;
    char direction;
    const char* expected;
};

// A text that is too long loses its right end whatever the direction: "1234567" at 6 gives
// "123456" for 'R' and for 'L'. A length of 0 or less gives an empty text, not an error.
TEST(ValueHelpers, SifirliYaslaCutsThenPadsWithZeros)
{
    const PadCase cases[] = {
        {"123", 6, 'R', "000123"},     {"123", 6, 'L', "123000"},  {"1234567", 6, 'R', "123456"},
        {"1234567", 6, 'L', "123456"}, {"", 3, 'R', "000"},        {"12", 2, 'R', "12"},
        {"123", 6, 'x', "123000"},     {"123", 6, 'r', "123000"},  // only 'R' pads on the left
        {"123", 0, 'R', ""},           {"123", -4, 'R', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm::SifirliYasla(QString::fromUtf8(c.text), c.length, QChar::fromLatin1(c.direction)),
                  QString::fromUtf8(c.expected))
            << c.text << " " << c.length << " " << c.direction;
}

TEST(ValueHelpers, YaslaPadsWithBlanksOrDashes)
{
    // A leading comma gets its 0 before the text is cut or filled: ",50" at 3 becomes "0,50" and
    // then "0,5". 'L' fills with dashes, yet an empty text is filled with blanks in both
    // directions.
    const PadCase cases[] = {
        {",5", 4, 'R', " 0,5"},  {"ab", 4, 'L', "ab--"},      {"", 3, 'R', "   "},    {"", 3, 'L', "   "},
        {"abcdef", 4, 'R', "abcd"}, {",50", 3, 'R', "0,5"},   {",5", 4, 'L', "0,5-"},  {"12,50", 8, 'R', "   12,50"},
        {"ab", 0, 'R', ""},      {"", -2, 'R', ""},           {"ab", -1, 'L', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm::Yasla(QString::fromUtf8(c.text), c.length, QChar::fromLatin1(c.direction)),
                  QString::fromUtf8(c.expected))
            << c.text << " " << c.length << " " << c.direction;
}

TEST(ValueHelpers, KarakterRepeats)
{
    // The count repeats the whole text, not one character, so "ab" three times is six characters
    // long.
    EXPECT_EQ(TDm::Karakter("-", 5), "-----");
    EXPECT_EQ(TDm::Karakter("ab", 3), "ababab");
    EXPECT_EQ(TDm::Karakter("ab", 0), "");
    EXPECT_EQ(TDm::Karakter("ab", -3), "");
}

TEST(ValueHelpers, Round5KeepsFiveDecimalsHalfToEven)
{
    const struct {
        double value;
        double expected;
    } cases[] = {
        {1.234567, 1.23457}, {0.000004, 0}, {-1.234567, -1.23457}, {12.5, 12.5},
        {0.000005, 0},        // 0.5 unit: to even (0)
        {0.000015, 0.00002},  // 1.5 units: to even (2)
        {0.0000250000001, 0.00003}, {123456.123456, 123456.12346},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TDm::Round5(c.value), c.expected) << c.value;
}

// 1.005 and 2.675 have no exact double and are stored slightly low, so rounding the bare binary
// value could give 1.00 and 2.67. The table asks for the result the decimal text suggests. Ties
// move away from zero on both sides, so 10.555 and -10.555 mirror each other.
TEST(ValueHelpers, Round2RoundsMoneyToTheKurusHalfAway)
{
    const struct {
        double value;
        double expected;
    } cases[] = {
        {10.555, 10.56},  {-10.555, -10.56}, {1.005, 1.01},   {2.675, 2.68}, {0.125, 0.13},
        {0.135, 0.14},    {1.234, 1.23},     {-0.004, 0},     {99.999, 100}, {3.3333333, 3.33},
    };
    // The comparison takes 0 and -0 as equal, so the row for -0.004 does not fix the sign of the
    // zero.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TDm::round2(c.value), c.expected) << c.value;
}

// The search starts again at the beginning after a replacement: taking "ab" out of "aabb" leaves
// "ab", which goes as well. With a replacement that holds the search text this would never end,
// hence the single pass from "-" to "--".
TEST(ValueHelpers, ReplaceRepeatsFromTheStart)
{
    const struct {
        const char* dest;
        const char* sub;
        const char* str;
        const char* expected;
    } cases[] = {
        {"a.b.c", ".", ",", "a,b,c"},
        {"1.234.567,89", ".", "", "1234567,89"},
        {"aabb", "ab", "", ""},           // each removal joins a new occurrence
        {"xaabbx", "ab", "-", "xa-bx"},
        {"abc", "", "x", "abc"},          // empty search text: unchanged, no endless loop
        {"a-b", "-", "--", "a--b"},       // replacement holding the search text: one pass
        {"", "a", "b", ""},
        {"İstanbul", "İ", "I", "Istanbul"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm::Replace(QString::fromUtf8(c.dest), QString::fromUtf8(c.sub), QString::fromUtf8(c.str)),
                  QString::fromUtf8(c.expected))
            << c.dest << " " << c.sub;
}

// The decimal comma goes too: " 1.234,56 " becomes "123456", so the result cannot be read back as
// the amount.
TEST(ValueHelpers, NoktasilRemovesCommasBlanksAndDots)
{
    EXPECT_EQ(TDm::noktasil("100.01.001"), "10001001");
    EXPECT_EQ(TDm::noktasil(" 1.234,56 "), "123456");
    EXPECT_EQ(TDm::noktasil(""), "");
    EXPECT_EQ(TDm::noktasil("a-b"), "a-b");
}

// A dot is accepted only between thousands, with three digits after it: "1.234" is 1234, while
// "1.23" is refused. "0.500" is refused although three digits follow. An empty text counts as 0,
// not as an error.
TEST(ValueHelpers, UnFormatReadsTypedAmounts)
{
    const struct {
        const char* text;
        double expected;
    } good[] = {{"1.234.567,89", 1234567.89}, {"", 0}, {"12,5", 12.5}, {" -3 ", -3}, {"1.234", 1234}, {",5", 0.5}};
    for (const auto& c : good)
        EXPECT_DOUBLE_EQ(TDm::UnFormat(QString::fromUtf8(c.text)), c.expected) << c.text;
    // "12.5" must never become 125
    for (const char* bad : {"12.5", "1.23", "abc", "1,2,3", "0.500", "1.2.5"})
        EXPECT_THROW(TDm::UnFormat(QString::fromUtf8(bad)), ConvertError) << bad;
}

// Unlike UnFormat, this accepts a dot typed as the decimal point: the first group separator is
// swapped for the decimal one, so "12.5" is read as "12,5".
TEST(ValueHelpers, StrtoFloat3TurnsTheFirstSeparatorIntoTheDecimal)
{
    const struct {
        const char* group;
        const char* decimal;
        const char* text;
        double expected;
    } good[] = {
        {".", ",", "12.5", 12.5},  {".", ",", "12,5", 12.5}, {".", ",", "18", 18},
        {"", ",", "12,5", 12.5},   {" ", ",", "1 5", 1.5},
    };
    for (const auto& c : good)
        EXPECT_DOUBLE_EQ(TDm::StrtoFloat3(c.group, c.decimal, QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_THROW(TDm::StrtoFloat3(".", ",", "1.234.5"), ConvertError);  // only the first one changes
    // The swapped text must still convert with a comma as its decimal sign, so naming the dot as
    // decimal ends in an error.
    EXPECT_THROW(TDm::StrtoFloat3(",", ".", "12,5"), ConvertError);     // gives "12.5"
    EXPECT_THROW(TDm::StrtoFloat3(".", ",", "abc"), ConvertError);
}

// The digits are joined in their order and the rest is dropped, the minus sign included. The
// joined number must fit an int: 2147483647 passes and 2147483648 throws, while leading zeros do
// no harm. A text without digits is an error, not 0.
TEST(ValueHelpers, MetinAyiklaKeepsDigits)
{
    const struct {
        const char* text;
        int expected;
    } good[] = {{"FTR-0012", 12}, {"A1B2C3", 123}, {"2147483647", 2147483647}, {"000000000000012", 12},
                {"-5", 5}};
    for (const auto& c : good)
        EXPECT_EQ(TDm::MetinAyikla(QString::fromUtf8(c.text)), c.expected) << c.text;
    for (const char* bad : {"ABC", "", "2147483648", "99999999999", "FTR-"})
        EXPECT_THROW(TDm::MetinAyikla(QString::fromUtf8(bad)), ConvertError) << bad;
}

// After a hit the search moves on by one character, not by the length of the hit: "ana" is found
// in "banana" at positions 1 and 3.
TEST(ValueHelpers, CountStrCountsOverlappingHits)
{
    const struct {
        const char* searchFor;
        const char* searchIn;
        int expected;
    } cases[] = {
        {"aa", "aaa", 2}, {"a", "banana", 3}, {"ana", "banana", 2}, {"x", "banana", 0},
        {"", "abc", 0},   {"abc", "", 0},     {"abcd", "abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm::CountStr(c.searchFor, c.searchIn), c.expected) << c.searchFor << " in " << c.searchIn;
}

// The day is not carried over: 1 May gives 28 June just as 31 January gives 28 February, also in
// the leap year 2024. December runs into January of the next year, and an invalid date stays
// invalid.
TEST(ValueHelpers, BirAyArtirGoesToThe28thOfTheNextMonth)
{
    const struct {
        QDate from;
        QDate expected;
    } cases[] = {
        {QDate(2024, 1, 31), QDate(2024, 2, 28)},  {QDate(2023, 1, 31), QDate(2023, 2, 28)},
        {QDate(2024, 12, 15), QDate(2025, 1, 28)}, {QDate(2024, 2, 29), QDate(2024, 3, 28)},
        {QDate(2024, 5, 1), QDate(2024, 6, 28)},   {QDate(), QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm::BirAyArtir(c.from), c.expected) << c.from.toString(Qt::ISODate).toStdString();
}

TEST(ValueHelpers, MonthNamesInCapitals)
{
    const QStringList names =
        QString::fromUtf8("OCAK ŞUBAT MART NİSAN MAYIS HAZİRAN TEMMUZ AĞUSTOS EYLÜL EKİM KASIM ARALIK").split(u' ');
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(TDm::AyIsim(m), names[m - 1]) << m;
    EXPECT_EQ(TDm::AyIsim(2), QString::fromUtf8("ŞUBAT"));
    // The range takes in -1, 0 and 13, so both functions must also agree outside the twelve
    // months.
    for (int m = -1; m <= 13; ++m)
        EXPECT_EQ(TDm::getayUnvan(m), TDm::AyIsim(m)) << m;
    for (int bad : {0, 13, -1})
        EXPECT_EQ(TDm::AyIsim(bad), "") << bad;
}

TEST(ValueHelpers, TarihFormatiPutsQtOnTheSessionSeparators)
{
    // A default-constructed QLocale copies the default in force at that moment, so this one must
    // be made ahead of the calls and `now` after them.
    const QLocale before;
    TDm::TarihFormati();
    // A second call must leave the settings as the first one made them.
    TDm::TarihFormati();
    const QLocale now;
    EXPECT_EQ(now.decimalPoint(), ",");
    EXPECT_EQ(now.groupSeparator(), ".");
    EXPECT_EQ(now.toString(1234567.5, 'f', 2), "1.234.567,50");
    EXPECT_DOUBLE_EQ(now.toDouble("1.234,5"), 1234.5);
    // The default locale holds for the whole process and would reach tests that run later. The
    // checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    QLocale::setDefault(before);
}

TEST(ValueHelpers, SqlDateAndTimeAreNow)
{
    // The day is read on both sides of the calls because midnight may pass in between; either day
    // is then right.
    const QDate dayBefore = QDate::currentDate();
    const QDate d = TDm::GetSqlDate();
    const QTime t = TDm::GetSqlTime();
    const QDate dayAfter = QDate::currentDate();
    EXPECT_TRUE(d == dayBefore || d == dayAfter);
    // secsTo gives 0 for an invalid time, which would slip through the tolerance below.
    ASSERT_TRUE(t.isValid());
    // Across midnight the difference makes no sense: from 23:59:59 to 00:00:00 it is -86399
    // seconds.
    if (dayBefore == dayAfter) {
        EXPECT_LE(std::abs(t.secsTo(QTime::currentTime())), 2);
    }
}

} // namespace
