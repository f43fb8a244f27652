/*
 * Drives one Firebird transaction through the client API on an attachment borrowed from Qt's
 * driver. The constructor copies the attachment handle and starts the transaction, so the
 * connection has to stay open as long as this object is used. A nonzero m_tr marks the transaction
 * as running: exec() needs it, while commit() and rollback() return quietly without it. Client
 * errors are read from a status vector and leave as DbError.
 */
#include "platform/ScriptTransaction.h"

#include <QSqlDriver>

#include <ibase.h>

namespace talvo {

namespace {

// fb_interpret moves p one message forward per call and returns 0 at the end. The status pointer
// itself stays at the start, where isc_sqlcode needs it.
[[noreturn]] void throwStatus(const ISC_STATUS* status, const QString& context)
{
    QString text;
    char buf[1024];
    const ISC_STATUS* p = status;
    while (fb_interpret(buf, sizeof(buf), &p) > 0) {
        if (!text.isEmpty())
            text += QStringLiteral(" - ");
        text += QString::fromUtf8(buf);
    }
    if (text.isEmpty())
        text = context;
    const int code = int(isc_sqlcode(status));
    throw DbError(text, code, DbError::kindOf(code));
}

// A vector that carries only warnings has 0 as its second element and counts as success.
bool failed(const ISC_STATUS* status)
{
    return status[0] == 1 && status[1] != 0;
}

} // namespace

ScriptTransaction::ScriptTransaction(DbConnection& conn)
{
    static_assert(sizeof(isc_db_handle) == sizeof(m_db), "Firebird handles are 32-bit");
    const QVariant h = conn.isOpen() ? conn.qdb().driver()->handle() : QVariant();
    // the driver hands its attachment handle out as a QVariant of the handle's type
    if (!h.isValid() || h.metaType().sizeOf() != int(sizeof(isc_db_handle)) || !h.constData())
        throw DbError(QStringLiteral("Veritabanı bağlantısı açık değil."), 0, DbErrorKind::ConnectFailed);
    m_db = *static_cast<const isc_db_handle*>(h.constData());
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = m_db;
    isc_tr_handle tr = 0;
    isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
    if (failed(status))
        throwStatus(status, QStringLiteral("İşlem başlatılamadı"));
    m_tr = tr;
}

ScriptTransaction::~ScriptTransaction()
{
    rollback();
}

void ScriptTransaction::exec(const QString& sql)
{
    if (!m_tr)
        throw DbError(QStringLiteral("İşlem bitmiş."), 0, DbErrorKind::SqlFault);
    const QByteArray text = sql.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = m_db;
    isc_tr_handle tr = m_tr;
    isc_dsql_execute_immediate(status, &db, &tr, 0, text.constData(), SQL_DIALECT_V6, nullptr);
    if (failed(status))
        throwStatus(status, sql.left(200));
}

void ScriptTransaction::commit()
{
    if (!m_tr)
        return;
    ISC_STATUS_ARRAY status{};
    isc_tr_handle tr = m_tr;
    isc_commit_transaction(status, &tr);
    if (failed(status)) {
        // the handle stays valid after a refused commit: end the transaction here
        rollback();
        // rollback() fills a status vector of its own, so this one still holds the reason for the
        // refused commit.
        throwStatus(status, QStringLiteral("commit"));
    }
    m_tr = 0;
}

void ScriptTransaction::rollback()
{
    if (!m_tr)
        return;
    ISC_STATUS_ARRAY status{};
    isc_tr_handle tr = m_tr;
    isc_rollback_transaction(status, &tr);
    // Cleared whatever the server answered, so the destructor does not try again.
    m_tr = 0;
}

} // namespace talvo
