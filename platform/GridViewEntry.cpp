// Line entry in an editable grid: the keys, the cell editor and posting the row being left.
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/GridViewModel_p.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>
#include <optional>

namespace talvo {

// Every move of the current cell passes here (keys, mouse, our own calls), so the row
// being left is posted, or an untouched new row dropped, before the cursor moves.
class GridSelectionModel : public QItemSelectionModel {
public:
    GridSelectionModel(GridView* grid, QAbstractItemModel* model) : QItemSelectionModel(model, grid), m_grid(grid) {}

    // leaveRowFor may refuse the move, and then the base class is not called and the current cell
    // stays put. It works on a copy because it may rewrite the target: dropping an untouched new
    // row shifts the rows below it, and the caller's index would point one row off.
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        QModelIndex target = index;
        if (m_grid->leaveRowFor(target))
            QItemSelectionModel::setCurrentIndex(target, command);
    }

private:
    // Also the QObject parent, so the grid owns this model.
    GridView* m_grid;
};

// Keys inside a cell editor: Enter and Tab commit and move on, the arrows leave the text at
// its edges, Esc reverts. A text that does not convert keeps the editor open as typed.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(GridView* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        const GridColumn* col = m_grid->m_columns.value(index.column());
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && col && !col->pickList().isEmpty()) {
            auto* completer = new QCompleter(col->pickList(), line);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setCompletionMode(QCompleter::InlineCompletion);
            line->setCompleter(completer);
            QAction* drop = line->addAction(dropDownIcon(), QLineEdit::TrailingPosition);
            drop->setObjectName(QStringLiteral("pickListButton"));
            connect(drop, &QAction::triggered, line, [this] { m_grid->openCellLookup(); });
        }
        if (line && col && col->hasLookup()) {
            QAction* ara = line->addAction(lookupIcon(), QLineEdit::TrailingPosition);
            ara->setObjectName(QStringLiteral("lookupButton"));
            ara->setToolTip(QStringLiteral("F4"));
            connect(ara, &QAction::triggered, line, [this] { guarded([this] { m_grid->openCellLookup(); }); });
        }
        // The grid needs the open editor to commit or revert it from its own key handling.
        // createEditor is const, hence the mutable m_index, which is persistent so that it follows
        // its cell when rows are inserted or removed while the editor is open.
        m_grid->m_editor = editor;
        m_index = index;
        return editor;
    }

    // The current cell stands out on the highlighted row: drawn as unselected, framed.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const GridColumn* col = m_grid->m_columns.value(index.column());
        // An index with no table row behind it never counts as the current cell and gets no frame.
        const bool current = index == m_grid->m_view->currentIndex() && m_grid->m_model->tableRow(index) >= 0;
        QStyleOptionViewItem opt = option;
        if (current)
            opt.state &= ~QStyle::State_Selected;
        if (col && col->isCheckBox()) {
            initStyleOption(&opt, index);
            const QVariant state = index.data(Qt::CheckStateRole);
            // The style draws only the empty item here. With the check feature left on it would
            // add a second box at its own place, next to the centred one drawn below.
            opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
            opt.text.clear();
            QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
            // A cell without a check state stays empty, with no box at all.
            if (state.isValid()) {
                QStyleOptionViewItem box = opt;
                const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, opt.widget);
                const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, opt.widget);
                // The box keeps the style's size but leaves at least 2 pixels of the cell free: an
                // indicator 16 high in a row 14 high is drawn 12 high.
                box.rect = QRect(0, 0, std::min(w, option.rect.width() - 2), std::min(h, option.rect.height() - 2));
                box.rect.moveCenter(option.rect.center());
                // On and Off exclude each other, so both are cleared before one is set. A state
                // other than Checked is drawn as off.
                box.state = (box.state & ~(QStyle::State_On | QStyle::State_Off)) |
                            (state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
                style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, opt.widget);
            }
        } else {
            QStyledItemDelegate::paint(painter, opt, index);
        }
        // Drawn last so that the cell's content cannot cover it. drawRect with a 1-pixel pen
        // covers one pixel more than the rectangle's width and height, so the rectangle is shrunk
        // by one to keep the right and bottom lines inside the cell.
        if (current) {
            painter->save();
            const QRect r = option.rect.adjusted(0, 0, -1, -1);
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
            painter->drawRect(r.adjusted(1, 1, 0, 0));
            painter->setPen(option.palette.color(QPalette::Text));
            painter->drawRect(r);
            painter->restore();
        }
    }

    // A check box cell toggles on a click anywhere in it, and on Space.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        const GridColumn* col = m_grid->m_columns.value(index.column());
        if (!col || !col->isCheckBox())
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        // A cell that may not be checked swallows nothing: false hands the event back to the view.
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            return false;
        bool toggle = false;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            return true;   // the two clicks already toggled twice
        } else if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            toggle = k == Qt::Key_Space || k == Qt::Key_Select;
        }
        if (!toggle)
            return false;
        // A state other than Checked, a missing one included, turns into Checked. The change goes
        // through the model's setData under the check state role, with no editor involved.
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The base class deletes the editor later, from the event loop, so the grid's pointer is
        // cleared here to stop it from committing a closed editor. The comparison keeps the
        // pointer when it already names another editor.
        if (m_grid->m_editor == editor)
            m_grid->m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Checks the editor's text, writes it and closes the editor; false leaves it open.
    bool commit(QWidget* editor)
    {
        // Only a line edit is checked; an editor of another kind is committed as it is.
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && !m_grid->checkText(m_index, line->text()))
            return false;
        // The order matters: commitData makes the view write the text to the model, and
        // closeEditor then removes the editor. Closed first, the view would have nothing to read
        // the text from.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
    // Closing without commitData discards what was typed, and NoHint keeps the view from opening
    // another editor by itself.
    void revert(QWidget* editor) { emit closeEditor(editor, QAbstractItemDelegate::NoHint); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && event->type() == QEvent::ShortcutOverride) {
            // the form's function keys wait while the cell wants F4 or Alt+Down
            if (m_grid->lookupKey(static_cast<QKeyEvent*>(event))) {
                // An accepted ShortcutOverride makes Qt send the key to this widget as an ordinary
                // key press instead of firing a shortcut. The KeyPress branch below then gets it
                // and passes it to handleKey.
                event->accept();
                return true;
            }
        }
        if (editor && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Keypad keys carry KeypadModifier, so it is masked out, or the keypad's Enter and
            // arrows would not count as plain.
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            // the arrows stay in the text until its edge
            if (key->key() == Qt::Key_Left && (!plain || editor->hasSelectedText() || editor->cursorPosition() > 0))
                return QStyledItemDelegate::eventFilter(object, event);
            // In "abc" with nothing selected, Right at position 2 moves inside the text. At
            // position 3 the test 3 < 3 fails and the key goes on to handleKey, which commits and
            // moves to the next column.
            if (key->key() == Qt::Key_Right &&
                (!plain || editor->hasSelectedText() || editor->cursorPosition() < editor->text().size()))
                return QStyledItemDelegate::eventFilter(object, event);
            // Asked before the base filter, which has its own handling of Tab, Enter and Esc and
            // would close the editor without moving the cell our way.
            if (m_grid->handleKey(key, true))
                return true;
        } else if (editor && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // our own message about the text took the focus, or the window went to the
            // background: the editor waits as it is
            if (m_grid->m_checking || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return true;
            // The base filter commits and closes the editor on focus loss, so a text that fails
            // the check must stop here to stay open as typed.
            if (!m_grid->checkText(m_index, editor->text()))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    GridView* m_grid;
    mutable QPersistentModelIndex m_index;
};

// The view must already have m_model set, since a selection model has to work on the view's own
// model. setSelectionModel does not delete the model it replaces, so that is done here. The view
// does not own its delegate either; the grid does, as its parent.
void GridView::installLineEntry()
{
    QItemSelectionModel* plain = m_view->selectionModel();
    m_view->setSelectionModel(new GridSelectionModel(this, m_model));
    delete plain;
    m_delegate = new GridDelegate(this);
    m_view->setItemDelegate(m_delegate);
}

// Returns the table row the cursor is on after the call, or -1 when nothing was inserted. The open
// editor and a changed current row are settled first, and a failure in either stops the insert
// with the cursor where it was.
int GridView::insertRow()
{
    if (!m_insertAllowed || !m_table)
        return -1;
    if (m_editor && !m_delegate->commit(m_editor))
        return -1;
    const int current = currentRow();
    // An untouched new row is used again, so repeated Insert or Down does not pile up empty rows.
    if (current >= 0 && m_currentNew && !m_rowDirty) {
        setCurrentCell(current, m_columns.value(firstEditableColumn()));
        return current;
    }
    if (current >= 0 && m_rowDirty && !postRowAt(current))
        return -1;
    const int row = m_table->appendRow(m_newRowDefaults ? m_newRowDefaults() : QVariantMap());
    // With no editable column, firstEditableColumn gives -1, value() then gives null, and
    // setCurrentCell falls back to its default column.
    setCurrentCell(row, m_columns.value(firstEditableColumn()));
    if (currentRow() != row) {
        // a filter hides it: no row the user cannot see
        const QScopedValueRollback<bool> leaving(m_leaving, true);
        m_table->removeRow(row);
        return -1;
    }
    // Set only after the cursor has moved. Set before, the flags would apply to the row being
    // left, and leaveRowFor would take it for an untouched new row and remove it.
    m_currentNew = true;
    m_rowDirty = false;
    m_snapshot = m_table->rowValues(row);
    return row;
}

bool GridView::deleteCurrentRow()
{
    const int row = currentRow();
    if (!m_deleteAllowed || !m_table || row < 0)
        return false;
    // A new row goes without asking the row deleter. For other rows a refusal leaves the row and
    // an open editor untouched.
    if (m_rowDeleter && !m_currentNew && !m_rowDeleter(row))
        return false;
    if (m_editor)
        m_delegate->revert(m_editor);
    {
        // Removing the row can move the current cell, which passes through leaveRowFor. The flag
        // makes it let the move through instead of posting or dropping a row in the middle of the
        // removal.
        const QScopedValueRollback<bool> leaving(m_leaving, true);
        m_table->removeRow(row);
    }
    // The flags still describe the deleted row, so they are reset for the row that is current now.
    rowEntered();
    return true;
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    // While a cell is edited its editor has the keys (the delegate passes ours on).
    if (watched == m_view && event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event), false))
        return true;
    // F4 on a lookup cell and F7 on an untouched new row are the grid's, not the form's
    if (watched == m_view && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (lookupKey(key) || dropKey(key)) {
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// True only if the key would really open something in the current cell. Elsewhere F4 and Alt+Down
// are left to the form.
bool GridView::lookupKey(const QKeyEvent* key) const
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool k = (key->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
                   (key->key() == Qt::Key_Down && mods == Qt::AltModifier);
    return k && lookupOpens(currentColumn());
}

// A lookup opens also on a read-only column (the cell is filled only by it); a list only where
// the cell can be typed into.
bool GridView::lookupOpens(const GridColumn* col) const
{
    // A column not bound to a table field has nothing to fill, so it opens neither.
    if (!col || !m_editable || currentRow() < 0 || m_model->fieldOf(col) < 0)
        return false;
    return col->hasLookup() || (!col->pickList().isEmpty() && cellEditable(col->index()));
}

bool GridView::dropKey(const QKeyEvent* key) const
{
    return key->key() == Qt::Key_F7 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && m_currentNew &&
           !m_rowDirty && currentRow() >= 0 && !m_editor;
}

// A lookup takes precedence over a pick list. A lookup closes the editor and runs on its own,
// while a list needs an open editor to put the pick into and opens one if necessary. False means
// nothing was opened.
bool GridView::openCellLookup()
{
    GridColumn* col = currentColumn();
    const int row = currentRow();
    if (!m_table || !lookupOpens(col))
        return false;
    auto* line = qobject_cast<QLineEdit*>(m_editor.data());
    if (col->hasLookup()) {
        const int f = m_model->fieldOf(col);
        const QString typed = line ? line->text() : GridModel::editText(m_table->value(row, f));
        // the typed text only filters the lookup; what it picks is written
        if (m_editor)
            m_delegate->revert(m_editor);
        col->m_lookup(typed);
        // Focus returns to the view, as its keys reach the grid only through the event filter on
        // the view.
        m_view->setFocus();
        return true;
    }
    if (col->pickList().isEmpty())
        return false;
    if (!line) {
        // edit() runs the delegate's createEditor, which sets m_editor, so the pointer is read
        // again. If the cell opens no line edit, there is nowhere to put a pick and the call ends.
        m_view->edit(m_view->currentIndex());
        line = qobject_cast<QLineEdit*>(m_editor.data());
    }
    if (!line)
        return false;
    // the whole list, the typed item current; a pick puts it into the editor
    auto* list = line->findChild<QCompleter*>(QStringLiteral("pickListPopup"));
    // Built once per editor, found again by its object name and deleted with the line edit.
    // setWidget only attaches the popup, so the inline completer from createEditor stays in use.
    if (!list) {
        list = new QCompleter(col->pickList(), line);
        list->setObjectName(QStringLiteral("pickListPopup"));
        list->setWidget(line);
        list->setCaseSensitivity(Qt::CaseInsensitive);
        list->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        connect(list, qOverload<const QString&>(&QCompleter::activated), line, &QLineEdit::setText);
    }
    list->setCompletionPrefix(QString());
    list->complete();
    // the cell's item current, else the first: Down moves from there
    const qsizetype at = std::max<qsizetype>(0, col->pickList().indexOf(GridModel::picked(col, line->text())));
    // The completion model is unfiltered, so a position in the pick list is also its row there. A
    // text not in the list gives -1, which std::max turns into 0.
    list->popup()->setCurrentIndex(list->completionModel()->index(static_cast<int>(at), 0));
    return true;
}

// ---- line entry ---------------------------------------------------------------------

QString GridView::invalidValueText(const QString& caption, const QString& text)
{
    return QStringLiteral("Girilen değer geçerli değil.\n%1: %2").arg(caption, text);
}

// True means the key is used up, even if its action was refused, so it does not also reach the
// editor or the view. Insert and Ctrl+Delete depend on their own permissions and come before the
// m_editable test, so they also work in a grid whose cells cannot be edited.
bool GridView::handleKey(QKeyEvent* key, bool inEditor)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const int k = key->key();
    if (k == Qt::Key_Insert && mods == Qt::NoModifier && m_insertAllowed) {
        guarded([this] { insertRow(); });
        return true;
    }
    if (k == Qt::Key_Delete && mods == Qt::ControlModifier && m_deleteAllowed && currentRow() >= 0) {
        guarded([this] { askDeleteRow(); });
        return true;
    }
    if (!m_editable)
        return false;
    if (lookupKey(key)) {
        guarded([this] { openCellLookup(); });
        return true;
    }
    if (!inEditor && dropKey(key)) {
        guarded([this] { dropNewRow(); });
        return true;
    }
    std::optional<Move> move;
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods == Qt::NoModifier)
            move = Move::Next;
        break;
    case Qt::Key_Tab:
        if (mods == Qt::NoModifier || mods == Qt::ShiftModifier)
            move = mods == Qt::NoModifier ? Move::Next : Move::Previous;
        break;
    case Qt::Key_Backtab:
        // Qt reports Shift+Tab as Key_Backtab, usually with Shift still set, so Shift is ignored
        // here.
        if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier)
            move = Move::Previous;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (mods == Qt::NoModifier)
            move = k == Qt::Key_Up ? Move::Up : k == Qt::Key_Down ? Move::Down : k == Qt::Key_Left ? Move::Left : Move::Right;
        break;
    case Qt::Key_Escape:
        if (mods != Qt::NoModifier)
            return false;
        if (inEditor && m_editor) {
            m_delegate->revert(m_editor);
            return true;
        }
        // False when there is nothing to undo, and Esc then goes on to whoever else handles it.
        return escapeRow();
    default:
        break;
    }
    if (!move)
        return false;
    guarded([&] {
        // A text that fails the check cancels the move; the editor stays open, and the key still
        // counts as handled.
        if (m_editor && !m_delegate->commit(m_editor))
            return;
        moveCell(*move);
    });
    return true;
}

