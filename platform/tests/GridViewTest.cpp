/*
 * Checks how the grid shows, groups, sums, follows and edits the rows of a memory table. The
 * fixture joins one table and one grid with five columns, and a test changes either side and reads
 * the result through the view's model, the footer texts and the row numbers. The form is never
 * shown, so keys are sent straight to the view and clicks are emitted as signals. Two kinds of row
 * number meet here: the grid's calls use table rows, while model indexes count what is displayed,
 * including group headers that have no table row.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// A form with one grid over kod, unvan, grup, tutar, tarih.
class GridViewTest : public ::testing::Test {
protected:
    // Field names and the columns' field names differ in letter case, such as Unvan and UNVAN, so
    // the tests rely on fields being found whatever the case.
    void SetUp() override
    {
        table.addField(QStringLiteral("Kod"));
        table.addField(QStringLiteral("Unvan"));
        table.addField(QStringLiteral("Grup"));
        table.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double));
        table.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
        grid = new GridView(&form, QStringLiteral("dbgTV"));
        kod = grid->addColumn(QStringLiteral("dbgTVKod"), QStringLiteral("kod"), QStringLiteral("Kod"), 80);
        unvan = grid->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("UNVAN"), QStringLiteral("Ünvan"), 200);
        grup = grid->addColumn(QStringLiteral("dbgTVGrup"), QStringLiteral("grup"), QStringLiteral("Grup"), 60);
        tutar = grid->addColumn(QStringLiteral("dbgTVTutar"), QStringLiteral("tutar"), QStringLiteral("Tutar"), 90);
        tarih = grid->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("tarih"), QStringLiteral("Tarih"), 90);
        tutar->setDisplayFormat(QStringLiteral("###,##0.00"));
        grid->setTable(&table);
    }
    // Derives the name from the code and fixes the date, so add("2", "A", 20) gives 2, "Firma 2",
    // A, 20 and 5 March 2024.
    void add(const char* k, const char* g, double amount)
    {
        table.appendRow({QString::fromUtf8(k), QStringLiteral("Firma ") + QString::fromUtf8(k), QString::fromUtf8(g),
                         amount, QDate(2024, 3, 5)});
    }
    // Object names in display order, hidden columns included.
    QStringList names() const
    {
        QStringList out;
        for (GridColumn* c : grid->columns())
            out << c->objectName();
        return out;
    }
    QAbstractItemModel* model() const { return grid->view()->model(); }
    QString text(const QModelIndex& idx) const { return idx.data().toString(); }
    // Group header texts and the rows under each, as "Grup : A [0 2]".
    QStringList tree() const
    {
        QStringList out;
        // Held in a std::function so that the lambda can call itself for the next level.
        std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
            for (int r = 0; r < model()->rowCount(parent); ++r) {
                const QModelIndex idx = model()->index(r, 0, parent);
                // A node with children is taken as a header and starts a new line, indented by two
                // spaces per level.
                if (model()->rowCount(idx) > 0) {
                    out << QString(depth * 2, QLatin1Char(' ')) + text(idx);
                    walk(idx, depth + 1);
                } else {
                    // A row adds the text of column 0 to its header's line, so codes 2 and 4 under
                    // A give "Grup : A 2 4". There must be a line to add to, so tree() is for
                    // grouped grids only.
                    out.last() += QLatin1Char(' ') + model()->index(r, 0, parent).data().toString();
                }
            }
        };
        walk({}, 0);
        return out;
    }
    // Sends a press without a release directly to the view, so it works without an active window
    // or focus.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent ev(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(grid->view(), &ev);
    }

    QWidget form;
    MemTable table;
    GridView* grid = nullptr;
    GridColumn *kod = nullptr, *unvan = nullptr, *grup = nullptr, *tutar = nullptr, *tarih = nullptr;
};

} // namespace

// First checks single cells by value and pattern, then the pattern's fallback, and last the footer
// with and without a split by kind.
TEST_F(GridViewTest, CellsShowTheSessionFormats)
{
    struct Case {
        QVariant value;
        QString format;
        QString expected;
    };
    // In a pattern the comma groups thousands and the point marks decimals, but the output uses
    // the Turkish signs, so 1234567.5 becomes 1.234.567,50. A date with time at midnight shows the
    // date alone.
    const Case cases[] = {
        {1234567.5, QStringLiteral("###,##0.00"), QStringLiteral("1.234.567,50")},
        {1234.5, QString(), QStringLiteral("1234,5")},
        {-0.25, QStringLiteral("0.00"), QStringLiteral("-0,25")},
        {qlonglong(42), QString(), QStringLiteral("42")},
        {QDate(2024, 3, 5), QString(), QStringLiteral("05.03.2024")},
        {QDate(2024, 3, 5), QStringLiteral("dd mmmm yyyy"), QStringLiteral("05 Mart 2024")},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QString(), QStringLiteral("05.03.2024")},
        {QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)), QString(), QStringLiteral("05.03.2024 09:07:03")},
        {QVariant(QMetaType(QMetaType::Double)), QStringLiteral("###,##0.00"), QString()},   // NULL shows nothing
        {QStringLiteral("Çanta"), QString(), QStringLiteral("Çanta")},
    };
    table.appendRow();
    for (const Case& c : cases) {
        // Dates and texts go into the tutar field as well, so what counts for the display is the
        // type of the value and not that of the field.
        table.setValue(0, QStringLiteral("tutar"), c.value);
        tutar->setDisplayFormat(c.format);
        EXPECT_EQ(text(model()->index(0, tutar->index())), c.expected) << c.value.toString().toStdString();
    }

    // without a column pattern the field's pattern applies; the footer totals at two decimals
    tutar->setDisplayFormat({});
    table.setDisplayFormat(QStringLiteral("tutar"), QStringLiteral("#,##0.0"));
    table.setValue(0, QStringLiteral("tutar"), 1234.56);
    EXPECT_EQ(text(model()->index(0, tutar->index())), QStringLiteral("1.234,6"));
    table.appendRow({QString(), QString(), QString(), 1000.0});
    // 1234.56 + 1000. The field's one-decimal pattern does not apply to the total, or it would end
    // in ,6.
    EXPECT_EQ(grid->footerText(tutar), QStringLiteral("2.234,56"));

    // split by another field: kinds in alphabetical order, only visible rows, never added together
    table.setValue(0, QStringLiteral("grup"), QStringLiteral("USD"));
    table.setValue(1, QStringLiteral("grup"), QStringLiteral("TL"));
    table.appendRow({QString(), QString(), QStringLiteral("USD"), 0.44});
    // USD adds up 1234.56 + 0.44 = 1235.00 and TL stays at 1000.00. TL comes first although its
    // row is the second one.
    tutar->setFooterSumPer(QStringLiteral("grup"));
    EXPECT_EQ(grid->footerText(tutar), QStringLiteral("1.000,00 TL  1.235,00 USD"));
    table.setFilter([](const MemTable& t, int row) { return t.value(row, 2).toString() == QLatin1String("TL"); });
    EXPECT_EQ(grid->footerText(tutar), QStringLiteral("1.000,00 TL"));
    // With no visible row there is no kind to name, so a bare zero is left.
    table.setFilter([](const MemTable&, int) { return false; });
    EXPECT_EQ(grid->footerText(tutar), QStringLiteral("0,00"));
    table.setFilter({});
}

TEST_F(GridViewTest, ColumnsAreFoundByNameAndMoveAmongAllColumns)
{
    EXPECT_EQ(form.findChild<GridView*>(QStringLiteral("dbgTV")), grid);
    EXPECT_EQ(form.findChild<GridColumn*>(QStringLiteral("dbgTVUnvan")), unvan) << "a form finds columns by name";
    EXPECT_EQ(grid->columnByName(QStringLiteral("DBGTVTUTAR")), tutar);
    EXPECT_EQ(grid->columnByName(QStringLiteral("dbgTVYok")), nullptr);
    EXPECT_EQ(grid->columnByField(QStringLiteral("Unvan")), unvan);

    grup->setVisible(false);   // hidden columns keep their place
    // From Kod, Unvan, Grup, Tutar, Tarih the first move gives Tarih, Kod, Unvan, Grup, Tutar. The
    // second, with 99 beyond the end, puts Kod last. Unvan is then already at position 1.
    grid->moveColumn(tarih, 0);
    grid->moveColumn(kod, 99);
    unvan->setPosition(1);
    EXPECT_EQ(names(), (QStringList{"dbgTVTarih", "dbgTVUnvan", "dbgTVGrup", "dbgTVTutar", "dbgTVKod"}));
    EXPECT_EQ(grup->position(), 2);
    EXPECT_EQ(grid->columnAt(4), kod);
    // index() is the column in the model and position() the place on screen. kod keeps index 0 at
    // position 4, so model indexes must be built from index().
    EXPECT_EQ(kod->index(), 0) << "the model column stays";

    // widths: the column's own, kept while hidden, taken from the user's resizing
    grup->setWidth(33);
    grup->setVisible(true);
    EXPECT_EQ(grid->view()->header()->sectionSize(grup->index()), 33);
    // Resizing the header section writes the new width back to the column.
    grid->view()->header()->resizeSection(unvan->index(), 150);
    EXPECT_EQ(unvan->width(), 150);

    // a column added later goes to the end
    GridColumn* yeni = grid->addColumn(QStringLiteral("dbgTVYeni"), QStringLiteral("kod"));
    // Positions 0 to 4 are taken, the hidden and moved columns included. Without a caption
    // argument the field name serves as caption.
    EXPECT_EQ(yeni->position(), 5);
    EXPECT_EQ(yeni->caption(), QStringLiteral("kod"));
}

// Builds one and two levels of groups, then changes the table underneath and expects the tree to
// follow.
TEST_F(GridViewTest, GroupingBuildsHeadersInValueOrderAndHidesGroupedColumns)
{
    add("1", "B", 10);
    add("2", "A", 20);
    add("3", "B", 30);
    add("4", "A", 40);
    // Gives the two rows of group A different names, so the second level has something to split
    // and sort.
    table.setValue(3, QStringLiteral("unvan"), QStringLiteral("Diğer"));

    grid->setGroupColumns({grup});
    EXPECT_EQ(tree(), (QStringList{"Grup : A 2 4", "Grup : B 1 3"}));
    // Table row numbers in tree order: A holds rows 1 and 3, B holds 0 and 2. Groups are sorted by
    // value, while rows inside a group keep the table's order.
    EXPECT_EQ(grid->displayedRows(), (QList<int>{1, 3, 0, 2}));
    EXPECT_TRUE(grid->view()->header()->isSectionHidden(grup->index()));
    EXPECT_TRUE(grid->view()->isExpanded(model()->index(0, 0)));

    // second level: the g-th grouping column is inserted, the later ones move down
    unvan->setGroupIndex(1);
    EXPECT_EQ(grid->groupColumns(), (QList<GridColumn*>{grup, unvan}));
    EXPECT_EQ(tree(), (QStringList{"Grup : A", "  Ünvan : Diğer 4", "  Ünvan : Firma 2 2", "Grup : B",
                                   "  Ünvan : Firma 1 1", "  Ünvan : Firma 3 3"}));
    // Inserts unvan before grup, which moves from level 0 to level 1.
    unvan->setGroupIndex(0);
    EXPECT_EQ(grid->groupColumns(), (QList<GridColumn*>{unvan, grup}));

    // the table's changes reach the tree: a new row and a moved group value
    grid->setGroupColumns({grup});
    add("5", "C", 50);
    // Row 0 is code 1, so it must leave group B and join A.
    table.setValue(0, QStringLiteral("grup"), QStringLiteral("A"));
    EXPECT_EQ(tree(), (QStringList{"Grup : A 1 2 4", "Grup : B 3", "Grup : C 5"}));
    // Row 1 is code 2, which disappears from group A while the group itself remains.
    table.removeRow(1);
    EXPECT_EQ(tree(), (QStringList{"Grup : A 1 4", "Grup : B 3", "Grup : C 5"}));

    grid->setGroupColumns({});
    EXPECT_FALSE(grid->view()->header()->isSectionHidden(grup->index()));
    // Five rows were added and one removed, so four are left, back in table order.
    EXPECT_EQ(grid->displayedRows(), (QList<int>{0, 1, 2, 3}));
}

TEST_F(GridViewTest, GroupRowsCarryTheirOwnSumsOfSummedColumns)
{
    add("1", "B", 10);
    add("2", "A", 20.5);
    add("3", "B", 30);
    add("4", "A", 40);
    tutar->setFooterSum(true);
    grid->setGroupColumns({grup});
    // Group A is 20.5 + 40 and group B is 10 + 30. The footer adds both to 100.50.
    EXPECT_EQ(model()->index(0, tutar->index()).data().toString(), QStringLiteral("60,50"));
    EXPECT_EQ(model()->index(1, tutar->index()).data().toString(), QStringLiteral("40,00"));
    EXPECT_EQ(grid->footerText(tutar), QStringLiteral("100,50"));
    // a column without a sum keeps the group's caption
    EXPECT_EQ(model()->index(0, 0).data().toString(), QStringLiteral("Grup : A"));
    // a group-average column: the mean of a field over the group's rows; the footer keeps its sum
    tutar->setGroupAverageField(tutar->fieldName());
    grid->setGroupColumns({grup});
    EXPECT_EQ(model()->index(0, tutar->index()).data().toString(), QStringLiteral("30,25"));
    EXPECT_EQ(model()->index(1, tutar->index()).data().toString(), QStringLiteral("20,00"));
    EXPECT_EQ(grid->footerText(tutar), QStringLiteral("100,50"));
}

// Changes rows around the current one while a filter hides others, so table rows and displayed
// rows have different numbers throughout.
TEST_F(GridViewTest, FlatGridFollowsTheTableRowByRow)
{
    for (int i = 1; i <= 5; ++i)
        add(QByteArray::number(i).constData(), "A", i);
    // Hides code 3, whose amount is 3, so table row 3 is the third displayed row.
    table.setFilter([](const MemTable& t, int row) { return t.value(row, 3).toDouble() != 3; });
    ASSERT_EQ(model()->rowCount(), 4);

    grid->setCurrentRow(3);   // "4"
    table.insertRow(0, {QStringLiteral("0"), QString(), QString(), 0.0});
    table.insertRow(0, {QStringLiteral("x"), QString(), QString(), 3.0});   // filtered out
    EXPECT_EQ(model()->rowCount(), 5);
    // Two rows went in above it, so 3 becomes 5. The hidden one counts too, because currentRow is
    // a table row.
    EXPECT_EQ(grid->currentRow(), 5) << "the current record stays current as rows move";
    EXPECT_EQ(text(model()->index(0, 0)), QStringLiteral("0"));

    table.setValue(5, QStringLiteral("kod"), QStringLiteral("dört"));
    // The displayed row is taken from the view's current index, since table row 5 is not model row
    // 5 here.
    EXPECT_EQ(text(model()->index(grid->view()->currentIndex().row(), 0)), QStringLiteral("dört"));
    table.removeRow(2);   // "1"
    // The removed row lay above the current one, so 5 becomes 4.
    EXPECT_EQ(grid->currentRow(), 4);
    QStringList shown;
    for (int r = 0; r < model()->rowCount(); ++r)
        shown << text(model()->index(r, 0));
    EXPECT_EQ(shown, (QStringList{"0", "2", "dört", "5"}));

    // a header click sorts the table and keeps the current record
    emit grid->view()->header()->sectionClicked(kod->index());
    emit grid->view()->header()->sectionClicked(kod->index());   // second click: descending
    EXPECT_EQ(table.value(0, 0).toString(), QStringLiteral("x"));
    // The sort moves the record to another row number, so it is recognised by its code and not by
    // a fixed row.
    EXPECT_EQ(table.value(grid->currentRow(), 0).toString(), QStringLiteral("dört"));
}

// Editing, inserting and deleting are three separate rights. Each is tried before and after it is
// given.
TEST_F(GridViewTest, ModeFlagsDecideEditingInsertingAndDeleting)
{
    DialogScript dialogs;
    add("1", "A", 10);
    add("2", "A", 20);
    const QModelIndex amount = model()->index(0, tutar->index());
    EXPECT_FALSE(model()->flags(amount) & Qt::ItemIsEditable) << "browsing by default";
    EXPECT_FALSE(model()->setData(amount, QStringLiteral("5")));

    grid->setEditable(true);
    ASSERT_TRUE(model()->flags(amount) & Qt::ItemIsEditable);
    struct Case {
        GridColumn* column;
        QString typed;
        bool accepted;
        QVariant stored;
    };
    // The cases run in order on row 0, so a refused text must leave the value that the case before
    // it stored, such as 1234.5 after "42,12,3".
    const Case cases[] = {
        {tutar, QStringLiteral("1.234,5"), true, 1234.5},
        {tutar, QStringLiteral("42,12,3"), false, 1234.5},
        {tutar, QStringLiteral("12.5"), true, 12.5},   // a lone "." that cannot group thousands
        {tutar, QString(), true, QVariant()},
        {tarih, QStringLiteral("31.12.2024"), true, QDate(2024, 12, 31)},
        {tarih, QStringLiteral("31.13.2024"), false, QDate(2024, 12, 31)},
        {unvan, QStringLiteral(" Çarşı "), true, QStringLiteral(" Çarşı ")},
    };
    for (const Case& c : cases) {
        const QModelIndex idx = model()->index(0, c.column->index());
        EXPECT_EQ(model()->setData(idx, c.typed), c.accepted) << c.typed.toStdString();
        const QVariant stored = table.value(0, c.column->fieldName());
        if (c.stored.isValid())
            EXPECT_EQ(stored, c.stored) << c.typed.toStdString();
        else
            EXPECT_TRUE(stored.isNull()) << "an emptied cell is NULL";
    }
    // One message for "42,12,3" and one for "31.13.2024". The setData refused while browsing added
    // none.
    EXPECT_EQ(dialogs.shown().size(), 2) << "each refused text is reported";
    kod->setReadOnly(true);
    EXPECT_FALSE(model()->flags(model()->index(0, kod->index())) & Qt::ItemIsEditable);

    // inserting and deleting, by call and by keyboard
    EXPECT_EQ(grid->insertRow(), -1);
    key(Qt::Key_Insert);
    EXPECT_EQ(table.rowCount(), 2);
    grid->setInsertAllowed(true);
    key(Qt::Key_Insert);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(grid->currentRow(), 2) << "the new row is current";
    table.setValue(2, QStringLiteral("kod"), QStringLiteral("3"));   // typed into: it stays when left

    grid->setCurrentRow(0);
    // Fails without a question, as no answer has been queued yet.
    EXPECT_FALSE(grid->deleteCurrentRow());
    grid->setDeleteAllowed(true);
    dialogs.answer(DlgButton::No);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table.rowCount(), 3);
    dialogs.answer(DlgButton::Yes);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table.rowCount(), 2);
    // Code 1 was row 0, so code 2 has moved up into its place.
    EXPECT_EQ(table.value(0, 0).toString(), QStringLiteral("2"));

    grid->clearRows();
    EXPECT_EQ(table.rowCount(), 0);
    // Clearing removes the rows and keeps the five fields, so the grid's columns still have
    // something to show.
    EXPECT_EQ(table.fieldCount(), 5);
    EXPECT_EQ(model()->rowCount(), 0);
}

TEST_F(GridViewTest, DoubleClickAndCurrentRowNameTableRows)
{
    add("1", "B", 10);
    add("2", "A", 20);
    grid->setGroupColumns({grup});
    QList<int> clicked, current;
    QObject::connect(grid, &GridView::rowDoubleClicked, [&](int row) { clicked << row; });
    QObject::connect(grid, &GridView::currentRowChanged, [&](int row) { current << row; });

    const QModelIndex header = model()->index(1, 0);   // group B
    // Group B holds only code 1, which is table row 0, although its header is the second one in
    // the tree.
    const QModelIndex row0 = model()->index(0, 0, header);
    emit grid->view()->doubleClicked(header);
    emit grid->view()->doubleClicked(row0);
    EXPECT_EQ(clicked, (QList<int>{0})) << "group headers are not rows";

    grid->setCurrentRow(1);
    EXPECT_EQ(grid->currentRow(), 1);
    // Puts the cursor on a group header, which has no table row, so the grid reports -1.
    grid->view()->setCurrentIndex(header);
    EXPECT_EQ(grid->currentRow(), -1);
    // One signal per change, with -1 passed on to listeners like a row number, so they must be
    // ready for it.
    EXPECT_EQ(current, (QList<int>{1, -1}));

    // a regrouping keeps the current record
    grid->setCurrentRow(0);
    // Ungrouping turns the row under a header into a top-level row. The cursor must follow the
    // record and not the old index.
    grid->setGroupColumns({});
    EXPECT_EQ(grid->currentRow(), 0);
}
