// Cost of the cheque portfolio screen's run (current positions with their last bordro, the
// output-currency factor per row rounded in the query, titles) over 200,000 position rows of
// 40,000 bordros in four currencies, every position ticked, against the plain current-position
// query read row by row; on a fresh copy of the template.
// Prints the ratio; run: build/bin/bench_cek_portfoy [position rows]
#include "bench/CekKonumOrtak.h"
#include "cheques/BordroService.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/CekSenetPortfoyService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 200000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.FinansKurTipi = 0;
    const double filled = timeIt([&] { cekKonumlariYaz(dm.DbWrite, count); });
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
