// The statistics dashboard on the demo company grown to a year of data: one run of its six
// panels for "30 Gün" (baskets, sold and unsold models, the collections, both watch lists)
// against a plain read of the movement rows of the same days, with each panel's time.
// Run: build/bin/bench_yil_istatistikler [scale = 1] [grown company]
#include "bench/BenchOrtak.h"
#include "bench/YilSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "reports/IstatistiklerService.h"

#include <QCoreApplication>

using namespace talvo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::YilSirketi sirket(argc, argv);
    TDm& dm = sirket.dm;
    dm.FinansKurTipi = 0;
    Dm = &dm;

    const QDate bugun = TDm::GetSqlDate();
    const IstatistikAraligi a = IstatistiklerService::aralik(3, bugun);
    IstatistiklerService s(dm);
    MemTable sepet, satilan, satilmayan, finans, hizli, yavas;
    KurEksigi eksik;
    struct Parca {
        const char* ad;
        std::function<void()> calis;
        double ms = 1e300;
    } parcalar[] = {
        {"basket", [&] { s.sepet(a, sepet); }},
        {"sold", [&] { s.satilanlar(a, satilan); }},
        {"unsold", [&] { s.satilmayanlar(a, satilmayan); }},
        {"finance", [&] { s.finans(a, finans, eksik); }},
        {"fast-selling", [&] { s.hizliSatilanlar(bugun, hizli); }},
        {"slow-selling", [&] { s.yavasSatilanlar(bugun, yavas); }},
    };
    const auto hepsi = [&] {
        for (Parca& p : parcalar)
            p.ms = std::min(p.ms, bench::timeIt(p.calis));
    };
    int duzSatir = 0;
    const auto duz = [&] {
        duzSatir = bench::readRows(dm.DbBaglanti,
                                   QStringLiteral("select v.modelkod, v.cinskod, v.tabloadi, v.girenmiktar, v.cikanmiktar "
                                                  "from sss_v_stokekstre v where v.tarih between :t1 and :t2"),
                                   5, {{QStringLiteral("t1"), a.ilk}, {QStringLiteral("t2"), a.son}});
    };
    hepsi();
    duz();
    const auto [tHepsi, tDuz] = bench::bestOf(3, hepsi, duz);
    for (const Parca& p : parcalar)
        std::printf("  %-13s %9.1f ms\n", p.ad, p.ms);
    std::printf("statistics of 30 days (%d sold, %d unsold, %d fast, %d slow models): dashboard %9.1f ms  plain read of %d "
                "movement rows %9.1f ms  ratio %.2f\n",
                satilan.rowCount(), satilmayan.rowCount(), hizli.rowCount(), yavas.rowCount(), tHepsi, duzSatir, tDuz,
                tHepsi / tDuz);
    return 0;
}