// Logical column numbers in the order seen on screen. With columns 0, 1 and 2, where 2 was dragged
// to the front and 1 is hidden, the result is 2, 0.
QList<int> GridView::shownColumns() const
{
    QList<int> out;
    QHeaderView* header = m_view->header();
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (!header->isSectionHidden(logical))
            out << logical;
    }
    return out;
}

bool GridView::cellEditable(int logical) const
{
    const GridColumn* col = m_columns.value(logical);
    return m_editable && col && !col->isReadOnly() && m_model->fieldOf(col) >= 0;
}

int GridView::firstEditableColumn() const
{
    for (int logical : shownColumns())
        if (cellEditable(logical))
            return logical;
    return -1;
}

// The row shown `delta` rows from `row`, -1 past either end.
int GridView::neighbourRow(int row, int delta) const
{
    if (m_groups.isEmpty()) {
        const QModelIndex at = m_model->indexOfRow(row, 0);
        const int r = at.row() + delta;
        // The validity test is needed besides the range: an invalid index has row -1, and with
        // delta 1 that would pass as row 0.
        if (!at.isValid() || r < 0 || r >= m_model->rowCount())
            return -1;
        return m_model->tableRow(m_model->index(r, 0));
    }
    const QList<int> rows = displayedRows();
    const qsizetype at = rows.indexOf(row) + delta;
    // With displayed rows 4, 1, 7, the neighbour of 1 at delta 1 is 7, and that of 7 is -1. A row
    // not displayed has position -1, which delta 1 would turn into 0, so it is tested on its own.
    return at >= 0 && at < rows.size() && rows.indexOf(row) >= 0 ? rows[at] : -1;
}

