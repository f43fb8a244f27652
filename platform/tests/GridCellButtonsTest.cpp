// The grid's cell lookups, pick lists, check boxes and filter row, driven by key events.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "platform/testing/GridKeys.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::GridKeys;
using talvo::testing::typeText;

namespace {

// A document line grid: code (with a lookup filling code and name), name (read-only),
// currency (pick list), sent (check box), and a form whose F4 and F7 are its own shortcuts.
class GridCellButtonsTest : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture object, so a test begins with an empty table and
    // zeroed counters. The window is shown and made active last, because Qt delivers shortcuts and
    // keyboard focus to the active window.
    void SetUp() override
    {
        table.addField(QStringLiteral("kod"));
        table.addField(QStringLiteral("unvan"));
        table.addField(QStringLiteral("pb"));
        table.addField(QStringLiteral("sevk"), QMetaType(QMetaType::Bool));
        // Int beside the Bool field above, so a check box is tried over both kinds of field.
        table.addField(QStringLiteral("durum"), QMetaType(QMetaType::Int));
        auto* layout = new QVBoxLayout(&form);
        grid = new GridView(&form, QStringLiteral("dbgTV"));
        layout->addWidget(grid);
        kod = grid->addColumn(QStringLiteral("dbgTVKod"), QStringLiteral("kod"), QStringLiteral("Kod"), 80);
        unvan = grid->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("unvan"), QStringLiteral("Unvan"), 120);
        unvan->setReadOnly(true);
        pb = grid->addColumn(QStringLiteral("dbgTVPb"), QStringLiteral("pb"), QStringLiteral("Pb"), 60);
        // The order matters to the drop-down test, where one Down from TL must land on USD.
        pb->setPickList({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")});
        sevk = grid->addColumn(QStringLiteral("dbgTVSevk"), QStringLiteral("sevk"), QStringLiteral("Sevk"), 40);
        sevk->setCheckBox(true);
        durum = grid->addColumn(QStringLiteral("dbgTVDurum"), QStringLiteral("durum"), QStringLiteral("Durum"), 40);
        durum->setCheckBox(true);
        // Stands in for a screen's lookup window. It gets the filter text, notes it in lookedUp
        // and writes the current answer straight into the table. An empty answer leaves the row
        // alone, as a cancelled pick would.
        kod->setLookup([this](const QString& typed) {
            lookedUp << typed;
            const int row = grid->currentRow();
            if (row < 0 || answer.isEmpty())
                return;
            table.setValue(row, QStringLiteral("kod"), answer);
            // Goes through the table and not through a cell editor, so the read-only unvan column
            // can still be filled.
            table.setValue(row, QStringLiteral("unvan"), QStringLiteral("Kazak ") + answer);
        });
        grid->setTable(&table);
        grid->setEditable(true);
        grid->setInsertAllowed(true);
        grid->setRowPoster([this](int row) {
            posted << table.rowValues(row);
            return true;
        });
        // The lambda copies count, which is a pointer to a fixture member, so it stays good after
        // the loop variable is gone.
        for (auto [key, count] : {std::pair{Qt::Key_F4, &formF4}, {Qt::Key_F7, &formF7}}) {
            auto* sc = new QShortcut(QKeySequence(key), &form);
            // Fires while the focus is on the form or on a child of it, so the grid and its
            // editors compete with the form for F4 and F7. A counter that stays 0 shows that the
            // grid took the key.
            sc->setContext(Qt::WidgetWithChildrenShortcut);
            QObject::connect(sc, &QShortcut::activated, &form, [count] { ++*count; });
        }
        form.resize(500, 300);
        form.show();
        form.activateWindow();
        // A fatal failure here makes gtest skip the test body, so no test runs with keys going to
        // an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        grid->view()->setFocus();
    }
    // Reads the stored value from the table, not the text the view shows.
    QVariant value(int row, const GridColumn* c) const { return table.value(row, c->fieldName()); }
    // Null when no editor is open, and also when the open editor is not a QLineEdit.
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(grid->activeEditor()); }
    // The rectangle is in viewport coordinates. The table row is used directly as a top-level
    // model row, which is right only while the grid is neither grouped nor filtered.
    QRect cellRect(int row, const GridColumn* c) const
    {
        QTreeView* v = grid->view();
        return v->visualRect(v->model()->index(row, c->index()));
    }

