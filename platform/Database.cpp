/*
 * Wraps Qt's QIBASE driver for Firebird: connections with one explicit transaction at a time,
 * prepared statements with named parameters, and database creation through Firebird's own
 * interface. A SqlQuery is prepared in its constructor, notes the connection's generation and
 * transaction, and runs only while both still match. Errors the driver reports for statements go
 * through fail(), which throws a DbError and marks the connection when the server is gone. The
 * next statement or transaction start then calls reattach(), which opens the connection again.
 */
#include "platform/Database.h"

#include "platform/ConnectionStatus.h"
#include "platform/TransactionOptions_p.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>

#include <firebird/Interface.h>

#include <clocale>
#include <utility>

namespace talvo {

// Server "srv/3051" with database "/data/x.fdb" gives "srv/3051:/data/x.fdb"; a local database is
// its bare path.
QString ConnectionParams::connectString() const
{
    return remote() ? server + QLatin1Char(':') + database : database;
}

// ConnectFailed and TooLong do not come from here: the code that throws them picks them itself.
// Code 0, which sqlcodeOf() gives for an unreadable number, ends as Other.
DbErrorKind DbError::kindOf(int sqlcode)
{
    switch (sqlcode) {
    case -803: return DbErrorKind::DuplicateKey;
    case -913: return DbErrorKind::UpdateConflict;
    case -902: return DbErrorKind::LostConnection;
    case -104:
    case -204:
    case -206: return DbErrorKind::SqlFault;
    default: return DbErrorKind::Other;
    }
}

QString DbError::kindText(DbErrorKind kind)
{
    switch (kind) {
    case DbErrorKind::DuplicateKey: return QStringLiteral("Bu anahtarla bir kayıt zaten var (mükerrer kayıt).");
    case DbErrorKind::UpdateConflict:
        return QStringLiteral("Kayıt aynı anda başka bir kullanıcı tarafından değiştiriliyor (çakışma).");
    case DbErrorKind::LostConnection:
        return QStringLiteral("Sunucu bağlantısı koptu: veritabanı sunucusuna ulaşılamıyor. "
                              "Sunucu yeniden açıldığında işlemi tekrarlayın.");
    case DbErrorKind::SqlFault: return QStringLiteral("Veritabanı komutu hatalı.");
    case DbErrorKind::ConnectFailed: return QStringLiteral("Veritabanına bağlanılamadı.");
    case DbErrorKind::TooLong: return QStringLiteral("Girilen metin alanına sığmıyor.");
    case DbErrorKind::Other: break;
    }
    return QStringLiteral("Veritabanı hatası.");
}

namespace {

// Makes Qt connection names unique when several connections share a role. It is atomic because
// connections may be created on different threads.
QAtomicInt g_connectionSerial;

int sqlcodeOf(const QSqlError& err)
{
    bool ok = false;
    const int code = err.nativeErrorCode().toInt(&ok);
    return ok ? code : 0;
}

// Prefers the server's text to the driver's. The result can be empty, and fail() then puts its own
// words in.
QString messageOf(const QSqlError& err)
{
    QString text = err.databaseText().trimmed();
    if (text.isEmpty())
        text = err.driverText().trimmed();
    return text;
}

} // namespace

DbConnection::DbConnection(QString role) : m_role(std::move(role))
{
    m_connName = QStringLiteral("%1#%2").arg(m_role).arg(g_connectionSerial.fetchAndAddRelaxed(1));
    // Stays the same for the life of the object, while open() may change m_connName. Loss and
    // return must be reported under one key, or the lost entry would never be removed.
    m_statusKey = m_connName;
}

DbConnection::~DbConnection()
{
    close();
    // Qt expects no QSqlDatabase copy to be left when a connection is removed, so the member is
    // emptied first.
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connName))
        QSqlDatabase::removeDatabase(m_connName);
}

