#pragma once
// The grid of the screens: a MemTable shown through named columns, optionally grouped by
// some of them (group header rows with the rows beneath). Columns are child objects whose
// object names are their component names, so a form finds them with findChild and a saved
// layout names them.
#include "platform/MemTable.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QColor>
#include <QFont>
#include <functional>

class QIcon;
class QKeyEvent;
class QLineEdit;
class QModelIndex;
class QTreeView;

namespace talvo {

class GridView;
class GridModel;
class GridFooter;
class GridDelegate;
class GridTreeView;
class GridSelectionModel;
class GridFilterHeader;

// Search folding of the grids' filters and the lookups: letter case ignored, the Turkish
// dotted and dotless i alike ("çi" finds "ÇİZGİ" and "Çizgi").
QString searchFold(const QString& text);
// The icons of a lookup button and of a pick list's drop-down, drawn so that every style shows them.
QIcon lookupIcon();
QIcon dropDownIcon();

class GridColumn : public QObject {
    Q_OBJECT
public:
    GridView* grid() const { return m_grid; }
    int index() const { return m_index; }   // creation order, fixed

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QString fieldName() const { return m_field; }
    void setFieldName(const QString& field);
    // Width in pixels; kept while the column is hidden or grouped.
    int width() const { return m_width; }
    void setWidth(int width);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // formatFloat pattern for numbers, formatDateTime pattern for dates; empty: the table
    // field's pattern, else the session's default text.
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString& pattern);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // Sum of the visible rows shown under the column.
    bool hasFooterSum() const { return m_footerSum; }
    void setFooterSum(bool on);
    // The sum split by the values of another field (a currency), kinds in alphabetical
    // order: "500,00 EUR  1.000,00 TL", so amounts of different kinds are never added.
    // Empty: one sum.
    QString footerSumPer() const { return m_footerPer; }
    void setFooterSumPer(const QString& field);
    // The field whose sum the footer shows under the column; empty: the column's own field.
    QString footerField() const { return m_footerField; }
    void setFooterField(const QString& field);
    // The footer's own formatFloat pattern; empty: the column's display format.
    QString footerFormat() const { return m_footerFormat; }
    void setFooterFormat(const QString& pattern);
    // A group's row shows the average of this field over the group's rows under the column
    // (the grid's footer keeps its own sum). Empty: none.
    QString groupAverageField() const { return m_groupAverage; }
    void setGroupAverageField(const QString& field) { m_groupAverage = field; }
    // A picker: only these texts are taken (typed in any letter case, completed as typed).
    // A drop-down button in the editor (F4, Alt+Down) lists them.
    QStringList pickList() const { return m_pickList; }
    void setPickList(const QStringList& items) { m_pickList = items; }
    // A lookup: a button in the cell's editor; F4, Alt+Down and a double-click on the cell open it
    // too. It gets the text typed so far (the cell's text when no editor is open) and writes the
    // chosen row's values into the grid's current row itself.
    void setLookup(std::function<void(const QString& typed)> open) { m_lookup = std::move(open); }
    bool hasLookup() const { return static_cast<bool>(m_lookup); }
    // A yes/no column shown as a check box; Space or a click toggles it. It stores `checked` and
    // `unchecked`; left invalid they follow the field's type (true/false, 1/0, "1"/"0"). A column
    // of a true/false field is one unless turned off.
    void setCheckBox(bool on, const QVariant& checked = {}, const QVariant& unchecked = {});
    bool isCheckBox() const;
    bool isChecked(const QVariant& value) const;
    QVariant checkValue(bool checked) const;

    // Place among all columns, hidden ones included (0 = first).
    int position() const;
    void setPosition(int position);
    // Place in the grouping, -1 when the column does not group. Setting g inserts the
    // column as the g-th grouping column (the later ones move down).
    int groupIndex() const;
    void setGroupIndex(int g);

    // The text a value shows in this column.
    QString displayText(const QVariant& value) const;

    // The look of the column's cells: a background (the grid's row colour wins over it) and a
    // font; invalid / unset: the grid's own.
    QColor background() const { return m_background; }
    void setBackground(const QColor& c);
    bool hasCellFont() const { return m_hasFont; }
    QFont cellFont() const { return m_font; }
    void setCellFont(const QFont& f);

private:
    friend class GridView;
    GridColumn(GridView* grid, int index, const QString& name, const QString& field, const QString& caption,
               int width);

