/*
 * Checks two services of the data module: grid layouts kept in an INI file per user, and caption
 * translation from the sys_kr_language table. The layout tests fill the file through SaveGrid or
 * by hand, load it into a freshly built form and compare column order, widths and grouping; they
 * open no company. The translation tests open a private company copy with extra rows and put the
 * same questions to Ceviri before and after CeviriYukle, so that both ways must give the same
 * answers.
 */
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/TestDb.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// A form with a grid of the designed columns dbgTVA, dbgTVB, dbgTVC (widths 100) and any extra ones.
struct Form {
    explicit Form(const QStringList& extra = {})
    {
        grid = new GridView(&widget, QStringLiteral("dbgTV"));
        QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        names += extra;
        // Column names carry the prefix and field names are the bare letters: the file is written
        // with the former, while the expectations on a form compare the latter.
        for (const QString& n : names)
            grid->addColumn(QStringLiteral("dbgTV") + n, n, n, 100);
    }
    GridColumn* col(const char* n) const { return grid->columnByName(QStringLiteral("dbgTV") + QLatin1String(n)); }
    QStringList order() const
    {
        QStringList out;
        for (GridColumn* c : grid->columns())
            out << c->fieldName();
        return out;
    }
    // Widths follow the current column order, so entry i belongs to entry i of order(): 120, 80,
    // 200 beside C, A, B means A is 80 wide.
    QList<int> widths() const
    {
        QList<int> out;
        for (GridColumn* c : grid->columns())
            out << c->width();
        return out;
    }
    QStringList groups() const
    {
        QStringList out;
        for (GridColumn* c : grid->groupColumns())
            out << c->fieldName();
        return out;
    }

    QWidget widget;
    GridView* grid;
};

class GridLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // a user name with path characters: the file stays in the data folder
        dm.glbKullaniciAdi = QStringLiteral("ay/şe");
        // The user name has to be set first, because the path is built from it. A file left by an
        // earlier run would otherwise be restored as this test's layout.
        QFile::remove(dm.GridIniYolu());
    }
    void TearDown() override { QFile::remove(dm.GridIniYolu()); }
    // Writes the three values exactly as given, so a test can store lists that do not match each
    // other.
    void writeSection(const QString& grouped, const QString& columns, const QString& lengths)
    {
        IniFile ini(dm.GridIniYolu());
        ini.writeString(QStringLiteral("Ekran"), QStringLiteral("GroupedColumns"), grouped);
        ini.writeString(QStringLiteral("Ekran"), QStringLiteral("Columns"), columns);
        ini.writeString(QStringLiteral("Ekran"), QStringLiteral("ColumnLengths"), lengths);
    }
    void load(Form& f) { dm.LoadGrid(QStringLiteral("ignored"), QStringLiteral("Ekran"), &f.widget, f.grid); }

    TDm dm;
};

} // namespace

TEST_F(GridLayoutTest, RoundTripKeepsOrderWidthsAndGrouping)
{
    EXPECT_EQ(dm.GridIniYolu(), Paths::dataFolder() + QStringLiteral("Grid") +
                                    Paths::safeFileName(QStringLiteral("ay/şe")) + QStringLiteral(".ini"));
    // The data folder is cut off first, since its own slashes are allowed; one left over from the
    // user name would point into a subfolder.
    EXPECT_FALSE(dm.GridIniYolu().mid(Paths::dataFolder().size()).contains(QLatin1Char('/')));

    // The passes share one file, so each save also has to replace the grouping stored by the pass
    // before.
    const QList<QStringList> groupings{{}, {"B"}, {"B", "C"}};
    for (const QStringList& grouping : groupings) {
        SCOPED_TRACE(grouping.join(QLatin1Char(',')).toStdString());
        Form saved;
        // A, B, C becomes C, A, B. The widths are set by column name, so they are stored in the
        // new order as 120, 80, 200.
        saved.grid->moveColumn(saved.col("C"), 0);
        saved.col("C")->setWidth(120);
        saved.col("A")->setWidth(80);
        saved.col("B")->setWidth(200);
        QList<GridColumn*> groups;
        for (const QString& g : grouping)
            groups << saved.col(g.toLatin1().constData());
        saved.grid->setGroupColumns(groups);
        dm.SaveGrid(QStringLiteral("ignored"), QStringLiteral("Ekran"), saved.grid);

        const IniFile ini(dm.GridIniYolu());
        // Each name is preceded by a comma, the first one too: B and C give ",dbgTVB,dbgTVC", and
        // no grouping gives an empty value.
        QString expectedGroups;
        for (const QString& g : grouping)
            expectedGroups += QStringLiteral(",dbgTV") + g;
        EXPECT_EQ(ini.readString(QStringLiteral("Ekran"), QStringLiteral("GroupedColumns")), expectedGroups);
        EXPECT_EQ(ini.readString(QStringLiteral("Ekran"), QStringLiteral("Columns")),
                  QStringLiteral(",dbgTVC,dbgTVA,dbgTVB"));
        EXPECT_EQ(ini.readString(QStringLiteral("Ekran"), QStringLiteral("ColumnLengths")), QStringLiteral(",120,80,200"));

        // A new form starts as A, B, C with widths of 100, so whatever differs from that came from
        // the file.
        Form restored;
        load(restored);
        EXPECT_EQ(restored.order(), (QStringList{"C", "A", "B"}));
        EXPECT_EQ(restored.widths(), (QList<int>{120, 80, 200}));
        EXPECT_EQ(restored.groups(), grouping);
    }
}

