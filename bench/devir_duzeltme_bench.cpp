// Cost of the opening-balance corrections' list from the menu (every account's carry-over
// rows of the open period with the account names) over 20,000 accounts against the plain
// SELECT of the same rows, on a fresh copy of the template.
// Prints the ratio (list / plain); run: build/bin/bench_devir_duzeltme [accounts]
#include "accounts/DevirDuzeltmeService.h"
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Cards, one carry-over row per account and currency pair, and ordinary rows beside them.
void fill(DbConnection& db, int hesap)
{
    numbersTable(db, 1000);
    const int binler = std::max(1, hesap / 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, mstip) SELECT '120', "
                           "LPAD(a.i * 1000 + b.i, 6, '0'), 'MÜŞTERİ ' || (a.i * 1000 + b.i), 'TOP' "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(binler));
    db.exec(QStringLiteral("INSERT INTO om_hr_carihareket (hareketno, carino, tarih, aciklama, parabirimi, borc, alacak, "
                           "kur1, kur2, kur3, drm, silindi) SELECT a.i * 1000 + b.i + 1, 'M' || LPAD(a.i * 1000 + b.i, 6, '0'), "
                           "DATE '2026-01-01', IIF(c.i = 0, '2026 DEVRİ', 'SATIŞ'), IIF(MOD(b.i, 2) = 0, 'TL', 'USD'), "
                           "MOD(b.i, 7) * 100, 0, 30, 33, 38, '1', 0 "
                           "FROM bench_n a CROSS JOIN bench_n b CROSS JOIN bench_n c WHERE a.i < %1 AND c.i < 5")
                .arg(binler));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int hesap = argc > 1 ? std::atoi(argv[1]) : 20000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.glbFirmadonem = QStringLiteral("2026");
    const double filled = timeIt([&] { fill(dm.DbWrite, hesap); });
    std::printf("%d accounts with carry-over rows written in %.1f s\n", hesap, filled / 1000);

    DevirDuzeltmeService servis(dm);
    MemTable mt;
    int plainRows = 0;
    const auto plain = [&] {
        const QString sql = QStringLiteral(
            "select tarih, hareketno, carino, parabirimi, borc, alacak, kur1, kur2, kur3 from om_hr_carihareket "
            "where silindi = 0 and aciklama = :a");
        plainRows = readRows(dm.DbBaglanti, sql, 9, {{QStringLiteral("a"), QStringLiteral("2026 DEVRİ")}});
    };
    const auto list = [&] { servis.oku({}, {}, mt); };
    plain();
    list();
    const auto [tPlain, tList] = bestOf(3, plain, list);
    std::printf("carry-over rows: %d (plain SELECT %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s list %9.1f ms  plain %9.1f ms  ratio %.2f\n", "corrections list / plain SELECT", tList, tPlain,
                tList / tPlain);
    return mt.rowCount() == plainRows ? 0 : 1;
}
