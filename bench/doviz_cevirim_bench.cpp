// Cost of the currency conversion list over one year of 100,000 conversions against the
// same plain SELECT read row by row, on a fresh copy of the template.
// Prints the ratio (list / plain); run: build/bin/bench_doviz_cevirim [conversions]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "finance/DovizCevirim.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Conversions made set-wise from a table of 1000 numbers over twenty accounts and one year.
void fill(DbConnection& db, int count)
{
    // The statements below take their rows from bench_n, so it has to be filled first.
    numbersTable(db, 1000);
    db.startTransaction();
    // Accounts 100.02.00000 to 100.02.00019, the whole range that the two MOD(..., 20) account
    // expressions of the next statement can reach.
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif) SELECT '100.02.' || LPAD(i, 5, '0'), "
                           "'DÖVİZ HESABI ' || i, 1, 1 FROM bench_n WHERE i < 20"));
    // Rows come in whole thousands: a.i picks the thousand and b.i the row in it, so 2500
    // conversions give 2000 rows and less than 1000 still gives 1000. The shift by 7 keeps the two
    // accounts of a row different. Adding MOD(..., 365) to 1 January ends at 31 December 2026, so
    // each row falls in the period main() asks for. For b.i = 2 the currencies are EUR and TL.
    db.exec(QStringLiteral(
                "INSERT INTO om_hr_dovizcevirim (id, hareketno, borchesapno, alacakhesapno, tarih, dtarih, dsaat, tutar, "
                "hedeftutar, borcparabirimi, alacakparabirimi, drm, aciklama, link_onmhsfisno, kur1, kur2, kur3) "
                "SELECT a.i * 1000 + b.i, a.i * 1000 + b.i + 1, '100.02.' || LPAD(MOD(b.i, 20), 5, '0'), "
                "'100.02.' || LPAD(MOD(b.i + 7, 20), 5, '0'), DATE '2026-01-01' + MOD(a.i * 1000 + b.i, 365), "
                "DATE '2026-01-01' + MOD(a.i * 1000 + b.i, 365), TIME '10:00:00', 100 + b.i, (100 + b.i) * 1.08, "
                "CASE MOD(b.i, 4) WHEN 0 THEN 'TL' WHEN 1 THEN 'USD' WHEN 2 THEN 'EUR' ELSE 'GBP' END, "
                "CASE MOD(b.i, 3) WHEN 0 THEN 'EUR' WHEN 1 THEN 'USD' ELSE 'TL' END, '1', 'çevirim ' || b.i, "
                "a.i * 1000 + b.i + 1, 33.3, 36.1, 41.2 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(std::max(1, count / 1000)));
    // The plain SELECT reads through DbBaglanti, not DbWrite, so the rows have to be committed
    // before the timing starts.
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;

    // Declared before dm so that it is destroyed after it: the temporary database outlives the
    // connections opened on it.
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d conversions written in %.1f s\n", count, filled / 1000);

    const QDate d1(2026, 1, 1), d2(2026, 12, 31);
    MemTable mt;
    DovizCevirimService servis(dm);
    double plainSum = 0;
    int plainRows = 0;
    const auto plain = [&] {
        // Both totals restart with each run; otherwise the repeated runs would add up and the
        // check at the end would fail.
        plainSum = 0;
        plainRows = 0;
        SqlQuery q = dm.DbBaglanti.query(
            QStringLiteral("Select tarih, hareketno, aciklama, alacakhesapno, alacakparabirimi, tutar, borchesapno, "
                           "borcparabirimi, hedeftutar, kur1, kur2, kur3 From om_hr_dovizcevirim "
                           "Where tarih between :d1 and :d2"));
        q.bind(QStringLiteral("d1"), d1).bind(QStringLiteral("d2"), d2).exec();
        while (q.next()) {
            // Reads all twelve selected columns and drops the values, so that the plain side pays
            // for fetching them too.
            for (int c = 0; c < 12; ++c)
                (void)q.value(c);
            // Column 5 is tutar, counted from 0 in the SELECT list; its sum is compared with the
            // list's GidenTutar.
            plainSum += q.value(5).toDouble();
            ++plainRows;
        }
    };
    const auto list = [&] { servis.liste(d1, d2, mt); };
    // each once to warm the cache, then timed three times; the best run counts
    plain();
    list();
    const auto [tPlain, tList] = bestOf(3, plain, list);
    std::printf("list of one year: %d rows (plain SELECT %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s list %9.1f ms  plain %9.1f ms  ratio %.2f\n", "conversion list / plain SELECT", tList, tPlain,
                tList / tPlain);
    // The ratio does not affect the exit code. It is 0 only when the last runs of both sides agree
    // on the row count and on the sum to within 0.001, a margin for adding doubles.
    return mt.rowCount() == plainRows && std::abs(mt.sum(QStringLiteral("GidenTutar")) - plainSum) < 1e-3 ? 0 : 1;
}
