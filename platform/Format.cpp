/*
 * Converts numbers and dates to text and back without using the system locale. A double going out
 * becomes a Decimal, a string of decimal digits with an exponent; it is rounded there and then
 * printed, either by generalFormat or through a pattern that scanSection measures and applySection
 * walks. Text coming in is checked by hand, rewritten as plain ASCII and given to std::from_chars,
 * and the throwing functions turn a refusal into a ConvertError. Date patterns go through
 * appendDateTime, which calls itself for tokens that stand for a whole format. No mutable state is
 * shared, so calls do not depend on order.
 */
#include "platform/Format.h"

#include "platform/Errors.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

namespace talvo::fmt {
namespace {

// ---- decimal digits of a double ---------------------------------------------------------

// value = 0.d1d2d3... x 10^exp; no leading or trailing zeros in `digits`, empty for zero.
struct Decimal {
    // Set for -0.0 too; the formatting functions handle zero before they look at the sign, so no
    // "-0" comes out.
    bool negative = false;
    std::string digits;
    // Position of the decimal point relative to the digits: 1234.5 is "12345" with exp 4, 0.05 is
    // "5" with exp -1.
    int exp = 0;
    bool isZero() const { return digits.empty(); }
    // Positions outside the stored digits read as '0', which supplies both the stripped trailing
    // zeros and the zeros between the point and the first digit. For 0.05, at(-1) gives '0' and
    // at(0) gives '5'.
    char at(int i) const { return i >= 0 && i < int(digits.size()) ? digits[size_t(i)] : '0'; }
};

// May leave the string empty, which is how Decimal represents zero.
void stripTrailingZeros(std::string& s)
{
    while (!s.empty() && s.back() == '0')
        s.pop_back();
}

// Delphi rounds the extended value through 18 significant digits. Taking the exact binary value
// to 18 digits keeps 1.005 as 1.00499999999999989, so it rounds down as there.
Decimal toDecimal(double v)
{
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0)
        return d;
    char buf[64];
    // A precision of 17 means 17 digits after the point plus one before it, 18 in all. The sign is
    // already stored, so the absolute value is written.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 17);
    const std::string_view s(buf, size_t(res.ptr - buf));
    const size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            d.digits.push_back(s[i]);
    size_t p = e + 1;
    const bool negExp = s[p] == '-';
    // std::from_chars does not accept a leading '+', so the exponent's sign is stepped over here
    // and applied below.
    if (s[p] == '+' || s[p] == '-')
        ++p;
    int ex = 0;
    std::from_chars(s.data() + p, s.data() + s.size(), ex);
    // Scientific notation has one digit before the point, Decimal has none, hence the + 1: 1234.5
    // is written 1.2345e+03 and gets exp 4.
    d.exp = (negExp ? -ex : ex) + 1;
    stripTrailingZeros(d.digits);
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
void roundDigits(Decimal& d, int keep)
{
    // With no digit to drop, the value is already exact at this precision.
    if (keep >= int(d.digits.size()))
        return;
    // The cut lies left of the first digit's neighbour, so the value is below a tenth of the last
    // place kept and becomes zero: 0.004 to one decimal has exp -2 and keep -1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // The first dropped digit alone decides. keep may be 0 here: 0.05 to one decimal drops its
    // '5', rounds up and becomes 0.1.
    const bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        // The carry runs left through the nines. 9.99 kept to two digits turns "99" into "00".
        while (i >= 0 && d.digits[size_t(i)] == '9')
            d.digits[size_t(i--)] = '0';
        if (i < 0) {
            // The carry ran past the first digit, so the number gains a place: "00" becomes "100"
            // with exp raised from 1 to 2, which is 10 once the zeros are stripped.
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        } else {
            ++d.digits[size_t(i)];
        }
    }
    stripTrailingZeros(d.digits);
}

// A number has exp digits before the point, so keeping exp + decimals digits cuts at the wanted
// decimal place. For 1234567.891 and two decimals that is 7 + 2 = 9 digits.
void roundDecimals(Decimal& d, int decimals) { roundDigits(d, d.exp + decimals); }

QString nonFinite(double v)
{
    // NaN must be tested first: it compares false with 0 and would otherwise come out as "-INF".
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// Delphi's general format: `precision` significant digits, scientific when the number has more
// integer digits than that or starts further right than the fourth decimal place.
QString generalFormat(double v, int precision)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    Decimal d = toDecimal(v);
    // Rounding to 15 digits hides binary noise: 0.1 + 0.2 is held as 0.300000000000000044 and
    // shows as "0,3".
    roundDigits(d, precision);
    if (d.isZero())
        return QStringLiteral("0");
    QString out;
    if (d.negative)
        out += u'-';
    const int n = int(d.digits.size());
    // 0.0001 has exp -3 and is still written out as "0,0001"; 0.00001 has exp -4 and becomes
    // "1E-5". With a precision of 15, 1e15 has exp 16 and becomes "1E15".
    if (d.exp > precision || d.exp < -3) {
        out += QLatin1Char(d.digits[0]);
        if (n > 1) {
            out += kDecimalSep;
            out += QLatin1String(d.digits.data() + 1, n - 1);
        }
        out += u'E';
        // Moving the point behind the first digit lowers the exponent by one.
        out += QString::number(d.exp - 1);
        return out;
    }
    if (d.exp <= 0) {
        out += u'0';
        out += kDecimalSep;
        // -exp zeros stand between the point and the first digit: 0.05 has exp -1 and gives "0,0"
        // followed by "5".
        out += QString(-d.exp, u'0');
        out += QLatin1String(d.digits.data(), n);
        return out;
    }
    // Runs to exp rather than to the digit count, so at() fills in stripped zeros: 1200 is stored
    // as "12" with exp 4.
    for (int i = 0; i < d.exp; ++i)
        out += QLatin1Char(d.at(i));
    if (n > d.exp) {
        out += kDecimalSep;
        out += QLatin1String(d.digits.data() + d.exp, n - d.exp);
    }
    return out;
}

// ---- FormatFloat -----------------------------------------------------------------------------

bool isQuote(QChar c) { return c == u'\'' || c == u'"'; }

// Index just past the closing quote of the literal opening at `i` (or the end).
qsizetype skipQuoted(const QString& s, qsizetype i)
{
    // A literal ends at the same kind of quote that opened it, so "'" may stand inside double
    // quotes and the other way round. There is no escape. The result lies beyond i, which keeps
    // the scanning loops moving.
    const QChar q = s[i];
    const qsizetype close = s.indexOf(q, i + 1);
    return close < 0 ? s.size() : close + 1;
}

bool isExponentAt(const QString& s, qsizetype i)
{
    // An E counts as an exponent marker when a sign follows it directly; any other E in a pattern
    // is ordinary text.
    return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() && (s[i + 1] == u'+' || s[i + 1] == u'-');
}

// A ';' inside quotes does not divide. The list has at least one entry, even for an empty pattern,
// so callers may read the first one unchecked.
QStringList splitSections(const QString& pattern)
{
    QStringList sections;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < pattern.size()) {
        if (isQuote(pattern[i])) {
            i = skipQuoted(pattern, i);
        } else if (pattern[i] == u';') {
            sections << pattern.mid(start, i - start);
            start = ++i;
        } else {
            ++i;
        }
    }
    sections << pattern.mid(start);
    return sections;
}

