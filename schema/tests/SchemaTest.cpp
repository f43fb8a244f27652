/*
 * Checks the schema updater against real databases: splitting scripts into statements, running
 * numbered scripts once and in order, recovering after a failure, serialising two updaters,
 * hashing clear secrets, and the seed and demo rows the scripts leave behind. Most tests take a
 * company database from the fixture through db; the recovery cases and the agenda test open
 * databases of their own. A typical failure test runs a broken script, looks at the system tables
 * and the script record, then runs a mended script under the same name. The helpers in the unnamed
 * namespace read the database directly, so a result is not judged by the updater's own word alone.
 */
#include "platform/testing/TestDb.h"
#include "platform/Settings.h"
#include "schema/SchemaUpdater.h"

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::CompanyDbTest;
using talvo::testing::TempCompanyDb;

TEST(SchemaSplit, StatementsAndTerminators)
{
    struct Case {
        const char* script;
        QStringList expected;
    };
    // Expected pieces come back trimmed, without terminator or comment, and a last statement needs
    // no ";" (the " c" of the first case). In the SET TERM case both ";" inside the trigger body
    // stay, since only "^" ends a statement there. The SET TERM lines themselves are directives
    // and must not appear in the result, because the server would reject them as SQL.
    const Case cases[] = {
        {"a; b ;\n\n c", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"insert into t values ('x;y'); -- yorum; \n select 1", {QStringLiteral("insert into t values ('x;y')"),
                                                                 QStringLiteral("select 1")}},
        {"/* a; b */ x;", {QStringLiteral("x")}},
        {"SET TERM ^ ;\ncreate trigger t as begin x = 1; end^\nSET TERM ; ^\nselect 2;",
         {QStringLiteral("create trigger t as begin x = 1; end"), QStringLiteral("select 2")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SchemaUpdater::splitStatements(QString::fromUtf8(c.script)), c.expected) << c.script;
}

class SchemaTest : public CompanyDbTest {};

// The template must already record the Company scripts, so the first update has nothing to run.
TEST_F(SchemaTest, TemplateHasEveryScriptAndUpdateIsIdempotent)
{
    QStringList names;
    for (const SqlScript& s : SchemaUpdater::scripts(SchemaKind::Company))
        names << s.name;
    // Without this, an empty script list would equal an empty record and the comparison below
    // would prove nothing.
    ASSERT_FALSE(names.isEmpty());
    // List equality covers order as well as content: the record has to read back in the order of
    // application.
    EXPECT_EQ(SchemaUpdater::appliedScripts(*db), names);
    EXPECT_TRUE(SchemaUpdater::update(*db, SchemaKind::Company).isEmpty());

    // a newer script runs once, and only it
    QList<SqlScript> more = SchemaUpdater::scripts(SchemaKind::Company);
    // The new script goes at the end of the list, after those already recorded, as a later release
    // would add it. This goes through the overload that takes an explicit list, as do the failure
    // tests.
    more.append({QStringLiteral("9999_test.sql"), QStringLiteral("CREATE TABLE t_yeni (a INTEGER);")});
    EXPECT_EQ(SchemaUpdater::update(*db, more), QStringList{QStringLiteral("9999_test.sql")});
    EXPECT_TRUE(SchemaUpdater::update(*db, more).isEmpty());
}

TEST_F(SchemaTest, FailingScriptIsNotRecordedAndNamesTheScript)
{
    // The splitter ends the statement at ";", which leaves "CREATE TABLE (", a syntax error the
    // server refuses at once, before any commit.
    const QList<SqlScript> bad{{QStringLiteral("9998_bozuk.sql"), QStringLiteral("CREATE TABLE (;")}};
    try {
        SchemaUpdater::update(*db, bad);
        FAIL();
    } catch (const DbError& e) {
        // Caught as the base class DbError: the script name has to be in the message itself, so a
        // caller that knows nothing of SchemaUpdateError can still show it.
        EXPECT_TRUE(e.message().contains(QStringLiteral("9998_bozuk.sql")));
    }
    EXPECT_FALSE(SchemaUpdater::appliedScripts(*db).contains(QStringLiteral("9998_bozuk.sql")));
}

// Every key the company opening and the preference screens read is in the template, with a
// value that converts.
TEST_F(SchemaTest, TemplateHoldsTheRequiredSeed)
{
    // TALVO_SOURCE_DIR is a string literal joined to the path at compile time, so the list is read
    // from the source tree and not from a copy beside the test program.
    QFile f(QStringLiteral(TALVO_SOURCE_DIR "/schema/company/required_seed.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int checked = 0;
    // One entry a line, table and key parted by a tab. Skipping empty parts drops the piece after
    // the final newline, which would otherwise fail the size check.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        ASSERT_EQ(parts.size(), 2) << qPrintable(line);
        const QString table = parts[0].trimmed();
        const QString key = parts[1].trimmed();
        QVariant v;
        if (table == QLatin1String("referanslar")) {
            v = db->scalar(QStringLiteral("SELECT referans FROM referanslar WHERE tabloadi = :k"),
                           {{QStringLiteral("k"), key}});
        } else if (table == QLatin1String("parabirimleri")) {
            v = db->scalar(QStringLiteral("SELECT sirano FROM parabirimleri WHERE parabirimi = :k"),
                           {{QStringLiteral("k"), key}});
        } else if (table == QLatin1String("model_performans")) {
            // This table is keyed by two columns, so its key field holds both, written as
            // "baslik|nitelik".
            const QStringList bn = key.split(QLatin1Char('|'));
            ASSERT_EQ(bn.size(), 2) << qPrintable(line);
            v = db->scalar(QStringLiteral("SELECT veri FROM model_performans WHERE baslik = :b AND nitelik = :n"),
                           {{QStringLiteral("b"), bn[0]}, {QStringLiteral("n"), bn[1]}});
        } else if (table == QLatin1String("ayarlar")) {
            v = db->scalar(QStringLiteral("SELECT deger FROM ayarlar WHERE ayar = :k"), {{QStringLiteral("k"), key}});
        } else {
            // A table name cannot be a bound parameter and is pasted into the SQL below, so just
            // these names are let through. A new table in the seed list has to be added here, or
            // be given a branch of its own if its columns are not nitelik and veri.
            static const QStringList allowed{QStringLiteral("sispar2"), QStringLiteral("sss_pr_tercihler"),
                                             QStringLiteral("om_pr_rooter"), QStringLiteral("om_pr_kdvrooter"),
                                             QStringLiteral("sss_pr_rooter")};
            ASSERT_TRUE(allowed.contains(table)) << qPrintable(line);
            v = db->scalar(QStringLiteral("SELECT veri FROM %1 WHERE nitelik = :k").arg(table),
                           {{QStringLiteral("k"), key}});
        }
        EXPECT_TRUE(v.isValid()) << "missing seed key: " << qPrintable(table) << " " << qPrintable(key);
        ++checked;
    }
    // The sum is 140. It stops a seed list that was emptied or cut short from passing because few
    // keys were looked up; taking keys out below that total means changing this number too.
    EXPECT_GE(checked, 50 + 40 + 14 + 26 + 6 + 4);
}

TEST_F(SchemaTest, CurrenciesStartWithTl)
{
    SqlQuery q = db->query(QStringLiteral("SELECT parabirimi, sabitdeger FROM parabirimleri ORDER BY sirano"));
    q.exec();
    QStringList codes;
    while (q.next())
        codes << q.value(0).toString().trimmed();
    // The whole list is compared, so a fifth currency or another sirano order fails as well, not
    // just a missing TL.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                  QStringLiteral("GBP")}));
    // An exact count: a script that adds or drops a counter row in the template has to change this
    // number with it.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM referanslar")).toInt(), 51);
}

// ---- updates that cannot half-happen -------------------------------------------------

namespace {

// Firebird stores unquoted names in upper case, so a table created as t_yan must be asked for as
// "T_YAN"; the lower-case spelling would find nothing and make an EXPECT_FALSE pass for the wrong
// reason.
bool hasRelation(DbConnection& db, const char* upperName)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM rdb$relations WHERE rdb$relation_name = :n"),
                     {{QStringLiteral("n"), QString::fromLatin1(upperName)}})
               .toInt() > 0;
}

bool hasConstraint(DbConnection& db, const char* upperName)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM rdb$relation_constraints WHERE rdb$constraint_name = :n"),
                     {{QStringLiteral("n"), QString::fromLatin1(upperName)}})
               .toInt() > 0;
}

