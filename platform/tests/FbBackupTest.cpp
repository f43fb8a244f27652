/*
 * Backs up a company database through streamBackup, restores it with restoreBackup and checks the
 * row that was written, once with the embedded engine and once through a server. The fixture picks
 * the connection parameters for the mode, so both test bodies stay the same. The callback that
 * receives the pieces also controls the backup: returning false cancels it.
 */
#include "platform/FbBackup.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

namespace {

enum class Mode { Embedded, Server };

void PrintTo(Mode m, std::ostream* os)
{
    *os << (m == Mode::Server ? "Server" : "Embedded");
}

class FbBackupTest : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so in Server mode the body can
        // rely on server being set.
        if (GetParam() == Mode::Server) {
            TALVO_REQUIRE_FIREBIRD_SERVER();
            server = FirebirdServer::shared();
            ASSERT_NE(server, nullptr) << qPrintable(FirebirdServer::sharedError());
        }
        ASSERT_TRUE(dir.isValid());
    }
    ConnectionParams paramsFor(const QString& file) const
    {
        return server ? server->paramsFor(file) : talvo::testing::localParams(file);
    }

    // Null in Embedded mode; paramsFor uses this to choose between local and server parameters.
    FirebirdServer* server = nullptr;
    TempCompanyDb company;
    QTemporaryDir dir;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Modes, FbBackupTest, ::testing::Values(Mode::Embedded, Mode::Server),
                         [](const auto& info) { return info.param == Mode::Server ? "Server" : "Embedded"; });

TEST_P(FbBackupTest, TheStreamedBackupOfAnOpenDatabaseRestoresWithItsRows)
{
    DbConnection db(QStringLiteral("acik"));
    db.open(paramsFor(company.path()));
    db.startTransaction();
    db.exec(QStringLiteral("insert into ayarlar (ayar, deger) values ('yedek', 'Çağrı')"));
    // The row must be committed before the backup starts, or the backup would not see it. The
    // connection itself stays open.
    db.commit();

    QByteArray backup;
    int pieces = 0;
    ASSERT_TRUE(streamBackup(paramsFor(company.path()), [&](const char* d, qsizetype n) {
        backup.append(d, n);
        ++pieces;
        return true;
    }));
    EXPECT_GT(pieces, 1) << "the backup arrives in pieces";
    const QString fbk = dir.filePath(QStringLiteral("a.fbk"));
    QFile f(fbk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(backup);
    // Closing flushes the buffered data, so the restore finds the complete file.
    f.close();

    // the restore reads the file where the engine runs: here the same machine
    const ConnectionParams target = paramsFor(dir.filePath(QStringLiteral("B.FDB")));
    restoreBackup(fbk, target);
    DbConnection restored(QStringLiteral("geri"));
    restored.open(target);
    EXPECT_EQ(restored.scalar(QStringLiteral("select deger from ayarlar where ayar = 'yedek'")).toString(),
              QStringLiteral("Çağrı"));
    // The target exists now because the first restore created it.
    EXPECT_THROW(restoreBackup(fbk, target), DbError) << "an existing database is not overwritten";
}

TEST_P(FbBackupTest, ACancelledBackupStopsAndAMissingDatabaseIsAnError)
{
    int pieces = 0;
    // The first piece gives 1 < 2 and continues, the second gives 2 < 2 and stops, so exactly two
    // calls are expected.
    EXPECT_FALSE(streamBackup(paramsFor(company.path()), [&](const char*, qsizetype) { return ++pieces < 2; }));
    EXPECT_EQ(pieces, 2);
    // the engine is free again: a full backup follows
    EXPECT_TRUE(streamBackup(paramsFor(company.path()), [](const char*, qsizetype) { return true; }));

    // A missing database throws, so a false result remains the sign of a cancelled backup.
    EXPECT_THROW(streamBackup(paramsFor(dir.filePath(QStringLiteral("YOK.FDB"))),
                              [](const char*, qsizetype) { return true; }),
                 DbError);
}
