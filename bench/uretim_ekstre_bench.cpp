// The production statement's rows for one model over many station lines: the union through
// the production movement view against the same SELECT over the base tables, and the whole
// statement (rate check, union, rows with names and fabric measure).
// Prints the ratios; run: build/bin/bench_uretim_ekstre [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "production/UretimEkstreService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 1,000 stock cards of 100 models; movements at station A with 20 lines each.
void fill(DbConnection& db, int lines)
{
    numbersTable(db, 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_cins (cinskod, unvan) VALUES ('K', 'K')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod) SELECT 'M' || i, 'Model', 'K' FROM "
                           "bench_n WHERE i < 100"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, nitelikveri1) SELECT 'S' || "
                           "i, 'M' || MOD(i, 100), 'Stok ' || i, 'K', 'R' || MOD(i, 7) FROM bench_n"));
    db.exec(QStringLiteral("INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('K', 'A', 1)"));
    const int hareket = std::max(1, lines / 20);
    db.exec(QStringLiteral("INSERT INTO tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) "
                           "SELECT a.i * 1000 + b.i + 1, CURRENT_DATE - MOD(b.i, 60), 'A', 'F' || MOD(b.i, 30), 0 FROM "
                           "bench_n a CROSS JOIN bench_n b WHERE a.i * 1000 + b.i < %1")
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

    // the station part of the statement by stock card for model M7
    const QString gorunum = QStringLiteral(
        "Select i.istasyonno, v.tarih, v.tabloadi, v.hareketno, v.istasyonkod, v.fasoncukod, v.stokkod, k.modelkod, "
        "v.girenmiktar, v.cikanmiktar, v.firemiktar, v.cikantutarytl From tek_v_uretimekstre v Join sss_kr_stokkart k "
        "On k.stokkod=v.stokkod Join tek_pr_istasyon i On i.istasyon=v.istasyonkod and i.cinskod=k.cinskod Where "
        "v.tabloadi not in ('UE', 'UMG', 'DMG') and v.modelkod=:m Order By 7");
    const QString tablolar = QStringLiteral(
        "Select i.istasyonno, h.tarih, 'IST', h.hareketno, h.istasyonno, h.fasoncukod, d.stokkod, k.modelkod, d.miktar, "
        "d.bmiktar, d.firemiktar, d.bmiktar*d.birimfiyat From tek_hr_detistasyonhareket d Join "
        "tek_hr_basistasyonhareket h On h.hareketno=d.hareketno Join sss_kr_stokkart k On k.stokkod=d.stokkod Join "
        "tek_pr_istasyon i On i.istasyon=h.istasyonno and i.cinskod=k.cinskod Where coalesce(h.silindi, 0)=0 and "
        "d.modelkod=:m Order By 7");
    long satir = 0;
    const auto calistir = [&](const QString& sql) {
        return timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(sql);
            q.bind(QStringLiteral("m"), QStringLiteral("M7")).exec();
            while (q.next())
                ++satir;
        });
    };
    calistir(gorunum);
    calistir(tablolar);
    satir = 0;
    const double a = calistir(gorunum);
    const long satirGorunum = satir;
    const double b = calistir(tablolar);
    std::printf("%-44s view %8.1f ms  tables %8.1f ms  ratio %.2f (%ld rows)\n", "statement union, one model", a, b,
                a / b, satirGorunum);

    MemTable mt;
    for (const QString& f : UretimEkstreService::alanlar())
        mt.addField(f, QMetaType(QMetaType::QVariant));
    UretimEkstreFiltresi f;
    f.grup = EkstreGrubu::Stok;
    f.model = QStringLiteral("M7");
    const auto ekstre = [&] { return timeIt([&] { UretimEkstreService(dm).hazirla(f, mt); }); };
    ekstre();
    const double c = ekstre();
    std::printf("%-44s whole %8.1f ms  tables %8.1f ms  ratio %.2f (%d rows)\n", "statement by stock card, one model", c,
                b, c / b, mt.rowCount());
    return satirGorunum > 0 && mt.rowCount() > 0 ? 0 : 1;
}
