// The counter listing of "Referans Güncelle" over a million document rows against the plain
// form: one MAX query per document table, each run on its own.
// Prints the ratio (ours / plain); run: build/bin/bench_referans [rows]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "administration/ReferansGuncelleService.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;
using talvo::bench::timeIt;

namespace {

// Document tables of the template with their share of the rows.
struct Tablo {
    const char* ad;
    double pay;
};
const Tablo kTablolar[] = {{"sss_hr_bassevk", 0.4}, {"sss_hr_basalisiade", 0.2}, {"sss_hr_basnakil", 0.2},
                           {"tek_hr_baskesim", 0.1}, {"om_hr_baskasatahsil", 0.1}};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;

    talvo::bench::BenchSirketi sirket;
    TDm& dm = sirket.dm;
    bench::numbersTable(dm.DbWrite, n);
    for (const Tablo& t : kTablolar) {
        const int adet = int(n * t.pay);
        dm.DbWrite.exec(QStringLiteral("insert into %1 (hareketno, aciklama) select i + 1, 'belge' from bench_n where i < %2")
                            .arg(QLatin1String(t.ad))
                            .arg(adet));
    }
    dm.ReConn_to_DB();

    ReferansGuncelleService s(dm);
    MemTable mt;
    s.listele(mt);   // warm the cache for both
    const int turlar = 3;
    const double ours = timeIt([&] {
        for (int i = 0; i < turlar; ++i)
            s.listele(mt);
    });
    const double plain = timeIt([&] {
        for (int i = 0; i < turlar; ++i) {
            SqlQuery q = dm.DbBaglanti.query(QStringLiteral("select tabloadi, referans from referanslar order by tabloadi"));
            q.exec();
            while (q.next()) {
            }
            for (const Tablo& t : kTablolar)
                dm.DbBaglanti.scalar(QStringLiteral("select max(hareketno) from %1").arg(QLatin1String(t.ad)));
        }
    });
    std::printf("counter listing over %d document rows: ours %9.1f ms  plain MAX queries %9.1f ms  ratio %.2f\n", n,
                ours / turlar, plain / turlar, ours / plain);
    Dm = nullptr;
    return 0;
}
