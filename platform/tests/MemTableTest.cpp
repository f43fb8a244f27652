/*
 * Exercises MemTable, an in-memory table of typed fields and rows, and the SQL helpers that fill
 * it and write back. The first tests build tables by hand and cover field lookup, row changes,
 * signals, locate, filter, sort and value comparison. The MemTableLoadTest cases run real queries
 * and pass them to loadFrom after exec, including one that fails halfway. Rows are addressed by
 * their index in the whole table, and a filter adds a second numbering of visible positions on
 * top. The last tests check the texts of built statements and the recognition of reading
 * statements.
 */
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/MemTableFields.h"
#include "platform/SqlStatement.h"
#include "platform/testing/TestDb.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// kod (text), tutar (double), adet (int)
void addFields(MemTable& t)
{
    // The order is part of the contract: tests below use the indexes directly, 0 for Kod, 1 for
    // Tutar and 2 for Adet.
    t.addField(QStringLiteral("Kod"));
    t.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double));
    t.addField(QStringLiteral("Adet"), QMetaType(QMetaType::Int));
}

// Walks every row by table index, so rows hidden by a filter are included. NULL comes out as an
// empty string.
QStringList column(const MemTable& t, const QString& field)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.value(r, field).toString();
    return out;
}

// Every signal as one line of text, in order.
QStringList* recordSignals(MemTable& t)
{
    // The list lives as long as the table: the destroyed signal deletes it, so the caller must
    // neither delete it nor use it once the table is gone.
    auto* log = new QStringList;
    QObject::connect(&t, &QObject::destroyed, [log] { delete log; });
    QObject::connect(&t, &MemTable::tableReset, [log] { *log << QStringLiteral("reset"); });
    QObject::connect(&t, &MemTable::rowsInserted,
                     [log](int a, int b) { *log << QStringLiteral("inserted %1-%2").arg(a).arg(b); });
    QObject::connect(&t, &MemTable::rowsAboutToBeRemoved,
                     [log](int a, int b) { *log << QStringLiteral("removing %1-%2").arg(a).arg(b); });
    QObject::connect(&t, &MemTable::rowsRemoved,
                     [log](int a, int b) { *log << QStringLiteral("removed %1-%2").arg(a).arg(b); });
    QObject::connect(&t, &MemTable::valueChanged,
                     [log](int r, int f) { *log << QStringLiteral("value %1,%2").arg(r).arg(f); });
    return log;
}

} // namespace

TEST(MemTableTest, FieldsAreFoundWithoutLetterCaseAndTyposThrow)
{
    MemTable t;
    addFields(t);
    EXPECT_EQ(t.fieldIndex(QStringLiteral("KOD")), 0);
    EXPECT_EQ(t.fieldIndex(QStringLiteral("tutar")), 1);
    EXPECT_EQ(t.fieldIndex(QStringLiteral("yok")), -1);
    EXPECT_EQ(t.field(2).type.id(), QMetaType::Int);
    EXPECT_THROW(t.addField(QStringLiteral("ADET")), Error);

    t.appendRow({QStringLiteral("A"), 1.5, 2});
    EXPECT_EQ(t.value(0, QStringLiteral("kOd")).toString(), QStringLiteral("A"));
    t.setValue(0, QStringLiteral("TUTAR"), 2.5);
    EXPECT_DOUBLE_EQ(t.value(0, 1).toDouble(), 2.5);
    EXPECT_THROW(t.value(0, QStringLiteral("Tutr")), Error);
    EXPECT_THROW(t.setValue(0, QStringLiteral("Tutr"), 1), Error);
    // A map is matched by field name, so an unknown name has to be refused here just as in value
    // and setValue. The refusal must leave no half-filled row, which the row count below proves.
    EXPECT_THROW(t.appendRow(QVariantMap{{QStringLiteral("Tutr"), 1}}), Error);
    EXPECT_THROW(t.appendRow({1, 2, 3, 4}), Error) << "more values than fields";
    EXPECT_THROW(t.value(5, QStringLiteral("Kod")), Error);
    EXPECT_EQ(t.rowCount(), 1) << "a refused row leaves nothing behind";
}

