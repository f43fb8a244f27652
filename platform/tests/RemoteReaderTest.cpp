// Reading a database on a server that a user typed in: typed values, one snapshot until
// refreshed, and an account that only ever goes out by SRP.
#include "platform/RemoteReader.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/SmtpFake.h"
#include "platform/testing/TestDb.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

#include <mutex>
#include <poll.h>
#include <sys/socket.h>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::LoopbackServer;
using talvo::testing::TempCompanyDb;

// Two connections share one database: yazan writes through DbConnection and r reads through
// RemoteReader. That split lets the test commit behind the reader's back and watch when the change
// shows up.
TEST(RemoteReaderTest, ReadsTypedValuesInOneSnapshotUntilRefreshed)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    FirebirdServer* server = FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << qPrintable(FirebirdServer::sharedError());
    TempCompanyDb company;
    const ConnectionParams p = server->paramsFor(company.path());
    DbConnection yazan(QStringLiteral("yazan"));
    yazan.open(p);
    yazan.exec(QStringLiteral("create table t_kaynak (kod varchar(20), adet integer, fiyat numeric(10,2), "
                              "oran double precision, gun date, saat time, an timestamp)"));
    yazan.exec(QStringLiteral("insert into t_kaynak values ('ŞİŞLİ-01', 7, 12.35, 0.125, '2026-03-01', '09:30:15', "
                              "'2026-03-01 09:30:15')"));
    // Leaves adet out, so this row holds the NULL that is read back further down.
    yazan.exec(QStringLiteral("insert into t_kaynak (kod, gun) values ('B', '2026-02-01')"));

    // Opened after both rows are written, so they belong to the snapshot that the first reads see.
    RemoteReader r;
    r.open(p);
    ASSERT_TRUE(r.isOpen());
    const QString sql = QStringLiteral("select kod, adet, fiyat, oran, gun, saat, an from t_kaynak "
                                       "where gun >= ? and kod like ? order by kod");
    // Values bind to the question marks in list order. The first row passes both conditions
    // (2026-03-01 is after 2026-02-15, and the code starts with Ş); row B fails both, so exactly
    // one row comes back.
    const QList<QVariantMap> rows = r.select(sql, {QDate(2026, 2, 15), QStringLiteral("Ş%")});
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& a = rows.first();
    EXPECT_EQ(a.value(QStringLiteral("kod")).toString(), QStringLiteral("ŞİŞLİ-01"));
    // The type is checked apart from the value because toInt() would also convert a string "7".
    EXPECT_EQ(a.value(QStringLiteral("adet")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(a.value(QStringLiteral("adet")).toInt(), 7);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("fiyat")).toDouble(), 12.35);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("oran")).toDouble(), 0.125);
    EXPECT_EQ(a.value(QStringLiteral("gun")).toDate(), QDate(2026, 3, 1));
    EXPECT_EQ(a.value(QStringLiteral("saat")).toTime(), QTime(9, 30, 15));
    EXPECT_EQ(a.value(QStringLiteral("an")).toDateTime(), QDateTime(QDate(2026, 3, 1), QTime(9, 30, 15)));

    const QList<QVariantMap> bos = r.select(QStringLiteral("select kod, adet, gun from t_kaynak where kod = ?"),
                                            {QStringLiteral("B")});
    ASSERT_EQ(bos.size(), 1);
    // toInt() on an invalid QVariant gives 0, so only isValid() can tell a NULL from a stored
    // zero.
    EXPECT_FALSE(bos.first().value(QStringLiteral("adet")).isValid()) << "NULL stays NULL, not 0";

    // a later commit is seen only after refresh(): the reads of one run agree with each other
    yazan.exec(QStringLiteral("insert into t_kaynak (kod) values ('C')"));
    const QString say = QStringLiteral("select count(*) n from t_kaynak");
    // Row C is already in the table, but the count stays at 2 until refresh() moves the reader on.
    EXPECT_EQ(r.select(say).first().value(QStringLiteral("n")).toInt(), 2);
    r.refresh();
    EXPECT_EQ(r.select(say).first().value(QStringLiteral("n")).toInt(), 3);

    EXPECT_THROW(r.select(QStringLiteral("select kod from t_kaynak where kod = ?"), {}), DbError)
        << "a missing parameter is refused";
    // Caught by hand rather than with EXPECT_THROW because the kind matters too: a bad statement
    // must be reported as SqlFault, not as a connection problem.
    try {
        r.select(QStringLiteral("select yok from t_kaynak"));
        ADD_FAILURE() << "an unknown column was read";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::SqlFault) << qPrintable(e.message());
    }
    r.close();
    EXPECT_FALSE(r.isOpen());
}