// close() clears m_lost and reports the connection as back, so the flag is hidden from it and
// restored afterwards. Only a successful open clears it for real. When the open throws, the
// parameters are already stored and a later attempt can use them.
void DbConnection::open(const ConnectionParams& params)
{
    // a lost connection stays lost until an open succeeds
    const bool lost = std::exchange(m_lost, false);
    close();
    m_lost = lost;
    m_params = params;
    if (m_staleDriver) {
        // A new name makes the lookup below fail and leads to addDatabase(), and so to a driver
        // without the old transaction handle.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connName);
        m_connName = QStringLiteral("%1#%2").arg(m_role).arg(g_connectionSerial.fetchAndAddRelaxed(1));
        m_staleDriver = false;
    }
    if (!QSqlDatabase::contains(m_connName))
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connName);
    else
        m_db = QSqlDatabase::database(m_connName, false);
    if (params.remote()) {
        // "host/port" goes to the driver as host and port
        const int slash = params.server.indexOf(QLatin1Char('/'));
        // "srv/3051" becomes host "srv" and port 3051; without a slash, port -1 leaves the choice
        // to the driver.
        if (slash >= 0) {
            m_db.setHostName(params.server.left(slash));
            m_db.setPort(params.server.mid(slash + 1).toInt());
        } else {
            m_db.setHostName(params.server);
            m_db.setPort(-1);
        }
    } else {
        // Set for a local database as well, because a reused connection would otherwise keep the
        // host and port of its previous open.
        m_db.setHostName(QString());
        m_db.setPort(-1);
    }
    m_db.setDatabaseName(params.database);
    m_db.setUserName(params.user);
    m_db.setPassword(params.password);
    m_db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!m_db.open()) {
        const QSqlError err = m_db.lastError();
        throw DbError(DbError::kindText(DbErrorKind::ConnectFailed) + QLatin1Char('\n') + messageOf(err),
                      sqlcodeOf(err), DbErrorKind::ConnectFailed);
    }
    // The new generation makes exec() refuse each statement prepared on an earlier attachment.
    ++m_generation;
    registerHandle();
    if (m_lost) {
        m_lost = false;
        ConnectionStatus::instance().report(m_statusKey, false);
    }
}

void DbConnection::close()
{
    if (m_db.isValid() && m_db.isOpen()) {
        // The driver keeps its transaction handle across close(): end it first, or take a
        // fresh driver at the next open when it cannot be ended (a lost server).
        if (m_inTransaction && !m_db.rollback())
            m_staleDriver = true;
        forgetHandle();
        m_db.close();
    }
    m_inTransaction = false;
    // Closing a lost connection also gives up on it: it leaves the status text, and reattach() no
    // longer opens it.
    if (m_lost) {
        m_lost = false;
        ConnectionStatus::instance().report(m_statusKey, false);
    }
}

// The options outlive the attachment: they are passed on at once when a handle is known, and
// registerHandle() passes them again after each later open.
void DbConnection::setTransactionOptions(const TransactionOptions& options)
{
    m_options = options;
    if (m_handle)
        registerTransactionOptions(m_handle, m_options);
}

void DbConnection::registerHandle()
{
    // the driver hands its attachment handle out as a QVariant of the handle's type
    const QVariant h = m_db.driver()->handle();
    // Only a value of exactly the expected size is read as a handle. Otherwise m_handle stays 0,
    // which stands for no registered attachment.
    if (!h.isValid() || h.metaType().sizeOf() != int(sizeof(m_handle)) || !h.constData())
        return;
    m_handle = *static_cast<const unsigned int*>(h.constData());
    registerTransactionOptions(m_handle, m_options);
}

void DbConnection::forgetHandle()
{
    if (m_handle)
        forgetTransactionOptions(std::exchange(m_handle, 0u));
}

// Statements prepared before this call can no longer run, since a successful open raises the
// generation.
void DbConnection::reopen()
{
    const ConnectionParams p = m_params;
    open(p);
}

bool DbConnection::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

// Does nothing unless the connection is marked lost, so it can stand in front of each prepare and
// transaction start.
void DbConnection::reattach()
{
    if (!m_lost)
        return;
    ConnectionStatus::instance().report(m_statusKey, true);
    // A server being restarted takes a moment; a down one refuses at once, so the pauses
    // bound the wait of the action the user started.
    static constexpr int kPausesMs[] = {0, 250, 750};
    // Tries at once, after 250 ms and after another 750 ms, so a server that refuses immediately
    // holds the calling thread for about one second.
    for (int pause : kPausesMs) {
        QThread::msleep(pause);
        try {
            open(m_params);
            return;
        } catch (const DbError&) {
        }
    }
    // m_lost is still set here, so the next use goes through the attempts again.
    throw DbError(DbError::kindText(DbErrorKind::LostConnection), -902, DbErrorKind::LostConnection);
}

