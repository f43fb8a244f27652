#pragma once
// Builds and updates the two kinds of database from the numbered SQL scripts compiled
// into the program. A database remembers which scripts it has (table sys_schema_version),
// so an older company database is brought up to date by running only the newer scripts.
#include "platform/Database.h"

#include <QString>
#include <QStringList>

namespace talvo {

enum class SchemaKind {
    Companies,   // FIRMALAR.FDB
    Company,     // one company-and-period database (and its template TALVO0.FDB)
    Demo,        // sample rows of the demo company only; never in the template
};

struct SqlScript {
    QString name;   // file name, e.g. "0001_core_tables.sql"; the order of application
    QString text;
};

class SchemaUpdater {
public:
    // Scripts of a kind in the order they apply.
    static QList<SqlScript> scripts(SchemaKind kind);

    // Splits a script into statements: ";" ends a statement outside quotes and comments;
    // "SET TERM x ;" changes the terminator for PSQL bodies.
    static QStringList splitStatements(const QString& script);

    // Names of the scripts the database already has.
    static QStringList appliedScripts(DbConnection& db);

    // Runs every script the database lacks, in order; returns the names it ran.
    // Each statement commits on its own (Firebird needs DDL committed before use); a
    // script is recorded only when all its statements ran. Throws DbError naming the
    // script and statement that failed.
    static QStringList update(DbConnection& db, SchemaKind kind);
    static QStringList update(DbConnection& db, const QList<SqlScript>& scripts);
};

} // namespace talvo
