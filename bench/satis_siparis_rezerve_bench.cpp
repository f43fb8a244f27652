// The material needs of a sales order (100 ordered stock codes, four materials each: 400
// rows) over many movement rows, against plain queries for the same figures run one by one
// in the same run. Prints the ratio (ours / plain);
// run: build/bin/bench_satis_siparis_rezerve [movement rows]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "sales/SatisSiparisRezerveService.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

// Fills a company with material receipts and one order whose 100 products each consume four
// materials, then has SatisSiparisRezerveService work out the order's needs. The comparison walks
// the same order lines and asks for each material's figures with separate queries. Both run on the
// same data, after one untimed refresh. The two row counts are printed side by side for the reader
// and do not affect the exit code.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 200000;

    talvo::bench::BenchSirketi sirket;
    TDm& dm = sirket.dm;
    bench::numbersTable(dm.DbWrite, 1000);
    // receipts of ten lines each over 1,000 materials K0..K999
    const int basliklar = n / 10;
    // The default of 200000 movement rows gives 20000 receipt headers, numbered from 1, since
    // every header gets ten lines below.
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih, silindi) select "
                                   "x.i * 1000 + y.i + 1, 'D1', current_date, 0 from bench_n x cross join bench_n y "
                                   "where x.i <= %1 / 1000 and x.i * 1000 + y.i < %1")
                        .arg(basliklar));
    for (int sira = 1; sira <= 10; ++sira)
        dm.DbWrite.exec(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, modelkod, stokkod, miktar) "
                                       "select hareketno, %1, 'HM', 'K' || mod(hareketno * 7 + %1, 1000), 2 "
                                       "from sss_hr_basmalgiris")
                            .arg(sira));
    // order 7: U0..U99, each consuming four materials
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum) "
                                   "values (7, 'M0001', current_date, 0)"));
    // Product U12 with y = 3 consumes 3.5 of K51, as 12 × 4 + 3 = 51. The highest code is K399, so
    // no two products share a material and the 400 rows name 400 different ones.
    dm.DbWrite.exec(QStringLiteral("insert into tek_hr_istasyonsarf (ustokkod, istasyonno, kstokkod, miktar) select "
                                   "'U' || x.i, 'IST' || y.i, 'K' || mod(x.i * 4 + y.i, 1000), 0.5 + y.i from bench_n x "
                                   "cross join bench_n y where x.i < 100 and y.i < 4"));
    bench::refreshStatistics(dm.DbWrite);
    dm.ReConn_to_DB();

    QList<RezerveSiparisSatiri> satirlar;
    // The codes must match the products given consumption rows above; the quantities differ per
    // line, so U5 is ordered 15 times.
    for (int i = 0; i < 100; ++i)
        satirlar.append({QStringLiteral("U%1").arg(i), QStringLiteral("UM"), 10.0 + i});
    // The 7 is the order inserted above and also stands as a literal in the purchase query below.
    SatisSiparisRezerveService s(dm, 7);
    s.yenile(satirlar);   // warm the cache for both
    int satir = 0;
    const double ours = bench::timeIt([&] { satir = int(s.yenile(satirlar).size()); });
    int plainSatir = 0;
    const double plain = bench::timeIt([&] {
        // Prepares a new query on every call, so the plain side carries that cost for each figure.
        // A result without rows counts as 0.
        const auto toplam = [&](const QString& sql, const QString& kod) {
            SqlQuery q = dm.DbBaglanti.query(sql);
            q.bind(QStringLiteral("k"), kod).exec();
            return q.next() ? q.value(0).toDouble() : 0.0;
        };
        plainSatir = 0;
        for (const RezerveSiparisSatiri& l : satirlar) {
            // This query stays open while the three sums run for each of its rows on the same
            // connection. In all that makes 100 outer queries and 400 × 3 = 1200 inner ones.
            SqlQuery m = dm.DbBaglanti.query(QStringLiteral("select kstokkod, miktar from tek_hr_istasyonsarf where ustokkod=:k"));
            m.bind(QStringLiteral("k"), l.stokKod).exec();
            while (m.next()) {
                const QString kod = m.value(0).toString();
                // The sums are dropped on purpose of measurement: only the time to fetch them
                // counts. No rows are written here for the production reservations or purchase
                // orders, so those two queries measure little more than the look-up.
                toplam(QStringLiteral("select sum(girenmiktar-cikanmiktar) from sss_v_stokmiktar where stokkod=:k"), kod);
                toplam(QStringLiteral("select sum(d.miktar) from sss_hr_detstokrezerveuretim d join sss_hr_basstokrezerveuretim "
                                      "b on b.hareketno=d.hareketno where d.aktif=0 and d.stokkod=:k"),
                       kod);
                toplam(QStringLiteral("select sum(d.miktar) from sss_hr_detsatinalmasiparis d join sss_hr_bassatinalmasiparis "
                                      "b on b.hareketno=d.hareketno where d.stokkod=:k and b.sip_durum=0 and b.satissiparisno=7"),
                       kod);
                // Counts one row per order line and material, 100 × 4 = 400, the figure to hold
                // against the service's own count.
                ++plainSatir;
            }
        }
    });
    std::printf("sales-order reservation refresh, 100 order lines over %d movement rows (%d rows, plain %d): ours %8.1f ms  "
                "plain queries %8.1f ms  ratio %.2f\n",
                n, satir, plainSatir, ours, plain, ours / plain);
    Dm = nullptr;
    return 0;
}
