#include "platform/GridView.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace talvo {

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isNumberType(int id)
{
    return isNumber(QVariant(QMetaType(id)));
}

const QString kTotalFormat = QStringLiteral("###,##0.00");

} // namespace

// ---- the model ----------------------------------------------------------------------

// A grouped tree over the table's visible rows. Every index carries the id of the node that
// holds it (its parent); the root holds the top level. Ungrouped, the root holds the rows.
struct GroupNode {
    GroupNode* parent = nullptr;
    int row = 0;      // place under the parent
    int level = -1;   // -1: root
    QVariant value;
    std::vector<std::unique_ptr<GroupNode>> groups;
    std::vector<int> rows;   // table rows, ascending within a node
    quintptr id = 0;         // the internal id of the indexes it holds
};

class GridModel : public QAbstractItemModel {
public:
    explicit GridModel(GridView* grid) : QAbstractItemModel(grid), m_grid(grid) { build(); }

    // ---- structure ---------------------------------------------------------------------
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        if (!hasIndex(row, column, parent))
            return {};
        GroupNode* node = parent.isValid() ? groupAt(parent) : m_root.get();
        return node ? createIndex(row, column, node->id) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid())
            return {};
        GroupNode* holder = holderOf(child);
        if (!holder || holder == m_root.get())
            return {};
        return createIndex(holder->row, 0, holder->parent->id);
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        if (parent.column() > 0)
            return 0;
        const GroupNode* node = parent.isValid() ? groupAt(parent) : m_root.get();
        if (!node)
            return 0;
        return static_cast<int>(node->groups.empty() ? node->rows.size() : node->groups.size());
    }
    int columnCount(const QModelIndex& = {}) const override { return m_grid->columnCount(); }

    // The group an index stands for, nullptr for a data row.
    GroupNode* groupAt(const QModelIndex& index) const
    {
        GroupNode* holder = holderOf(index);
        if (!holder || holder->groups.empty() || index.row() >= static_cast<int>(holder->groups.size()))
            return nullptr;
        return holder->groups[index.row()].get();
    }
    int tableRow(const QModelIndex& index) const
    {
        if (!index.isValid())
            return -1;
        GroupNode* holder = holderOf(index);
        if (!holder || !holder->groups.empty() || index.row() >= static_cast<int>(holder->rows.size()))
            return -1;
        return holder->rows[index.row()];
    }
    // Index of a table row in column `column`, invalid when not shown.
    QModelIndex indexOfRow(int row, int column) const
    {
        QModelIndex found;
        forEachLeaf([&](GroupNode* node) {
            auto it = std::lower_bound(node->rows.begin(), node->rows.end(), row);
            if (it == node->rows.end() || *it != row)
                return false;
            found = createIndex(static_cast<int>(it - node->rows.begin()), column, node->id);
            return true;
        });
        return found;
    }
    // Table rows in display order.
    QList<int> displayedRows() const
    {
        QList<int> out;
        forEachLeaf([&](GroupNode* node) {
            out.append(QList<int>(node->rows.begin(), node->rows.end()));
            return false;
        });
        return out;
    }
    // ---- data --------------------------------------------------------------------------
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        GridColumn* col = m_grid->m_columns.value(index.column());
        if (GroupNode* g = groupAt(index)) {
            if (role == Qt::DisplayRole) {
                GridColumn* gc = m_grid->m_groups.value(g->level);
                return gc ? gc->caption() + QStringLiteral(" : ") + gc->displayText(g->value) : QString();
            }
            if (role == Qt::FontRole) {
                QFont f = m_grid->font();
                f.setBold(true);
                return f;
            }
            return {};
        }
        const QVariant v = cellValue(index);
        switch (role) {
        case Qt::DisplayRole:
            return col ? col->displayText(v) : QString();
        case Qt::EditRole:
            return editText(v);
        case Qt::TextAlignmentRole:
            return int((isNumber(v) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        GridColumn* col = m_grid->m_columns.value(section);
        return col ? col->caption() : QString();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        GridColumn* col = m_grid->m_columns.value(index.column());
        if (tableRow(index) >= 0 && m_grid->m_editable && col && !col->isReadOnly() && fieldOf(col) >= 0)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        const int row = tableRow(index);
        MemTable* t = m_grid->m_table;
        GridColumn* col = m_grid->m_columns.value(index.column());
        if (role != Qt::EditRole || row < 0 || !t || !col || !(flags(index) & Qt::ItemIsEditable))
            return false;
        const int f = fieldOf(col);
        const QString text = value.toString();
        // an editor left as it was opened keeps the stored value, digits beyond the format too
        if (text == editText(t->value(row, f)))
            return true;
        if (!m_grid->checkText(index, text))
            return false;
        const QVariant v = parsed(text, t->field(f).type, t->value(row, f));
        guarded([&] { t->setValue(row, f, v); });
        return true;
    }

    // The text an editor opens with: the whole value in the session format, never rounded
    // to the column's display pattern.
    static QString editText(const QVariant& v)
    {
        if (!v.isValid() || v.isNull())
            return {};
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return fmt::floatToStr(v.toDouble());
        if (isNumber(v))
            return QString::number(v.toLongLong());
        switch (v.typeId()) {
        case QMetaType::QDate:
            return fmt::dateToStr(v.toDate());
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            return dt.time() == QTime(0, 0) ? fmt::dateToStr(dt.date()) : fmt::dateTimeToStr(dt);
        }
        case QMetaType::QTime:
            return fmt::timeToStr(v.toTime());
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
        default:
            return v.toString();
        }
    }

    // Typed text back to the field's kind; the session formats decide ("1.234,5", "31.12.2024").
    static QVariant parsed(const QString& text, QMetaType type, const QVariant& old)
    {
        int id = type.isValid() ? type.id() : old.typeId();
        const QString t = text.trimmed();
        if (id == QMetaType::QString || id == QMetaType::UnknownType)
            return text;
        if (t.isEmpty())
            return QVariant(QMetaType(id));
        switch (id) {
        case QMetaType::Double: case QMetaType::Float:
            return fmt::parseAmount(t);
        case QMetaType::QDate:
            return fmt::strToDate(t);
        case QMetaType::QDateTime:
            return fmt::strToDateTime(t);
        case QMetaType::QTime:
            return fmt::strToTime(t);
        case QMetaType::Bool:
            if (t == QStringLiteral("1") || t.compare(QStringLiteral("Evet"), Qt::CaseInsensitive) == 0)
                return true;
            if (t == QStringLiteral("0") || t.compare(QStringLiteral("Hayır"), Qt::CaseInsensitive) == 0)
                return false;
            throw ConvertError(t);
        default:
            break;
        }
        if (isNumberType(id)) {
            const double d = fmt::parseAmount(t);
            if (d != std::trunc(d))
                throw ConvertError(QStringLiteral("'%1' tam sayı değil").arg(t));
            QVariant v(static_cast<qlonglong>(d));
            v.convert(QMetaType(id));
            return v;
        }
        return text;
    }

    // ---- rebuilding --------------------------------------------------------------------
    void rebuild()
    {
        const int keep = m_grid->currentRow();
        beginResetModel();
        build();
        endResetModel();
        m_grid->afterRebuild(keep);
    }
    void refreshFields()
    {
        m_fields.clear();
        MemTable* t = m_grid->m_table;
        for (GridColumn* c : m_grid->m_columns)
            m_fields.push_back(t ? t->fieldIndex(c->fieldName()) : -1);
    }
    int fieldOf(const GridColumn* col) const
    {
        return col->index() < static_cast<int>(m_fields.size()) ? m_fields[col->index()] : -1;
    }
    bool grouped() const { return !m_grid->m_groups.isEmpty(); }

    // The table's changes, mapped onto the tree. Grouped trees and batches are rebuilt.
    void onRowsInserted(int first, int last)
    {
        MemTable* t = m_grid->m_table;
        if (grouped() || first != last) {
            rebuild();
            return;
        }
        std::vector<int>& rows = m_root->rows;
        auto pos = std::lower_bound(rows.begin(), rows.end(), first);
        for (auto it = pos; it != rows.end(); ++it)
            ++*it;
        if (!t->isVisible(first))
            return;
        const int at = static_cast<int>(pos - rows.begin());
        beginInsertRows({}, at, at);
        rows.insert(rows.begin() + at, first);
        endInsertRows();
    }
    void onRowsAboutToBeRemoved(int first, int last)
    {
        m_removing = {-1, -1};
        if (grouped())
            return;
        std::vector<int>& rows = m_root->rows;
        auto from = std::lower_bound(rows.begin(), rows.end(), first);
        auto to = std::upper_bound(from, rows.end(), last);
        if (from == to)
            return;
        m_removing = {static_cast<int>(from - rows.begin()), static_cast<int>(to - rows.begin())};
        beginRemoveRows({}, m_removing.first, m_removing.second - 1);
    }
    void onRowsRemoved(int first, int last)
    {
        if (grouped()) {
            rebuild();
            return;
        }
        std::vector<int>& rows = m_root->rows;
        const int n = last - first + 1;
        if (m_removing.first >= 0)
            rows.erase(rows.begin() + m_removing.first, rows.begin() + m_removing.second);
        for (int& r : rows)
            if (r > last)
                r -= n;
        if (m_removing.first >= 0)
            endRemoveRows();
        m_removing = {-1, -1};
    }
    void onValueChanged(int row, int field)
    {
        for (GridColumn* g : m_grid->m_groups)
            if (fieldOf(g) == field) {
                rebuild();
                return;
            }
        const QModelIndex first = indexOfRow(row, 0);
        if (first.isValid())
            emit dataChanged(first, first.siblingAtColumn(columnCount() - 1));
    }

    // Columns come and go only at the end.
    void addColumn()
    {
        const int n = columnCount() - 1;
        beginInsertColumns({}, n, n);
        refreshFields();
        endInsertColumns();
    }
    void columnChanged(GridColumn* col)
    {
        refreshFields();
        emit headerDataChanged(Qt::Horizontal, col->index(), col->index());
        if (rowCount() > 0)
            emit dataChanged(index(0, col->index()), index(rowCount() - 1, col->index()));
    }

private:
    QVariant cellValue(const QModelIndex& index) const
    {
        const int row = tableRow(index);
        MemTable* t = m_grid->m_table;
        GridColumn* col = m_grid->m_columns.value(index.column());
        if (row < 0 || !t || !col || row >= t->rowCount())
            return {};
        const int f = fieldOf(col);
        return f >= 0 && f < t->fieldCount() ? t->value(row, f) : QVariant();
    }

    void build()
    {
        refreshFields();
        m_root = std::make_unique<GroupNode>();
        MemTable* t = m_grid->m_table;
        if (!t)
            return;
        std::vector<int> rows(t->visibleCount());
        for (int i = 0; i < t->visibleCount(); ++i)
            rows[i] = t->visibleRow(i);
        split(m_root.get(), std::move(rows));
        numberNodes();
    }
    // Index ids: each node gets a range of its own as wide as its children, times 16. Qt
    // hashes an index as (row << 4) + column + id, so the ids of all shown items differ and
    // the view's persistent indexes never pile up in one bucket (pointers as ids did, badly).
    void numberNodes()
    {
        m_nodes.clear();
        quintptr next = 1;
        std::function<void(GroupNode*)> walk = [&](GroupNode* node) {
            node->id = next << 4;
            m_nodes.push_back(node);
            next += 1 + (node->groups.empty() ? node->rows.size() : node->groups.size());
            for (const auto& g : node->groups)
                walk(g.get());
        };
        walk(m_root.get());
    }
    GroupNode* holderOf(const QModelIndex& index) const
    {
        const quintptr id = index.internalId();
        auto it = std::lower_bound(m_nodes.begin(), m_nodes.end(), id,
                                   [](const GroupNode* n, quintptr v) { return n->id < v; });
        return it != m_nodes.end() && (*it)->id == id ? *it : nullptr;
    }
    // Groups in value order (the table's ordering), rows in table order within a group.
    // Rows go into buckets by hash; only the distinct values are sorted.
    void split(GroupNode* node, std::vector<int> rows)
    {
        const int level = node->level + 1;
        if (level >= m_grid->m_groups.size()) {
            node->rows = std::move(rows);
            return;
        }
        MemTable* t = m_grid->m_table;
        const int f = fieldOf(m_grid->m_groups[level]);
        std::vector<QVariant> values;
        std::vector<std::vector<int>> buckets;
        QHash<QString, int> byKey;
        for (int r : rows) {
            const QVariant v = f >= 0 ? t->value(r, f) : QVariant();
            const QString key = groupKey(v);
            auto it = byKey.constFind(key);
            if (it == byKey.constEnd()) {
                it = byKey.insert(key, static_cast<int>(values.size()));
                values.push_back(v);
                buckets.emplace_back();
            }
            buckets[*it].push_back(r);
        }
        std::vector<int> order(values.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return MemTable::compareValues(values[a], values[b]) < 0; });
        for (int i : order) {
            auto g = std::make_unique<GroupNode>();
            g->parent = node;
            g->row = static_cast<int>(node->groups.size());
            g->level = level;
            g->value = values[i];
            split(g.get(), std::move(buckets[i]));
            node->groups.push_back(std::move(g));
        }
    }
    // Equal keys for the values one group holds: numbers by value, dates with midnight
    // timestamps, NULL apart from every text.
    static QString groupKey(const QVariant& v)
    {
        if (!v.isValid() || v.isNull())
            return {};
        if (isNumber(v)) {
            const double d = v.toDouble();
            if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float)
                return QLatin1Char('n') + QString::number(v.toLongLong());
            if (d == std::trunc(d) && std::abs(d) < 9007199254740992.0)
                return QLatin1Char('n') + QString::number(static_cast<qlonglong>(d));
            return QLatin1Char('n') + QString::number(d, 'g', 17);
        }
        switch (v.typeId()) {
        case QMetaType::QDate:
            return QLatin1Char('d') + v.toDate().startOfDay().toString(Qt::ISODateWithMs);
        case QMetaType::QDateTime:
            return QLatin1Char('d') + v.toDateTime().toString(Qt::ISODateWithMs);
        case QMetaType::QTime:
            return QLatin1Char('t') + v.toTime().toString(Qt::ISODateWithMs);
        default:
            return QLatin1Char('s') + v.toString();
        }
    }
    // Calls fn on each node that holds rows, in display order, until it returns true.
    bool forEachLeaf(const std::function<bool(GroupNode*)>& fn, GroupNode* node = nullptr) const
    {
        node = node ? node : m_root.get();
        if (node->groups.empty())
            return fn(node);
        for (const auto& g : node->groups)
            if (forEachLeaf(fn, g.get()))
                return true;
        return false;
    }

    GridView* m_grid;
    std::unique_ptr<GroupNode> m_root;
    std::vector<GroupNode*> m_nodes;   // by ascending id
    std::vector<int> m_fields;   // table field per column, -1 when missing
    std::pair<int, int> m_removing{-1, -1};
};