void GridView::moveCell(Move move)
{
    const int row = currentRow();
    if (row < 0 || !m_table)
        return;
    const QList<int> cols = shownColumns();
    const int column = m_view->currentIndex().column();
    // A position among the shown columns, not a column number; -1 if the current column is hidden.
    // Right then does nothing, and Next starts from the first shown column.
    const int at = static_cast<int>(cols.indexOf(column));
    // With shown columns 2, 0, 3 and 0 read-only, Next from column 2 starts at position 1, skips 0
    // and returns 3.
    const auto editableFrom = [&](int from, int step) {
        for (int i = from; i >= 0 && i < cols.size(); i += step)
            if (cellEditable(cols[i]))
                return cols[i];
        return -1;
    };
    const auto go = [&](int r, int logical) { setCurrentCell(r, m_columns.value(logical)); };
    switch (move) {
    case Move::Left:
        if (at > 0)
            go(row, cols[at - 1]);
        return;
    case Move::Right:
        if (at >= 0 && at + 1 < cols.size())
            go(row, cols[at + 1]);
        return;
    case Move::Up:
        if (const int r = neighbourRow(row, -1); r >= 0)
            go(r, column);
        return;
    case Move::Down:
        if (const int r = neighbourRow(row, 1); r >= 0)
            go(r, column);
        else
            appendFromKeyboard();
        return;
    case Move::Next: {
        // Next and Previous stop only at editable cells and wrap to the neighbouring row, unlike
        // the arrows, which visit every shown column and stay in the row at its ends.
        if (const int c = editableFrom(at + 1, 1); c >= 0) {
            go(row, c);
            return;
        }
        if (const int r = neighbourRow(row, 1); r >= 0)
            go(r, editableFrom(0, 1));
        else if (!appendFromKeyboard())
            postRow();   // the last row of a grid without inserting: stored, the cursor stays
        return;
    }
    case Move::Previous:
        if (const int c = editableFrom(at - 1, -1); c >= 0)
            go(row, c);
        else if (const int r = neighbourRow(row, -1); r >= 0)
            go(r, editableFrom(static_cast<int>(cols.size()) - 1, -1));
        return;
    }
}