    QWidget form;
    MemTable table;
    GridView* grid = nullptr;
    GridColumn *kod = nullptr, *unvan = nullptr, *pb = nullptr, *sevk = nullptr, *durum = nullptr;
    QStringList lookedUp;
    // The lookup callback reads this when it is called, so a test sets it before the key or click
    // that opens the lookup.
    QString answer = QStringLiteral("S1");
    QList<QVariantList> posted;
    int formF4 = 0, formF7 = 0;
    DialogScript dialogs;
};

} // namespace

// Tries four ways into the same lookup, with the answers S1 to S4, so the value in the cell tells
// which opening wrote it. The end checks the two cases where F4 must reach the form instead.
TEST_F(GridCellButtonsTest, F4AltDownTheEditorsButtonAndADoubleClickOpenTheCellsLookup)
{
    GridKeys keys(grid);
    keys.press(Qt::Key_Insert);
    ASSERT_EQ(grid->currentColumn(), kod);

    // typed text filters the lookup; the pick fills the cell and the columns it maps
    keys.type(QStringLiteral("kz"));
    ASSERT_NE(editor(), nullptr);
    // The open editor's text becomes the filter and the editor is then dropped. Were it committed
    // after the pick, "kz" would overwrite S1.
    keys.press(Qt::Key_F4);
    // Comparing the whole list also proves that the lookup ran exactly once.
    EXPECT_EQ(lookedUp, QStringList{QStringLiteral("kz")});
    EXPECT_EQ(formF4, 0) << "the form's F4 waits while the cell opens its lookup";
    EXPECT_EQ(grid->activeEditor(), nullptr) << "the typed text is not written";
    EXPECT_EQ(value(0, kod).toString(), QStringLiteral("S1"));
    EXPECT_EQ(value(0, unvan).toString(), QStringLiteral("Kazak S1"));
    // Values written by the lookup count as changes to the row, as typed ones do.
    EXPECT_TRUE(grid->isRowModified());

    // without an editor the cell's text filters it
    answer = QStringLiteral("S2");
    // No editor is open now, so the filter is the stored S1 from the first pick.
    keys.press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(lookedUp.last(), QStringLiteral("S1"));
    EXPECT_EQ(value(0, kod).toString(), QStringLiteral("S2"));

    // the editor shows a button for it
    keys.press(Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    // The button is a child action of the line edit and is found by its object name, so renaming
    // it breaks this search.
    QAction* button = editor()->findChild<QAction*>(QStringLiteral("lookupButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->icon().isNull());
    answer = QStringLiteral("S3");
    button->trigger();
    EXPECT_EQ(value(0, kod).toString(), QStringLiteral("S3"));

    // a double-click on the current cell, not the text editor
    answer = QStringLiteral("S4");
    const QPoint at = cellRect(0, kod).center();
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->view()->viewport(), Qt::LeftButton, {}, at);
    // Waits instead of checking at once, so a lookup that opens from the event loop after the
    // double-click still counts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return value(0, kod).toString() == QStringLiteral("S4"); }));
    EXPECT_EQ(grid->activeEditor(), nullptr);

    // a cell without a lookup leaves F4 to the form; a browsing grid opens nothing
    const qsizetype opened = lookedUp.size();
    grid->setCurrentCell(0, unvan);
    keys.press(Qt::Key_F4);
    EXPECT_EQ(formF4, 1);
    grid->setCurrentCell(0, kod);
    // kod still has its lookup here. Switching off editing is enough to hand F4 back to the form,
    // which takes formF4 from 1 to 2.
    grid->setEditable(false);
    keys.press(Qt::Key_F4);
    EXPECT_EQ(formF4, 2);
    EXPECT_EQ(lookedUp.size(), opened);
}

// F4 both opens the editor and drops the list. The pick first goes into the editor, and a further
// Return stores it.
TEST_F(GridCellButtonsTest, APickListDropsDownAndTakesOnlyItsItems)
{
    // Values follow the order of addField: kod, unvan, pb, sevk, durum. TL in pb decides which
    // item is current when the list opens.
    table.appendRow({QStringLiteral("S1"), QStringLiteral("Kazak"), QStringLiteral("TL"), false, 0});
    grid->setCurrentCell(0, pb);
    GridKeys keys(grid);
    keys.press(Qt::Key_F4);
    ASSERT_NE(editor(), nullptr);
    EXPECT_NE(editor()->findChild<QAction*>(QStringLiteral("pickListButton")), nullptr);
    auto* list = editor()->findChild<QCompleter*>(QStringLiteral("pickListPopup"));
    ASSERT_NE(list, nullptr);
    QAbstractItemView* popup = list->popup();
    ASSERT_TRUE(popup->isVisible()) << "the whole list drops down";
    // All three items are listed although the editor already holds TL. A list narrowed to the
    // editor's text would have one row.
    EXPECT_EQ(popup->model()->rowCount(), 3);
    EXPECT_EQ(popup->currentIndex().data().toString(), QStringLiteral("TL")) << "the cell's item is current";
    // The keys go to the popup itself, which is a widget apart from the grid. Down moves from TL
    // to USD and Return takes it.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(editor()->text(), QStringLiteral("USD"));
    keys.press(Qt::Key_Return);
    EXPECT_EQ(value(0, pb).toString(), QStringLiteral("USD"));
    EXPECT_EQ(formF4, 0);

    // a typed text must match an item
    grid->setCurrentCell(0, pb);
    // The refused text is reported with the column's caption, and the cell keeps the USD stored
    // above.
    keys.enter(QStringLiteral("XYZ"));
    EXPECT_EQ(dialogs.lastShown(), GridView::invalidValueText(QStringLiteral("Pb"), QStringLiteral("XYZ")));
    EXPECT_EQ(value(0, pb).toString(), QStringLiteral("USD"));
}

// Follows one box from NULL to true and back to false, then checks a number field, a pair of own
// values, the read-only case and the default for a true/false field.
TEST_F(GridCellButtonsTest, ACheckBoxToggledBySpaceOrAClickStoresTheFieldsKindOfYesAndNo)
{
    // Both box fields start as empty variants, so the first toggle begins from NULL and not from a
    // stored false.
    table.appendRow({QStringLiteral("S1"), QStringLiteral("Kazak"), QStringLiteral("TL"), QVariant(), QVariant()});
    GridKeys keys(grid);
    grid->setCurrentCell(0, sevk);
    const QModelIndex box = grid->view()->model()->index(0, sevk->index());
    EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << "an empty value is No";
    EXPECT_TRUE(box.data(Qt::DisplayRole).toString().isEmpty()) << "no text beside the box";
    {
        // the box itself is drawn, in the middle of its cell
        grid->setCurrentCell(0, pb);
        // Lets pending layout and paint events run before the picture is taken.
        QApplication::processEvents();
        const QImage shot = grid->view()->viewport()->grab().toImage();
        const QRect cell = cellRect(0, sevk);
        // the widest run of dark pixels on one line of the cell: the box's edge
        int widest = 0;
        // Leaves two pixels out at each edge, which keeps cell borders out of the count.
        // QRect::bottom() is top + height - 1, so a cell with top 20 and height 20 is scanned from
        // 22 to 37.
        for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y) {
            int run = 0;
            for (int x = cell.left() + 2; x < cell.right() - 1; ++x) {
                // A light pixel resets the run. Dark, dark, light, dark, dark, dark counts 1, 2,
                // 0, 1, 2, 3, so widest becomes 3.
                run = qGray(shot.pixel(x, y)) < 160 ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        EXPECT_GE(widest, 8) << "a check box outline";
        // Back to the box, since the Space below acts on the current cell.
        grid->setCurrentCell(0, sevk);
    }
    keys.press(Qt::Key_Space);
    EXPECT_EQ(value(0, sevk), QVariant(true));
    EXPECT_EQ(grid->activeEditor(), nullptr) << "no text editor opens";
    // One click on the box is enough to toggle it, here from true back to false.
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, cellRect(0, sevk).center());
    EXPECT_EQ(value(0, sevk), QVariant(false));

    // a number field stores 1 and 0; own values where the screen names them
    grid->setCurrentCell(0, durum);
    keys.press(Qt::Key_Space);
    EXPECT_EQ(value(0, durum), QVariant(1));
    // E and H replace the stored kinds of yes and no. From then on the text "1" no longer counts
    // as checked.
    durum->setCheckBox(true, QStringLiteral("E"), QStringLiteral("H"));
    table.setValue(0, QStringLiteral("durum"), QVariant());
    EXPECT_EQ(durum->checkValue(true), QVariant(QStringLiteral("E")));
    EXPECT_TRUE(durum->isChecked(QStringLiteral("E")));
    EXPECT_FALSE(durum->isChecked(QStringLiteral("1")));

    // Tab walks through it like any cell; read-only it does not toggle
    grid->setCurrentCell(0, pb);
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(grid->currentColumn(), sevk);
    sevk->setReadOnly(true);
    keys.press(Qt::Key_Space);
    // The false is the one stored by the click above, so Space changed nothing.
    EXPECT_EQ(value(0, sevk), QVariant(false));

    // a true/false field is a box without being told; a screen can keep its text
    GridColumn* ikinci = grid->addColumn(QStringLiteral("dbgTVSevk2"), QStringLiteral("sevk"), QStringLiteral("S2"), 40);
    EXPECT_TRUE(ikinci->isCheckBox());
    EXPECT_FALSE(kod->isCheckBox());
    ikinci->setCheckBox(false);
    EXPECT_FALSE(ikinci->isCheckBox());
    // With the box switched off, the stored false is shown as a word again.
    EXPECT_EQ(grid->view()->model()->index(0, ikinci->index()).data().toString(), QStringLiteral("Hayır"));
}

// Both keys run on the same grid, so the first pass must leave exactly one row and row 0 current
// for the second pass to hold. The dialog list is not cleared in between, so its emptiness covers
// both passes.
TEST_F(GridCellButtonsTest, EscAndF7DropAnUntouchedNewRowWithoutAWord)
{
    table.appendRow({QStringLiteral("S1"), QStringLiteral("Kazak"), QStringLiteral("TL"), false, 0});
    grid->setCurrentRow(0);
    GridKeys keys(grid);
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F7}) {
        SCOPED_TRACE(key == Qt::Key_F7 ? "F7" : "Esc");
        keys.press(Qt::Key_Insert);
        ASSERT_EQ(table.rowCount(), 2);
        keys.press(key);
        EXPECT_EQ(table.rowCount(), 1);
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_TRUE(dialogs.shown().isEmpty());
        EXPECT_TRUE(posted.isEmpty()) << "no line check for a row never typed in";
    }
    EXPECT_EQ(formF7, 0) << "the row went, the document stays";
    // The new row is gone and row 0 is unchanged, so the grid has nothing to drop and lets the key
    // through.
    keys.press(Qt::Key_F7);
    EXPECT_EQ(formF7, 1) << "on a stored row F7 is the form's";
}

