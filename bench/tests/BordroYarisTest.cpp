// Two workstations (processes) on a loopback server change the same cheque receipt at once,
// 50 rounds: whoever saves second from the copy the first made stale is refused (or, having
// loaded after the first's save, saves after it), and every bordro ends with one live ledger
// row per cheque and one voucher. bench_bordro_yaris runs the same on both engines.
#include "bench/BordroYaris.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

TEST(BordroYarisTest, IkiIsYeriAyniBordroyuAyniAndaDegistirir)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    FirebirdServer* server = FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << qPrintable(FirebirdServer::sharedError());
    constexpr int kTurlar = 50;
    TempCompanyDb company;
    const ConnectionParams params = server->paramsFor(company.path());
    const QString isci = QStringLiteral(TALVO_BORDRO_YARIS_ISCI);
    bordroyaris::hazirla(isci, params, kTurlar);
    const bordroyaris::Sonuc r = bordroyaris::calistir(isci, params, 2, kTurlar, 120);
    EXPECT_TRUE(r.hatalar.isEmpty()) << qPrintable(r.hatalar.join(u'\n'));
    // every round: both saved in turn, or one saved and the other was refused
    EXPECT_EQ(r.kaydedilen + r.reddedilen, 2 * kTurlar);
    EXPECT_GE(r.kaydedilen, kTurlar);
    EXPECT_GT(r.reddedilen, 0) << "the workstations never met";
    ::testing::Test::RecordProperty("refused", r.reddedilen);
    DbConnection check(QStringLiteral("denetim"));
    check.open(params);
    const QStringList sorun = bordroyaris::sorunlar(check, kTurlar);
    EXPECT_TRUE(sorun.isEmpty()) << qPrintable(sorun.join(u'\n'));
}