    GridView* m_grid;
    int m_index;
    QString m_caption, m_field, m_format, m_footerPer, m_footerField, m_footerFormat, m_groupAverage;
    int m_width;
    bool m_visible = true;
    bool m_readOnly = false;
    bool m_footerSum = false;
    bool m_checkBox = false;
    bool m_checkBoxSet = false;   // else the field's type decides
    QVariant m_checked, m_unchecked;
    QStringList m_pickList;
    QColor m_background;
    QFont m_font;
    bool m_hasFont = false;
    std::function<void(const QString&)> m_lookup;
};

class GridView : public QWidget {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr, const QString& name = {});
    ~GridView() override;

    // The table shown; not owned. nullptr shows nothing.
    void setTable(MemTable* table);
    MemTable* table() const { return m_table; }

    // ---- columns -------------------------------------------------------------------
    // A new column at the end. name is its component name (object name).
    GridColumn* addColumn(const QString& name, const QString& fieldName, const QString& caption = {},
                          int width = 100);
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    QList<GridColumn*> columns() const;                  // in position order
    GridColumn* columnAt(int position) const;
    GridColumn* columnByName(const QString& name) const; // case-insensitive; nullptr when missing
    GridColumn* columnByField(const QString& field) const;
    void moveColumn(GridColumn* column, int position);  // position clamped to the column range

    // ---- grouping ------------------------------------------------------------------
    QList<GridColumn*> groupColumns() const { return m_groups; }
    void setGroupColumns(const QList<GridColumn*>& columns);
    // Groups are expanded whenever they are rebuilt; these change it until the next rebuild.
    void expandAll();
    void collapseAll();

    // ---- modes (all off at first: a grid starts browsing) -----------------------------
    // Keys: Insert appends a row, Ctrl+Delete asks and removes the current row.
    // An editable grid is entered line by line from the keyboard: Enter and Tab go to the
    // next editable cell (Shift+Tab back), wrapping at the row's ends; the arrows move between
    // cells (inside an editor only once its text is committed); Down on the last row or
    // Enter at its end appends a row; typing starts editing; Esc reverts the cell, then the
    // new row or the row's changes; Esc or F7 on a new row never typed in drops it without a
    // word. F4 and Alt+Down open the current cell's lookup or pick list (the form's own F4 and
    // F7 wait then). The current cell is framed and drawn unselected on its highlighted row.
    bool isEditable() const { return m_editable; }
    void setEditable(bool on) { m_editable = on; }
    bool isInsertAllowed() const { return m_insertAllowed; }
    void setInsertAllowed(bool on) { m_insertAllowed = on; }
    bool isDeleteAllowed() const { return m_deleteAllowed; }
    void setDeleteAllowed(bool on) { m_deleteAllowed = on; }
    // Empties the bound table's rows (its fields stay).
    void clearRows();
    // Posts the current row, appends a row with the screen's defaults and makes its first
    // editable cell current; -1 when inserting is off, there is no table or the current row
    // was refused. On an untouched new row it stays there (no second empty row).
    int insertRow();
    // Removes the current row; false when deleting is off, no data row is current or the
    // screen's deleter refused.
    bool deleteCurrentRow();

    // ---- line entry --------------------------------------------------------------------
    // Values by field name a new row starts with.
    void setNewRowDefaults(std::function<QVariantMap()> defaults) { m_newRowDefaults = std::move(defaults); }
    // Called when the user leaves a row he changed (or postRow()). It stores or checks the
    // row and returns false, after saying why, to keep the cursor on it.
    void setRowPoster(std::function<bool(int row)> poster) { m_rowPoster = std::move(poster); }
    // Called after the delete question; false keeps the row.
    void setRowDeleter(std::function<bool(int row)> deleter) { m_rowDeleter = std::move(deleter); }
    // A background for a table row (invalid: the default); coloured rows draw black text.
    void setRowColor(std::function<QColor(int row)> color) { m_rowColor = std::move(color); }
    // Commits the open editor and posts the current row if it changed; an untouched new row
    // is dropped. False when a typed text does not convert or the poster refused.
    bool postRow();
    // Writes the open cell editor's text into its cell and closes it, the row not posted;
    // false when the text does not convert (the editor stays open).
    bool commitEditor();
    // The current row was appended and not posted yet / changed since it became current.
    bool isNewRow() const { return m_currentNew; }
    bool isRowModified() const { return m_rowDirty; }
    // The open cell editor, nullptr when none.
    QWidget* activeEditor() const { return m_editor; }
    GridColumn* currentColumn() const;
    void setCurrentCell(int row, const GridColumn* column);
    // Opens the current cell's lookup or pick list; false when the cell has neither or is not
    // editable now.
    bool openCellLookup();
    // "Girilen değer geçerli değil." with the column's caption and the text.
    static QString invalidValueText(const QString& caption, const QString& text);

    // ---- rows ----------------------------------------------------------------------
    // Table row of the current grid row; -1 for none or a group header.
    int currentRow() const;
    void setCurrentRow(int row);
    // The grid's rows in display order as table rows (group headers left out).
    QList<int> displayedRows() const;
    // The footer text under a column (its sum over the visible rows, formatted).
    QString footerText(const GridColumn* column) const;
    // The same sum over the given table rows: a group's footer, shown on the group's row.
    QString footerText(const GridColumn* column, const QList<int>& rows) const;
    // The average of the column's group-average field over the rows, formatted as the column.
    QString groupAverageText(const GridColumn* column, const QList<int>& rows) const;

    // ---- filter row ----------------------------------------------------------------------
    // A row of filter cells under the header: the text typed into a column's cell keeps the rows
    // whose shown text contains it (search folding); Esc in it clears the row, Down goes to the rows.
    void setFilterRowVisible(bool on);
    bool isFilterRowVisible() const;
    void setFilterText(const GridColumn* column, const QString& text);
    QString filterText(const GridColumn* column) const;
    void clearFilterRow();
    QLineEdit* filterEditor(const GridColumn* column) const;   // nullptr while the row is hidden
    // The table row passes the filter row.
    bool passesFilterRow(int row) const;

    QTreeView* view() const { return m_view; }

