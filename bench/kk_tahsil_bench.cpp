// Cost of the "KK TAHSIL" listing of one month (open instalments of the user's POS devices
// with their instalment counts) over 200,000 instalments against the same plain join, on a
// fresh copy of the template.
// Prints the ratio (listing / plain); run: build/bin/bench_kk_tahsil [instalments]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "finance/KkTahsil.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Collections of four instalments over one year, a quarter of the instalments collected.
void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    const int cekim = std::max(1, count / 4);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_hr_baskkodeme (islemno, carino, kkportfoyno, tahsilhesapno, tarih, parabirimi, "
                           "pos_no) SELECT CAST(a.i * 1000 + b.i + 1 AS VARCHAR(30)), 'M00001', '108.01.00001', "
                           "'102.01.00001', DATE '2026-01-01' + MOD(a.i * 1000 + b.i, 365), 'TL', LPAD(MOD(b.i, 4), 3, '0') "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(cekim));
    for (int t = 1; t <= 4; ++t)
        db.exec(QStringLiteral("INSERT INTO om_hr_detkkodeme (islemno, taksitno, vade, tutar, link_onmhsfisno) "
                               "SELECT islemno, %1, tarih + 30 * %1, 100, CASE WHEN %1 = 1 THEN '5-1' ELSE '0' END "
                               "FROM om_hr_baskkodeme")
                    .arg(t));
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
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d instalments written in %.1f s\n", count, filled / 1000);

    const QDate d1(2026, 3, 1), d2(2026, 3, 31);
    int rowsList = 0, rowsPlain = 0;
    const auto list = [&] { rowsList = int(KkTahsilService(dm).acikTaksitler(d1, d2).size()); };
    const auto plain = [&] {
        const QString sql = QStringLiteral(
            "Select b.parabirimi, b.kkportfoyno, b.carino, b.tarih, b.tahsilhesapno, d.islemno, d.taksitno, d.vade, "
            "d.tutar From om_hr_detkkodeme d Join om_hr_baskkodeme b On b.islemno=d.islemno "
            "Where d.link_onmhsfisno='0' and b.tarih between :d1 and :d2");
        rowsPlain = readRows(dm.DbBaglanti, sql, 9, {{QStringLiteral("d1"), d1}, {QStringLiteral("d2"), d2}});
    };
    list();
    plain();
    const auto [tList, tPlain] = bestOf(3, list, plain);
    std::printf("one month: %d open instalments (plain %d)\n", rowsList, rowsPlain);
    std::printf("%-44s list %9.1f ms  plain %9.1f ms  ratio %.2f\n", "KK TAHSIL listing / plain join", tList, tPlain,
                tList / tPlain);
    return rowsList == rowsPlain ? 0 : 1;
}
