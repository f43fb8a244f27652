// Cost of reading a stock balance through the stock movement view against summing the
// document line tables directly, over 1,000,000 movement lines (goods receipts,
// despatches and transfers) on a fresh copy of the template.
// Prints each ratio (view / direct); run: build/bin/bench_stock_view [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void report(const char* what, double view, double direct)
{
    std::printf("%-44s view %9.1f ms  direct %9.1f ms  ratio %.2f\n", what, view, direct, view / direct);
}

// Documents made set-wise from a table of 1000 numbers: no row crosses the driver.
void fill(DbConnection& db, int lines)
{
    const int perDoc = 1000;
    const int docs = std::max(1, lines / perDoc);
    const int receipts = docs / 2, despatches = docs * 2 / 5, transfers = docs - receipts - despatches;
    numbersTable(db, perDoc);
    const QList<BelgeTuru> kinds{
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "depokod, parabirimi, kur1, kur2, kur3",
         "'D' || MOD(i, 10), 'TL', 32, 35, 40", "parabirimi, birimfiyat, bcode", "'TL', 10, 2", receipts},
        {"sss_hr_bassevk", "sss_hr_detsevk", "depokod, carino, parabirimi, kur1, kur2, kur3",
         "'D' || MOD(i, 10), 'M0001', 'USD', 32, 35, 40", "depokod, parabirimi, birimfiyat, bcode", "'', 'USD', 1, 0",
         despatches},
        {"sss_hr_basnakil", "sss_hr_detnakil", "geldigidepokod, gittigidepokod", "'D' || MOD(i, 10), 'D' || MOD(i + 1, 10)",
         "birimfiyat", "5", transfers},
    };
    belgeleriYaz(db, kinds, QStringLiteral("'STK' || LPAD(MOD(a.i * 7 + b.i, 1000), 4, '0')"));
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int probes = 50;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d movement lines written in %.1f s\n", lines, filled / 1000);

    auto code = [](int i) { return QStringLiteral("STK%1").arg((i * 37) % 1000, 4, 10, QLatin1Char('0')); };
    double checkView = 0;
    auto probe = [&](const QString& sql, double& check) {
        return timeIt([&] {
            for (int i = 0; i < probes; ++i)
                check += dm.DbBaglanti.scalar(sql, {{QStringLiteral("s"), code(i)}}).toDouble();
        });
    };
    const QString view = QStringLiteral("SELECT SUM(girenmiktar - cikanmiktar) FROM sss_v_stokekstre WHERE stokkod = :s");
    const QString oneTable = QStringLiteral("SELECT SUM(miktar) FROM sss_hr_detmalgiris WHERE stokkod = :s");
    // the same balance written by hand over the three line tables and their headers
    const QString byHand = QStringLiteral(
        "SELECT SUM(m) FROM ("
        " SELECT l.miktar m FROM sss_hr_detmalgiris l JOIN sss_hr_basmalgiris h ON h.hareketno = l.hareketno"
        "  WHERE l.stokkod = :s AND h.silindi IS DISTINCT FROM 1"
        " UNION ALL SELECT -l.miktar FROM sss_hr_detsevk l JOIN sss_hr_bassevk h ON h.hareketno = l.hareketno"
        "  WHERE l.stokkod = :s AND h.silindi IS DISTINCT FROM 1"
        " UNION ALL SELECT 0 * l.miktar FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno"
        "  WHERE l.stokkod = :s AND h.silindi IS DISTINCT FROM 1) x");
    double checkHand = 0, checkOne = 0;
    // each query once to warm the cache, then timed
    probe(view, checkView);
    probe(byHand, checkHand);
    probe(oneTable, checkOne);
    checkView = checkHand = checkOne = 0;
    const double tView = probe(view, checkView);
    const double tHand = probe(byHand, checkHand);
    const double tOne = probe(oneTable, checkOne);
    std::printf("%d balances of one stock code each (view %.0f, by hand %.0f)\n", probes, checkView, checkHand);
    report("balance: view / the line tables by hand", tView, tHand);
    report("balance: view / receipt line table alone", tView, tOne);

    const QString viewAmounts = QStringLiteral(
        "SELECT SUM(girentutarytl - cikantutarytl) FROM sss_v_stokekstre WHERE stokkod = :s");
    double checkAmount = 0;
    probe(viewAmounts, checkAmount);
    const double tAmount = probe(viewAmounts, checkAmount);
    report("TL value: view / quantity balance in the view", tAmount, tView);
    return checkView == checkHand ? 0 : 1;
}
