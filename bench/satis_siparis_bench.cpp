// The sales order's number list within the account rights (navigation and the number lookup
// read it) over many orders, against a plain SELECT of the same numbers in the same run.
// Prints the ratio (ours / plain); run: build/bin/bench_satis_siparis [orders]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "sales/SatisSiparisService.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;

    talvo::bench::BenchSirketi sirket;
    TDm& dm = sirket.dm;
    bench::numbersTable(dm.DbWrite, 1000);
    // 200 customers; the user may see the first 150
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) select '120', "
                                   "lpad(i, 4, '0'), 'Müşteri ' || i, 'TL' from bench_n where i < 200"));
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum) select "
                                   "x.i * 1000 + y.i + 1, 'M' || lpad(mod(x.i * 1000 + y.i, 200), 4, '0'), "
                                   "current_date, 0 from bench_n x cross join bench_n y where x.i <= %1 / 1000 and x.i * 1000 + y.i < %1")
                        .arg(n));
    bench::refreshStatistics(dm.DbWrite);
    dm.ReConn_to_DB();
    dm.FillCariList();
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    dm.MusteriRoot = 0;
    dm.SaticiRoot = 0;
    for (int i = 0; i < 150; ++i)
        dm.SLMusteriKartYetki << QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0'));

    SiparisService sv(dm, satisSiparisTuru());
    sv.numaralar();   // warm the cache for both
    int bizim = 0;
    const double ours = bench::timeIt([&] { bizim = int(sv.numaralar().size()); });
    int duz = 0;
    const double plain = bench::timeIt([&] {
        duz = bench::countRows(dm.DbBaglanti,
                               QStringLiteral("select hareketno from sss_hr_bassatissiparis where "
                                              "cast(substring(carino from 2) as integer) < 150 order by hareketno"));
    });
    std::printf("sales-order numbers within the account rights over %d orders (%d listed, plain %d): ours %8.1f ms  "
                "plain SELECT %8.1f ms  ratio %.2f\n",
                n, bizim, duz, ours, plain, ours / plain);
    Dm = nullptr;
    return 0;
}