// What one section of a pattern asks for, with placeholders numbered from 0 across the decimal
// point. "#,##0.00" has digitCount 6, decimalIndex 4, firstZero 3 and afterLastZero 6, so it
// forces one integer digit and two decimals.
struct Section {
    QString text;
    int digitCount = 0;     // "0" and "#" placeholders
    int decimalIndex = -1;  // placeholders before the decimal point
    // INT_MAX stands for "no zero placeholder" and makes minInt() return 0.
    int firstZero = INT_MAX;
    int afterLastZero = 0;
    bool thousands = false;
    bool scientific = false;

    // Counts from the leftmost "0" up to the point, so a "#" to the right of that "0" is forced as
    // well: "0#" shows 5 as "05".
    int minInt() const { return firstZero < decimalIndex ? decimalIndex - firstZero : 0; }
    // The same from the point to the rightmost "0": "0.#0" forces two decimals.
    int minFrac() const { return afterLastZero > decimalIndex ? afterLastZero - decimalIndex : 0; }
    int decimals() const { return digitCount - decimalIndex; }
};

Section scanSection(const QString& text)
{
    Section s;
    s.text = text;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (isQuote(c)) {
            i = skipQuoted(text, i);
            continue;
        }
        if (c == u'0') {
            // The index is taken before the count goes up and the end after it, so firstZero and
            // afterLastZero bound the zeros as a half-open range.
            s.firstZero = std::min(s.firstZero, s.digitCount);
            s.afterLastZero = ++s.digitCount;
        } else if (c == u'#') {
            ++s.digitCount;
        } else if (c == u'.') {
            // The first point counts; later ones have no effect here or in applySection.
            if (s.decimalIndex < 0)
                s.decimalIndex = s.digitCount;
        } else if (c == u',') {
            s.thousands = true;
        } else if (isExponentAt(text, i)) {
            s.scientific = true;
            i += 2;
            // The zeros after "E+" or "E-" set the width of the exponent. They are skipped so that
            // they do not count as digit placeholders.
            while (i < text.size() && text[i] == u'0')
                ++i;
            continue;
        }
        ++i;
    }
    // Without a point each placeholder is an integer one, and decimals() becomes 0.
    if (s.decimalIndex < 0)
        s.decimalIndex = s.digitCount;
    return s;
}

