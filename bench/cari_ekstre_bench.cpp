// Cost of the account statement, layout "1" with carry-over rows, for 500 accounts over
// 200,000 ledger rows (the carry-over sums and the movements, collected into the statement
// rows with names, reconciliation dates and balances) against its two plain SELECTs read to
// their end. Prints the ratio (statement / plain); run: build/bin/bench_cari_ekstre [rows] [accounts]
#include "accounts/CariEkstreService.h"
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int rows = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int accounts = argc > 2 ? std::atoi(argv[2]) : 500;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] {
        DbConnection& db = dm.DbWrite;
        numbersTable(db, 1000);
        db.startTransaction();
        // r runs from 0 to 999999 and is cut at rows, so a million rows is the most this can
        // write. Row 3 goes to M0003, dated 21 days after 2024-01-01, with drm 1 and a credit of
        // 3; even r are debits. The offsets 0 to 729 end on 2025-12-30. Account codes have four
        // digits, enough for 10000 accounts. The first arg() fills %1, the row limit, although %2
        // stands earlier in the text.
        db.exec(QStringLiteral(
                    "INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, drm, aciklama, vade, karsiliksiz, "
                    "parabirimi, kur, borc, alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, flgkurfarki, silindi) "
                    "SELECT r, 'M' || LPAD(MOD(r, %2), 4, '0'), DATE '2024-01-01' + MOD(r * 7, 730), '10:00:00', "
                    "CAST(1 + MOD(r, 3) AS VARCHAR(1)), 'HAREKET', DATE '2024-01-01' + MOD(r * 7, 730) + 30, '0', 'TL', 1, "
                    "IIF(MOD(r, 2) = 0, MOD(r, 997), 0), IIF(MOD(r, 2) = 1, MOD(r, 991), 0), "
                    "IIF(MOD(r, 2) = 0, MOD(r, 997), 0), IIF(MOD(r, 2) = 1, MOD(r, 991), 0), 0, 0, 0, 0 "
                    "FROM (SELECT a.i * 1000 + b.i AS r FROM bench_n a CROSS JOIN bench_n b) x WHERE r < %1")
                    .arg(rows)
                    .arg(accounts));
        db.commit();
        refreshStatistics(db);
    });
    std::printf("%d ledger rows of %d accounts written in %.1f s\n", rows, accounts, filled / 1000);

    CariEkstreFiltre f;
    f.tarihli = f.devir = true;
    // The period is given as text here and as QDate values in the plain SELECTs; both have to name
    // the same days or the final check fails. Rows dated in the first 182 days, about a quarter,
    // fall before it and make up the carry-over.
    f.tarih1 = QStringLiteral("01.07.2024");
    f.tarih2 = QStringLiteral("31.12.2025");
    const CariEkstreFiltreService fs(QStringLiteral("(1=1)"));
    MemTable mt;
    double checkStatement = 0, checkPlain = 0;
    const auto statement = [&] {
        CariEkstreService(dm, fs).topla(f, QStringLiteral("1"), mt);
        // The carry-over rows are part of the table, so this is the balance of all rows up to the
        // end date, the figure the two plain SELECTs reach together.
        checkStatement = mt.sum(QStringLiteral("DBorc")) - mt.sum(QStringLiteral("DAlacak"));
    };
    const auto plain = [&] {
        const QVariantMap b{{QStringLiteral("t1"), QDate(2024, 7, 1)}};
        // Takes the days before t1, while the second SELECT starts on t1 itself, so each ledger
        // row counts once. The fill writes flgkurfarki = 0 everywhere, which lets its rows pass
        // whatever dparabirimi holds.
        SqlQuery q1 = dm.DbBaglanti.query(QStringLiteral(
            "SELECT carino, SUM(dborc_tl), SUM(dalacak_tl) FROM om_hr_carihareket WHERE silindi = 0 AND tarih < :t1 "
            "AND (dparabirimi = 'TL' OR flgkurfarki = 0) GROUP BY carino"));
        q1.bindAll(b).exec();
        double bakiye = 0;
        while (q1.next())
            bakiye += q1.value(1).toDouble() - q1.value(2).toDouble();
        SqlQuery q2 = dm.DbBaglanti.query(QStringLiteral(
            "SELECT carino, aciklama, tarih, karsiliksiz, drm, borc, alacak, dborc_tl, dalacak_tl, parabirimi, origintablo, "
            "originid FROM om_hr_carihareket WHERE silindi = 0 AND tarih BETWEEN :t1 AND :t2 "
            "AND (dparabirimi = 'TL' OR flgkurfarki = 0) ORDER BY carino, tarih, hareketno"));
        q2.bindAll(b).bind(QStringLiteral("t2"), QDate(2025, 12, 31)).exec();
        while (q2.next()) {
            // Every column is fetched, though only two are used, so that the plain side also pays
            // for reading the values.
            for (int c = 0; c < 12; ++c)
                (void)q2.value(c);
            bakiye += q2.value(7).toDouble() - q2.value(8).toDouble();
        }
        checkPlain = bakiye;
    };
    // The untimed run of each side comes before both measurements, so the side timed first does
    // not bear the cost of the first disk reads alone.
    statement();
    plain();   // warm the cache
    const double tStatement = timeIt(statement);
    const double tPlain = timeIt(plain);
    std::printf("%d statement rows\n", mt.rowCount());
    std::printf("%-44s statement %9.1f ms  plain %9.1f ms  ratio %.2f\n", "layout 1 with carry-over / two SELECTs",
                tStatement, tPlain, tStatement / tPlain);
    // Compares the balances as doubles with a tolerance of 1; the amounts written are whole
    // numbers. A slow statement does not fail the run.
    return std::abs(checkStatement - checkPlain) < 1 ? 0 : 1;
}
