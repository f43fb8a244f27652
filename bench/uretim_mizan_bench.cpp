// The production trial balance by station over many view rows: the whole report (grouped
// query over the movement view joined to the model card, rows with names, sort) against the
// plain grouped SUM over the view in the same run.
// Prints the ratio; run: build/bin/bench_uretim_mizan [lines]
#include "bench/UretimOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "production/UretimMizanService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    // 100 models, 1,000 stock cards, 12 stations
    UretimVerisi v;
    v.istasyonlar.clear();
    for (int i = 0; i < 12; ++i)
        v.istasyonlar << QStringLiteral("IST%1").arg(i);
    v.hareketIstasyonu = QStringLiteral("'IST' || MOD({no}, 12)");
    const double filled = timeIt([&] {
        uretimDoldur(dm.DbWrite, v, lines);
        refreshStatistics(dm.DbWrite);
    });
    std::printf("%d station lines written in %.1f s\n", lines, filled / 1000);

    const QString plain = QStringLiteral(
        "Select v.istasyonkod, sum(v.girenmiktar), sum(v.cikanmiktar), sum(v.firemiktar), sum(v.cikantutarytl) "
        "From tek_v_uretimekstre v Where v.tabloadi<>'FR' Group By v.istasyonkod");
    long gruplar = 0;
    const auto duz = [&] { gruplar = countRows(dm.DbBaglanti, plain); };
    MemTable mt;
    alanlarEkle(mt, UretimMizanService::alanlar());
    const auto rapor = [&](bool detay) { UretimMizanService(dm).hazirla({}, {0, detay, false, 0}, mt); };
    const auto [a, b] = timePair(duz, [&] { rapor(false); });
    std::printf("%-44s report %8.1f ms  plain %8.1f ms  ratio %.2f (%d rows, %ld groups)\n", "trial balance by station", b,
                a, b / a, mt.rowCount(), gruplar);
    const double c = timeIt([&] { rapor(true); });
    std::printf("%-44s report %8.1f ms  plain %8.1f ms  ratio %.2f (%d rows)\n", "trial balance by station and model", c, a,
                c / a, mt.rowCount());
    return gruplar > 0 && mt.rowCount() > 0 ? 0 : 1;
}
