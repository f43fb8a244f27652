// The lookup dialogs driven as the user drives them: pick, leave, sort, type.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "schema/SchemaUpdater.h"
#include "shell/ArabulDev.h"
#include "shell/ArabulDev2.h"
#include "shell/ArabulDevIzgara.h"
#include "shell/FormAraclari.h"
#include "shell/tests/DialogTestSupport.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::testing;

// googletest finds this by argument-dependent lookup, so it has to stand in QString's own global
// namespace; failed comparisons then print readable text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The tests use this column order as numbers: 0 is the card number, 1 the name, 2 the limit.
const QString kCariSql = QStringLiteral("select kartno, unvan, bakiyelimiti from v_carihesaplar");

// The grid's shown texts of one column, in display order.
QStringList shown(GridView* g, int logicalColumn)
{
    QStringList out;
    // The view's model is the filtered and sorted one, so filtered-out rows are missing here. The
    // column is the model's number, which stays the same when the user moves columns.
    QAbstractItemModel* m = g->view()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, logicalColumn).data().toString();
    return out;
}

void clickRow(GridView* g, int displayRow)
{
    QTreeView* v = g->view();
    // The row counts in the order shown() returns, so an index found there can be passed on. It
    // has to be scrolled into view, or the click misses the viewport.
    const QRect rect = v->visualRect(v->model()->index(displayRow, 0));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, rect.center());
}

void clickHeader(GridView* g, int logicalColumn)
{
    QHeaderView* h = g->view()->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(logicalColumn) + 5, h->viewport()->height() / 2));
}

void type(QLineEdit* e, const QString& text)
{
    // The old text goes first, then the keys are sent one by one, so the field reacts as it does
    // to a user; setText() would not emit textEdited().
    e->clear();
    QTest::keyClicks(e, text);
}

class LookupDialogTest : public DialogFixture {
protected:
    void SetUp() override
    {
        setup = std::make_unique<DbConnection>(QStringLiteral("setup"));
        setup->open(company.params());
        // The view puts a letter before the number: the two 120 accounts are found as M001 and
        // M002, the 320 account as S003. The names carry a quote, a percent sign and a Turkish İ
        // for the filter tests.
        account("120", "001", "Zeta Tekstil", 1234.5);
        account("120", "002", "Alfa Giyim", 0);
        account("320", "003", "O'Neil %50 İSTANBUL", 10);
        // The connection is closed but the object is kept, so that a test can open it again to
        // change data during the session.
        setup->close();
        openSession();
        // The path comes from the data module, so this follows openSession(). Layouts and sort
        // columns saved by an earlier test would otherwise change what the dialogs show first.
        QFile::remove(dm->GridIniYolu());
    }
    void account(const char* kebir, const char* no, const char* unvan, double limit)
    {
        setup->exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, bakiyelimiti) VALUES (:k, :n, :u, :l)"),
                    {{QStringLiteral("k"), u8(kebir)},
                     {QStringLiteral("n"), u8(no)},
                     {QStringLiteral("u"), u8(unvan)},
                     {QStringLiteral("l"), limit}});
    }
    // The calling order of every lookup caller.
    void lookup(const QString& name, const QString& fields, const QString& widths, const QString& filter,
                std::function<void(QWidget*)> step, const QString& sql = kCariSql)
    {
        // The step is handed over before the dialog opens, because ArabulDev() returns only after
        // the dialog has closed. For that reason the steps end by confirming or closing.
        whenShown(std::move(step));
        // Reads the column remembered under this name into gitemindex; Yaz_gitemindex() stores it
        // again afterwards. Without this pair a lookup would run with the column left by the one
        // before.
        dm->Oku_gitemindex(name);
        dm->ArabulDev(sql, fields, widths, filter);
        dm->Yaz_gitemindex(name);
    }
    QStringList returns() const
    {
        // All eight results are compared, so a test also notices a value left over in a slot that
        // was not asked for.
        return {dm->gvListeleReturn1, dm->gvListeleReturn2, dm->gvListeleReturn3, dm->gvListeleReturn4,
                dm->gvListeleReturn5, dm->gvListeleReturn6, dm->gvListeleReturn7, dm->gvListeleReturn8};
    }

    std::unique_ptr<DbConnection> setup;
};

} // namespace

