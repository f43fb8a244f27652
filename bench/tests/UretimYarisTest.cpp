// Two workstations (processes) on a loopback server take, round by round and at the same
// moment, the same 20 open pieces of one production-order line: each round one wins and the
// other is refused, no line ends over-taken or below 0. bench_uretim_yaris runs 50 rounds.
#include "bench/UretimYaris.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

TEST(UretimYarisTest, IkiIsYeriAyniParcalariSunucudaAlamaz)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    FirebirdServer* server = FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << qPrintable(FirebirdServer::sharedError());
    constexpr int kTurlar = 4;
    TempCompanyDb company;
    const ConnectionParams params = server->paramsFor(company.path());
    {
        DbConnection db(QStringLiteral("hazirlik"));
        db.open(params);
        uretimyaris::hazirla(db, kTurlar);
    }
    const uretimyaris::Sonuc r =
        uretimyaris::calistir(QStringLiteral(TALVO_URETIM_YARIS_ISCI), params, 2, kTurlar, 150);
    EXPECT_TRUE(r.hatalar.isEmpty()) << qPrintable(r.hatalar.join(u'\n'));
    EXPECT_EQ(r.alinan, kTurlar);
    EXPECT_EQ(r.reddedilen, kTurlar);
    DbConnection check(QStringLiteral("denetim"));
    check.open(params);
    const QStringList sorun = uretimyaris::sorunlar(check, kTurlar);
    EXPECT_TRUE(sorun.isEmpty()) << qPrintable(sorun.join(u'\n'));
}
