/*
 * Shows a MemTable in Qt views as a grid whose check columns can be ticked. The model keeps no
 * copy of the rows: data reads each cell from the table by row number and field name. A tick
 * travels from the view through setData into toggle, which writes the table and then calls the
 * screen's hook. Neither of them emits dataChanged; the views repaint when the table signals
 * valueChanged. Inserted, removed or replaced rows reset the whole model.
 */
#include "administration/CheckTable.h"

#include "platform/MemTable.h"

#include <QHeaderView>

namespace talvo {

CheckTableModel::CheckTableModel(MemTable* table, QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_columns(std::move(columns))
{
    connect(table, &MemTable::tableReset, this, [this] { reset(); });
    connect(table, &MemTable::rowsInserted, this, [this] { reset(); });
    connect(table, &MemTable::rowsRemoved, this, [this] { reset(); });
    // The changed table column is ignored and the whole row repainted, since table fields and
    // model columns are numbered independently.
    connect(table, &MemTable::valueChanged, this, [this](int row, int) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // QPointer is already null when destroyed is emitted, so the reset makes the views read 0
    // rows.
    connect(table, &QObject::destroyed, this, [this] { reset(); });
}

void CheckTableModel::reset()
{
    beginResetModel();
    endResetModel();
}

int CheckTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_table ? 0 : m_table->rowCount();
}

int CheckTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CheckTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_table)
        return {};
    const Column& c = m_columns.at(index.column());
    const QVariant v = m_table->value(index.row(), c.field);
    // A check column answers only the check state, so no true or false text stands beside the box.
    if (c.check)
        return role == Qt::CheckStateRole ? QVariant(v.toBool() ? Qt::Checked : Qt::Unchecked) : QVariant();
    return role == Qt::DisplayRole ? v : QVariant();
}

bool CheckTableModel::toggle(int row, const QString& field, bool on)
{
    // Without an m_editable function the check columns can be changed at any time.
    if (!m_table || row < 0 || row >= m_table->rowCount() || (m_editable && !m_editable()))
        return false;
    m_table->setValue(row, field, on);
    if (m_onToggle)
        m_onToggle(row, field);
    return true;
}

bool CheckTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || !m_columns.at(index.column()).check)
        return false;
    // Qt::Checked is 2; 0 and the partial state 1 both untick.
    return toggle(index.row(), m_columns.at(index.column()).field, value.toInt() == Qt::Checked);
}

Qt::ItemFlags CheckTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.isValid() && m_columns.at(index.column()).check && (!m_editable || m_editable()))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant CheckTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns.at(section).caption;
    return {};
}

QTableView* checkTableView(QWidget* parent, const QString& name, CheckTableModel* model)
{
    auto* v = new QTableView(parent);
    v->setObjectName(name);
    v->setModel(model);
    v->verticalHeader()->hide();
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->horizontalHeader()->setStretchLastSection(false);
    return v;
}

} // namespace talvo
