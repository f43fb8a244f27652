#pragma once
// What kind of statement a text is: Firebird's own answer for a prepared statement, and a
// lexical look for texts from outside (report templates) before anything is prepared.
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talvo {

class DbConnection;
class SqlQuery;

enum class SqlStatementKind {
    Unknown,           // the driver gave no statement handle
    Select,
    SelectForUpdate,
    Insert,
    Update,
    Delete,
    Ddl,
    ExecProcedure,     // also DML with RETURNING and EXECUTE BLOCK without SUSPEND
    Other,             // transaction control, generators, savepoints, blobs
};

// Asks the server (isc_info_sql_stmt_type) about a prepared statement.
SqlStatementKind statementKind(SqlQuery& query);

// The server's plan of a prepared statement (isc_info_sql_get_plan); empty when the driver
// gave no statement handle.
QString statementPlan(SqlQuery& query);

// True when the first word of the text, past blanks and comments, is SELECT or WITH.
bool startsAsSelect(const QString& sql);

// The first column of every row, as text.
QStringList firstColumn(DbConnection& db, const QString& sql, const QVariantMap& binds = {});

// Statements over a map of column name to value, each value bound under its column's name
// (the names are the program's own, never input): "a = :a, b = :b" for an update, and
// "insert into <table> (a, b) values (:a, :b)".
QString assignments(const QVariantMap& columns);
QString insertStatement(const QString& table, const QVariantMap& columns);

} // namespace talvo