TEST(MemTableTest, AFieldTableAddsItsRowsInOrderWithKindAndPattern)
{
    MemTable t;
    t.addField(QStringLiteral("Kod"));
    // This is the overload that takes a list of fields, not the helper above. An entry without a
    // kind becomes a text field and one without a pattern gets an empty displayFormat, as Ad
    // shows.
    addFields(t, {{"Tarih", QMetaType::QDate}, {"Tutar", QMetaType::Double, "###,##0.00"}, {"Ad"}});
    EXPECT_EQ(t.fieldNames(), (QStringList{QStringLiteral("Kod"), QStringLiteral("Tarih"), QStringLiteral("Tutar"),
                                           QStringLiteral("Ad")}));
    EXPECT_EQ(t.field(1).type.id(), QMetaType::QDate);
    EXPECT_EQ(t.field(2).displayFormat, QStringLiteral("###,##0.00"));
    EXPECT_EQ(t.field(3).type.id(), QMetaType::QString);
    EXPECT_TRUE(t.field(3).displayFormat.isEmpty());
    EXPECT_THROW(addFields(t, {{"Yeni"}, {"KOD"}}), Error) << "a repeated name throws as addField does";
}

TEST(MemTableTest, RowsKeepTheirValuesThroughInsertsRemovalsAndNewFields)
{
    MemTable t;
    addFields(t);
    t.appendRow({QStringLiteral("A"), 1.0, 1});
    t.appendRow({QStringLiteral("C"), 3.0});   // adet stays NULL
    // Inserting at 1 pushes C down to row 2, which is where the NULL Adet is looked for below.
    t.insertRow(1, {QStringLiteral("B"), 2.0, 2});
    // The map may name fields in any order and letter case. Tutar is not in it and stays NULL.
    t.appendRow(QVariantMap{{QStringLiteral("adet"), 4}, {QStringLiteral("KOD"), QStringLiteral("D")}});
    EXPECT_EQ(column(t, QStringLiteral("Kod")), (QStringList{"A", "B", "C", "D"}));
    EXPECT_TRUE(t.value(2, 2).isNull());
    EXPECT_TRUE(t.value(3, 1).isNull());

    t.removeRow(0);
    // A field added while rows exist extends each of them with NULL, so rowValues returns four
    // values from here on.
    t.addField(QStringLiteral("Aciklama"));
    EXPECT_EQ(t.rowValues(0), (QVariantList{QStringLiteral("B"), 2.0, 2, QVariant()}));
    EXPECT_EQ(t.rowValues(2), (QVariantList{QStringLiteral("D"), QVariant(), 4, QVariant()}));

    // The second argument is a count, not a last row: of B, C and D the first two go and D stays.
    // The row signals, by contrast, carry first and last row.
    t.removeRows(0, 2);
    EXPECT_EQ(column(t, QStringLiteral("Kod")), (QStringList{"D"}));

    t.clear();
    EXPECT_EQ(t.rowCount(), 0);
    EXPECT_EQ(t.fieldCount(), 4) << "clear keeps the fields";
    t.clearAll();
    EXPECT_EQ(t.fieldCount(), 0);

    MemTable copy;
    // clearAll has dropped the fields, so the same names can be added again without the duplicate
    // error.
    addFields(t);
    t.appendRow({QStringLiteral("X"), 9.0, 9});
    copy.copyFrom(t);
    t.setValue(0, 0, QStringLiteral("Y"));
    EXPECT_EQ(copy.value(0, QStringLiteral("kod")).toString(), QStringLiteral("X")) << "a copy, not a view";
}