// Compares single pixels of a grabbed picture: the left edge of the current cell, its background,
// and the background of another cell in the same row.
TEST_F(GridCellButtonsTest, TheCurrentCellIsFramed)
{
    table.appendRow({QStringLiteral("S1"), QStringLiteral("Kazak"), QStringLiteral("TL"), false, 0});
    grid->setCurrentCell(0, pb);
    grid->view()->setFocus();
    QApplication::processEvents();
    const QImage shot = grid->view()->viewport()->grab().toImage();
    const QRect current = cellRect(0, pb), other = cellRect(0, unvan);
    // Taken from the view's own palette, so the check follows the style and colours in use.
    const QColor highlight = grid->view()->palette().color(QPalette::Highlight);
    // Allows a difference of up to 23 in each colour channel. Reds of 48 and 70 are near, 48 and
    // 72 are not.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
               std::abs(a.blue() - b.blue()) < 24;
    };
    EXPECT_LT(qGray(shot.pixel(current.left(), current.center().y())), 64) << "a dark frame around the current cell";
    // Samples three pixels below the top edge, inside the frame, and not at the centre where text
    // could cover the background.
    EXPECT_FALSE(near(shot.pixelColor(current.center().x(), current.top() + 3), highlight))
        << "drawn unselected on the highlighted row";
    EXPECT_TRUE(near(shot.pixelColor(other.center().x(), other.top() + 3), highlight)) << "the row stays highlighted";
}