// Unlike close(), this tries no rollback on the dead server and leaves m_lost set, which is what
// makes reattach() act later.
void DbConnection::markLost()
{
    // The dead attachment and any transaction handle the driver keeps go with the driver.
    m_inTransaction = false;
    m_staleDriver = true;
    forgetHandle();
    if (m_db.isValid() && m_db.isOpen())
        m_db.close();
    // Reported only on the change, so marking the same loss twice is harmless.
    if (!m_lost) {
        m_lost = true;
        ConnectionStatus::instance().report(m_statusKey, true);
    }
}

bool DbConnection::isLostError(const QSqlError& err)
{
    if (DbError::kindOf(sqlcodeOf(err)) == DbErrorKind::LostConnection)
        return true;
    // The engine's words for a dead attachment, whatever code the driver passed on.
    static const char* const kWords[] = {"connection shutdown", "Error reading data from the connection",
                                         "Error writing data to the connection", "Connection lost to database"};
    const QString text = messageOf(err);
    for (const char* w : kWords)
        if (text.contains(QLatin1String(w), Qt::CaseInsensitive))
            return true;
    return false;
}

void DbConnection::startTransaction()
{
    if (m_inTransaction)
        throw Error(QStringLiteral("Bu bağlantıda açık bir işlem zaten var."), QStringLiteral("EDatabaseError"));
    // Two passes at most: a lost server on the first marks the connection, and reattach() opens it
    // again on the second. A second loss, or another kind of error, goes to fail(), which throws.
    for (int attempt = 0;; ++attempt) {
        reattach();
        if (m_db.transaction())
            break;
        const QSqlError err = m_db.lastError();
        // a server restarted while the connection stood idle: nothing was begun yet
        if (attempt == 0 && isLostError(err)) {
            markLost();
            continue;
        }
        fail(err, QStringLiteral("İşlem başlatılamadı"));
    }
    m_inTransaction = true;
    // Counted only after the driver has begun the transaction, so a failed start uses up no
    // number.
    ++m_transactionSerial;
    if (!transactionOptionsInEffect()) {
        static bool warned = false;
        if (!std::exchange(warned, true))
            qWarning("Firebird transactions start with the engine's defaults: lock waits have no time-out");
    }
}

void DbConnection::commit()
{
    if (!m_inTransaction)
        return;
    if (!m_db.commit()) {
        const QSqlError err = m_db.lastError();
        // The server may have finished the commit before its answer was lost. The outcome is
        // unknown, so the commit is not repeated and the user is told to check.
        if (isLostError(err)) {
            markLost();
            throw DbError(QStringLiteral("Sunucu bağlantısı kayıt onaylanırken koptu: kaydın yazılıp "
                                         "yazılmadığını kontrol edin."),
                          sqlcodeOf(err), DbErrorKind::LostConnection, QStringLiteral("commit"));
        }
        // The failed transaction is ended before the error is thrown, so the connection can start
        // another. err was copied earlier because the rollback can replace the driver's last
        // error.
        rollback();
        fail(err, QStringLiteral("commit"));
    }
    m_inTransaction = false;
}

void DbConnection::rollback()
{
    if (!m_inTransaction)
        return;
    // Cleared before the driver is asked, so the connection counts as outside a transaction even
    // when the rollback fails. Such a failure is not thrown, which lets commit() go on to report
    // its own error.
    m_inTransaction = false;
    // a server gone meanwhile: the next use attaches again
    if (m_db.isOpen() && !m_db.rollback() && isLostError(m_db.lastError()))
        markLost();
}

