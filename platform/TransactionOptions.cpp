// Transaction options of our attachments, given to the engine through the client library.
//
// Qt's Firebird driver starts every transaction, its own per-statement ones included, with an
// empty parameter block: the engine's default, a snapshot that waits for a locked row without
// end. Its call to isc_start_transaction lands here first: this library is loaded before the
// client library, so the dynamic linker binds the driver's call to this definition. A call
// that names no options for an attachment of ours gets that connection's; anything else goes
// through as it came.
#include "platform/TransactionOptions_p.h"

#include <QHash>
#include <QMutex>

#include <atomic>
#include <cstdarg>
#include <vector>

#include <ibase.h>

namespace talvo {

namespace {

QMutex g_mutex;
QHash<unsigned int, QByteArray> g_blocks;   // attachment handle -> parameter block
std::atomic<bool> g_seen{false};

QByteArray blockOf(const TransactionOptions& o)
{
    QByteArray b;
    b.append(char(isc_tpb_version3));
    b.append(char(o.readOnly ? isc_tpb_read : isc_tpb_write));
    // every statement reads the latest committed version of a row and never waits to read it
    b.append(char(isc_tpb_read_committed));
    b.append(char(isc_tpb_rec_version));
    if (o.readOnly || o.lockTimeoutSec <= 0) {
        b.append(char(isc_tpb_nowait));
    } else {
        b.append(char(isc_tpb_wait));
        b.append(char(isc_tpb_lock_timeout));
        const quint32 s = quint32(o.lockTimeoutSec);
        b.append(char(sizeof(s)));
        // little-endian, as the engine reads a number of a parameter block
        for (int i = 0; i < 4; ++i)
            b.append(char((s >> (8 * i)) & 0xff));
    }
    return b;
}

// One database of a transaction, as isc_start_multiple takes it.
struct Teb {
    isc_db_handle* db;
    int tpbLength;
    const char* tpb;
};

} // namespace

void registerTransactionOptions(unsigned int handle, const TransactionOptions& options)
{
    const QMutexLocker lock(&g_mutex);
    g_blocks.insert(handle, blockOf(options));
}

void forgetTransactionOptions(unsigned int handle)
{
    const QMutexLocker lock(&g_mutex);
    g_blocks.remove(handle);
}

QByteArray swapTransactionBlock(unsigned int handle, const QByteArray& block)
{
    const QMutexLocker lock(&g_mutex);
    const QByteArray old = g_blocks.value(handle);
    if (block.isEmpty())
        g_blocks.remove(handle);
    else
        g_blocks.insert(handle, block);
    return old;
}

QByteArray snapshotBlock()
{
    QByteArray b;
    b.append(char(isc_tpb_version3));
    b.append(char(isc_tpb_read));
    b.append(char(isc_tpb_concurrency));
    b.append(char(isc_tpb_nowait));
    return b;
}

bool transactionOptionsInEffect()
{
    return g_seen.load(std::memory_order_relaxed);
}

} // namespace talvo

extern "C" __attribute__((visibility("default"))) ISC_STATUS ISC_EXPORT_VARARG
isc_start_transaction(ISC_STATUS* status, isc_tr_handle* tr, short count, ...)
{
    talvo::g_seen.store(true, std::memory_order_relaxed);
    std::vector<talvo::Teb> tebs(count > 0 ? size_t(count) : 0);
    std::vector<QByteArray> blocks(tebs.size());
    va_list ap;
    va_start(ap, count);
    for (size_t i = 0; i < tebs.size(); ++i) {
        tebs[i].db = va_arg(ap, isc_db_handle*);
        tebs[i].tpbLength = va_arg(ap, int);
        tebs[i].tpb = va_arg(ap, const char*);
    }
    va_end(ap);
    {
        const QMutexLocker lock(&talvo::g_mutex);
        for (size_t i = 0; i < tebs.size(); ++i) {
            if (tebs[i].tpbLength != 0 || !tebs[i].db)
                continue;
            const auto it = talvo::g_blocks.constFind(*tebs[i].db);
            if (it == talvo::g_blocks.constEnd())
                continue;
            blocks[i] = it.value();
            tebs[i].tpb = blocks[i].constData();
            tebs[i].tpbLength = int(blocks[i].size());
        }
    }
    return isc_start_multiple(status, tr, count, tebs.data());
}
