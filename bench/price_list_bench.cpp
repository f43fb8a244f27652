// Loading a price list of 50,000 stock-code lines grouped by model into the grid's table,
// against the same SELECT read plainly into memory. Prints the ratio (load / plain);
// run: build/bin/bench_price_list [lines]
#include "BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "products/FiyatListesiService.h"

#include <QCoreApplication>

using namespace talvo;

namespace {

// 10 stock cards per model of a sellable kind, each priced in list 1.
void fill(DbConnection& db, int n)
{
    bench::numbersTable(db, 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_cins (cinskod, unvan, flg_satilabilir) VALUES ('GOMLEK', 'Gömlek', 1)"));
    // (n + 9) / 10 rounds up, so a last, partly filled group still has its model: 25 cards give 3
    // models, 50,000 give 5,000. The a.i test limits the blocks and the second test trims the last
    // block to the exact count.
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, cinskod, unvan, ok1) "
                           "SELECT 'M' || LPAD(CAST(a.i * 1000 + b.i AS VARCHAR(10)), 6, '0'), 'GOMLEK', 'Model ' || "
                           "(a.i * 1000 + b.i), 'YAZ' FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg((n + 9) / 10));
    // Integer division groups the cards: number 123 becomes M000012-3 under model M000012. The
    // padding must match the model insert, or the join on modelkod finds nothing.
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, cinskod, unvan) "
                           "SELECT 'M' || LPAD(CAST((a.i * 1000 + b.i) / 10 AS VARCHAR(10)), 6, '0') || '-' || "
                           "MOD(a.i * 1000 + b.i, 10), 'M' || LPAD(CAST((a.i * 1000 + b.i) / 10 AS VARCHAR(10)), 6, '0'), "
                           "'GOMLEK', 'Stok ' || (a.i * 1000 + b.i) FROM bench_n a CROSS JOIN bench_n b "
                           "WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(n));
    db.exec(QStringLiteral("INSERT INTO sss_pr_basfiyatliste (listeno, aciklama, bastarih, bittarih, parabirimi) "
                           "VALUES (1, 'PERAKENDE', DATE '2026-01-01', DATE '2026-12-31', 'TL')"));
    // Reads the cards just inserted, so it must follow them. tl2 depends on the length of the
    // name: 'Stok 123' has 8 characters and gets 108.
    db.exec(QStringLiteral("INSERT INTO sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, eur, gbp, kdvoran, iskontooran) "
                           "SELECT 1, stokkod, 0, 100 + CHAR_LENGTH(unvan), 3, 2.5, 0, 20, 10 FROM sss_kr_stokkart"));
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
    // Has to follow the fill, or the kind GOMLEK would not be there to read.
    dm.FillCinsList();

    FiyatListesiService servis(dm);
    MemTable mt;
    servis.satirlar(mt, 1, true);   // warm the cache
    // The alias s must be the one sss_kr_stokkart has in the SELECT below. Taking the condition
    // from the service gives the plain side its kind filter too.
    const QString cins = servis.cinsKosulu(QStringLiteral("s"));
    // max reduces each ungrouped column to one value per model: the model's own fields are equal
    // across the group, while a price becomes the highest among its cards.
    const QString sql =
        QStringLiteral("select s.modelkod, max(m.unvan), max(d.tl1), max(d.tl2), max(d.usd), max(d.eur), "
                       "max(d.gbp), max(d.kdvoran), max(d.iskontooran), max(m.ok1), max(m.ok2), max(m.ok3), "
                       "max(m.ok4), max(m.ok5) from sss_pr_detfiyatliste d "
                       "join sss_kr_stokkart s on s.stokkod = d.kod "
                       "left join sss_kr_modelkart m on m.modelkod = s.modelkod "
                       "where d.listeno = 1 and s.modelkod is not null and ") +
        cins + QStringLiteral(" group by s.modelkod order by s.modelkod");
    int rows = 0;
    // Unlike the warm-up, the timed load passes a callback, which answers true on each call. 14 is
    // the number of columns in the SELECT.
    const auto [load, plain] = bench::bestOf(
        3, [&] { servis.satirlar(mt, 1, true, [](int, int) { return true; }); },
        [&] { rows = bench::loadRows(dm.DbBaglanti, sql, 14); });
    std::printf("price list of %d lines grouped by model (%d rows)  load %9.1f ms  plain select %9.1f ms  ratio %.2f\n",
                n, mt.rowCount(), load, plain, load / plain);
    // Both sides must end with one row per model, 5,000 for 50,000 lines; otherwise the exit code
    // is 1.
    return mt.rowCount() == rows ? 0 : 1;
}
