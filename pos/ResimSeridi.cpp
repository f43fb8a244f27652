/*
 * Rebuilds a list widget from a table, one item per row, and notes in each item's Qt::UserRole
 * whether its picture loaded, so the later question needs no file access.
 */
#include "pos/ResimSeridi.h"

#include "platform/MemTable.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QListWidget>
#include <QPixmap>

namespace talvo {

void resimSeridiDoldur(QListWidget* serit, const MemTable& mtResim)
{
    // Returning before clear() leaves the former rows standing.
    if (mtResim.rowCount() == 0)
        return;
    serit->clear();
    for (int i = 0; i < mtResim.rowCount(); ++i) {
        auto* item = new QListWidgetItem(mtResim.value(i, QStringLiteral("SiraNo")).toString(), serit);
        const QString yol = mtResim.value(i, QStringLiteral("ResimYolu")).toString();
        QPixmap resim;
        if (!yol.isEmpty() && QFileInfo(yol).isFile())
            resim.load(yol);
        if (!resim.isNull())
            item->setIcon(QIcon(resim));
        item->setData(Qt::UserRole, !resim.isNull());
    }
}

bool seritResmiVar(const QListWidget* serit, int i)
{
    // item() gives null outside the list, which counts as no picture.
    const QListWidgetItem* item = serit->item(i);
    return item && item->data(Qt::UserRole).toBool();
}

} // namespace talvo
