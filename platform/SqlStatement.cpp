/*
 * Tells what a statement is in two ways: the client library is asked about a handle the driver has
 * already prepared, or the text itself is scanned when nothing is prepared yet. The handle route
 * serves both the kind and the plan, and falls back to Unknown or an empty text when no answer
 * comes. The remaining functions run a query for its first column and build statement texts with
 * named placeholders from a column map. No state is kept between calls.
 */
#include "platform/SqlStatement.h"

#include "platform/Database.h"

#include <QSqlDriver>
#include <QSqlResult>
#include <algorithm>
#include <ibase.h>

namespace talvo {

namespace {

// Qt's Firebird driver hands out its statement handle (an unsigned int in the client API).
isc_stmt_handle handleOf(SqlQuery& query)
{
    const QSqlResult* result = query.raw().result();
    const QSqlDriver* driver = query.raw().driver();
    if (!result || !driver || driver->dbmsType() != QSqlDriver::Interbase)
        return 0;
    const QVariant h = result->handle();
    // The size is compared before the cast below, since the variant's bytes are read as a handle
    // without any conversion.
    if (!h.isValid() || h.metaType().sizeOf() != sizeof(isc_stmt_handle))
        return 0;
    return *static_cast<const isc_stmt_handle*>(h.constData());
}

} // namespace

SqlStatementKind statementKind(SqlQuery& query)
{
    isc_stmt_handle stmt = handleOf(query);
    if (!stmt)
        return SqlStatementKind::Unknown;
    ISC_STATUS_ARRAY status{};
    const char items[] = {isc_info_sql_stmt_type};
    char buffer[16] = {};
    if (isc_dsql_sql_info(status, &stmt, sizeof(items), items, sizeof(buffer), buffer) || buffer[0] != isc_info_sql_stmt_type)
        return SqlStatementKind::Unknown;
    // The answer is one item byte, a two-byte length with the low byte first, then the value: a
    // length of 04 00 means four value bytes from offset 3.
    const short len = short(isc_vax_integer(buffer + 1, 2));
    switch (isc_vax_integer(buffer + 3, len)) {
    case isc_info_sql_stmt_select: return SqlStatementKind::Select;
    case isc_info_sql_stmt_select_for_upd: return SqlStatementKind::SelectForUpdate;
    case isc_info_sql_stmt_insert: return SqlStatementKind::Insert;
    case isc_info_sql_stmt_update: return SqlStatementKind::Update;
    case isc_info_sql_stmt_delete: return SqlStatementKind::Delete;
    case isc_info_sql_stmt_ddl: return SqlStatementKind::Ddl;
    case isc_info_sql_stmt_exec_procedure: return SqlStatementKind::ExecProcedure;
    default: return SqlStatementKind::Other;
    }
}

QString statementPlan(SqlQuery& query)
{
    isc_stmt_handle stmt = handleOf(query);
    if (!stmt)
        return {};
    ISC_STATUS_ARRAY status{};
    const char items[] = {isc_info_sql_get_plan};
    // The size is passed as a short, so it must stay below 32768.
    QByteArray buffer(32000, char(0));
    if (isc_dsql_sql_info(status, &stmt, sizeof(items), items, short(buffer.size()), buffer.data())
        || buffer.at(0) != isc_info_sql_get_plan)
        return {};
    const int len = int(isc_vax_integer(buffer.constData() + 1, 2));
    // The length is capped at the 31997 bytes that follow the three-byte header, so the read stays
    // inside the buffer.
    return QString::fromUtf8(buffer.constData() + 3, std::min(len, int(buffer.size()) - 3)).trimmed();
}

bool startsAsSelect(const QString& sql)
{
    int i = 0;
    const int n = int(sql.size());
    while (i < n) {
        if (sql.at(i).isSpace()) {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            // Stops on the newline itself, which the next round skips as a blank.
            while (i < n && sql.at(i) != u'\n')
                ++i;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
            if (end < 0)
                return false;
            i = end + 2;
        } else {
            break;
        }
    }
    int j = i;
    while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_' || sql.at(j) == u'$'))
        ++j;
    // The whole word is compared, so "selection" is refused, and "(select" gives an empty word and
    // false.
    const QString word = sql.mid(i, j - i);
    return word.compare(QLatin1String("select"), Qt::CaseInsensitive) == 0
           || word.compare(QLatin1String("with"), Qt::CaseInsensitive) == 0;
}

QStringList firstColumn(DbConnection& db, const QString& sql, const QVariantMap& binds)
{
    QStringList l;
    SqlQuery q = db.query(sql);
    q.bindAll(binds).exec();
    // A NULL becomes an empty string, so the list keeps one entry per row.
    while (q.next())
        l << q.value(0).toString();
    return l;
}

QString assignments(const QVariantMap& columns)
{
    QStringList set;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        set << it.key() + QStringLiteral(" = :") + it.key();
    return set.join(QStringLiteral(", "));
}

QString insertStatement(const QString& table, const QVariantMap& columns)
{
    QStringList ad, param;
    // One loop fills both lists, so each placeholder stands at its column's position.
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        ad << it.key();
        param << QLatin1Char(':') + it.key();
    }
    return QStringLiteral("insert into %1 (%2) values (%3)").arg(table, ad.join(u','), param.join(u','));
}

} // namespace talvo
