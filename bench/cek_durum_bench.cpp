// Cost of the cheque status report's run (current positions with the bordro that created
// them, each cheque's first source read through its serial, amounts converted by the
// bordro's own rates, the group figures of "Son Durum Hesap No" in a first pass, the rows
// with their titles in a second) over 200,000 position rows of 40,000 bordros in four
// currencies, against the plain current-position query read row by row.
// Prints the ratio; run: build/bin/bench_cek_durum [position rows]
#include "bench/CekKonumOrtak.h"
#include "cheques/BordroService.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/CekDurumService.h"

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
    dm.MusteriRoot = dm.SaticiRoot = 1;   // every source account in the rights
    const double filled = timeIt([&] { cekKonumlariYaz(dm.DbWrite, count); });
    std::printf("%d position rows written in %.1f s\n", count, filled / 1000);

    CekDurumFiltresi f;
    f.gruplama = 1;
    f.dokumPB = QStringLiteral("USD");
    CekDurumService s(dm);
    const QString plain = BordroService::guncelKonumSql(cekAraci());
    MemTable mt;
    KurEksigi eksik;
    CekDurumService::Toplam genel;
    int nPlain = 0;
    const auto [tPlain, tRun] = bestOf(3, [&] { nPlain = readRows(dm.DbBaglanti, plain, 3); },
                                       [&] { s.topla(f, mt, eksik, genel); });
    std::printf("status rows: %d (current positions %d)\n", mt.rowCount(), nPlain);
    std::printf("%-44s run %9.1f ms  plain %9.1f ms  ratio %.2f\n", "cheque status run / current positions", tRun, tPlain,
                tRun / tPlain);
    return mt.rowCount() == nPlain && nPlain > 0 ? 0 : 1;
}
