// The marketplace sales document's number lookup over 100,000 documents (joined to the
// accounts view, under the user's warehouse and store conditions), against the plain SELECT
// of the same rows written by hand, in the same run. Prints the ratio.
// Run: build/bin/bench_pazaryeri_belge [documents]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "marketplace/PazarYeriBelgesi.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Documents made set-wise over a hundred customers and two warehouses.
void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    db.startTransaction();
    // Card 42 is stored as 00042, while the documents carry M00042. The plain SELECT joins carino
    // to v.kartno, so the documents must use the form of the number that the view gives.
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, adres, semt, il) SELECT '120', "
                           "LPAD(i, 5, '0'), 'MÜŞTERİ ' || i, 'Adres ' || i, 'Semt', 'İstanbul' FROM bench_n WHERE i < 100"));
    // Documents come in whole blocks of 1,000: 100,000 gives 100 blocks, 2,500 gives 2, and
    // anything below 1,000 still gives one.
    const int binler = std::max(1, count / 1000);
    // a.i = 2 and b.i = 5 make number 2006 for customer M00005 in warehouse D02. Where b.i divides
    // by 50 the document is marked silindi, 20 in each block, so 100,000 documents leave 98,000
    // for the plain SELECT.
    db.exec(QStringLiteral("INSERT INTO sss_hr_baspazaryeri (hareketno, id, carino, depokod, magaza_kod, parabirimi, "
                           "tarih, saat, aciklama, silindi, link_faturasistemno) SELECT a.i * 1000 + b.i + 1, "
                           "'{' || (a.i * 1000 + b.i) || '}', 'M' || LPAD(MOD(b.i, 100), 5, '0'), "
                           "IIF(MOD(b.i, 2) = 0, 'D01', 'D02'), '001', 'TL', DATE '2026-01-01' + MOD(b.i, 365), "
                           "TIME '10:00:00', 'Trendyol ' || b.i, IIF(MOD(b.i, 50) = 0, 1, 0), 0 "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(binler));
    // The queries read through DbBaglanti while this writes through DbWrite, so the rows must be
    // committed before they can be seen there.
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;

    // Declared before dm and therefore destroyed after it, so the temporary database outlives the
    // connections dm holds to it.
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d marketplace documents written in %.1f s\n", count, filled / 1000);

    const QString lookup = PazarYeriBelgesiService(dm).numaraAramaSql();
    // Has the silindi test but no warehouse or store condition, so the ratio shows what those
    // conditions cost. The 8 passed to readRows is the number of columns selected here.
    const QString plain = QStringLiteral(
        "select bs.HareketNo, bs.Tarih, bs.carino, v.unvan, v.adres, v.semt, v.iL, bs.Aciklama "
        "from sss_hr_baspazaryeri bs, v_carihesaplar v where bs.carino=v.kartno and bs.silindi=0 order by bs.hareketno");
    int rowsLookup = 0, rowsPlain = 0;
    readRows(dm.DbBaglanti, lookup, 8);
    const auto [tLookup, tPlain] = bestOf(3, [&] { rowsLookup = readRows(dm.DbBaglanti, lookup, 8); },
                                          [&] { rowsPlain = readRows(dm.DbBaglanti, plain, 8); });
    std::printf("number lookup: %d rows (plain %d)\n", rowsLookup, rowsPlain);
    std::printf("%-44s lookup %9.1f ms  plain %9.1f ms  ratio %.2f\n", "marketplace number lookup / plain SELECT",
                tLookup, tPlain, tLookup / tPlain);
    Dm = nullptr;
    // The ratio compares like with like only when both queries return the same number of rows; a
    // difference makes the exit code 1.
    return rowsLookup == rowsPlain ? 0 : 1;
}