TEST_F(LookupDialogTest, DialogsAreRegisteredUnderTheirClassNames)
{
    for (const char* cls : {"TFArabulDevUnit", "TFArabulDevUnit2", "TFListeleDev"})
        EXPECT_TRUE(Screens::has(QString::fromLatin1(cls))) << cls;
}

TEST_F(LookupDialogTest, PickingFillsTheRequestedFieldsInOrder)
{
    // Two fields are requested below, so this leftover in the third slot has to be gone after the
    // pick.
    dm->gvListeleReturn3 = QStringLiteral("old");
    lookup(QStringLiteral("FSatis.EdtCari"), QStringLiteral("KartNo;Unvan"), QStringLiteral("80,200,90"), QString(),
           [](QWidget* w) {
               GridView* g = child<GridView>(w, "dbg");
               // The query has no ORDER BY, so the row is found by its value and not by a fixed
               // position.
               const int row = static_cast<int>(shown(g, 0).indexOf(QStringLiteral("M002")));
               ASSERT_GE(row, 0);
               clickRow(g, row);
               QTest::mouseClick(child<QPushButton>(w, "BtnTamam"), Qt::LeftButton);
           });
    EXPECT_TRUE(dm->AraOk);
    const QString e;
    // KartNo;Unvan fills slots 1 and 2 in that order, and the other six come back empty.
    EXPECT_EQ(returns(), (QStringList{"M002", "Alfa Giyim", e, e, e, e, e, e}));

    // Enter in the grid and a double-click confirm too; numbers come back in the session format
    lookup(QStringLiteral("FSatis.EdtCari"), QStringLiteral("BakiyeLimiti"), QString(), QStringLiteral("001"),
           [](QWidget* w) { QTest::keyClick(child<GridView>(w, "dbg")->view(), Qt::Key_Return); });
    EXPECT_TRUE(dm->AraOk);
    // The grid shows this limit as 1.234,50; the returned text has neither the thousands point nor
    // the padded decimals.
    EXPECT_EQ(dm->gvListeleReturn1, QStringLiteral("1234,5"));
    lookup(QStringLiteral("FSatis.EdtCari"), QStringLiteral("KartNo"), QString(), QStringLiteral("002"),
           [](QWidget* w) {
               GridView* g = child<GridView>(w, "dbg");
               QTreeView* v = g->view();
               // The filter 002 leaves one row, so row 0 is M002. The press lands on the name
               // column, yet the requested KartNo is returned.
               const QPoint at = v->visualRect(v->model()->index(0, 1)).center();
               QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);   // a double-click starts with a press
               QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
           });
    EXPECT_TRUE(dm->AraOk);
    EXPECT_EQ(dm->gvListeleReturn1, QStringLiteral("M002"));
}

TEST_F(LookupDialogTest, LeavingWithoutConfirmingLeavesTheCallersField)
{
    struct Leave {
        const char* how;
        std::function<void(QWidget*)> act;
    };
    // The three ways out: the dialog's own button, the key, and closing the window.
    const Leave leaves[] = {
        {"Çıkış", [](QWidget* w) { QTest::mouseClick(child<QPushButton>(w, "cxButton2"), Qt::LeftButton); }},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"window closed", [](QWidget* w) { w->close(); }},
    };
    QLineEdit EdtCari;
    EdtCari.setText(QStringLiteral("M001"));
    for (const Leave& l : leaves) {
        lookup(QStringLiteral("FSatis.EdtCari"), QStringLiteral("KartNo;Unvan"), QString(), EdtCari.text(),
               [&l](QWidget* w) {
                   EXPECT_EQ(shown(child<GridView>(w, "dbg"), 0), QStringList{QStringLiteral("M001")})
                       << "the typed text filters at once";
                   l.act(w);
               });
        // This is how a caller uses the result: the field is written only when AraOk is set.
        if (dm->AraOk)
            EdtCari.setText(dm->gvListeleReturn1);
        // AraOk is what tells leaving from picking here, as the one row left by the filter is
        // M001, the text the field already holds.
        EXPECT_FALSE(dm->AraOk) << l.how;
        EXPECT_EQ(EdtCari.text(), QStringLiteral("M001")) << l.how;
    }
}