// Tells whether inserting is allowed, not whether a row was added. When insertRow fails because
// the current row was not posted, Next must not go on to postRow and run the poster a second time.
bool GridView::appendFromKeyboard()
{
    if (!m_insertAllowed || !m_table)
        return false;
    insertRow();
    return true;
}

// Settles the row being left and says whether the cursor may move. A move within the same row, or
// with no current row, passes at once, as does one made while m_leaving is set, since posting and
// removing can move the cursor themselves.
bool GridView::leaveRowFor(QModelIndex& target)
{
    const int from = currentRow();
    const int to = m_model->tableRow(target);
    if (m_leaving || !m_table || from < 0 || from == to)
        return true;
    const QScopedValueRollback<bool> leaving(m_leaving, true);
    if (m_currentNew && !m_rowDirty) {
        // an untouched new row goes; the target moves up over it
        const QPersistentModelIndex header(target);
        const int column = target.column();
        m_currentNew = false;
        m_table->removeRow(from);
        // Leaving row 5 for row 7 lands on 6, as removal shifts the rows below up by one; row 3
        // stays 3. A target with no table row cannot be found by number, so the persistent index
        // follows it through the removal.
        target = to >= 0 ? m_model->indexOfRow(to > from ? to - 1 : to, column) : QModelIndex(header);
        return true;
    }
    // A changed row that does not post holds the cursor where it is.
    return !m_rowDirty || postRowAt(from);
}

