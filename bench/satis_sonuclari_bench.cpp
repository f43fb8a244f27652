// The refresh of the whole of the sales results without its window (the country correction,
// the grand total, the continents, the customers by title, the models and the representatives
// with their "Diğer" rows) over despatch lines of 5,000 accounts, against the plain grouped SUM
// per continent of the same lines. Prints the ratio; run:
// build/bin/bench_satis_sonuclari [despatch lines = 200,000] [accounts = 5,000]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/sales/SatisSonuclari.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Accounts in 80 provinces of 50 countries on the seven continents (every tenth country
// without one); despatches of ten lines to them, one in a hundred without a country, a few
// to countries nobody defined, 2,000 models, 20 representatives.
void fill(DbConnection& db, int lines, int accounts)
{
    const int perDoc = 10;
    const int docs = std::max(10, lines / perDoc);
    numbersTable(db, std::max(docs, accounts));
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, il) SELECT '120', LPAD(i, 6, '0'), "
                           "'Cari ' || i, 'IL' || MOD(i, 80) FROM bench_n WHERE i < %1")
                .arg(accounts));
    db.exec(QStringLiteral("INSERT INTO sss_kr_ulketanim (id, adi, unvan, kitaid) SELECT i + 1, 'Ulke ' || i, "
                           "'ULKE' || i, IIF(MOD(i, 10) = 9, NULL, MOD(i, 7) + 1) FROM bench_n WHERE i < 50"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_iltanim (id, adi, unvan, kitaid, ulkeid) SELECT i + 1, 'Il ' || i, "
                           "'IL' || i, MOD(MOD(i, 50), 7) + 1, MOD(i, 50) + 1 FROM bench_n WHERE i < 80"));
    db.exec(QStringLiteral("INSERT INTO sss_hr_bassevk (hareketno, tarih, depokod, carino, ulke, musteritemsilci, "
                           "silindi) SELECT i + 1, DATE '2026-01-01' + MOD(i, 365), 'D0', 'M' || LPAD(MOD(i, %2), 6, "
                           "'0'), IIF(MOD(i, 100) = 0, '', 'ULKE' || MOD(i, 53)), 'MT' || MOD(i, 20), 0 FROM bench_n "
                           "WHERE i < %1")
                .arg(docs)
                .arg(accounts));
    db.exec(QStringLiteral("INSERT INTO sss_hr_detsevk (hareketno, sirano, stokkod, modelkod, miktar) SELECT a.i + 1, "
                           "b.i + 1, 'S', 'MD' || MOD(a.i * 7 + b.i, 2000), 1 + MOD(b.i, 5) FROM bench_n a CROSS JOIN "
                           "bench_n b WHERE a.i < %1 AND b.i < %2")
                .arg(docs)
                .arg(perDoc));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int accounts = argc > 2 ? std::atoi(argv[2]) : 5000;
    BenchSirketi sirket;
    TDm& dm = sirket.dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines, accounts); });
    std::printf("%d despatch lines of %d accounts written in %.1f s\n", lines, accounts, filled / 1000);

    int kitalar = 0;
    const auto duz = [&] {
        dm.DbBaglanti.startTransaction();
        kitalar = readRows(dm.DbBaglanti,
                           QStringLiteral("select kt.id, kt.adi, sum(ds.miktar) from sss_hr_bassevk bs join "
                                          "sss_hr_detsevk ds on ds.hareketno = bs.hareketno join sss_kr_ulketanim uk "
                                          "on uk.unvan = bs.ulke join sss_kr_kitatanim kt on kt.id = uk.kitaid where "
                                          "bs.silindi = 0 group by kt.id, kt.adi"),
                           3);
        dm.DbBaglanti.rollback();
    };
    MemTable mtKitalar, mtUlkeler, mtIller, mtCariler, mtModeller, mtMT;
    const SatisSonucListeleri l{&mtKitalar, &mtUlkeler, &mtIller, &mtCariler, &mtModeller, &mtMT};
    SatisSonuclariService::alanlar(l);
    const auto yenile = [&] {
        SatisSonuclariService s(dm);
        s.ulkeDuzelt();
        s.giris(l);
    };
    const auto [tDuz, tYenile] = timePair(duz, yenile);
    std::printf("%-44s run %8.1f ms  plain %8.1f ms  ratio %.2f (%d continents, %d customers, %d models, %d "
                "representatives)\n",
                "sales results refresh", tYenile, tDuz, tYenile / tDuz, mtKitalar.rowCount(), mtCariler.rowCount(),
                mtModeller.rowCount(), mtMT.rowCount());
    Dm = nullptr;
    return mtKitalar.rowCount() == kitalar && kitalar > 0 && mtCariler.rowCount() > 0 ? 0 : 1;
}