// ---- the tree ---------------------------------------------------------------------

// Group header rows are painted across the whole row (branch, then the group's text),
// wherever the columns were moved and whichever of them are hidden.
class GridTreeView : public QTreeView {
public:
    explicit GridTreeView(GridView* grid) : QTreeView(grid), m_grid(grid) {}

protected:
    // A click on another row first posts the row being left; a refused row keeps the cursor.
    void mousePressEvent(QMouseEvent* event) override
    {
        QModelIndex target = indexAt(event->position().toPoint());
        if (target.isValid() && !m_grid->leaveRowFor(target)) {
            event->accept();
            return;
        }
        QTreeView::mousePressEvent(event);
    }

    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* m = static_cast<const GridModel*>(model());
        const GroupNode* group = m->groupAt(index);
        if (!group) {
            QTreeView::drawRow(painter, option, index);
            return;
        }
        const int left = -header()->offset();
        const int width = std::max(header()->length(), viewport()->width());
        const int indent = indentation() * (group->level + 1);
        QStyleOptionViewItem opt = option;
        opt.rect = QRect(left, option.rect.y(), width, option.rect.height());
        if (selectionModel()->isSelected(index))
            opt.state |= QStyle::State_Selected;
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opt, painter, this);
        style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, this);
        drawBranches(painter, QRect(left, opt.rect.y(), indent, opt.rect.height()), index);
        painter->save();
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        painter->drawText(opt.rect.adjusted(indent + 4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data().toString());
        painter->restore();
    }

