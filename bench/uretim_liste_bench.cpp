// Production lists over many open lines: the station selection dialog's list (50,000 open
// station lines at the station before) against its plain SELECT, and a production overview
// refresh with its computed fields (50,000 open station lines) against the plain union query.
// Prints both ratios; run: build/bin/bench_uretim_liste [lines]
#include "bench/UretimOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "production/IstasyonSecimService.h"
#include "production/UretimOzelService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Route A, B for every stock card; the production orders the lines come from.
void rotalar(DbConnection& db)
{
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokistasyon (stokkod, istasyonkod, sirano, tutar, pb) SELECT 'S' || i, "
                           "'A', 1, 1.5, 'TL' FROM bench_n WHERE i < 100"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokistasyon (stokkod, istasyonkod, sirano, tutar, pb) SELECT 'S' || i, "
                           "'B', 2, 2.5, 'TL' FROM bench_n WHERE i < 100"));
    db.exec(QStringLiteral("INSERT INTO tek_hr_basuretimemri (uretimemrino, tarih, silindi) SELECT i + 1, CURRENT_DATE, 0 "
                           "FROM bench_n WHERE i < 200"));
    db.commit();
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
    // 100 stock cards of 10 models with route A, B; movements at A, open lines dated today
    const UretimVerisi v{
        .modeller = 10, .stoklar = 100, .istasyonlar = {QStringLiteral("A"), QStringLiteral("B")}, .gunler = 1};
    const double filled = timeIt([&] {
        uretimDoldur(dm.DbWrite, v, lines);
        rotalar(dm.DbWrite);
        refreshStatistics(dm.DbWrite);
    });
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
    qsizetype liste = 0;
    const auto [a, b] = timePair([&] { liste = IstasyonSecimService(dm).liste(s).size(); },
                                 [&] { countRows(dm.DbBaglanti, yalin); });
    std::printf("%-52s dialog %8.1f ms  SELECT %8.1f ms  ratio %.2f (%lld rows)\n", "station selection list", a, b, a / b,
                static_cast<long long>(liste));

    // the overview refresh with its computed fields, against the union alone
    MemTable mt;
    alanlarEkle(mt, UretimOzelService::alanlar());
    // the refresh's own query, run alone
    QVariantMap degerler;
    const QString birlesik = UretimOzelService(dm).sorgu({}, degerler);
    const auto [c, e] = timePair([&] { UretimOzelService(dm).yenile({}, mt); },
                                 [&] { countRows(dm.DbBaglanti, birlesik, degerler); });
    std::printf("%-52s refresh %8.1f ms  union %8.1f ms  ratio %.2f (%d rows)\n", "production overview refresh", c, e,
                c / e, mt.rowCount());
    return liste > 0 && mt.rowCount() > 0 ? 0 : 1;
}
