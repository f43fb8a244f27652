#pragma once
// A memory table shown in a table view with check-box columns: the rights grids of the
// users and record-rights screens. Text columns are read-only; a check column can be
// ticked only while the screen allows it, and each tick goes through the screen's hook.
#include "core/IleriBildirimler.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>
#include <functional>

namespace talvo {

class CheckTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString caption;
        bool check = false;
    };
    CheckTableModel(MemTable* table, QList<Column> columns, QObject* parent = nullptr);

    // Whether the check columns may be changed now (the screen's mode).
    void setEditable(std::function<bool()> editable) { m_editable = std::move(editable); }
    // Called after a check column was changed by the user: row and field.
    void setOnToggle(std::function<void(int, const QString&)> hook) { m_onToggle = std::move(hook); }
    // Ticks or unticks a cell as a user click does (tests and keyboard).
    bool toggle(int row, const QString& field, bool on);

    MemTable* table() const { return m_table.data(); }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void reset();
    // a screen may free its tables before its views: the model then shows no rows
    QPointer<MemTable> m_table;
    QList<Column> m_columns;
    std::function<bool()> m_editable;
    std::function<void(int, const QString&)> m_onToggle;
};

// The view of such a model: plain rows, no row header.
QTableView* checkTableView(QWidget* parent, const QString& name, CheckTableModel* model);

} // namespace talvo
