// Cost of the warehouse card's figures (consumption, stock balance, model count, pieces
// received) for one warehouse over 1,000,000 movement lines, against the same plain SUM and
// COUNT queries run one by one in the same run. Prints the ratio (card / plain queries).
// Run: build/bin/bench_warehouse_figures [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "stock/DepoKartService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Receipts, consumption slips and transfers over ten warehouses.
void fill(DbConnection& db, int lines)
{
    const int perDoc = 1000;
    // With the default 1,000,000 lines this is 1000 documents: 500 receipts, 300 slips and the
    // remaining 200 transfers. Taking transfers as the remainder keeps the three counts adding up
    // to docs whatever the integer divisions drop.
    const int docs = std::max(3, lines / perDoc);
    const int receipts = docs / 2, slips = docs * 3 / 10, transfers = docs - receipts - slips;
    numbersTable(db, perDoc);
    const char* model = "modelkod";
    const char* modelVal = "'M' || MOD(a.i * 7 + b.i, 300)";
    // MOD(i, 7) / 6 is an integer division, so it gives 1 only when the remainder is 6: one slip
    // in seven is marked deleted and has to stay out of the consumption figure. The two warehouse
    // columns of a transfer are always one step apart (D9 pairs with D0), so no transfer stays
    // within one warehouse.
    const QList<BelgeTuru> kinds{
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "depokod, silindi", "'D' || MOD(i, 10), 0", model, modelVal,
         receipts},
        {"sss_hr_bassarf", "sss_hr_detsarf", "depokod, silindi", "'D' || MOD(i, 10), MOD(i, 7) / 6", model, modelVal,
         slips},
        {"sss_hr_basnakil", "sss_hr_detnakil", "geldigidepokod, gittigidepokod, silindi",
         "'D' || MOD(i, 10), 'D' || MOD(i + 1, 10), 0", model, modelVal, transfers},
    };
    belgeleriYaz(db, kinds, QStringLiteral("'STK' || MOD(a.i * 7 + b.i, 1000)"));
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int rounds = 5;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d movement lines written in %.1f s\n", lines, filled / 1000);

    const QVariantMap d{{QStringLiteral("depokod"), QStringLiteral("D1")}};
    // The order matters: check[0] to check[3] are compared below with sarf, bakiye, modelSayisi
    // and toplamUrun. IS DISTINCT FROM 1 also keeps slips whose silindi is NULL, which a plain <>
    // 1 would drop.
    const QString plain[] = {
        QStringLiteral("SELECT SUM(d.miktar) FROM sss_hr_detsarf d JOIN sss_hr_bassarf h ON h.hareketno = d.hareketno"
                       " WHERE h.depokod = :depokod AND h.silindi IS DISTINCT FROM 1"),
        QStringLiteral("SELECT SUM(girenmiktar - cikanmiktar) FROM sss_v_stokmiktar WHERE depokod = :depokod"),
        QStringLiteral("SELECT COUNT(DISTINCT modelkod) FROM sss_v_stokhareket WHERE depokod = :depokod"),
        QStringLiteral("SELECT SUM(girenmiktar) FROM sss_v_stokmiktar WHERE depokod = :depokod"),
    };
    DepoKartService service(dm);
    DepoRakamlari r;
    double check[4] = {};
    auto runCard = [&] { r = service.rakamlar(QStringLiteral("D1")); };
    auto runPlain = [&] {
        for (int i = 0; i < 4; ++i)
            check[i] = dm.DbBaglanti.scalar(plain[i], d).toDouble();
    };
    // each once to warm the cache, then timed
    runCard();
    runPlain();
    double tCard = 0, tPlain = 0;
    // Both ways run in each round, so a slow spell of the machine falls on both sums and mostly
    // cancels out of the ratio.
    for (int i = 0; i < rounds; ++i) {
        tCard += timeIt(runCard);
        tPlain += timeIt(runPlain);
    }
    std::printf("warehouse D1: %s, models %s, received %s\n", qPrintable(r.sarfDepoMetni()),
                qPrintable(r.modelSayisiMetni()), qPrintable(r.toplamUrunMetni()));
    std::printf("%-44s card %9.1f ms  plain %9.1f ms  ratio %.2f\n", "figures of one warehouse (per read)",
                tCard / rounds, tPlain / rounds, tCard / tPlain);
    // The comparison is exact, with no tolerance, on the values left by the last round. The exit
    // code depends on this match alone, never on the timing.
    const bool same = r.sarf == check[0] && r.bakiye == check[1] && double(r.modelSayisi) == check[2]
        && r.toplamUrun == check[3];
    return same ? 0 : 1;
}