private:
    GridView* m_grid;
};

// ---- line entry -------------------------------------------------------------------

// Every move of the current cell passes here (keys, mouse, our own calls), so the row
// being left is posted, or an untouched new row dropped, before the cursor moves.
class GridSelectionModel : public QItemSelectionModel {
public:
    GridSelectionModel(GridView* grid, QAbstractItemModel* model) : QItemSelectionModel(model, grid), m_grid(grid) {}

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        QModelIndex target = index;
        if (m_grid->leaveRowFor(target))
            QItemSelectionModel::setCurrentIndex(target, command);
    }

private:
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
        m_grid->m_editor = editor;
        m_index = index;
        return editor;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        if (m_grid->m_editor == editor)
            m_grid->m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Checks the editor's text, writes it and closes the editor; false leaves it open.
    bool commit(QWidget* editor)
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && !m_grid->checkText(m_index, line->text()))
            return false;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
    void revert(QWidget* editor) { emit closeEditor(editor, QAbstractItemDelegate::NoHint); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            // the arrows stay in the text until its edge
            if (key->key() == Qt::Key_Left && (!plain || editor->hasSelectedText() || editor->cursorPosition() > 0))
                return QStyledItemDelegate::eventFilter(object, event);
            if (key->key() == Qt::Key_Right &&
                (!plain || editor->hasSelectedText() || editor->cursorPosition() < editor->text().size()))
                return QStyledItemDelegate::eventFilter(object, event);
            if (m_grid->handleKey(key, true))
                return true;
        } else if (editor && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // our own message about the text took the focus, or the window went to the
            // background: the editor waits as it is
            if (m_grid->m_checking || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return true;
            if (!m_grid->checkText(m_index, editor->text()))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    GridView* m_grid;
    mutable QPersistentModelIndex m_index;
};

// ---- the footer ---------------------------------------------------------------------

// A strip under the rows with the sums of the columns that ask for one, under their columns.
class GridFooter : public QWidget {
public:
    explicit GridFooter(GridView* grid) : QWidget(grid), m_grid(grid)
    {
        setFixedHeight(fontMetrics().height() + 8);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        QTreeView* view = m_grid->view();
        QHeaderView* header = view->header();
        const int left = view->viewport()->geometry().x();
        for (GridColumn* col : m_grid->m_columns) {
            if (!col->hasFooterSum() || header->isSectionHidden(col->index()))
                continue;
            const QRect r(left + header->sectionViewportPosition(col->index()), 0,
                          header->sectionSize(col->index()), height());
            p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, m_grid->footerText(col));
        }
    }

private:
    GridView* m_grid;
};

