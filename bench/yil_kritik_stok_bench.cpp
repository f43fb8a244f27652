// The critical-stock window's report (first warehouse as target, no source, "Hedef Depo Eksi
// Olanlar", as the main menus' warning runs it) on the demo company grown to a year of data,
// against the same figures written by hand: the union of the line tables summed for the
// warehouse per stock code, joined to the levels and cards. Exits non-zero when the two list
// different cards. Run: build/bin/bench_yil_kritik_stok [scale = 1] [grown company]
#include "bench/BenchOrtak.h"
#include "bench/StokElle.h"
#include "bench/YilSirketi.h"
#include "bench/YilVerisi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "stock/KritikStokService.h"

#include <QCoreApplication>
#include <QSet>

using namespace talvo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::YilSirketi sirket(argc, argv);
    TDm& dm = sirket.dm;
    Dm = &dm;
    dm.FillStokKodList();
    dm.FillModelKodList();
    const QString depo = bench::yilDeposu(dm.DbBaglanti);

    KritikStokService s(dm);
    KritikStokService::RaporFiltre f;
    f.hedef = depo;
    f.baraj = 1;
    MemTable mt;
    QSet<QString> bizim, elle;
    const auto rapor = [&] {
        s.rapor(f, mt);
        bizim.clear();
        for (int i = 0; i < mt.rowCount(); ++i)
            bizim.insert(mt.value(i, QStringLiteral("StokKod")).toString().trimmed());
    };
    const QString sql =
        QStringLiteral("select k.stokkod, s.modelkod, k.miktar, e.mevcut from (select stokkod, sum(m) mevcut from (") +
        bench::elle(QStringLiteral("l.stokkod stokkod, $m m"), QStringLiteral("$depo = :d")) +
        QStringLiteral(") x group by stokkod) e join sss_pr_kritik k on k.stokkod = e.stokkod and k.depokod = :d2 join "
                       "sss_kr_stokkart s on s.stokkod = k.stokkod where e.mevcut < k.miktar order by s.modelkod");
    const auto duz = [&] {
        SqlQuery q = dm.DbBaglanti.query(sql);
        q.bind(QStringLiteral("d"), depo).bind(QStringLiteral("d2"), depo).exec();
        elle.clear();
        while (q.next()) {
            for (int c = 1; c < 4; ++c)
                (void)q.value(c);
            elle.insert(q.value(0).toString().trimmed());
        }
    };
    rapor();
    duz();
    const auto [o, p] = bench::bestOf(3, rapor, duz);
    std::printf("critical stock of warehouse %s (%lld listed): window %8.1f ms  by hand %8.1f ms  ratio %.2f\n",
                qPrintable(depo), static_cast<long long>(bizim.size()), o, p, o / p);
    Dm = nullptr;
    return bizim == elle ? 0 : 1;
}
