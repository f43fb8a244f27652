#pragma once
// The one place that turns numbers and dates into user-visible text and back.
// Session formats: thousands ".", decimal ",", dates "dd.mm.yyyy", short time "HH:mm",
// long time "HH:mm:ss". Patterns follow the Delphi FormatFloat / FormatDateTime rules
// (in a pattern "," asks for thousands separators and "." marks the decimal point; the
// output uses the session's symbols).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace talvo::fmt {

inline constexpr QChar kThousandSep = u'.';
inline constexpr QChar kDecimalSep = u',';
inline constexpr QChar kDateSep = u'.';
inline constexpr QChar kTimeSep = u':';

// Delphi FormatFloat: "###,##0.00", "###,###.00", "###,##0.0000", "###,##0", "0.00", "#.##0,###",
// sections "pos;neg;zero", quoted literals.
QString formatFloat(const QString& pattern, double value);

// Delphi FloatToStr: shortest text of up to 15 significant digits, decimal ",", no thousands.
QString floatToStr(double value);

// Delphi StrToFloat with the session format: optional sign, digits, one "," decimal, exponent;
// blanks at both ends ignored. No thousands separators. Throws ConvertError.
double strToFloat(const QString& text);
bool tryStrToFloat(const QString& text, double* out);

// A typed amount: "1.234.567,89", "12,5", "-3", " 7 ". A "." is accepted only as a thousands
// separator (followed by exactly three digits); "12.5" is refused, and so is a first group of
// more than three digits or one that starts with 0 ("1234.567", "0.500"). Empty gives 0.
// Throws ConvertError.
double parseAmount(const QString& text);

// An amount typed into a grid cell: as parseAmount, but a single "." in a text without ","
// that is not followed by exactly three digits cannot group thousands and is read as the
// decimal point ("42.3456", "12.5"); "1.234" stays one thousand two hundred thirty-four.
double parseTypedAmount(const QString& text);

// Whole numbers ("int" preferences and the like); blanks at both ends ignored. Throws ConvertError.
int strToInt(const QString& text);
qint64 strToInt64(const QString& text);

// Numbers kept as text in preference tables: written in the session format, read tolerantly.
// When both "." and "," occur, the last one is the decimal symbol and the other is skipped as
// thousands separator ("1.234,5", "1,234.5"); a dot followed by exactly three digits groups
// thousands as the session format writes them ("1.500" = 1500, "0.500" = 0,5); any other
// symbol that occurs once alone is the decimal symbol ("0.5", "0,5", "1,234" = 1,234); a
// symbol repeated alone groups thousands ("1.234.567"). Exponent allowed, empty gives 0.
// Throws ConvertError.
double readStoredNumber(const QString& text);

// Delphi FormatDateTime patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz
// am/pm, "/" date separator, ":" time separator, quoted literals. Turkish day and month names.
// An invalid value gives the empty text. The QDate form takes midnight; the QTime form takes
// Delphi's zero date 30.12.1899.
QString formatDateTime(const QString& pattern, const QDateTime& value);
QString formatDateTime(const QString& pattern, const QDate& value);
QString formatDateTime(const QString& pattern, const QTime& value);

QString dateToStr(const QDate& d);           // "dd.mm.yyyy"
QString timeToStr(const QTime& t);           // long time "HH:mm:ss"
QString shortTimeToStr(const QTime& t);      // "HH:mm"
QString dateTimeToStr(const QDateTime& dt);  // "dd.mm.yyyy HH:mm:ss"
// A field's value as the session shows it: a real number as floatToStr, a date, a time, a
// timestamp (a plain date at midnight); anything else as its own text, null as "".
QString valueToStr(const QVariant& v);
// "d.m.yyyy", "dd.mm.yy", "d.m" (current year); "." "/" or "-" between the parts (one kind).
// A year of one or two digits is 2000 + yy when yy < 50, otherwise 1900 + yy.
QDate strToDate(const QString& text);        // throws ConvertError
QTime strToTime(const QString& text);        // "HH:mm" or "HH:mm:ss"; throws ConvertError
QDateTime strToDateTime(const QString& text); // a date, optionally blanks and a time

QString turkishMonthName(int month);         // "Ocak" .. "Aralık"; "" outside 1..12
QString turkishDayName(int dayOfWeek);       // Qt day numbers 1 = Monday .. 7 = "Pazar"
QString turkishShortMonthName(int month);    // "Oca" .. "Ara"
QString turkishShortDayName(int dayOfWeek);  // "Pzt" .. "Paz"

} // namespace talvo::fmt