TEST_F(LookupDialogTest, SortedColumnIsSearchedNextTimeUnderTheSameName)
{
    lookup(QStringLiteral("FSatis.EdtCari"), QStringLiteral("KartNo"), QString(), QString(), [](QWidget* w) {
        GridView* g = child<GridView>(w, "dbg");
        // Clicking the header sorts by name and also makes the name the searched column.
        clickHeader(g, 1);
        EXPECT_EQ(shown(g, 1), (QStringList{"Alfa Giyim", u8("O'Neil %50 İSTANBUL"), "Zeta Tekstil"}));
        QTest::mouseClick(child<QPushButton>(w, "cxButton2"), Qt::LeftButton);
    });
    // The dialog was left without a pick, yet the sorted column is kept.
    EXPECT_EQ(dm->gitemindex, 1);

    lookup(QStringLiteral("FSatis.EdtCari"), QStringLiteral("KartNo"), QString(), QStringLiteral("zeta"),
           [](QWidget* w) {
               GridView* g = child<GridView>(w, "dbg");
               EXPECT_EQ(child<QLabel>(w, "LblAranan")->text(), QStringLiteral("UNVAN"));
               // "zeta" occurs in no card number, so finding M001 shows that column 1 is searched
               // from the start.
               EXPECT_EQ(shown(g, 0), QStringList{QStringLiteral("M001")}) << "the filter is on the names";
               EXPECT_EQ(g->view()->header()->sortIndicatorSection(), 1);
               // "giy" stands in the middle of "Alfa Giyim" and in lower case: the search takes
               // any part of the text and ignores case. It replaces the earlier filter instead of
               // narrowing it.
               type(child<QLineEdit>(w, "EdFiltre"), QStringLiteral("giy"));
               EXPECT_EQ(shown(g, 0), QStringList{QStringLiteral("M002")});
               // No row was clicked; the one row left by the filter is taken.
               QTest::mouseClick(child<QPushButton>(w, "BtnTamam"), Qt::LeftButton);
           });
    EXPECT_EQ(dm->gvListeleReturn1, QStringLiteral("M002"));

    // another control's lookup on the same query keeps the first column
    lookup(QStringLiteral("FSatis.EdtTeslimCari"), QStringLiteral("KartNo"), QString(), QStringLiteral("m00"),
           [](QWidget* w) {
               // "m00" matches M001 and M002 but not S003, and no name contains it; a search on
               // the names would show no rows.
               EXPECT_EQ(shown(child<GridView>(w, "dbg"), 0), (QStringList{"M001", "M002"}));
               QTest::mouseClick(child<QPushButton>(w, "cxButton2"), Qt::LeftButton);
           });
}

TEST_F(LookupDialogTest, TypedTextIsPlainTextOnTheShownValues)
{
    struct Case {
        const char* typed;
        int column;   // 1 names, 2 limits
        int rows;
    };
    const Case cases[] = {
        {"'", 1, 1}, {"%", 1, 1}, {"%50", 1, 1}, {"a%", 1, 0}, {"_", 1, 0},
        {"istanbul", 1, 1}, {"ALFA GIYIM", 1, 1}, {"1.234,5", 2, 1}, {",50", 2, 1}, {",00", 2, 2},
    };
    lookup(QStringLiteral("F.Edt"), QStringLiteral("KartNo"), QString(), QString(), [&cases](QWidget* w) {
        GridView* g = child<GridView>(w, "dbg");
        EXPECT_EQ(shown(g, 2), (QStringList{"1.234,50", ",00", "10,00"})) << "floating-point display format";
        // The dialog starts on column 0, so the first case clicks the names header. Cases are
        // grouped by column, and the header is clicked only on a change, since another click on
        // the same one would just turn the sort order round.
        int column = 0;
        for (const Case& c : cases) {
            if (column != c.column)
                clickHeader(g, column = c.column);
            type(child<QLineEdit>(w, "EdFiltre"), QString::fromUtf8(c.typed));
            EXPECT_EQ(g->view()->model()->rowCount(), c.rows) << c.typed;
        }
        w->close();
    });

    // text the caller hands over (not typed key by key) folds the Turkish i alike
    IniFile(dm->GridIniYolu()).writeString(QStringLiteral("TumArabul"), QStringLiteral("F.Unvan"), QStringLiteral("1"));
    // The 1 written above under the lookup's name makes the names the searched column as the
    // dialog opens. Each of the three texts then leaves only the O'Neil row, S003, which is
    // confirmed without choosing a row.
    for (const char* filter : {"İstanbul", "ıstanbul", "o'neil %"}) {
        lookup(QStringLiteral("F.Unvan"), QStringLiteral("KartNo"), QString(), u8(filter), [](QWidget* w) {
            QTest::mouseClick(child<QPushButton>(w, "BtnTamam"), Qt::LeftButton);
        });
        EXPECT_EQ(dm->gvListeleReturn1, QStringLiteral("S003")) << filter;
    }
}

