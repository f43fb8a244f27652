// The grid's filter row (a line edit per column under the header) and the icons of its cell buttons.
#include "platform/GridView.h"
#include "platform/GridViewModel_p.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <QTreeView>

namespace talvo {

// Both sides of a filter comparison go through this: setFilterText() folds the typed text and
// passesFilterRow() folds the cell's text. "ISPARTA", "İsparta" and "ısparta" all become
// "isparta".
QString searchFold(const QString& text)
{
    QString s = text;
    // Before lowering: Qt lowers "İ" to "i" plus a combining dot.
    s.replace(QChar(0x0130), QLatin1Char('i'));
    s.replace(QChar(0x0131), QLatin1Char('i'));
    return s.toLower();
}

namespace {

QPixmap iconCanvas()
{
    QPixmap pm(16, 16);
    // A new pixmap starts with undefined pixels, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QIcon lookupIcon()
{
    // a magnifier: a ring and a handle, dark on any background
    QPixmap pm = iconCanvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    p.end();
    return QIcon(pm);
}

QIcon dropDownIcon()
{
    QPixmap pm = iconCanvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(3, 6);
    arrow.lineTo(13, 6);
    arrow.lineTo(8, 11.5);
    arrow.closeSubpath();
    p.fillPath(arrow, QColor(40, 40, 40));
    p.end();
    return QIcon(pm);
}

// ---- the header with its filter row ----------------------------------------------------

GridFilterHeader::GridFilterHeader(GridView* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid)
{
    // One slot serves the three signals because place() reads every section's geometry afresh and
    // needs none of their arguments.
    const auto replace = [this] { place(); };
    connect(this, &QHeaderView::sectionResized, this, replace);
    connect(this, &QHeaderView::sectionMoved, this, replace);
    connect(this, &QHeaderView::sectionCountChanged, this, replace);
}

int GridFilterHeader::rowHeight() const
{
    return fontMetrics().height() + 8;
}

QSize GridFilterHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    if (m_on)
        s.setHeight(s.height() + rowHeight());
    return s;
}

void GridFilterHeader::setFilterRowVisible(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    if (on)
        makeEditors();
    // This loop is what hides the editors, since place() returns at once when the row is off. When
    // the row is on, place() hides those of hidden sections again.
    for (QLineEdit* e : m_editors)
        e->setVisible(on);
    setViewportMargins(0, 0, 0, on ? rowHeight() : 0);
    emit geometriesChanged();   // the tree makes room for the taller header
    place();
}

void GridFilterHeader::makeEditors()
{
    // Editors are only appended, so the list position is the logical column. Calling this again
    // adds just the missing ones.
    while (m_editors.size() < count()) {
        const int logical = static_cast<int>(m_editors.size());
        auto* e = new QLineEdit(this);
        GridColumn* col = m_grid->m_columns.value(logical);
        e->setObjectName((col ? col->objectName() : QString::number(logical)) + QStringLiteral("Filter"));
        e->setFrame(false);
        e->setPlaceholderText(QStringLiteral("…"));
        e->installEventFilter(this);
        // The lambda keeps the column number and looks the column up at typing time, so a number
        // without a column does nothing.
        connect(e, &QLineEdit::textChanged, this, [this, logical](const QString& text) {
            if (GridColumn* c = m_grid->m_columns.value(logical))
                m_grid->setFilterText(c, text);
        });
        m_editors << e;
    }
}

void GridFilterHeader::updateGeometries()
{
    QHeaderView::updateGeometries();
    place();
}

void GridFilterHeader::place()
{
    if (!m_on)
        return;
    makeEditors();
    // The editors are children of the header while section positions count from its viewport,
    // hence the added offset. With left 0, a section at 100 that is 80 wide gets an editor at 101
    // that is 78 wide.
    const int left = viewport()->geometry().left();
    const int top = height() - rowHeight();
    for (int logical = 0; logical < m_editors.size(); ++logical) {
        QLineEdit* e = m_editors[logical];
        // Editors beyond the current column count stay in the list and are only hidden.
        const bool shown = logical < count() && !isSectionHidden(logical);
        e->setVisible(shown);
        if (shown)
            e->setGeometry(left + sectionViewportPosition(logical) + 1, top + 1, std::max(0, sectionSize(logical) - 2),
                           rowHeight() - 2);
    }
}

bool GridFilterHeader::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor && event->type() == QEvent::KeyPress && m_editors.contains(editor)) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Escape) {
            m_grid->clearFilterRow();
            return true;
        }
        if (k == Qt::Key_Down || k == Qt::Key_Return || k == Qt::Key_Enter) {
            m_grid->view()->setFocus();
            return true;
        }
    }
    return QHeaderView::eventFilter(watched, event);
}