TEST_F(GridLayoutTest, AFaultyEntryEndsTheRestoreKeepingWhatCameBefore)
{
    struct Case {
        const char* what;
        QString grouped, columns, lengths;
        QStringList order;
        QList<int> widths;
        QStringList groups;
    };
    const QStringList designed{"A", "B", "C"};
    // Columns are restored one by one until the first fault: with C, X, A stored, C moves to the
    // front with 120, X is unknown, and A keeps 100 although 80 is stored for it. Grouping comes
    // before the columns, so an unknown group column leaves even a valid C entry unapplied, while
    // a group already set, such as B, stays.
    const Case cases[] = {
        {"removed column", {}, ",dbgTVC,dbgTVX,dbgTVA", ",120,50,80", {"C", "A", "B"}, {120, 100, 100}, {}},
        {"width not a number", {}, ",dbgTVC,dbgTVA", ",120,8x", {"C", "A", "B"}, {120, 100, 100}, {}},
        {"widths too short", {}, ",dbgTVC,dbgTVA", ",120", {"C", "A", "B"}, {120, 100, 100}, {}},
        {"no leading comma", {}, "dbgTVC,dbgTVA", "120,80", designed, {100, 100, 100}, {}},
        {"removed group column", ",dbgTVX", ",dbgTVC", ",120", designed, {100, 100, 100}, {}},
        {"second group column removed", ",dbgTVB,dbgTVX", ",dbgTVC", ",120", designed, {100, 100, 100}, {"B"}},
        {"no section", {}, {}, {}, designed, {100, 100, 100}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No columns and no groups stands for a missing file; the other cases write all three
        // keys, so nothing of the previous case remains.
        if (c.columns.isEmpty() && c.grouped.isEmpty())
            QFile::remove(dm.GridIniYolu());
        else
            writeSection(c.grouped, c.columns, c.lengths);
        Form f;
        EXPECT_NO_THROW(load(f));
        EXPECT_EQ(f.order(), c.order);
        EXPECT_EQ(f.widths(), c.widths);
        EXPECT_EQ(f.groups(), c.groups);
    }
}

TEST_F(GridLayoutTest, ColumnsNotInTheFileKeepTheirWidthAndEndAfterTheNamedOnes)
{
    writeSection(QStringLiteral(",dbgTVA"), QStringLiteral(",dbgTVC,dbgTVA,dbgTVB"), QStringLiteral(",120,80,200"));
    Form f({QStringLiteral("D")});
    f.grid->moveColumn(f.col("D"), 0);   // designed first: D, A, B, C
    f.col("D")->setWidth(70);
    f.col("B")->setGroupIndex(0);        // designed grouping stays, after the file's
    load(f);
    // The three named columns take the first three places, which pushes D from first to fourth
    // with its own width of 70.
    EXPECT_EQ(f.order(), (QStringList{"C", "A", "B", "D"}));
    EXPECT_EQ(f.widths(), (QList<int>{120, 80, 200, 70}));
    EXPECT_EQ(f.groups(), (QStringList{"A", "B"}));
}

// ---- caption translation --------------------------------------------------------------

class CeviriTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows are written and this connection is closed before dm opens the company, so both
        // the queries and a later cache load find them.
        DbConnection setup(QStringLiteral("setup"));
        setup.open(company.params());
        // a second "Tamam" row: the last row read wins; "Boş" has no English text
        setup.exec(QStringLiteral("INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES "
                                  "('Tamam', 'Tamam', 'OK', 'D''accord')"));
        setup.exec(QStringLiteral("INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES "
                                  "('Tamam', 'Tamam', 'Okay', 'Bien')"));
        setup.exec(QStringLiteral("INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES "
                                  "('Boş', 'Boş', NULL, 'Vide')"));
        setup.close();
        dm.DbYolu = company.path();
        dm.Acilis();
        ASSERT_TRUE(dm.Acik());
    }

    // Declared before dm so that it is destroyed after it: the database must outlive the
    // connections dm holds.
    talvo::testing::TempCompanyDb company;
    TDm dm;
};