// ---- columns ------------------------------------------------------------------------

GridColumn::GridColumn(GridView* grid, int index, const QString& name, const QString& field,
                       const QString& caption, int width)
    : QObject(grid), m_grid(grid), m_index(index), m_caption(caption.isEmpty() ? field : caption), m_field(field),
      m_width(width)
{
    setObjectName(name);
}

void GridColumn::setCaption(const QString& caption)
{
    m_caption = caption;
    m_grid->columnChanged(this);
}

void GridColumn::setFieldName(const QString& field)
{
    m_field = field;
    m_grid->columnChanged(this);
    if (m_grid->m_groups.contains(this))
        m_grid->regroup();
}

void GridColumn::setWidth(int width)
{
    m_width = std::max(0, width);
    m_grid->applySection(this);
}

void GridColumn::setVisible(bool visible)
{
    m_visible = visible;
    m_grid->applySection(this);
    m_grid->updateTreePosition();
}

void GridColumn::setDisplayFormat(const QString& pattern)
{
    m_format = pattern;
    m_grid->columnChanged(this);
}

void GridColumn::setFooterSum(bool on)
{
    m_footerSum = on;
    m_grid->columnChanged(this);
}

int GridColumn::position() const
{
    return m_grid->view()->header()->visualIndex(m_index);
}

