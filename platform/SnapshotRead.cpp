#include "platform/SnapshotRead.h"

#include "platform/TransactionOptions_p.h"

#include <QScopeGuard>
#include <QSqlDriver>

namespace talvo {

SnapshotRead::SnapshotRead(DbConnection& c) : m_c(c)
{
    if (c.inTransaction())
        return;
    c.reattach();
    const QVariant h = c.qdb().driver() ? c.qdb().driver()->handle() : QVariant();
    if (!h.isValid() || h.metaType().sizeOf() != int(sizeof(unsigned int)) || !h.constData()) {
        c.startTransaction();   // no handle to give options to: the connection's own
        m_active = true;
        return;
    }
    const unsigned int handle = *static_cast<const unsigned int*>(h.constData());
    // only this transaction starts as a snapshot; the connection's options come back at once
    const QByteArray old = swapTransactionBlock(handle, snapshotBlock());
    const auto back = qScopeGuard([&] { swapTransactionBlock(handle, old); });
    c.startTransaction();
    m_active = true;
}

SnapshotRead::~SnapshotRead()
{
    if (m_active)
        m_c.rollback();
}

} // namespace talvo