// Works on its own copy, so the caller can round the same exact value again for another section. A
// scientific section fixes the number of significant digits, any other the number of decimals.
Decimal roundFor(const Section& s, Decimal d)
{
    if (s.scientific)
        roundDigits(d, s.digitCount);
    else
        roundDecimals(d, s.decimals());
    return d;
}

// Expects `d` already rounded by roundFor for this same section. It first lays out the integer and
// fraction digits, then walks the section text and puts them into the placeholders. The sign comes
// from `minus`; d.negative is not looked at.
QString applySection(const Section& sec, const Decimal& d, bool minus)
{
    const int placesInt = sec.decimalIndex;
    const int decimals = sec.decimals();
    std::string intDigits;
    std::string fracDigits;
    int exponent = 0;
    bool thousands = sec.thousands;

    if (sec.scientific) {
        thousands = false;
        if (!d.isZero()) {
            // The mantissa takes placesInt digits before the point and the exponent makes up for
            // the rest. With "0.00E+00", 1234.5 is rounded to "123" with exp 4, gives exponent 3
            // and prints "1,23E+03".
            exponent = d.exp - placesInt;
            for (int i = 0; i < placesInt; ++i)
                intDigits.push_back(d.at(i));
        }
        for (int j = 0; j < decimals; ++j)
            fracDigits.push_back(d.isZero() ? '0' : d.at(placesInt + j));
    } else {
        // Empty when exp is 0 or less; a "0" placeholder then supplies the leading zero in the
        // step below.
        for (int i = 0; i < d.exp; ++i)
            intDigits.push_back(d.at(i));
        for (int j = 0; j < decimals; ++j)
            fracDigits.push_back(d.at(d.exp + j));
    }
    if (int(intDigits.size()) < sec.minInt())
        intDigits.insert(0, size_t(sec.minInt() - int(intDigits.size())), '0');
    // Trailing zeros under "#" are dropped, down to the decimals that "0" forces: 1.5 shows as
    // "1,5" with "0.0#" and as "1,50" with "0.00".
    int fracShown = decimals;
    while (fracShown > sec.minFrac() && fracDigits[size_t(fracShown - 1)] == '0')
        --fracShown;

    const int nInt = int(intDigits.size());
    // A negative offset means fewer digits than placeholders. The value 5 in "###,##0" has offset
    // -5, so the first five placeholders print nothing.
    const int offset = nInt - placesInt;  // > 0: extra digits go to the first placeholder
    QString out;
    if (minus)
        out += u'-';
    auto emitInt = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            out += QLatin1Char(intDigits[size_t(i)]);
            // Grouping counts the digits still to come, not the commas' places in the pattern: in
            // 1234567 a separator follows the "1" (six left) and the "4" (three left).
            const int rest = nInt - 1 - i;
            if (thousands && rest > 0 && rest % 3 == 0)
                out += kThousandSep;
        }
    };

    const QString& t = sec.text;
    int k = 0;
    bool pointSeen = false;
    qsizetype i = 0;
    while (i < t.size()) {
        const QChar c = t[i];
        if (isQuote(c)) {
            const qsizetype next = skipQuoted(t, i);
            // Leaves out the closing quote if there is one; an unclosed literal is copied up to
            // the end of the text.
            const qsizetype innerEnd = (next <= t.size() && t[next - 1] == c && next - 1 > i) ? next - 1 : next;
            out += t.mid(i + 1, innerEnd - i - 1);
            i = next;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (k < placesInt) {
                // Digits that have no placeholder of their own go out before the first one.
                // 1234567 in "#,##0" has offset 3, so "1.23" is written here and the four
                // placeholders add "4.567".
                if (k == 0 && offset > 0)
                    emitInt(0, offset);
                const int pos = k + offset;
                if (pos >= 0)
                    emitInt(pos, pos + 1);
            } else if (k - placesInt < fracShown) {
                out += QLatin1Char(fracDigits[size_t(k - placesInt)]);
            }
            ++k;
        } else if (c == u'.') {
            if (!pointSeen) {
                pointSeen = true;
                // A pattern such as ".00" has no integer placeholder to carry the digits, so they
                // are written at the point: 12.5 gives "12,50".
                if (placesInt == 0)
                    emitInt(0, nInt);
                // With no decimals left the separator goes too: 5 in "0.##" is "5", not "5,".
                if (fracShown > 0)
                    out += kDecimalSep;
            }
        } else if (c == u',') {
            // only switches grouping on
        } else if (isExponentAt(t, i)) {
            out += c;
            // A negative exponent shows its minus under both "E+" and "E-"; a plus is shown under
            // "E+" alone.
            if (exponent < 0)
                out += u'-';
            else if (t[i + 1] == u'+')
                out += u'+';
            i += 2;
            int zeros = 0;
            while (i < t.size() && t[i] == u'0') {
                ++zeros;
                ++i;
            }
            // The zeros in the pattern give a minimum width, capped at four; a longer exponent is
            // not cut.
            out += QString::number(std::abs(exponent)).rightJustified(std::min(zeros, 4), u'0');
            continue;
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

// ---- parsing -----------------------------------------------------------------------------

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Being [[noreturn]], it lets callers go on as if the check had passed. They hand over the text as
// they received it, for the message.
[[noreturn]] void badFloat(const QString& text)
{
    throw ConvertError::notNumber(text);
}

// Reads [sign] digits [decimal digits] [E [sign] digits] after the caller removed thousands
// separators; `decimal` is the one decimal symbol accepted. At least one mantissa digit.
// Copies an optional sign at s[i] ("-" only; "+" is dropped) and moves past it.
void copySign(QStringView s, qsizetype& i, std::string& ascii)
{
    // The '+' is dropped because std::from_chars refuses it.
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            ascii.push_back('-');
        ++i;
    }
}

// Copies the run of ASCII digits at s[i] and moves past it; returns how many there were.
int copyDigits(QStringView s, qsizetype& i, std::string& ascii)
{
    int count = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++count)
        ascii.push_back(char(s[i].unicode()));
    return count;
}

