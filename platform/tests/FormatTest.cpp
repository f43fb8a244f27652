/*
 * Pins down how the fmt functions write and read numbers, dates and times in Turkish notation,
 * with a decimal comma and dots between thousands. Most tests walk a table of inputs and expected
 * results, and the parsers also get a list of texts that must raise ConvertError. The number
 * parsers differ mainly in what they make of a dot: strToFloat refuses it, parseAmount takes it
 * only for grouping, parseTypedAmount and readStoredNumber also accept it as a decimal point under
 * their own rules. Round trips check that formatted values can be read back, so a change to a
 * formatter can break a parser test too.
 */
#include "platform/Errors.h"
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace talvo;

namespace {

// One row for formatFloat. Pattern and expected text are UTF-8 and go through QString::fromUtf8,
// because some rows hold Turkish letters.
struct FloatCase {
    const char* pattern;
    double value;
    const char* expected;
};

// In a pattern "," asks for grouping and "." marks the decimals, while the output uses the two
// symbols the other way round: "###,##0.00" turns 1234.5 into "1.234,50".
TEST(FormatFloat, PatternsOfTheScreens)
{
    // A "0" forces a digit and a "#" does not, so 0.5 gives ",50" with "###,###.00" and 0 gives an
    // empty text with "###,###". The sign is decided after rounding: -0.004 becomes "0,00" without
    // a minus. Where the comma stands does not matter, as "###,###0.00" still groups by three.
    const FloatCase cases[] = {
        {"###,##0.00", 1234.5, "1.234,50"},
        {"###,##0.00", 0, "0,00"},
        {"###,##0.00", 1234567.891, "1.234.567,89"},
        {"###,##0.00", -0.004, "0,00"},
        {"###,###.00", 0.5, ",50"},
        {"###,###.00", 0, ",00"},
        {"###,###.00", 1234, "1.234,00"},
        {"###,##0", 1234567.4, "1.234.567"},
        {"###,##0", 999.5, "1.000"},
        {"###,###", 0, ""},
        {"###,###", 999999.5, "1.000.000"},
        {"###,##0.0000", -1234.56789, "-1.234,5679"},
        {"###,###.0000", 0.00005, ",0001"},
        {"###,##0.00000", 1.234567, "1,23457"},
        {"###,##0.000", 1234.5, "1.234,500"},
        {"###,##0.00000000", 0.1, "0,10000000"},
        {"###,##0.0", 12.25, "12,3"},
        {"###,###0.00", 1234.5, "1.234,50"},
        {"#,##0.00", -0.001, "0,00"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"######.00", 1234567.891, "1234567,89"},
        {"######.00", 0, ",00"},
        {"#####0", 12.5, "13"},
        {"#####0.00", -10.235, "-10,23"},  // 10.235 is 10.23499999... in binary
        {"0.00", 12, "12,00"},
        {"0", 1e17, "100000000000000000"},
        {"00", 5, "05"},
        {"000000000000", 123, "000000000123"},
        {"#", 0, ""},
        // "." is the decimal point of a pattern, so this chart format asks for 3 to 6 decimals
        {"#.##0,###", 1234.5678, "1.234,5678"},
        {"#.##0,###", 12.5, "12,500"},
        {"#.##0,###", 0, ",000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::formatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.expected))
            << c.pattern << " " << c.value;
}

TEST(FormatFloat, RoundsTheBinaryValueHalfAwayFromZero)
{
    // The stored double decides, not the decimal text in the source: 1.005 lies just below the
    // half and goes down, 0.125 is exact and goes up. A carry may add a digit and a separator, as
    // 999999.999 becomes "1.000.000,00".
    const FloatCase cases[] = {
        {"0.00", 1.005, "1,00"},    // 1.00499999999999989...
        {"0.00", 2.675, "2,67"},    // 2.67499999999999982...
        {"0.00", 1.015, "1,01"},    // 1.01499999999999990...
        {"0.00", 0.285, "0,28"},
        {"#,##0.00", 999.995, "1.000,00"},  // 999.99500000000000454...
        {"0.00", 0.125, "0,13"},    // exactly half: away from zero, not to even
        {"0.00", -0.125, "-0,13"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.5, "1"},
        {"0.00", 9.999, "10,00"},
        {"#,##0.00", 999999.999, "1.000.000,00"},
        {"0.00", 0.1 + 0.2, "0,30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::formatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.expected))
            << c.pattern << " " << c.value;
}

TEST(FormatFloat, PlaceholdersLiteralsSectionsAndExponents)
{
    // Sections are split at ";" for positive, negative and zero values, but not inside quotes. The
    // negative section supplies its own sign, so -5 gives "(5,00)" without a minus. -0.001 rounds
    // to zero and therefore takes the third section. "E+" writes the sign of the exponent in both
    // directions, "E-" only when it is negative, so 1234.5 gives "1,2E3".
    const FloatCase cases[] = {
        {"0.##", 12, "12"},
        {"0.##", 12.5, "12,5"},
        {".00", 12.5, "12,50"},
        {"#,000000", 12, "000.012"},
        {"000-000", 123456, "123-456"},
        {"'Tutar: '#,##0.00' TL'", 1234.5, "Tutar: 1.234,50 TL"},
        {"\"x;y\"0", 5, "x;y5"},
        {"0.00;(0.00)", -5, "(5,00)"},
        {"0.00;(0.00)", 5, "5,00"},
        {"0.00;(0.00);'sıfır'", 0, "sıfır"},
        {"0.00;(0.00);'sıfır'", -0.001, "sıfır"},
        {"0.00;;'-'", -3, "-3,00"},  // empty negative section: the first one with a minus
        {"0.00;", -3, "-3,00"},
        {"", 12.5, "12,5"},
        {"#,##0", 1e20, "1E20"},     // beyond 18 digits: general format
        {"0.00E+00", 1234.5, "1,23E+03"},
        {"0.00E+00", 0.000123, "1,23E-04"},
        {"0.00E+00", 0, "0,00E+00"},
        {"0.0E-0", 1234.5, "1,2E3"},
        {"0.0e-00", 0.05, "5,0e-02"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::formatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.expected))
            << c.pattern << " " << c.value;
    // NaN and infinity ignore the pattern.
    EXPECT_EQ(fmt::formatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(fmt::formatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
}

TEST(FloatToStr, FifteenSignificantDigitsGeneralFormat)
{
    // Fifteen digits hide the binary noise of 0.1 + 0.2. They also set the upper limit for plain
    // notation: 999999999999999 still fits, 1e15 needs a sixteenth digit and switches to an
    // exponent. At the small end the switch lies between 0.0001 and 0.00001. Negative zero loses
    // its sign.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.1 + 0.2, "0,3"},
        {1e20, "1E20"},
        {12.5, "12,5"},
        {-0.0, "0"},
        {0, "0"},
        {100, "100"},
        {-1234.5, "-1234,5"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {123456789012345678.0, "1,23456789012346E17"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1,5E-7"},
        {1.005, "1,005"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::floatToStr(c.value), QString::fromUtf8(c.expected)) << c.value;
}

// One row for the number parsers: the text as entered or stored, and the value it must give.
struct ParseCase {
    const char* text;
    double expected;
};

TEST(StrToFloat, DecimalCommaOnly)
{
    const ParseCase good[] = {
        {"12,5", 12.5}, {" -3 ", -3}, {"+4", 4}, {",5", 0.5}, {"7,", 7},
        {"1,5E3", 1500}, {"1e-2", 0.01}, {"0", 0},
    };
    for (const auto& c : good) {
        EXPECT_DOUBLE_EQ(fmt::strToFloat(QString::fromUtf8(c.text)), c.expected) << c.text;
        // Starts at a value that no row expects, so the check below fails if the call does not
        // write its result.
        double v = -1;
        EXPECT_TRUE(fmt::tryStrToFloat(QString::fromUtf8(c.text), &v)) << c.text;
        EXPECT_DOUBLE_EQ(v, c.expected) << c.text;
    }
    // Grouping dots are refused here even where they are placed correctly, as in "1.234,5".
    // "1e400" is well formed but too large for a double.
    for (const char* bad : {"", " ", "12.5", "1.234,5", "abc", "1,2,3", "-", ",", "1e", "1e400", "1 000",
                            "\xd9\xa1\xd9\xa2" /* Arabic-Indic digits */}) {
        EXPECT_THROW(fmt::strToFloat(QString::fromUtf8(bad)), ConvertError) << bad;
        // A failed try must leave the caller's variable as it was, hence the 42 checked
        // afterwards.
        double v = 42;
        EXPECT_FALSE(fmt::tryStrToFloat(QString::fromUtf8(bad), &v)) << bad;
        EXPECT_EQ(v, 42) << bad;
    }
}

TEST(ParseAmount, DotOnlyAsThousandsSeparator)
{
    // Empty text counts as 0 here, while strToFloat refuses it. Grouping is optional, so
    // "1234567,89" and "1.234.567,89" give the same value.
    const ParseCase good[] = {
        {"1.234.567,89", 1234567.89}, {"12,5", 12.5}, {"-3", -3}, {"", 0}, {" 7 ", 7},
        {"1.234", 1234}, {"+1.000", 1000}, {"-1.234,5", -1234.5}, {",5", 0.5},
        {"999.999.999,99", 999999999.99}, {"1234567,89", 1234567.89}, {"0", 0}, {"0,05", 0.05},
    };
    for (const auto& c : good)
        EXPECT_DOUBLE_EQ(fmt::parseAmount(QString::fromUtf8(c.text)), c.expected) << c.text;

    // A dot needs one to three digits before the first group, not just a zero, and exactly three
    // digits after it. So "12.5", "0.500" and "1234.567" are errors rather than guesses, and no
    // dot may follow the comma.
    for (const char* bad : {"12.5", "1.23", "1.2345", "abc", "1,2,3", "0.500", "1234.567", ".234",
                            "1..234", "1.234.5", "1.234,5.6", "12 345", "-", "1,234.5"})
        EXPECT_THROW(fmt::parseAmount(QString::fromUtf8(bad)), ConvertError) << bad;
}

TEST(ParseTypedAmount, LoneDotThatCannotGroupIsTheDecimalPoint)
{
    // Valid grouping wins over the decimal point: "1.234" stays 1234, while "1.2345" cannot be a
    // group and is read as 1.2345.
    const ParseCase good[] = {
        {"1.234.567,89", 1234567.89}, {"12,5", 12.5}, {"1.234", 1234}, {"", 0},
        // one "." that cannot group thousands is a decimal point typed out of habit
        {"12.5", 12.5}, {"1.23", 1.23}, {"1.2345", 1.2345}, {"42.3456", 42.3456}, {"-0.5", -0.5},
        {".5", 0.5}, {"1.5E3", 1500},
    };
    for (const auto& c : good)
        EXPECT_DOUBLE_EQ(fmt::parseTypedAmount(QString::fromUtf8(c.text)), c.expected) << c.text;

    // "0.500" and "1234.567" remain errors: three digits after the dot look like a group, but the
    // part before it cannot lead one. A dot that does not group is also refused next to a comma,
    // as in "12.5,1".
    for (const char* bad : {"abc", "1,2,3", "0.500", "1234.567", ".234", "1..234", "1.234.5", "1.234,5.6",
                            "12 345", "-", "1,234.5", "42,12,3", "1.2.3", "12.5,1", "1.23,4", "12."})
        EXPECT_THROW(fmt::parseTypedAmount(QString::fromUtf8(bad)), ConvertError) << bad;
}

TEST(ReadStoredNumber, EitherDecimalSymbol)
{
    // When both symbols occur, the last one is the decimal symbol, so "1.234,5" and "1,234.5" are
    // equal. A symbol that repeats groups thousands. A single comma is a decimal symbol, so
    // "1,500" is 1.5 although "1.500" is 1500. Where a dot cannot group, as in "0.500" or
    // "1234.567", it is the decimal point instead of an error. "1.500E3" is read as 1.5 times
    // 1000.
    const ParseCase good[] = {
        {"18", 18}, {"0,5", 0.5}, {"0.5", 0.5}, {"1.234,5", 1234.5}, {"1,234.5", 1234.5},
        {"1.234.567", 1234567}, {"1,234,567", 1234567}, {"", 0}, {" -2,5 ", -2.5},
        {"1,5E-7", 1.5e-7},
        // a dot before exactly three digits groups thousands, as the session format writes them
        {"1.500", 1500}, {"1.500.000", 1500000}, {"-12.345", -12345}, {"+999.999", 999999},
        {"1.5", 1.5}, {"1.50", 1.5}, {"1.5000", 1.5}, {"0.500", 0.5}, {"1234.567", 1234.567},
        {"1,500", 1.5}, {"1.500E3", 1500},
    };
    for (const auto& c : good)
        EXPECT_DOUBLE_EQ(fmt::readStoredNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
    for (const char* bad : {"abc", "1,2.3,4", "1.234,5.6", "12a", "-"})
        EXPECT_THROW(fmt::readStoredNumber(QString::fromUtf8(bad)), ConvertError) << bad;
}

TEST(ReadStoredNumber, ReadsBackWhatTheSessionFormatWrites)
{
    for (double v : {0.0, 0.5, 18.0, -2.25, 1234.5, 1234567.89, 0.000123})
        EXPECT_DOUBLE_EQ(fmt::readStoredNumber(fmt::floatToStr(v)), v) << v;
    for (double v : {0.5, 1234.5, -1234567.89})
        EXPECT_DOUBLE_EQ(fmt::readStoredNumber(fmt::formatFloat("###,##0.00", v)), v) << v;
    // These values depend on the rule for a dot before three digits: 1500 is written as "1.500"
    // and would come back as 1.5 without it.
    for (double v : {1500.0, -1500.0, 999000.0, 1500000.0, 12345.0})
        EXPECT_DOUBLE_EQ(fmt::readStoredNumber(fmt::formatFloat("###,###", v)), v) << v;
    // The stricter amount parser must also accept what the amount pattern writes.
    for (double v : {0.0, 0.5, 1234.5, -1234567.89})
        EXPECT_DOUBLE_EQ(fmt::parseAmount(fmt::formatFloat("###,##0.00", v)), v) << v;
}

TEST(StrToInt, WholeNumbersInRange)
{
    // Leading zeros do not make a number octal: "007" is 7. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int before the minus is applied.
    const struct {
        const char* text;
        int expected;
    } good[] = {{"42", 42}, {" -7 ", -7}, {"+3", 3}, {"007", 7}, {"2147483647", 2147483647},
                {"-2147483648", -2147483647 - 1}};
    for (const auto& c : good)
        EXPECT_EQ(fmt::strToInt(QString::fromUtf8(c.text)), c.expected) << c.text;
    // Covers one step beyond each end of the range, and forms that other parsers may allow, such
    // as the grouping in "1.000".
    for (const char* bad : {"", "2147483648", "-2147483649", "1,5", "1.000", "12a", "- 3", "0x10", "+"})
        EXPECT_THROW(fmt::strToInt(QString::fromUtf8(bad)), ConvertError) << bad;

    // The largest 64-bit value must pass, and the next one, tested below, must throw instead of
    // wrapping around.
    EXPECT_EQ(fmt::strToInt64("9223372036854775807"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(fmt::strToInt64(" 2147483648 "), 2147483648LL);
    EXPECT_THROW(fmt::strToInt64("9223372036854775808"), ConvertError);
}

// ---- dates -------------------------------------------------------------------------------------

struct DateTimeCase {
    const char* pattern;
    QDateTime value;
    const char* expected;
};

TEST(FormatDateTime, DelphiTokens)
{
    // Single-digit day, month, minute and second show whether a token pads with zeros, and an hour
    // after noon separates the 12-hour from the 24-hour clock.
    const QDateTime tue(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    // Half past midnight must appear as 12:30 am, not 0:30.
    const QDateTime night(QDate(2024, 12, 29), QTime(0, 30, 0));
    // "mm" means minutes when the token before it is an hour and the month otherwise, so "HH:mm"
    // gives "14:07" while "mm" alone gives "03". An am/pm token later in the pattern already
    // changes the hour before it: "h a/p" gives "2 p". The written am/pm forms keep the case of
    // the pattern, but "ampm" prints the Turkish text. "c" leaves the time out at midnight.
    const DateTimeCase cases[] = {
        {"dd.mm.yyyy", tue, "05.03.2024"},
        {"d.m.yy", tue, "5.3.24"},
        {"dd/mm/yyyy", tue, "05.03.2024"},
        {"DD.MM.YYYY", tue, "05.03.2024"},
        {"yyyy-mm-dd", tue, "2024-03-05"},
        {"hh:nn:ss", tue, "14:07:09"},
        {"HH:mm", tue, "14:07"},
        {"hh:mm:ss", tue, "14:07:09"},
        {"h:m:s", tue, "14:7:9"},
        {"mm", tue, "03"},
        {"hh dd mm", tue, "14 05 03"},       // "mm" after a day is the month again
        {"hh 'saat' mm", tue, "14 saat 07"}, // a literal does not break "h" + "m"
        {"\"dd\" dd", tue, "dd 05"},
        {"ddd dddd", tue, "Sal Salı"},
        {"mmm mmmm", tue, "Mar Mart"},
        {"zzz z", tue, "045 45"},
        {"h:nn am/pm", tue, "2:07 pm"},
        {"h:nn AM/PM", tue, "2:07 PM"},
        {"h a/p", tue, "2 p"},
        {"hh ampm", tue, "02 ÖS"},
        {"h:nn am/pm", night, "12:30 am"},
        {"c", tue, "05.03.2024 14:07:09"},
        {"c", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "05.03.2024"},
        {"ddddd", tue, "05.03.2024"},
        {"dddddd", tue, "05.03.2024 Salı"},
        {"t", tue, "14:07"},
        {"tt", tue, "14:07:09"},
        {"yyyymmdd_hhnnss", tue, "20240305_140709"},
        {"dd mmmm yyyy dddd", night, "29 Aralık 2024 Pazar"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::formatDateTime(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.expected))
            << c.pattern;
}

TEST(FormatDateTime, DatesTimesAndInvalidValues)
{
    EXPECT_EQ(fmt::formatDateTime("dd.mm.yyyy hh:nn", QDate(2024, 1, 2)), "02.01.2024 00:00");
    // A time without a date falls on day zero of the Delphi calendar, 30.12.1899.
    EXPECT_EQ(fmt::formatDateTime("dd.mm.yyyy hh:nn", QTime(9, 5)), "30.12.1899 09:05");
    // Invalid values give empty text, whatever the pattern asks for.
    EXPECT_EQ(fmt::formatDateTime("dd.mm.yyyy", QDateTime()), "");
    EXPECT_EQ(fmt::formatDateTime("dd.mm.yyyy", QDate()), "");
    EXPECT_EQ(fmt::formatDateTime("hh:nn", QTime()), "");

    EXPECT_EQ(fmt::dateToStr(QDate(2024, 3, 5)), "05.03.2024");
    EXPECT_EQ(fmt::timeToStr(QTime(8, 5, 3)), "08:05:03");
    EXPECT_EQ(fmt::shortTimeToStr(QTime(8, 5, 3)), "08:05");
    // Midnight is written out here, unlike with the "c" pattern.
    EXPECT_EQ(fmt::dateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05.03.2024 00:00:00");
}

TEST(TurkishNames, MonthsAndDays)
{
    const QStringList months = QString::fromUtf8("Ocak Şubat Mart Nisan Mayıs Haziran Temmuz Ağustos Eylül Ekim Kasım Aralık").split(u' ');
    const QStringList shortMonths = QString::fromUtf8("Oca Şub Mar Nis May Haz Tem Ağu Eyl Eki Kas Ara").split(u' ');
    // Months count from 1 as in QDate, while the lists start at 0.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(fmt::turkishMonthName(m), months[m - 1]);
        EXPECT_EQ(fmt::turkishShortMonthName(m), shortMonths[m - 1]);
        EXPECT_EQ(fmt::formatDateTime("mmmm", QDate(2024, m, 1)), months[m - 1]);
    }
    const QStringList days = QString::fromUtf8("Pazartesi Salı Çarşamba Perşembe Cuma Cumartesi Pazar").split(u' ');
    const QStringList shortDays = QString::fromUtf8("Pzt Sal Çar Per Cum Cmt Paz").split(u' ');
    // Day 1 is Monday and day 7 is Sunday, so 3 + d runs from 4 to 10 March.
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(fmt::turkishDayName(d), days[d - 1]);
        EXPECT_EQ(fmt::turkishShortDayName(d), shortDays[d - 1]);
        EXPECT_EQ(fmt::formatDateTime("dddd", QDate(2024, 3, 3 + d)), days[d - 1]);  // 4.3.2024 is a Monday
    }
    // Numbers outside the range give an empty name rather than an error.
    for (int bad : {0, 13, -1}) {
        EXPECT_EQ(fmt::turkishMonthName(bad), "");
        EXPECT_EQ(fmt::turkishShortMonthName(bad), "");
    }
    EXPECT_EQ(fmt::turkishDayName(0), "");
    EXPECT_EQ(fmt::turkishDayName(8), "");
}

TEST(StrToDate, FormsAndTwoDigitYears)
{
    // Short years up to 49 belong to 2000 and those from 50 to 1900: "05.03.49" is 2049,
    // "05.03.50" is 1950. A single digit works the same way, so "1.1.0" is in 2000.
    const struct {
        const char* text;
        QDate expected;
    } good[] = {
        {"5.3.2024", QDate(2024, 3, 5)},   {"05.03.2024", QDate(2024, 3, 5)},
        {"05.03.24", QDate(2024, 3, 5)},   {"05.03.49", QDate(2049, 3, 5)},
        {"05.03.50", QDate(1950, 3, 5)},   {"05.03.99", QDate(1999, 3, 5)},
        {"1.1.0", QDate(2000, 1, 1)},      {"5/3/2024", QDate(2024, 3, 5)},
        {"5-3-2024", QDate(2024, 3, 5)},   {" 05.03.2024 ", QDate(2024, 3, 5)},
        {"29.02.2024", QDate(2024, 2, 29)},
    };
    for (const auto& c : good)
        EXPECT_EQ(fmt::strToDate(QString::fromUtf8(c.text)), c.expected) << c.text;
    // A date without a year takes the current one, so the expected value has to read the clock as
    // well.
    EXPECT_EQ(fmt::strToDate("5.3"), QDate(QDate::currentDate().year(), 3, 5));

    // Besides days that do not exist, this covers mixed separators, years of three or five digits
    // and a time after the date.
    for (const char* bad : {"31.02.2024", "29.02.2023", "", "5.3.202", "05.13.2024", "00.01.2024", "5/3.2024",
                            "5.3.2024.1", "a.b.c", "05.03.2024 10:00", "1.1.12345", "5..2024", "123.1.2024"})
        EXPECT_THROW(fmt::strToDate(QString::fromUtf8(bad)), ConvertError) << bad;

    // The year 2051 survives only because dateToStr writes four digits; a short "51" would be read
    // as 1951.
    for (const QDate& d : {QDate(2024, 3, 5), QDate(1999, 12, 31), QDate(2051, 1, 1)})
        EXPECT_EQ(fmt::strToDate(fmt::dateToStr(d)), d);
}

TEST(StrToTime, HoursMinutesAndSeconds)
{
    EXPECT_EQ(fmt::strToTime("09:05"), QTime(9, 5));
    EXPECT_EQ(fmt::strToTime("9:5"), QTime(9, 5));
    EXPECT_EQ(fmt::strToTime(" 23:59:59 "), QTime(23, 59, 59));
    // Seconds may be left out but minutes may not, and 24:00 does not count as midnight.
    for (const char* bad : {"24:00", "12:60", "12", "12:00:60", "", "ab:cd", "12:00:00:00", "12.00", "12:", "-1:00"})
        EXPECT_THROW(fmt::strToTime(QString::fromUtf8(bad)), ConvertError) << bad;

    EXPECT_EQ(fmt::strToDateTime("05.03.2024 14:07"), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    // A missing time means midnight.
    EXPECT_EQ(fmt::strToDateTime("05.03.2024"), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // Either half can make the whole text fail: here the hour, in the next line the day.
    EXPECT_THROW(fmt::strToDateTime("05.03.2024 25:00"), ConvertError);
    EXPECT_THROW(fmt::strToDateTime("31.02.2024 10:00"), ConvertError);
}

} // namespace
