// The shelf-life refresh over many models and movement lines (entries and sale despatches
// in two depots), against its main query run plainly in the same run. Prints the ratio
// (ours / plain); run: build/bin/bench_raf_omru [models] [movement lines]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/stock/RafOmruService.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

// Fills a company with models, cards and a year of receipts and despatches, then times one
// shelf-life refresh against the service's own main query. Cards are derived from the models and
// lines from the document headers, so the inserts have to run in this order. Statistics, the
// reconnect and the model list follow once the data is complete. The query text comes from
// anaSorgu with the same depots, so the plain side follows changes in the service.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int modeller = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int satirlar = argc > 2 ? std::atoi(argv[2]) : 500000;

    talvo::bench::BenchSirketi sirket;
    TDm& dm = sirket.dm;
    dm.DepoRoot = 1;
    bench::numbersTable(dm.DbWrite, 1000);
    for (const char* d : {"D1", "D2"})
        dm.DbWrite.exec(QStringLiteral("insert into sss_kr_depo (depokod, unvan) values ('%1', '%1')").arg(QLatin1String(d)));
    dm.DbWrite.exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan) select 'M' || (x.i * 1000 + y.i), "
                                   "'Model' from bench_n x cross join bench_n y where x.i * 1000 + y.i < %1")
                        .arg(modeller));
    // two cards per model with a shelf life
    dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, rafomru) select modelkod || "
                                   "'-' || k.i, modelkod, 'Kart', 90 from sss_kr_modelkart cross join bench_n k where k.i < 2"));
    // ten lines per document, half of them receipts and half sale despatches, over a year
    const int belgeler = satirlar / 20;
    // x.i = 1 and y.i = 234 give document 1235 in depot D1, dated 1234 mod 365 = 139 days ago.
    // Both tables get the same numbers, depots and dates. Each arg call fills the lowest number
    // left, so the count goes into %1 although %2 stands first in the text.
    for (const char* bas : {"sss_hr_basmalgiris", "sss_hr_bassevk"})
        dm.DbWrite.exec(QStringLiteral("insert into %2 (hareketno, depokod, tarih, silindi) select x.i * 1000 + y.i + 1, "
                                       "iif(mod(y.i, 2) = 0, 'D1', 'D2'), dateadd(-mod(x.i * 1000 + y.i, 365) day to "
                                       "current_date), 0 from bench_n x cross join bench_n y where x.i <= %1 / 1000 and "
                                       "x.i * 1000 + y.i < %1")
                            .arg(belgeler)
                            .arg(QLatin1String(bas)));
    for (int sira = 1; sira <= 10; ++sira)
        for (const auto& [bas, det, miktar] : {std::tuple{"sss_hr_basmalgiris", "sss_hr_detmalgiris", 5},
                                               {"sss_hr_bassevk", "sss_hr_detsevk", 2}})
            dm.DbWrite.exec(QStringLiteral("insert into %3 (hareketno, sirano, modelkod, stokkod, miktar) select "
                                           "hareketno, %1, 'M' || mod(hareketno * 7 + %1, %2), 'M' || mod(hareketno * 7 "
                                           "+ %1, %2) || '-' || mod(hareketno, 2), %5 from %4")
                                .arg(sira)
                                .arg(modeller)
                                .arg(QLatin1String(det), QLatin1String(bas))
                                .arg(miktar));
    bench::refreshStatistics(dm.DbWrite);
    dm.ReConn_to_DB();
    dm.FillModelKodList();

    RafOmruService s(dm);
    const QString depolar = QStringLiteral("D1,D2");
    MemTable mt;
    s.yenile(depolar, QDate::currentDate(), mt);   // warm the cache for both
    const double ours = bench::timeIt([&] { s.yenile(depolar, QDate::currentDate(), mt); });
    int satir = 0;
    const double plain = bench::timeIt([&] {
        SqlQuery q = dm.DbBaglanti.query(s.anaSorgu(depolar));
        q.exec();
        // Reset inside the timed block, so the count stays that of one reading.
        satir = 0;
        while (q.next())
            ++satir;
    });
    std::printf("shelf-life refresh over %d models and %d movement lines (%d rows, main query %d): ours %8.1f ms  "
                "plain main query %8.1f ms  ratio %.2f\n",
                modeller, satirlar, mt.rowCount(), satir, ours, plain, ours / plain);
    Dm = nullptr;
    return 0;
}
