/*
 * Checks what a data module loads when it opens a company database, and how its shared insert
 * statements behave across saves, reconnections and a change of database. Tests seed a temporary
 * database through a separate connection, close that connection, hand the path to the module and
 * call Acilis. From then on writeTransaction carries the writes, and DbBaglanti reads back what
 * was committed. Rows have to be seeded before the opening, because preferences and rates are
 * copied into fields of the module at that moment. Failure paths are judged by the exception type,
 * the dialog text and the connections left closed.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

#include <functional>

using namespace talvo;
using talvo::testing::TempCompanyDb;

namespace {

// A company database prepared through its own connection, then opened by a data module.
class OpeningTest : public ::testing::Test {
protected:
    // Opens the seeding connection on the temporary database; dm stays closed until a test calls
    // open() or Acilis itself.
    void SetUp() override
    {
        setup = std::make_unique<DbConnection>(QStringLiteral("setup"));
        setup->open(company.params());
    }
    void exec(const QString& sql, const QVariantMap& binds = {}) { setup->exec(sql, binds); }
    void open()
    {
        // The seeding connection is closed before the module opens the same file, so exec() has no
        // open connection after this point and seeding must come first.
        setup->close();
        dm.DbYolu = company.path();
        dm.Acilis();
    }

    // Declared first and therefore destroyed last: dm and setup are gone before the database they
    // were connected to.
    TempCompanyDb company;
    std::unique_ptr<DbConnection> setup;
    TDm dm;
};

} // namespace

// DbYolu is never assigned here. The marker "x" in glbFirmaKodu shows that Acilis returns before
// it resets or loads any company field.
TEST_F(OpeningTest, EmptyPathDoesNothing)
{
    dm.glbFirmaKodu = QStringLiteral("x");
    dm.Acilis();
    EXPECT_FALSE(dm.DbBaglanti.isOpen());
    EXPECT_FALSE(dm.Acik());
    EXPECT_EQ(dm.glbFirmaKodu, QStringLiteral("x"));
}

TEST_F(OpeningTest, TemplateOpensWithEveryPreference)
{
    exec(QStringLiteral("UPDATE sispar2 SET veri = 'ALISKUR' WHERE nitelik = 'DEFAULTKUR'"));
    exec(QStringLiteral("UPDATE sispar2 SET veri = '18' WHERE nitelik = 'DEFAULTSATISKDVORAN'"));
    // Stored with a decimal comma; the opening must turn the text into the number 0.5.
    exec(QStringLiteral("UPDATE sispar2 SET veri = '0,5' WHERE nitelik = 'DEFAULTALISKDVORAN'"));
    exec(QStringLiteral("UPDATE sispar2 SET veri = '3' WHERE nitelik = 'FinansKurTipi'"));
    exec(QStringLiteral("UPDATE sss_pr_tercihler SET veri = '2' WHERE nitelik = 'FLGSTOKEKSIDEPO'"));
    exec(QStringLiteral("UPDATE om_pr_rooter SET veri = '600.01.00001' WHERE nitelik = 'SATIS'"));
    // One fixed rate feeds two places checked below: the text "38,5" in glbSLSabitKur and the
    // number 38.5 in SabitKurUsd.
    exec(QStringLiteral("UPDATE parabirimleri SET sabitdeger = 38.5 WHERE parabirimi = 'USD'"));
    open();
    ASSERT_TRUE(dm.Acik());
    EXPECT_EQ(dm.DefaultKur, QStringLiteral("SatisKur"));
    EXPECT_DOUBLE_EQ(dm.DefaultKdvOran, 18.0);
    EXPECT_DOUBLE_EQ(dm.DefaultAlisKdvOran, 0.5);
    EXPECT_EQ(dm.FinansKurTipi, 3);
    EXPECT_EQ(dm.FLGSTOKEKSIDEPO, 2);
    EXPECT_EQ(dm.Satis, QStringLiteral("600.01.00001"));
    EXPECT_FALSE(dm.glbFirmaKodu.isEmpty());
    EXPECT_FALSE(dm.glbFirmaadi.isEmpty()) << "the firma row of COMPANY_CODE is read";
    // The order matters as much as the content: position 1 is USD here, and position 1 of
    // glbSLSabitKur holds the USD rate. Position 0 is TL with a rate of 1.
    EXPECT_EQ(dm.SLParaBirimleri,
              (QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")}));
    EXPECT_EQ(dm.glbSLSabitKur.value(0), QStringLiteral("1"));
    EXPECT_EQ(dm.glbSLSabitKur.value(1), QStringLiteral("38,5"));
    EXPECT_DOUBLE_EQ(dm.SabitKurUsd, 38.5);
    EXPECT_EQ(dm.PCOndalikSimgesi, QStringLiteral(","));
    EXPECT_EQ(dm.PCBasamakAyraci, QStringLiteral("."));
    EXPECT_EQ(dm.DbYolu, company.path()) << "a local path stays as it is";
}

TEST_F(OpeningTest, TodaysRatesAndModelPerformance)
{
    const QVariantMap today{{QStringLiteral("t"), QDate::currentDate()}};
    exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur) VALUES (:t, 'USD', 38.1, 38.2)"), today);
    exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur) VALUES (:t, 'GBP', 48.1, 48.2)"), today);
    // Subtracting 1 from the bound date gives yesterday. EUR therefore has a rate, but none for
    // today, and its two fields must stay 0 instead of taking the older one.
    exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur) VALUES (:t - 1, 'EUR', 41.1, 41.2)"),
         today);
    // Listed in the same order as the fields in got[] further down; a pair moved in one place must
    // move in the other.
    const char* pairs[][2] = {{"BASARILI", "KARLILIK LIMITI (ORAN)"}, {"BASARILI", "HIZLILIK SURESI (GUN)"},
                              {"BASARILI", "SATIS LIMITI (RPT)"},     {"STANDART", "KARLILIK LIMITI (ORAN)"},
                              {"BASARISIZ", "KARLILIK LIMITI (ORAN)"}, {"BASARISIZ", "SATIS LIMITI (ORAN)"}};
    int value = 11;
    // Values run from 11 to 16 in list order, so the fourth pair, STANDART with the profit limit,
    // stores 14 and got[3] must read 11 + 3. Distinct values expose two fields that were swapped.
    for (const auto& p : pairs)
        exec(QStringLiteral("UPDATE model_performans SET veri = :v WHERE baslik = :b AND nitelik = :n"),
             {{QStringLiteral("v"), value++}, {QStringLiteral("b"), QString::fromLatin1(p[0])},
              {QStringLiteral("n"), QString::fromLatin1(p[1])}});
    open();
    EXPECT_DOUBLE_EQ(dm.KurAlisUsd, 38.1);
    EXPECT_DOUBLE_EQ(dm.KurSatisUsd, 38.2);
    EXPECT_DOUBLE_EQ(dm.KurAlisGbp, 48.1);
    EXPECT_DOUBLE_EQ(dm.KurSatisGbp, 48.2);
    EXPECT_EQ(dm.KurAlisEur, 0.0);
    EXPECT_EQ(dm.KurSatisEur, 0.0);
    const double got[] = {dm.BasariliKarli, dm.BasariliHizli, dm.BasariliSatis,
                          dm.StandartKarli, dm.BasarisizKarli, dm.BasarisizSatis};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(got[i], 11 + i) << i;
}

// Covers three ways a numeric preference can fail: text that is no number, an empty value and a
// row that does not exist. The error must carry the key so that the faulty setting can be found.
TEST_F(OpeningTest, PreferenceThatDoesNotConvertStopsTheOpeningNamingTheKey)
{
    struct Case {
        const char* sql;
        const char* key;
    };
    const Case cases[] = {
        {"UPDATE sispar2 SET veri = 'evet' WHERE nitelik = 'NAKILONAY'", "NAKILONAY"},
        {"UPDATE sss_pr_tercihler SET veri = '' WHERE nitelik = 'FLGENTEGREGUN'", "FLGENTEGREGUN"},
        {"DELETE FROM sispar2 WHERE nitelik = 'MTSEC'", "MTSEC"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh database, so a failure can come from that one key alone.
        TempCompanyDb copy;
        {
            // The inner block ends this connection before the module opens the file.
            DbConnection s(QStringLiteral("case"));
            s.open(copy.params());
            s.exec(QString::fromLatin1(c.sql));
        }
        TDm local;
        local.DbYolu = copy.path();
        try {
            local.Acilis();
            // Records a failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.key << ": opened";
        } catch (const ConvertError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.key))) << qPrintable(e.message());
        }
        EXPECT_FALSE(local.Acik()) << c.key;
        EXPECT_FALSE(local.DbWrite.isOpen()) << c.key << ": a half-opened session stays open";
    }
}

// The path points into a subfolder that this test never creates. Acilis must show one dialog and
// then throw Abort; comparing the whole list also catches a second message.
TEST_F(OpeningTest, WrongPathSaysSoAndStopsSilently)
{
    DialogScript script;
    dm.DbYolu = company.folder() + QStringLiteral("/yok/YOK.FDB");
    EXPECT_THROW(dm.Acilis(), Abort);
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("RO açılırken problem")});
    EXPECT_FALSE(dm.Acik());
}

TEST_F(OpeningTest, SharedInsertsBindEveryFieldAndSurviveReconnection)
{
    open();
    // Reads through DbBaglanti, so rows appear once their save has committed. NULL is spelled out
    // because an empty string would otherwise look the same.
    auto aciklamalar = [&] {
        QStringList out;
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral("SELECT aciklama FROM om_hr_carihareket ORDER BY hareketno"));
        q.exec();
        while (q.next())
            out << (q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString());
        return out;
    };
    dm.writeTransaction([&] {
        TDm::CariHareketRow a;
        a.HareketNo = 1;
        a.CariNo = QStringLiteral("M001");
        a.Aciklama = QStringLiteral("Satış faturası");
        a.Borc = 100.25;
        dm.qInsCariHareketTarvenli(a);
        // Aciklama is left unset on purpose: a bind value still held from the row before would
        // show up here as its text.
        TDm::CariHareketRow b;
        b.HareketNo = 2;
        dm.qInsCariHareketTarvenli(b);
    });
    // nothing carried over from the row before
    EXPECT_EQ(aciklamalar(), (QStringList{QStringLiteral("Satış faturası"), QStringLiteral("<null>")}));

    // Statements prepared before the reconnection belong to a closed connection, so the inserts
    // below work only if they are prepared anew.
    dm.ReConn_to_DB();
    dm.writeTransaction([&] {
        TDm::CariHareketRow c;
        c.HareketNo = 3;
        c.Aciklama = QStringLiteral("yeniden");
        dm.qInsCariHareketTarvenli(c);
        TDm::BasFisRow f;
        f.HareketNo = 7;
        // KurN counts from 0 while the columns count from 1, so index 8 lands in kur9.
        f.KurN[8] = 2.5;
        dm.qinsBasFisTarvenli(f);
        TDm::DetFisRow d;
        d.HareketNo = 7;
        d.HesapNo = QStringLiteral("100.01.00001");
        d.BorcTutarYTL = 10;
        dm.qInsDetFis(d);
        // A row with nothing filled in must be accepted too.
        dm.qInsDetCariHareket({});
    });
    EXPECT_EQ(aciklamalar().size(), 3);
    EXPECT_DOUBLE_EQ(dm.DbBaglanti.scalar(QStringLiteral("SELECT kur9 FROM om_hr_basfis WHERE hareketno = 7")).toDouble(),
                     2.5);
    EXPECT_DOUBLE_EQ(dm.DbBaglanti.scalar(QStringLiteral("SELECT borctutartl FROM om_hr_detfis")).toDouble(), 10.0);
}

TEST_F(OpeningTest, SharedInsertsWriteOnlyInsideASaveAndArePreparedForEachOne)
{
    open();
    // Two entries write to om_hr_basfis. The second adds 100 to its number, giving 101 and 104
    // beside the 1 and 4 the first one left.
    const struct {
        const char* table;
        std::function<void(qint64)> insert;
    } cases[] = {
        {"om_hr_carihareket", [&](qint64 n) { TDm::CariHareketRow r; r.HareketNo = n; dm.qInsCariHareketTarvenli(r); }},
        {"om_hr_detcarihareket", [&](qint64 n) { TDm::DetCariHareketRow r; r.BorcHareketNo = n; dm.qInsDetCariHareket(r); }},
        {"om_hr_basfis", [&](qint64 n) { TDm::BasFisRow r; r.HareketNo = n; dm.qinsBasFisTarvenli(r); }},
        {"om_hr_basfis", [&](qint64 n) { TDm::BasFisRow r; r.HareketNo = n + 100; dm.qInsBasFis(r); }},
        {"om_hr_detfis", [&](qint64 n) { TDm::DetFisRow r; r.HareketNo = n; r.SiraNo = 1; dm.qInsDetFis(r); }},
    };
    const auto count = [&](const char* table) {
        return dm.DbBaglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    };
    for (const auto& c : cases) {
        // Taken anew for each entry, since the second om_hr_basfis entry starts with the two rows
        // of the first.
        const int before = count(c.table);
        // outside a save: refused, nothing written
        EXPECT_THROW(c.insert(5), Error) << c.table;
        EXPECT_EQ(count(c.table), before) << c.table;
        // prepared in a save that then ended
        dm.writeTransaction([&] { c.insert(1); });
        EXPECT_EQ(count(c.table), before + 1) << c.table;
        // and not run after it
        EXPECT_THROW(c.insert(2), Error) << c.table;
        // A refused insert must not leave a transaction open behind it.
        EXPECT_FALSE(dm.DbWrite.inTransaction()) << c.table;
        EXPECT_EQ(count(c.table), before + 1) << c.table;
        // a failed save takes its row back with it
        EXPECT_THROW(dm.writeTransaction([&] {
                         // The row is written first and the error thrown afterwards, so an
                         // unchanged count proves a rollback and not a skipped insert.
                         c.insert(3);
                         throw Error(QStringLiteral("vazgeç"));
                     }),
                     Error);
        EXPECT_EQ(count(c.table), before + 1) << c.table;
        // the next save prepares the statement again
        EXPECT_NO_THROW(dm.writeTransaction([&] { c.insert(4); })) << c.table;
        EXPECT_EQ(count(c.table), before + 2) << c.table;
    }
}

TEST_F(OpeningTest, DeadLockThenReconnectLeavesNothingBehindAndWritesWork)
{
    open();
    dm.DbWrite.startTransaction();
    // Left uncommitted: after the reconnection the old value must still be there.
    dm.DbWrite.exec(QStringLiteral("UPDATE sispar2 SET veri = 'yarım' WHERE nitelik = 'KURSAAT'"));
    dm.pDeadLock();
    dm.ReConn_to_DB();
    EXPECT_FALSE(dm.DbWrite.inTransaction());
    EXPECT_NE(dm.DbBaglanti.scalar(QStringLiteral("SELECT veri FROM sispar2 WHERE nitelik = 'KURSAAT'")).toString(),
              QStringLiteral("yarım"));
    dm.writeTransaction([&] { dm.HareketNoGuncelle(QStringLiteral("OnMhsFis"), 5); });
    // Passing 5 as the number makes the next read return 6, as text.
    EXPECT_EQ(dm.HareketNoOku(QStringLiteral("OnMhsFis")), QStringLiteral("6"));
}

TEST_F(OpeningTest, SecondPeriodStartsWithEmptyListsOnItsOwnDatabase)
{
    open();
    // Marks left in two lists; a second opening that appended instead of clearing would keep them.
    dm.SLDepoList_KartNo << QStringLiteral("01");
    dm.SLYetki_FormKod << QStringLiteral("202200");
    TempCompanyDb second;
    dm.DbYolu = second.path();
    dm.Acilis();
    EXPECT_TRUE(dm.SLDepoList_KartNo.isEmpty());
    EXPECT_TRUE(dm.SLYetki_FormKod.isEmpty());
    // Four and not eight: the currency list is rebuilt, not extended.
    EXPECT_EQ(dm.SLParaBirimleri.size(), 4);
    dm.writeTransaction([&] {
        TDm::CariHareketRow r;
        r.HareketNo = 9;
        dm.qInsCariHareketTarvenli(r);
    });
    // An independent connection to the second file proves that the insert did not go to the first
    // database.
    DbConnection check(QStringLiteral("check"));
    check.open(second.params());
    EXPECT_EQ(check.scalar(QStringLiteral("SELECT COUNT(*) FROM om_hr_carihareket")).toInt(), 1);
}

TEST_F(OpeningTest, LostReconnectionSaysWhichConnection)
{
    open();
    DialogScript script;
    const QString path = company.path();
    dm.DbBaglanti.close();
    dm.DbWrite.close();
    // Fatal on failure, because with the file still in place the reconnection would succeed and
    // the checks below would mean nothing.
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".gone")));
    EXPECT_THROW(dm.ReConn_to_DB(), Abort);
    // The comparison is case-sensitive: this text differs from the one for a failed first opening
    // in its capitals alone.
    EXPECT_EQ(script.lastShown(), QStringLiteral("RO Açılırken Problem"));
    QFile::rename(path + QStringLiteral(".gone"), path);
}