TEST_F(LookupDialogTest, UnknownResultFieldIsShownAndTheDialogStays)
{
    // Has to exist before the lookup, so that the message raised inside it is recorded and can be
    // read in the step.
    DialogScript script;
    lookup(QStringLiteral("F.Edt"), QStringLiteral("KartNo;Yok"), QString(), QString(), [&script](QWidget* w) {
        // "Yok" is no column of the query, so the pick fails, the message names the field and the
        // dialog remains open. The second button is then needed to end the lookup.
        QTest::mouseClick(child<QPushButton>(w, "BtnTamam"), Qt::LeftButton);
        EXPECT_TRUE(script.lastShown().contains(QStringLiteral("'Yok'"))) << script.lastShown().toStdString();
        EXPECT_TRUE(w->isVisible());
        QTest::mouseClick(child<QPushButton>(w, "cxButton2"), Qt::LeftButton);
    });
    EXPECT_FALSE(dm->AraOk);
}

TEST_F(LookupDialogTest, CallersWidthsUntilTheLookupHasASavedLayout)
{
    auto widths = [](QWidget* w) {
        QList<int> out;
        GridView* g = child<GridView>(w, "dbg");
        // columnAt() counts display positions, so the list shows the order of the columns as well
        // as their widths.
        for (int i = 0; i < 3; ++i)
            out << g->columnAt(i)->width();
        return out;
    };
    // (every width here is above its column's content, which no column goes below)
    lookup(QStringLiteral("F.Yeni"), QStringLiteral("KartNo"), QStringLiteral("80,200,130"), QString(),
           [&widths](QWidget* w) {
               EXPECT_EQ(widths(w), (QList<int>{80, 200, 130}));
               // The window follows the widths given: 80 + 200 + 130 is 410, and the window is 40
               // wider.
               EXPECT_EQ(w->width(), 450);
               GridView* g = child<GridView>(w, "dbg");
               // The third column goes to the front and the dialog is closed without a pick; the
               // next lookup shows that closing saves the layout too.
               g->moveColumn(g->columnAt(2), 0);   // the user moves the limit column first
               w->close();
           });
    lookup(QStringLiteral("F.Yeni"), QStringLiteral("KartNo"), QStringLiteral("50,50,50"), QString(),
           [&widths](QWidget* w) {
               // The limit column comes first with its 130, then 80 and 200. The 50,50,50 passed
               // this time has no effect.
               EXPECT_EQ(widths(w), (QList<int>{130, 80, 200})) << "the saved layout wins";
               w->close();
           });
    lookup(QStringLiteral("F.Diger"), QStringLiteral("KartNo"), QStringLiteral("90,x,140"), QString(),
           [&widths](QWidget* w) {
               GridView* g = child<GridView>(w, "dbg");
               EXPECT_EQ(g->columnAt(0)->objectName(), QStringLiteral("dbgTVDBColumn1"))
                   << "a new lookup starts from the designed order";
               // The "x" is not a number. It spoils neither its neighbours nor their positions: 90
               // still goes to the first column and 140 to the third.
               EXPECT_EQ(widths(w).value(0), 90);
               EXPECT_EQ(widths(w).value(2), 140);
               w->close();
           });
}

