// The profitability trial balance grouped by model at the purchase average ("Model Kod",
// "Satın Almdan": the despatch lines summed per model, every model's receipts averaged, the
// group totals, per-unit values and the sort) against the plain grouped SUM per model of the
// same view rows.
// Prints the ratio (trial balance / plain); run: build/bin/bench_karlilik_mizan [lines] [models]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/sales/KarlilikMizanService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Two stock cards a model; despatches of one line per stock card and document, a quarter as
// many goods-receipt lines.
void fill(DbConnection& db, int lines, int models)
{
    const int perDoc = std::max(1000, 2 * models);
    numbersTable(db, perDoc);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_depo (depokod, unvan) VALUES ('D0', 'Depo 0')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan) SELECT 'M' || LPAD(i, 5, '0'), 'Model ' || i "
                           "FROM bench_n WHERE i < %1")
                .arg(models));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, olcu_birimi, aktif) SELECT 'S' || "
                           "LPAD(i, 6, '0'), 'M' || LPAD(MOD(i, %1), 5, '0'), 'Stok ' || i, 'Adet', 1 FROM bench_n")
                .arg(models));
    db.commit();
    const int docs = std::max(1, lines / perDoc);
    const QList<BelgeTuru> kinds{
        {"sss_hr_bassevk", "sss_hr_detsevk", "depokod, carino, parabirimi, silindi", "'D0', 'M0001', 'TL', 0",
         "parabirimi, birimfiyat", "'TL', 14", docs},
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "depokod, carino, parabirimi, silindi", "'D0', 'S0009', 'TL', 0",
         "parabirimi, birimfiyat", "'TL', 10 + MOD(b.i, 7)", std::max(1, docs / 4)},
    };
    belgeleriYaz(db, kinds, QStringLiteral("'S' || LPAD(b.i, 6, '0')"));
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int models = argc > 2 ? std::atoi(argv[2]) : 5000;
    BenchSirketi sirket(QStringLiteral("Talvo"));
    TDm& dm = sirket.dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines, models); });
    std::printf("%d despatch lines of %d models written in %.1f s\n", lines, models, filled / 1000);

    KarlilikMizanSecimi s;
    s.grup1 = QStringLiteral("Model Kod");
    s.grup2 = kKarlilikHicbirsey;
    s.maliyet = 0;   // "Satın Almdan"
    const QString sql = QStringLiteral("select se.modelkod, sum(se.cikanmiktar), sum(se.cikantutarytl) from "
                                       "sss_v_stokekstre se where se.tabloadi in ('SV', 'PR') group by se.modelkod");
    MemTable mt;
    int plainRows = 0;
    const auto plain = [&] { plainRows = readRows(dm.DbBaglanti, sql, 3); };
    const auto report = [&] { KarlilikMizanService(dm).calistir(s, KarlilikCikti::Yazdir, mt); };
    const auto [tPlain, tReport] = timePair(plain, report);
    std::printf("trial balance rows: %d (plain grouped sum %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s balance %9.1f ms  plain %9.1f ms  ratio %.2f\n", "profitability trial balance / grouped sum",
                tReport, tPlain, tReport / tPlain);
    Dm = nullptr;
    return mt.rowCount() > 0 && mt.rowCount() == plainRows ? 0 : 1;
}