void GridColumn::setPosition(int position)
{
    m_grid->moveColumn(this, position);
}

int GridColumn::groupIndex() const
{
    return static_cast<int>(m_grid->m_groups.indexOf(const_cast<GridColumn*>(this)));
}

void GridColumn::setGroupIndex(int g)
{
    QList<GridColumn*> groups = m_grid->m_groups;
    groups.removeAll(this);
    if (g >= 0)
        groups.insert(std::min<qsizetype>(g, groups.size()), this);
    m_grid->setGroupColumns(groups);
}

QString GridColumn::displayText(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return {};
    QString pattern = m_format;
    if (pattern.isEmpty() && m_grid->table()) {
        const int f = m_grid->table()->fieldIndex(m_field);
        if (f >= 0)
            pattern = m_grid->table()->field(f).displayFormat;
    }
    if (isNumber(value))
        return pattern.isEmpty() ? fmt::floatToStr(value.toDouble()) : fmt::formatFloat(pattern, value.toDouble());
    switch (value.typeId()) {
    case QMetaType::QDate:
        return pattern.isEmpty() ? fmt::dateToStr(value.toDate()) : fmt::formatDateTime(pattern, value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!pattern.isEmpty())
            return fmt::formatDateTime(pattern, dt);
        // a timestamp at midnight is a plain date
        return dt.time() == QTime(0, 0) ? fmt::dateToStr(dt.date()) : fmt::dateTimeToStr(dt);
    }
    case QMetaType::QTime:
        return pattern.isEmpty() ? fmt::timeToStr(value.toTime()) : fmt::formatDateTime(pattern, value.toTime());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    case QMetaType::QByteArray:
        return QStringLiteral("(Blob)");
    default:
        return value.toString();
    }
}