TEST_F(LookupDialogTest, ColumnsFitTheirValuesAndAMaximisedLookupLeavesTheNextAtItsSize)
{
    // Adds the demo records, from which the stock card query below gets its rows.
    SchemaUpdater::update(dm->DbWrite, SchemaKind::Demo);
    // a lookup the user maximised and closed so
    lookup(QStringLiteral("F.EdtCariNo"), QStringLiteral("KartNo"), QStringLiteral("60,120,60"), QString(),
           [](QWidget* w) {
               w->showMaximized();
               // Lets the window system's state change arrive before it is checked.
               QApplication::processEvents();
               EXPECT_TRUE(w->isMaximized());
               w->close();
           });
    const QString sql =
        QStringLiteral("select stokkod, unvan, barkod, modelkod, nitelikveri1 from sss_kr_stokkart order by stokkod");
    // every column holds its widest value of the first rows, whatever the caller's narrow widths
    const auto fits = [](QWidget* w) {
        EXPECT_FALSE(w->isMaximized()) << "not the previous lookup's state";
        GridView* g = child<GridView>(w, "dbg");
        QAbstractItemModel* m = g->view()->model();
        // With no rows the loop below would compare the widths with the captions alone and prove
        // little.
        ASSERT_GE(m->rowCount(), 4) << "the demo's stock cards";
        const QFontMetrics fm = g->view()->fontMetrics();
        for (int c = 0; c < 5; ++c) {
            GridColumn* col = g->columnAt(c);
            // The caption is measured in the header's font and the cells in the grid's, because
            // the two can differ.
            int widest = g->view()->header()->fontMetrics().horizontalAdvance(col->caption());
            // At most the first 50 rows are measured, so a wider value further down is not
            // demanded.
            for (int r = 0; r < std::min(50, m->rowCount()); ++r)
                widest = std::max(widest, fm.horizontalAdvance(m->index(r, col->index()).data().toString()));
            SCOPED_TRACE(col->caption().toStdString());
            // The demand stops at 400 pixels: a text 120 wide needs a column of at least 120, one
            // of 600 needs only 400.
            EXPECT_GE(col->width(), std::min(widest, 400));
            // The caller asks for 45 everywhere, so each of the five columns must have been
            // widened beyond that.
            EXPECT_GT(col->width(), 45);
        }
        EXPECT_GE(w->width(), g->columnAt(0)->width() + g->columnAt(1)->width()) << "the window shows them";
    };
    lookup(QStringLiteral("F.dbgTVStokKod"), QStringLiteral("stokkod"), QStringLiteral("45,45,45,45,45"), QString(),
           [&](QWidget* w) {
               // A failed ASSERT leaves fits() only, so the close below still runs and the lookup
               // ends.
               fits(w);
               w->close();
           },
           sql);
    // opened again with the layout it saved
    lookup(QStringLiteral("F.dbgTVStokKod"), QStringLiteral("stokkod"), QStringLiteral("45,45,45,45,45"), QString(),
           [&](QWidget* w) {
               // The name is the same as before, so this checks the saved layout: it must fit the
               // values just as the first opening did.
               fits(w);
               w->close();
           },
           sql);
}

TEST_F(LookupDialogTest, ScrambledFirstColumnIsShownPlainAndPickedAsStored)
{
    const QString stored = KarisikMetin(QStringLiteral("Gizli Müşteri"));
    // If both texts were equal, the checks below could not tell the shown value from the stored
    // one.
    EXPECT_NE(stored, QStringLiteral("Gizli Müşteri"));
    EXPECT_EQ(CozulmusMetin(stored), u8("Gizli Müşteri"));
    // SetUp closed this connection after adding the accounts. The table holds the number as 002,
    // while the view returns it as M002.
    setup->open(company.params());
    setup->exec(QStringLiteral("UPDATE om_kr_mskart SET unvan = :u WHERE kartno = '002'"), {{QStringLiteral("u"), stored}});
    whenShown([](QWidget* w) {
        GridView* g = child<GridView>(w, "dbg");
        // unvan is the first column of this query, and the grid shows it decoded. The filter below
        // works on that decoded text.
        EXPECT_TRUE(shown(g, 0).contains(u8("Gizli Müşteri")));
        type(child<QLineEdit>(w, "EdFiltre"), QStringLiteral("gizli"));
        EXPECT_EQ(g->view()->model()->rowCount(), 1);
        QTest::mouseClick(child<QPushButton>(w, "BtnTamam"), Qt::LeftButton);
    });
    dm->Oku_gitemindex(QStringLiteral("F.Gizli"));
    dm->ArabulDev(QStringLiteral("select unvan, kartno from v_carihesaplar"), QStringLiteral("Unvan;KartNo"), QString(),
                  QString());
    dm->Yaz_gitemindex(QStringLiteral("F.Gizli"));
    // The caller gets the stored, scrambled text and not what the grid showed, so it still matches
    // the record.
    EXPECT_EQ(dm->gvListeleReturn1, stored);
    EXPECT_EQ(dm->gvListeleReturn2, QStringLiteral("M002"));
}