// A missing or null counter reads as 0, so tests that count with DENEME insert its row first.
int referans(DbConnection& db, const QString& key)
{
    return db.scalar(QStringLiteral("SELECT referans FROM referanslar WHERE tabloadi = :k"), {{QStringLiteral("k"), key}})
        .toInt();
}

// Runs the update and returns the failure it reports (empty: none).
QString failureOf(DbConnection& db, const QList<SqlScript>& scripts)
{
    // Just SchemaUpdateError is turned into text. Another exception leaves the function and fails
    // the test, so an error that was not wrapped with its script name cannot pass as the expected
    // one.
    try {
        SchemaUpdater::update(db, scripts);
    } catch (const SchemaUpdateError& e) {
        return e.message();
    }
    return {};
}

} // namespace

// Firebird checks a new constraint against the rows only at commit; in autocommit the
// failure was lost and the script recorded.
TEST_F(SchemaTest, ConstraintThatFailsAtCommitIsReportedAndNotRecorded)
{
    // Two rows with the same kod make the UNIQUE constraint of the script impossible to satisfy.
    db->exec(QStringLiteral("CREATE TABLE t_kod (kod INTEGER)"));
    db->exec(QStringLiteral("INSERT INTO t_kod (kod) VALUES (1)"));
    db->exec(QStringLiteral("INSERT INTO t_kod (kod) VALUES (1)"));
    // Both statements are DDL, so they form one run and share one transaction; the first succeeds
    // by itself and must vanish when the commit fails.
    const QList<SqlScript> script{{QStringLiteral("9001_kisit.sql"),
                                   QStringLiteral("CREATE TABLE t_yan (a INTEGER);\n"
                                                  "ALTER TABLE t_kod ADD CONSTRAINT uq_t_kod UNIQUE (kod);")}};
    const QString failure = failureOf(*db, script);
    EXPECT_TRUE(failure.contains(QStringLiteral("9001_kisit.sql"))) << qPrintable(failure);
    // The script spells the name uq_t_kod and contains() is case-sensitive, so an upper-case match
    // shows that the database's own reason reached the message.
    EXPECT_TRUE(failure.contains(QStringLiteral("UQ_T_KOD"))) << qPrintable(failure);
    EXPECT_FALSE(SchemaUpdater::appliedScripts(*db).contains(QStringLiteral("9001_kisit.sql")));
    EXPECT_FALSE(hasConstraint(*db, "UQ_T_KOD"));
    EXPECT_FALSE(hasRelation(*db, "T_YAN"));   // its first statement went back with it

    // the rows mended, the same script completes
    db->exec(QStringLiteral("DELETE FROM t_kod"));
    // This also proves the clean-up: a T_YAN left from the failed run would make the script's
    // first statement fail now.
    EXPECT_EQ(SchemaUpdater::update(*db, script), QStringList{QStringLiteral("9001_kisit.sql")});
    EXPECT_TRUE(hasConstraint(*db, "UQ_T_KOD"));
    EXPECT_TRUE(hasRelation(*db, "T_YAN"));
}