TEST(MemTableTest, SignalsDescribeEachChangeAndBatchesSendOneReset)
{
    MemTable t;
    addFields(t);
    QStringList* log = recordSignals(t);
    t.appendRow({QStringLiteral("A")});
    t.insertRow(0, {QStringLiteral("B")});
    t.setValue(1, 2, 5);
    t.removeRow(0);
    // Both inserts report row 0, the first because the table was empty and the second because it
    // went in front. The value change then names row 1, where A was pushed. A removal is announced
    // before and after, so a listener can still read the row at the first signal.
    EXPECT_EQ(*log, (QStringList{"inserted 0-0", "inserted 0-0", "value 1,2", "removing 0-0", "removed 0-0"}));

    log->clear();
    t.beginUpdate();
    // Batches nest, so only the endUpdate that matches the first beginUpdate may send the reset.
    t.beginUpdate();
    for (int i = 0; i < 100; ++i)
        t.appendRow({QString::number(i)});
    t.endUpdate();
    EXPECT_TRUE(log->isEmpty()) << "nothing until the outer batch ends";
    t.endUpdate();
    EXPECT_EQ(*log, (QStringList{"reset"}));

    log->clear();
    t.beginUpdate();
    t.endUpdate();
    EXPECT_TRUE(log->isEmpty()) << "an empty batch changes nothing";

    log->clear();
    t.replaceRows({{QStringLiteral("X")}, {QStringLiteral("Y")}});
    EXPECT_EQ(column(t, QStringLiteral("Kod")), (QStringList{"X", "Y"})) << "the old rows are gone";
    EXPECT_EQ(*log, (QStringList{"reset"}));
    log->clear();
    // Z fits but the second row has nine values for three fields. Z stays as row 0 and the batch
    // is closed with its reset; were it left open, the append of W below would send no signal.
    EXPECT_THROW(t.replaceRows({{QStringLiteral("Z")}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}), Error);
    t.appendRow({QStringLiteral("W")});
    EXPECT_EQ(*log, (QStringList{"reset", "inserted 1-1"})) << "a row that does not fit ends the batch too";

    log->clear();
    t.appendRows({{QStringLiteral("V")}, {QStringLiteral("U")}});
    EXPECT_EQ(column(t, QStringLiteral("Kod")), (QStringList{"Z", "W", "V", "U"})) << "the old rows stay in front";
    EXPECT_EQ(*log, (QStringList{"reset"}));
    log->clear();
    t.appendRows({});
    EXPECT_TRUE(log->isEmpty()) << "no rows, no reset";
    // T is kept as the fifth row before the error, so S lands at index 5 and the count is 6.
    EXPECT_THROW(t.appendRows({{QStringLiteral("T")}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}), Error);
    t.appendRow({QStringLiteral("S")});
    EXPECT_EQ(*log, (QStringList{"reset", "inserted 5-5"})) << "a row that does not fit ends the batch too";
    EXPECT_EQ(t.rowCount(), 6) << "the rows before the one that did not fit are kept";
}

