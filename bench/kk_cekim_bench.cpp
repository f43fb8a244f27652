// Cost of the card collection's number lookup (collections of the user's POS devices with
// their account's card) over 100,000 collections against the same plain SELECT joining the
// accounts view, on a fresh copy of the template.
// Prints the ratio (lookup / plain); run: build/bin/bench_kk_cekim [collections]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "finance/KkCekim.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    db.startTransaction();
    // The collections below spread over these 200 accounts by MOD(b.i, 200).
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, adres, semt, il, defaultpb) SELECT '120', "
                           "LPAD(i, 5, '0'), 'MÜŞTERİ ' || i, 'Adres ' || i, 'Semt', 'İstanbul', 'TL' FROM bench_n WHERE i < 200"));
    // Each a.i adds a block of 1,000 collections, so the count is rounded down to full thousands,
    // with one block as the minimum: 2500 gives 2,000 rows and 500 gives 1,000. The row a.i = 3,
    // b.i = 207 gets id {3207}, islemno 3208, account M00007 and pos_no 003.
    db.exec(QStringLiteral("INSERT INTO om_hr_baskkodeme (id, islemno, carino, kkportfoyno, tahsilhesapno, tarih, parabirimi, "
                           "aciklama, karsiliksiz, cari_pb, ht, pos_no, shn, link_onmhsfisno, link_carihareketno, drm, kur1, "
                           "kur2, kur3) SELECT '{' || (a.i * 1000 + b.i) || '}', CAST(a.i * 1000 + b.i + 1 AS VARCHAR(30)), "
                           "'M' || LPAD(MOD(b.i, 200), 5, '0'), '108.01.00001', '102.01.00001', DATE '2026-01-01' + MOD(b.i, 365), "
                           "'TL', (a.i * 1000 + b.i + 1) || ' no\"lu KK ', '0', 'TL', 0, LPAD(MOD(b.i, 4), 3, '0'), -1, '0', '0', "
                           "'1', 30, 36, 40 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(std::max(1, count / 1000)));
    // The queries run on DbBaglanti while the rows are written through DbWrite, so they must be
    // committed first.
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    talvo::testing::TempCompanyDb company;
    TDm dm;
    // Acilis() takes no argument, so the path has to be set before the call.
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d collections written in %.1f s\n", count, filled / 1000);

    // Only the SQL text is taken from the service; both statements then go through the same
    // readRows(), so the ratio compares the queries alone.
    const QString lookup = KkCekimService(dm).numaraAramaSql();
    // islemno is text, so the cast is needed for numeric order; without it 10 would sort before 9.
    // The left join keeps a collection whose account is not found, so it still counts as a row.
    const QString plain = QStringLiteral(
        "Select b.islemNo, b.Tarih, b.carino, v.unvan, v.adres, v.semt, v.iL, b.Aciklama From om_hr_baskkodeme b "
        "Left Join v_carihesaplar v On v.kartno=b.carino Order By Cast(b.islemno As BigInt)");
    // This first lookup is not timed; it reads the data once before the measured runs.
    int rowsLookup = readRows(dm.DbBaglanti, lookup, 8), rowsPlain = 0;
    // The huge start value lets the first timed run replace it; the better of the two runs is
    // kept.
    double tLookup = 1e300;
    for (int i = 0; i < 2; ++i)
        tLookup = std::min(tLookup, timeIt([&] { rowsLookup = readRows(dm.DbBaglanti, lookup, 8); }));
    // The plain query is timed once, after the lookup has already gone through the collections
    // three times.
    const double tPlain = timeIt([&] { rowsPlain = readRows(dm.DbBaglanti, plain, 8); });
    std::printf("number lookup: %d rows (plain %d)\n", rowsLookup, rowsPlain);
    std::printf("%-44s lookup %9.1f ms  plain %9.1f ms  ratio %.2f\n", "card collection number lookup / plain SELECT",
                tLookup, tPlain, tLookup / tPlain);
    // Success means that both queries returned the same number of rows; the ratio is only printed.
    return rowsLookup == rowsPlain ? 0 : 1;
}
