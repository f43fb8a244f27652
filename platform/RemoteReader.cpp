/*
 * Holds one attachment and one read-only transaction, and runs selects inside it. open attaches
 * and starts the transaction, refresh replaces the transaction, and close ends both. select
 * rewrites the message formats on both sides: parameters go out as text, and columns come back in
 * a small set of types that are then turned into QVariants. Engine errors arrive as FbException
 * and leave as DbError, and each path out disposes of the status object it took.
 */
#include "platform/RemoteReader.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <firebird/Interface.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace talvo {

using namespace Firebird;

namespace {

constexpr unsigned kUtf8 = 4;           // Firebird's character set id of UTF8
constexpr unsigned kMaxVarchar = 32765;

QString statusText(IStatus* s)
{
    // The buffer is zeroed and one byte is held back, so the text stays terminated even when it
    // fills the space.
    char buf[1024] = {};
    fb_get_master_interface()->getUtilInterface()->formatStatus(buf, sizeof(buf) - 1, s);
    return QString::fromUtf8(buf).trimmed();
}

// A kind other than Other is kept as given, so open reports ConnectFailed whatever the engine's
// code. With Other the kind follows from the SQL code, which is how select recognises a lost
// connection.
DbError toError(const FbException& e, DbErrorKind kind, const QString& statement = {})
{
    IStatus* s = e.getStatus();
    const int sqlcode = static_cast<int>(isc_sqlcode(s->getErrors()));
    if (kind == DbErrorKind::Other)
        kind = DbError::kindOf(sqlcode);
    return DbError(DbError::kindText(kind) + QLatin1Char('\n') + statusText(s), sqlcode, kind, statement);
}

QByteArray paramText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate).toUtf8();
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8();
    // 17 significant digits bring a double back unchanged: 0.1 goes as "0.10000000000000001".
    case QMetaType::Double: return QByteArray::number(v.toDouble(), 'g', 17);
    case QMetaType::Bool: return v.toBool() ? "1" : "0";
    default: return v.toString().toUtf8();
    }
}

// Copies the bytes out instead of casting the pointer, so a value in the byte buffer is read
// without relying on its alignment.
template <class T>
T read(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Frees what the OO API hands out, whatever way the scope is left.
struct Owned {
    IReferenceCounted* p = nullptr;
    ~Owned()
    {
        if (p)
            p->release();
    }
};

} // namespace

// att set with tra null is a possible state: a refresh whose new transaction failed leaves it so.
// The transaction belongs to the attachment and has to end first.
struct RemoteReader::Impl {
    IMaster* master = fb_get_master_interface();
    IAttachment* att = nullptr;
    ITransaction* tra = nullptr;

    // Expects tra to be null, since a handle still held would be overwritten. The parameter block
    // is disposed of on both paths, and tra changes only once the start has succeeded.
    void begin(ThrowStatusWrapper& st)
    {
        IXpbBuilder* tpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        try {
            tpb->insertTag(&st, isc_tpb_read);
            tpb->insertTag(&st, isc_tpb_concurrency);
            tpb->insertTag(&st, isc_tpb_nowait);
            tra = att->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        } catch (...) {
            tpb->dispose();
            throw;
        }
        tpb->dispose();
    }
    // CheckStatusWrapper records an error where ThrowStatusWrapper would throw, so this can run
    // from the destructor and inside catch blocks. A rollback that succeeds frees the handle
    // itself; only after an error is release needed.
    void end()
    {
        if (!tra)
            return;
        IStatus* s = master->getStatus();
        CheckStatusWrapper st(s);
        tra->rollback(&st);
        if (st.getState() & IStatus::STATE_ERRORS)
            tra->release();   // the attachment is gone: only the handle is left to free
        tra = nullptr;
        s->dispose();
    }
    void detach()
    {
        // Firebird refuses to detach while a transaction is active, so it is rolled back first.
        end();
        if (!att)
            return;
        IStatus* s = master->getStatus();
        CheckStatusWrapper st(s);
        att->detach(&st);
        if (st.getState() & IStatus::STATE_ERRORS)
            att->release();
        att = nullptr;
        s->dispose();
    }
};

RemoteReader::RemoteReader() : d(std::make_unique<Impl>()) {}

RemoteReader::~RemoteReader()
{
    close();
}