TEST_F(LookupDialogTest, TypingFiltersAHundredThousandRowsAtOnce)
{
    // n counts from 0 to 999, and each of its values is paired with 0 to 99, which gives 1000 ×
    // 100 rows numbered 0 to 99999; 99 and 57 make 9957. The recursion stays at 1000 levels
    // because Firebird stops at 1024.
    const QString sql = QStringLiteral(
        "with recursive n (i) as (select 0 from rdb$database union all select i + 1 from n where i < 999)"
        " select a.i * 100 + b.i as kod, 'Kart ' || (a.i * 100 + b.i) as unvan from n a, n b where b.i < 100");
    whenShown([](QWidget* w) {
        GridView* g = child<GridView>(w, "dbg");
        EXPECT_EQ(g->view()->model()->rowCount(), 100000);
        // Sorts by the name and moves the search to it, so the keys below are compared with texts
        // such as "Kart 9999".
        clickHeader(g, 1);
        QLineEdit* ed = child<QLineEdit>(w, "EdFiltre");
        ed->clear();
        // the speed of a keystroke is measured on the bench, not asserted here
        for (const char c : QByteArrayLiteral("kart 9999")) {
            if (!c)
                break;
            QTest::keyClick(ed, c);
        }
        // Eleven rows: 9999 itself and 99990 to 99999. The order is that of text, so the shorter
        // number comes first.
        EXPECT_EQ(shown(g, 1), (QStringList{"Kart 9999", "Kart 99990", "Kart 99991", "Kart 99992", "Kart 99993",
                                             "Kart 99994", "Kart 99995", "Kart 99996", "Kart 99997", "Kart 99998",
                                             "Kart 99999"}));
        w->close();
    });
    dm->Oku_gitemindex(QStringLiteral("F.Buyuk"));
    dm->ArabulDev(sql, QStringLiteral("Kod"), QString(), QString());
    dm->Yaz_gitemindex(QStringLiteral("F.Buyuk"));
}

// ---- the touch variant ------------------------------------------------------------------

namespace {
// Two rows made without a table. The casts give real date and text columns, so the tests also
// cover how a date and a decimal are turned into text.
const QString kSatisListesi = QStringLiteral(
    "select 1 as hareketno, cast('05.01.2024' as date) as tarih, cast('Ayşe Yılmaz' as varchar(30)) as musteri,"
    " 100.5 as pesin,"
    " 0.0 as taksit, 'Nakit' as odeme from rdb$database union all"
    " select 2, cast('06.02.2024' as date), 'Mehmet Demir', 0.0, 250.0, 'Kart' from rdb$database");
}

