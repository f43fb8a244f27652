// Cost of the voucher trial balance (every account of a three-level chart with the sums of all
// lines beneath it, per currency, with the opening balances before the period) over 300,000
// voucher lines against the plain grouped SUM per account and currency of the same lines, on
// a fresh copy of the template.
// Prints the ratio (trial balance / plain); run: build/bin/bench_fis_mizan [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/FisRaporService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    const int bin = std::max(1, count / 2000);   // thousands of vouchers of two lines each
    db.startTransaction();
    // 20 main accounts, 5 groups each, 10 posting accounts in each group: 1,120 accounts
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif, duzey) SELECT "
                           "CAST(300 + b.i AS VARCHAR(3)), 'ANA ' || b.i, 0, 1, 1 FROM bench_n b WHERE b.i < 20"));
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif, duzey) SELECT "
                           "CAST(300 + MOD(b.i, 20) AS VARCHAR(3)) || '.' || LPAD(b.i / 20, 2, '0'), 'GRUP ' || b.i, 0, 1, 2 "
                           "FROM bench_n b WHERE b.i < 100"));
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif, duzey) SELECT "
                           "CAST(300 + MOD(b.i, 20) AS VARCHAR(3)) || '.' || LPAD(MOD(b.i / 20, 5), 2, '0') || '.' || "
                           "LPAD(b.i / 100, 5, '0'), 'HESAP ' || b.i, 1, 1, 3 FROM bench_n b WHERE b.i < 1000"));
    db.exec(QStringLiteral("INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, originid) SELECT a.i * 1000 + b.i, "
                           "DATEADD(-MOD(b.i, 400) DAY TO CURRENT_DATE), '10:00:00', '1', 'K' || (a.i * 1000 + b.i) "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(bin));
    for (int sira = 1; sira <= 2; ++sira)
        db.exec(QStringLiteral("INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, "
                               "parabirimi, borctutartl, alacaktutartl, flgkurfarki) SELECT a.i * 1000 + b.i, %1, "
                               "CAST(300 + MOD(a.i * 7 + b.i, 20) AS VARCHAR(3)) || '.' || LPAD(MOD(b.i, 5), 2, '0') || '.' || "
                               "LPAD(MOD(a.i + b.i * %1, 10), 5, '0'), IIF(%1 = 1, MOD(b.i, 97) * 10 + 1, 0), "
                               "IIF(%1 = 2, MOD(b.i, 97) * 10 + 1, 0), 'satır', DECODE(MOD(b.i, 3), 0, 'TL', 1, 'USD', 'EUR'), "
                               "MOD(b.i, 97) * 10, MOD(b.i, 97) * 10, 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %2")
                    .arg(sira)
                    .arg(bin));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 300000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    dm.KebirRoot = 1;
    Dm = &dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d voucher lines written in %.1f s\n", count, filled / 1000);
    dm.FillTumHesapPlani();

    FisRaporService servis(dm);
    FisRaporFiltresi f;
    f.tarihli = true;
    f.ilk = QDate::currentDate().addDays(-90);
    f.son = QDate::currentDate();
    f.devirBakiyede = true;
    MemTable mt;
    int plainRows = 0;
    const auto plain = [&] {
        plainRows = readRows(dm.DbBaglanti,
                             QStringLiteral("select df.hesapno, df.parabirimi, sum(df.borctutar), sum(df.alacaktutar) from "
                                            "om_hr_basfis bf join om_hr_detfis df on df.hareketno = bf.hareketno group by "
                                            "df.hesapno, df.parabirimi"),
                             4);
    };
    const auto report = [&] { servis.mizan(f, mt); };
    plain();
    report();
    const auto [tPlain, tReport] = bestOf(3, plain, report);
    std::printf("trial balance rows: %d (plain grouped SUM %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s report %9.1f ms  plain %9.1f ms  ratio %.2f\n", "voucher trial balance / grouped SUM", tReport, tPlain,
                tReport / tPlain);
    Dm = nullptr;
    // every posting account and currency is a row, and the groups above them
    return mt.rowCount() > plainRows ? 0 : 1;
}