const char* RemoteReader::authPlugins()
{
    return "Srp256, Srp";
}

void RemoteReader::open(const ConnectionParams& params)
{
    // The old attachment goes first, so even a call refused for an empty server or database leaves
    // the reader closed.
    close();
    const auto refused = [](const QString& why) {
        // The SQL code is 0 because these refusals come before any call to the engine.
        return DbError(DbError::kindText(DbErrorKind::ConnectFailed) + QLatin1Char('\n') + why, 0,
                       DbErrorKind::ConnectFailed);
    };
    if (params.server.trimmed().isEmpty())
        throw refused(QStringLiteral("Sunucu adresi boş."));
    if (params.database.trimmed().isEmpty())
        throw refused(QStringLiteral("Veritabanı yolu boş."));

    IStatus* status = d->master->getStatus();
    ThrowStatusWrapper st(status);
    IXpbBuilder* dpb = nullptr;
    IProvider* prov = d->master->getDispatcher();
    try {
        dpb = d->master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, params.user.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_password, params.password.toUtf8().constData());
        // Sets the connection's character set, matching the UTF-8 used here for statements, column
        // names and text values.
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        // Applies to this attachment alone and takes the place of the client configuration's own
        // AuthClient list.
        const QByteArray config = QByteArray("AuthClient = ") + authPlugins();
        dpb->insertString(&st, isc_dpb_config, config.constData());
        const QByteArray target = params.connectString().toUtf8();
        d->att = prov->attachDatabase(&st, target.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        // Started within the same try: if the transaction cannot start, the catch detaches again
        // and the caller sees a failed connection, not a half-open reader.
        d->begin(st);
    } catch (const FbException& e) {
        const DbError err = toError(e, DbErrorKind::ConnectFailed);
        if (dpb)
            dpb->dispose();
        prov->release();
        status->dispose();
        d->detach();
        throw err;
    }
    dpb->dispose();
    prov->release();
    status->dispose();
}

void RemoteReader::close()
{
    d->detach();
}

// Looks at the attachment only, so it can be true after a failed refresh while select still
// refuses to run.
bool RemoteReader::isOpen() const
{
    return d->att != nullptr;
}

// Does nothing on a closed reader. If the new transaction cannot start, the attachment stays and a
// later refresh may succeed; until then select throws LostConnection.
void RemoteReader::refresh()
{
    if (!d->att)
        return;
    d->end();
    IStatus* status = d->master->getStatus();
    ThrowStatusWrapper st(status);
    try {
        d->begin(st);
    } catch (const FbException& e) {
        const DbError err = toError(e, DbErrorKind::Other);
        status->dispose();
        throw err;
    }
    status->dispose();
}

