#pragma once
// An in-memory dataset: screens read their rows into one of these and close the query, so
// no query stays open on the session's connections while the user works.
//
// Rows are addressed by their storage index (0 .. rowCount()-1). A filter hides rows
// without moving them; sort() reorders the storage itself. Field names are matched without
// regard to letter case.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace talvo {

class SqlQuery;

class MemTable : public QObject {
    Q_OBJECT
public:
    struct Field {
        QString name;
        QMetaType type;          // what the values are meant to be; values are stored as given
        QString displayFormat;   // default pattern for grids and reports ("###,##0.00", "dd.mm.yyyy")
    };
    struct SortKey {
        QString field;
        Qt::SortOrder order = Qt::AscendingOrder;
    };
    // Decides whether a row is visible; gets the table and the row's storage index.
    using Filter = std::function<bool(const MemTable&, int row)>;

    explicit MemTable(QObject* parent = nullptr);
    ~MemTable() override;

    // ---- fields --------------------------------------------------------------------
    // Adds a field at the end (existing rows get NULL). Throws talvo::Error on a duplicate name.
    int addField(const QString& name, QMetaType type = QMetaType(QMetaType::QString),
                 const QString& displayFormat = {});
    void setDisplayFormat(const QString& field, const QString& pattern);
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    int fieldIndex(const QString& name) const;                  // -1 when missing
    const Field& field(int index) const { return m_fields.at(index); }
    QStringList fieldNames() const;

    // ---- rows ----------------------------------------------------------------------
    int rowCount() const { return m_rows; }
    // Values in field order; missing ones are NULL, more values than fields throw talvo::Error.
    // Returns the new row's index.
    int appendRow(const QVariantList& values = {});
    // Values by field name; an unknown name throws talvo::Error (a typo must not read as NULL).
    int appendRow(const QVariantMap& values);
    void insertRow(int row, const QVariantList& values = {});   // row == rowCount() appends
    void removeRow(int row);
    void removeRows(int first, int count);

    // Unchecked, for loops over many rows.
    QVariant value(int row, int field) const { return m_cells[cell(row, field)]; }
    // Throws talvo::Error when the field does not exist.
    QVariant value(int row, const QString& field) const;
    void setValue(int row, int field, const QVariant& v);
    void setValue(int row, const QString& field, const QVariant& v);
    QVariantList rowValues(int row) const;

    void clear();      // rows only
    void clearAll();   // rows and fields

    // Replaces fields and rows with the columns and rows of a query that has been run.
    // The query is read to its end.
    void loadFrom(SqlQuery& query);
    // Replaces fields and rows with a copy of another table's (its filter is not copied).
    void copyFrom(const MemTable& other);

    // ---- searching and totals (over the visible rows) --------------------------------
    // First visible row whose field equals v (strings optionally without letter case); -1.
    int locate(const QString& field, const QVariant& v, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // Sum of the field over the visible rows; NULLs count as 0.
    double sum(const QString& field) const;

    // ---- order ---------------------------------------------------------------------
    // Stable sort of the storage by the keys in turn (NULL first, numbers by value, dates by
    // date, text in Turkish alphabetical order). Returns, for each new row, its old index.
    std::vector<int> sort(const QList<SortKey>& keys);
    std::vector<int> sort(const QString& field, Qt::SortOrder order = Qt::AscendingOrder)
    {
        return sort({SortKey{field, order}});
    }
    // <0, 0, >0 with the ordering sort() uses.
    static int compareValues(const QVariant& a, const QVariant& b);

    // ---- filter --------------------------------------------------------------------
    // An empty function shows every row. The filter is applied now, to rows appended or
    // inserted later, and again by applyFilter(); an edited row stays visible until then so
    // the row the user is editing never vanishes under the cursor.
    void setFilter(Filter f);
    void applyFilter();
    bool isFiltered() const { return static_cast<bool>(m_filter); }
    int visibleCount() const { return m_filter ? static_cast<int>(m_visible.size()) : m_rows; }
    int visibleRow(int i) const { return m_filter ? m_visible[i] : i; }   // storage index
    bool isVisible(int row) const;
    // Position of a row among the visible rows, -1 when hidden.
    int visiblePosition(int row) const;

    // ---- batching ------------------------------------------------------------------
    // Between beginUpdate() and the matching endUpdate() no signal is sent; endUpdate()
    // sends one tableReset() when anything changed. Use it around loops that add many rows.
    void beginUpdate();
    void endUpdate();
    // `rows` (values in field order) after the last row, with one tableReset(); a row that does
    // not fit throws and still ends the batch.
    void appendRows(const QList<QVariantList>& rows);
    // The rows replaced by `rows` (values in field order), with one tableReset().
    void replaceRows(const QList<QVariantList>& rows);

signals:
    // Fields, rows, order or filter may all have changed.
    void tableReset();
    // Storage rows first..last were inserted (the rows after them moved down).
    void rowsInserted(int first, int last);
    // Storage rows first..last are about to go / have gone.
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void valueChanged(int row, int field);

private:
    qsizetype cell(int row, int field) const { return qsizetype(row) * qsizetype(m_fields.size()) + field; }
    int requireField(const QString& name) const;
    void checkRow(int row) const;
    void fillRow(qsizetype at, const QVariantList& values);
    void rebuildVisible();
    void changed();   // a reset unless batching
    bool signalsOn() const { return m_updateDepth == 0; }

    std::vector<Field> m_fields;
    std::vector<QVariant> m_cells;   // row-major, one flat block: no allocation per row
    int m_rows = 0;
    Filter m_filter;
    std::vector<int> m_visible;      // ascending storage indexes; used only with a filter
    int m_updateDepth = 0;
    bool m_pendingReset = false;
};

} // namespace talvo