// ---- the grid -----------------------------------------------------------------------

GridView::GridView(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    m_view = new GridTreeView(this);
    m_view->setObjectName(QStringLiteral("view"));
    m_model = new GridModel(this);
    m_view->setModel(m_model);
    QItemSelectionModel* plain = m_view->selectionModel();
    m_view->setSelectionModel(new GridSelectionModel(this, m_model));
    delete plain;
    m_delegate = new GridDelegate(this);
    m_view->setItemDelegate(m_delegate);
    m_view->setUniformRowHeights(true);
    m_view->setRootIsDecorated(false);
    m_view->setIndentation(14);   // grouped rows keep more of their first column
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_view->installEventFilter(this);
    QHeaderView* header = m_view->header();
    header->setStretchLastSection(false);   // a stretched section would overwrite its saved width
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setMinimumSectionSize(1);

    m_footer = new GridFooter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_footer);

    connect(header, &QHeaderView::sectionResized, this, &GridView::onSectionResized);
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        updateTreePosition();
        m_footer->update();
    });
    connectGuarded(header, &QHeaderView::sectionClicked, this, [this](int logical) {
        GridColumn* col = m_columns.value(logical);
        if (!m_table || !col || m_table->fieldIndex(col->fieldName()) < 0 || !postRow())
            return;
        // Our own record of the order: the header may flip its indicator on the click itself.
        const Qt::SortOrder order =
            m_sortSection == logical && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        const int current = currentRow();
        const std::vector<int> old = m_table->sort(col->fieldName(), order);
        m_sortSection = logical;
        m_sortOrder = order;
        m_view->header()->setSortIndicatorShown(true);
        m_view->header()->setSortIndicator(logical, order);
        // keep the same record current, now at its sorted place
        const auto it = std::find(old.begin(), old.end(), current);
        if (current >= 0 && it != old.end())
            setCurrentRow(static_cast<int>(it - old.begin()));
    });
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                const int row = m_model->tableRow(current);
                if (previous.isValid() && row == m_model->tableRow(previous))
                    return;   // another cell of the same row
                rowEntered();
                emit currentRowChanged(row);
            });
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int row = m_model->tableRow(index);
        if (row >= 0)
            emit rowDoubleClicked(row);
    });
    const auto repaintFooter = [this] { m_footer->update(); };
    connect(m_model, &QAbstractItemModel::modelReset, m_footer, repaintFooter);
    connect(m_model, &QAbstractItemModel::rowsInserted, m_footer, repaintFooter);
    connect(m_model, &QAbstractItemModel::rowsRemoved, m_footer, repaintFooter);
    connect(m_model, &QAbstractItemModel::dataChanged, m_footer, repaintFooter);
}

GridView::~GridView()
{
    // The view and model go first: their last signals must not reach a half-destroyed grid.
    if (m_table)
        disconnect(m_table, nullptr, m_model, nullptr);
    delete m_view;
    delete m_model;
}

void GridView::setTable(MemTable* table)
{
    if (m_table)
        disconnect(m_table, nullptr, m_model, nullptr);
    m_table = table;
    if (table) {
        connect(table, &MemTable::tableReset, m_model, [this] { m_model->rebuild(); });
        connect(table, &MemTable::rowsInserted, m_model,
                [this](int first, int last) { m_model->onRowsInserted(first, last); });
        connect(table, &MemTable::rowsAboutToBeRemoved, m_model,
                [this](int first, int last) { m_model->onRowsAboutToBeRemoved(first, last); });
        connect(table, &MemTable::rowsRemoved, m_model,
                [this](int first, int last) { m_model->onRowsRemoved(first, last); });
        connect(table, &MemTable::valueChanged, m_model,
                [this](int row, int field) { m_model->onValueChanged(row, field); });
        connect(table, &QObject::destroyed, m_model, [this] { m_model->rebuild(); });
        connect(table, &MemTable::valueChanged, this, [this](int row) {
            if (!m_leaving && row == currentRow())
                m_rowDirty = true;
        });
    }
    m_view->header()->setSortIndicatorShown(false);
    m_sortSection = -1;
    m_model->rebuild();
}

// ---- columns ------------------------------------------------------------------------

GridColumn* GridView::addColumn(const QString& name, const QString& fieldName, const QString& caption, int width)
{
    auto* col = new GridColumn(this, columnCount(), name, fieldName, caption, width);
    m_columns.append(col);
    m_model->addColumn();
    applySection(col);
    updateTreePosition();
    return col;
}

