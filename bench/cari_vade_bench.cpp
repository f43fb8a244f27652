// Cost of building the maturity report's rows (balances, titles, cheques not yet due, sort)
// over 1,000,000 ledger rows of 20,000 accounts against the plain grouped SELECT of the same
// balances read row by row, on a fresh copy of the template.
// Prints the ratio (rows / plain); run: build/bin/bench_cari_vade [ledger rows]
#include "accounts/CariVadeService.h"
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Cards, ledger rows and cheques made set-wise from a table of 1000 numbers.
void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    db.startTransaction();
    // Always 20,000 cards, whatever count is, because the ledger and cheque inserts below take
    // their accounts modulo 20000. The card number is padded to six digits to match theirs, which
    // put an 'M' in front: card '003007' is account 'M003007'.
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, mstip) SELECT '120', "
                           "LPAD(a.i * 1000 + b.i, 6, '0'), 'MÜŞTERİ ' || (a.i * 1000 + b.i), 'TOP' "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < 20"));
    // Works in blocks of 1000 rows, at least one, so a count of 2500 writes 2000. For a.i = 23 and
    // b.i = 7 the row is number 23007 of account M003007, in EUR (23 mod 3 = 2), with karsiliksiz
    // 1 (23 / 20 is 1 in whole numbers), debit 0 and credit 20. An account's next row comes 20
    // blocks later, where both currency and karsiliksiz change, so one account forms several
    // balance groups.
    db.exec(QStringLiteral(
                "INSERT INTO om_hr_carihareket (hareketno, carino, parabirimi, karsiliksiz, borc, alacak, dborc_tl, "
                "dalacak_tl, dborc_usd, dalacak_usd, dborc_eur, dalacak_eur, dborc_gbp, dalacak_gbp, drm, silindi) "
                "SELECT a.i * 1000 + b.i, 'M' || LPAD(MOD(a.i * 1000 + b.i, 20000), 6, '0'), "
                "CASE MOD(a.i, 3) WHEN 0 THEN 'TL' WHEN 1 THEN 'USD' ELSE 'EUR' END, MOD(a.i / 20, 2), "
                "MOD(b.i, 7) * 10, MOD(b.i, 5) * 10, MOD(b.i, 7) * 10, MOD(b.i, 5) * 10, MOD(b.i, 7), MOD(b.i, 5), "
                "MOD(b.i, 7), MOD(b.i, 5), 0, 0, '1', 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(std::max(1, count / 1000)));
    db.exec(QStringLiteral("INSERT INTO om_hr_bascek (bordrono, cektip, geldigikartno, parabirimi, silindi) "
                           "SELECT a.i * 1000 + b.i + 1, MOD(b.i, 2), 'M' || LPAD(MOD(a.i * 1000 + b.i, 20000), 6, '0'), "
                           "'TL', 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < 5"));
    // Due dates run from 20 days before today (b.i = 0) to 39 days after it (b.i = 59), so due and
    // not yet due cheques are mixed alike on whatever day this runs.
    db.exec(QStringLiteral("INSERT INTO om_hr_detcekgiris (bordrono, sirano, sonbordrono, vade, tutar) "
                           "SELECT a.i * 1000 + b.i + 1, 1, a.i * 1000 + b.i + 1, CURRENT_DATE + MOD(b.i, 60) - 20, 100 "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < 5"));
    // The timed reads go through DbBaglanti, not this connection, so the rows must be committed
    // first.
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.KurSatisUsd = 32;
    dm.KurSatisEur = 36;
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d ledger rows written in %.1f s\n", count, filled / 1000);

    CariVadeFiltre f;
    CariVadeService servis(dm);
    MemTable mt;
    int plainRows = 0;
    const auto plain = [&] {
        plainRows = readRows(dm.DbBaglanti, CariVadeService::sorgu(f), 5);
    };
    const auto rows = [&] { servis.satirlar(f, mt); };
    // One untimed run of each side, so that first-run costs do not fall on the measured ones.
    plain();
    rows();
    const auto [tPlain, tRows] = bestOf(3, plain, rows);
    std::printf("maturity rows: %d (plain grouped SELECT %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s rows %9.1f ms  plain %9.1f ms  ratio %.2f\n", "maturity rows / plain grouped SELECT", tRows,
                tPlain, tRows / tPlain);
    // Both sides must give the same number of rows, or the ratio compares different work and the
    // run fails.
    return mt.rowCount() == plainRows ? 0 : 1;
}
