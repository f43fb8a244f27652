// Cost of the till's find list (live sales with lines, their cash and installment sums and
// plan, under the user's warehouse filter) over 100,000 sales against the same plain SELECT
// without the filter, in the same run. Prints the ratio (list / plain);
// run: build/bin/bench_pos_satis_listesi [sales]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "pos/HizliSatisBelge.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int sales)
{
    numbersTable(db, 1000);
    // 1,500 sales round down to one block of 1,000; the max keeps a small or non-numeric argument
    // from filling nothing.
    const int bloklar = std::max(1, sales / 1000);
    db.startTransaction();
    // a.i = 1 and b.i = 7 give sale 1008 in warehouse D2 with odemeturu 1. Each block marks 20
    // sales silindi, so 100,000 leave 98,000 live ones.
    db.exec(QStringLiteral("INSERT INTO sss_hr_basperakende (id, hareketno, depokod, tarih, fb_musteri, odemeturu, silindi) "
                           "SELECT '{b}', a.i * 1000 + b.i + 1, 'D' || MOD(b.i, 5), DATE '2026-01-01' + MOD(b.i, 365), "
                           "'MUSTERI ' || b.i, MOD(b.i, 2), IIF(MOD(b.i, 50) = 0, 1, 0) "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(bloklar));
    // Each pass gives every sale one more line, deleted sales included, so it is the silindi test
    // that drops those. The hareketno expression must stay the same as the header's, or the join
    // pairs lines with the wrong sale. arg fills the lowest marker first: %1 takes bloklar, then
    // %2 takes sira.
    for (int sira = 1; sira <= 3; ++sira)
        db.exec(QStringLiteral("INSERT INTO sss_hr_detperakende (id, hareketno, sirano, stokkod, miktar, tutar, tutar2) "
                               "SELECT '{b}', a.i * 1000 + b.i + 1, %2, 'STK' || MOD(b.i, 100), 1, 100, 120 "
                               "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                    .arg(bloklar)
                    .arg(sira));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int sales = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int probes = 3;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.glbKullaniciAdi = QStringLiteral("bench");
    // These are all five warehouses the fill uses, so the user's filter is applied without costing
    // any sale. It is set before bulSql builds the list's SQL.
    dm.SLDepoKartYetki = {QStringLiteral("D0"), QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3"),
                          QStringLiteral("D4")};
    const double filled = timeIt([&] { fill(dm.DbWrite, sales); });
    std::printf("%d sales written in %.1f s\n", sales, filled / 1000);

    const QString liste = HizliSatisBelgeService(dm).bulSql();
    const QString duz = QStringLiteral(
        "select h.hareketno, h.tarih, h.fb_musteri, sum(l.tutar), sum(l.tutar2), h.odemeturu from sss_hr_basperakende h "
        "join sss_hr_detperakende l on l.hareketno = h.hareketno where h.silindi = 0 "
        "group by h.hareketno, h.tarih, h.fb_musteri, h.odemeturu order by h.hareketno");
    // One untimed read of each query, so that neither timed loop pays for a cold cache.
    countRows(dm.DbBaglanti, liste);
    countRows(dm.DbBaglanti, duz);
    int nListe = 0, nDuz = 0;
    const double tListe = timeIt([&] {
        for (int i = 0; i < probes; ++i)
            nListe = countRows(dm.DbBaglanti, liste);
    });
    const double tDuz = timeIt([&] {
        for (int i = 0; i < probes; ++i)
            nDuz = countRows(dm.DbBaglanti, duz);
    });
    // The times are per read, while the ratio uses the totals because the divisor cancels out. The
    // row counts are printed but not compared, so a difference has to be noticed by the reader.
    std::printf("find list (%d rows) %9.1f ms\nplain SELECT (%d rows) %9.1f ms\nratio %.2f\n", nListe, tListe / probes,
                nDuz, tDuz / probes, tListe / tDuz);
    return 0;
}
