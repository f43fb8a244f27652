// The realised-production summary over many station lines: the screen's five-part summary into
// its table against the same union query counted plainly, and the seven key figures.
// Prints the ratios; run: build/bin/bench_gerceklesen_uretim [lines]
#include "bench/UretimOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "production/GerceklesenUretimService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    UretimVerisi v;
    v.istasyonlar = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // Deals the station lines out in turn to the three stations: a {no} of 6 gives A, 7 gives B
    // and 8 gives C.
    v.hareketIstasyonu = QStringLiteral("IIF(MOD({no}, 3) = 0, 'A', IIF(MOD({no}, 3) = 1, 'B', 'C'))");
    const double filled = timeIt([&] {
        uretimDoldur(dm.DbWrite, v, lines);
        // every model's route starts at A
        dm.DbWrite.exec(QStringLiteral("INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod) "
                                       "SELECT modelkod, 1, 'A' FROM sss_kr_modelkart"));
        // Comes after the route rows, so that the statistics cover them as well.
        refreshStatistics(dm.DbWrite);
    });
    std::printf("%d station lines written in %.1f s\n", lines, filled / 1000);

    const QDate bit = QDate::currentDate(), bas = bit.addDays(-30);
    QVariantMap binds;
    // Each of the five parts of the summary query has its own pair of date parameters, b0/e0 to
    // b4/e4, all bound to the same period. A change in the number of parts must change this loop
    // too.
    for (int i = 0; i < 5; ++i) {
        binds.insert(QStringLiteral("b%1").arg(i), bas);
        binds.insert(QStringLiteral("e%1").arg(i), bit);
    }
    MemTable mt;
    GerceklesenUretimService::ozetAlanlari(mt);
    GerceklesenUretimService s(dm);
    int satir = 0;
    const auto [a, b] = timePair([&] { s.ozet(bas, bit, mt); },
                                 [&] { satir = countRows(dm.DbBaglanti, GerceklesenUretimService::ozetSql(), binds); });
    std::printf("%-44s screen %8.1f ms  plain %8.1f ms  ratio %.2f (%d rows)\n", "summary, 30 days", a, b, a / b, satir);
    // Timed in a single run, and set against b, the time of the plain summary query, since the key
    // figures have no plain counterpart of their own here.
    const double c = timeIt([&] { s.rakamlar(bas, bit); });
    std::printf("%-44s figures %8.1f ms  plain %8.1f ms  ratio %.2f\n", "key figures, 30 days", c, b, c / b);
    // Asking for satir > 0 keeps an empty summary from passing as 0 == 0.
    return mt.rowCount() == satir && satir > 0 ? 0 : 1;
}
