// Four workstations (processes) saving invoices with their vouchers on one database at once:
// every save gets through and every number stays gap-free and unique, on the embedded engine
// and on a server. bench_concurrent_saves runs the same with 4 x 150 saves.
#include "bench/SaveLoad.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

namespace {

constexpr int kProcesses = 4;
constexpr int kSaves = 12;
constexpr int kMaxPauseMs = 30;

void saveAtOnce(const ConnectionParams& params)
{
    {
        DbConnection db(QStringLiteral("hazirlik"));
        db.open(params);
        saveload::prepareCompany(db);
    }
    const saveload::RunResult r =
        saveload::runWorkers(QStringLiteral(TALVO_SAVE_WORKER), params, kProcesses, kSaves, kMaxPauseMs);
    EXPECT_TRUE(r.errors.isEmpty()) << qPrintable(r.errors.join(u'\n'));
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.saved, kProcesses * kSaves);
    ::testing::Test::RecordProperty("retries", int(r.retries));
    std::printf("%d saves, %lld retries\n", r.saved, r.retries);
    DbConnection check(QStringLiteral("denetim"));
    check.open(params);
    const QStringList problems = saveload::numberProblems(check, kProcesses * kSaves);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
}

} // namespace

TEST(ConcurrentSavesTest, FourProcessesOnTheEmbeddedEngine)
{
    TempCompanyDb company;
    saveAtOnce(company.params());
}

TEST(ConcurrentSavesTest, FourProcessesOnAServer)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    FirebirdServer* server = FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << qPrintable(FirebirdServer::sharedError());
    TempCompanyDb company;
    saveAtOnce(server->paramsFor(company.path()));
}
