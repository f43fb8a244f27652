// Four workstations (processes) saving a working day's documents at once, each taking the
// kinds in turn: no run gets stuck, no save is refused, and every number, stock quantity,
// ledger row and voucher is exact. bench_karma_yuk runs the same at length.
#include "bench/KarmaYuk.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;
namespace ky = talvo::karmayuk;

namespace {

void karisikKaydet(const ConnectionParams& p)
{
    const QList<ky::Is> isler(4, ky::Is{QStringLiteral("SKNI"), 4, 20});
    {
        DbConnection db(QStringLiteral("hazirlik"));
        db.open(p);
        ky::hazirla(db, int(isler.size()));
    }
    const ky::Sonuc r = ky::calistir(QStringLiteral(TALVO_KARMA_YUK_ISCI), p, isler);
    ASSERT_FALSE(r.takildi) << qPrintable(r.hatalar.join(u'\n'));
    EXPECT_TRUE(r.hatalar.isEmpty()) << qPrintable(r.hatalar.join(u'\n'));
    EXPECT_EQ(r.reddedilen, 0);
    EXPECT_EQ(r.kaydedilen, 16);
    for (const QChar t : {u'S', u'K', u'N', u'I'})
        EXPECT_EQ(r.turler.value(t).kaydedilen, 4) << t.toLatin1();
    DbConnection db(QStringLiteral("denetim"));
    db.open(p);
    const QStringList sorunlar = ky::sorunlar(db, r);
    EXPECT_TRUE(sorunlar.isEmpty()) << qPrintable(sorunlar.join(u'\n'));
}

} // namespace

TEST(KarmaYukTest, FourWorkstationsOnTheEmbeddedEngine)
{
    TempCompanyDb company;
    karisikKaydet(company.params());
}

TEST(KarmaYukTest, FourWorkstationsOnAServer)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    FirebirdServer* server = FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << qPrintable(FirebirdServer::sharedError());
    TempCompanyDb company;
    karisikKaydet(server->paramsFor(company.path()));
}
