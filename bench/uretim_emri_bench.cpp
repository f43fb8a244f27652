// The "Sip.No" picker of the production order: sales-order lines of one account with what was
// despatched less returned (`Giden`, `Kalan`), over 100,000 despatch and return lines, against
// the grouped despatch SELECT alone in the same run.
// Prints the ratio (picker / grouped SELECT); run: build/bin/bench_uretim_emri [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "production/UretimEmriService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 200 accounts with 10 sales orders of 20 lines; despatches and returns set-wise against them.
void fill(DbConnection& db, int lines)
{
    numbersTable(db, 1000);
    // Order i + 1 belongs to account i mod 200, so each of M0000 to M0199 gets 10 orders. In the
    // WHERE, the bound on a.i only cuts the cross join short; the second condition sets the exact
    // count. One arg call fills both places of %1.
    const int orders = 2000;
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum, bastarih, bittarih) "
                           "SELECT a.i * 1000 + b.i + 1, 'M' || LPAD(MOD(a.i * 1000 + b.i, 200), 4, '0'), CURRENT_DATE, "
                           "0, CURRENT_DATE - 10, CURRENT_DATE + 10 FROM bench_n a CROSS JOIN bench_n b "
                           "WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(orders));
    db.exec(QStringLiteral("INSERT INTO sss_hr_detsatissiparis (hareketno, sirano, modelkod, stokkod, miktar, sipdurum) "
                           "SELECT h.hareketno, n.i + 1, 'MDL', 'STK' || LPAD(n.i, 4, '0'), 50, 0 "
                           "FROM sss_hr_bassatissiparis h CROSS JOIN bench_n n WHERE n.i < 20"));
    // Four fifths of the documents are despatches, the rest returns: 100000 lines give 5,000
    // documents, 4,000 despatches and 1,000 returns of 20 lines each. Below 40 lines there is one
    // document, and integer division makes it a return.
    const int docs = std::max(1, lines / 20);
    const int despatches = docs * 4 / 5, returns = docs - despatches;
    // Integer division makes silindi 1 only where the remainder is 49, so one despatch in 50 is
    // marked deleted and both queries have rows to leave out.
    db.exec(QStringLiteral("INSERT INTO sss_hr_bassevk (hareketno, tarih, silindi) SELECT a.i * 1000 + b.i + 1, "
                           "CURRENT_DATE, MOD(b.i, 50) / 49 FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(despatches));
    // 7 shares no factor with 2000, so any 2,000 despatches in a row reach each order once, and
    // 4,000 reach it twice. Despatch 300 goes to order 2100 mod 2000 + 1 = 101. The stock codes
    // repeat those of the order lines, so every line finds its order line.
    db.exec(QStringLiteral("INSERT INTO sss_hr_detsevk (hareketno, sirano, siparisno, stokkod, miktar) SELECT h.hareketno, "
                           "n.i + 1, MOD(h.hareketno * 7, %1) + 1, 'STK' || LPAD(n.i, 4, '0'), 2 FROM sss_hr_bassevk h "
                           "CROSS JOIN bench_n n WHERE n.i < 20")
                .arg(orders));
    db.exec(QStringLiteral("INSERT INTO sss_hr_bassevkiade (hareketno, tarih, silindi) SELECT a.i * 1000 + b.i + 1, "
                           "CURRENT_DATE, 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(returns));
    // 13 shares no factor with 2000 either, so 1,000 returns go to 1,000 different orders.
    // Despatches carry 2 pieces and returns 1, against 50 ordered, so at the default size the
    // order lines stay open.
    db.exec(QStringLiteral("INSERT INTO sss_hr_detsevkiade (hareketno, sirano, siparisno, stokkod, miktar) SELECT "
                           "h.hareketno, n.i + 1, MOD(h.hareketno * 13, %1) + 1, 'STK' || LPAD(n.i, 4, '0'), 1 FROM "
                           "sss_hr_bassevkiade h CROSS JOIN bench_n n WHERE n.i < 20")
                .arg(orders));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int probes = 20;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d despatch and return lines written in %.1f s\n", lines, filled / 1000);

    // 37 shares no factor with 200, so the 20 probes hit 20 different accounts spread over the
    // range: 1 gives M0037, 6 gives 222 mod 200, M0022. The zero padding to four digits must match
    // the LPAD in fill.
    auto cari = [](int i) { return QStringLiteral("M%1").arg((i * 37) % 200, 4, 10, QLatin1Char('0')); };
    // the grouped SELECT of the picker alone: despatched less returned per order and stock code
    const auto grouped = [](const QString& c) {
        // Returns enter with a minus sign, so one sum gives the net quantity. Union All is needed:
        // a plain Union would merge two despatch lines of the same order, stock code and quantity,
        // and 2 + 2 would count as 2. A null silindi counts as not deleted.
        return QStringLiteral(
                   "Select x.siparisno, x.stokkod, sum(x.m) From (Select ds.siparisno, ds.stokkod, ds.miktar as m From "
                   "sss_hr_bassatissiparis so Join sss_hr_detsevk ds On ds.siparisno=so.hareketno Join sss_hr_bassevk bs "
                   "On bs.hareketno=ds.hareketno Where so.carino='%1' and coalesce(bs.silindi, 0)=0 Union All Select "
                   "di.siparisno, di.stokkod, -di.miktar From sss_hr_bassatissiparis so Join sss_hr_detsevkiade di On "
                   "di.siparisno=so.hareketno Join sss_hr_bassevkiade bi On bi.hareketno=di.hareketno Where "
                   "so.carino='%1' and coalesce(bi.silindi, 0)=0) x Group By x.siparisno, x.stokkod")
            .arg(c);
    };
    long rowsPicker = 0, rowsGrouped = 0;
    auto picker = [&] {
        return timeIt([&] {
            for (int i = 0; i < probes; ++i) {
                // The SQL is built and prepared anew for each account, on both sides of the ratio.
                // Today lies inside the date window that fill gave the orders.
                SqlQuery q = dm.DbBaglanti.query(UretimEmriService::siparisSecimSql(cari(i), QDate::currentDate()));
                q.exec();
                while (q.next())
                    ++rowsPicker;
            }
        });
    };
    auto alone = [&] {
        return timeIt([&] {
            for (int i = 0; i < probes; ++i) {
                SqlQuery q = dm.DbBaglanti.query(grouped(cari(i)));
                q.exec();
                while (q.next())
                    ++rowsGrouped;
            }
        });
    };
    // The first run of each warms the cache and is not counted.
    picker();
    alone();
    // The lambdas add to these counters on each call, so without the reset the printed rows would
    // include the warm-up.
    rowsPicker = rowsGrouped = 0;
    const double tPicker = picker();
    const double tAlone = alone();
    std::printf("%d accounts: picker %ld rows, grouped SELECT %ld rows\n", probes, rowsPicker, rowsGrouped);
    std::printf("%-44s picker %9.1f ms  grouped %9.1f ms  ratio %.2f\n", "Sip.No picker / grouped SELECT alone", tPicker,
                tAlone, tPicker / tAlone);
    return rowsPicker > 0 ? 0 : 1;
}