QList<GridColumn*> GridView::columns() const
{
    QList<GridColumn*> out;
    QHeaderView* header = m_view->header();
    for (int v = 0; v < header->count(); ++v)
        out << m_columns.value(header->logicalIndex(v));
    return out;
}

GridColumn* GridView::columnAt(int position) const
{
    QHeaderView* header = m_view->header();
    return position >= 0 && position < header->count() ? m_columns.value(header->logicalIndex(position)) : nullptr;
}

GridColumn* GridView::columnByName(const QString& name) const
{
    for (GridColumn* c : m_columns)
        if (c->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

GridColumn* GridView::columnByField(const QString& field) const
{
    for (GridColumn* c : m_columns)
        if (c->fieldName().compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void GridView::moveColumn(GridColumn* column, int position)
{
    if (!column || column->grid() != this || columnCount() == 0)
        return;
    QHeaderView* header = m_view->header();
    header->moveSection(header->visualIndex(column->index()), std::clamp(position, 0, columnCount() - 1));
}

void GridView::columnChanged(GridColumn* column)
{
    m_model->columnChanged(column);
    bool anySum = false;
    for (GridColumn* c : m_columns)
        anySum = anySum || c->hasFooterSum();
    m_footer->setVisible(anySum);
    m_footer->update();
}

// Hidden: switched off or shown as a group header instead. The width is the column's own.
void GridView::applySection(GridColumn* column)
{
    m_applying = true;
    QHeaderView* header = m_view->header();
    const bool hidden = !column->isVisible() || m_groups.contains(column);
    header->setSectionHidden(column->index(), hidden);
    if (!hidden)
        header->resizeSection(column->index(), column->width());
    m_applying = false;
    m_footer->update();
}

void GridView::onSectionResized(int logical, int, int newSize)
{
    GridColumn* col = m_columns.value(logical);
    if (!m_applying && col && newSize > 0 && !m_view->header()->isSectionHidden(logical))
        col->m_width = newSize;
    m_footer->update();
}

// The tree's branches go in the first shown column, wherever the user moved it.
void GridView::updateTreePosition()
{
    QHeaderView* header = m_view->header();
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (!header->isSectionHidden(logical)) {
            if (m_view->treePosition() != logical)
                m_view->setTreePosition(logical);
            return;
        }
    }
}

// ---- grouping -----------------------------------------------------------------------

void GridView::setGroupColumns(const QList<GridColumn*>& columns)
{
    QList<GridColumn*> groups;
    for (GridColumn* c : columns)
        if (c && c->grid() == this && !groups.contains(c))
            groups << c;
    const QList<GridColumn*> old = m_groups;
    m_groups = groups;
    for (GridColumn* c : old)
        applySection(c);
    for (GridColumn* c : m_groups)
        applySection(c);
    regroup();
}

void GridView::regroup()
{
    m_view->setRootIsDecorated(!m_groups.isEmpty());   // a flat grid wastes no room on branches
    updateTreePosition();
    m_model->rebuild();
}

void GridView::afterRebuild(int keepRow)
{
    if (!m_groups.isEmpty())
        m_view->expandAll();
    if (keepRow >= 0 && m_table && keepRow < m_table->rowCount())
        setCurrentRow(keepRow);
    m_footer->update();
}

void GridView::expandAll()
{
    m_view->expandAll();
}

void GridView::collapseAll()
{
    m_view->collapseAll();
}

// ---- modes --------------------------------------------------------------------------

void GridView::clearRows()
{
    if (m_table)
        m_table->clear();
}

int GridView::insertRow()
{
    if (!m_insertAllowed || !m_table)
        return -1;
    if (m_editor && !m_delegate->commit(m_editor))
        return -1;
    const int current = currentRow();
    if (current >= 0 && m_currentNew && !m_rowDirty) {
        setCurrentCell(current, m_columns.value(firstEditableColumn()));
        return current;
    }
    if (current >= 0 && m_rowDirty && !postRowAt(current))
        return -1;
    const int row = m_table->appendRow(m_newRowDefaults ? m_newRowDefaults() : QVariantMap());
    setCurrentCell(row, m_columns.value(firstEditableColumn()));
    if (currentRow() != row)
        return -1;   // a filter hides it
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
    if (m_rowDeleter && !m_currentNew && !m_rowDeleter(row))
        return false;
    if (m_editor)
        m_delegate->revert(m_editor);
    {
        const QScopedValueRollback<bool> leaving(m_leaving, true);
        m_table->removeRow(row);
    }
    rowEntered();
    return true;
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    // While a cell is edited its editor has the keys (the delegate passes ours on).
    if (watched == m_view && event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event), false))
        return true;
    return QWidget::eventFilter(watched, event);
}

// ---- line entry ---------------------------------------------------------------------

QString GridView::invalidValueText(const QString& caption, const QString& text)
{
    return QStringLiteral("Girilen değer geçerli değil.\n%1: %2").arg(caption, text);
}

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
        return escapeRow();
    default:
        break;
    }
    if (!move)
        return false;
    guarded([&] {
        if (m_editor && !m_delegate->commit(m_editor))
            return;
        moveCell(*move);
    });
    return true;
}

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
        if (!at.isValid() || r < 0 || r >= m_model->rowCount())
            return -1;
        return m_model->tableRow(m_model->index(r, 0));
    }
    const QList<int> rows = displayedRows();
    const qsizetype at = rows.indexOf(row) + delta;
    return at >= 0 && at < rows.size() && rows.indexOf(row) >= 0 ? rows[at] : -1;
}

