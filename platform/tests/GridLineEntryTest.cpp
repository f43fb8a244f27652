// Line entry in an editable grid, driven by key events only.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/GridKeys.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::GridKeys;

namespace {

// A grid of (date, currency, amount) as a rates or document line grid has them.
class GridLineEntryTest : public ::testing::Test {
protected:
    // Builds the table, the three columns and an active window before each test. Inserting and
    // deleting are both allowed here, and the test of the rights switches them off itself.
    void SetUp() override
    {
        table.addField(QStringLiteral("tarih"), QMetaType(QMetaType::QDate));
        table.addField(QStringLiteral("pb"));
        table.addField(QStringLiteral("tutar"), QMetaType(QMetaType::Double));
        grid = new GridView(&form, QStringLiteral("dbgTV"));
        tarih = grid->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("tarih"), QStringLiteral("Tarih"), 90);
        pb = grid->addColumn(QStringLiteral("dbgTVPb"), QStringLiteral("pb"), QStringLiteral("Pb"), 50);
        tutar = grid->addColumn(QStringLiteral("dbgTVTutar"), QStringLiteral("tutar"), QStringLiteral("Tutar"), 110);
        // Two decimals are a matter of display. The tests below expect the stored number and the
        // editor's text to keep the further digits.
        tutar->setDisplayFormat(QStringLiteral("###,##0.00"));
        pb->setPickList({QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
        grid->setTable(&table);
        grid->setEditable(true);
        grid->setInsertAllowed(true);
        grid->setDeleteAllowed(true);
        // Accepts the row and keeps a copy of its values, so the size of posted tells how often a
        // row was stored.
        grid->setRowPoster([this](int row) {
            posted << table.rowValues(row);
            return true;
        });
        form.resize(400, 300);
        form.show();
        form.activateWindow();   // editors get the focus, as on a desktop
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        grid->view()->setFocus();
    }
    QVariant value(int row, const GridColumn* c) const { return table.value(row, c->fieldName()); }
    // Gives a marker text when no line editor is open, so a comparison fails with a readable
    // message and no null pointer is used.
    QString editorText() const
    {
        auto* line = qobject_cast<QLineEdit*>(grid->activeEditor());
        return line ? line->text() : QStringLiteral("<no editor>");
    }
    // Appends straight to the table, past the grid's editing, so such a row counts as stored and
    // leaves posted empty.
    void addRow(const QDate& d, const char* currency, double amount)
    {
        table.appendRow({d, QString::fromLatin1(currency), amount});
    }

    QWidget form;
    MemTable table;
    GridView* grid = nullptr;
    GridColumn *tarih = nullptr, *pb = nullptr, *tutar = nullptr;
    QList<QVariantList> posted;
    DialogScript dialogs;
};

} // namespace

// Enters a whole row by keyboard, then tries the ways to leave the new row that follows without
// typing in it.
TEST_F(GridLineEntryTest, EnterWalksTheRowAndStartsTheNextOne)
{
    GridKeys keys(grid);
    keys.press(Qt::Key_Insert);
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(grid->currentColumn(), tarih);
    keys.enter(QStringLiteral("18.12.2026"));
    EXPECT_EQ(grid->currentColumn(), pb) << "Enter moves to the next cell";
    keys.enter(QStringLiteral("USD"));
    // tutar is the last column, so this Enter commits the cell, stores the row and starts row 1 in
    // one go.
    keys.enter(QStringLiteral("42,1234"));

    // Fatal on failure, because the next line reads posted[0].
    ASSERT_EQ(posted.size(), 1) << "leaving the row stores it once";
    // The date is read as day.month.year and the comma as the decimal sign. The amount is stored
    // as 42.1234, not as the two decimals shown.
    EXPECT_EQ(posted[0], (QVariantList{QDate(2026, 12, 18), QStringLiteral("USD"), 42.1234}));
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), tarih) << "the next row's first cell";
    EXPECT_TRUE(grid->isNewRow());
    EXPECT_EQ(grid->activeEditor(), nullptr);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << qPrintable(dialogs.shown().join(QLatin1Char('|')));

    // Enter or Down on the untouched new row adds no second one; Esc drops it
    keys.press(Qt::Key_Down);
    // Three Returns match the three columns, enough to run past the last cell, where a changed row
    // would have started another.
    keys.press(Qt::Key_Return);
    keys.press(Qt::Key_Return);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(posted.size(), 1);
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(grid->currentRow(), 0);

    // Down on the last row starts a row; leaving it untouched drops it again
    keys.press(Qt::Key_Down);
    EXPECT_EQ(table.rowCount(), 2);
    keys.press(Qt::Key_Up);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(posted.size(), 1) << "nothing changed, nothing stored again";
}