// A script that fails at its second statement leaves nothing that stops the mended script
// from running: all-DDL in one transaction, DDL then rows taken back by dropping what it
// made, and parts that cannot be taken back resumed after.
TEST_F(SchemaTest, ScriptThatFailsAtItsSecondStatementCanBeMendedAndRunAgain)
{
    // The broken and the mended text run under the same script name, as when a script is corrected
    // and shipped again.
    struct Case {
        const char* name;
        const char* broken;
        const char* mended;
        int referansIncrease;   // how much the script's own counter update adds in all
    };
    // The first case fails inside its single DDL transaction, on a table that does not exist. In
    // the second the DDL run is already committed when the INSERT names an unknown column, so T_A
    // has to be dropped again.
    const Case cases[] = {
        {"9101_ddl.sql", "CREATE TABLE t_a (a INTEGER); CREATE INDEX ix_t_a ON t_yok (a);",
         "CREATE TABLE t_a (a INTEGER); CREATE INDEX ix_t_a ON t_a (a);", 0},
        {"9102_ddl_veri.sql",
         "CREATE TABLE t_a (a INTEGER, b VARCHAR(5)); CREATE INDEX ix_t_a ON t_a (a);"
         " INSERT INTO t_a (a, yok) VALUES (1, 'x');",
         "CREATE TABLE t_a (a INTEGER, b VARCHAR(5)); CREATE INDEX ix_t_a ON t_a (a);"
         " INSERT INTO t_a (a, b) VALUES (1, 'x');",
         0},
        // the counter update cannot be taken back: the next run goes on after it, once
        {"9103_devam.sql",
         "UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'DENEME';"
         " CREATE TABLE t_a (a INTEGER); INSERT INTO t_a (yok) VALUES (1);",
         "UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'DENEME';"
         " CREATE TABLE t_a (a INTEGER); INSERT INTO t_a (a) VALUES (1);",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database for each case, since all of them create T_A and insert DENEME. It is
        // declared before conn, so conn is destroyed first.
        TempCompanyDb copy;
        DbConnection conn(QStringLiteral("durum"));
        conn.open(copy.params());
        conn.exec(QStringLiteral("INSERT INTO referanslar (tabloadi, referans) VALUES ('DENEME', 10)"));
        const QString name = QString::fromLatin1(c.name);

        const QString failure = failureOf(conn, {{name, QString::fromLatin1(c.broken)}});
        EXPECT_TRUE(failure.contains(name)) << qPrintable(failure);
        // The server's reason may name the missing table by itself, so the name alone is allowed;
        // together with CREATE it would mean the statement was quoted. Only the first case has
        // t_yok in its script.
        EXPECT_FALSE(failure.contains(QStringLiteral("t_yok"), Qt::CaseInsensitive) && failure.contains(QStringLiteral("CREATE")))
            << "the statement text stays out of the message";
        EXPECT_FALSE(SchemaUpdater::appliedScripts(conn).contains(name));
        // The case with the counter update is left out, because its first part stays committed and
        // the database is not back to its earlier state.
        if (c.referansIncrease == 0) {
            EXPECT_FALSE(hasRelation(conn, "T_A")) << "the database is as before the script";
        }

        EXPECT_EQ(SchemaUpdater::update(conn, {{name, QString::fromLatin1(c.mended)}}), QStringList{name});
        EXPECT_TRUE(SchemaUpdater::appliedScripts(conn).contains(name));
        // Progress rows serve an unfinished script; once it is complete none may remain.
        EXPECT_EQ(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM sys_schema_adim")).toInt(), 0);
        // In the third case the broken run already moved the counter from 10 to 11, and the mended
        // run must start after that part: 10 + 1 = 11. A repeated first statement would give 12.
        EXPECT_EQ(referans(conn, QStringLiteral("DENEME")), 10 + c.referansIncrease);
        EXPECT_TRUE(hasRelation(conn, "T_A"));
    }
}

// Two programs updating one database at once: the second waits for the first and then
// finds its scripts applied, so each runs once.
TEST_F(SchemaTest, TwoUpdatersAtOnceApplyEachScriptOnce)
{
    db->exec(QStringLiteral("INSERT INTO referanslar (tabloadi, referans) VALUES ('DENEME', 0)"));
    // The fixture's connection is closed while the two threads work, and opened again below to
    // read the result.
    db->close();
    QString many;
    // Forty statements keep the first updater busy long enough for the second to arrive while it
    // is still at work.
    for (int i = 0; i < 40; ++i)
        many += QStringLiteral("CREATE TABLE t_es%1 (a INTEGER, b VARCHAR(20));\n").arg(i);
    // The second script counts its own runs: CREATE TABLE would fail when repeated, but this
    // UPDATE would quietly leave 2.
    const QList<SqlScript> scripts{
        {QStringLiteral("9201_tablolar.sql"), many},
        {QStringLiteral("9202_sayac.sql"),
         QStringLiteral("UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'DENEME';")}};

    // Each thread writes just the slot of its own index, and the slots are read after join, so
    // they need no lock.
    QStringList ran[2];
    QString failure[2];
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        // t is captured by value because the loop goes on changing it; the rest is captured by
        // reference and outlives the threads, which are joined in this scope.
        threads.emplace_back([&, t] {
            DbConnection conn(QStringLiteral("guncelleyici%1").arg(t));
            conn.open(company->params());
            ++ready;
            // Both wait here until the other has its connection open, so the two updates start
            // close together.
            while (ready < 2)
                std::this_thread::yield();
            // An exception that left the thread function would end the whole program, so it is
            // kept as text and checked on the main thread.
            try {
                ran[t] = SchemaUpdater::update(conn, scripts);
            } catch (const Error& e) {
                failure[t] = e.message();
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    EXPECT_TRUE(failure[0].isEmpty()) << qPrintable(failure[0]);
    EXPECT_TRUE(failure[1].isEmpty()) << qPrintable(failure[1]);
    // Which updater ran which script is left open. Joined and sorted, the two lists must hold each
    // name once; a script run twice would show as a duplicate.
    QStringList all = ran[0] + ran[1];
    all.sort();
    EXPECT_EQ(all, (QStringList{QStringLiteral("9201_tablolar.sql"), QStringLiteral("9202_sayac.sql")}));

    db->open(company->params());
    EXPECT_EQ(referans(*db, QStringLiteral("DENEME")), 1);
    EXPECT_TRUE(hasRelation(*db, "T_ES39"));
}

// The update of a company leaves no password or security answer in clear, and a value
// already hashed or empty stays as it is.
TEST_F(SchemaTest, UpdateHashesEveryClearSecretOnce)
{
    const QString hashed = PasswordHash::hash(QStringLiteral("eski"));
    struct Row {
        const char* user;
        QVariant parola, gcevap;
    };
    // The rows mix the states a column can be in: clear, already hashed, null and empty, also side
    // by side in one row, so that one column's state must not decide for the other.
    const Row rows[] = {
        {"ayse", QStringLiteral("gizli1"), QStringLiteral("Karabaş")},
        {"ali", hashed, QStringLiteral("mavi")},
        {"can", QStringLiteral("1234"), QVariant(QMetaType(QMetaType::QString))},
        {"ece", hashed, QString()},
    };
    for (const Row& r : rows)
        db->exec(QStringLiteral("INSERT INTO kullanici (kullaniciadi, parola, gcevap) VALUES (:u, :p, :c)"),
                 {{QStringLiteral("u"), QString::fromUtf8(r.user)}, {QStringLiteral("p"), r.parola},
                  {QStringLiteral("c"), r.gcevap}});

    // No script is lacking, so the returned list is empty, yet the hashing still has to happen: it
    // belongs to each company update, not to a script.
    EXPECT_TRUE(SchemaUpdater::update(*db, SchemaKind::Company).isEmpty());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.user);
        SqlQuery q = db->query(QStringLiteral("SELECT parola, gcevap FROM kullanici WHERE kullaniciadi = :u"));
        q.bind(QStringLiteral("u"), QString::fromUtf8(r.user)).exec();
        ASSERT_TRUE(q.next());
        for (int c = 0; c < 2; ++c) {
            const QVariant before = c == 0 ? r.parola : r.gcevap;
            const QVariant now = q.value(c);
            // Null and empty both read as an empty string here, so this branch asks for unchanged
            // text, not for null to stay null. A stored hash must come back identical, since
            // hashing it again would lock the user out.
            if (before.isNull() || before.toString().isEmpty() || PasswordHash::isHash(before.toString())) {
                EXPECT_EQ(now.toString(), before.toString());
            } else {
                EXPECT_TRUE(PasswordHash::isHash(now.toString()));
                // Hashes are salted, so the new value cannot be compared with a hash computed
                // here; it has to be verified against the old clear text.
                EXPECT_TRUE(PasswordHash::verify(now.toString(), before.toString()));
            }
        }
    }
    EXPECT_EQ(SchemaUpdater::hashClearSecrets(*db), 0) << "nothing left in clear";
}

// The agenda is a database of its own: its scripts alone, once, beside no company table.
TEST(SchemaAgenda, AgendaScriptsBuildTheirOwnDatabaseOnce)
{
    // The directory and the database file in it are removed when dir is destroyed; declared first,
    // it outlives the connection.
    QTemporaryDir dir;
    const ConnectionParams p = talvo::testing::localParams(dir.filePath(QStringLiteral("Shaduler.fdb")));
    createDatabase(p);
    DbConnection db(QStringLiteral("agenda"));
    db.open(p);
    const QStringList ran = SchemaUpdater::update(db, SchemaKind::Agenda);
    ASSERT_FALSE(ran.isEmpty());
    // The database started empty, so what the update ran and what it recorded must be the same
    // list in the same order.
    EXPECT_EQ(SchemaUpdater::appliedScripts(db), ran);
    EXPECT_TRUE(SchemaUpdater::update(db, SchemaKind::Agenda).isEmpty());
    const auto has = [&](const char* table) {
        return db.scalar(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = :t"),
                         {{QStringLiteral("t"), QString::fromLatin1(table)}}).toInt() == 1;
    };
    EXPECT_TRUE(has("APPOINTMENTS"));
    EXPECT_TRUE(has("RESOURCES"));
    EXPECT_FALSE(has("KULLANICI"));
    // the database numbers the appointments
    db.exec(QStringLiteral("insert into appointments (Subject) values ('a')"));
    // Neither insert gives a UniqueId. COUNT(DISTINCT) skips nulls, so 2 means both rows got a
    // number and the numbers differ.
    db.exec(QStringLiteral("insert into appointments (Subject) values ('b')"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(distinct UniqueId) from appointments")).toInt(), 2);
}

// The demo company proposes, and draws, no number its own rows already use: each counter
// stands at or past the highest number of the documents it numbers.
TEST_F(SchemaTest, DemoCountersStandPastEveryNumberTheDemoWrote)
{
    // The demo scripts run on top of the company scripts the fixture's database already has.
    SchemaUpdater::update(*db, SchemaKind::Demo);
    // Counter key in referanslar, then a table and the column it numbers. A counter may serve
    // several tables, as SevkHareketNo does for two; checking it against each table's highest
    // number covers the highest of them together.
    const struct {
        const char *sayac, *tablo, *kolon;
    } belgeler[] = {
        {"UretimEmriNo", "tek_hr_basuretimemri", "uretimemrino"},
        {"UretimEmriNo", "tek_hr_deturetimemri", "uretimemrino"},
        {"IstasyonHareketNo", "tek_hr_basistasyonhareket", "hareketno"},
        {"FireHareketNo", "tek_hr_basfirehareket", "hareketno"},
        {"KesimHareketNo", "tek_hr_baskesim", "hareketno"},
        {"DikimTalimatiHareketNo", "tek_kr_dikim", "hareketno"},
        {"KaliteKontrol", "sss_hr_baskalitekontrol", "id"},
        {"SevkHareketNo", "sss_hr_bassevk", "hareketno"},
        {"SevkHareketNo", "sss_hr_basalisiade", "hareketno"},
        {"MalGirisHareketNo", "sss_hr_basmalgiris", "hareketno"},
        {"MalGirisHareketNo", "sss_hr_bassevkiade", "hareketno"},
        {"UretimdenMalGirisHareketNo", "sss_hr_basuretimdenmalgiris", "hareketno"},
        {"UretimdenMalGirisHareketNo", "tek_hr_basdefolugiris", "hareketno"},
        {"NakilHareketNo", "sss_hr_basnakil", "hareketno"},
        {"NakilHareketNo", "sss_hr_basstokrezerve", "hareketno"},
        {"NakilFiyatliHareketNo", "sss_hr_basnakilfiyatli", "hareketno"},
        {"SarfHareketNo", "sss_hr_bassarf", "hareketno"},
        {"RezervHareketNo", "sss_hr_basstokrezerveuretim", "hareketno"},
        {"SayimFisiHareketNo", "sss_hr_bassayimfisi", "hareketno"},
        {"SatinAlmaSiparisNo", "sss_hr_bassatinalmasiparis", "hareketno"},
        {"SatinAlmaSiparisTeklifNo", "sss_hr_bassatinalmateklif", "hareketno"},
        {"SatisSiparisNo", "sss_hr_bassatissiparis", "hareketno"},
        {"SatisSiparisTeklifNo", "sss_hr_bassatisteklif", "hareketno"},
        {"PerakendeHareketNo", "sss_hr_basperakende", "hareketno"},
        {"PerakendeHareketNo", "sss_hr_basperakendeiade", "hareketno"},
        {"PerakendeHareketNo", "sss_hr_basperakendedegisim", "hareketno"},
        {"FaturaSistemNo", "om_hr_basfatura", "sistemno"},
        {"OnMhsFis", "om_hr_basfis", "hareketno"},
        {"CariHareket", "om_hr_carihareket", "hareketno"},
        {"BasMahsup", "om_hr_basmahsup", "hareketno"},
        {"KasaIslemNo", "om_hr_baskasatahsil", "hareketno"},
        {"KasaIslemNo", "om_hr_baskasatediye", "hareketno"},
        {"HavaleIslemNo", "om_hr_bashavaletahsil", "hareketno"},
        {"HavaleIslemNo", "om_hr_bashavaletediye", "hareketno"},
        {"DovizCevirimHareketNo", "om_hr_dovizcevirim", "hareketno"},
        {"IstekNo", "istek", "id"},
        {"BordroNo", "om_hr_bascek", "bordrono"},
        {"SenetBordroNo", "om_hr_bassenet", "bordrono"},
    };
    QStringList geride;
    for (const auto& b : belgeler) {
        // An empty table counts as 0, so its counter passes at any value from 0 up. The names come
        // from the fixed list above and are pasted in because identifiers cannot be bound.
        const qint64 enBuyuk =
            db->scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(QLatin1String(b.kolon), QLatin1String(b.tablo)))
                .toLongLong();
        const qint64 sayac = db->scalar(QStringLiteral("SELECT COALESCE(referans, 0) FROM referanslar WHERE tabloadi = :t"),
                                        {{QStringLiteral("t"), QLatin1String(b.sayac)}})
                                 .toLongLong();
        // Equal is enough: with 7 as the highest number a counter at 7 passes, while one at 6 is
        // listed.
        if (sayac < enBuyuk)
            geride << QStringLiteral("%1 at %2, %3 holds %4").arg(QLatin1String(b.sayac)).arg(sayac).arg(QLatin1String(b.tablo)).arg(enBuyuk);
    }
    // The lagging counters are gathered first, so one run names them all with both numbers.
    EXPECT_TRUE(geride.isEmpty()) << geride.join(u'\n').toStdString();
}
