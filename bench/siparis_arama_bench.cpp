// The goods receipt's "Sip.No" order-line lookup (open lines of one account's valid orders in
// one currency, with Giden and Kalan from the receipts and returns) over 100,000 purchase-order
// lines, against the same lines read by a plain SELECT with the same filter and no Giden/Kalan.
// Prints the ratio (ours / plain); run: build/bin/bench_siparis_arama [rounds] [order lines = 100000]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "stock/movements/MalGirisSiparis.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

namespace {

int oku(DbConnection& db, const QString& sql)
{
    SqlQuery q = db.query(sql);
    q.exec();
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int tur = argc > 1 ? std::atoi(argv[1]) : 20;
    // a hundred order lines for each of these
    const int kume = argc > 2 ? std::clamp(std::atoi(argv[2]) / 100, 10, 1000) : 1000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    DbConnection& db = dm.DbWrite;
    bench::numbersTable(db, 1000);
    for (int i = 0; i < 50; ++i)
        db.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif) "
                               "values ('S%1', 'M', 'Stok %1', '869%1', 1)")
                    .arg(i));
    // orders of 100 accounts, 10 lines each; every order half received by one receipt
    db.startTransaction();
    db.exec(QStringLiteral(
        "insert into sss_hr_bassatinalmasiparis (hareketno, carino, tarih, bastarih, bittarih, sip_durum) "
        "select a.i*10+c.i+1, 'S'||lpad(mod(a.i*10+c.i, 100), 4, '0'), current_date-10, current_date-5, "
        "current_date+5, 0 from bench_n a, bench_n c where c.i<10 and a.i<%1")
               .arg(kume));
    db.exec(QStringLiteral(
        "insert into sss_hr_detsatinalmasiparis (hareketno, sirano, stokkod, barkodno, modelkod, miktar, bmiktar, "
        "sipdurum, parabirimi, tekhno, teksno) "
        "select a.i*10+c.i+1, b.i+1, 'S'||mod(a.i+b.i, 50), '869'||mod(a.i+b.i, 50), 'M', 10, 0, 0, "
        "iif(mod(c.i, 5)=0, 'USD', 'TL'), 0, 0 from bench_n a, bench_n b, bench_n c where b.i<10 and c.i<10 and a.i<%1")
               .arg(kume));
    db.exec(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, carino, depokod, tarih, silindi) "
                           "select i+1, 'S0000', 'D1', current_date, 0 from bench_n where i<%1")
               .arg(kume));
    db.exec(QStringLiteral(
        "insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar, siparisno, sipsno) "
        "select a.i+1, 1, 'S'||mod(c.i, 50), 5, a.i*10+c.i+1, 1 from bench_n a, bench_n c where c.i<10 and a.i<%1")
               .arg(kume));
    db.commit();
    bench::refreshStatistics(db);

    const QDate bugun = QDate::currentDate();
    const QString bizimSql =
        MalGirisSiparisKancasi::siparisSatirlariSql(QStringLiteral("S0007"), bugun, QStringLiteral("TL"));
    const QString duzSql = QStringLiteral(
        "Select d.hareketno, d.barkodno, d.miktar, b.tarih, d.stokkod, s.unvan, d.sirano, d.modelkod, d.parabirimi, "
        "d.tekhno, d.teksno From sss_hr_detsatinalmasiparis d Join sss_hr_bassatinalmasiparis b On "
        "b.hareketno=d.hareketno Left Join sss_kr_stokkart s On s.stokkod=d.stokkod Where coalesce(d.sipdurum, "
        "0)=0 and b.carino='S0007' and b.bastarih<=current_date and b.bittarih>=current_date and d.parabirimi='TL'");
    int satir = 0;
    double bizim = 0, duz = 0;
    oku(dm.DbBaglanti, bizimSql);
    oku(dm.DbBaglanti, duzSql);
    for (int t = 0; t < tur; ++t) {
        bizim += bench::timeIt([&] { satir = oku(dm.DbBaglanti, bizimSql); });
        duz += bench::timeIt([&] { oku(dm.DbBaglanti, duzSql); });
    }
    std::printf("order-line lookup over %d order lines, %d rows, %d rounds: ours %.2f ms, plain %.2f ms, "
                "ratio %.2f\n",
                kume * 100, satir, tur, bizim / tur, duz / tur, bizim / duz);
    Dm = nullptr;
    return 0;
}
