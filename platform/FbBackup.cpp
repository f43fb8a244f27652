/*
 * Backs up and restores databases through Firebird's service manager. Both operations open a
 * ServiceSession, start an action described by a parameter block, then query the service until
 * parseAnswer() reports that nothing more will come. A backup travels through these answers to the
 * caller's sink, whereas a restore reads a file named to the service and uses the answers only to
 * follow its progress. Firebird calls report failure by throwing FbException, which leaves the two
 * public functions as DbError.
 */
#include "platform/FbBackup.h"

#include <firebird/Interface.h>

#include <vector>

namespace talvo {

namespace {

using namespace Firebird;

QString statusText(IStatus* st)
{
    // The last byte is kept out of the size passed on, so the zeroed buffer ends in a NUL even
    // when the message fills it.
    char buf[1024] = {};
    fb_get_master_interface()->getUtilInterface()->formatStatus(buf, sizeof(buf) - 1, st);
    return QString::fromUtf8(buf);
}

// A service manager attachment on the engine or server of `params`, detached with the object.
class ServiceSession {
public:
    // m_st wraps m_status, which comes from m_master, so the three members must stay declared in
    // this order.
    explicit ServiceSession(const ConnectionParams& params)
        : m_master(fb_get_master_interface()), m_status(m_master->getStatus()), m_st(m_status)
    {
        m_prov = m_master->getDispatcher();
        IXpbBuilder* spb = m_master->getUtilInterface()->getXpbBuilder(&m_st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        try {
            spb->insertString(&m_st, isc_spb_user_name, params.user.toUtf8().constData());
            if (!params.password.isEmpty())
                spb->insertString(&m_st, isc_spb_password, params.password.toUtf8().constData());
            // A server "host/3050" gives "host/3050:service_mgr"; without a server the bare name
            // reaches the embedded engine.
            const QByteArray name = (params.remote() ? params.server + QStringLiteral(":service_mgr")
                                                     : QStringLiteral("service_mgr")).toUtf8();
            m_svc = m_prov->attachServiceManager(&m_st, name.constData(), spb->getBufferLength(&m_st),
                                                 spb->getBuffer(&m_st));
        } catch (...) {
            spb->dispose();
            // The destructor does not run for an object whose constructor throws, so what was
            // acquired so far is given back here.
            cleanup();
            throw;
        }
        spb->dispose();
    }
    ~ServiceSession() { cleanup(); }
    ServiceSession(const ServiceSession&) = delete;
    ServiceSession& operator=(const ServiceSession&) = delete;

    IMaster* master() const { return m_master; }
    ThrowStatusWrapper& st() { return m_st; }
    IService* svc() const { return m_svc; }

    void start(IXpbBuilder* spb) { m_svc->start(&m_st, spb->getBufferLength(&m_st), spb->getBuffer(&m_st)); }

    // One query for `item`; the answer's buffer.
    const std::vector<unsigned char>& query(unsigned char item)
    {
        // the answer carries its length in two bytes
        m_buf.assign(32 * 1024, 0);
        // The returned reference is to m_buf, which the next query overwrites; take what is needed
        // before asking again.
        const unsigned char receive[] = {item};
        m_svc->query(&m_st, 0, nullptr, sizeof(receive), receive, unsigned(m_buf.size()), m_buf.data());
        return m_buf;
    }

    // Detaching while the service still runs stops it.
    void detach()
    {
        if (!m_svc)
            return;
        // Runs from the destructor too, so a failing detach must not throw. A successful detach
        // gives up the reference itself; after a failed one it is released here.
        try {
            m_svc->detach(&m_st);
        } catch (const FbException&) {
            m_svc->release();
        }
        m_svc = nullptr;
    }

private:
    void cleanup()
    {
        // The status goes last because detaching still reports through m_st. Pointers are nulled,
        // so a second call does nothing.
        detach();
        if (m_prov)
            m_prov->release();
        m_prov = nullptr;
        if (m_status)
            m_status->dispose();
        m_status = nullptr;
    }

    IMaster* m_master;
    IStatus* m_status;
    ThrowStatusWrapper m_st;
    IProvider* m_prov = nullptr;
    IService* m_svc = nullptr;
    std::vector<unsigned char> m_buf;
};

int readLength(const unsigned char* p)
{
    // Low byte first: 0x34 0x12 gives 0x1234, or 4660. The result lies between 0 and 65535.
    return p[0] | (p[1] << 8);
}

// Reads the answer of an isc_info_svc_to_eof or isc_info_svc_line query. Returns whether
// the service may have more to say; `data` gets what it sent.
bool parseAnswer(const std::vector<unsigned char>& buf, QByteArray& data)
{
    bool more = false;
    const unsigned char* p = buf.data();
    const unsigned char* end = p + buf.size();
    // An answer is an item byte, two length bytes and the data. Item, 05 00 and five bytes before
    // isc_info_end append those five and return true; item, 00 00 appends nothing and returns
    // false, which ends the caller's loop.
    while (p < end && *p != isc_info_end) {
        const unsigned char item = *p++;
        switch (item) {
        case isc_info_svc_to_eof:
        case isc_info_svc_line: {
            if (end - p < 2)
                return more;
            const int len = readLength(p);
            p += 2;
            if (len > end - p)
                return true;
            data.append(reinterpret_cast<const char*>(p), len);
            p += len;
            if (len > 0)
                more = true;
            break;
        }
        case isc_info_truncated:
        case isc_info_svc_timeout:
        case isc_info_data_not_ready:
            // No data yet does not mean the end: the caller has to ask again.
            more = true;
            break;
        default:
            return more;
        }
    }
    return more;
}

DbError serviceError(const QString& what, const FbException& e)
{
    // Only the engine's text is passed on, so the error has SQL code 0 and kind Other; callers
    // cannot tell causes apart by kind.
    return DbError(what + QLatin1Char('\n') + statusText(e.getStatus()), 0, DbErrorKind::Other);
}

} // namespace

bool streamBackup(const ConnectionParams& params, const BackupSink& sink)
{
    try {
        ServiceSession s(params);
        IXpbBuilder* spb = s.master()->getUtilInterface()->getXpbBuilder(&s.st(), IXpbBuilder::SPB_START, nullptr, 0);
        try {
            spb->insertTag(&s.st(), isc_action_svc_backup);
            spb->insertString(&s.st(), isc_spb_dbname, params.database.toUtf8().constData());
            // With this name the service writes the backup into its own output, which the queries
            // below fetch, instead of into a file on the server.
            spb->insertString(&s.st(), isc_spb_bkp_file, "stdout");
            s.start(spb);
        } catch (...) {
            spb->dispose();
            throw;
        }
        spb->dispose();
        for (;;) {
            QByteArray chunk;
            const bool more = parseAnswer(s.query(isc_info_svc_to_eof), chunk);
            // Data is handed over before `more` is tested, so a last chunk is not lost. An empty
            // chunk skips the sink and the loop goes on. The pointer is valid only during the
            // call, as the chunk dies with this pass.
            if (!chunk.isEmpty() && !sink(chunk.constData(), chunk.size())) {
                // A sink that returns false ends the backup early, and the caller gets false
                // instead of an error.
                s.detach();
                return false;
            }
            if (!more)
                break;
        }
        return true;
    } catch (const FbException& e) {
        // Only Firebird's exceptions are translated; another type thrown by the sink passes
        // through unchanged, with the session closed on the way.
        throw serviceError(QStringLiteral("Yedekleme yapılamadı: %1").arg(params.connectString()), e);
    }
}

void restoreBackup(const QString& backupFile, const ConnectionParams& target)
{
    QByteArray log;
    try {
        ServiceSession s(target);
        IXpbBuilder* spb = s.master()->getUtilInterface()->getXpbBuilder(&s.st(), IXpbBuilder::SPB_START, nullptr, 0);
        try {
            spb->insertTag(&s.st(), isc_action_svc_restore);
            // The service opens this path itself, so with a remote target it must be valid on the
            // server.
            spb->insertString(&s.st(), isc_spb_bkp_file, backupFile.toUtf8().constData());
            spb->insertString(&s.st(), isc_spb_dbname, target.database.toUtf8().constData());
            // Creates a new database; a restore onto an existing file is refused rather than
            // replacing it.
            spb->insertInt(&s.st(), isc_spb_options, isc_spb_res_create);
            // Makes the service report its progress in lines, which gives the loop below something
            // to read until the work is done.
            spb->insertTag(&s.st(), isc_spb_verbose);
            s.start(spb);
        } catch (...) {
            spb->dispose();
            throw;
        }
        spb->dispose();
        // the restore runs until the service has nothing more to say
        while (parseAnswer(s.query(isc_info_svc_line), log)) {
        }
    } catch (const FbException& e) {
        throw serviceError(QStringLiteral("Geri yükleme yapılamadı: %1").arg(target.connectString()), e);
    }
}

} // namespace talvo