// Runs a table of typed texts through one row. An accepted text must be stored without a message.
// A refused one must keep the editor open until Esc.
TEST_F(GridLineEntryTest, TypedTextsThatDoNotConvertKeepTheEditorOpen)
{
    addRow(QDate(2026, 12, 1), "EUR", 10.0);
    grid->setCurrentCell(0, tutar);
    GridKeys keys(grid);
    struct Case {
        const GridColumn* column;
        QString typed;
        QVariant stored;   // invalid: refused, the value stays
    };
    // The cases share row 0 and run in order, so a refused amount starts from the 1234.5 accepted
    // before it. A comma makes the dots thousands separators, so "1.234,5" is 1234.5, while
    // "1.234.5" fits neither reading. 2028 is a leap year, so 29 February exists.
    const Case cases[] = {
        {tutar, QStringLiteral("42.3456"), 42.3456},   // a lone "." is the decimal point
        {tutar, QStringLiteral("1.234,5"), 1234.5},
        {tutar, QStringLiteral("abc"), {}},
        {tutar, QStringLiteral("42,12,3"), {}},
        {tutar, QStringLiteral("1.234.5"), {}},
        {tarih, QStringLiteral("31.02.2026"), {}},
        {tarih, QStringLiteral("29.02.2028"), QDate(2028, 2, 29)},
        {pb, QStringLiteral("usd"), QStringLiteral("USD")},   // a picker takes its own item
        {pb, QStringLiteral("g"), QStringLiteral("GBP")},     // completed as typed
        {pb, QStringLiteral("XYZ"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Needed for each case, because an accepted Enter moves on, and from tutar it runs past
        // the end of the row.
        grid->setCurrentCell(0, c.column);
        // Read per case, since earlier cases have changed the cells.
        const QVariant before = value(0, c.column);
        dialogs.clearShown();
        keys.enter(c.typed);
        // An invalid variant in the table means the text must be refused, and the rest of the loop
        // body checks that.
        if (c.stored.isValid()) {
            EXPECT_EQ(value(0, c.column), c.stored);
            EXPECT_TRUE(dialogs.shown().isEmpty());
            EXPECT_EQ(grid->activeEditor(), nullptr);
            continue;
        }
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.lastShown(),
                  QStringLiteral("Girilen değer geçerli değil.\n%1: %2").arg(c.column->caption(), c.typed));
        EXPECT_EQ(editorText(), c.typed) << "the editor stays open with what was typed";
        EXPECT_EQ(grid->currentColumn(), c.column);
        // Tab and the arrows do not get past it either; Esc reverts the cell
        keys.press(Qt::Key_Tab);
        keys.press(Qt::Key_Down);
        EXPECT_EQ(editorText(), c.typed);
        // One message from Enter, one from Tab and one from Down: each key tried to commit the
        // text and was refused.
        EXPECT_EQ(dialogs.shown().size(), 3);
        keys.press(Qt::Key_Escape);
        EXPECT_EQ(grid->activeEditor(), nullptr);
        EXPECT_EQ(value(0, c.column), before);
    }

    // an emptied cell is NULL
    dialogs.clearShown();
    grid->setCurrentCell(0, tutar);
    // The typed x replaces the old amount, so a single Backspace leaves the editor empty.
    keys.type(QStringLiteral("x"));
    keys.press(Qt::Key_Backspace);
    keys.press(Qt::Key_Return);
    EXPECT_TRUE(value(0, tutar).isNull());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Opens and closes editors without typing. The stored value must not be rounded to what the cell
// shows, and the row must not count as changed.
TEST_F(GridLineEntryTest, AnUntouchedEditKeepsTheFullValue)
{
    table.addField(QStringLiteral("adet"), QMetaType(QMetaType::Double));
    GridColumn* adet = grid->addColumn(QStringLiteral("dbgTVAdet"), QStringLiteral("adet"), QStringLiteral("Adet"));
    // This pattern has no compulsory digit, so 0 is shown as an empty text. Taking that text back
    // would turn the 0 into NULL.
    adet->setDisplayFormat(QStringLiteral("###,###"));
    table.appendRow({QDate(2026, 12, 1), QStringLiteral("USD"), 1.23456, 0.0});
    GridKeys keys(grid);
    grid->setCurrentCell(0, tutar);
    EXPECT_EQ(grid->view()->model()->index(0, tutar->index()).data().toString(), QStringLiteral("1,23"));
    keys.press(Qt::Key_F2);
    EXPECT_EQ(editorText(), QStringLiteral("1,23456")) << "the editor gets the whole value";
    keys.press(Qt::Key_Return);
    // Had the editor started from the shown "1,23", Return would have stored 1.23.
    EXPECT_EQ(value(0, tutar).toDouble(), 1.23456);
    // Return moved on to adet, the column to the right of tutar, so this F2 edits the 0.
    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(value(0, adet).typeId(), QMetaType::Double);
    EXPECT_EQ(value(0, adet).toDouble(), 0.0) << "a 0 shown as nothing stays 0";
    EXPECT_TRUE(posted.isEmpty()) << "an untouched row is not stored again";
}

// Tab looks for the next cell that can be edited, while the arrows go to the neighbouring cell.
// The second half checks when an editor gives the arrows up and what Esc restores.
TEST_F(GridLineEntryTest, TabShiftTabAndArrowsMoveBetweenCells)
{
    addRow(QDate(2026, 12, 1), "USD", 1);
    addRow(QDate(2026, 12, 2), "EUR", 2);
    // Puts a read-only cell between tarih and tutar, so Tab and the arrows must behave differently
    // there.
    pb->setReadOnly(true);
    GridKeys keys(grid);
    grid->setCurrentCell(0, tarih);
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(grid->currentColumn(), tutar) << "a read-only cell is skipped";
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), tarih) << "wrapped to the next row";
    keys.press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), tutar) << "Shift+Tab wraps back";
    keys.press(Qt::Key_Left);
    EXPECT_EQ(grid->currentColumn(), pb) << "arrows visit every shown cell";
    keys.press(Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), pb);

    // in an editor the arrows first move in the text, then commit and leave it
    grid->setCurrentCell(1, tutar);
    keys.type(QStringLiteral("7,5"));
    keys.press(Qt::Key_Left);
    EXPECT_EQ(editorText(), QStringLiteral("7,5"));
    // Up has no use inside a one-line text, so it commits 7,5 and moves to row 0. Leaving row 1 is
    // what stores it.
    keys.press(Qt::Key_Up);
    EXPECT_EQ(grid->activeEditor(), nullptr);
    EXPECT_EQ(value(1, tutar).toDouble(), 7.5);
    EXPECT_EQ(grid->currentRow(), 0);
    ASSERT_EQ(posted.size(), 1) << "the changed row was stored when left";
    EXPECT_EQ(posted[0][2].toDouble(), 7.5);

    // Esc after a committed cell undoes the row's changes
    keys.type(QStringLiteral("99"));
    keys.press(Qt::Key_Up);   // commits; there is no row above
    EXPECT_EQ(value(0, tutar).toDouble(), 99.0);
    // The cell is committed but the cursor is still on row 0, so the row is changed and not yet
    // stored. That is why Esc can still bring back 1.0.
    EXPECT_TRUE(grid->isRowModified());
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(value(0, tutar).toDouble(), 1.0);
    EXPECT_FALSE(grid->isRowModified());
}

