#pragma once
// Our layer over Qt's Firebird driver: connections that know how to reopen themselves,
// prepared statements that throw typed errors, and error kinds told apart by SQLCODE.
#include "platform/Errors.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>

namespace talvo {

struct ConnectionParams {
    QString database;   // file path on the server (or locally)
    QString server;     // empty: embedded engine on a local path; else "host" or "host/port"
    QString user;
    QString password;

    bool remote() const { return !server.isEmpty(); }
    // "host/port:path" for a server, the path alone otherwise.
    QString connectString() const;
};

enum class DbErrorKind {
    Other,
    DuplicateKey,     // -803
    UpdateConflict,   // -913 (also deadlock)
    LostConnection,   // -902
    SqlFault,         // -104 / -204 / -206: a fault in our own SQL
    ConnectFailed,
    TooLong,          // -802 string right truncation: a text longer than its column
};

// The message is what a user may read: the kind in Turkish and the engine's own words, never
// the statement (kept apart in statement() for the developer).
class DbError : public Error {
public:
    DbError(QString message, int sqlcode, DbErrorKind kind, QString statement = {})
        : Error(std::move(message), QStringLiteral("EDatabaseError")), m_sqlcode(sqlcode), m_kind(kind),
          m_statement(std::move(statement)) {}
    int sqlcode() const { return m_sqlcode; }
    DbErrorKind kind() const { return m_kind; }
    const QString& statement() const { return m_statement; }

    static DbErrorKind kindOf(int sqlcode);
    // The first line of an engine error's message: what kind of failure it was.
    static QString kindText(DbErrorKind kind);

private:
    int m_sqlcode;
    DbErrorKind m_kind;
    QString m_statement;
};

// The refusal of a typed text holding a NUL character: as SQL text the driver would end the
// statement there, and as a value it is no text a user meant.
QString nulCharacterMessage();

class SqlQuery;

// How the transactions of a connection read and wait. Every one reads the latest committed
// version of a row and never waits to read; a write that finds a row another transaction
// holds waits at most lockTimeoutSec and then fails as a conflict (DbErrorKind::UpdateConflict).
struct TransactionOptions {
    static constexpr int kLockTimeoutSec = 3;
    bool readOnly = false;                 // reads only, and never waits: the read connection
    int lockTimeoutSec = kLockTimeoutSec;  // 0: a held row fails at once
};

// Whether the options reach the engine (the client library's entry point was replaced as
// this program was loaded); false until the first transaction has started.
bool transactionOptionsInEffect();

// One Firebird attachment. Queries are short-lived (prepared, run, read, dropped); a
// prepared statement never outlives the transaction it was prepared in.
// A server that goes away marks the connection lost (the transaction it had is gone, the
// caller gets a LostConnection error); the next statement or transaction opens it again,
// retrying briefly, and ConnectionStatus tells the windows meanwhile.
class DbConnection {
public:
    explicit DbConnection(QString role);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    void open(const ConnectionParams& params);   // throws DbError(ConnectFailed)
    // For the transactions that start from now on, also after the next open.
    void setTransactionOptions(const TransactionOptions& options);
    const TransactionOptions& transactionOptions() const { return m_options; }
    void close();
    void reopen();                               // close and open with the same parameters
    bool isOpen() const;
    // The server went away and the attachment was not opened again yet.
    bool isLost() const { return m_lost; }
    // Opens a lost attachment again, a few times with short pauses; throws
    // DbError(LostConnection) while the server does not answer. Nothing to do otherwise.
    void reattach();
    const ConnectionParams& params() const { return m_params; }
    const QString& role() const { return m_role; }
    // Counts opens; statements prepared under an older generation must be prepared again.
    int generation() const { return m_generation; }

    void startTransaction();
    void commit();
    void rollback();                             // never throws; no-op when none is active
    bool inTransaction() const { return m_inTransaction; }
    // The active transaction's serial, 0 when none is active.
    quint64 activeTransaction() const { return m_inTransaction ? m_transactionSerial : 0; }

    SqlQuery query(const QString& sql);          // prepared now; throws DbError
    // Runs one statement with positional or named values; returns rows affected.
    int exec(const QString& sql, const QVariantMap& binds = {});
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantMap& binds = {});

    QSqlDatabase& qdb() { return m_db; }

    // Turns a failed QSqlQuery/QSqlDatabase error into our typed error; a lost server marks
    // the connection lost so that its next use opens it again.
    [[noreturn]] void fail(const QSqlError& err, const QString& context);
    static bool isLostError(const QSqlError& err);

private:
    friend class SqlQuery;
    void markLost();
    void registerHandle();
    void forgetHandle();
    QString m_role;
    TransactionOptions m_options;
    unsigned int m_handle = 0;   // the attachment's handle while it is registered
    QString m_connName;
    QString m_statusKey;   // the first connection name: stays when the driver is replaced
    QSqlDatabase m_db;
    ConnectionParams m_params;
    int m_generation = 0;
    bool m_inTransaction = false;
    quint64 m_transactionSerial = 0;
    bool m_staleDriver = false;
    bool m_lost = false;
};

// A prepared statement. bind() by name (":name" in the text), exec() runs it, next()/value()
// read rows. Every failure throws DbError; a text value with a NUL character is refused
// (Error with nulCharacterMessage()). The driver ties a statement to the transaction it
// was prepared in (or to a transaction of its own when none was active): exec() refuses to run
// it in another one, or after the connection was opened again.
class SqlQuery {
public:
    SqlQuery(DbConnection& conn, const QString& sql);
    SqlQuery(SqlQuery&&) noexcept = default;

    SqlQuery& bind(const QString& name, const QVariant& value);
    SqlQuery& bindAll(const QVariantMap& binds);
    void clearBinds();                           // every parameter back to NULL
    SqlQuery& exec();
    bool next();
    QVariant value(int column) const;
    QVariant value(const QString& column) const;   // case-insensitive column name
    QString str(const QString& column) const { return value(column).toString(); }
    int rowsAffected() const;
    QStringList columnNames() const;
    int generation() const { return m_generation; }
    QSqlQuery& raw() { return *m_q; }

private:
    DbConnection* m_conn;
    std::unique_ptr<QSqlQuery> m_q;
    QString m_sql;
    QStringList m_paramNames;
    int m_generation = 0;
    quint64 m_transaction = 0;   // serial of the transaction it was prepared in, 0 for none
    // column index by case-folded name: the driver builds its record anew on every call
    mutable QHash<QString, int> m_columnIndex;
};

// Firebird's own API for what Qt's driver cannot do: creating a database file.
struct CreateOptions {
    int pageSize = 16384;
    bool forcedWrites = true;   // off only for throw-away test databases
};
void createDatabase(const ConnectionParams& params, const CreateOptions& opts = {});

// Points the Firebird client at our private root (firebird.conf, lock folder) before any
// database call. Looks at TALVO_FIREBIRD_ROOT, then "<program folder>/firebird".
// Returns the root in use, empty when none was found. Call it after the application object
// is made (that sets the process locale, which this puts back to C).
QString initFirebirdEnvironment(const QString& exeFolder);

} // namespace talvo
