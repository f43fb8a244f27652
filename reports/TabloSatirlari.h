#pragma once
// A report's finished rows into its table at once.
#include "platform/MemTable.h"

#include <QList>
#include <QScopeGuard>
#include <QVariantList>

namespace talvo {

// The rows at the end of mt in one batch, so its views get one reset; the batch closes when a
// row throws too.
inline void satirlariEkle(MemTable& mt, const QList<QVariantList>& satirlar)
{
    mt.beginUpdate();
    const auto bitir = qScopeGuard([&mt] { mt.endUpdate(); });
    for (const QVariantList& r : satirlar)
        mt.appendRow(r);
}

} // namespace talvo