// Goes from allowed to refused in steps: the user's answer, the screen's deleter, the two rights,
// and last a poster that turns the row down.
TEST_F(GridLineEntryTest, InsertingAndDeletingFollowTheScreensRights)
{
    addRow(QDate(2026, 12, 1), "USD", 1);
    addRow(QDate(2026, 12, 2), "EUR", 2);
    GridKeys keys(grid);
    grid->setCurrentRow(0);

    // The question is asked while the key is being handled, so its answer must be queued before
    // the press.
    dialogs.answer(DlgButton::No);
    keys.press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(dialogs.lastShown(), QStringLiteral("Kayıt silinsin mi?"));
    dialogs.answer(DlgButton::Yes);
    keys.press(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(table.rowCount(), 1);
    // The USD row was row 0. After its removal the EUR row has that number.
    EXPECT_EQ(value(0, pb).toString(), QStringLiteral("EUR"));

    // the screen's deleter may still refuse
    grid->setRowDeleter([](int) { return false; });
    dialogs.answer(DlgButton::Yes);
    keys.press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table.rowCount(), 1);

    // without the rights: no row, no question
    grid->setInsertAllowed(false);
    grid->setDeleteAllowed(false);
    dialogs.clearShown();
    keys.press(Qt::Key_Insert);
    keys.press(Qt::Key_Delete, Qt::ControlModifier);
    // Row 0 is the last row, so Down would start a new one if inserting were allowed.
    keys.press(Qt::Key_Down);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The three queued answers met three questions, so none is left over.
    EXPECT_EQ(dialogs.pending(), 0);

    // a refused row keeps the cursor; the new row starts with the screen's defaults
    grid->setInsertAllowed(true);
    // Keyed by field name. Fields that are not in the map stay NULL, as tarih shows at the end.
    grid->setNewRowDefaults([] { return QVariantMap{{QStringLiteral("pb"), QStringLiteral("GBP")}}; });
    // Replaces the accepting poster from SetUp. Returning false must hold the cursor on the row,
    // and the poster itself tells the user why.
    grid->setRowPoster([this](int) {
        Dialogs::showMessage(QStringLiteral("Tutar eksik."));
        return false;
    });
    grid->setCurrentCell(0, tutar);
    keys.enter(QStringLiteral("5"));
    EXPECT_EQ(table.rowCount(), 1) << "the changed row was refused, so no new row";
    EXPECT_EQ(dialogs.lastShown(), QStringLiteral("Tutar eksik."));
    // Undoes the refused change, so the row can be left without being posted again.
    keys.press(Qt::Key_Escape);
    grid->setRowPoster({});
    keys.press(Qt::Key_Insert);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(value(1, pb).toString(), QStringLiteral("GBP"));
    EXPECT_TRUE(value(1, tarih).isNull());
}
