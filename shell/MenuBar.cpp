/*
 * Builds the menus of a bar from a table of groups and entries, and lets the user reach them by
 * typing the number a caption starts with. buildMenuBar creates the hidden menus and actions and
 * attaches one MenuDigits per bar. That object filters the application's key presses, collects
 * digits in typed(), matches them through leadingNumber() against the choices now visible and
 * enabled, and hands the result to activate(). An ambiguous number is parked behind a timer, so
 * the next digit and the time-out share the same pending state.
 */
#include "shell/MenuBar.h"

#include "platform/Guard.h"
#include "shell/BaseForm.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace talvo {

// Accepts one to four digits followed by a dash, once blanks and "&" mnemonics are gone: "&12 - X"
// gives 12, while "12 X" and "12345 - X" give -1. The limit of four also keeps toInt() within
// range.
int leadingNumber(const QString& caption)
{
    QString t = caption.trimmed();
    t.remove(QLatin1Char('&'));
    qsizetype n = 0;
    while (n < t.size() && t.at(n).isDigit())
        ++n;
    if (n == 0 || n > 4 || !t.mid(n).trimmed().startsWith(QLatin1Char('-')))
        return -1;
    return t.left(n).toInt();
}

namespace {

// A null widget gives false, so with no focus at all a plain digit still goes to the menu.
bool typesText(const QWidget* w)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// The leading numbers of the captions as keys: typed at the bar's window (with Alt, or plainly
// where no text field has the focus) a number opens that menu; typed in an open menu it opens
// or runs that item. Where "1" and "10" both exist, "1" waits a moment for a second digit.
class MenuDigits : public QObject {
public:
    explicit MenuDigits(QMenuBar* bar) : QObject(bar), m_bar(bar)
    {
        m_wait.setSingleShot(true);
        m_wait.setInterval(800);
        // The pending state is copied and cleared before activating, since opening a menu or
        // running an item can bring in new keys. A null menu is normal for a bar choice;
        // m_pendingIsMenu tells that from a menu destroyed during the wait, for which nothing is
        // run.
        connect(&m_wait, &QTimer::timeout, this, [this] {
            QPointer<QAction> a = m_pending;
            QPointer<QMenu> menu = m_pendingMenu;
            m_typed.clear();
            m_pending = nullptr;
            if (a && (menu || !m_pendingIsMenu))
                activate(a, menu);
        });
        // Installed on the application because an open popup menu receives its keys itself, so a
        // filter on the bar alone would miss them.
        qApp->installEventFilter(this);
    }
    ~MenuDigits() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        const QString text = key->text();
        if (text.size() != 1 || !text.at(0).isDigit() || key->isAutoRepeat())
            return false;
        // The keypad flag is dropped so that digits of the numeric keypad count like those of the
        // main row.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            if (mods != Qt::NoModifier || !ours(menu))
                return false;
            typed(menu, text.at(0));
            return true;
        }
        auto* w = static_cast<QWidget*>(o);
        // keys reach the bar's window only while no dialog of its own is in front
        if (!m_bar->isVisible() || w->window() != m_bar->window() || QApplication::activePopupWidget())
            return false;
        if (mods != Qt::AltModifier && !(mods == Qt::NoModifier && !typesText(QApplication::focusWidget())))
            return false;
        typed(nullptr, text.at(0));
        return true;
    }

private:
    // Sub-menus are children of the menu they were added to, so the parent chain of a menu built
    // here ends at the bar; context menus of other widgets keep their digits.
    bool ours(const QMenu* menu) const
    {
        for (const QObject* p = menu; p; p = p->parent())
            if (p == m_bar)
                return true;
        return false;
    }

    // Read afresh for each digit, so a hidden or disabled "10" doesn't make "1" wait.
    QList<QAction*> choices(QMenu* menu) const
    {
        QList<QAction*> out;
        for (QAction* a : menu ? menu->actions() : m_bar->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && leadingNumber(a->text()) >= 0)
                out << a;
        return out;
    }

    // With items 1, 10 and 12, "1" is parked and a "2" within 800 ms gives "12", which runs at
    // once. "1" then "5" matches nothing, so the 1 is dropped and "5" is tried as a new number.
    void typed(QMenu* menu, QChar digit)
    {
        QObject* level = menu ? static_cast<QObject*>(menu) : m_bar;
        // Earlier digits count only at the same level and while the timer runs, so this test must
        // come before the timer is stopped.
        if (level != m_level || !m_wait.isActive())
            m_typed.clear();
        m_level = level;
        m_wait.stop();
        m_pending = nullptr;
        const QList<QAction*> all = choices(menu);
        const auto find = [&](const QString& typed, QAction** exact, bool* longer) {
            *exact = nullptr;
            *longer = false;
            for (QAction* a : all) {
                // Comparing the number rather than the caption's text drops leading zeros: "05 -
                // X" is reached with "5".
                const QString n = QString::number(leadingNumber(a->text()));
                if (n == typed)
                    *exact = a;
                else if (n.startsWith(typed))
                    *longer = true;
            }
        };
        QAction* exact = nullptr;
        bool longer = false;
        m_typed += digit;
        find(m_typed, &exact, &longer);
        if (!exact && !longer && m_typed.size() > 1) {
            m_typed = digit;   // a new number starts
            find(m_typed, &exact, &longer);
        }
        if (exact && !longer) {
            m_typed.clear();
            activate(exact, menu);
            return;
        }
        if (!exact && !longer) {
            m_typed.clear();
            return;
        }
        // "1" while "10" exists: shown, and taken unless a second digit follows
        if (exact && menu)
            menu->setActiveAction(exact);
        // Null when the digits only begin longer numbers, such as "1" with just 10 and 12 present;
        // the time-out then merely forgets them.
        m_pending = exact;
        m_pendingMenu = menu;
        m_pendingIsMenu = menu != nullptr;
        m_wait.start();
    }

    void activate(QAction* a, QMenu* menu)
    {
        if (!menu) {
            m_bar->setActiveAction(a);   // opens its menu
            return;
        }
        menu->setActiveAction(a);
        // Return makes the menu do its own handling, opening a sub-menu or triggering the item and
        // closing the popups. The event carries no text, so eventFilter() lets it through.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
    }

    QMenuBar* m_bar;
    QTimer m_wait;
    QString m_typed;
    QPointer<QObject> m_level;
    QPointer<QAction> m_pending;
    QPointer<QMenu> m_pendingMenu;
    bool m_pendingIsMenu = false;
};

} // namespace

BuiltMenuBar buildMenuBar(QMenuBar* bar, std::span<const MenuGroup> groups, std::span<const MenuEntry> entries,
                          const QString& prefix, const std::function<bool(const MenuEntry&)>& asEntry,
                          QObject* context, const std::function<void(int)>& run)
{
    BuiltMenuBar built;
    // The property marks the bar as served, so building into the same bar again adds no second
    // filter. The bar owns the filter object.
    if (!bar->property("talvoMenuDigits").toBool()) {
        new MenuDigits(bar);
        bar->setProperty("talvoMenuDigits", true);
    }
    // Menus by path: a group under its caption, a sub-menu under its parent's path, the separator
    // and its own caption. A row's path must therefore name a group or a sub-menu row that stands
    // earlier in the table.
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
            // The index and a copy of run are captured because the action outlives this call. Rows
            // drawn as sub-menus get no such connection.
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
