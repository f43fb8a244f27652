// What only a server connection has: an account that is checked, and a server that can
// go away under its clients. The shared behaviours run in both modes in DatabaseTest.
#include "platform/ConnectionStatus.h"
#include "platform/Database.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <QObject>
#include <functional>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

TEST(ServerConnectionTest, WrongAccountIsRefused)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    FirebirdServer* server = FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << qPrintable(FirebirdServer::sharedError());
    TempCompanyDb company;
    const ConnectionParams good = server->paramsFor(company.path());
    struct Case {
        QString user;
        QString password;
    };
    const Case cases[] = {
        {good.user, QStringLiteral("masterkey")},   // the installation default must not open it
        {good.user, QString()},
        {good.user, good.password + QLatin1Char('x')},
        {QStringLiteral("YOKKULLANICI"), good.password},
    };
    for (const Case& c : cases) {
        ConnectionParams p = good;
        p.user = c.user;
        p.password = c.password;
        DbConnection conn(QStringLiteral("wrong"));
        try {
            conn.open(p);
            ADD_FAILURE() << "opened as " << qPrintable(c.user) << " / '" << qPrintable(c.password) << "'";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::ConnectFailed) << qPrintable(e.message());
        }
        EXPECT_FALSE(conn.isOpen());
    }
    DbConnection conn(QStringLiteral("right"));
    conn.open(good);
    EXPECT_TRUE(conn.isOpen());
}

TEST(ServerConnectionTest, LostServerIsAnErrorAndReopenWorksAfterRestart)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    // its own server: the shared one stays up for the other cases of this program
    FirebirdServer server;
    server.start();
    TempCompanyDb company;
    DbConnection db(QStringLiteral("lost"));
    db.open(server.paramsFor(company.path()));
    db.exec(QStringLiteral("CREATE TABLE t_kayip (id INTEGER)"));

    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO t_kayip VALUES (1)"));
    server.kill();
    try {
        db.exec(QStringLiteral("INSERT INTO t_kayip VALUES (2)"));
        ADD_FAILURE() << "no error after the server died";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.kind() == DbErrorKind::LostConnection || e.kind() == DbErrorKind::ConnectFailed)
            << e.sqlcode() << " " << qPrintable(e.message());
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_THROW(db.reopen(), DbError);   // nobody listens yet

    server.start();
    db.reopen();
    // the transaction that was cut off left nothing; the new attachment writes again
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t_kayip")).toInt(), 0);
    db.exec(QStringLiteral("INSERT INTO t_kayip VALUES (3)"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SUM(id) FROM t_kayip")).toInt(), 3);
}

// A server that goes away and comes back: every use while it is away fails as a lost
// connection (never with the statement as its message), the status says so, and the first
// use after the restart opens the connection again without the caller doing anything.
TEST(ServerConnectionTest, LostConnectionReopensOnNextUseAfterRestart)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    FirebirdServer server;
    server.start();
    TempCompanyDb company;
    DbConnection db(QStringLiteral("yeniden"));
    db.open(server.paramsFor(company.path()));
    db.exec(QStringLiteral("CREATE TABLE t_yeniden (id INTEGER)"));
    QStringList statusTexts;
    QObject::connect(&ConnectionStatus::instance(), &ConnectionStatus::changed,
                     [&](const QString& t) { statusTexts << t; });
    const QString select = QStringLiteral("SELECT COUNT(*) FROM t_yeniden");
    const auto expectLost = [&](const char* what, const std::function<void()>& fn) {
        try {
            fn();
            ADD_FAILURE() << what << ": no error while the server is away";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::LostConnection) << what << " " << qPrintable(e.message());
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Sunucu bağlantısı koptu"))) << what;
            EXPECT_FALSE(e.message().contains(QStringLiteral("t_yeniden"), Qt::CaseInsensitive)) << what;
        }
    };

    // a save cut off by the server's death
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO t_yeniden VALUES (1)"));
    server.kill();
    expectLost("insert", [&] { db.exec(QStringLiteral("INSERT INTO t_yeniden VALUES (2)")); });
    EXPECT_FALSE(db.inTransaction());
    EXPECT_TRUE(db.isLost());
    EXPECT_TRUE(ConnectionStatus::instance().anyLost());
    // every later use says the same while it is away, reads and writes
    expectLost("read", [&] { db.scalar(select); });
    expectLost("read again", [&] { db.scalar(select); });
    expectLost("transaction", [&] { db.startTransaction(); });
    EXPECT_EQ(statusTexts, QStringList{ConnectionStatus::lostText()});

    server.start();
    EXPECT_EQ(db.scalar(select).toInt(), 0) << "the cut-off save left its row";
    EXPECT_FALSE(db.isLost());
    EXPECT_FALSE(ConnectionStatus::instance().anyLost());
    EXPECT_EQ(statusTexts, (QStringList{ConnectionStatus::lostText(), QString()}));
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO t_yeniden VALUES (3)"));
    db.commit();

    // restarted while the connection stood idle: the next read and the next transaction
    // attach again by themselves
    for (const char* first : {"read", "transaction"}) {
        server.kill();
        server.start();
        if (QByteArray(first) == "read") {
            EXPECT_EQ(db.scalar(select).toInt(), 1) << first;
        } else {
            db.startTransaction();
            db.exec(QStringLiteral("INSERT INTO t_yeniden VALUES (4)"));
            db.commit();
        }
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SUM(id) FROM t_yeniden")).toInt(), 7);
    EXPECT_FALSE(ConnectionStatus::instance().anyLost());
}