// Each path ends in a throw. The retry loops in startTransaction() and the SqlQuery constructor
// depend on that, since a normal return would send them round again.
void DbConnection::fail(const QSqlError& err, const QString& context)
{
    const int code = sqlcodeOf(err);
    if (isLostError(err)) {
        // The driver keeps reporting the dead attachment as open: drop it; the next use
        // attaches again.
        markLost();
        throw DbError(DbError::kindText(DbErrorKind::LostConnection), code, DbErrorKind::LostConnection, context);
    }
    const DbErrorKind kind = DbError::kindOf(code);
    QString text = messageOf(err);
    // By code alone, -802 would count as Other and -104 as SqlFault, so these two texts have to be
    // recognised before the general throw below.
    if ((code == -802 && text.contains(QLatin1String("string right truncation")))
        || (code == -104 && text.contains(QLatin1String("Malformed string")))) {
        // A typed text longer than its column, said in words with the length allowed. The
        // driver cuts a value at the column's byte size, which can split a character: the
        // malformed string it then sends is the same fault.
        static const QRegularExpression expected(QStringLiteral(R"(expected length (\d+))"));
        // From "expected length 30, actual 42" the capture is 30, and the user reads that 30
        // characters are allowed. Without a number the general TooLong text is used.
        const QRegularExpressionMatch m = expected.match(text);
        throw DbError(m.hasMatch() ? QStringLiteral("Girilen metin alanına sığmıyor: en çok %1 karakter olabilir.")
                                         .arg(m.captured(1))
                                   : DbError::kindText(DbErrorKind::TooLong),
                      code, DbErrorKind::TooLong, context);
    }
    if (text.isEmpty())
        text = isOpen() ? QStringLiteral("Komut çalıştırılamadı.") : QStringLiteral("Veritabanı bağlantısı açık değil.");
    throw DbError(DbError::kindText(kind) + QLatin1Char('\n') + text, code, kind, context);
}

SqlQuery DbConnection::query(const QString& sql)
{
    return SqlQuery(*this, sql);
}

// Parameters missing from binds are sent as NULL, while a name that the statement lacks makes
// bind() throw.
int DbConnection::exec(const QString& sql, const QVariantMap& binds)
{
    SqlQuery q(*this, sql);
    q.bindAll(binds).exec();
    return q.rowsAffected();
}

// A result without rows gives an invalid QVariant; rows after the first are not read.
QVariant DbConnection::scalar(const QString& sql, const QVariantMap& binds)
{
    SqlQuery q(*this, sql);
    q.bindAll(binds).exec();
    return q.next() ? q.value(0) : QVariant();
}

// ---------------------------------------------------------------------------------------