signals:
    void currentRowChanged(int row);
    void rowDoubleClicked(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridColumn;
    friend class GridModel;
    friend class GridFooter;
    friend class GridDelegate;
    friend class GridTreeView;
    friend class GridSelectionModel;
    friend class GridFilterHeader;
    enum class Move { Next, Previous, Up, Down, Left, Right };
    void installLineEntry();   // the selection model and the cell editor's delegate
    void moveCell(Move move);
    bool handleKey(QKeyEvent* key, bool inEditor);
    bool appendFromKeyboard();
    bool cellEditable(int logical) const;
    int firstEditableColumn() const;   // logical, -1 when none
    QList<int> shownColumns() const;   // logical indexes in position order
    int neighbourRow(int row, int delta) const;
    // Before the current cell moves to `target`: posts or drops the row being left.
    bool leaveRowFor(QModelIndex& target);
    bool postRowAt(int row);
    bool escapeRow();
    void dropNewRow();
    void askDeleteRow();
    void rowEntered();
    bool checkText(const QModelIndex& index, const QString& text);
    bool lookupKey(const QKeyEvent* key) const;   // F4 or Alt+Down on a cell that has a lookup or list
    bool lookupOpens(const GridColumn* column) const;
    bool dropKey(const QKeyEvent* key) const;     // F7 on an untouched new row
    void filterChanged();
    void columnChanged(GridColumn* column);   // caption, format, visibility, width
    void applySection(GridColumn* column);
    void updateTreePosition();
    void regroup();
    void afterRebuild(int keepRow);
    void onSectionResized(int logical, int oldSize, int newSize);

    QTreeView* m_view;
    GridModel* m_model;
    GridDelegate* m_delegate;
    QPointer<QWidget> m_editor;
    GridFooter* m_footer;
    GridFilterHeader* m_filterHeader;
    QHash<int, QString> m_filters;   // logical column -> folded filter text
    QPointer<MemTable> m_table;
    QList<GridColumn*> m_columns;   // creation order = model column
    QList<GridColumn*> m_groups;
    bool m_editable = false;
    bool m_insertAllowed = false;
    bool m_deleteAllowed = false;
    bool m_applying = false;        // our own header changes, not the user's
    int m_sortSection = -1;         // column of the last header-click sort
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::function<QVariantMap()> m_newRowDefaults;
    std::function<bool(int)> m_rowPoster;
    std::function<bool(int)> m_rowDeleter;
    std::function<QColor(int)> m_rowColor;
    bool m_currentNew = false;     // the current row was appended and not posted
    bool m_rowDirty = false;       // the current row changed since it became current
    bool m_leaving = false;        // inside leaveRowFor / our own row removals
    bool m_checking = false;       // a message about a typed text is up
    QVariantList m_snapshot;       // the current row as it was entered, for Esc
};

} // namespace talvo