TEST(MemTableTest, LocateComparesLikeTheFieldsValues)
{
    MemTable t;
    addFields(t);
    t.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    t.appendRow({QStringLiteral("ab01"), 10.0, 5, QDate(2024, 1, 2)});
    t.appendRow({QStringLiteral("AB01"), 20.0, 7, QDate(2024, 1, 3)});
    t.appendRow({QVariant(), 30.5, QVariant(), QVariant()});

    // The expected number is the first matching row, or -1. With letter case ignored AB01 already
    // matches ab01 in row 0; with it respected the first match is row 1.
    struct Case {
        const char* field;
        QVariant value;
        Qt::CaseSensitivity cs;
        int expected;
    };
    const Case cases[] = {
        {"kod", QStringLiteral("AB01"), Qt::CaseSensitive, 1},
        {"kod", QStringLiteral("AB01"), Qt::CaseInsensitive, 0},
        {"kod", QStringLiteral("ab0"), Qt::CaseInsensitive, -1},      // whole values only
        {"kod", QVariant(), Qt::CaseSensitive, 2},                    // NULL finds NULL
        {"adet", 7.0, Qt::CaseSensitive, 1},                          // numbers by value
        {"adet", QStringLiteral("7"), Qt::CaseSensitive, 1},          // text against a number
        {"tutar", 30.5, Qt::CaseSensitive, 2},
        {"tarih", QDate(2024, 1, 3), Qt::CaseSensitive, 1},
        {"tarih", QDate(2024, 1, 4), Qt::CaseSensitive, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.locate(QString::fromLatin1(c.field), c.value, c.cs), c.expected)
            << c.field << " = " << c.value.toString().toStdString();
}

TEST(MemTableTest, FilterHidesRowsFromLocateAndSumAndFollowsNewRows)
{
    MemTable t;
    addFields(t);
    for (int i = 1; i <= 6; ++i)
        t.appendRow({QStringLiteral("K%1").arg(i), i * 10.0, i});
    // The predicate gets the table and a table row index. With Adet running from 1 to 6, it keeps
    // K2, K4 and K6, which are rows 1, 3 and 5.
    const auto even = [](const MemTable& m, int row) { return m.value(row, 2).toInt() % 2 == 0; };
    t.setFilter(even);
    EXPECT_EQ(t.visibleCount(), 3);
    EXPECT_EQ(t.visibleRow(0), 1);
    EXPECT_DOUBLE_EQ(t.sum(QStringLiteral("tutar")), 20 + 40 + 60);
    EXPECT_EQ(t.locate(QStringLiteral("kod"), QStringLiteral("K3")), -1) << "hidden rows are not found";
    // locate answers with the table row, 3, and not with the position among visible rows, which
    // would be 1.
    EXPECT_EQ(t.locate(QStringLiteral("kod"), QStringLiteral("K4")), 3);

    t.insertRow(0, {QStringLiteral("K8"), 80.0, 8});   // passes, shifts the others
    t.insertRow(0, {QStringLiteral("K7"), 70.0, 7});   // hidden
    // The rows are now K7, K8, K1 to K6, and the visible ones are K8, K2, K4 and K6 at rows 1, 3,
    // 5 and 7. The filter's row numbers must move with each insert, or visibleRow would point at
    // the wrong rows.
    EXPECT_EQ(t.visibleCount(), 4);
    EXPECT_EQ(t.visiblePosition(1), 0);
    EXPECT_EQ(t.visiblePosition(0), -1);
    EXPECT_EQ(t.locate(QStringLiteral("kod"), QStringLiteral("K4")), 5);

    t.removeRow(1);   // K8
    // Taking out K8 moves the later rows up by one, so K2 goes from row 3 to row 2.
    EXPECT_EQ(t.visibleCount(), 3);
    EXPECT_EQ(t.locate(QStringLiteral("kod"), QStringLiteral("K2")), 2);

    // an edited row stays until the filter is applied again
    t.setValue(2, 2, 3);
    EXPECT_TRUE(t.isVisible(2));
    t.applyFilter();
    EXPECT_FALSE(t.isVisible(2));
    EXPECT_DOUBLE_EQ(t.sum(QStringLiteral("tutar")), 40 + 60);

    // An empty function removes the filter, so K2, hidden by the edit, is counted again with its
    // unchanged amount of 20.
    t.setFilter({});
    EXPECT_EQ(t.visibleCount(), t.rowCount());
    EXPECT_DOUBLE_EQ(t.sum(QStringLiteral("tutar")), 70 + 10 + 20 + 30 + 40 + 50 + 60) << "every row counts again";
}

TEST(MemTableTest, SortIsStableTurkishAndReportsWhereRowsCameFrom)
{
    MemTable t;
    t.addField(QStringLiteral("Ad"));
    t.addField(QStringLiteral("Grup"));
    t.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double));
    const QStringList names{"zeytin", "şal", "çorap", "ceket", "ütü", "sandalet", "ıhlamur", "incir"};
    for (int i = 0; i < names.size(); ++i)
        t.appendRow({names[i], i % 2 ? QStringLiteral("B") : QStringLiteral("A"), double(i % 3)});

    // The result maps new rows to old ones: from[1] is 2, because çorap stood at index 2 in names.
    // A caller can use it to carry a selection or other per-row data along.
    const std::vector<int> from = t.sort(QStringLiteral("ad"));
    EXPECT_EQ(column(t, QStringLiteral("ad")),
              (QStringList{"ceket", "çorap", "ıhlamur", "incir", "sandalet", "şal", "ütü", "zeytin"}));
    ASSERT_EQ(from.size(), 8u);
    EXPECT_EQ(names[from[1]], QStringLiteral("çorap"));

    // group ascending, amount descending; equal keys keep their order
    t.appendRow({QStringLiteral("boş"), QVariant(), 1.0});
    // Ties follow the order left by the sort above, not the order of names. ıhlamur and zeytin
    // both have A and 0 and stay alphabetical, although zeytin was appended first.
    t.sort({{QStringLiteral("grup"), Qt::AscendingOrder}, {QStringLiteral("tutar"), Qt::DescendingOrder}});
    QStringList keys;
    for (int r = 0; r < t.rowCount(); ++r)
        keys << t.value(r, 1).toString() + t.value(r, 2).toString() + QLatin1Char(':') + t.value(r, 0).toString();
    EXPECT_EQ(keys, (QStringList{"1:boş" /* NULL group first */, "A2:çorap", "A1:ütü", "A0:ıhlamur", "A0:zeytin",
                                 "B2:sandalet", "B1:incir", "B1:şal", "B0:ceket"}));
}