// Builds an ASCII copy with '.' as the point, the form std::from_chars reads whatever the locale.
// `out` is written on success only.
bool parseNumber(QStringView s, QChar decimal, double* out)
{
    std::string ascii;
    qsizetype i = 0;
    copySign(s, i, ascii);
    int mantissaDigits = copyDigits(s, i, ascii);
    if (i < s.size() && s[i] == decimal) {
        ascii.push_back('.');
        ++i;
        mantissaDigits += copyDigits(s, i, ascii);
    }
    // The digits may stand on either side of the symbol, so "5," and ",5" pass while "," alone
    // does not.
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        copySign(s, i, ascii);
        // An "E" with no digits after it spoils the whole text instead of being ignored.
        if (copyDigits(s, i, ascii) == 0)
            return false;
    }
    // Anything left over, such as an inner blank, a second decimal symbol or a unit, refuses the
    // text.
    if (i != s.size())
        return false;
    double v = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    // Catches numbers that are well formed but do not fit a double, such as 1E999.
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size() || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// Accepts a sign and digits, nothing else; "12,0" is refused. A number beyond 64 bits fails in
// std::from_chars and gives false, not a wrapped value.
bool parseWhole(const QString& text, qint64* out)
{
    const QStringView s = QStringView(text).trimmed();
    std::string ascii;
    qsizetype i = 0;
    copySign(s, i, ascii);
    if (copyDigits(s, i, ascii) == 0 || i != s.size())
        return false;
    qint64 v = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size())
        return false;
    *out = v;
    return true;
}

// ---- dates -------------------------------------------------------------------------------

const char16_t* const kMonths[] = {u"Ocak", u"Şubat", u"Mart", u"Nisan", u"Mayıs", u"Haziran",
                                   u"Temmuz", u"Ağustos", u"Eylül", u"Ekim", u"Kasım", u"Aralık"};
const char16_t* const kShortMonths[] = {u"Oca", u"Şub", u"Mar", u"Nis", u"May", u"Haz",
                                        u"Tem", u"Ağu", u"Eyl", u"Eki", u"Kas", u"Ara"};
// Monday comes first, to match QDate::dayOfWeek(), which counts from 1.
const char16_t* const kDays[] = {u"Pazartesi", u"Salı", u"Çarşamba", u"Perşembe",
                                 u"Cuma", u"Cumartesi", u"Pazar"};
const char16_t* const kShortDays[] = {u"Pzt", u"Sal", u"Çar", u"Per", u"Cum", u"Cmt", u"Paz"};

QString pick(const char16_t* const* names, int count, int index)
{
    // Numbers are 1-based and the tables 0-based. An index outside the table gives an empty text.
    return index >= 1 && index <= count ? QString::fromUtf16(names[index - 1]) : QString();
}

// The "/" is a token that prints kDateSep, so the output has dots.
const QString kShortDateFormat = QStringLiteral("dd/mm/yyyy");
const QString kLongDateFormat = QStringLiteral("dd/mm/yyyy dddd");
const QString kShortTimeFormat = QStringLiteral("hh:nn");
const QString kLongTimeFormat = QStringLiteral("hh:nn:ss");