void GridView::moveCell(Move move)
{
    const int row = currentRow();
    if (row < 0 || !m_table)
        return;
    const QList<int> cols = shownColumns();
    const int column = m_view->currentIndex().column();
    const int at = static_cast<int>(cols.indexOf(column));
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

bool GridView::appendFromKeyboard()
{
    if (!m_insertAllowed || !m_table)
        return false;
    insertRow();
    return true;
}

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
        target = to >= 0 ? m_model->indexOfRow(to > from ? to - 1 : to, column) : QModelIndex(header);
        return true;
    }
    return !m_rowDirty || postRowAt(from);
}

bool GridView::postRowAt(int row)
{
    bool ok = true;
    if (m_rowPoster) {
        ok = false;
        guarded([&] { ok = m_rowPoster(row); });
    }
    if (ok) {
        m_rowDirty = false;
        m_currentNew = false;
        m_snapshot = m_table->rowValues(row);
    }
    return ok;
}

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
    m_currentNew = false;
    m_rowDirty = false;
    if (m_editor)
        m_delegate->revert(m_editor);
    {
        const QScopedValueRollback<bool> leaving(m_leaving, true);
        m_table->removeRow(row);
    }
    if (m_table->rowCount() > 0)
        setCurrentCell(row > 0 ? row - 1 : 0, column);
    rowEntered();
}

void GridView::askDeleteRow()
{
    if (m_editor)
        m_delegate->revert(m_editor);
    if (Dialogs::askYesNo(QStringLiteral("Kayıt silinsin mi?")))
        deleteCurrentRow();
}

void GridView::rowEntered()
{
    m_currentNew = false;
    m_rowDirty = false;
    const int row = currentRow();
    m_snapshot = m_table && row >= 0 ? m_table->rowValues(row) : QVariantList();
}

bool GridView::checkText(const QModelIndex& index, const QString& text)
{
    const int row = m_model->tableRow(index);
    GridColumn* col = m_columns.value(index.column());
    const int f = col ? m_model->fieldOf(col) : -1;
    if (!m_table || row < 0 || f < 0)
        return true;
    try {
        GridModel::parsed(text, m_table->field(f).type, m_table->value(row, f));
        return true;
    } catch (const ConvertError&) {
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

void GridView::setCurrentCell(int row, const GridColumn* column)
{
    const int logical = column && column->grid() == this ? column->index() : std::max(0, m_view->treePosition());
    const QModelIndex idx = row >= 0 ? m_model->indexOfRow(row, logical) : QModelIndex();
    m_view->setCurrentIndex(idx);
    if (idx.isValid())
        m_view->scrollTo(idx);
}

// ---- rows ---------------------------------------------------------------------------

int GridView::currentRow() const
{
    return m_model->tableRow(m_view->currentIndex());
}

void GridView::setCurrentRow(int row)
{
    setCurrentCell(row, nullptr);
}

QList<int> GridView::displayedRows() const
{
    return m_model->displayedRows();
}

QString GridView::footerText(const GridColumn* column) const
{
    if (!m_table || !column || m_table->fieldIndex(column->fieldName()) < 0)
        return {};
    const double total = m_table->sum(column->fieldName());
    return fmt::formatFloat(column->displayFormat().isEmpty() ? kTotalFormat : column->displayFormat(), total);
}

} // namespace talvo