bool GridView::postRowAt(int row)
{
    bool ok = true;
    if (m_rowPoster) {
        // Stays false unless the poster runs to its end and returns true, so an interrupted call
        // counts as not posted. Without a poster the row is simply accepted.
        ok = false;
        guarded([&] { ok = m_rowPoster(row); });
    }
    if (ok) {
        m_rowDirty = false;
        m_currentNew = false;
        // Read after the poster has run, so that values it changed are included and a later Esc
        // returns to the row as posted.
        m_snapshot = m_table->rowValues(row);
    }
    return ok;
}

bool GridView::commitEditor()
{
    return !m_editor || m_delegate->commit(m_editor);
}

// The editor is committed first so that its text is part of what is posted. True also when there
// was nothing to store, including when an untouched new row was dropped.
bool GridView::postRow()
{
    if (m_editor && !m_delegate->commit(m_editor))
        return false;
    const int row = currentRow();
    if (row < 0 || !m_table)
        return true;
    if (m_currentNew && !m_rowDirty) {
        dropNewRow();
        return true;
    }
    return !m_rowDirty || postRowAt(row);
}

// Esc with no editor open: the new row goes, or the row's changes are undone.
bool GridView::escapeRow()
{
    const int row = currentRow();
    if (row < 0 || !m_table)
        return false;
    if (m_currentNew) {
        dropNewRow();
        return true;
    }
    if (!m_rowDirty)
        return false;
    // The sizes must match, as the loop reads the snapshot by field number. Only fields that
    // differ are written back, so unchanged ones trigger no writes.
    if (m_snapshot.size() == m_table->fieldCount()) {
        const QScopedValueRollback<bool> leaving(m_leaving, true);
        for (int f = 0; f < m_table->fieldCount(); ++f)
            if (m_table->value(row, f) != m_snapshot[f])
                m_table->setValue(row, f, m_snapshot[f]);
    }
    m_rowDirty = false;
    return true;
}

