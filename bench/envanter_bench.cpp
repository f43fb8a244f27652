// The inventory valuation over many models and movement lines: the whole run (the four-part
// statement, the unit costs of every model with receipts from their receipt days' rates,
// the rows of the result table) against the four-part statement alone, read plainly.
// Prints the ratio; run: build/bin/bench_envanter [lines] [models]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "core/KurEksigi.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/stock/EnvanterService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Two stock cards per model, costs in TL and USD, the USD rate of every day of 2026;
// receipts, despatches and returns of 1,000 lines each.
void fill(DbConnection& db, int lines, int models)
{
    const int perDoc = 1000;
    const int docs = std::max(3, lines / perDoc);
    numbersTable(db, perDoc);
    // card numbers beyond a thousand from bench_n squared
    const QString kartNo = QStringLiteral("(SELECT a.i * 1000 + b.i AS i FROM bench_n a CROSS JOIN bench_n b) n");
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_depo (depokod, unvan) SELECT 'D' || i, 'Depo ' || i FROM bench_n WHERE i < 10"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2) "
                           "SELECT 'MDL' || LPAD(i, 5, '0'), 'Model ' || i, 10 + MOD(i, 7), MOD(i, 3), 0 FROM %2 WHERE i < %1")
                .arg(models)
                .arg(kartNo));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, olcu_birimi, aktif) "
                           "SELECT 'STK' || LPAD(i, 5, '0'), 'MDL' || LPAD(MOD(i, %1), 5, '0'), 'Stok ' || i, 'Adet', 1 "
                           "FROM %3 WHERE i < %2")
                .arg(models)
                .arg(2 * models)
                .arg(kartNo));
    db.exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, satiskur) SELECT DATE '2026-01-01' + i, 'USD', 32 + MOD(i, 5) "
                           "FROM bench_n WHERE i < 366"));
    db.commit();
    const QList<BelgeTuru> kinds{
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "depokod, carino, parabirimi, kur1, kur2, kur3, silindi",
         "'D' || MOD(i, 10), 'S0009', 'TL', 32, 35, 40, 0", "parabirimi, birimfiyat", "'TL', 10", docs / 2},
        {"sss_hr_bassevk", "sss_hr_detsevk", "depokod, carino, parabirimi, kur1, kur2, kur3, silindi",
         "'D' || MOD(i * 3, 10), 'M0001', 'TL', 32, 35, 40, 0", "parabirimi, birimfiyat", "'TL', 14", docs * 2 / 5},
        {"sss_hr_bassevkiade", "sss_hr_detsevkiade", "depokod, carino, parabirimi, kur1, kur2, kur3, silindi",
         "'D' || MOD(i * 7, 10), 'M0001', 'TL', 32, 35, 40, 0", "parabirimi, birimfiyat", "'TL', 14",
         docs - docs / 2 - docs * 2 / 5},
    };
    belgeleriYaz(db, kinds, QStringLiteral("'STK' || LPAD(MOD(a.i * 13 + b.i, %1), 5, '0')").arg(2 * models));
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 500000;
    const int models = argc > 2 ? std::atoi(argv[2]) : 5000;
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.DepoRoot = 1;
    Dm = &dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines, models); });
    std::printf("%d movement lines of %d models written in %.1f s\n", lines, models, filled / 1000);

    EnvanterSecimi s;
    s.tarih = true;
    s.tarih1 = QStringLiteral("01.03.2026");
    s.tarih2 = QStringLiteral("30.09.2026");
    EnvanterService servis(dm);
    const QString dortParca = EnvanterService::anaSorgu(servis.filtre(s), true);
    int satirlar = 0;
    const auto duz = [&] { satirlar = readRows(dm.DbBaglanti, dortParca, 4); };
    MemTable mt;
    EnvanterService::alanlar(mt);
    KurEksigi eksik;
    const auto rapor = [&] {
        eksik.sifirla();
        servis.topla(s, mt, eksik, {}, QDate(2026, 6, 1));
    };
    const auto [tDuz, tRapor] = timePair(duz, rapor);
    std::printf("%-44s run %8.1f ms  plain %8.1f ms  ratio %.2f (%d models, %d statement rows, %d without rate)\n",
                "inventory valuation, four parts and costs", tRapor, tDuz, tRapor / tDuz, mt.rowCount(), satirlar,
                eksik.sayi());
    Dm = nullptr;
    // every model with movements has its row
    return mt.rowCount() > 0 && mt.rowCount() <= models ? 0 : 1;
}
