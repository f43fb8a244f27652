// Cost of the balances list in "USD" (every movement converted through GetDokumKur, the
// missing-rate check included) over 200,000 ledger rows of 5,000 accounts against a plain
// grouped SUM of the USD columns, on a fresh copy of the template.
// Prints the ratio (list / plain); run: build/bin/bench_cari_bakiye [ledger rows]
#include "accounts/CariBakiyeService.h"
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, mstip) SELECT '120', "
                           "LPAD(a.i * 1000 + b.i, 6, '0'), 'MÜŞTERİ ' || (a.i * 1000 + b.i), 'TOP' "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < 5"));
    // TL amounts with the movement's own USD rate in kur1; a third of the rows are USD
    db.exec(QStringLiteral(
                "INSERT INTO om_hr_carihareket (hareketno, carino, tarih, parabirimi, dparabirimi, karsiliksiz, "
                "borc, alacak, dborc_usd, dalacak_usd, kur1, kur2, kur3, drm, silindi) "
                "SELECT a.i * 1000 + b.i, 'M' || LPAD(MOD(a.i * 1000 + b.i, 5000), 6, '0'), "
                "DATEADD(-MOD(b.i, 300) DAY TO CURRENT_DATE), IIF(MOD(b.i, 3) = 0, 'USD', 'TL'), 'TL', '0', "
                "MOD(b.i, 7) * 300, MOD(b.i, 5) * 300, MOD(b.i, 7) * 10, MOD(b.i, 5) * 10, 30, 33, 38, '1', 0 "
                "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(std::max(1, count / 1000)));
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
    dm.FinansKurTipi = 0;
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d ledger rows written in %.1f s\n", count, filled / 1000);

    CariBakiyeKosul k;
    k.dokumPB = QStringLiteral("USD");
    CariBakiyeService servis(dm);
    MemTable mt;
    int plainRows = 0;
    const auto plain = [&] {
        const QString sql = QStringLiteral(
            "select ch.carino, vc.unvan, sum(coalesce(ch.dborc_usd, 0) - coalesce(ch.dalacak_usd, 0)), vc.il, vc.telno, "
            "vc.mstip from om_hr_carihareket ch, v_carihesaplar vc where ch.silindi = 0 and ch.carino = vc.kartno "
            "and ch.karsiliksiz = '0' and ch.drm in ('1', '2') group by ch.carino, vc.unvan, vc.il, vc.telno, vc.mstip "
            "order by 1");
        plainRows = readRows(dm.DbBaglanti, sql, 6);
    };
    const auto list = [&] { servis.yenile(k, mt); };
    plain();
    list();
    const auto [tPlain, tList] = bestOf(3, plain, list);
    std::printf("balances: %d (plain grouped SUM %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s list %9.1f ms  plain %9.1f ms  ratio %.2f\n", "USD balances list / plain grouped SUM", tList,
                tPlain, tList / tPlain);
    return mt.rowCount() == plainRows ? 0 : 1;
}