void GridView::dropNewRow()
{
    const int row = currentRow();
    const GridColumn* column = currentColumn();
    // Cleared before the cursor moves below. setCurrentCell goes through leaveRowFor, which with
    // m_currentNew still set would take the neighbour that has become current for the untouched
    // new row and remove it too.
    m_currentNew = false;
    m_rowDirty = false;
    if (m_editor)
        m_delegate->revert(m_editor);
    {
        const QScopedValueRollback<bool> leaving(m_leaving, true);
        m_table->removeRow(row);
    }
    // The cursor goes to the row above in the same column: after dropping row 4 to row 3, after
    // dropping row 0 to the new row 0.
    if (m_table->rowCount() > 0)
        setCurrentCell(row > 0 ? row - 1 : 0, column);
    rowEntered();
}

void GridView::askDeleteRow()
{
    // The typed text is discarded before the question, so it is gone even if the answer is no.
    if (m_editor)
        m_delegate->revert(m_editor);
    if (Dialogs::askYesNo(QStringLiteral("Kayıt silinsin mi?")))
        deleteCurrentRow();
}

// Starts the current row with a clean state: neither new nor changed, with its present values as
// what escapeRow restores. With no table or current row the snapshot is empty.
void GridView::rowEntered()
{
    m_currentNew = false;
    m_rowDirty = false;
    const int row = currentRow();
    m_snapshot = m_table && row >= 0 ? m_table->rowValues(row) : QVariantList();
}

