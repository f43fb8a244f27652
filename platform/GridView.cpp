/*
 * Builds the grid widget from a tree view, a filter header and a footer strip, and keeps a bound
 * MemTable, the model and the header sections in step. Table signals go to the model, which the
 * view displays; header clicks sort the table itself, and moving the cursor to another row first
 * settles the row being left. Columns hold their own settings and report changes back to the grid,
 * which updates sections, grouping and footer. A column's creation index serves as model column,
 * header logical index and place in the column list, so those three must stay equal.
 */
#include "platform/GridView.h"
#include "platform/GridViewModel_p.h"

#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QHeaderView>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo {

namespace {

// Last fallback for footer sums and group averages, used when the column supplies no pattern of
// its own.
const QString kTotalFormat = QStringLiteral("###,##0.00");

} // namespace

// ---- the tree ---------------------------------------------------------------------

// Group header rows are painted across the whole row (branch, then the group's text),
// wherever the columns were moved and whichever of them are hidden.
class GridTreeView : public QTreeView {
public:
    explicit GridTreeView(GridView* grid) : QTreeView(grid), m_grid(grid) {}

protected:
    // A double-click on a cell with a lookup opens the lookup instead of the text editor.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // The press before the double-click has already tried to move the cursor. If the row being
        // left was refused, the clicked cell is not current, and the comparison with
        // currentIndex() keeps the lookup from opening for the wrong row.
        const QModelIndex at = indexAt(event->position().toPoint());
        const GridColumn* col = at.isValid() ? m_grid->m_columns.value(at.column()) : nullptr;
        if (col && col->hasLookup() && at == currentIndex() && m_grid->lookupOpens(col)) {
            event->accept();
            // after the click has ended: a window opened inside it may never be painted
            QMetaObject::invokeMethod(
                m_grid, [grid = m_grid] { guarded([grid] { grid->openCellLookup(); }); }, Qt::QueuedConnection);
            // Returning without the base handler means the view emits no doubleClicked, so opening
            // a lookup does not also raise rowDoubleClicked.
            return;
        }
        QTreeView::mouseDoubleClickEvent(event);
    }

    // A click on another row first posts the row being left; a refused row keeps the cursor.
    void mousePressEvent(QMouseEvent* event) override
    {
        // Not const because leaveRowFor() takes the index by reference. The base handler hit-tests
        // the event again, so it does not depend on this index once rows have been posted or
        // dropped.
        QModelIndex target = indexAt(event->position().toPoint());
        if (target.isValid() && !m_grid->leaveRowFor(target)) {
            event->accept();
            return;
        }
        QTreeView::mousePressEvent(event);
    }

    // Ordinary rows go to the base class. A group row is painted by hand in order: background
    // panels, branches, group text, then the totals at the positions of their columns.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cast relies on the GridView constructor, which gives this view a GridModel.
        auto* m = static_cast<const GridModel*>(model());
        const GroupNode* group = m->groupAt(index);
        if (!group) {
            QTreeView::drawRow(painter, option, index);
            return;
        }
        // Starting at minus the header offset makes the group row scroll sideways with the
        // columns. The width covers at least the viewport, so the background reaches the right
        // edge even when the columns are narrow.
        const int left = -header()->offset();
        const int width = std::max(header()->length(), viewport()->width());
        // With the indentation of 14 set by the grid, level 0 starts its text after 14 pixels and
        // level 1 after 28, plus a gap of 4.
        const int indent = indentation() * (group->level + 1);
        QStyleOptionViewItem opt = option;
        opt.rect = QRect(left, option.rect.y(), width, option.rect.height());
        // The base class works out the selection inside its own drawRow(), which is bypassed here.
        // Both the panels and the text colour below depend on this flag.
        if (selectionModel()->isSelected(index))
            opt.state |= QStyle::State_Selected;
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opt, painter, this);
        style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, this);
        drawBranches(painter, QRect(left, opt.rect.y(), indent, opt.rect.height()), index);
        // The painter is shared by the rows being drawn, so the font and pen set for this group
        // must not carry over to the next row.
        painter->save();
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        painter->drawText(opt.rect.adjusted(indent + 4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data().toString());
        // the group's own totals under their summed columns
        for (int c = 1; c < m->columnCount(QModelIndex()); ++c) {
            // A column that begins left of the viewport has a negative position and gets no total
            // while it is partly scrolled out. Column 0 is left out by the loop's start.
            const int x = header()->sectionViewportPosition(c);
            if (header()->isSectionHidden(c) || x < 0)
                continue;
            const GridColumn* col = m_grid->m_columns.value(c);
            if (!col || !col->hasFooterSum())
                continue;
            // The total comes from the model at the same row and parent but in column c, because
            // the index passed in need not belong to that column.
            const QString toplam = m->data(m->index(index.row(), c, index.parent()), Qt::DisplayRole).toString();
            painter->drawText(QRect(x, opt.rect.y(), header()->sectionSize(c), opt.rect.height()).adjusted(4, 0, -4, 0),
                              Qt::AlignRight | Qt::AlignVCenter, toplam);
        }
        painter->restore();
    }

