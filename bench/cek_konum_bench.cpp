// Cost of the cheques' current-position query (position rows joined to their live header)
// over 200,000 position rows of 40,000 bordros, against the plain SELECT of the current rows
// of the position table, both read row by row; and of the navigation list of one kind over
// 50,000 receipts within a user's cheque cards against the plain SELECT of their numbers;
// on a fresh copy of the template.
// Prints the ratios; run: build/bin/bench_cek_konum [position rows]
#include "bench/BenchOrtak.h"
#include "cheques/BordroService.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Five cheques per bordro, one bordro in fifty deleted, one row in four retired.
void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    const int bordros = std::max(1, count / 5);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_hr_bascek (bordrono, cektip, gittigikartno, parabirimi, drm, silindi) "
                           "SELECT a.i * 1000 + b.i + 1, MOD(b.i, 11), '101.01.' || LPAD(MOD(b.i, 40), 5, '0'), 'TL', "
                           "'1', IIF(MOD(b.i, 50) = 0, 1, 0) FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(bordros));
    db.exec(QStringLiteral("INSERT INTO om_hr_detcekgiris (bordrono, sirano, belgeno, tutar, sonyerno, sonyerhesapno, "
                           "sonbordrono, sondurum) SELECT MOD(a.i * 1000 + b.i, %1) + 1, (a.i * 1000 + b.i) / %1 + 1, "
                           "'M' || (a.i * 1000 + b.i), 100, 'PORTFOY', '101.01.' || LPAD(MOD(b.i, 40), 5, '0'), "
                           "MOD(a.i * 1000 + b.i, %1) + 1, IIF(MOD(b.i, 4) = 0, 0, 1) "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %2 / 1000 and a.i * 1000 + b.i < %2")
                .arg(bordros)
                .arg(count));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 200000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d position rows written in %.1f s\n", count, filled / 1000);

    const QString current = BordroService::guncelKonumSql(cekAraci());
    const QString plain = QStringLiteral("select d.* from om_hr_detcekgiris d where d.sondurum = 1");
    int nCurrent = 0, nPlain = 0;
    const auto [tPlain, tCurrent] = bestOf(3, [&] { nPlain = readRows(dm.DbBaglanti, plain, 3); },
                                           [&] { nCurrent = readRows(dm.DbBaglanti, current, 3); });
    std::printf("current rows: %d (plain SELECT %d rows, the difference under deleted bordros)\n", nCurrent, nPlain);
    std::printf("%-44s current %9.1f ms  plain %9.1f ms  ratio %.2f\n", "current positions / plain SELECT", tCurrent,
                tPlain, tCurrent / tPlain);

    // the navigation list: 50,000 receipts, a user with 20 of the 40 portfolio cards
    dm.DbWrite.startTransaction();
    dm.DbWrite.exec(QStringLiteral("INSERT INTO om_hr_bascek (bordrono, cektip, gittigikartno, parabirimi, drm, silindi) "
                                   "SELECT 1000000 + a.i * 1000 + b.i, 0, '101.01.' || LPAD(MOD(b.i, 40), 5, '0'), 'TL', "
                                   "'1', 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < 50"));
    dm.DbWrite.commit();
    refreshStatistics(dm.DbWrite);
    dm.glbKullaniciAdi = QStringLiteral("bench");
    dm.CekRoot = 0;
    for (int i = 0; i < 40; i += 2)
        dm.SLCekKartYetki << QStringLiteral("101.01.%1").arg(i, 5, 10, QLatin1Char('0'));
    BordroService alimlar(dm, *cekTuru(0));
    const QString plainList = QStringLiteral("select b.bordrono from om_hr_bascek b where b.cektip = 0 and b.silindi = 0 "
                                             "order by b.bordrono");
    int nList = 0, nPlainList = 0;
    const auto [tPlainList, tList] = bestOf(3, [&] { nPlainList = readRows(dm.DbBaglanti, plainList, 1); },
                                            [&] { nList = int(alimlar.numaralar().size()); });
    std::printf("navigation list: %d bordros within the cards (plain SELECT %d)\n", nList, nPlainList);
    std::printf("%-44s list %9.1f ms  plain %9.1f ms  ratio %.2f\n", "navigation list / plain SELECT", tList, tPlainList,
                tList / tPlainList);
    return nCurrent > 0 && nCurrent < nPlain && nList > 0 && nList < nPlainList ? 0 : 1;
}
