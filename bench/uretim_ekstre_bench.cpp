// The production statement's rows for one model over many station lines: the union through
// the production movement view against the same SELECT over the base tables, and the whole
// statement (rate check, union, rows with names and fabric measure).
// Prints the ratios; run: build/bin/bench_uretim_ekstre [lines]
#include "bench/UretimOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "production/UretimEkstreService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    // 1,000 stock cards of 100 models; every movement at station A
    const double filled = timeIt([&] {
        uretimDoldur(dm.DbWrite, {}, lines);
        refreshStatistics(dm.DbWrite);
    });
    std::printf("%d station lines written in %.1f s\n", lines, filled / 1000);
    // the card names in memory, as the company's opening leaves them
    dm.FillStokKodList();
    dm.FillModelKodList();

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
    const QVariantMap m{{QStringLiteral("m"), QStringLiteral("M7")}};
    int satirGorunum = 0;
    const auto [a, b] = timePair([&] { satirGorunum = countRows(dm.DbBaglanti, gorunum, m); },
                                 [&] { countRows(dm.DbBaglanti, tablolar, m); });
    std::printf("%-44s view %8.1f ms  tables %8.1f ms  ratio %.2f (%d rows)\n", "statement union, one model", a, b,
                a / b, satirGorunum);

    MemTable mt;
    alanlarEkle(mt, UretimEkstreService::alanlar());
    UretimEkstreFiltresi f;
    f.grup = EkstreGrubu::Stok;
    f.model = QStringLiteral("M7");
    const auto ekstre = [&] { UretimEkstreService(dm).hazirla(f, mt); };
    ekstre();
    const double c = timeIt(ekstre);
    std::printf("%-44s whole %8.1f ms  tables %8.1f ms  ratio %.2f (%d rows)\n", "statement by stock card, one model", c,
                b, c / b, mt.rowCount());
    return satirGorunum > 0 && mt.rowCount() > 0 ? 0 : 1;
}