namespace {

// The statement as the driver gets it: named placeholders become "?" (their names kept in
// order), comments are dropped, quoted literals stay as they are. Converting here keeps a
// ":word" inside a comment or literal from being taken for a parameter.
QString positionalText(const QString& sql, QStringList* names)
{
    // For example, "b = :x and c = ':y' -- :z" becomes "b = ? and c = ':y' " with the single name
    // x.
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        // A doubled quote needs no case of its own: 'it''s' is copied as two literals side by
        // side, which gives the same text. An unclosed literal is copied to the end.
        if (c == u'\'' || c == u'"') {
            int end = int(sql.indexOf(c, i + 1));
            if (end < 0)
                end = n - 1;
            out += sql.mid(i, end - i + 1);
            i = end;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            const int end = int(sql.indexOf(u'\n', i));
            if (end < 0)
                break;
            out += u'\n';
            i = end;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const int end = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            if (end < 0)
                break;
            out += u' ';
            i = end + 1;
        } else if (c == u':' && i + 1 < n && (sql.at(i + 1).isLetter() || sql.at(i + 1) == u'_')) {
            // A colon before anything but a letter or underscore is plain text, so the array
            // bounds in "[1:5]" stay as they are.
            int j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_'))
                ++j;
            *names << sql.mid(i + 1, j - i - 1);
            // A name used twice is listed twice, one entry for each "?", so positions in names
            // match the driver's parameter positions.
            out += u'?';
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

SqlQuery::SqlQuery(DbConnection& conn, const QString& sql) : m_conn(&conn), m_sql(sql)
{
    const QString text = positionalText(sql, &m_paramNames);
    for (int attempt = 0;; ++attempt) {
        conn.reattach();
        // Read after reattach(), which may raise the generation; an earlier value would make
        // exec() refuse this new statement.
        m_generation = conn.generation();
        m_transaction = conn.activeTransaction();
        m_q = std::make_unique<QSqlQuery>(conn.qdb());
        // Rows can be read only once and in order, which spares the driver from caching them.
        m_q->setForwardOnly(true);
        if (m_q->prepare(text))
            break;
        const QSqlError err = m_q->lastError();
        // A server restarted while the connection stood idle: outside a transaction nothing
        // is lost by attaching again and preparing once more.
        if (attempt == 0 && m_transaction == 0 && DbConnection::isLostError(err)) {
            // The query goes before the connection it was made on is closed and replaced.
            m_q.reset();
            conn.markLost();
            continue;
        }
        // A loss inside a transaction comes here as well: its earlier statements are gone, so
        // preparing this one again would continue only half of the work.
        conn.fail(err, sql);
    }
    clearBinds();
}

QString nulCharacterMessage()
{
    return QStringLiteral("Girilen metinde geçersiz bir karakter (NUL) var; metni düzeltip yeniden deneyin.");
}

SqlQuery& SqlQuery::bind(const QString& name, const QVariant& value)
{
    // Only QString values are tested; a QByteArray may contain zero bytes.
    if (value.typeId() == QMetaType::QString && value.toString().contains(QChar(u'\0')))
        throw Error(nulCharacterMessage());
    bool found = false;
    // The loop does not stop at the first match, because a repeated name has a position for each
    // use. Names match without regard to case.
    for (int i = 0; i < m_paramNames.size(); ++i) {
        if (m_paramNames.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            m_q->bindValue(i, value);
            found = true;
        }
    }
    if (!found)
        throw DbError(QStringLiteral("Parametre bulunamadı: %1").arg(name), -206, DbErrorKind::SqlFault);
    return *this;
}

SqlQuery& SqlQuery::bindAll(const QVariantMap& binds)
{
    for (auto it = binds.begin(); it != binds.end(); ++it)
        bind(it.key(), it.value());
    return *this;
}

// Sets each parameter to NULL, so after construction or a reset one that is never bound is sent as
// NULL.
void SqlQuery::clearBinds()
{
    for (int i = 0; i < m_paramNames.size(); ++i)
        m_q->bindValue(i, QVariant());
}

// A query prepared before startTransaction() is refused after it and has to be prepared again
// inside. A lost server is not retried here, because the statement may already have taken effect.
SqlQuery& SqlQuery::exec()
{
    // Run anywhere else, the statement would write outside the caller's transaction or use a
    // transaction handle that has ended.
    if (m_generation != m_conn->generation() || m_transaction != m_conn->activeTransaction())
        throw DbError(QStringLiteral("Komut, hazırlandığı işlemin dışında çalıştırılamaz."), 0, DbErrorKind::SqlFault,
                      m_sql);
    if (!m_q->exec())
        m_conn->fail(m_q->lastError(), m_sql);
    return *this;
}

bool SqlQuery::next()
{
    if (m_q->next())
        return true;
    // The driver returns false both at the end of the rows and on a failure. Without this check a
    // broken fetch would look like a shorter result.
    const QSqlError err = m_q->lastError();
    if (err.isValid() && err.type() != QSqlError::NoError)
        m_conn->fail(err, m_sql);
    return false;
}

QVariant SqlQuery::value(int column) const
{
    return m_q->value(column);
}

QVariant SqlQuery::value(const QString& column) const
{
    // The name map is built at the first lookup and kept, as the statement's columns do not
    // change. For columns ID, AD, ID, index 2 is stored first and then overwritten by 0.
    if (m_columnIndex.isEmpty()) {
        const QSqlRecord rec = m_q->record();
        for (int i = rec.count() - 1; i >= 0; --i)   // the first of equal names wins
            m_columnIndex.insert(rec.fieldName(i).toCaseFolded(), i);
    }
    const auto it = m_columnIndex.constFind(column.toCaseFolded());
    if (it != m_columnIndex.cend())
        return m_q->value(*it);
    throw DbError(QStringLiteral("Alan bulunamadı: %1").arg(column), -206, DbErrorKind::SqlFault);
}

int SqlQuery::rowsAffected() const
{
    return m_q->numRowsAffected();
}

QStringList SqlQuery::columnNames() const
{
    QStringList names;
    const QSqlRecord rec = m_q->record();
    for (int i = 0; i < rec.count(); ++i)
        names << rec.fieldName(i);
    return names;
}

// ---------------------------------------------------------------------------------------

namespace {

QString statusText(Firebird::IStatus* st)
{
    char buf[1024] = {};
    Firebird::IUtil* util = Firebird::fb_get_master_interface()->getUtilInterface();
    // One byte less than the buffer is offered, so the zeroed last byte ends the text even when it
    // is cut.
    util->formatStatus(buf, sizeof(buf) - 1, st);
    return QString::fromUtf8(buf);
}

} // namespace

// Creates the database and detaches at once; callers open it afterwards through a DbConnection.
void createDatabase(const ConnectionParams& params, const CreateOptions& opts)
{
    using namespace Firebird;
    IMaster* master = fb_get_master_interface();
    IStatus* status = master->getStatus();
    // Turns an error status into an FbException, so the calls below need no checks of their own.
    ThrowStatusWrapper st(status);
    IXpbBuilder* dpb = nullptr;
    IProvider* prov = master->getDispatcher();
    try {
        dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertInt(&st, isc_dpb_page_size, opts.pageSize);
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        dpb->insertString(&st, isc_dpb_set_db_charset, "UTF8");
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertString(&st, isc_dpb_user_name, params.user.toUtf8().constData());
        if (!params.password.isEmpty())
            dpb->insertString(&st, isc_dpb_password, params.password.toUtf8().constData());
        dpb->insertInt(&st, isc_dpb_force_write, opts.forcedWrites ? 1 : 0);
        const QByteArray target = params.connectString().toUtf8();
        IAttachment* att = prov->createDatabase(&st, target.constData(), dpb->getBufferLength(&st),
                                                dpb->getBuffer(&st));
        att->detach(&st);
        dpb->dispose();
        prov->release();
        status->dispose();
    } catch (const FbException& e) {
        const QString text = statusText(e.getStatus());
        // dpb is still null when getting the builder was the step that failed.
        if (dpb)
            dpb->dispose();
        prov->release();
        status->dispose();
        throw DbError(QStringLiteral("Veritabanı oluşturulamadı: %1\n%2").arg(params.connectString(), text), 0,
                      DbErrorKind::ConnectFailed);
    }
}

// Call this after QCoreApplication is constructed, since on Unix that sets the locale from the
// environment, and before the first Firebird call, since the client library takes its root folder
// from FIREBIRD.
QString initFirebirdEnvironment(const QString& exeFolder)
{
    // Firebird matches its configuration keywords with the C library's case rules; under
    // a Turkish locale "Module" would not match "MODULE" (dotless i).
    if (!std::setlocale(LC_ALL, "C.UTF-8"))
        std::setlocale(LC_ALL, "C");
    // The variable wins and is taken as given; the folder beside the program counts only when it
    // holds firebird.conf.
    QString root = qEnvironmentVariable("TALVO_FIREBIRD_ROOT");
    if (root.isEmpty()) {
        const QString candidate = QDir(exeFolder).filePath(QStringLiteral("firebird"));
        if (QFileInfo::exists(QDir(candidate).filePath(QStringLiteral("firebird.conf"))))
            root = candidate;
    }
    // With no root found, the FIREBIRD variables stay as they were, but the locale has already
    // been changed.
    if (root.isEmpty())
        return {};
    root = QDir(root).absolutePath();
    qputenv("FIREBIRD", root.toLocal8Bit());
    // Processes that use the same root also get the same lock folder, which is created here when
    // it does not exist.
    const QString lock = QDir(root).filePath(QStringLiteral("lock"));
    QDir().mkpath(lock);
    qputenv("FIREBIRD_LOCK", lock.toLocal8Bit());
    return root;
}

} // namespace talvo