TEST(MemTableTest, CompareValuesOrdersKindsConsistently)
{
    struct Case {
        QVariant a, b;
        int sign;
    };
    // As text 2 would come after 10.5. The two large integers differ by one but turn into the same
    // double, so they have to be compared as integers to give 1 and not 0.
    const Case cases[] = {
        {QVariant(), 0, -1},
        {QVariant(), QVariant(), 0},
        {2, 10.5, -1},                                          // numbers by value, not text
        {qlonglong(9007199254740993LL), qlonglong(9007199254740992LL), 1},   // beyond double precision
        {QDate(2024, 2, 1), QDateTime(QDate(2024, 1, 31), QTime(23, 0)), 1},
        {QStringLiteral("Çanta"), QStringLiteral("Dolap"), -1},
        {QStringLiteral("ılık"), QStringLiteral("iğne"), -1},   // dotless ı comes before i
    };
    for (const Case& c : cases) {
        const int r = MemTable::compareValues(c.a, c.b);
        // Only the sign is compared, so compareValues is free to return any positive or negative
        // number.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a.toString().toStdString() << " vs " << c.b.toString().toStdString();
    }
}

// Gives the tests that need a database the db connection of CompanyDbTest under a suite name of
// their own.
class MemTableLoadTest : public talvo::testing::CompanyDbTest {};