// ---- the grid's side -------------------------------------------------------------------

void GridView::setFilterRowVisible(bool on)
{
    // Clearing comes before hiding: once the header's row is off, editor() returns nullptr and the
    // typed texts could no longer be reached.
    if (!on)
        clearFilterRow();
    m_filterHeader->setFilterRowVisible(on);
    // Scrolling moves the sections, so the editors must follow. The unique connection keeps
    // repeated calls from adding a second one.
    if (on)
        connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_filterHeader, &GridFilterHeader::place,
                Qt::UniqueConnection);
}

bool GridView::isFilterRowVisible() const
{
    return m_filterHeader->isFilterRowVisible();
}

QLineEdit* GridView::filterEditor(const GridColumn* column) const
{
    return column && column->grid() == this ? m_filterHeader->editor(column->index()) : nullptr;
}

void GridView::setFilterText(const GridColumn* column, const QString& text)
{
    if (!column || column->grid() != this)
        return;
    const QString folded = searchFold(text.trimmed());
    // Text that folds to the stored filter causes no rebuild, for example "abc" changed to "ABC ".
    if (folded == m_filters.value(column->index()))
        return;
    if (folded.isEmpty())
        m_filters.remove(column->index());
    else
        m_filters.insert(column->index(), folded);
    // The texts differ when the filter is set from code rather than typed. Blocking the signals
    // keeps setText() from calling back into this method through textChanged.
    if (QLineEdit* e = filterEditor(column); e && e->text() != text) {
        const QSignalBlocker quiet(e);
        e->setText(text);
    }
    filterChanged();
}

QString GridView::filterText(const GridColumn* column) const
{
    // With the row shown this is the text as typed; otherwise it is the stored filter, which is
    // trimmed and folded.
    if (QLineEdit* e = filterEditor(column))
        return e->text();
    return column ? m_filters.value(column->index()) : QString();
}

void GridView::clearFilterRow()
{
    // The editors are emptied with their signals blocked, so clearing several columns rebuilds the
    // model once, at the end.
    for (GridColumn* c : m_columns)
        if (QLineEdit* e = filterEditor(c)) {
            const QSignalBlocker quiet(e);
            e->clear();
        }
    if (m_filters.isEmpty())
        return;
    m_filters.clear();
    filterChanged();
}

bool GridView::passesFilterRow(int row) const
{
    if (!m_table)
        return true;
    // A row must match every filter, each as a substring at any position.
    for (auto it = m_filters.cbegin(); it != m_filters.cend(); ++it) {
        const GridColumn* col = m_columns.value(it.key());
        const int f = col ? m_model->fieldOf(col) : -1;
        // A filter whose column or table field is missing is ignored instead of hiding all rows.
        if (f < 0)
            continue;
        const QVariant v = m_table->value(row, f);
        // Text is searched as stored, other kinds as the column displays them, so a user finds a
        // number or date by what the cell shows.
        const QString shown = v.typeId() == QMetaType::QString ? v.toString() : col->displayText(v);
        if (!searchFold(shown).contains(it.value()))
            return false;
    }
    return true;
}

void GridView::filterChanged()
{
    // a changed row is stored before the rows it stands among change
    if (m_editable && !postRow())
        return;
    m_model->rebuild();
    // When no row is current after the rebuild, the first displayed one becomes current; with no
    // rows left, none is set.
    if (currentRow() < 0) {
        const QList<int> rows = displayedRows();
        if (!rows.isEmpty())
            setCurrentRow(rows.first());
    }
}

} // namespace talvo
