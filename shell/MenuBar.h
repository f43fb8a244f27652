#pragma once
// The menu bar of a main window built from an entry table: one menu per group, a sub-menu
// per sub-menu row, an action per other row; every item carries its Tag and stays hidden
// until the window's rights pass shows it.
#include "core/IleriBildirimler.h"
#include "shell/MenuEntries.h"

#include <QList>
#include <QString>
#include <functional>

namespace talvo {

struct BuiltMenuBar {
    QList<QMenu*> groups;       // in group order
    QList<QAction*> entries;    // one per row, in table order
};

// `prefix` names the objects (<prefix>Grup<Tag>, <prefix>Alt<i>, <prefix>Entry<i>);
// `asEntry` says which sub-menu rows are drawn as plain entries (nothing under them);
// `run` gets the row's index when an entry is chosen.
// The number a caption starts with ("12 - Yönetim" gives 12), -1 for none. The numbers are the
// keys of the built bars: typed with Alt (or where no text field has the focus) they open a
// menu, typed in an open menu they open its item.
int leadingNumber(const QString& caption);

BuiltMenuBar buildMenuBar(QMenuBar* bar, std::span<const MenuGroup> groups, std::span<const MenuEntry> entries,
                          const QString& prefix, const std::function<bool(const MenuEntry&)>& asEntry,
                          QObject* context, const std::function<void(int)>& run);

} // namespace talvo
