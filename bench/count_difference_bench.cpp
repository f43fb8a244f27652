// Cost of building the difference of a count of 5,000 lines against a warehouse with
// 1,000,000 movement lines, against the plain grouped SELECT of that warehouse's ledger over
// the stock movement view in the same run. Prints the ratios (builder / plain SELECT);
// run: build/bin/bench_count_difference [movement lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "stock/movements/FarkFisiService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void report(const char* what, double a, double b)
{
    std::printf("%-52s %9.1f ms  plain SELECT %9.1f ms  ratio %.2f\n", what, a, b, a / b);
}

// Receipts into D0 (and a tenth into D1), 1000 lines each, over 5000 stock codes; a count of
// D0 with one line per stock code.
void fill(DbConnection& db, int lines)
{
    // Whole documents only, at least one: 2500 lines become 2 documents of 1000.
    const int perDoc = 1000;
    const int docs = std::max(1, lines / perDoc);
    numbersTable(db, 5000);
    db.startTransaction();
    // Documents with i = 9, 19, 29 and so on go to D1, the rest to D0. Dates span 300 days from 1
    // January, so the last is 27 October 2026, before the date of the count.
    db.exec(QStringLiteral("INSERT INTO sss_hr_basmalgiris (hareketno, tarih, depokod, parabirimi, silindi) "
                           "SELECT i + 1, DATE '2026-01-01' + MOD(i, 300), IIF(MOD(i, 10) = 9, 'D1', 'D0'), 'TL', 0 "
                           "FROM bench_n WHERE i < %1")
                .arg(docs));
    // Each document covers 1000 successive stock codes and starts 7 codes after the one before,
    // wrapping at 5000. The batch follows the line and not the code, so one code turns up in
    // several batches: STK0075 is line b.i = 75 of document 0 with batch P0, and line b.i = 68 of
    // document 1 with batch P2.
    db.exec(QStringLiteral("INSERT INTO sss_hr_detmalgiris (hareketno, sirano, stokkod, partino, miktar, parabirimi) "
                           "SELECT a.i + 1, b.i + 1, 'STK' || LPAD(MOD(a.i * 7 + b.i, 5000), 4, '0'), "
                           "'P' || MOD(b.i, 3), 1 + MOD(b.i, 5), 'TL' "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1 AND b.i < %2")
                .arg(docs)
                .arg(perDoc));
    db.exec(QStringLiteral("INSERT INTO sss_hr_bassayimfisi (id, hareketno, depokod, tarih, saat, silindi) "
                           "VALUES ('{B}', 1, 'D0', DATE '2026-12-31', '18:00:00', 0)"));
    // The id '{B}' and number 1 tie these lines to the header above. Each code is counted under
    // one batch only, so ledger batches of the same code can have no counted line.
    db.exec(QStringLiteral("INSERT INTO sss_hr_detsayimfisi (id, hareketno, sirano, stokkod, partino, miktar) "
                           "SELECT '{B}', 1, i + 1, 'STK' || LPAD(i, 4, '0'), 'P' || MOD(i, 3), 100 + MOD(i, 7) "
                           "FROM bench_n WHERE i < 5000"));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.glbKullaniciAdi = QStringLiteral("bench");
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d movement lines and a count of 5000 lines written in %.1f s\n", lines, filled / 1000);

    // Covers the ledger side alone, with the depot and closing date of the count written by
    // fill(), so these literals must change together with it.
    const QString plain = QStringLiteral(
        "SELECT stokkod, partino, barkodno, SUM(cikanmiktar - girenmiktar) FROM sss_v_stokhareket "
        "WHERE depokod = 'D0' AND tarih <= DATE '2026-12-31' GROUP BY 1, 2, 3");
    int plainRows = 0;
    auto runPlain = [&] {
        SqlQuery q = dm.DbBaglanti.query(plain);
        q.exec();
        // Reset on each run, since runPlain is called twice and would otherwise report double the
        // groups. The rows are fetched to the end because fetching belongs to the cost.
        plainRows = 0;
        while (q.next())
            ++plainRows;
    };
    FarkFisiService sv(dm);
    int groups = 0;
    auto compare = [&] { groups = int(sv.karsilastir(1, FarkHassasiyet::BarkodNo, false).size()); };
    // An untimed run of each, so that neither measured run pays for a cold start.
    runPlain();
    compare();
    const double tPlain = timeIt(runPlain);
    const double tCompare = timeIt(compare);
    FarkSonucu s;
    // Comes last and is timed once, because it writes: both readings above are taken before its
    // lines exist.
    const double tBuild = timeIt([&] { s = sv.olustur(1, FarkHassasiyet::BarkodNo, false); });
    std::printf("plain SELECT %d groups; comparison %d groups; build wrote %d + %d lines\n", plainRows, groups,
                s.fazlaSatir, s.eksikSatir);
    report("comparison (count + ledger, grouped)", tCompare, tPlain);
    report("whole build (comparison, costs, writes, commit)", tBuild, tPlain);
    // A comparison without groups would have measured nothing, so it counts as failure.
    return groups > 0 ? 0 : 1;
}
