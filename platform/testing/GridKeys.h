#pragma once
// Drives a GridView from the keyboard as a user does: each key goes to the open cell editor,
// else to the grid's view.
#include "platform/GridView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

namespace talvo::testing {

// Types any text into a widget one key at a time, letters beyond ASCII too ("çi").
inline void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Tab (Shift+Tab when `back`) from the focused widget until `target` has the focus, as a user
// walks a form; false when `most` presses did not get there.
inline bool tabUntil(QWidget* target, bool back = false, int most = 60)
{
    for (int i = 0; i < most; ++i) {
        QWidget* at = QApplication::focusWidget();
        if (at == target || (at && target->isAncestorOf(at)))
            return true;
        if (!at)
            return false;
        QTest::keyClick(at, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return false;
}

// Shows a form and makes it the active window, as a user's desktop does; false when it never gets there.
inline bool showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

class GridKeys {
public:
    explicit GridKeys(GridView* grid) : m_grid(grid) {}

    QWidget* target() const { return m_grid->activeEditor() ? m_grid->activeEditor() : m_grid->view(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(target(), key, mods); }
    // Printable ASCII, one key at a time: the first opens the editor, the rest go into it.
    void type(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(target(), c.toLatin1());
    }
    // Types a cell's text and presses Enter.
    void enter(const QString& text)
    {
        type(text);
        press(Qt::Key_Return);
    }
    // Tab along the row until the cell of `field` is current; false when that never happens.
    bool tabTo(const QString& field, int most = 40)
    {
        for (int i = 0; i < most; ++i) {
            const GridColumn* c = m_grid->currentColumn();
            if (c && c->fieldName() == field)
                return true;
            press(Qt::Key_Tab);
        }
        return false;
    }
    // F4 on a pick-list cell, `down` times Down in the list that drops down, Enter there: the item
    // the editor took ("<no list>" when none dropped down). The editor stays open.
    QString pick(int down)
    {
        press(Qt::Key_F4);
        auto* e = qobject_cast<QLineEdit*>(m_grid->activeEditor());
        auto* list = e ? e->findChild<QCompleter*>(QStringLiteral("pickListPopup")) : nullptr;
        if (!list || !list->popup()->isVisible())
            return QStringLiteral("<no list>");
        for (int i = 0; i < down; ++i)
            QTest::keyClick(list->popup(), Qt::Key_Down);
        QTest::keyClick(list->popup(), Qt::Key_Return);
        return e->text();
    }

private:
    GridView* m_grid;
};

} // namespace talvo::testing
