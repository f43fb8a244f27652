#include "shell/MenuBar.h"

#include "platform/Guard.h"
#include "shell/BaseForm.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace talvo {

BuiltMenuBar buildMenuBar(QMenuBar* bar, std::span<const MenuGroup> groups, std::span<const MenuEntry> entries,
                          const QString& prefix, const std::function<bool(const MenuEntry&)>& asEntry,
                          QObject* context, const std::function<void(int)>& run)
{
    BuiltMenuBar built;
    QHash<QString, QMenu*> menus;
    for (const MenuGroup& g : groups) {
        const QString caption = QString::fromUtf8(g.caption);
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(prefix + QStringLiteral("Grup%1").arg(g.item));
        setTag(m->menuAction(), g.item);
        m->menuAction()->setVisible(false);
        menus.insert(caption, m);
        built.groups << m;
    }
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const MenuEntry& e = entries[size_t(i)];
        const QString path = QString::fromUtf8(e.path);
        const QString caption = QString::fromUtf8(e.caption);
        QMenu* parent = menus.value(path);
        Q_ASSERT(parent);
        QAction* a = nullptr;
        if (e.isSubMenu() && !asEntry(e)) {
            QMenu* sub = parent->addMenu(caption);
            sub->setObjectName(prefix + QStringLiteral("Alt%1").arg(i));
            menus.insert(path + QString::fromUtf8(kMenuPathSeparator) + caption, sub);
            a = sub->menuAction();
        } else {
            a = parent->addAction(caption);
            connectGuarded(a, &QAction::triggered, context, [run, i] { run(i); });
        }
        a->setObjectName(prefix + QStringLiteral("Entry%1").arg(i));
        setTag(a, e.item);
        // hidden until the rights pass shows it, so a failed opening shows nothing extra
        a->setVisible(false);
        built.entries << a;
    }
    return built;
}

} // namespace talvo
