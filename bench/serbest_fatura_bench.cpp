// The general invoice's walk and number reading among 100,000 invoices of 500 accounts:
// "Sonraki" from an invoice in the middle and the reading by invoice number, through the
// service (card rights, date then number order) against the same queries as plain SQL.
// Prints the ratios (service / plain); run: build/bin/bench_serbest_fatura [rounds] [invoices]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "invoicing/SerbestFaturaService.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int invoices = argc > 2 ? std::max(2000, std::atoi(argv[2])) : 100000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("bench");
    dm.MusteriRoot = 1;   // a user who sees the customers, not the suppliers
    DbConnection& w = dm.DbWrite;
    bench::numbersTable(w, 1000);
    w.startTransaction();
    // half sales (customers), half purchases (suppliers), over 400 days
    w.exec(QStringLiteral("insert into om_hr_basfatura (sistemno, tip, faturano, tarih, carino, silindi) select "
                          "a.i * 1000 + b.i + 1, iif(mod(b.i, 2) = 0, 'SF', 'AF'), 'F-' || (a.i * 1000 + b.i + 1), "
                          "dateadd(mod(a.i * 1000 + b.i, 400) day to date '2024-01-01'), "
                          "iif(mod(b.i, 2) = 0, 'M', 'S') || lpad(mod(a.i * 7 + b.i, 500), 5, '0'), 0 "
                          "from bench_n a, bench_n b where a.i < %1")
               .arg(invoices / 1000));
    w.commit();
    bench::refreshStatistics(w);

    SerbestFaturaService servis(dm);
    const qint64 orta = invoices / 2 + 1;
    const QString ortaNo = QStringLiteral("F-%1").arg(orta);
    const QString kosul = dm.GetCariKartFiltre(QStringLiteral("carino"));
    const QString sonrakiSql = QStringLiteral(
        "select first 1 sistemno from om_hr_basfatura where tip = 'SF' and silindi = 0 and (tarih > :d or (tarih = :d "
        "and sistemno > :s)) order by tip, tarih, sistemno");
    const QString numaraSql =
        QStringLiteral("select first 1 sistemno from om_hr_basfatura where silindi = 0 and tip = 'SF' and faturano = :f");
    const QDate gun = dm.DbBaglanti.scalar(QStringLiteral("select tarih from om_hr_basfatura where sistemno = :s"),
                                           {{QStringLiteral("s"), orta}})
                          .toDate();
    qint64 sink = 0;
    // once each to warm the cache
    sink += servis.git(QStringLiteral("SF"), Yon::Sonraki, orta).value_or(0);
    sink += servis.faturaNoIle(QStringLiteral("SF"), ortaNo).value_or(0);

    const double tGit = bench::timeIt([&] {
        for (int i = 0; i < rounds; ++i)
            sink += servis.git(QStringLiteral("SF"), Yon::Sonraki, orta).value_or(0);
    });
    const double tGitDuz = bench::timeIt([&] {
        for (int i = 0; i < rounds; ++i)
            sink += dm.DbBaglanti.scalar(sonrakiSql, {{QStringLiteral("d"), gun}, {QStringLiteral("s"), orta}}).toLongLong();
    });
    const double tNo = bench::timeIt([&] {
        for (int i = 0; i < rounds; ++i)
            sink += servis.faturaNoIle(QStringLiteral("SF"), ortaNo).value_or(0);
    });
    const double tNoDuz = bench::timeIt([&] {
        for (int i = 0; i < rounds; ++i)
            sink += dm.DbBaglanti.scalar(numaraSql, {{QStringLiteral("f"), ortaNo}}).toLongLong();
    });
    std::printf("Sonraki: %.3f ms service, %.3f ms plain, ratio %.2f\n", tGit / rounds, tGitDuz / rounds, tGit / tGitDuz);
    std::printf("by invoice number: %.3f ms service, %.3f ms plain, ratio %.2f\n", tNo / rounds, tNoDuz / rounds,
                tNo / tNoDuz);
    std::printf("(card rights of the service: %s)\n", qPrintable(kosul));
    return sink > 0 ? 0 : 1;
}
