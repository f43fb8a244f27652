#include "platform/Database.h"
#include "platform/SnapshotRead.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <functional>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

namespace {

// Every case runs on the embedded engine and over TCP/IP to a private server on loopback.
enum class Mode { Embedded, Server };

const char* modeName(Mode m)
{
    return m == Mode::Server ? "Server" : "Embedded";
}

void PrintTo(Mode m, std::ostream* os)
{
    *os << modeName(m);
}

} // namespace

class DatabaseTest : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override
    {
        if (GetParam() == Mode::Server) {
            TALVO_REQUIRE_FIREBIRD_SERVER();
            server = FirebirdServer::shared();
            ASSERT_NE(server, nullptr) << qPrintable(FirebirdServer::sharedError());
        }
        company = std::make_unique<TempCompanyDb>();
        db = std::make_unique<DbConnection>(QStringLiteral("test"));
        db->open(paramsFor(company->path()));
    }
    void TearDown() override
    {
        db.reset();
        company.reset();
    }
    ConnectionParams paramsFor(const QString& file) const
    {
        return server ? server->paramsFor(file) : talvo::testing::localParams(file);
    }

    FirebirdServer* server = nullptr;
    std::unique_ptr<TempCompanyDb> company;
    std::unique_ptr<DbConnection> db;
};

INSTANTIATE_TEST_SUITE_P(Modes, DatabaseTest, ::testing::Values(Mode::Embedded, Mode::Server),
                         [](const ::testing::TestParamInfo<Mode>& info) { return modeName(info.param); });

TEST_P(DatabaseTest, TurkishTextRoundTripsUnchanged)
{
    db->exec(QStringLiteral("CREATE TABLE t_metin (id INTEGER NOT NULL, metin VARCHAR(50), "
                            "CONSTRAINT pk_t_metin PRIMARY KEY (id))"));
    const QString text = QStringLiteral("İŞĞÜÇÖı şğüçöi");
    db->exec(QStringLiteral("INSERT INTO t_metin (id, metin) VALUES (1, :m)"), {{QStringLiteral("m"), text}});
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT metin FROM t_metin WHERE id = 1")).toString(), text);
    // and as a parameter in a WHERE clause
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT id FROM t_metin WHERE metin = :m"), {{QStringLiteral("m"), text}})
                  .toInt(),
              1);
}

TEST_P(DatabaseTest, ErrorsAreToldApartBySqlCode)
{
    db->exec(QStringLiteral("CREATE TABLE t_kod (kod VARCHAR(10) NOT NULL, CONSTRAINT pk_t_kod PRIMARY KEY (kod))"));
    db->exec(QStringLiteral("INSERT INTO t_kod (kod) VALUES ('A')"));
    struct Case {
        const char* sql;
        DbErrorKind kind;
    };
    const Case cases[] = {
        {"INSERT INTO t_kod (kod) VALUES ('A')", DbErrorKind::DuplicateKey},
        {"SELEC kod FROM t_kod", DbErrorKind::SqlFault},
        {"SELECT yok FROM t_kod", DbErrorKind::SqlFault},
        {"SELECT kod FROM yok_tablo", DbErrorKind::SqlFault},
    };
    for (const Case& c : cases) {
        try {
            db->exec(QString::fromLatin1(c.sql));
            ADD_FAILURE() << c.sql << " did not fail";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.sql << " sqlcode " << e.sqlcode() << " " << qPrintable(e.message());
            EXPECT_EQ(e.className(), QStringLiteral("EDatabaseError"));
            // what the user reads: the kind in Turkish first, the statement never
            EXPECT_TRUE(e.message().startsWith(DbError::kindText(c.kind))) << qPrintable(e.message());
            EXPECT_FALSE(e.message().contains(QString::fromLatin1(c.sql), Qt::CaseInsensitive)) << c.sql;
            EXPECT_EQ(e.statement(), QString::fromLatin1(c.sql));
        }
    }
}

// A write that finds a row another transaction holds fails as a conflict: at once without a
// wait, after its time-out with one. Transactions read committed rows, so once the holder
// has committed the same statement runs again in the same transaction and counts on from the
// committed value.
TEST_P(DatabaseTest, ConcurrentUpdateIsAConflict)
{
    db->exec(QStringLiteral("CREATE TABLE t_sayac (ad VARCHAR(10) NOT NULL, deger INTEGER, "
                            "CONSTRAINT pk_t_sayac PRIMARY KEY (ad))"));
    db->exec(QStringLiteral("INSERT INTO t_sayac VALUES ('x', 0)"));
    const QString artir = QStringLiteral("UPDATE t_sayac SET deger = deger + 1 WHERE ad = 'x'");
    for (const int bekleme : {0, 1}) {
        DbConnection other(QStringLiteral("other"));
        other.setTransactionOptions(TransactionOptions{.lockTimeoutSec = bekleme});
        other.open(paramsFor(company->path()));

        db->startTransaction();
        other.startTransaction();
        db->exec(artir);
        try {
            other.exec(artir);
            ADD_FAILURE() << "no conflict, wait " << bekleme;
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::UpdateConflict) << e.sqlcode();
        }
        db->commit();
        EXPECT_EQ(other.exec(artir), 1);
        other.commit();
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT deger FROM t_sayac")).toInt(), 4);
}

