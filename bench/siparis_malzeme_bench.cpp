// The material needs of one model of a sales order (50 ordered stock codes, three materials
// each) over many movement rows, against the same plain SUM queries run one by one in the
// same run. Prints the ratio (ours / plain);
// run: build/bin/bench_siparis_malzeme [movement rows]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "stock/movements/SiparisMalzemelerService.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

// Seeds a bench company with receipts, one order and the material list of its codes, then times
// one hesapla call against a loop of single SELECTs. The fill goes through DbWrite and has to be
// complete before the reconnect and the warming call; the plain reads use DbBaglanti. The plain
// loop runs 401 statements: one for the order, then for each of the 50 codes one stock sum, one
// material list and two sums for each of its three materials.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;

    talvo::bench::BenchSirketi sirket;
    TDm& dm = sirket.dm;
    bench::numbersTable(dm.DbWrite, 1000);
    // receipts of ten lines each: 5,000 stock codes, the materials are the models H0..H99
    const int basliklar = n / 10;
    // The cross join counts in base 1000: x.i = 2 and y.i = 7 give document 2008. The condition on
    // x.i alone keeps the join from walking blocks past the last document; the second one cuts the
    // last block to size.
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih, silindi) select "
                                   "x.i * 1000 + y.i + 1, iif(mod(y.i, 2) = 0, 'D1', 'D2'), current_date, "
                                   "iif(mod(y.i, 50) = 0, 1, 0) from bench_n x cross join bench_n y "
                                   "where x.i <= %1 / 1000 and x.i * 1000 + y.i < %1")
                        .arg(basliklar));
    for (int sira = 1; sira <= 10; ++sira)
        dm.DbWrite.exec(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, modelkod, stokkod, miktar, "
                                       "tl_tutar) select hareketno, %1, 'H' || mod(hareketno * 7 + %1, 100), "
                                       "'S' || mod(hareketno * 7 + %1, 5000), 2, 30 from sss_hr_basmalgiris")
                            .arg(sira));
    // order 7: model M as 50 stock codes, each with three materials
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_detsatissiparis (hareketno, sirano, modelkod, stokkod, miktar, "
                                   "tutar) select 7, i + 1, 'M', 'S' || i, 10 + i, 0 from bench_n where i < 50"));
    // x.i * 3 + y.i runs from 0 to 149, so H0 to H49 are each needed by two codes: S33 takes H99,
    // H0 and H1, and S0 takes H0 as well. The plain loop sums such a material once for each code.
    dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokmaliyet (stokkod, kod, miktar, bf) select 'S' || x.i, "
                                   "'H' || mod(x.i * 3 + y.i, 100), 0.5 + y.i, 1 from bench_n x cross join bench_n y "
                                   "where x.i < 50 and y.i < 3"));
    bench::refreshStatistics(dm.DbWrite);
    dm.ReConn_to_DB();

    SiparisMalzemelerService s(dm);
    s.hesapla(7, QStringLiteral("M"), 0);   // warm the cache for both
    int satir = 0;
    const double ours = bench::timeIt([&] { satir = int(s.hesapla(7, QStringLiteral("M"), 0).size()); });
    int plainSatir = 0;
    const double plain = bench::timeIt([&] {
        // A SUM without GROUP BY returns one row even when nothing matches; its NULL becomes 0
        // here. The callers drop the value, as only the time of the fetch matters.
        const auto toplam = [&](const QString& sql, const QString& kod) {
            SqlQuery q = dm.DbBaglanti.query(sql);
            q.bind(QStringLiteral("k"), kod).exec();
            return q.next() ? q.value(0).toDouble() : 0.0;
        };
        SqlQuery siparis = dm.DbBaglanti.query(QStringLiteral(
            "select distinct stokkod, miktar from sss_hr_detsatissiparis where hareketno=7 and modelkod='M'"));
        siparis.exec();
        QStringList stoklar;
        while (siparis.next())
            stoklar << siparis.value(0).toString();
        plainSatir = 0;
        for (const QString& stok : stoklar) {
            toplam(QStringLiteral("select sum(girenmiktar-cikanmiktar) from sss_v_stokmiktar where stokkod=:k"), stok);
            SqlQuery m = dm.DbBaglanti.query(QStringLiteral("select kod from sss_kr_stokmaliyet where stokkod=:k"));
            m.bind(QStringLiteral("k"), stok).exec();
            while (m.next()) {
                const QString kod = m.value(0).toString();
                toplam(QStringLiteral("select sum(girenmiktar-cikanmiktar) from sss_v_stokhareket where modelkod=:k"), kod);
                // Average receipt cost: 30 for a quantity of 2 on each seeded line gives 15.
                // NULLIF makes a zero total quantity yield NULL instead of a division by zero.
                toplam(QStringLiteral("select sum(d.tl_tutar) / nullif(sum(d.miktar), 0) from sss_hr_detmalgiris d "
                                      "join sss_hr_basmalgiris b on b.hareketno=d.hareketno "
                                      "where d.modelkod=:k and b.silindi=0"),
                       kod);
                ++plainSatir;
            }
        }
    });
    std::printf("sales-order material needs, 50 stock codes over %d movement rows (%d rows, plain %d): ours %8.1f ms  "
                "plain SUMs %8.1f ms  ratio %.2f\n",
                n, satir, plainSatir, ours, plain, ours / plain);
    // Cleared while sirket still lives, because its dm goes away when main returns.
    Dm = nullptr;
    return 0;
}