// ASCII only: a Turkish dotless/dotted i must never come out of a token test.
char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool startsWithAscii(const QString& s, qsizetype i, QLatin1String word)
{
    // Checked first, because the loop reads word.size() characters from i on.
    if (i + word.size() > s.size())
        return false;
    for (qsizetype k = 0; k < word.size(); ++k)
        if (asciiUpper(s[i + k].unicode()) != asciiUpper(char16_t(word[k].unicode())))
            return false;
    return true;
}

// Whether an am/pm marker follows `from`, which turns "h" to the 12-hour clock.
bool twelveHourAfter(const QString& p, qsizetype from)
{
    qsizetype i = from;
    while (i < p.size()) {
        if (isQuote(p[i])) {
            // Letters inside a literal must not switch the clock to twelve hours.
            i = skipQuoted(p, i);
            continue;
        }
        if (startsWithAscii(p, i, QLatin1String("am/pm")) || startsWithAscii(p, i, QLatin1String("a/p"))
            || startsWithAscii(p, i, QLatin1String("ampm")))
            return true;
        ++i;
    }
    return false;
}

// The width is a minimum: pad(5, 2) is "05", pad(123, 1) stays "123".
QString pad(int v, int width) { return QString::number(v).rightJustified(width, u'0'); }

// Appends to `out` and walks the pattern one token at a time; each branch must move i forward or
// the loop does not end. The recursive calls pass the fixed formats above, which hold no token
// that recurses again, so the nesting stops after one level.
void appendDateTime(QString& out, const QString& p, const QDate& date, const QTime& time)
{
    char16_t lastToken = 0;
    qsizetype i = 0;
    while (i < p.size()) {
        const char16_t c = p[i].unicode();
        char16_t token = asciiUpper(c);
        if (isAsciiLetter(c)) {
            // "m" means minutes when the last letter token was an hour, whatever separators lie
            // between: in "hh:mm dd/mm" the first "mm" is minutes, and the second, coming after
            // "dd", is the month.
            if (token == u'M' && lastToken == u'H')
                token = u'N';
            lastToken = token;
        }
        // Counts a run in either case and moves i past it, so code after the call sees the rest of
        // the pattern.
        auto runOf = [&](char16_t letter) {
            qsizetype n = 0;
            while (i + n < p.size() && asciiUpper(p[i + n].unicode()) == letter)
                ++n;
            i += n;
            return int(n);
        };
        switch (token) {
        case u'\'':
        case u'"': {
            const qsizetype next = skipQuoted(p, i);
            // As in applySection, an unclosed literal is taken to the end.
            const qsizetype innerEnd = (p[next - 1] == p[i] && next - 1 > i) ? next - 1 : next;
            out += p.mid(i + 1, innerEnd - i - 1);
            i = next;
            break;
        }
        case u'Y': {
            const int n = runOf(u'Y');
            out += n <= 2 ? pad(date.year() % 100, 2) : pad(date.year(), 4);
            break;
        }
        case u'M': {
            const int n = runOf(u'M');
            if (n <= 2)
                out += pad(date.month(), n);
            else
                out += n == 3 ? turkishShortMonthName(date.month()) : turkishMonthName(date.month());
            break;
        }
        case u'N': {
            const int n = runOf(asciiUpper(c));  // "m" read as minutes, or "n"
            out += pad(time.minute(), n >= 2 ? 2 : 1);
            break;
        }
        case u'D': {
            const int n = runOf(u'D');
            if (n <= 2)
                out += pad(date.day(), n);
            else if (n == 3)
                out += turkishShortDayName(date.dayOfWeek());
            else if (n == 4)
                out += turkishDayName(date.dayOfWeek());
            else
                appendDateTime(out, n == 5 ? kShortDateFormat : kLongDateFormat, date, time);
            break;
        }
        case u'H': {
            const int n = runOf(u'H');
            int h = time.hour();
            // i already stands behind the hour token. Hour 0 and hour 12 both show as 12, hour 13
            // as 1.
            if (twelveHourAfter(p, i)) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += pad(h, n >= 2 ? 2 : 1);
            break;
        }
        case u'S': {
            const int n = runOf(u'S');
            out += pad(time.second(), n >= 2 ? 2 : 1);
            break;
        }
        case u'Z': {
            const int n = runOf(u'Z');
            // Below three letters the value is not padded: 7 ms is "7" with "z" and "007" with
            // "zzz".
            out += pad(time.msec(), n >= 3 ? 3 : 1);
            break;
        }
        case u'T': {
            const int n = runOf(u'T');
            appendDateTime(out, n == 1 ? kShortTimeFormat : kLongTimeFormat, date, time);
            break;
        }
        case u'C': {
            // Takes a single letter, unlike the tokens that read a whole run.
            ++i;
            appendDateTime(out, kShortDateFormat, date, time);
            // Midnight counts as "no time", so the date stands alone.
            if (time != QTime(0, 0)) {
                out += u' ';
                appendDateTime(out, kLongTimeFormat, date, time);
            }
            break;
        }
        case u'A': {
            const bool pm = time.hour() >= 12;
            if (startsWithAscii(p, i, QLatin1String("am/pm"))) {
                // The marker is copied out of the pattern and keeps its case: "AM/PM" gives "PM",
                // "am/pm" gives "pm".
                out += pm ? p.mid(i + 3, 2) : p.mid(i, 2);
                i += 5;
            } else if (startsWithAscii(p, i, QLatin1String("a/p"))) {
                out += pm ? p[i + 2] : p[i];
                i += 3;
            } else if (startsWithAscii(p, i, QLatin1String("ampm"))) {
                out += pm ? QStringLiteral("ÖS") : QStringLiteral("ÖÖ");
                i += 4;
            } else {
                // An "a" that starts no marker is plain text.
                out += p[i++];
            }
            break;
        }
        case u'/':
            out += kDateSep;
            ++i;
            break;
        case u':':
            out += kTimeSep;
            ++i;
            break;
        default:
            out += p[i++];
            break;
        }
    }
}

