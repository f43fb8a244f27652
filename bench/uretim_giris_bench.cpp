// The number lookup of the receipt from production (a receipt once per sales order and model
// of its lines, within the user's warehouses) over many receipts, against the plain SELECT of
// the same headers in the same run. Prints the ratio (ours / plain);
// run: build/bin/bench_uretim_giris [receipts]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "stock/movements/StokBelgesi.h"
#include "stock/movements/UretimdenMalGiris.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

// The database and its TDm both live in sirket; dm is only a reference to the one inside it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;

    talvo::bench::BenchSirketi sirket;
    TDm& dm = sirket.dm;
    dm.glbKullaniciAdi = QStringLiteral("U");
    dm.DepoRoot = 1;
    bench::numbersTable(dm.DbWrite, 1000);
    // Receipts are numbered 1 to n and dated over the last 365 days. Odd numbers go to D1 and even
    // ones to D2; 1, 51, 101 and so on are marked deleted, which is one in 50, all of them in D1.
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_basuretimdenmalgiris (hareketno, depokod, aciklama, tarih, "
                                   "carino, silindi) select x.i * 1000 + y.i + 1, iif(mod(y.i, 2) = 0, 'D1', 'D2'), "
                                   "'Üretim', dateadd(-mod(y.i, 365) day to current_date), 'M0001', "
                                   "iif(mod(y.i, 50) = 0, 1, 0) from bench_n x cross join bench_n y where x.i <= %1 / 1000 and x.i * 1000 + y.i < %1")
                        .arg(n));
    // Both lines of a receipt carry the same model and sales order: receipt 302 has M2 and order 1
    // twice. A lookup that gave a row per line instead of per order and model would therefore show
    // twice the rows.
    for (int sira : {1, 2})
        dm.DbWrite.exec(QStringLiteral("insert into sss_hr_deturetimdenmalgiris (hareketno, sirano, modelkod, stokkod, "
                                       "miktar, kokuesiparisno) select hareketno, %1, 'M' || mod(hareketno, 300), 'X', 1, "
                                       "mod(hareketno, 7) from sss_hr_basuretimdenmalgiris")
                            .arg(sira));
    bench::refreshStatistics(dm.DbWrite);
    dm.ReConn_to_DB();

    // The same condition goes into both queries, so they pick from the same headers. It is pasted
    // in after Where, so it must not be empty.
    const QString kosul = StokBelgesiService(dm, uretimdenMalGirisTuru()).listeKosulu();
    const QString ours = TFrmUretimdenMalGiris::numaraAramaSql(false, kosul);
    const QString plain = QStringLiteral("Select b.hareketno, b.depokod, b.aciklama, b.tarih From sss_hr_basuretimdenmalgiris b "
                                         "Where %1 Order By b.hareketno")
                              .arg(kosul);
    int satir = 0;
    const auto oku = [&](const QString& sql) {
        SqlQuery q = dm.DbBaglanti.query(sql);
        q.exec();
        // Reset on each call, so satir holds the rows of the last query only; that is why the
        // count of ours is copied before the plain query runs.
        satir = 0;
        while (q.next())
            ++satir;
    };
    oku(ours);   // warm the cache for both
    const double tOurs = bench::timeIt([&] { oku(ours); });
    const int satirOurs = satir;
    const double tPlain = bench::timeIt([&] { oku(plain); });
    std::printf("receipt number lookup over %d receipts (%d rows, plain %d): ours %8.1f ms  plain SELECT %8.1f ms  "
                "ratio %.2f\n",
                n, satirOurs, satir, tOurs, tPlain, tOurs / tPlain);
    // Dm outlives main's locals; cleared here, it cannot be left pointing into sirket after that
    // is destroyed.
    Dm = nullptr;
    return 0;
}