TEST_F(CeviriTest, TranslatesThroughTheTableAndTheCacheAlike)
{
    struct Case {
        const char *to, *from, *text, *expected;
    };
    // The target language comes first, then the source. "Kaydet", "Cancel" and "Çıkış" are not
    // inserted by SetUp; they rely on rows the company copy already has.
    const Case cases[] = {
        {"ENG", "TR", "Kaydet", "Save"},
        {"FRA", "TR", "Kaydet", "Enregistrer"},
        {"TR", "ENG", "Cancel", "Vazgeç"},
        {"eng", "tr", "Çıkış", "Exit"},              // codes in any letter case
        {"TR", "TR", "Kaydet", "Kaydet"},
        {"ENG", "TR", "Kaydet ", "Save"},            // trailing blanks compare equal, as in the database
        {"ENG", "TR", "kaydet", ""},                 // letter case of the text matters
        {"ENG", "TR", "Olmayan kelime", ""},
        {"ENG", "TR", "Tamam", "Okay"},              // several rows: the last one
        {"ENG", "TR", "Boş", ""},                    // an empty translation
        {"ENG", "TR", "x' or '1'='1", ""},           // the text is a parameter
        {"DE", "TR", "Kaydet", ""},                  // unknown codes never reach the SQL
        {"ENG", "kelime", "Kaydet", ""},
        {"eng from sys_kr_language --", "TR", "Kaydet", ""},
        {"", "TR", "Kaydet", ""},
    };
    // The uncached pass has to run first, because nothing here unloads the cache once CeviriYukle
    // has filled it.
    for (const bool cached : {false, true}) {
        if (cached)
            dm.CeviriYukle();
        for (const Case& c : cases) {
            QString got;
            // If the call threw, got would stay empty and still match a case expecting no
            // translation, so the absence of an exception is checked separately.
            EXPECT_NO_THROW(got = dm.Ceviri(QString::fromUtf8(c.to), QString::fromUtf8(c.from), QString::fromUtf8(c.text)));
            EXPECT_EQ(got, QString::fromUtf8(c.expected))
                << (cached ? "cached " : "query ") << c.to << "<-" << c.from << " " << c.text;
        }
    }
}

TEST_F(CeviriTest, CacheShowsNewWordsOnlyAfterReloading)
{
    dm.CeviriYukle();
    {
        DbConnection other(QStringLiteral("import"));
        other.open(company.params());
        other.exec(QStringLiteral("INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('Yazdır', 'Yazdır', 'Print', 'Imprimer')"));
    }
    // The row is in the table by now, but a word missing from a loaded cache is not looked up
    // there: the answer stays empty until the reload.
    EXPECT_EQ(dm.Ceviri(QStringLiteral("ENG"), QStringLiteral("TR"), QStringLiteral("Yazdır")), QString());
    dm.CeviriYukle();
    EXPECT_EQ(dm.Ceviri(QStringLiteral("ENG"), QStringLiteral("TR"), QStringLiteral("Yazdır")), QStringLiteral("Print"));

    // another company's cache is not used
    talvo::testing::TempCompanyDb other;
    dm.DbYolu = other.path();
    dm.Acilis();
    ASSERT_TRUE(dm.Acik());
    // "Yazdır" was inserted into the first company only, so "Print" here could only come from that
    // company's cache.
    EXPECT_EQ(dm.Ceviri(QStringLiteral("ENG"), QStringLiteral("TR"), QStringLiteral("Yazdır")), QString());
}
