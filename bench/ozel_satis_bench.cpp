// The special sales screen's run (the union of despatch and return lines with the stock cards,
// the output currency's columns, the names, discounts and picture of every row into the memory
// table) against the plain union SELECT of the same lines read to its end.
// Prints the ratio (run / plain); run: build/bin/bench_ozel_satis [lines]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/sales/OzelSatisEkrani.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 10 warehouses, 100 models of 10 stock cards, 100 accounts; nine in ten lines despatches, the
// rest returns, over 2026.
void fill(DbConnection& db, int lines)
{
    const int perDoc = 1000;
    const int docs = std::max(2, lines / perDoc);
    numbersTable(db, perDoc);
    depoVeStokKartlari(db);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan) SELECT 'MDL' || LPAD(i, 3, '0'), 'Model ' || i "
                           "FROM bench_n WHERE i < 100"));
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan) SELECT '120', LPAD(i, 4, '0'), 'Cari ' || i "
                           "FROM bench_n WHERE i < 100"));
    db.commit();
    const char* satir = "parabirimi, listefiyat, birimfiyat, tutar, kdvoran, kdvtutar, toptutar, tl_birimfiyat, tl_tutar";
    const char* deger = "'TL', 20, 15, 15, 20, 3, 18, 15, 15";
    const QList<BelgeTuru> kinds{
        {"sss_hr_bassevk", "sss_hr_detsevk", "depokod, carino, magaza_kod, silindi",
         "'D' || MOD(i, 10), 'M' || LPAD(MOD(i, 100), 4, '0'), '001', 0", satir, deger, docs - docs / 10},
        {"sss_hr_bassevkiade", "sss_hr_detsevkiade", "depokod, carino, magaza_kod, silindi",
         "'D' || MOD(i, 10), 'M' || LPAD(MOD(i, 100), 4, '0'), '001', 0", satir, deger, docs / 10},
    };
    belgeleriYaz(db, kinds, QStringLiteral("'STK' || LPAD(MOD(a.i * 7 + b.i, 1000), 4, '0')"));
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
    BenchSirketi sirket(QStringLiteral("Talvo"));
    TDm& dm = sirket.dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d despatch and return lines written in %.1f s\n", lines, filled / 1000);

    const QDate ilk(2026, 1, 1), son(2026, 12, 31);
    const QString sql = OzelSatisService::sorgu(QStringLiteral("TL"), QStringLiteral("1=1"), QStringLiteral("(1=1)"));
    const QVariantMap binds{{QStringLiteral("trh1"), ilk}, {QStringLiteral("trh2"), son}};
    MemTable mt;
    int plainRows = 0;
    const auto plain = [&] {
        dm.DbBaglanti.startTransaction();
        plainRows = readRows(dm.DbBaglanti, sql, 29, binds);
        dm.DbBaglanti.rollback();
    };
    const auto run = [&] { OzelSatisService(dm).listele(ilk, son, QStringLiteral("TL"), mt); };
    plain();
    run();
    const auto [tPlain, tRun] = bestOf(3, plain, run);
    std::printf("rows: %d (plain union %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s run %9.1f ms  plain %9.1f ms  ratio %.2f\n", "special sales / plain union", tRun, tPlain,
                tRun / tPlain);
    Dm = nullptr;
    return mt.rowCount() == plainRows && plainRows > 0 ? 0 : 1;
}