// Every transaction of a connection, the driver's own per-statement ones too, reads committed
// rows and waits for a held row no longer than its time-out; the read connection only reads
// and never waits.
TEST_P(DatabaseTest, TransactionOptionsReachTheEngine)
{
    const QString sorgu = QStringLiteral(
        "SELECT mon$isolation_mode, mon$lock_timeout, mon$read_only FROM mon$transactions "
        "WHERE mon$transaction_id = CURRENT_TRANSACTION");
    const auto secenekler = [&](DbConnection& c) {
        SqlQuery q = c.query(sorgu);
        q.exec();
        EXPECT_TRUE(q.next());
        return QStringLiteral("%1 %2 %3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
    };
    // isolation 2: read committed, the latest committed version of a row
    EXPECT_EQ(secenekler(*db), QStringLiteral("2 %1 0").arg(TransactionOptions::kLockTimeoutSec));
    db->startTransaction();
    EXPECT_EQ(secenekler(*db), QStringLiteral("2 %1 0").arg(TransactionOptions::kLockTimeoutSec));
    db->rollback();
    EXPECT_TRUE(transactionOptionsInEffect());

    DbConnection okuma(QStringLiteral("okuma"));
    okuma.setTransactionOptions(TransactionOptions{.readOnly = true, .lockTimeoutSec = 0});
    okuma.open(paramsFor(company->path()));
    EXPECT_EQ(secenekler(okuma), QStringLiteral("2 0 1"));
    // set on an open connection: from its next transaction on, also after it opened again
    okuma.setTransactionOptions(TransactionOptions{.lockTimeoutSec = 7});
    EXPECT_EQ(secenekler(okuma), QStringLiteral("2 7 0"));
    okuma.reopen();
    EXPECT_EQ(secenekler(okuma), QStringLiteral("2 7 0"));
}

// A read never waits for a writer: it sees the committed row while another transaction holds
// a newer one.
TEST_P(DatabaseTest, AReadOfAHeldRowReturnsTheCommittedOneAtOnce)
{
    db->exec(QStringLiteral("CREATE TABLE t_okuma (ad VARCHAR(10) NOT NULL, deger INTEGER, "
                            "CONSTRAINT pk_t_okuma PRIMARY KEY (ad))"));
    db->exec(QStringLiteral("INSERT INTO t_okuma VALUES ('x', 1)"));
    DbConnection okuma(QStringLiteral("okuma"));
    okuma.setTransactionOptions(TransactionOptions{.readOnly = true, .lockTimeoutSec = 0});
    okuma.open(paramsFor(company->path()));

    db->startTransaction();
    db->exec(QStringLiteral("UPDATE t_okuma SET deger = 2 WHERE ad = 'x'"));
    EXPECT_EQ(okuma.scalar(QStringLiteral("SELECT deger FROM t_okuma WHERE ad = 'x'")).toInt(), 1);
    EXPECT_EQ(okuma.scalar(QStringLiteral("SELECT count(*) FROM t_okuma")).toInt(), 1);
    db->commit();
    EXPECT_EQ(okuma.scalar(QStringLiteral("SELECT deger FROM t_okuma WHERE ad = 'x'")).toInt(), 2);
    // the read connection writes nothing
    EXPECT_THROW(okuma.exec(QStringLiteral("UPDATE t_okuma SET deger = 3")), DbError);
}

// A snapshot sees the database as it stood at its start; the connection's own transactions
// read the latest committed rows again afterwards.
TEST_P(DatabaseTest, ASnapshotReadKeepsTheRowsOfItsStart)
{
    db->exec(QStringLiteral("CREATE TABLE t_anlik (ad VARCHAR(10) NOT NULL, CONSTRAINT pk_t_anlik PRIMARY KEY (ad))"));
    db->exec(QStringLiteral("INSERT INTO t_anlik VALUES ('x')"));
    DbConnection okuma(QStringLiteral("okuma"));
    okuma.setTransactionOptions(TransactionOptions{.readOnly = true, .lockTimeoutSec = 0});
    okuma.open(paramsFor(company->path()));
    const auto adet = [&] { return okuma.scalar(QStringLiteral("SELECT count(*) FROM t_anlik")).toInt(); };
    {
        SnapshotRead anlik(okuma);
        EXPECT_EQ(adet(), 1);
        db->exec(QStringLiteral("INSERT INTO t_anlik VALUES ('y')"));   // committed meanwhile
        EXPECT_EQ(adet(), 1);
        EXPECT_THROW(okuma.exec(QStringLiteral("INSERT INTO t_anlik VALUES ('z')")), DbError);
    }
    EXPECT_FALSE(okuma.inTransaction());
    EXPECT_EQ(adet(), 2);
    okuma.startTransaction();
    EXPECT_EQ(adet(), 2);
    db->exec(QStringLiteral("INSERT INTO t_anlik VALUES ('w')"));
    EXPECT_EQ(adet(), 3) << "its own transactions read committed again";
    okuma.rollback();
}

TEST_P(DatabaseTest, NamedParametersBindEveryOccurrenceAndUnboundAreNull)
{
    SqlQuery q = db->query(QStringLiteral(
        "SELECT CAST(:a AS INTEGER) + CAST(:a AS INTEGER), CAST(:b AS VARCHAR(5)) FROM rdb$database "
        "WHERE ':a' = ':a'"));
    q.bind(QStringLiteral("A"), 21).exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 42);
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_THROW(q.bind(QStringLiteral("yok"), 1), DbError);

    // a ":word" in a comment or a literal is text, not a parameter
    SqlQuery c = db->query(QStringLiteral("SELECT CAST(:saat AS VARCHAR(10)) || ' :x' -- saat 10:30 :yorum\n"
                                          "FROM rdb$database /* :blok */"));
    c.bind(QStringLiteral("saat"), QStringLiteral("10:30")).exec();
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toString(), QStringLiteral("10:30 :x"));
    EXPECT_THROW(c.bind(QStringLiteral("yorum"), 1), DbError);
}

