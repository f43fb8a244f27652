// The order limit check over 50,000 open order lines in three currencies (the open orders read
// per currency and converted), against one plain SQL sum grouped by currency.
// Prints the ratio (ours / plain); run: build/bin/bench_purchase_order_limit [lines] [rounds]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "purchasing/SatinAlmaSiparisService.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

// Loads one supplier with open orders in three currencies, then times the limit check against a
// grouped sum of the same lines. The rows are committed before the account list is filled and
// before either side reads. Both sides run the same number of rounds, so their summed times can be
// divided directly. Only the time of the check is used; its result is dropped.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 50000;
    const int tur = argc > 2 ? std::atoi(argv[2]) : 10;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    // The limit is far above what the lines can reach: 50,000 lines of at most 22 at a rate of 40
    // come to 44 million.
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, siparislimiti, defaultpb) "
                                   "values ('320', '0001', 'Tedarikçi', 1e12, 'TL')"));
    dm.DbWrite.startTransaction();
    const int siparisler = n / 50;
    // Dated tomorrow with sip_durum 0, because the plain sum counts only open orders later than
    // today.
    for (int s = 0; s < siparisler; ++s)
        dm.DbWrite.exec(QStringLiteral("insert into sss_hr_bassatinalmasiparis (hareketno, carino, tarih, sip_durum) "
                                       "values (:n, 'S0001', current_date + 1, 0)"),
                        {{QStringLiteral("n"), s + 1}});
    SqlQuery ins = dm.DbWrite.query(QStringLiteral(
        "insert into sss_hr_detsatinalmasiparis (hareketno, sirano, stokkod, tutar, parabirimi) values (:n, :s, 'X', "
        ":t, :pb)"));
    const char* pbler[] = {"TL", "USD", "EUR"};
    for (int i = 0; i < n; ++i)
        ins.bind(QStringLiteral("n"), i % siparisler + 1)
            .bind(QStringLiteral("s"), i / siparisler + 1)
            .bind(QStringLiteral("t"), 10.0 + i % 13)
            .bind(QStringLiteral("pb"), QLatin1String(pbler[i % 3]))
            .exec();
    dm.DbWrite.commit();
    dm.FillCariList();

    const QMap<QString, double> bu{{QStringLiteral("USD"), 100.0}};
    double bizim = 0;
    for (int t = 0; t < tur; ++t)
        bizim += bench::timeIt([&] {
            SatinAlmaSiparisService::limitKontrol(dm, QStringLiteral("S0001"), QDate::currentDate(), bu, {32, 35, 40});
        });
    double duz = 0;
    for (int t = 0; t < tur; ++t)
        duz += bench::timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
                "select d.parabirimi, sum(d.tutar) from sss_hr_bassatinalmasiparis b join sss_hr_detsatinalmasiparis d "
                "on d.hareketno=b.hareketno where b.carino='S0001' and b.sip_durum=0 and b.tarih>current_date "
                "group by d.parabirimi"));
            q.exec();
            // Reading to the end makes the database deliver each group.
            while (q.next()) {
            }
        });
    std::printf("order limit over %d open lines, %d rounds: ours %.1f ms, plain grouped sum %.1f ms, ratio %.2f\n", n,
                tur, bizim / tur, duz / tur, bizim / duz);
    Dm = nullptr;
    return 0;
}