QString formatParts(const QString& pattern, const QDate& date, const QTime& time)
{
    QString out;
    appendDateTime(out, pattern, date, time);
    return out;
}

[[noreturn]] void badDate(const QString& text)
{
    throw ConvertError::notDate(text);
}

[[noreturn]] void badTime(const QString& text)
{
    throw ConvertError::notTime(text);
}

// The length limit also keeps the toInt() calls that follow from overflowing.
bool allDigits(const QString& s, int minLen, int maxLen)
{
    if (s.size() < minLen || s.size() > maxLen)
        return false;
    for (QChar c : s)
        if (!isDigit(c))
            return false;
    return true;
}

bool parseDate(const QString& s, QDate* out)
{
    qsizetype sepAt = 0;
    while (sepAt < s.size() && isDigit(s[sepAt]))
        ++sepAt;
    if (sepAt == s.size())
        return false;
    // The first character that is not a digit sets the separator. A different one later stays
    // inside its part and fails the digit check: "1.2/2024" splits into "1" and "2/2024".
    const QChar sep = s[sepAt];
    if (sep != u'.' && sep != u'/' && sep != u'-')
        return false;
    const QStringList parts = s.split(sep);
    if (parts.size() != 2 && parts.size() != 3)
        return false;
    if (!allDigits(parts[0], 1, 2) || !allDigits(parts[1], 1, 2))
        return false;
    // Used when the text has just a day and a month.
    int year = QDate::currentDate().year();
    if (parts.size() == 3) {
        const QString& y = parts[2];
        if (allDigits(y, 1, 2)) {
            const int yy = y.toInt();
            year = yy < 50 ? 2000 + yy : 1900 + yy;
        } else if (allDigits(y, 4, 4)) {
            year = y.toInt();
        } else {
            // A year of three digits is refused rather than guessed at.
            return false;
        }
    }
    const QDate d(year, parts[1].toInt(), parts[0].toInt());
    // Rejects days the month does not have, such as 31.02.
    if (!d.isValid() || year < 1)
        return false;
    *out = d;
    return true;
}

bool parseTime(const QString& s, QTime* out)
{
    const QStringList parts = s.split(kTimeSep);
    if (parts.size() != 2 && parts.size() != 3)
        return false;
    for (const QString& part : parts)
        if (!allDigits(part, 1, 2))
            return false;
    const int h = parts[0].toInt();
    const int m = parts[1].toInt();
    const int sec = parts.size() == 3 ? parts[2].toInt() : 0;
    // "24:00" is refused; the day ends at 23:59:59.
    if (h > 23 || m > 59 || sec > 59)
        return false;
    *out = QTime(h, m, sec);
    return true;
}

} // namespace

// ---- numbers -----------------------------------------------------------------------------------

