#pragma once
// Builds and updates the kinds of database from the numbered SQL scripts compiled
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
    Agenda,      // Shaduler.fdb of an agenda folder
};

struct SqlScript {
    QString name;   // file name, e.g. "0001_core_tables.sql"; the order of application
    QString text;
};

// A script that could not be applied: which one, which statement (1-based), and why.
// The message names the script and the statement number, never the statement text.
class SchemaUpdateError : public DbError {
public:
    SchemaUpdateError(const QString& script, int statementNo, const QString& statement, const DbError& cause);
    const QString& script() const { return m_script; }
    int statementNo() const { return m_statementNo; }   // 0: the commit or the bookkeeping
    const QString& statement() const { return m_statement; }

private:
    QString m_script;
    int m_statementNo;
    QString m_statement;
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

    // Runs every script the database lacks, in order; returns the names it ran. For a
    // company database (and after the demo scripts) it then hashes the passwords and security answers still in clear.
    //
    // Firebird runs DDL inside a transaction and reports some failures only at commit (a
    // constraint the rows break), but a statement cannot use a table or column made earlier
    // in the same transaction. So a script runs in as few transactions as that allows: each
    // run of DDL statements is one, each run of data statements is one, every commit checked;
    // a script of one kind is one transaction together with its version row. When a later
    // part fails, the parts already committed are taken back where their inverse is known
    // (the objects they created dropped); otherwise they are remembered (sys_schema_adim),
    // and the next update resumes after them. A failing script is never recorded.
    //
    // Updates of one database are serialised: a second updater waits on the lock row
    // (sys_schema_kilit) the first holds in an open transaction, then sees its scripts.
    // Throws SchemaUpdateError.
    static QStringList update(DbConnection& db, SchemaKind kind);
    static QStringList update(DbConnection& db, const QList<SqlScript>& scripts);

    // Replaces every clear-text kullanici.parola and gcevap by its salted hash, in one
    // transaction; a value changed meanwhile is left for the next run. Returns the values hashed.
    static int hashClearSecrets(DbConnection& db);
};

} // namespace talvo
