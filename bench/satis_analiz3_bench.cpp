// Sales analysis 3's listing (the five sums per model merged with each model's shelf life, days
// without a sale and open work) against the plain five-part union of the same sums read to its
// end. Prints the ratio (listing / plain); run: build/bin/bench_satis_analiz3 [lines]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/sales/SatisAnaliz3.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 2,000 models of one stock card each; half the lines receipts, half despatches, over 2026.
void fill(DbConnection& db, int lines)
{
    const int perDoc = 1000;
    // At least two documents, so that receipts and despatches get one each even for a small line
    // count.
    const int docs = std::max(2, lines / perDoc);
    numbersTable(db, perDoc);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_depo (depokod, unvan) VALUES ('D1', 'Depo 1')"));
    // bench_n holds only perDoc numbers, so the second pass adds 1000: i = 5 gives MDL0005 first
    // and MDL1005 next.
    for (int k = 0; k < 2; ++k) {
        db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod, ok1) SELECT 'MDL' || LPAD(i + %1, "
                               "4, '0'), 'Model ' || i, 'TRIKO', 'K' || MOD(i, 7) FROM bench_n")
                    .arg(k * perDoc));
        db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, aktif) SELECT 'STK' || LPAD(i + %1, "
                               "4, '0'), 'MDL' || LPAD(i + %1, 4, '0'), 'Stok ' || i, 1 FROM bench_n")
                    .arg(k * perDoc));
    }
    db.commit();
    // Each entry pairs a list of column names with a list of SQL values, once for the header and
    // once for the lines; the two lists have to keep the same order. An odd document count gives
    // the extra one to the despatches.
    const QList<BelgeTuru> kinds{
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "depokod, carino, parabirimi, silindi", "'D1', 'S0009', 'TL', 0",
         "parabirimi, birimfiyat", "'TL', 10", docs / 2},
        {"sss_hr_bassevk", "sss_hr_detsevk", "depokod, carino, parabirimi, silindi", "'D1', 'M0001', 'TL', 0",
         "parabirimi, birimfiyat", "'TL', 14", docs - docs / 2},
    };
    // The modulus is the number of cards, so each code has a card: a.i = 3 and b.i = 10 give 21 +
    // 20 = 41, STK0041.
    belgeleriYaz(db, kinds, QStringLiteral("'STK' || LPAD(MOD(a.i * 7 + b.i * 2, 2000), 4, '0')"));
    refreshStatistics(db);
}

} // namespace

// Times the listing against a union built here by hand, with the periods taken from the service so
// that both sum over the same dates. The exit code is 1 when either side comes back empty, as a
// ratio would then mean nothing.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
    BenchSirketi sirket(QStringLiteral("Talvo"));
    TDm& dm = sirket.dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d movement lines written in %.1f s\n", lines, filled / 1000);

    // The last day of the year the lines are spread over, fixed so that the periods do not move
    // with the calendar.
    const QDate bugun(2026, 12, 31);
    const QList<QDate> t = SatisAnaliz3Service::tarihler(bugun);
    QVariantMap binds;
    for (int i = 0; i < 6; ++i)
        binds.insert(QStringLiteral("trh%1").arg(i + 1), t[i]);
    const QString alanlar = QStringLiteral("se.modelkod, mk.unvan, mk.ok1, mk.ok2, mk.ok3, mk.ok4, mk.ok5, mk.tema, "
                                           "mk.sezon, mk.kategori");
    // The first arg fills %1 and the second fills %2 to %4 together. %2 appears twice, so the
    // selected and the grouped columns cannot drift apart.
    const auto parca = [&](int tip, const char* toplam, const char* kosul) {
        return QStringLiteral("select %1, %2, %3 from sss_kr_modelkart mk join sss_v_stokekstre se on mk.modelkod = "
                              "se.modelkod where %4 group by %2")
            .arg(tip)
            .arg(alanlar, QLatin1String(toplam), QLatin1String(kosul));
    };
    // Parts 2 and 3 read quantity and amount of the same period. Part 5 is the stock on hand and
    // has no date limit; 1 = 1 only fills the place of the condition. Each part has 12 columns,
    // the type, ten model fields and the sum, which is the 12 passed to readRows.
    const QString sql = QStringList{parca(1, "sum(se.girenmiktar)", "se.tabloadi in ('UMG', 'MG') and se.tarih between :trh1 and :trh2"),
                                    parca(2, "sum(se.cikanmiktar)", "se.tabloadi = 'SV' and se.tarih between :trh3 and :trh4"),
                                    parca(3, "sum(se.cikantutarytl)", "se.tabloadi = 'SV' and se.tarih between :trh3 and :trh4"),
                                    parca(4, "sum(se.cikanmiktar)", "se.tabloadi = 'SV' and se.tarih between :trh5 and :trh6"),
                                    parca(5, "sum(se.girenmiktar - se.cikanmiktar)", "1 = 1")}
                            .join(QStringLiteral(" union all "));
    MemTable mt;
    int plainRows = 0;
    const auto plain = [&] {
        dm.DbBaglanti.startTransaction();
        plainRows = readRows(dm.DbBaglanti, sql, 12, binds);
        dm.DbBaglanti.rollback();
    };
    const auto run = [&] { SatisAnaliz3Service(dm).listele({}, bugun, mt); };
    // One untimed run of each, so neither side pays for a cold cache.
    plain();
    run();
    // The results come in the order of the arguments, plain first.
    const auto [tPlain, tRun] = bestOf(3, plain, run);
    std::printf("models: %d (plain union %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s listing %9.1f ms  plain %9.1f ms  ratio %.2f\n", "sales analysis 3 / five-part union", tRun, tPlain,
                tRun / tPlain);
    Dm = nullptr;
    return mt.rowCount() > 0 && plainRows > 0 ? 0 : 1;
}