TEST_F(LookupDialogTest, TouchLookupSearchesTheChosenField)
{
    whenShown([](QWidget* w) {
        QComboBox* cb = child<QComboBox>(w, "cbTip");
        QStringList items;
        for (int i = 0; i < cb->count(); ++i)
            items << cb->itemText(i);
        // The list offers the captions and not the query's names: odeme appears as "Ödeme Türü".
        // Its order is that of the columns.
        EXPECT_EQ(items, (QStringList{"HareketNo", "Tarih", u8("Müşteri"), u8("Peşin"), "Taksit", u8("Ödeme Türü")}));
        // The lookup opened for BtnListe1 starts on the customer, which is the third entry and not
        // the first.
        EXPECT_EQ(cb->currentText(), u8("Müşteri"));
        GridView* g = child<GridView>(w, "dbg");
        QLineEdit* ed = child<QLineEdit>(w, "EdDeger");
        type(ed, QStringLiteral("mehmet"));
        EXPECT_EQ(shown(g, 0), QStringList{QStringLiteral("2")});
        // Entry 1 is the date. "05.01" is compared with the shown text 05.01.2024, so the first
        // row remains; the customer column holds no such text.
        cb->setCurrentIndex(1);
        type(ed, QStringLiteral("05.01"));
        EXPECT_EQ(shown(g, 0), QStringList{QStringLiteral("1")}) << "now the date column";
        QTest::mouseClick(child<QToolButton>(w, "BtnTamam"), Qt::LeftButton);
    });
    dm->Oku_gitemindex2(QStringLiteral("FHizliSatis.BtnListe1"));
    // The fields are asked for in another order than the columns have, and the results below
    // follow the request: the customer comes before the date.
    dm->ArabulDev2(kSatisListesi, QStringLiteral("HareketNo;Musteri;Tarih;Pesin"), QString(), QString(),
                   QStringLiteral("BtnListe1"));
    dm->Yaz_gitemindex2(QStringLiteral("FHizliSatis.BtnListe1"));
    EXPECT_TRUE(dm->AraOk);
    EXPECT_EQ((QStringList{dm->gvListeleReturn1, dm->gvListeleReturn2, dm->gvListeleReturn3, dm->gvListeleReturn4}),
              (QStringList{"1", u8("Ayşe Yılmaz"), "05.01.2024", "100,5"}));

    // a button without search fields: the list stays as it was and typing does not filter
    whenShown([](QWidget* w) {
        EXPECT_EQ(child<QComboBox>(w, "cbTip")->count(), 6);
        // No value contains "zzz", so an active filter would empty the list; both rows remain.
        type(child<QLineEdit>(w, "EdDeger"), QStringLiteral("zzz"));
        EXPECT_EQ(child<GridView>(w, "dbg")->view()->model()->rowCount(), 2);
        QTest::mouseClick(child<QToolButton>(w, "cxButton2"), Qt::LeftButton);
    });
    dm->ArabulDev2(kSatisListesi, QStringLiteral("HareketNo"), QString(), QString(), QStringLiteral("BtnBaska"));
    EXPECT_FALSE(dm->AraOk);
}

TEST(LookupFilterText, AMaskedFieldStartsItsLookupWithWhatWasTypedOnly)
{
    // The filter is what was typed plus the separators between typed parts: 10001 in 999.99.99999
    // displays as 100.01._____ and gives 100.01, without the blanks and the last point. A mask
    // with no blank character of its own uses spaces. The K of \K999 is displayed but left out,
    // and > turns ab into AB. Without a mask the ends are trimmed and the inner space stays.
    const struct {
        const char* mask;   // nullptr: no mask
        const char* typed;
        const char* filter;
    } cases[] = {
        {"999.99.99999;_", "", ""},
        {"999.99.99999;_", "100", "100"},
        {"999.99.99999;_", "10001", "100.01"},
        {"999.99.99999;_", "1000100001", "100.01.00001"},
        {"###.##.#####", "", ""},   // blanks as the blank character
        {"###.##.#####", "320", "320"},
        {"99.99.9999;_", "", ""},
        {"\\K999;_", "12", "12"},   // an escaped literal is no typed character
        {">AAA;_", "ab", "AB"},
        {nullptr, "  ABC 1 ", "ABC 1"},
    };
    for (const auto& c : cases) {
        QLineEdit e;
        if (c.mask)
            e.setInputMask(QString::fromLatin1(c.mask));
        // Typing starts at the first position of the mask, so the digits fill it from the left.
        e.setCursorPosition(0);
        QTest::keyClicks(&e, QString::fromLatin1(c.typed));
        EXPECT_EQ(aramaMetni(&e), QString::fromLatin1(c.filter))
            << (c.mask ? c.mask : "no mask") << " typed " << c.typed << " shows " << e.displayText().toStdString();
    }
    // A caller without an edit field passes a null pointer and gets an empty filter.
    EXPECT_EQ(aramaMetni(nullptr), QString());
}