QString formatFloat(const QString& pattern, double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const QStringList texts = splitSections(pattern);
    // An empty first section means general format for the whole call, whatever the other sections
    // say.
    if (texts[0].isEmpty())
        return generalFormat(value, 15);
    const Decimal exact = toDecimal(value);
    const Section positive = scanSection(texts[0]);

    // The section is chosen on the value as the first section rounds it, so a negative amount
    // that rounds to zero shows as zero, without a minus sign.
    Section chosen = positive;
    bool minus = false;
    if (roundFor(positive, exact).isZero()) {
        // If the zero section is missing or empty, the first section shows the zero.
        if (texts.size() > 2 && !texts[2].isEmpty())
            chosen = scanSection(texts[2]);
    } else if (exact.negative) {
        // A negative section gets no automatic minus and must bring its own mark: "0.00;(0.00)"
        // shows -5 as "(5,00)".
        if (texts.size() > 1 && !texts[1].isEmpty())
            chosen = scanSection(texts[1]);
        else
            minus = true;
    }
    // From 1e18 on a number has 19 or more integer digits, while toDecimal keeps 18, so the
    // pattern is given up for the general format.
    if (!chosen.scientific && std::fabs(value) >= 1e18)
        return generalFormat(value, 15);
    // Rounds again from the exact digits, since the chosen section may have other decimals than
    // the first; rounding the rounded value could shift the last digit.
    return applySection(chosen, roundFor(chosen, exact), minus);
}

QString floatToStr(double value) { return generalFormat(value, 15); }

bool tryStrToFloat(const QString& text, double* out)
{
    double v = 0;
    if (!parseNumber(QStringView(text).trimmed(), kDecimalSep, &v))
        return false;
    // `out` may be null when the caller just wants to know whether the text is a number.
    if (out)
        *out = v;
    return true;
}

double strToFloat(const QString& text)
{
    double v = 0;
    if (!tryStrToFloat(text, &v))
        badFloat(text);
    return v;
}

double parseTypedAmount(const QString& text)
{
    QString s = text.trimmed();
    // One "." without a "," that is not followed by exactly three digits cannot group
    // thousands: it is a decimal point typed out of habit ("42.3456", "12.5").
    const qsizetype dot = s.indexOf(kThousandSep);
    if (dot >= 0 && s.count(kThousandSep) == 1 && !s.contains(kDecimalSep)) {
        qsizetype digits = 0;
        while (dot + 1 + digits < s.size() && isDigit(s[dot + 1 + digits]))
            ++digits;
        // Three digits leave the dot a thousands separator. With none, as in "12.", the text stays
        // as it is and parseAmount refuses it.
        if (digits > 0 && digits != 3)
            s[dot] = kDecimalSep;
    }
    return parseAmount(s);
}

double parseAmount(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return 0;
    // Check the grouping, then read the text with the separators taken out.
    QString plain;
    qsizetype i = 0;
    // The sign is copied first so that groupStart points at the first digit and the sign does not
    // count towards the group's length.
    if (s[i] == u'+' || s[i] == u'-')
        plain += s[i++];
    const qsizetype groupStart = i;
    while (i < s.size() && isDigit(s[i]))
        plain += s[i++];
    if (i < s.size() && s[i] == kThousandSep) {
        const qsizetype firstGroup = i - groupStart;
        // "1234.567" fails for four leading digits, "0.500" for the leading zero, ".500" for
        // having none.
        if (firstGroup < 1 || firstGroup > 3 || s[groupStart] == u'0')
            badFloat(text);
        while (i < s.size() && s[i] == kThousandSep) {
            ++i;
            for (int k = 0; k < 3; ++k) {
                if (i >= s.size() || !isDigit(s[i]))
                    badFloat(text);
                plain += s[i++];
            }
            // A fourth digit after the separator means it was not grouping: "1.2345" is refused.
            if (i < s.size() && isDigit(s[i]))
                badFloat(text);
        }
    }
    // Whatever follows the integer part is passed on unchecked. A dot in it makes parseNumber
    // fail, since "," is the decimal symbol: "1.234,5" becomes "1234,5", but "1,234.5" is refused.
    plain += QStringView(s).mid(i);
    double v = 0;
    if (!parseNumber(plain, kDecimalSep, &v))
        badFloat(text);
    return v;
}

qint64 strToInt64(const QString& text)
{
    qint64 v = 0;
    if (!parseWhole(text, &v))
        throw ConvertError::notInteger(text);
    return v;
}

int strToInt(const QString& text)
{
    qint64 v = 0;
    // The range is checked on the 64-bit value, before the cast could cut it.
    if (!parseWhole(text, &v) || v < INT_MIN || v > INT_MAX)
        throw ConvertError::notInteger(text);
    return int(v);
}

namespace {

// "1.500", "-12.345": the session format's thousands separator, a leading group of one to
// three digits (not a lone 0) and a dot with exactly three digits after it.
bool dotGroupsThousands(const QString& s)
{
    const qsizetype from = s.startsWith(u'+') || s.startsWith(u'-') ? 1 : 0;
    const qsizetype dot = s.indexOf(u'.');
    const qsizetype lead = dot - from;
    // The length test comes first: it makes sure that there is a digit position to read at `from`.
    // In "-12.345", from is 1, dot is 3 and lead is 2, with three characters after the dot.
    if (lead < 1 || lead > 3 || s.at(from) == u'0' || s.size() - dot - 1 != 3)
        return false;
    for (qsizetype i = from; i < s.size(); ++i)
        if (i != dot && !isDigit(s.at(i)))
            return false;
    return true;
}

} // namespace

