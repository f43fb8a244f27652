// Production lists over many open lines: the station selection dialog's list (50,000 open
// station lines at the station before) against its plain SELECT, and a production overview
// refresh with its computed fields (50,000 open station lines) against the plain union query.
// Prints both ratios; run: build/bin/bench_uretim_liste [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "production/IstasyonSecimService.h"
#include "production/UretimOzelService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 100 stock cards of kind K with route A, B; movements at A with 20 open lines each.
void fill(DbConnection& db, int lines)
{
    numbersTable(db, 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_cins (cinskod, unvan) VALUES ('K', 'K')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod) SELECT 'M' || i, 'Model', 'K' FROM "
                           "bench_n WHERE i < 10"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, barkod) SELECT 'S' || i, "
                           "'M' || MOD(i, 10), 'Stok ' || i, 'K', '869' || i FROM bench_n WHERE i < 100"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokistasyon (stokkod, istasyonkod, sirano, tutar, pb) SELECT 'S' || i, "
                           "'A', 1, 1.5, 'TL' FROM bench_n WHERE i < 100"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokistasyon (stokkod, istasyonkod, sirano, tutar, pb) SELECT 'S' || i, "
                           "'B', 2, 2.5, 'TL' FROM bench_n WHERE i < 100"));
    db.exec(QStringLiteral("INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('K', 'A', 1)"));
    db.exec(QStringLiteral("INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('K', 'B', 2)"));
    const int hareket = std::max(1, lines / 20);
    db.exec(QStringLiteral("INSERT INTO tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi, "
                           "fasononay) SELECT a.i * 1000 + b.i + 1, CURRENT_DATE, 'A', 'F' || MOD(b.i, 30), 0, 0 FROM "
                           "bench_n a CROSS JOIN bench_n b WHERE a.i * 1000 + b.i < %1")
                .arg(hareket));
    db.exec(QStringLiteral("INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, "
                           "firemiktar, birimfiyat, kokueno, kokuesirano) SELECT h.hareketno, n.i + 1, 'S' || "
                           "MOD(h.hareketno * 7 + n.i, 100), 'M' || MOD(h.hareketno * 7 + n.i, 10), 10, 3, 1, 1.5, "
                           "MOD(h.hareketno, 200) + 1, 1 FROM tek_hr_basistasyonhareket h CROSS JOIN bench_n n WHERE "
                           "n.i < 20"));
    db.exec(QStringLiteral("INSERT INTO tek_hr_basuretimemri (uretimemrino, tarih, silindi) SELECT i + 1, CURRENT_DATE, 0 "
                           "FROM bench_n WHERE i < 200"));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 50000;
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d open station lines written in %.1f s\n", lines, filled / 1000);

    // the dialog at B lists every open line at A
    IstasyonSecimService secim(dm);
    const IstasyonSecimi s{QStringLiteral("K"), QStringLiteral("B"), QString(), QString(), QStringLiteral("Fiyatli"), QString()};
    const QString yalin = QStringLiteral(
        "Select h.hareketno, d.sirano, d.stokkod, d.miktar-coalesce(d.bmiktar, 0)-coalesce(d.firemiktar, 0), "
        "h.istasyonno, h.fasoncukod, d.birimfiyat, d.kokueno, d.kokuesirano, d.kokuesiparisno, d.kokuepono, "
        "d.kokuesipsno, s.barkod, s.modelkod, s.unvan, s.nitelikveri1, s.nitelikveri2 From tek_hr_detistasyonhareket d "
        "Join tek_hr_basistasyonhareket h On h.hareketno=d.hareketno Join sss_kr_stokkart s On s.stokkod=d.stokkod "
        "Where coalesce(h.silindi, 0)=0 and d.miktar-coalesce(d.bmiktar, 0)-coalesce(d.firemiktar, 0)>0 and "
        "s.cinskod='K' and h.istasyonno='A' Order By h.hareketno, d.sirano");
    long satir = 0;
    qsizetype liste = 0;
    auto tListe = [&] { return timeIt([&] { liste = IstasyonSecimService(dm).liste(s).size(); }); };
    auto tYalin = [&] {
        return timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(yalin);
            q.exec();
            while (q.next())
                ++satir;
        });
    };
    tListe();
    tYalin();
    satir = 0;
    const double a = tListe(), b = tYalin();
    std::printf("%-52s dialog %8.1f ms  SELECT %8.1f ms  ratio %.2f (%lld rows)\n", "station selection list", a, b, a / b,
                static_cast<long long>(liste));

    // the overview refresh with its computed fields, against the union alone
    MemTable mt;
    for (const QString& f : UretimOzelService::alanlar())
        mt.addField(f, QMetaType(QMetaType::QVariant));
    // the refresh's own query, run alone
    QVariantMap degerler;
    const QString birlesik = UretimOzelService(dm).sorgu({}, degerler);
    auto tYenile = [&] { return timeIt([&] { UretimOzelService(dm).yenile({}, mt); }); };
    auto tBirlesik = [&] {
        return timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(birlesik);
            q.bindAll(degerler).exec();
            while (q.next())
                ++satir;
        });
    };
    tYenile();
    tBirlesik();
    const double c = tYenile(), e = tBirlesik();
    std::printf("%-52s refresh %8.1f ms  union %8.1f ms  ratio %.2f (%d rows)\n", "production overview refresh", c, e,
                c / e, mt.rowCount());
    return liste > 0 && mt.rowCount() > 0 ? 0 : 1;
}
