#pragma once
// The few pieces of SQL text that must be built rather than bound: condition texts that
// other screens paste into their WHERE clauses.
#include <QString>
#include <QStringList>

namespace talvo {

// value as an SQL string literal: in single quotes, embedded quotes doubled. A NUL
// character throws Error with a message for the user.
QString sqlQuote(const QString& value);

// name when it is a plain (optionally dotted) column name, [A-Za-z_][A-Za-z0-9_.]*;
// anything else throws Error, so no text but a name can reach the SQL.
QString sqlIdentifier(const QString& name);

// " and <column> in (...)" over the values as quoted literals, to paste after a WHERE
// clause; the column is the program's own name.
QString sqlAndIn(const QString& column, const QStringList& values);

} // namespace talvo
