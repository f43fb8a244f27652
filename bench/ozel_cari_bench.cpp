// Cost of the account hub's reload of one account (the carry-over aggregate and the
// movements of a date range, read into the statement with its running balance) against
// the same two plain SELECTs read to their end, over 200,000 ledger rows of 2,000 accounts.
// Prints the ratio (hub / plain); run: build/bin/bench_ozel_cari [rows] [accounts]
#include "accounts/OzelCariService.h"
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
    // The rows come from a cross join of bench_n with itself, 1000 by 1000 numbers, so a million
    // is the most this can write.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int accounts = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int probes = 100;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] {
        DbConnection& db = dm.DbWrite;
        numbersTable(db, 1000);
        db.startTransaction();
        // rows set-wise: account a.i * 1000 + b.i modulo the accounts, dates over two years
        db.exec(QStringLiteral(
                    "INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, drm, aciklama, vade, karsiliksiz, "
                    "parabirimi, kur, borc, alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, silindi) "
                    "SELECT r, 'M' || LPAD(MOD(r, %2), 4, '0'), DATE '2024-01-01' + MOD(r * 7, 730), '10:00:00', "
                    "CAST(1 + MOD(r, 3) AS VARCHAR(1)), 'HAREKET', DATE '2024-01-01' + MOD(r * 7, 730) + 30, '0', 'TL', 1, "
                    "IIF(MOD(r, 2) = 0, MOD(r, 997), 0), IIF(MOD(r, 2) = 1, MOD(r, 991), 0), "
                    "IIF(MOD(r, 2) = 0, MOD(r, 997), 0), IIF(MOD(r, 2) = 1, MOD(r, 991), 0), 0, 0, 0 "
                    "FROM (SELECT a.i * 1000 + b.i AS r FROM bench_n a CROSS JOIN bench_n b) x WHERE r < %1")
                    .arg(rows)
                    .arg(accounts));
        db.commit();
        // Run after the commit, so the statistics cover the ledger rows just written. It counts
        // towards the printed fill time.
        refreshStatistics(db);
    });
    std::printf("%d ledger rows of %d accounts written in %.1f s\n", rows, accounts, filled / 1000);

    // Builds the same code as the insert, M and four digits. With 2000 accounts probe 1 reads
    // M0037 and probe 60 reads 2220 mod 2000, M0220. As 37 and 2000 share no factor, the 100
    // probes hit 100 different accounts.
    const auto hesap = [&](int i) { return QStringLiteral("M%1").arg((i * 37) % accounts, 4, 10, QLatin1Char('0')); };
    OzelCariService::Filtre f;
    f.tarihli = true;
    // These texts must name the same days as the QDate values bound in the plain queries, or the
    // two sums differ. The ledger covers 730 days from 1 January 2024, and 182 of them lie before
    // this date and feed the carry-over.
    f.tarih1 = QStringLiteral("01.07.2024");
    f.tarih2 = QStringLiteral("31.12.2025");
    // Refilled by each probe, so the row count printed at the end is that of the last account.
    MemTable statement;
    double checkHub = 0, checkPlain = 0;
    const auto hub = [&] {
        OzelCariService s(dm);
        for (int i = 0; i < probes; ++i) {
            f.cariNo = hesap(i);
            checkHub += s.ekstre(f, statement);
        }
    };
    // The insert sets drm to 1, 2 or 3 in turn by MOD(r, 3), so this condition drops a third of
    // the ledger, here and in the movements query.
    const QString carry = QStringLiteral(
        "SELECT SUM(dborc_tl), SUM(dalacak_tl) FROM om_hr_carihareket WHERE silindi = 0 AND carino = :c "
        "AND drm IN ('1', '2') AND karsiliksiz = '0' AND tarih < :t1");
    const QString moves = QStringLiteral(
        "SELECT drm, aciklama, kur, parabirimi, borc, alacak, dborc_tl, dalacak_tl, origintablo, originid, kur1, kur2, "
        "kur3, hareketno, tarih, saat, vade FROM om_hr_carihareket WHERE silindi = 0 AND carino = :c "
        "AND drm IN ('1', '2') AND karsiliksiz = '0' AND tarih BETWEEN :t1 AND :t2 ORDER BY tarih, saat");
    const auto plain = [&] {
        for (int i = 0; i < probes; ++i) {
            // Holds the two names both queries use; t2 is bound separately because the carry-over
            // query has no such parameter.
            const QVariantMap b{{QStringLiteral("c"), hesap(i)}, {QStringLiteral("t1"), QDate(2024, 7, 1)}};
            SqlQuery q1 = dm.DbBaglanti.query(carry);
            q1.bindAll(b).exec();
            double bakiye = 0;
            if (q1.next())
                bakiye = q1.value(0).toDouble() - q1.value(1).toDouble();
            SqlQuery q2 = dm.DbBaglanti.query(moves);
            q2.bindAll(b).bind(QStringLiteral("t2"), QDate(2025, 12, 31)).exec();
            while (q2.next()) {
                // Reads each of the 17 selected columns, so the plain side also pays for fetching
                // values it does not use. Columns 6 and 7 are dborc_tl and dalacak_tl.
                for (int c = 0; c < 17; ++c)
                    (void)q2.value(c);
                bakiye += q2.value(6).toDouble() - q2.value(7).toDouble();
            }
            checkPlain += bakiye;
        }
    };
    hub();
    plain();   // warm the cache
    // The warm-up runs added to both sums; clearing them leaves the timed runs alone to be
    // compared.
    checkHub = checkPlain = 0;
    const double tHub = timeIt(hub);
    const double tPlain = timeIt(plain);
    std::printf("%d reloads of one account (%d statement rows in the last)\n", probes, statement.rowCount());
    std::printf("%-44s hub %9.1f ms  plain %9.1f ms  ratio %.2f\n", "reload: hub / two plain SELECTs", tHub, tPlain,
                tHub / tPlain);
    // The tolerance is 0.01 per probe, 1.0 on the total of 100 balances, which leaves room for
    // rounding in the floating-point sums.
    return std::abs(checkHub - checkPlain) < 0.01 * probes ? 0 : 1;
}
