/*
 * Presents a table as a Qt item tree, flat or nested by the grid's group columns, and declares the
 * header that carries the filter editors. A build collects the visible rows that pass the filters,
 * splits them into nodes and numbers those nodes; each index stores its holder's number, which
 * leads back to the node and from there to a table row. Columns, groups, filters and the table are
 * read from the grid on use, not copied. Table changes either patch the flat row list in place or
 * trigger a full rebuild. Edits travel from text through parsing into the table's setValue().
 */
#pragma once
// Inside the grid: the grouped tree model over the table, shared by the grid's files.
// Not for screens: they use GridView.
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace talvo {

// Decides right alignment, the integer form of editor texts and the numeric group keys. Bool is
// left out, so it is handled as a kind of its own.
inline bool isNumber(const QVariant& v)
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

inline bool isNumberType(int id)
{
    // An empty variant of the type is enough here, because isNumber() looks at the type and not at
    // the value.
    return isNumber(QVariant(QMetaType(id)));
}

// ---- the filter row ---------------------------------------------------------------

// The grid's header with a row of filter cells under the captions, one line edit per section,
// kept under its section as columns move, resize and scroll.
class GridFilterHeader : public QHeaderView {
public:
    explicit GridFilterHeader(GridView* grid);
    void setFilterRowVisible(bool on);
    bool isFilterRowVisible() const { return m_on; }
    // Gives nullptr while the row is off, although the editors still exist, and for a column
    // without an editor.
    QLineEdit* editor(int logical) const { return m_on ? m_editors.value(logical) : nullptr; }
    QSize sizeHint() const override;
    void place();

protected:
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeEditors();
    int rowHeight() const;

    GridView* m_grid;
    bool m_on = false;
    // The header is the Qt parent of the editors and owns them; this list only points to them.
    QList<QLineEdit*> m_editors;   // by logical column
};

// ---- the model ----------------------------------------------------------------------

// A grouped tree over the table's visible rows. Every index carries the id of the node that
// holds it (its parent); the root holds the top level. Ungrouped, the root holds the rows.
struct GroupNode {
    GroupNode* parent = nullptr;
    int row = 0;      // place under the parent
    int level = -1;   // -1: root
    // The first value met for the group. Others with the same key share it, so 5 and 5.0 sit under
    // whichever came first.
    QVariant value;
    // A node fills either groups or rows, never both, and an empty groups list is the test for a
    // node that holds rows. The pointers keep child nodes at fixed addresses while the vector
    // grows, which the parent links and m_nodes rely on.
    std::vector<std::unique_ptr<GroupNode>> groups;
    std::vector<int> rows;   // table rows, ascending within a node
    quintptr id = 0;         // the internal id of the indexes it holds
};

class GridModel : public QAbstractItemModel {
public:
    // build() already runs here, so the grid's columns, groups, filters and table pointer must be
    // initialised before the model is created.
    explicit GridModel(GridView* grid) : QAbstractItemModel(grid), m_grid(grid) { build(); }

    // ---- structure ---------------------------------------------------------------------
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        if (!hasIndex(row, column, parent))
            return {};
        GroupNode* node = parent.isValid() ? groupAt(parent) : m_root.get();
        // The index carries the id of the node that holds it, not that of the group it may stand
        // for.
        return node ? createIndex(row, column, node->id) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid())
            return {};
        // The holder is itself the parent. Top-level indexes are held by the root, which has no
        // index, so they report an invalid parent.
        GroupNode* holder = holderOf(child);
        if (!holder || holder == m_root.get())
            return {};
        // The parent's own index must carry the id of its holder, one level further up, and lies
        // in column 0 because only that column has children.
        return createIndex(holder->row, 0, holder->parent->id);
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        if (parent.column() > 0)
            return 0;
        const GroupNode* node = parent.isValid() ? groupAt(parent) : m_root.get();
        // groupAt() gives nullptr for a data row, which therefore has no children.
        if (!node)
            return 0;
        return static_cast<int>(node->groups.empty() ? node->rows.size() : node->groups.size());
    }
    int columnCount(const QModelIndex& = {}) const override { return m_grid->columnCount(); }

    // The group an index stands for, nullptr for a data row.
    GroupNode* groupAt(const QModelIndex& index) const
    {
        GroupNode* holder = holderOf(index);
        // A holder without groups holds data rows, so its indexes stand for no group.
        if (!holder || holder->groups.empty() || index.row() >= static_cast<int>(holder->groups.size()))
            return nullptr;
        return holder->groups[index.row()].get();
    }
    int tableRow(const QModelIndex& index) const
    {
        if (!index.isValid())
            return -1;
        GroupNode* holder = holderOf(index);
        // The mirror of groupAt(): an index held by a node with groups is a group row and has no
        // table row, hence -1.
        if (!holder || !holder->groups.empty() || index.row() >= static_cast<int>(holder->rows.size()))
            return -1;
        return holder->rows[index.row()];
    }
    // Index of a table row in column `column`, invalid when not shown.
    QModelIndex indexOfRow(int row, int column) const
    {
        QModelIndex found;
        forEachLeaf([&](GroupNode* node) {
            // The binary search relies on the rows ascending within each node. Groups are tried
            // one after another until one contains the row.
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
                // a summed column shows the group's own total on the group's row
                if (col && (col->hasFooterSum() || !col->groupAverageField().isEmpty())) {
                    // Starting the walk at this group collects the rows of all its nested groups,
                    // so an outer group totals everything below it.
                    QList<int> rows;
                    forEachLeaf(
                        [&](GroupNode* n) {
                            rows.append(QList<int>(n->rows.begin(), n->rows.end()));
                            return false;
                        },
                        g);
                    // A column with an average field shows the average even when it also has a
                    // footer sum.
                    return col->groupAverageField().isEmpty() ? m_grid->footerText(col, rows)
                                                              : m_grid->groupAverageText(col, rows);
                }
                // Columns without a total give the group's caption text, such as "City : Ankara"
                // for a group column captioned "City".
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
        if (col && col->isCheckBox()) {
            // the delegate draws the box; no text beside it
            if (role == Qt::CheckStateRole)
                return tableRow(index) >= 0 ? QVariant(col->isChecked(v) ? Qt::Checked : Qt::Unchecked) : QVariant();
            if (role == Qt::DisplayRole || role == Qt::EditRole)
                return {};
        }
        switch (role) {
        case Qt::DisplayRole:
            return col ? col->displayText(v) : QString();
        case Qt::EditRole:
            return editText(v);
        case Qt::TextAlignmentRole:
            return int((isNumber(v) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            // The row's colour wins over the column's background. Without a valid colour both
            // roles return nothing and the view's own colours apply.
            const int row = m_grid->m_rowColor ? tableRow(index) : -1;
            QColor renk = row >= 0 ? m_grid->m_rowColor(row) : QColor();
            if (!renk.isValid() && col)
                renk = col->background();
            if (!renk.isValid())
                return {};
            // A coloured cell gets black text whatever the palette says, so the two roles change
            // together.
            return role == Qt::BackgroundRole ? QVariant(renk) : QVariant(QColor(Qt::black));
        }
        case Qt::FontRole:
            return col && col->hasCellFont() ? QVariant(col->cellFont()) : QVariant();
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
        // A data cell can be changed only if the grid is editable and its column is writable and
        // backed by a table field. Check box columns become checkable instead of editable, and
        // setData() tests these same flags to choose its branch.
        if (tableRow(index) >= 0 && m_grid->m_editable && col && !col->isReadOnly() && fieldOf(col) >= 0)
            f |= col->isCheckBox() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        const int row = tableRow(index);
        MemTable* t = m_grid->m_table;
        GridColumn* col = m_grid->m_columns.value(index.column());
        if (role == Qt::CheckStateRole && row >= 0 && t && col && (flags(index) & Qt::ItemIsUserCheckable)) {
            const int f = fieldOf(col);
            // Any state other than checked, including partially checked, stores the column's
            // unchecked value.
            const QVariant v = col->checkValue(value.toInt() == Qt::Checked);
            // guarded() handles what the table throws, so the exception does not travel back
            // through the view.
            guarded([&] { t->setValue(row, f, v); });
            return true;
        }
        if (role != Qt::EditRole || row < 0 || !t || !col || !(flags(index) & Qt::ItemIsEditable))
            return false;
        const int f = fieldOf(col);
        const QString text = value.toString();
        // an editor left as it was opened keeps the stored value, digits beyond the format too
        if (text == editText(t->value(row, f)))
            return true;
        // The grid can refuse the text here, before it is converted or stored.
        if (!m_grid->checkText(index, text))
            return false;
        // Conversion comes before the store, so a text that parsed() rejects by throwing leaves
        // the table unchanged. The old value supplies the type when the field declares none.
        const QVariant v = parsed(picked(col, text), t->field(f).type, t->value(row, f));
        guarded([&] { t->setValue(row, f, v); });
        return true;
    }

    // A picker column's item for a typed text (letter case aside); the text itself when the
    // column has no list or the text is empty; empty when no item matches.
    static QString picked(const GridColumn* col, const QString& text)
    {
        const QStringList items = col->pickList();
        if (items.isEmpty() || text.trimmed().isEmpty())
            return text;
        // With the item "Ankara" in the list, a typed " ankara " gives "Ankara". A text that
        // matches nothing ends up empty, which parsed() turns into a null value for fields that
        // are not text.
        for (const QString& item : items)
            if (item.compare(text.trimmed(), Qt::CaseInsensitive) == 0)
                return item;
        return {};
    }

    // The text an editor opens with: the whole value in the session format, never rounded
    // to the column's display pattern.
    static QString editText(const QVariant& v)
    {
        if (!v.isValid() || v.isNull())
            return {};
        // These are the words parsed() accepts for a bool, so an opened text can be read back.
        if (v.typeId() == QMetaType::Bool)
            return v.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
        // Whole numbers are written as plain digits; floating-point values go through the session
        // format below.
        if (isNumber(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float)
            return QString::number(v.toLongLong());
        return fmt::valueToStr(v);
    }

    // Typed text back to the field's kind; the session formats decide ("1.234,5", "31.12.2024").
    static QVariant parsed(const QString& text, QMetaType type, const QVariant& old)
    {
        // The field's declared type decides, and an untyped field takes the type of its present
        // value. If that is unknown too, the text is stored as typed.
        int id = type.isValid() ? type.id() : old.typeId();
        const QString t = text.trimmed();
        // Text fields keep their leading and trailing blanks, since the untrimmed text is
        // returned.
        if (id == QMetaType::QString || id == QMetaType::UnknownType)
            return text;
        // Blank input means a null of the field's type, not zero.
        if (t.isEmpty())
            return QVariant(QMetaType(id));
        switch (id) {
        case QMetaType::Double: case QMetaType::Float:
            return fmt::parseTypedAmount(t);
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
            const double d = fmt::parseTypedAmount(t);
            // Whole-number fields accept an amount without a fraction: 12.0 is stored as 12, while
            // 12.5 differs from its truncation 12 and is refused.
            if (d != std::trunc(d))
                throw ConvertError::notInteger(t);
            QVariant v(static_cast<qlonglong>(d));
            // Brings the wide integer to the exact type of the field, so the table receives the
            // kind it holds.
            v.convert(QMetaType(id));
            return v;
        }
        return text;
    }

    // ---- rebuilding --------------------------------------------------------------------
    void rebuild()
    {
        // The current row is read before the reset, because the view loses its current index
        // during it. afterRebuild() receives it once the new tree stands.
        const int keep = m_grid->currentRow();
        beginResetModel();
        build();
        endResetModel();
        m_grid->afterRebuild(keep);
    }
    void refreshFields()
    {
        // Looks the field names up once, so that cells and filters can use plain positions. It
        // must run again whenever columns, field names or the table change.
        m_fields.clear();
        MemTable* t = m_grid->m_table;
        for (GridColumn* c : m_grid->m_columns)
            m_fields.push_back(t ? t->fieldIndex(c->fieldName()) : -1);
    }
    int fieldOf(const GridColumn* col) const
    {
        // A column that is not in the list yet counts as having no field.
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
        // The table has already made room, so every shown row at or after the new one moves up by
        // one. With rows 0, 2, 5 and a new row 2, the list becomes 0, 3, 6 and then 0, 2, 3, 6.
        for (auto it = pos; it != rows.end(); ++it)
            ++*it;
        // A row that is not visible still had to shift the numbers above, but is not shown.
        if (!t->isVisible(first))
            return;
        const int at = static_cast<int>(pos - rows.begin());
        // Qt is told the place in the list, not the table row number.
        beginInsertRows({}, at, at);
        rows.insert(rows.begin() + at, first);
        endInsertRows();
    }
    void onRowsAboutToBeRemoved(int first, int last)
    {
        m_removing = {-1, -1};
        // A grouped tree is left alone until the rows are gone and is then rebuilt.
        if (grouped())
            return;
        std::vector<int>& rows = m_root->rows;
        auto from = std::lower_bound(rows.begin(), rows.end(), first);
        auto to = std::upper_bound(from, rows.end(), last);
        if (from == to)
            return;
        // Kept for onRowsRemoved(), as a range with an exclusive end. With 0, 2, 3, 6 shown and
        // rows 2 to 4 going, it is {1, 3}, and Qt gets the inclusive range 1 to 2.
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
        // Rows behind the removed block move down by its full size, hidden rows included. In the
        // example 0, 6 is left and becomes 0, 3.
        for (int& r : rows)
            if (r > last)
                r -= n;
        // Ends only what onRowsAboutToBeRemoved() began, and only after renumbering, because views
        // may read the model as soon as the removal is announced.
        if (m_removing.first >= 0)
            endRemoveRows();
        m_removing = {-1, -1};
    }
    void onValueChanged(int row, int field)
    {
        // A new value in a group column can move the row to another group, so the tree is rebuilt
        // instead of one row being repainted.
        for (GridColumn* g : m_grid->m_groups)
            if (fieldOf(g) == field) {
                rebuild();
                return;
            }
        const QModelIndex first = indexOfRow(row, 0);
        // The whole row is announced, not just the changed cell. A row that is not shown needs no
        // signal.
        if (first.isValid())
            emit dataChanged(first, first.siblingAtColumn(columnCount() - 1));
    }

    // Columns come and go only at the end.
    void addColumn()
    {
        // The grid must have added the column already, since the count includes it: with four
        // columns now, the new one is number 3.
        const int n = columnCount() - 1;
        beginInsertColumns({}, n, n);
        refreshFields();
        endInsertColumns();
    }
    void columnChanged(GridColumn* col)
    {
        // The column's field may have changed, so positions are refreshed before the view is told
        // to read again.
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
        // A group row, a missing table or column, or a row number past the table's end gives an
        // empty value.
        if (row < 0 || !t || !col || row >= t->rowCount())
            return {};
        const int f = fieldOf(col);
        return f >= 0 && f < t->fieldCount() ? t->value(row, f) : QVariant();
    }

    void build()
    {
        // Field positions come first, because both passesFilterRow() and split() ask fieldOf() for
        // them.
        refreshFields();
        m_root = std::make_unique<GroupNode>();
        MemTable* t = m_grid->m_table;
        if (!t)
            return;
        std::vector<int> rows;
        rows.reserve(t->visibleCount());
        const bool filtered = !m_grid->m_filters.isEmpty();
        for (int i = 0; i < t->visibleCount(); ++i) {
            const int r = t->visibleRow(i);
            // The rows are taken in the table's visible order, which split() keeps within each
            // group.
            if (!filtered || m_grid->passesFilterRow(r))
                rows.push_back(r);
        }
        split(m_root.get(), std::move(rows));
        // Numbering comes last, as the ids depend on the final number of children of each node.
        numberNodes();
    }
    // Index ids: each node gets a range of its own as wide as its children, times 16. Qt
    // hashes an index as (row << 4) + column + id, so the ids of all shown items differ and
    // the view's persistent indexes never pile up in one bucket (pointers as ids did, badly).
    void numberNodes()
    {
        m_nodes.clear();
        // Counting from 1 makes 16 the smallest id, so the internal id 0 of an invalid index
        // matches no node.
        quintptr next = 1;
        std::function<void(GroupNode*)> walk = [&](GroupNode* node) {
            // For a root with two groups of 3 and 2 rows, the root gets 16 and leaves next at 4,
            // the first group gets 64 and leaves it at 8, and the second gets 128.
            node->id = next << 4;
            // Parents are visited before their children with next always growing, so the list
            // comes out sorted, as the search in holderOf() requires.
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
        // Only an exact match counts. Ids are given anew by each build, so an index kept across a
        // reset must not be used again.
        auto it = std::lower_bound(m_nodes.begin(), m_nodes.end(), id,
                                   [](const GroupNode* n, quintptr v) { return n->id < v; });
        return it != m_nodes.end() && (*it)->id == id ? *it : nullptr;
    }
    // Groups in value order (the table's ordering), rows in table order within a group.
    // Rows go into buckets by hash; only the distinct values are sorted.
    void split(GroupNode* node, std::vector<int> rows)
    {
        // The root's level of -1 makes its children level 0, the first group column.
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
            // Without a table field every row gets the same empty value and lands in a single
            // group.
            const QVariant v = f >= 0 ? t->value(r, f) : QVariant();
            const QString key = groupKey(v);
            auto it = byKey.constFind(key);
            if (it == byKey.constEnd()) {
                // The map stores the position that the value and its bucket are about to take;
                // both lists grow together, so one number serves both.
                it = byKey.insert(key, static_cast<int>(values.size()));
                values.push_back(v);
                buckets.emplace_back();
            }
            buckets[*it].push_back(r);
        }
        // Positions are sorted instead of the values, which keeps each value matched with its
        // bucket. Values that compare equal stay in the order they were met.
        std::vector<int> order(values.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return MemTable::compareValues(values[a], values[b]) < 0; });
        for (int i : order) {
            auto g = std::make_unique<GroupNode>();
            g->parent = node;
            // Read before the new group is appended, so the size is its own position.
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
        // NULL gets an empty key, while an empty text gets "s", so they form separate groups.
        if (!v.isValid() || v.isNull())
            return {};
        if (isNumber(v)) {
            const double d = v.toDouble();
            if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float)
                return QLatin1Char('n') + QString::number(v.toLongLong());
            // Whole doubles below this limit are spelled like integers, so 5 and 5.0 both give
            // "n5". Other doubles use 17 digits, enough to keep different values apart.
            if (d == std::trunc(d) && std::abs(d) < 9007199254740992.0)
                return QLatin1Char('n') + QString::number(static_cast<qlonglong>(d));
            return QLatin1Char('n') + QString::number(d, 'g', 17);
        }
        switch (v.typeId()) {
        case QMetaType::QDate:
            // A date and a timestamp at its midnight both give a key like
            // "d2024-12-31T00:00:00.000" and so share a group.
            return QLatin1Char('d') + v.toDate().startOfDay().toString(Qt::ISODateWithMs);
        case QMetaType::QDateTime:
            return QLatin1Char('d') + v.toDateTime().toString(Qt::ISODateWithMs);
        case QMetaType::QTime:
            return QLatin1Char('t') + v.toTime().toString(Qt::ISODateWithMs);
        default:
            // The leading letter keeps kinds apart: the text "5" gives "s5", the number "n5".
            return QLatin1Char('s') + v.toString();
        }
    }
    // Calls fn on each node that holds rows, in display order, until it returns true.
    bool forEachLeaf(const std::function<bool(GroupNode*)>& fn, GroupNode* node = nullptr) const
    {
        node = node ? node : m_root.get();
        // Ungrouped, the root itself is the one leaf. It is also passed on when it has no rows at
        // all, so fn must cope with an empty list.
        if (node->groups.empty())
            return fn(node);
        for (const auto& g : node->groups)
            if (forEachLeaf(fn, g.get()))
                return true;
        return false;
    }

    GridView* m_grid;
    std::unique_ptr<GroupNode> m_root;
    // Points into the tree owned by m_root and must be refilled when that tree is replaced.
    std::vector<GroupNode*> m_nodes;   // by ascending id
    std::vector<int> m_fields;   // table field per column, -1 when missing
    // Places in the root's rows, end exclusive, carried from the announcement of a removal to its
    // completion; -1 means no shown row is affected.
    std::pair<int, int> m_removing{-1, -1};
};

} // namespace talvo