TEST(RemoteReaderTest, AnEmptyAddressOrAWrongAccountDoesNotOpen)
{
    struct Case {
        const char* ad;
        ConnectionParams p;
    };
    // The fields are path, server, user and password, in that order. These cases come ahead of the
    // server requirement because they need no running Firebird.
    const Case cases[] = {
        {"no server", {QStringLiteral("/veri/SUBE.FDB"), QString(), QStringLiteral("SYSDBA"), QStringLiteral("x")}},
        {"blank server", {QStringLiteral("/veri/SUBE.FDB"), QStringLiteral("  "), QStringLiteral("SYSDBA"), QStringLiteral("x")}},
        {"no path", {QString(), QStringLiteral("127.0.0.1"), QStringLiteral("SYSDBA"), QStringLiteral("x")}},
    };
    for (const Case& c : cases) {
        // A new reader for each case, so isOpen() cannot reflect an earlier attempt.
        RemoteReader r;
        try {
            r.open(c.p);
            ADD_FAILURE() << c.ad << ": opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::ConnectFailed) << c.ad;
        }
        EXPECT_FALSE(r.isOpen()) << c.ad;
    }

    TALVO_REQUIRE_FIREBIRD_SERVER();
    FirebirdServer* server = FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << qPrintable(FirebirdServer::sharedError());
    TempCompanyDb company;
    ConnectionParams p = server->paramsFor(company.path());
    // Path, server and user stay correct; only one extra character in the password can cause the
    // refusal.
    p.password += QLatin1Char('x');
    RemoteReader r;
    EXPECT_THROW(r.open(p), DbError);
    EXPECT_FALSE(r.isOpen());
}

// A listener that keeps the client's first packet and hangs up: what a hostile server
// would get of the account before it answers anything.
TEST(RemoteReaderTest, TheAccountGoesOutBySrpOnly)
{
    // Both are declared before the listener, whose handler holds references to them, so they are
    // destroyed after it. The mutex guards alinan between the handler and the test body.
    std::mutex m;
    QByteArray alinan;
    LoopbackServer sahte([&](int fd) {
        QByteArray buf;
        char tmp[4096];
        pollfd pfd{fd, POLLIN, 0};
        // Reading ends after 8192 bytes, after two seconds of silence, when the peer closes, or
        // once a plugin name has been seen.
        while (buf.size() < 8192 && ::poll(&pfd, 1, 2000) > 0) {
            const ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
            if (n <= 0)
                break;
            buf.append(tmp, int(n));
            // Searches everything received so far, not just the last piece, because TCP may split
            // a name across two reads.
            if (buf.contains("Srp") || buf.contains("Legacy"))
                break;
        }
        std::lock_guard<std::mutex> l(m);
        alinan += buf;
    });
    RemoteReader r;
    // Firebird takes host/port in the server part, which sends the client to the listener's own
    // port.
    const ConnectionParams p{QStringLiteral("/veri/SUBE.FDB"), QStringLiteral("127.0.0.1/%1").arg(sahte.port()),
                             QStringLiteral("SYSDBA"), QStringLiteral("gizliparola")};
    // The listener never sends an answer, so the attachment cannot succeed.
    EXPECT_THROW(r.open(p), DbError);
    std::lock_guard<std::mutex> l(m);
    // This check gives the next three their meaning: with nothing captured, they would all pass.
    EXPECT_TRUE(alinan.contains("Srp")) << "the client's plugin list was not seen: " << alinan.toHex().constData();
    EXPECT_FALSE(alinan.contains("Legacy_Auth"));
    EXPECT_FALSE(alinan.contains("Win_Sspi"));
    EXPECT_FALSE(alinan.contains("gizliparola"));
}
