#pragma once
// Drives a GridView from the keyboard as a user does: each key goes to the open cell editor,
// else to the grid's view.
#include "platform/GridView.h"

#include <QTest>
#include <QTreeView>

namespace talvo::testing {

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

private:
    GridView* m_grid;
};

} // namespace talvo::testing