// A column by name: any letter case, the first of two equal names, on every row; an unknown
// name is an error, never an empty value.
TEST_P(DatabaseTest, ColumnsAreFoundByNameOnEveryRow)
{
    SqlQuery q = db->query(QStringLiteral("SELECT r.rdb$relation_id AS Kimlik, 'a' AS ad, 'b' AS AD FROM rdb$relations r "
                                          "WHERE r.rdb$relation_id < 3 ORDER BY 1"));
    q.exec();
    int n = 0;
    while (q.next()) {
        EXPECT_EQ(q.value(QStringLiteral("kimlik")).toInt(), n);
        EXPECT_EQ(q.value(QStringLiteral("KIMLIK")).toInt(), n);
        EXPECT_EQ(q.str(QStringLiteral("Ad")).trimmed(), QStringLiteral("a"));
        ++n;
    }
    EXPECT_EQ(n, 3);
    EXPECT_THROW(q.value(QStringLiteral("yok")), DbError);
}

TEST_P(DatabaseTest, WrongPathFailsToConnect)
{
    DbConnection c(QStringLiteral("bad"));
    const ConnectionParams p = paramsFor(company->folder() + QStringLiteral("/yok/YOK.FDB"));
    try {
        c.open(p);
        FAIL() << "opened a missing database";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::ConnectFailed);
    }
    EXPECT_FALSE(c.isOpen());
}

TEST_P(DatabaseTest, RollbackLeavesNothing)
{
    db->exec(QStringLiteral("CREATE TABLE t_geri (id INTEGER)"));
    db->startTransaction();
    db->exec(QStringLiteral("INSERT INTO t_geri VALUES (1)"));
    db->rollback();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM t_geri")).toInt(), 0);
}

// The driver ties a statement to the transaction it was prepared in: run in another one it
// would write outside the save (or on an ended transaction handle). It is refused, and the
// refused statement leaves no row behind.
TEST_P(DatabaseTest, StatementRunsOnlyInTheTransactionItWasPreparedIn)
{
    db->exec(QStringLiteral("CREATE TABLE t_islem (id INTEGER)"));
    const QString insert = QStringLiteral("INSERT INTO t_islem VALUES (:id)");
    struct Case {
        const char* name;
        std::function<SqlQuery()> prepare;   // leaves the connection where exec() is tried
    };
    const Case cases[] = {
        {"prepared without a transaction, run inside one",
         [&] {
             SqlQuery q = db->query(insert);
             db->startTransaction();
             return q;
         }},
        {"prepared in a transaction, run after its commit",
         [&] {
             db->startTransaction();
             SqlQuery q = db->query(insert);
             db->commit();
             return q;
         }},
        {"prepared in a transaction, run in the next one",
         [&] {
             db->startTransaction();
             SqlQuery q = db->query(insert);
             db->rollback();
             db->startTransaction();
             return q;
         }},
        {"prepared before the connection was opened again",
         [&] {
             SqlQuery q = db->query(insert);
             db->reopen();
             return q;
         }},
    };
    for (const Case& c : cases) {
        SqlQuery q = c.prepare();
        try {
            q.bind(QStringLiteral("id"), 1).exec();
            ADD_FAILURE() << c.name << ": ran";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::SqlFault) << c.name;
        }
        db->commit();
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM t_islem")).toInt(), 0) << c.name;
    }

    // where it was prepared it runs, also more than once
    db->startTransaction();
    SqlQuery q = db->query(insert);
    q.bind(QStringLiteral("id"), 1).exec();
    q.bind(QStringLiteral("id"), 2).exec();
    db->commit();
    SqlQuery outside = db->query(insert);
    outside.bind(QStringLiteral("id"), 3).exec();
    outside.bind(QStringLiteral("id"), 4).exec();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT SUM(id) FROM t_islem")).toInt(), 10);
}