private:
    GridView* m_grid;
};

// ---- the footer ---------------------------------------------------------------------

// A strip under the rows with the sums of the columns that ask for one, under their columns.
class GridFooter : public QWidget {
public:
    explicit GridFooter(GridView* grid) : QWidget(grid), m_grid(grid)
    {
        setFixedHeight(fontMetrics().height() + 8);
        // The strip stays hidden until GridView::columnChanged() finds a column with a footer sum.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        QTreeView* view = m_grid->view();
        QHeaderView* header = view->header();
        // Section positions count from the view's viewport, while this widget paints from its own
        // left edge. The viewport's x bridges the two: with a viewport at 1, a section scrolled to
        // -30 is drawn from -29.
        const int left = view->viewport()->geometry().x();
        for (GridColumn* col : m_grid->m_columns) {
            if (!col->hasFooterSum() || header->isSectionHidden(col->index()))
                continue;
            const QRect r(left + header->sectionViewportPosition(col->index()), 0,
                          header->sectionSize(col->index()), height());
            // The text is computed during painting, so update() is enough to refresh the sums, but
            // each repaint walks the visible rows once per shown summed column.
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
    // Group rows are built from field values, so a grouping column that changes its field needs a
    // full rebuild; for other columns the notification above is enough.
    if (m_grid->m_groups.contains(this))
        m_grid->regroup();
}

void GridColumn::setWidth(int width)
{
    // Negative widths become 0. The value is kept even while the column is hidden, and
    // applySection() uses it once the section is shown.
    m_width = std::max(0, width);
    m_grid->applySection(this);
}

void GridColumn::setVisible(bool visible)
{
    m_visible = visible;
    m_grid->applySection(this);
    // Must follow applySection(), since the search for the first shown column reads the header's
    // hidden flags.
    m_grid->updateTreePosition();
}

void GridColumn::setDisplayFormat(const QString& pattern)
{
    m_format = pattern;
    m_grid->columnChanged(this);
}

void GridColumn::setBackground(const QColor& c)
{
    m_background = c;
    m_grid->columnChanged(this);
}

void GridColumn::setCellFont(const QFont& f)
{
    m_font = f;
    m_hasFont = true;
    m_grid->columnChanged(this);
}

void GridColumn::setFooterSum(bool on)
{
    m_footerSum = on;
    m_grid->columnChanged(this);
}

void GridColumn::setFooterSumPer(const QString& field)
{
    m_footerPer = field;
    m_grid->columnChanged(this);
}

void GridColumn::setFooterField(const QString& field)
{
    m_footerField = field;
    m_grid->columnChanged(this);
}

void GridColumn::setCheckBox(bool on, const QVariant& checked, const QVariant& unchecked)
{
    m_checkBox = on;
    // Records that a choice was made, even when on is false; that is how a column over a
    // true/false field can be turned back into plain text.
    m_checkBoxSet = true;
    m_checked = checked;
    m_unchecked = unchecked;
    m_grid->columnChanged(this);
}

bool GridColumn::isCheckBox() const
{
    if (m_checkBoxSet)
        return m_checkBox;
    // An explicit setCheckBox() wins. Otherwise the field's type decides, and a column with no
    // table or no matching field is not a check box.
    const MemTable* t = m_grid->m_table;
    const int f = t ? m_grid->m_model->fieldOf(this) : -1;
    return f >= 0 && f < t->fieldCount() && t->field(f).type.id() == QMetaType::Bool;
}

bool GridColumn::isChecked(const QVariant& value) const
{
    // A null value counts as unchecked, before any configured value is compared.
    if (!value.isValid() || value.isNull())
        return false;
    // Compared as text, so a stored number 1 matches a configured "1". Once a checked value is
    // configured nothing else counts: 2 is then unchecked, while without one any nonzero number is
    // checked.
    if (m_checked.isValid())
        return value.toString() == m_checked.toString();
    if (isNumber(value))
        return value.toDouble() != 0;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString t = value.toString().trimmed();
    return t == QStringLiteral("1") || t.compare(QStringLiteral("Evet"), Qt::CaseInsensitive) == 0 ||
           t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

QVariant GridColumn::checkValue(bool checked) const
{
    const QVariant& own = checked ? m_checked : m_unchecked;
    if (own.isValid())
        return own;
    MemTable* t = m_grid->table();
    const int f = t ? t->fieldIndex(m_field) : -1;
    // Without a table or a matching field the column is treated as true/false, and so is a field
    // of unknown type.
    const int type = f >= 0 ? t->field(f).type.id() : QMetaType::Bool;
    if (type == QMetaType::Bool || type == QMetaType::UnknownType)
        return checked;
    if (isNumberType(type)) {
        // The 1 or 0 is converted to the field's exact numeric type, so the table receives the
        // same type its other values have.
        QVariant v(checked ? 1 : 0);
        v.convert(QMetaType(type));
        return v;
    }
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

void GridColumn::setFooterFormat(const QString& pattern)
{
    m_footerFormat = pattern;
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
    // The list holds non-const pointers, hence the cast; nothing is modified. indexOf() yields the
    // documented -1 for a column that does not group.
    return static_cast<int>(m_grid->m_groups.indexOf(const_cast<GridColumn*>(this)));
}

void GridColumn::setGroupIndex(int g)
{
    QList<GridColumn*> groups = m_grid->m_groups;
    // The column is taken out first, so g counts among the remaining ones. With groups A, B, C,
    // moving A to 1 leaves B, C and gives B, A, C; a g past the end appends, and a negative g only
    // removes.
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
    // The table field's pattern is looked up only when the column has none. If both are empty,
    // each type below falls back to its default text.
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
    m_filterHeader = new GridFilterHeader(this);
    // The header is replaced before it is fetched and configured below; settings and connections
    // made on the view's default header would be lost with it.
    m_view->setHeader(m_filterHeader);
    // Needs the model in place, because setModel() gives the view a fresh selection model. It must
    // also come before the currentChanged connection below, which has to attach to the selection
    // model that stays.
    installLineEntry();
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
    // Lets columns be narrower than the style's usual minimum, so small widths can be applied as
    // given.
    header->setMinimumSectionSize(1);

    m_footer = new GridFooter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_footer);

    connect(header, &QHeaderView::sectionResized, this, &GridView::onSectionResized);
    // A move can put another column first, and the branches have to follow it.
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        updateTreePosition();
        m_footer->update();
    });
    // Sorting needs a column whose field exists in the table, and the current row must post first;
    // if it is refused, the order and the indicator stay as they were.
    connectGuarded(header, &QHeaderView::sectionClicked, this, [this](int logical) {
        GridColumn* col = m_columns.value(logical);
        if (!m_table || !col || m_table->fieldIndex(col->fieldName()) < 0 || !postRow())
            return;
        // Our own record of the order: the header may flip its indicator on the click itself.
        const Qt::SortOrder order =
            m_sortSection == logical && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        // Read after postRow(), which can drop an untouched new row and so change the current row.
        const int current = currentRow();
        // The result lists, for each new place, the row's former number. If it is {2, 0, 1} and
        // row 0 was current, 0 is found at offset 1, so row 1 becomes current.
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
    // Footer texts are placed by viewport position, so they must be redrawn whenever the columns
    // scroll sideways.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // Table rows are compared rather than indexes. Group headers map to -1, so
                // stepping from one header to another is silent, while moving from a data row to a
                // header reports -1.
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
    // Deleting a child also removes it from its parent, so the base destructor will not delete it
    // again. The view goes before the model it displays.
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
        // The QPointer is already null when destroyed is emitted, so this rebuild finds no table
        // and empties the grid.
        connect(table, &QObject::destroyed, m_model, [this] { m_model->rebuild(); });
        // Only changes to the current row mark it as modified. Writes made while m_leaving is set
        // belong to leaving or removing a row and must not mark it again.
        connect(table, &MemTable::valueChanged, this, [this](int row) {
            if (!m_leaving && row == currentRow())
                m_rowDirty = true;
        });
    }
    m_view->header()->setSortIndicatorShown(false);
    // Forgets the last sorted column, so the first header click on the new table sorts ascending.
    m_sortSection = -1;
    m_model->rebuild();
}

// ---- columns ------------------------------------------------------------------------

GridColumn* GridView::addColumn(const QString& name, const QString& fieldName, const QString& caption, int width)
{
    // The index is taken before the append, so it equals the column's place in m_columns. The
    // model must then gain its column before applySection() can address the header section.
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
    // Walks visual positions and maps each to its logical index; hidden columns are included.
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
    // The check for zero columns also protects the clamp below, whose upper bound would otherwise
    // be -1, under its lower bound.
    if (!column || column->grid() != this || columnCount() == 0)
        return;
    QHeaderView* header = m_view->header();
    header->moveSection(header->visualIndex(column->index()), std::clamp(position, 0, columnCount() - 1));
}

void GridView::columnChanged(GridColumn* column)
{
    m_model->columnChanged(column);
    // All columns are asked, hidden ones included, so the strip appears with the first footer sum
    // and goes when the last is switched off.
    bool anySum = false;
    for (GridColumn* c : m_columns)
        anySum = anySum || c->hasFooterSum();
    m_footer->setVisible(anySum);
    m_footer->update();
}

// Hidden: switched off or shown as a group header instead. The width is the column's own.
void GridView::applySection(GridColumn* column)
{
    // Hiding and resizing make the header emit sectionResized. The flag tells onSectionResized()
    // to ignore these, so the stored width changes only through setWidth() or the user's dragging.
    m_applying = true;
    QHeaderView* header = m_view->header();
    const bool hidden = !column->isVisible() || m_groups.contains(column);
    // The section is shown before it is resized, so the column's own width replaces the size the
    // header remembered from before hiding.
    header->setSectionHidden(column->index(), hidden);
    if (!hidden)
        header->resizeSection(column->index(), column->width());
    m_applying = false;
    m_footer->update();
}

void GridView::onSectionResized(int logical, int, int newSize)
{
    GridColumn* col = m_columns.value(logical);
    // A hidden section reports size 0. Storing it would lose the width the column needs when it is
    // shown again.
    if (!m_applying && col && newSize > 0 && !m_view->header()->isSectionHidden(logical))
        col->m_width = newSize;
    m_footer->update();
}

// The tree's branches go in the first shown column, wherever the user moved it.
void GridView::updateTreePosition()
{
    QHeaderView* header = m_view->header();
    // Stops at the first visual position that is not hidden. If every section is hidden, the tree
    // position stays as it was.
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
    // Null pointers, columns of another grid and repeats are dropped; the first occurrence sets
    // the level.
    QList<GridColumn*> groups;
    for (GridColumn* c : columns)
        if (c && c->grid() == this && !groups.contains(c))
            groups << c;
    const QList<GridColumn*> old = m_groups;
    // Assigned before the sections are applied because applySection() checks m_groups. Former
    // grouping columns then reappear, new ones are hidden, and a column in both lists simply stays
    // hidden.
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
    // Runs after setGroupColumns() has hidden the grouping columns, so the branches land in a
    // column that is still shown.
    updateTreePosition();
    m_model->rebuild();
}

void GridView::afterRebuild(int keepRow)
{
    if (!m_groups.isEmpty())
        m_view->expandAll();
    // The row to keep may lie past the end if the table shrank; in that case no row is made
    // current here.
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
    if (!m_table)
        return {};
    // Only the table's visible rows are summed. visibleRow() turns the running position into the
    // table row that the overload below expects.
    QList<int> rows;
    rows.reserve(m_table->visibleCount());
    for (int i = 0; i < m_table->visibleCount(); ++i)
        rows << m_table->visibleRow(i);
    return footerText(column, rows);
}

QString GridView::footerText(const GridColumn* column, const QList<int>& rows) const
{
    if (!column)
        return {};
    // the sum of the column's own field or of the field it names, split by kind when asked
    const QString field = column->footerField().isEmpty() ? column->fieldName() : column->footerField();
    if (!m_table || m_table->fieldIndex(field) < 0)
        return {};
    // The footer's pattern comes first, then the column's, then the default. Unlike displayText(),
    // the table field's own pattern is not consulted.
    const QString pattern = !column->footerFormat().isEmpty() ? column->footerFormat()
                            : column->displayFormat().isEmpty() ? kTotalFormat
                                                                : column->displayFormat();
    // A split field that is missing from the table gives a negative index and falls back to one
    // sum over all rows.
    const int per = column->footerSumPer().isEmpty() ? -1 : m_table->fieldIndex(column->footerSumPer());
    const int fieldIndex = m_table->fieldIndex(field);
    if (per < 0) {
        double sum = 0;
        for (int row : rows)
            sum += m_table->value(row, fieldIndex).toDouble();
        return fmt::formatFloat(pattern, sum);
    }
    // one sum per kind, kinds in alphabetical order whatever the row order
    QMap<QString, double> totals;
    // Kinds are trimmed, so "TL " and "TL" share a sum, but letter case still separates them. A
    // new kind starts at 0. Rows of 10 without a kind, 5 EUR and 7 EUR give 10 under the empty key
    // and 12 under EUR.
    for (int row : rows)
        totals[m_table->value(row, per).toString().trimmed()] += m_table->value(row, fieldIndex).toDouble();
    // Without rows there are no kinds, so a single zero is shown instead of an empty text.
    if (totals.isEmpty())
        return fmt::formatFloat(pattern, 0);
    QStringList parts;
    // The empty kind sorts first and is written as a bare amount; the others carry their name
    // after a space.
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        parts << (fmt::formatFloat(pattern, it.value()) + (it.key().isEmpty() ? QString() : QLatin1Char(' ') + it.key()));
    return parts.join(QStringLiteral("  "));
}

QString GridView::groupAverageText(const GridColumn* column, const QList<int>& rows) const
{
    // The column must not be null here, unlike in footerText(). An unset or unknown average field
    // gives an empty text.
    const int f = m_table ? m_table->fieldIndex(column->groupAverageField()) : -1;
    if (f < 0)
        return {};
    // Every row counts in the divisor, and values that are empty or not numeric add 0: 10, empty
    // and 20 average to 10, not 15.
    double sum = 0;
    for (int row : rows)
        sum += m_table->value(row, f).toDouble();
    const QString pattern = column->displayFormat().isEmpty() ? kTotalFormat : column->displayFormat();
    // The check for no rows avoids dividing by zero and shows a formatted 0.
    return fmt::formatFloat(pattern, rows.isEmpty() ? 0 : sum / double(rows.size()));
}

} // namespace talvo
