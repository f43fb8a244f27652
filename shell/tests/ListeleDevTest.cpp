// The list dialog of the report screens: collecting values, the "Arasında" range, and the
// condition text made from the result.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "shell/ArabulDev.h"
#include "shell/ListeleDev.h"
#include "shell/tests/DialogTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Drives the modal list dialog with real mouse events on a database holding three customer cards.
// SetUp inserts the cards and opens the session. Each test hands a step to choose(), which queues
// it, opens the dialog and returns the text the dialog left in dm->gvListeleReturn1. Tests then
// check that text, dm->AraOk and the condition TDm::GetFilter builds from it. Dialog state such as
// the range box and dm->gitemindex carries over between uses, so a test sets or restores what it
// depends on.
const QString kSql = QStringLiteral("select kartno, unvan from v_carihesaplar");

// Double-clicks the shown row whose first column reads `code`.
void doubleClick(QWidget* w, const char* code)
{
    // visualRect gives viewport coordinates, so the events go to the viewport and not to the view
    // itself. The match is exact and case-sensitive. A code that is not listed records a failure
    // without stopping the step, so the dialog can still be closed by the clicks that follow.
    QTreeView* v = child<GridView>(w, "dbg")->view();
    for (int r = 0; r < v->model()->rowCount(); ++r) {
        const QModelIndex i = v->model()->index(r, 0);
        if (i.data().toString() == QLatin1String(code)) {
            const QPoint at = v->visualRect(i).center();
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
            return;
        }
    }
    ADD_FAILURE() << "no row " << code;
}

QString memo(QWidget* w)
{
    return child<QPlainTextEdit>(w, "Memo1")->toPlainText();
}

void click(QWidget* w, const char* button)
{
    QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton);
}

class ListeleDevTest : public DialogFixture {
protected:
    void SetUp() override
    {
        // The cards are written over a separate connection that is closed before the session
        // opens. They go in as 001 to 003, but the listing shows them as M001 to M003, so the
        // tests must use the prefixed codes.
        DbConnection setup(QStringLiteral("setup"));
        setup.open(company.params());
        for (const char* no : {"001", "002", "003"})
            setup.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan) VALUES ('120', :n, :u)"),
                       {{QStringLiteral("n"), u8(no)}, {QStringLiteral("u"), QStringLiteral("Cari ") + u8(no)}});
        setup.close();
        openSession();
    }
    // ListeleDevSecim as the report screens call it, with `step` run on the shown dialog.
    QString choose(const QString& filter, std::function<void(QWidget*)> step)
    {
        // The step has to be queued before the call below, because that call returns only once the
        // dialog is closed. A step must therefore end by closing the dialog, or the test hangs.
        whenShown(std::move(step));
        ListeleDevSecim(dm->gvListeleReturn1, kSql, QStringLiteral("KartNo"), QStringLiteral("80,200"), filter);
        return dm->gvListeleReturn1;
    }
};

} // namespace

TEST_F(ListeleDevTest, DoubleClickTogglesTheValueAndTheResultListsThem)
{
    // The text box keeps the order of the double-clicks, not that of the grid: M002 then M001
    // gives "M002\nM001", and a second double-click on M002 leaves M001 alone.
    const QString result = choose(QString(), [](QWidget* w) {
        EXPECT_TRUE(memo(w).isEmpty());
        doubleClick(w, "M002");
        doubleClick(w, "M001");
        EXPECT_EQ(memo(w), QStringLiteral("M002\nM001"));
        doubleClick(w, "M002");
        EXPECT_EQ(memo(w), QStringLiteral("M001"));
        // the list is a text box: typed lines count, and a value toggled twice leaves it as it was
        child<QPlainTextEdit>(w, "Memo1")->setPlainText(QStringLiteral("M001\nM003\n"));
        doubleClick(w, "M002");
        doubleClick(w, "M002");
        EXPECT_EQ(memo(w), QStringLiteral("M001\nM003"));
        click(w, "BtnTamam");
    });
    EXPECT_TRUE(dm->AraOk);
    EXPECT_EQ(result, QStringLiteral("M001,M003"));
    EXPECT_EQ(TDm::GetFilter(QStringLiteral("kartno"), result), QStringLiteral(" (kartno in ('M001','M003'))"));

    // Leaving through BtnCikis must clear AraOk even though a value was collected, since the use
    // before this one left it true.
    choose(QString(), [](QWidget* w) {
        EXPECT_TRUE(memo(w).isEmpty()) << "every use starts with an empty list";
        doubleClick(w, "M003");
        click(w, "BtnCikis");
    });
    EXPECT_FALSE(dm->AraOk);
}

