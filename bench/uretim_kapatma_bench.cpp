// The production-order closing list "Tüm Üretimler" over many order lines (names and the
// estimate per model and date) against the plain grouped query alone.
// Prints the ratio; run: build/bin/bench_uretim_kapatma [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "production/UretimKapatmaService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 100 models with TL and USD cost totals; orders of 20 lines over 10 models each.
void fill(DbConnection& db, int lines)
{
    numbersTable(db, 1000);
    db.startTransaction();
    // Models are M0 to M99 without padding, the form that the order lines below build.
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod, mal_toptutar_0, mal_toptutar_1) "
                           "SELECT 'M' || i, 'Model ' || i, 'K', 10 + i, 1.5 FROM bench_n WHERE i < 100"));
    // Existing USD rates go first, so that the 40 rows written next are the only ones. They cover
    // today and the 39 days before, exactly the span of the order dates below, so each order date
    // has its own rate.
    db.exec(QStringLiteral("DELETE FROM kurlar WHERE parabirimi='USD'"));
    db.exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur) SELECT CURRENT_DATE - i, 'USD', 30, "
                           "30 FROM bench_n WHERE i < 40"));
    // 100000 lines give 5,000 orders; below 20 lines there is still one order with its 20 lines.
    const int emir = std::max(1, lines / 20);
    db.exec(QStringLiteral("INSERT INTO tek_hr_basuretimemri (uretimemrino, tarih, silindi, kapatmatutar) SELECT a.i * "
                           "1000 + b.i + 1, CURRENT_DATE - MOD(b.i, 40), 0, 0 FROM bench_n a CROSS JOIN bench_n b WHERE "
                           "a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(emir));
    // Lines n.i and n.i + 10 share a model, so an order has 10 models with two lines each: order
    // 97 takes M97 to M99 and then M0 to M6. A group sums to 20 ordered and 16 in bmiktar. Odd
    // orders get kapatma 1 and even ones 0, so the list meets both cases.
    db.exec(QStringLiteral("INSERT INTO tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, "
                           "kapatma) SELECT h.uretimemrino, n.i + 1, 'M' || MOD(h.uretimemrino + MOD(n.i, 10), 100), "
                           "'S' || n.i, 10, 8, MOD(h.uretimemrino, 2) FROM tek_hr_basuretimemri h CROSS JOIN bench_n n "
                           "WHERE n.i < 20"));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.SLParaBirimleri = QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d order lines written in %.1f s\n", lines, filled / 1000);
    MemTable mt;
    // The fields are typed QVariant, so a column can hold text, dates or numbers alike.
    for (const QString& f : UretimKapatmaService::listeAlanlari())
        mt.addField(f, QMetaType(QMetaType::QVariant));
    // Group By and Order By name columns by position; 4 and 5 are the sums and stay out of the
    // grouping. Moving a column means renumbering them.
    const QString yalin = QStringLiteral(
        "Select b.uretimemrino, b.tarih, d.modelkod, sum(d.miktar), sum(d.bmiktar), b.kapatmatutar, "
        "coalesce(d.kapatma, 0) From tek_hr_deturetimemri d Join tek_hr_basuretimemri b On "
        "b.uretimemrino=d.uretimemrino Group By 1, 2, 3, 6, 7 Order By 1, 3");
    long satir = 0;
    const auto tListe = [&] { return timeIt([&] { UretimKapatmaService(dm).liste(KapatmaSecenegi::Tumu, mt); }); };
    const auto tYalin = [&] {
        return timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(yalin);
            q.exec();
            // Reading to the last row puts the whole fetch into the time, as the list has to read
            // its rows too.
            while (q.next())
                ++satir;
        });
    };
    tListe();
    tYalin();
    // The first call of each, just above, is the discarded warm-up. The two initialisers run in
    // the order written, list first.
    const double a = tListe(), b = tYalin();
    std::printf("%-44s list %8.1f ms  query %8.1f ms  ratio %.2f (%d rows)\n", "closing list, all orders", a, b, a / b,
                mt.rowCount());
    return mt.rowCount() > 0 ? 0 : 1;
}
