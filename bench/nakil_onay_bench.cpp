// The transfer approval list over many transfers against the plain SELECT of the same rows
// (the pending transfers into one warehouse, lines summed). Prints the ratio (ours / plain);
// run: build/bin/bench_nakil_onay [transfers]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "stock/movements/NakilOnayService.h"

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
    // The user name has to equal the kullaniciadi of the sss_pr_deponakil row written below, which
    // ties this user to warehouse D3.
    dm.glbKullaniciAdi = QStringLiteral("U");
    bench::numbersTable(dm.DbWrite, 1000);
    dm.DbWrite.exec(QStringLiteral("insert into sss_pr_deponakil (depokod, kullaniciadi) values ('D3', 'U')"));
    // every tenth transfer goes into D3, a third of those still pending; two lines each
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_basnakil (hareketno, geldigidepokod, gittigidepokod, tarih, "
                                   "onay, silindi) select x.i * 1000 + y.i + 1, 'D1', "
                                   "iif(mod(y.i, 10) = 0, 'D3', 'D2'), dateadd(-mod(y.i, 365) day to current_date), "
                                   "iif(mod(y.i, 30) = 0, 0, 1), 0 from bench_n x cross join bench_n y "
                                   "where x.i <= %1 / 1000 and x.i * 1000 + y.i < %1")
                        .arg(n));
    for (int sira : {1, 2})
        dm.DbWrite.exec(QStringLiteral("insert into sss_hr_detnakil (hareketno, sirano, stokkod, miktar) "
                                       "select hareketno, %1, 'X', 2 from sss_hr_basnakil")
                            .arg(sira));
    // Taken after the last insert, so the statistics describe the filled tables.
    bench::refreshStatistics(dm.DbWrite);
    dm.ReConn_to_DB();

    NakilOnayService s(dm);
    const QDate bugun = QDate::currentDate();
    std::size_t satir = s.liste(false, bugun, bugun).size();   // warm the cache for both
    // Both sides run this many rounds. The printed times are divided by it, while the ratio uses
    // the totals, where the factor cancels out.
    const int turlar = 5;
    const double ours = bench::timeIt([&] {
        for (int i = 0; i < turlar; ++i)
            satir = s.liste(false, bugun, bugun).size();
    });
    const double plain = bench::timeIt([&] {
        for (int i = 0; i < turlar; ++i) {
            // The query is created inside the loop, so each round pays for its setup too. It has
            // no date condition: the pending rows are those with y.i divisible by 30, 34 in each
            // 1000, which makes 3400 for 100000 transfers.
            SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
                "select b.hareketno, b.tarih, b.geldigidepokod, b.gittigidepokod, sum(d.miktar) "
                "from sss_hr_basnakil b join sss_hr_detnakil d on d.hareketno = b.hareketno "
                "where b.gittigidepokod = 'D3' and b.onay = 0 and b.silindi = 0 "
                "group by b.hareketno, b.tarih, b.geldigidepokod, b.gittigidepokod"));
            q.exec();
            // The rows are fetched to the end, as a query that is merely executed would leave out
            // the cost of delivering them.
            while (q.next()) {
            }
        }
    });
    std::printf("approval list over %d transfers (%zu pending rows): ours %8.1f ms  plain SELECT %8.1f ms  ratio %.2f\n",
                n, satir, ours / turlar, plain / turlar, ours / plain);
    // Cleared while sirket still exists, so the global never points to a destroyed object.
    Dm = nullptr;
    return 0;
}
