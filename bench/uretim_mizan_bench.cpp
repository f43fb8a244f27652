// The production trial balance by station over many view rows: the whole report (grouped
// query over the movement view joined to the model card, rows with names, sort) against the
// plain grouped SUM over the view in the same run.
// Prints the ratio; run: build/bin/bench_uretim_mizan [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "production/UretimMizanService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 100 models, 1,000 stock cards, 12 stations; movements of 20 lines each.
void fill(DbConnection& db, int lines)
{
    numbersTable(db, 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_cins (cinskod, unvan) VALUES ('K', 'K')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod) SELECT 'M' || i, 'Model ' || i, 'K' "
                           "FROM bench_n WHERE i < 100"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) SELECT 'S' || i, 'M' || "
                           "MOD(i, 100), 'Stok ' || i, 'K' FROM bench_n"));
    db.exec(QStringLiteral("INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) SELECT 'K', 'IST' || i, i FROM "
                           "bench_n WHERE i < 12"));
    const int hareket = std::max(1, lines / 20);
    db.exec(QStringLiteral("INSERT INTO tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) "
                           "SELECT a.i * 1000 + b.i + 1, CURRENT_DATE - MOD(b.i, 60), 'IST' || MOD(a.i * 1000 + b.i, 12), "
                           "'F' || MOD(b.i, 30), 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i * 1000 + b.i < %1")
                .arg(hareket));
    db.exec(QStringLiteral("INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, "
                           "firemiktar, birimfiyat, parabirimi, kokueno) SELECT h.hareketno, n.i + 1, 'S' || "
                           "MOD(h.hareketno * 7 + n.i, 1000), 'M' || MOD(h.hareketno * 7 + n.i, 100), 10, 3, 1, 1.5, "
                           "'TL', MOD(h.hareketno, 200) + 1 FROM tek_hr_basistasyonhareket h CROSS JOIN bench_n n "
                           "WHERE n.i < 20"));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d station lines written in %.1f s\n", lines, filled / 1000);

    const QString plain = QStringLiteral(
        "Select v.istasyonkod, sum(v.girenmiktar), sum(v.cikanmiktar), sum(v.firemiktar), sum(v.cikantutarytl) "
        "From tek_v_uretimekstre v Where v.tabloadi<>'FR' Group By v.istasyonkod");
    long gruplar = 0;
    const auto duz = [&] {
        return timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(plain);
            q.exec();
            gruplar = 0;
            while (q.next())
                ++gruplar;
        });
    };
    MemTable mt;
    for (const QString& f : UretimMizanService::alanlar())
        mt.addField(f, QMetaType(QMetaType::QVariant));
    const auto rapor = [&](bool detay) {
        return timeIt([&] { UretimMizanService(dm).hazirla({}, {0, detay, false, 0}, mt); });
    };
    duz();
    rapor(false);
    const double a = duz();
    const double b = rapor(false);
    std::printf("%-44s report %8.1f ms  plain %8.1f ms  ratio %.2f (%d rows, %ld groups)\n", "trial balance by station", b,
                a, b / a, mt.rowCount(), gruplar);
    const double c = rapor(true);
    std::printf("%-44s report %8.1f ms  plain %8.1f ms  ratio %.2f (%d rows)\n", "trial balance by station and model", c, a,
                c / a, mt.rowCount());
    return gruplar > 0 && mt.rowCount() > 0 ? 0 : 1;
}
