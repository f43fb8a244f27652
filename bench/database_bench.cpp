// Cost of our database layer against plain prepared Qt statements, on fresh copies of
// the template: drawing document numbers and inserting ledger-shaped rows.
// Prints each ratio (ours / plain); run: build/bin/bench_database [count]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <cstdio>

using namespace talvo;

namespace {

const QString kLedgerDdl = QStringLiteral(
    "CREATE TABLE bench_hareket (hareketno BIGINT, carino VARCHAR(20), tarih DATE, saat TIME, tip VARCHAR(10), "
    "aciklama VARCHAR(200), borc DOUBLE PRECISION, alacak DOUBLE PRECISION, parabirimi VARCHAR(5), "
    "kur DOUBLE PRECISION, dborc_tl DOUBLE PRECISION, dborc_usd DOUBLE PRECISION, originid VARCHAR(38))");
// No column list, so the values follow the column order of kLedgerDdl. That table, this statement,
// row() and names in main() must keep the same 13 fields in the same order.
const QString kLedgerInsert = QStringLiteral(
    "INSERT INTO bench_hareket VALUES (:hareketno, :carino, :tarih, :saat, :tip, :aciklama, :borc, :alacak, "
    ":parabirimi, :kur, :dborc_tl, :dborc_usd, :originid)");

// Runs fn once and returns milliseconds with their fraction: 1,500,000 ns give 1.5.
double timeIt(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
}

void report(const char* what, double ours, double plain)
{
    std::printf("%-34s ours %9.1f ms  plain %9.1f ms  ratio %.2f\n", what, ours, plain, ours / plain);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 10000;

    // --- counters -------------------------------------------------------------------
    double oursDraw = 0, plainDraw = 0;
    {
        // Each side gets its own fresh company, so both draw from the same starting counter and
        // neither works on rows left by the other.
        talvo::testing::TempCompanyDb company;
        TDm dm;
        dm.openConnections(company.params());
        oursDraw = timeIt([&] {
            // One transaction per number, as in the plain loop below, so both sides pay for n
            // commits.
            for (int i = 0; i < n; ++i)
                dm.writeTransaction([&] { dm.HareketNoAl(QStringLiteral("SevkHareketNo")); });
        });
    }
    {
        talvo::testing::TempCompanyDb company;
        DbConnection c(QStringLiteral("plain"));
        c.open(company.params());
        // The Qt handle beneath the same connection class: opening is shared, while the statements
        // bypass SqlQuery.
        QSqlDatabase& db = c.qdb();
        plainDraw = timeIt([&] {
            for (int i = 0; i < n; ++i) {
                db.transaction();
                QSqlQuery q(db);
                // Increments and reads in one statement, so no other transaction can slip in
                // between; a counter at 41 returns 42. It is prepared anew for each draw, unlike
                // the insert test below, which prepares once.
                q.prepare(QStringLiteral("UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = ? "
                                         "RETURNING referans"));
                q.addBindValue(QStringLiteral("SevkHareketNo"));
                if (!q.exec() || !q.next())
                    std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
                // Closes the statement before the commit; q itself lives until the end of the loop
                // body, which is after it.
                q.finish();
                db.commit();
            }
        });
    }
    report("draw document numbers", oursDraw, plainDraw);

    // --- ledger rows ----------------------------------------------------------------
    auto row = [](int i) {
        // Row 400 is account M400, dated 5 February 2026 at 10:06:40, with a debit of 500 and 12
        // in dborc_usd. Accounts repeat every 500 rows, dates every 365, and the time wraps past
        // midnight from row 50,400. The last value is 36 zero-padded digits in braces, exactly the
        // 38 characters of originid.
        return QVariantList{i, QStringLiteral("M%1").arg(i % 500), QDate(2026, 1, 1).addDays(i % 365),
                            QTime(10, 0).addSecs(i), QStringLiteral("FTR"), QStringLiteral("Satış faturası %1").arg(i),
                            i * 1.25, 0.0, QStringLiteral("TL"), 1.0, i * 1.25, i * 0.03,
                            QStringLiteral("{%1}").arg(i, 36, 10, QLatin1Char('0'))};
    };
    static const QStringList names{"hareketno", "carino", "tarih", "saat", "tip", "aciklama", "borc",
                                   "alacak", "parabirimi", "kur", "dborc_tl", "dborc_usd", "originid"};
    double oursIns = 0, plainIns = 0;
    {
        talvo::testing::TempCompanyDb company;
        TDm dm;
        dm.openConnections(company.params());
        // Created outside the timed part, on both sides.
        dm.DbWrite.exec(kLedgerDdl);
        oursIns = timeIt([&] {
            // All rows share one transaction and one statement that is bound again per row, so a
            // single commit is spread over n inserts.
            dm.writeTransaction([&] {
                SqlQuery q = dm.DbWrite.query(kLedgerInsert);
                for (int i = 0; i < n; ++i) {
                    // Building the row is inside the timing on both sides; it adds the same work
                    // to each and so pulls the ratio slightly towards 1.
                    const QVariantList v = row(i);
                    for (int k = 0; k < names.size(); ++k)
                        q.bind(names[k], v[k]);
                    q.exec();
                }
            });
        });
    }
    {
        talvo::testing::TempCompanyDb company;
        DbConnection c(QStringLiteral("plain"));
        c.open(company.params());
        c.exec(kLedgerDdl);
        QSqlDatabase& db = c.qdb();
        plainIns = timeIt([&] {
            db.transaction();
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO bench_hareket VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
            for (int i = 0; i < n; ++i) {
                const QVariantList v = row(i);
                for (int k = 0; k < v.size(); ++k)
                    q.bindValue(k, v[k]);
                // A failed insert is reported and the loop goes on, so any output on stderr means
                // the plain time covers fewer rows than n.
                if (!q.exec())
                    std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            }
            // q is still in scope here, so it is closed explicitly before the commit.
            q.finish();
            db.commit();
        });
    }
    report("insert ledger rows", oursIns, plainIns);
    return 0;
}
