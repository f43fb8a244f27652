/*
 * Turns values and names into text that can be pasted into SQL: values are escaped and quoted,
 * names are checked and returned unchanged, and unusable input throws.
 */
#include "core/SqlText.h"

#include "platform/Database.h"
#include "platform/Errors.h"

namespace talvo {

QString sqlQuote(const QString& value)
{
    // the driver takes the statement as a C string: a NUL would end it there
    if (value.contains(QChar(u'\0')))
        throw Error(nulCharacterMessage());
    QString s = value;
    // a'b becomes 'a''b', so a quote inside the value cannot end the literal.
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

namespace {
bool asciiLetterOrUnderscore(QChar c)
{
    // Plain ranges, because isLetter() would also accept letters such as ş.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}
} // namespace

QString sqlIdentifier(const QString& name)
{
    // The empty test comes first because front() needs a character.
    bool ok = !name.isEmpty() && asciiLetterOrUnderscore(name.front());
    for (qsizetype i = 1; ok && i < name.size(); ++i) {
        const QChar c = name.at(i);
        ok = asciiLetterOrUnderscore(c) || (c >= u'0' && c <= u'9') || c == u'.';
    }
    if (!ok)
        throw Error(QStringLiteral("Geçersiz alan adı: \"%1\"").arg(name));
    return name;
}

QString sqlAndIn(const QString& column, const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values)
        quoted << sqlQuote(v);
    return QStringLiteral(" and %1 in (%2)").arg(column, quoted.join(u','));
}

} // namespace talvo
