// The counter listing of "Referans Güncelle" over a million document rows against the plain
// form: one MAX query per document table, each run on its own.
// Prints the ratio (ours / plain); run: build/bin/bench_referans [rows]
#include "bench/BenchOrtak.h"
#include "administration/ReferansGuncelleService.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace talvo;

namespace {

double timeIt(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
}

// Document tables with their share of the rows; numbered like the real ones (primary key).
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

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    Dm = &dm;
    for (const Tablo& t : kTablolar) {
        dm.DbWrite.exec(QStringLiteral("create table %1 (hareketno integer not null primary key, aciklama varchar(40))")
                            .arg(QLatin1String(t.ad)));
        const int adet = int(n * t.pay);
        // a thousand by a thousand numbers, made by the server
        dm.DbWrite.exec(QStringLiteral("insert into %1 (hareketno, aciklama) "
                                       "with recursive a (n) as (select 0 from rdb$database union all "
                                       "select n + 1 from a where n < 999) "
                                       "select x.n * 1000 + y.n + 1, 'belge' from a x cross join a y "
                                       "where x.n * 1000 + y.n + 1 <= %2")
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
