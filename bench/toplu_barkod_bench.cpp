// Cost of "Göster" of the bulk label screen over 50,000 active stock cards of 500 models
// against the same SELECT read plainly into memory, on a fresh copy of the template.
// Prints the ratio (listing / plain); run: build/bin/bench_toplu_barkod [cards]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "products/TopluBarkodService.h"

#include <QCoreApplication>
#include <vector>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Set-wise inserts keep the fill short: bench_n supplies the numbers and the cross join of two
// copies, a.i as thousands and b.i as units, numbers the cards.
void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, cinskod, unvan) SELECT 'M' || LPAD(i, 4, '0'), "
                           "'GOMLEK', 'Model ' || i FROM bench_n WHERE i < 500"));
    // Cards come in whole thousands, at least one: 50000 gives 50,000 rows, 2500 gives 2,000 and
    // 400 gives 1,000. Card 1234 becomes 'M0234-1234' of model M0234. Where b.i is a multiple of
    // 50 the card is inactive, 20 in each thousand, so 49,000 of 50,000 can be listed; these all
    // fall on models M0000, M0050 up to M0450, which have no active card.
    db.exec(QStringLiteral(
                "INSERT INTO sss_kr_stokkart (stokkod, modelkod, cinskod, nitelikveri1, nitelikveri2, barkod, aktif, ok1, "
                "tema, mmohammadde) SELECT 'M' || LPAD(MOD(a.i * 1000 + b.i, 500), 4, '0') || '-' || (a.i * 1000 + b.i), "
                "'M' || LPAD(MOD(a.i * 1000 + b.i, 500), 4, '0'), 'GOMLEK', 'RENK' || MOD(b.i, 7), 'B' || MOD(b.i, 5), "
                "'869' || LPAD(a.i * 1000 + b.i, 10, '0'), IIF(MOD(b.i, 50) = 0, 0, 1), 'OK' || MOD(b.i, 3), 'T', "
                "'Pamuk' FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(std::max(1, count / 1000)));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 50000;

    // Declared before dm, so that dm and its connections are destroyed first at the end of main.
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d stock cards written in %.1f s\n", count, filled / 1000);

    MemTable mtT;
    TopluBarkodService servis(dm);
    int plainRows = 0;
    std::vector<QVariant> bellek;
    const auto plain = [&] {
        // clear keeps the vector's capacity, so the timed runs after the warm-up do not pay for
        // growing it again.
        bellek.clear();
        plainRows = 0;
        SqlQuery q = dm.DbBaglanti.query(
            QStringLiteral("select modelkod, stokkod, nitelikveri1, nitelikveri2, barkod, ok1, ok2, ok3, ok4, ok5, "
                           "mmohammadde, mmohammaddeeng from sss_kr_stokkart where aktif = 1 order by modelkod, stokkod"));
        q.exec();
        while (q.next()) {
            // 12 is the number of columns in the SELECT above; the two change together.
            for (int c = 0; c < 12; ++c)
                bellek.push_back(q.value(c));
            ++plainRows;
        }
    };
    const auto goster = [&] { servis.goster({}, QString(), QStringLiteral("SMLXL"), QStringLiteral("YT1"), mtT); };
    // each once to warm the cache, then timed three times; the best run counts
    plain();
    goster();
    const auto [tPlain, tGoster] = bestOf(3, plain, goster);
    std::printf("Göster: %d rows (plain SELECT %d rows)\n", mtT.rowCount(), plainRows);
    std::printf("%-44s list %9.1f ms  plain %9.1f ms  ratio %.2f\n", "bulk label listing / plain SELECT", tGoster, tPlain,
                tGoster / tPlain);
    // Both ways must give the same number of active cards, otherwise the exit code is 1.
    return mtT.rowCount() == plainRows ? 0 : 1;
}