// Narrows the rows by typing, combines two columns, then clears both with one Esc. Turkish pairs İ
// with i, so a match that ignores case must treat them as the same letter.
TEST_F(GridCellButtonsTest, TheFilterRowKeepsMatchingRowsWhateverTheLetterCase)
{
    grid->setEditable(false);
    for (const char* u : {"ÇİZGİ", "Çizgi", "Düz", "ÇİÇEK", "çİzgili"})
        table.appendRow({QStringLiteral("K"), QString::fromUtf8(u), QStringLiteral("TL"), false, 0});
    grid->setFilterRowVisible(true);
    QLineEdit* filtre = grid->filterEditor(unvan);
    ASSERT_NE(filtre, nullptr);
    EXPECT_TRUE(filtre->isVisible());
    // The editor's name is the column's object name with "Filter" added.
    EXPECT_EQ(filtre->objectName(), QStringLiteral("dbgTVUnvanFilter"));
    EXPECT_GE(filtre->geometry().left(), grid->view()->header()->sectionViewportPosition(unvan->index()));
    filtre->setFocus();
    typeText(filtre, QStringLiteral("çi"));
    QStringList shown;
    // displayedRows gives table row numbers, so value() can read them even though the view shows
    // fewer rows.
    for (int row : grid->displayedRows())
        shown << value(row, unvan).toString();
    // "çi" fits four of the five names, in table order. Only "Düz" drops out.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("ÇİZGİ"), QStringLiteral("Çizgi"), QStringLiteral("ÇİÇEK"),
                                  QStringLiteral("çİzgili")}));
    QTest::keyClicks(filtre, QStringLiteral("zg"));
    // The text is now "çizg", which ÇİÇEK no longer fits, so rows 0, 1 and 4 remain.
    EXPECT_EQ(grid->displayedRows().size(), 3);
    EXPECT_GE(grid->currentRow(), 0) << "a row of the result is current";

    // filters of two columns both hold
    table.setValue(0, QStringLiteral("pb"), QStringLiteral("USD"));
    // Only row 0 has USD, so "us" cuts the three rows to one. A filter set by call also appears in
    // that column's editor.
    grid->setFilterText(pb, QStringLiteral("us"));
    EXPECT_EQ(grid->displayedRows(), QList<int>{0});
    EXPECT_EQ(grid->filterEditor(pb)->text(), QStringLiteral("us"));

    // Pressed in the unvan editor, yet it empties the pb editor too.
    QTest::keyClick(filtre, Qt::Key_Escape);
    EXPECT_TRUE(filtre->text().isEmpty());
    EXPECT_TRUE(grid->filterEditor(pb)->text().isEmpty());
    EXPECT_EQ(grid->displayedRows().size(), 5) << "Esc clears the filter row";
    EXPECT_EQ(table.rowCount(), 5) << "the table itself is not filtered";
    // Down leaves the filter row for the grid, so the user can go on through the results by
    // keyboard.
    QTest::keyClick(filtre, Qt::Key_Down);
    EXPECT_TRUE(grid->view()->hasFocus());
}