TEST_F(MemTableLoadTest, HundredThousandRowsLoadFilterAndSum)
{
    // d holds the digits 0 to 9, and joining it with itself five times gives 10^5 rows with Sira
    // from 0 to 99999. Tutar is the last digit divided by 4. There is no order by, so the checks
    // find rows by value and do not rely on a position until the table is sorted.
    SqlQuery q = db->query(QStringLiteral(
        "with d as (select 0 as n from rdb$database union all select 1 from rdb$database "
        "union all select 2 from rdb$database union all select 3 from rdb$database "
        "union all select 4 from rdb$database union all select 5 from rdb$database "
        "union all select 6 from rdb$database union all select 7 from rdb$database "
        "union all select 8 from rdb$database union all select 9 from rdb$database) "
        "select a.n * 10000 + b.n * 1000 + c.n * 100 + e.n * 10 + f.n as Sira, "
        "'K' || (a.n * 10000 + b.n * 1000 + c.n * 100 + e.n * 10 + f.n) as KartNo, "
        "cast(f.n as double precision) / 4 as Tutar "
        "from d a cross join d b cross join d c cross join d e cross join d f"));
    q.exec();
    MemTable t;
    t.addField(QStringLiteral("eski"));
    t.loadFrom(q);
    ASSERT_EQ(t.rowCount(), 100000);
    EXPECT_EQ(t.fieldNames(), (QStringList{"SIRA", "KARTNO", "TUTAR"})) << "the query's columns replace the fields";
    EXPECT_EQ(t.field(2).type.id(), QMetaType::Double);

    // The index is looked up once and captured by value, which spares a lookup by name for each of
    // the 100,000 rows the filter visits.
    const int sira = t.fieldIndex(QStringLiteral("sira"));
    t.setFilter([sira](const MemTable& m, int row) { return m.value(row, sira).toLongLong() % 7 == 0; });
    EXPECT_EQ(t.visibleCount(), 14286);   // 0, 7, ..., 99995
    const int row = t.locate(QStringLiteral("kartno"), QStringLiteral("K99995"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(t.value(row, sira).toLongLong(), 99995);
    // K99996 is in the table but 99996 leaves a remainder of 1 when divided by 7, so the filter
    // hides it.
    EXPECT_EQ(t.locate(QStringLiteral("kartno"), QStringLiteral("K99996")), -1);

    t.setFilter({});
    // Each last digit occurs 10000 times, which makes 45 * 10000 / 4 = 112500. Quarters are exact
    // in binary, so the order of adding does not change the sum.
    EXPECT_DOUBLE_EQ(t.sum(QStringLiteral("tutar")), 10000 * (0 + 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9) / 4.0);
    t.sort(QStringLiteral("sira"), Qt::DescendingOrder);
    EXPECT_EQ(t.value(0, sira).toLongLong(), 99999);
}

TEST_F(MemTableLoadTest, AFetchThatFailsLeavesTheTableAsItWas)
{
    MemTable t;
    t.addField(QStringLiteral("kod"));
    for (int i = 0; i < 5; ++i)
        t.appendRow({QStringLiteral("K%1").arg(i)});
    // The filter is part of the state to be preserved: it hides K0 and leaves four visible rows,
    // which are checked again after the failed load.
    t.setFilter([](const MemTable& m, int row) { return m.value(row, 0).toString() != QLatin1String("K0"); });
    int resets = 0;
    QObject::connect(&t, &MemTable::tableReset, [&] { ++resets; });

    // the third row divides by zero: the error comes from a fetch, after rows were read
    SqlQuery q = db->query(QStringLiteral(
        "with d as (select 1 as n from rdb$database union all select 2 from rdb$database "
        "union all select 3 from rdb$database union all select 4 from rdb$database) "
        "select n, 10 / (3 - n) as bolum from d"));
    // exec must succeed here, since the expected error belongs to loadFrom. The rows for 1 and 2
    // give 5 and 10 before 3 - 3 becomes the divisor.
    q.exec();
    EXPECT_THROW(t.loadFrom(q), DbError);

    EXPECT_EQ(t.fieldNames(), QStringList{QStringLiteral("kod")});
    ASSERT_EQ(t.rowCount(), 5);
    EXPECT_EQ(t.visibleCount(), 4);
    // K0 is hidden, so visible position i holds K followed by i + 1. This fails if the load had
    // dropped the filter or touched the rows.
    for (int i = 0; i < t.visibleCount(); ++i)
        EXPECT_EQ(t.value(t.visibleRow(i), 0).toString(), QStringLiteral("K%1").arg(i + 1));
    // A reset would tell listeners to read the table anew although nothing in it changed.
    EXPECT_EQ(resets, 0);
}

// The driver hands a procedure's one output row out again on every fetch of a forward-only
// query; a statement of that kind must load one row, not loop until memory runs out.
TEST_F(MemTableLoadTest, AStatementWithOneOutputRowLoadsOnce)
{
    db->exec(QStringLiteral("create procedure p_bir returns (n integer) as begin n = 7; end"));
    db->exec(QStringLiteral("create table t_sayac (n integer)"));
    db->exec(QStringLiteral("insert into t_sayac (n) values (1)"));
    const char* statements[] = {
        "execute procedure p_bir",
        "update t_sayac set n = n + 1 returning n",
    };
    for (const char* sql : statements) {
        // Each statement runs in its own transaction, and the rollback undoes the update, so the
        // counter row is back at 1 for whatever follows.
        db->startTransaction();
        SqlQuery q = db->query(QLatin1String(sql));
        // An update with returning is reported as the same kind as a procedure call, and the kind
        // is known before exec.
        EXPECT_EQ(statementKind(q), SqlStatementKind::ExecProcedure) << sql;
        q.exec();
        MemTable t;
        t.loadFrom(q);
        EXPECT_EQ(t.rowCount(), 1) << sql;
        db->rollback();
    }
    // The counter-check: a plain select must not fall into the one-row kind, or its load would
    // stop after the first row.
    SqlQuery sel = db->query(QStringLiteral("select n from t_sayac"));
    EXPECT_EQ(statementKind(sel), SqlStatementKind::Select);
}

// A map's columns written by a built insert and update come back as they went in.
TEST_F(MemTableLoadTest, BuiltInsertAndUpdateWriteEveryColumnOfTheMap)
{
    db->exec(QStringLiteral("create table t_kart (kod varchar(10), ad varchar(20), adet integer)"));
    QVariantMap v{{QStringLiteral("kod"), QStringLiteral("K1")}, {QStringLiteral("ad"), QStringLiteral("Gömlek")},
                  {QStringLiteral("adet"), 3}};
    // QVariantMap keeps its keys sorted, so the columns come out as ad, adet, kod whatever the
    // order above. Each placeholder has the name of its column, which lets the same map serve as
    // the parameters of exec.
    EXPECT_EQ(insertStatement(QStringLiteral("t_kart"), v),
              QStringLiteral("insert into t_kart (ad,adet,kod) values (:ad,:adet,:kod)"));
    db->exec(insertStatement(QStringLiteral("t_kart"), v), v);
    QVariantMap d{{QStringLiteral("ad"), QStringLiteral("Ceket")}, {QStringLiteral("adet"), 5}};
    EXPECT_EQ(assignments(d), QStringLiteral("ad = :ad, adet = :adet"));
    // k is a parameter of the where clause and not a column, so it goes in only after
    // assignments(d) was checked; otherwise the text would contain k = :k.
    d.insert(QStringLiteral("k"), QStringLiteral("K1"));
    // Only the names matter to assignments, so the zeros never reach the database. The values are
    // bound from d, and exec returns the number of rows changed.
    const QString set = assignments({{QStringLiteral("ad"), 0}, {QStringLiteral("adet"), 0}});
    EXPECT_EQ(db->exec(QStringLiteral("update t_kart set %1 where kod = :k").arg(set), d), 1);
    EXPECT_EQ(firstColumn(*db, QStringLiteral("select ad || '/' || adet from t_kart where kod = :k"),
                          {{QStringLiteral("k"), QStringLiteral("K1")}}),
              QStringList{QStringLiteral("Ceket/5")});
}

TEST(SqlStatementTest, OnlyTextsStartingWithSelectOrWithLookLikeReads)
{
    // What decides is the first whole word after blanks and comments. The line comment with select
    // ends at the line break, which leaves execute, and a comment that is never closed leaves no
    // word at all.
    const std::pair<const char*, bool> cases[] = {
        {"select 1 from rdb$database", true},
        {"  \n\tSELECT 1 from rdb$database", true},
        {"-- liste\n/* eski */ select 1 from rdb$database", true},
        {"with a as (select 1 n from rdb$database) select n from a", true},
        {"update kullanici set parola='x'", false},
        {"/* select */ delete from kullanici", false},
        {"-- select\nexecute block as begin end", false},
        {"selectx from t", false},
        {"/* select 1", false},
        {"", false},
    };
    for (const auto& [sql, expected] : cases)
        EXPECT_EQ(startsAsSelect(QLatin1String(sql)), expected) << sql;
}