TEST_F(ListeleDevTest, RangeNeedsExactlyTwoValues)
{
    DialogScript script;
    const QString refused = u8("Arasında seçeneği seçili iken iki tane kalem seçilmelidir.");
    const QString result = choose(QString(), [&](QWidget* w) {
        child<QCheckBox>(w, "cb_Arasinda")->setChecked(true);
        struct Step {
            const char* toggle;
            bool tamam;      // press "Tamam" after the toggle
            bool accepted;
        };
        // The steps act on one open dialog, so the list builds up: M001 is refused as one value,
        // M002 and M003 make three and are refused again, and toggling M002 off leaves M001 and
        // M003, which is accepted.
        const Step steps[] = {
            {"M001", true, false},    // one value
            {"M002", false, false},
            {"M003", true, false},    // three values
            {"M002", true, true},     // M001 and M003
        };
        for (const Step& s : steps) {
            doubleClick(w, s.toggle);
            if (!s.tamam)
                continue;
            // Dropping earlier messages lets each press be compared with just its own outcome: the
            // refusal text and an open dialog, or no text and a closed one.
            script.clearShown();
            click(w, "BtnTamam");
            EXPECT_EQ(script.shown(), s.accepted ? QStringList() : QStringList{refused}) << s.toggle;
            EXPECT_EQ(w->isVisible(), !s.accepted) << s.toggle;
        }
    });
    EXPECT_TRUE(dm->AraOk);
    EXPECT_EQ(result, u8("M001 arasında M003"));
    EXPECT_EQ(TDm::GetFilter(QStringLiteral("kartno"), result), QStringLiteral(" (kartno between 'M001' and 'M003')"));

    choose(QString(), [](QWidget* w) {
        EXPECT_TRUE(child<QCheckBox>(w, "cb_Arasinda")->isChecked()) << "the box keeps its state";
        // The tick outlives the dialog, so it is taken off here to keep it from turning a later
        // plain selection into a range.
        child<QCheckBox>(w, "cb_Arasinda")->setChecked(false);
        click(w, "BtnCikis");
    });
}

TEST_F(ListeleDevTest, FilterTextAndSortedColumnCarryOverThroughTheSearchColumn)
{
    // gitemindex is the column the filter text searches. Starting at 0 makes "m002" match the code
    // column, whatever the letter case, and leaves one row.
    dm->gitemindex = 0;
    choose(QStringLiteral("m002"), [](QWidget* w) {
        QTreeView* v = child<GridView>(w, "dbg")->view();
        EXPECT_EQ(v->model()->rowCount(), 1);
        EXPECT_EQ(v->model()->index(0, 0).data().toString(), QStringLiteral("M002"));
        EXPECT_EQ(v->header()->sectionSize(0), 80);
        EXPECT_EQ(v->header()->sectionSize(1), 200);
        QHeaderView* h = v->header();
        // A click inside the second header section sorts by the names and moves the search column
        // to 1. "cari 003" then finds its row, which it could not do among codes such as M003.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 5, h->viewport()->height() / 2));
        click(w, "BtnCikis");
    });
    EXPECT_EQ(dm->gitemindex, 1);
    choose(QStringLiteral("cari 003"), [](QWidget* w) {
        QTreeView* v = child<GridView>(w, "dbg")->view();
        EXPECT_EQ(v->model()->rowCount(), 1) << "the names are searched now";
        click(w, "BtnCikis");
    });
}