QList<QVariantMap> RemoteReader::select(const QString& sql, const QVariantList& params)
{
    if (!d->att || !d->tra)
        throw DbError(DbError::kindText(DbErrorKind::LostConnection), -902, DbErrorKind::LostConnection, sql);
    IStatus* status = d->master->getStatus();
    ThrowStatusWrapper st(status);
    IStatement* stmt = nullptr;
    IResultSet* rs = nullptr;
    QList<QVariantMap> rows;
    try {
        const QByteArray text = sql.toUtf8();
        // Length 0 means the text ends at its null byte; 3 is the SQL dialect.
        stmt = d->att->prepare(&st, d->tra, 0, text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);

        // every parameter goes as UTF8 text: the engine converts it to the column's kind
        Owned inOrig{stmt->getInputMetadata(&st)};
        auto* im = static_cast<IMessageMetadata*>(inOrig.p);
        const unsigned nIn = im->getCount(&st);
        if (nIn != unsigned(params.size()))
            throw DbError(QStringLiteral("Parametre sayısı tutmuyor: %1 / %2").arg(nIn).arg(params.size()), -104,
                          DbErrorKind::SqlFault, sql);
        // The texts are built before the message, because their byte lengths decide its layout;
        // offsets are known only once getMetadata has been called.
        std::vector<QByteArray> values;
        Owned inMeta;
        std::vector<unsigned char> inBuf;
        if (nIn > 0) {
            Owned b{im->getBuilder(&st)};
            auto* mb = static_cast<IMetadataBuilder*>(b.p);
            for (unsigned i = 0; i < nIn; ++i) {
                values.push_back(paramText(params[int(i)]));
                // The added 1 sets the type's low bit, which marks the parameter as nullable.
                mb->setType(&st, i, SQL_VARYING + 1);
                mb->setSubType(&st, i, 0);
                mb->setScale(&st, i, 0);
                mb->setCharSet(&st, i, kUtf8);
                // The length is in bytes, not characters: "İzmir" has 5 characters but needs 6
                // bytes. An empty or null value still gets a length of 1.
                mb->setLength(&st, i, std::max<unsigned>(1, unsigned(values.back().size())));
            }
            inMeta.p = mb->getMetadata(&st);
            auto* m = static_cast<IMessageMetadata*>(inMeta.p);
            inBuf.assign(m->getMessageLength(&st), 0);
            for (unsigned i = 0; i < nIn; ++i) {
                unsigned char* p = inBuf.data() + m->getOffset(&st, i);
                const bool isNull = params[int(i)].isNull();
                // A null is sent as indicator -1 with length 0. Any other value has indicator 0,
                // then a two-byte length followed by its bytes.
                const short ind = isNull ? -1 : 0;
                std::memcpy(inBuf.data() + m->getNullOffset(&st, i), &ind, sizeof ind);
                const auto len = static_cast<unsigned short>(isNull ? 0 : values[i].size());
                std::memcpy(p, &len, sizeof len);
                std::memcpy(p + sizeof len, values[i].constData(), len);
            }
        }

        Owned outOrig{stmt->getOutputMetadata(&st)};
        auto* om = static_cast<IMessageMetadata*>(outOrig.p);
        const unsigned nOut = om->getCount(&st);
        QStringList names;
        std::vector<unsigned> kinds;
        Owned outMeta;
        {
            Owned b{om->getBuilder(&st)};
            auto* mb = static_cast<IMetadataBuilder*>(b.p);
            for (unsigned i = 0; i < nOut; ++i) {
                // These names become the row's keys, so when two columns share an alias the later
                // one replaces the earlier; give them distinct aliases in the select.
                names << QString::fromUtf8(om->getAlias(&st, i)).trimmed().toLower();
                // Clears the nullable bit so that the cases compare plain types: 449 becomes 448,
                // SQL_VARYING.
                const unsigned t = om->getType(&st, i) & ~1u;
                unsigned to = t;
                switch (t) {
                case SQL_TEXT:
                case SQL_VARYING:
                    to = SQL_VARYING;
                    mb->setCharSet(&st, i, kUtf8);
                    // A UTF-8 character takes up to 4 bytes, so the space is multiplied by 4 and
                    // capped: 10 becomes 40, while 10000 stops at 32765 instead of 40000.
                    mb->setLength(&st, i, std::min(kMaxVarchar, om->getLength(&st, i) * 4));
                    break;
                case SQL_SHORT:
                case SQL_LONG:
                case SQL_INT64:
                    // Scaled numbers are stored as integers: 12.34 is 1234 with scale -2. Asking
                    // for a double lets the engine apply the scale.
                    to = om->getScale(&st, i) == 0 ? SQL_INT64 : SQL_DOUBLE;
                    break;
                case SQL_FLOAT:
                case SQL_DOUBLE:
                case SQL_D_FLOAT:
                    to = SQL_DOUBLE;
                    break;
                case SQL_TYPE_DATE:
                case SQL_TYPE_TIME:
                case SQL_TIMESTAMP:
                case SQL_BOOLEAN:
                    break;
                // A type not listed, such as a BLOB, stops the select before a cursor is opened.
                default:
                    throw DbError(QStringLiteral("Desteklenmeyen sütun türü: %1 (%2)").arg(names.last()).arg(t), -104,
                                  DbErrorKind::SqlFault, sql);
                }
                // Every column is asked for as nullable so that its null indicator can be tested;
                // kinds keeps the type without that bit for the switch in the fetch loop.
                mb->setType(&st, i, to + 1);
                if (to != SQL_VARYING) {
                    // the builder keeps the column's own length: a changed type needs its own
                    mb->setScale(&st, i, 0);
                    mb->setSubType(&st, i, 0);
                    mb->setLength(&st, i, to == SQL_INT64 || to == SQL_DOUBLE || to == SQL_TIMESTAMP ? 8
                                          : to == SQL_BOOLEAN                                   ? 1
                                                                                                 : 4);
                }
                kinds.push_back(to);
            }
            outMeta.p = mb->getMetadata(&st);
        }
        auto* out = static_cast<IMessageMetadata*>(outMeta.p);
        // One buffer serves all rows: each fetch overwrites it, so values are copied into the row
        // before the next.
        std::vector<unsigned char> outBuf(out->getMessageLength(&st));
        std::vector<unsigned> offsets(nOut), nullOffsets(nOut);
        for (unsigned i = 0; i < nOut; ++i) {
            offsets[i] = out->getOffset(&st, i);
            nullOffsets[i] = out->getNullOffset(&st, i);
        }

        IUtil* util = d->master->getUtilInterface();
        // Without parameters, both the input format and its buffer are null.
        rs = stmt->openCursor(&st, d->tra, static_cast<IMessageMetadata*>(inMeta.p), nIn ? inBuf.data() : nullptr, out, 0);
        while (rs->fetchNext(&st, outBuf.data()) == IStatus::RESULT_OK) {
            QVariantMap row;
            for (unsigned i = 0; i < nOut; ++i) {
                const unsigned char* p = outBuf.data() + offsets[i];
                // A null column keeps its key in the row, with an invalid QVariant as value.
                if (read<short>(outBuf.data() + nullOffsets[i]) != 0) {
                    row.insert(names[int(i)], QVariant());
                    continue;
                }
                QVariant v;
                switch (kinds[i]) {
                case SQL_VARYING: {
                    const auto len = read<unsigned short>(p);
                    // The length comes from the two bytes in front of the text. Trailing blanks
                    // are not trimmed here.
                    v = QString::fromUtf8(reinterpret_cast<const char*>(p + sizeof len), len);
                    break;
                }
                case SQL_INT64: v = qlonglong(read<qint64>(p)); break;
                case SQL_DOUBLE: v = read<double>(p); break;
                case SQL_BOOLEAN: v = read<unsigned char>(p) != 0; break;
                case SQL_TYPE_DATE: {
                    unsigned y = 0, m = 0, dd = 0;
                    util->decodeDate(read<ISC_DATE>(p), &y, &m, &dd);
                    v = QDate(int(y), int(m), int(dd));
                    break;
                }
                case SQL_TYPE_TIME: {
                    unsigned h = 0, mi = 0, s = 0, f = 0;
                    util->decodeTime(read<ISC_TIME>(p), &h, &mi, &s, &f);
                    // Firebird counts fractions in ten-thousandths of a second and QTime in
                    // milliseconds: 1234 becomes 123.
                    v = QTime(int(h), int(mi), int(s), int(f / 10));
                    break;
                }
                case SQL_TIMESTAMP: {
                    const auto ts = read<ISC_TIMESTAMP>(p);
                    unsigned y = 0, m = 0, dd = 0, h = 0, mi = 0, s = 0, f = 0;
                    util->decodeDate(ts.timestamp_date, &y, &m, &dd);
                    util->decodeTime(ts.timestamp_time, &h, &mi, &s, &f);
                    v = QDateTime(QDate(int(y), int(m), int(dd)), QTime(int(h), int(mi), int(s), int(f / 10)));
                    break;
                }
                default: break;
                }
                row.insert(names[int(i)], v);
            }
            rows.append(row);
        }
        // A close or free that succeeds also releases the handle, so each pointer is cleared at
        // once; otherwise an error in the free would make the catch release the result set a
        // second time.
        rs->close(&st);
        rs = nullptr;
        stmt->free(&st);
        stmt = nullptr;
    } catch (const FbException& e) {
        const DbError err = toError(e, DbErrorKind::Other, sql);
        if (rs)
            rs->release();
        if (stmt)
            stmt->release();
        status->dispose();
        // Once the connection is lost the handles are dropped, so isOpen turns false and the next
        // select is refused without a call to the engine. Other errors leave the attachment and
        // snapshot in use.
        if (err.kind() == DbErrorKind::LostConnection)
            d->detach();
        throw err;
    } catch (...) {
        if (rs)
            rs->release();
        if (stmt)
            stmt->release();
        status->dispose();
        throw;
    }
    status->dispose();
    return rows;
}

} // namespace talvo