// Tests whether the text could be stored, without storing it. A cell with no table, row or field
// behind it has nothing to check and passes.
bool GridView::checkText(const QModelIndex& index, const QString& text)
{
    const int row = m_model->tableRow(index);
    GridColumn* col = m_columns.value(index.column());
    const int f = col ? m_model->fieldOf(col) : -1;
    if (!m_table || row < 0 || f < 0)
        return true;
    try {
        const QString item = GridModel::picked(col, text);
        // Text that is not blank but yields no item is refused like one that does not convert.
        // Blank text goes on to parsed.
        if (item.isEmpty() && !text.trimmed().isEmpty())
            throw ConvertError(text);
        // The result is not used; only whether it throws matters.
        GridModel::parsed(item, m_table->field(f).type, m_table->value(row, f));
        return true;
    } catch (const ConvertError&) {
        // While the message is open the editor loses focus, and its FocusOut handler sees this
        // flag and waits. Without it the same text could be checked again and a second message
        // opened.
        const QScopedValueRollback<bool> checking(m_checking, true);
        Dialogs::messageDlg(invalidValueText(col->caption(), text), DlgType::Warning, {DlgButton::Ok});
        return false;
    }
}

GridColumn* GridView::currentColumn() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_columns.value(current.column()) : nullptr;
}

// A null column, or one of another grid, falls back to the tree column, or column 0 if its
// position is negative. A negative row clears the current cell. The move passes through
// GridSelectionModel and can be refused, so a caller that depends on it must compare currentRow()
// afterwards, as insertRow does.
void GridView::setCurrentCell(int row, const GridColumn* column)
{
    const int logical = column && column->grid() == this ? column->index() : std::max(0, m_view->treePosition());
    const QModelIndex idx = row >= 0 ? m_model->indexOfRow(row, logical) : QModelIndex();
    m_view->setCurrentIndex(idx);
    if (idx.isValid())
        m_view->scrollTo(idx);
}

} // namespace talvo