// Checks the button on a plain line edit outside a grid. The key, Alt+Down and the double-click
// trigger the same action, so one counter covers them.
TEST(LookupButtonTest, TheFieldsButtonShowsAnIconAndOpensOnF4AltDownAndDoubleClickWhileTypable)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new QLineEdit(&form);
    layout->addWidget(edit);
    int opened = 0, formF4 = 0;
    QAction* button = addLookupButton(edit, QStringLiteral("EdtCariNoButton"));
    QObject::connect(button, &QAction::triggered, &form, [&] { ++opened; });
    // The form's own F4 competes with the button's, and formF4 shows which of them got the key.
    auto* sc = new QShortcut(QKeySequence(Qt::Key_F4), &form);
    sc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(sc, &QShortcut::activated, &form, [&] { ++formF4; });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();

    EXPECT_EQ(button->objectName(), QStringLiteral("EdtCariNoButton"));
    EXPECT_FALSE(button->icon().isNull());
    QTest::keyClick(edit, Qt::Key_F4);
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    QTest::mouseDClick(edit, Qt::LeftButton);
    // Waits for the three openings together, so ones that arrive through the event loop are
    // counted as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened == 3; }));
    EXPECT_EQ(formF4, 0);
    // a read-only field (a browsed document) leaves F4 to the form
    edit->setReadOnly(true);
    QTest::keyClick(edit, Qt::Key_F4);
    QTest::mouseDClick(edit, Qt::LeftButton);
    // Delivers pending events before the counts are read, so a late opening from the read-only
    // field would show up as a fourth.
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(formF4, 1);
}