double readStoredNumber(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return 0;
    const qsizetype lastDot = s.lastIndexOf(u'.');
    const qsizetype lastComma = s.lastIndexOf(u',');
    QChar decimal;
    QChar grouping;
    if (lastDot >= 0 && lastComma >= 0) {
        // The symbol further right is the decimal one: "1.234,5" and "1,234.5" both read as
        // 1234.5.
        decimal = lastDot > lastComma ? u'.' : u',';
        grouping = lastDot > lastComma ? u',' : u'.';
    } else if (lastDot >= 0 || lastComma >= 0) {
        const QChar sym = lastDot >= 0 ? u'.' : u',';
        // A lone comma is not tested for groups of three, so "1,234" is a little over one while
        // "1.234" is 1234.
        if (s.count(sym) > 1 || (sym == u'.' && dotGroupsThousands(s)))
            grouping = sym;
        else
            decimal = sym;
    }
    QString plain = s;
    if (!grouping.isNull()) {
        // Grouping symbols after the decimal symbol are not thousands separators.
        const qsizetype decAt = decimal.isNull() ? s.size() : s.lastIndexOf(decimal);
        if (s.indexOf(grouping, decAt) >= 0)
            badFloat(text);
        plain.remove(grouping);
    }
    double v = 0;
    // A text without a decimal symbol holds no comma by now, so the fallback does not change how
    // it is read.
    if (!parseNumber(plain, decimal.isNull() ? kDecimalSep : decimal, &v))
        badFloat(text);
    return v;
}

// ---- dates -----------------------------------------------------------------------------------

QString formatDateTime(const QString& pattern, const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    return formatParts(pattern, value.date(), value.time());
}

QString formatDateTime(const QString& pattern, const QDate& value)
{
    if (!value.isValid())
        return QString();
    // A pattern with time tokens shows midnight here, and "c" leaves the time out.
    return formatParts(pattern, value, QTime(0, 0));
}

QString formatDateTime(const QString& pattern, const QTime& value)
{
    if (!value.isValid())
        return QString();
    return formatParts(pattern, QDate(1899, 12, 30), value);
}

QString dateToStr(const QDate& d) { return formatDateTime(kShortDateFormat, d); }
QString timeToStr(const QTime& t) { return formatDateTime(kLongTimeFormat, t); }
QString shortTimeToStr(const QTime& t) { return formatDateTime(kShortTimeFormat, t); }

QString dateTimeToStr(const QDateTime& dt)
{
    return formatDateTime(kShortDateFormat + u' ' + kLongTimeFormat, dt);
}

QString valueToStr(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return floatToStr(v.toDouble());
    case QMetaType::QDate:
        return dateToStr(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // A timestamp at exactly midnight looks the same as a plain date, so the text does not
        // tell the two apart.
        return dt.time() == QTime(0, 0) ? dateToStr(dt.date()) : dateTimeToStr(dt);
    }
    case QMetaType::QTime:
        return timeToStr(v.toTime());
    default:
        return v.toString();
    }
}

QDate strToDate(const QString& text)
{
    QDate d;
    if (!parseDate(text.trimmed(), &d))
        badDate(text);
    return d;
}

QTime strToTime(const QString& text)
{
    QTime t;
    if (!parseTime(text.trimmed(), &t))
        badTime(text);
    return t;
}

QDateTime strToDateTime(const QString& text)
{
    const QString s = text.trimmed();
    // The first blank divides date from time. The text is trimmed, so something follows that
    // blank, and further blanks before the time are trimmed off below.
    const qsizetype blank = s.indexOf(u' ');
    QDate d;
    QTime t(0, 0);
    if (!parseDate(blank < 0 ? s : s.left(blank), &d)
        || (blank >= 0 && !parseTime(s.mid(blank).trimmed(), &t)))
        throw ConvertError::notDateTime(text);
    return QDateTime(d, t);
}

QString turkishMonthName(int month) { return pick(kMonths, 12, month); }
QString turkishDayName(int dayOfWeek) { return pick(kDays, 7, dayOfWeek); }
QString turkishShortMonthName(int month) { return pick(kShortMonths, 12, month); }
QString turkishShortDayName(int dayOfWeek) { return pick(kShortDays, 7, dayOfWeek); }

} // namespace talvo::fmt
