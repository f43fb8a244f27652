// The critical stock report as the main menus' warning runs it (target warehouse, no source,
// "Hedef Depo Eksi Olanlar") over many movement rows, against the same plain grouped SELECT
// over the stock view in the same run. Prints the ratio (ours / plain);
// run: build/bin/bench_kritik_stok [movement rows]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "stock/KritikStokService.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;

    talvo::bench::BenchSirketi sirket;
    TDm& dm = sirket.dm;
    bench::numbersTable(dm.DbWrite, 1000);
    // 5,000 stock cards with a level in D1; receipts of one line each, spread over D1 and D2
    dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) select "
                                   "'S' || (x.i * 1000 + y.i), 'M' || mod(y.i, 100), 'Kart', 'T' from bench_n x "
                                   "cross join bench_n y where x.i < 5"));
    dm.DbWrite.exec(QStringLiteral("insert into sss_pr_kritik (cinskod, stokkod, depokod, miktar) select 'T', stokkod, "
                                   "'D1', iif(mod(char_length(stokkod), 2) = 0, 150, 60) from sss_kr_stokkart"));
    const int basliklar = n / 10;
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih, silindi) select "
                                   "x.i * 1000 + y.i + 1, iif(mod(y.i, 2) = 0, 'D1', 'D2'), current_date, 0 from bench_n x "
                                   "cross join bench_n y where x.i <= %1 / 1000 and x.i * 1000 + y.i < %1")
                        .arg(basliklar));
    for (int sira = 1; sira <= 10; ++sira)
        dm.DbWrite.exec(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, modelkod, stokkod, miktar) "
                                       "select hareketno, %1, 'M', 'S' || mod(hareketno * 7 + %1, 5000), 1 "
                                       "from sss_hr_basmalgiris")
                            .arg(sira));
    bench::refreshStatistics(dm.DbWrite);
    dm.ReConn_to_DB();
    dm.FillStokKodList();
    dm.FillModelKodList();

    KritikStokService s(dm);
    KritikStokService::RaporFiltre f;
    f.hedef = QStringLiteral("D1");
    f.baraj = 1;
    MemTable mt;
    s.rapor(f, mt);   // warm the cache for both
    const double ours = bench::timeIt([&] { s.rapor(f, mt); });
    int satir = 0;
    const double plain = bench::timeIt([&] {
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select e.stokkod, sum(e.girenmiktar - e.cikanmiktar) from sss_v_stokmiktar e where e.depokod = 'D1' "
            "group by e.stokkod"));
        q.exec();
        satir = 0;
        while (q.next())
            ++satir;
    });
    std::printf("critical stock warning run over %d movement rows (%d listed, %d grouped): ours %8.1f ms  plain "
                "SELECT %8.1f ms  ratio %.2f\n",
                n, mt.rowCount(), satir, ours, plain, ours / plain);
    Dm = nullptr;
    return 0;
}
