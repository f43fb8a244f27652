// The price list report per stock code over 50,000 stock cards priced in 10 lists, against
// the same SELECT read plainly into memory. Prints the ratio (report / plain);
// run: build/bin/bench_price_list_report [cards]
#include "BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "products/FiyatListeService.h"

#include <QCoreApplication>

using namespace talvo;

namespace {

// Gives each stock card a line in ten price lists, then times the price report against one grouped
// SELECT over the same rows. The list lines are selected from the cards, so the cards have to be
// written first. Filling goes through DbWrite and is committed before anything is read; one
// untimed report then warms the cache for both sides. The exit code is 0 only when the report and
// the SELECT give the same number of rows.
void fill(DbConnection& db, int n)
{
    bench::numbersTable(db, 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_cins (cinskod, unvan, flg_satilabilir) VALUES ('GOMLEK', 'Gömlek', 1)"));
    // The card number is a.i * 1000 + b.i: a.i = 12 and b.i = 345 give card S012345. The division
    // by 10 drops the last digit, so ten cards share a model, here M001234.
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, cinskod, unvan, mal_toptutar_0) "
                           "SELECT 'S' || LPAD(CAST(a.i * 1000 + b.i AS VARCHAR(10)), 6, '0'), 'M' || "
                           "LPAD(CAST((a.i * 1000 + b.i) / 10 AS VARCHAR(10)), 6, '0'), 'GOMLEK', 'Stok ' || "
                           "(a.i * 1000 + b.i), 40 FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(n));
    for (int l = 1; l <= 10; ++l) {
        // The period covers the fixed report date in main, 1 May 2026, so the result does not
        // depend on the day of the run.
        db.exec(QStringLiteral("INSERT INTO sss_pr_basfiyatliste (listeno, aciklama, bastarih, bittarih, parabirimi) "
                               "VALUES (%1, 'LISTE %1', DATE '2026-01-01', DATE '2026-12-31', 'TL')")
                    .arg(l));
        // tl1 and tl2 rise with the list number, so max() in the plain SELECT finds 10 and 110 for
        // each card.
        db.exec(QStringLiteral("INSERT INTO sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, eur) "
                               "SELECT %1, stokkod, %1, 100 + %1, 3, 2.5 FROM sss_kr_stokkart")
                    .arg(l));
    }
    db.commit();
    bench::refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 50000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    fill(dm.DbWrite, n);

    FiyatListeService servis(dm);
    MemTable mt;
    FiyatListeService::raporAlanlari(mt);
    const FiyatListeFiltre f;
    const QDate bugun(2026, 5, 1);
    servis.rapor(mt, f, false, bugun);   // warm the cache
    const QString sql = QStringLiteral(
        "select sk.stokkod, sk.unvan, sk.mal_toptutar_0, sk.mal_toptutar_1, sk.mal_toptutar_2, max(d.tl1), "
        "max(d.tl2), max(d.usd), max(d.eur) from sss_pr_detfiyatliste d join sss_kr_stokkart sk on "
        "sk.stokkod = d.kod group by sk.stokkod, sk.unvan, sk.mal_toptutar_0, sk.mal_toptutar_1, "
        "sk.mal_toptutar_2 order by sk.stokkod, sk.unvan");
    int rows = 0;
    const auto [report, plain] =
        bench::bestOf(3, [&] { servis.rapor(mt, f, false, bugun, [](int, int) { return true; }); },
                      [&] { rows = bench::loadRows(dm.DbBaglanti, sql, 9); });
    std::printf("price list report of %d stock cards in 10 lists (%d rows)  report %9.1f ms  plain select %9.1f ms  "
                "ratio %.2f\n",
                n, mt.rowCount(), report, plain, report / plain);
    return mt.rowCount() == rows ? 0 : 1;
}
