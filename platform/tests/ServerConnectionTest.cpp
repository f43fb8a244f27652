// What only a server connection has: an account that is checked, and a server that can
// go away under its clients. The shared behaviours run in both modes in DatabaseTest.
#include "platform/Database.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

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
