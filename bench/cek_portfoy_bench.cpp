// Cost of the cheque portfolio screen's run (current positions with their last bordro, the
// output-currency factor per row rounded in the query, titles) over 200,000 position rows of
// 40,000 bordros in four currencies, every position ticked, against the plain current-position
// query read row by row; on a fresh copy of the template.
// Prints the ratio; run: build/bin/bench_cek_portfoy [position rows]
#include "bench/BenchOrtak.h"
#include "cheques/BordroService.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/CekSenetPortfoyService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Five cheques per bordro; one bordro in fifty deleted, one row in four retired.
void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    const int bordros = std::max(1, count / 5);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_hr_bascek (bordrono, cektip, tarih, geldigikartno, gittigikartno, parabirimi, "
                           "karsiliksiz, drm, silindi, kur1, kur2, kur3) "
                           "SELECT a.i * 1000 + b.i + 1, MOD(b.i, 11), DATE '2025-01-01' + MOD(b.i, 300), 'M' || MOD(a.i, 90), "
                           "'101.01.' || LPAD(MOD(b.i, 40), 5, '0'), DECODE(MOD(b.i, 4), 0, 'TL', 1, 'USD', 2, 'EUR', 'GBP'), "
                           "'0', '1', IIF(MOD(b.i, 50) = 0, 1, 0), 32, 35, 40 "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(bordros));
    db.exec(QStringLiteral("INSERT INTO om_hr_detcekgiris (bordrono, sirano, belgeno, cekno, tutar, vade, sonyerno, "
                           "sonyerhesapno, sonbordrono, sondurum) SELECT MOD(a.i * 1000 + b.i, %1) + 1, "
                           "(a.i * 1000 + b.i) / %1 + 1, 'M' || (a.i * 1000 + b.i), b.i, 100 + b.i, "
                           "DATE '2025-06-01' + MOD(a.i, 200), DECODE(MOD(a.i, 3), 0, 'PORTFOY', 1, 'BANKA', 'CARI'), "
                           "'101.01.' || LPAD(MOD(b.i, 40), 5, '0'), MOD(a.i * 1000 + b.i, %1) + 1, IIF(MOD(b.i, 4) = 0, 0, 1) "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %2 / 1000 and a.i * 1000 + b.i < %2")
                .arg(bordros)
                .arg(count));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 200000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.FinansKurTipi = 0;
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d position rows written in %.1f s\n", count, filled / 1000);

    PortfoyFiltresi f;
    f.yerler = kPortfoyYerleri;
    f.dokumPB = QStringLiteral("USD");
    CekSenetPortfoyService s(dm, ozelCekEkrani());
    const QString plain = BordroService::guncelKonumSql(cekAraci());
    MemTable mt;
    KurEksigi eksik;
    int nPlain = 0;
    const auto [tPlain, tRun] = bestOf(3, [&] { nPlain = readRows(dm.DbBaglanti, plain, 3); },
                                       [&] { s.oku(mt, f, eksik); });
    std::printf("portfolio rows: %d (current positions %d)\n", mt.rowCount(), nPlain);
    std::printf("%-44s run %9.1f ms  plain %9.1f ms  ratio %.2f\n", "portfolio run / current positions", tRun, tPlain,
                tRun / tPlain);
    return mt.rowCount() == nPlain && nPlain > 0 ? 0 : 1;
}
