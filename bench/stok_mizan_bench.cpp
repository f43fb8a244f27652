// The stock trial balance grouped by warehouse and stock code over many movement lines: the
// whole run (its grouping statement read once, the totals stores, titles, averages, ratios,
// the sort into the result table) against the same sums by one plain GROUP BY on the
// movement view. Prints the ratio; run: build/bin/bench_stok_mizan [lines]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/stock/StokMizanSonuc.h"
#include "reports/stock/StokMizanSorgu.h"

#include <QCoreApplication>

#include <cmath>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 10 warehouses, 1,000 stock cards of 100 models; receipts and despatches of 1,000 lines.
void fill(DbConnection& db, int lines)
{
    const int perDoc = 1000;
    const int docs = std::max(2, lines / perDoc);
    numbersTable(db, perDoc);
    depoVeStokKartlari(db);
    const QList<BelgeTuru> kinds{
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "depokod, carino, parabirimi, kur1, kur2, kur3, silindi",
         "'D' || MOD(i, 10), 'S0009', 'TL', 32, 35, 40, 0", "parabirimi, birimfiyat, bcode", "'TL', 10, 2", docs * 3 / 5},
        {"sss_hr_bassevk", "sss_hr_detsevk", "depokod, carino, parabirimi, kur1, kur2, kur3, silindi",
         "'D' || MOD(i * 3, 10), 'M0001', 'TL', 32, 35, 40, 0", "parabirimi, birimfiyat, bcode", "'TL', 14, 0",
         docs - docs * 3 / 5},
    };
    belgeleriYaz(db, kinds, QStringLiteral("'STK' || LPAD(MOD(a.i * 13 + b.i, 1000), 4, '0')"));
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    BenchSirketi sirket;
    TDm& dm = sirket.dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d movement lines written in %.1f s\n", lines, filled / 1000);

    const QString plain = QStringLiteral(
        "Select D.DepoKod, D.StokKod, Sum(D.GirenMiktar), Sum(D.CikanMiktar), Sum(D.GirenMiktar-D.CikanMiktar), "
        "Sum(D.GirenTUTARYTL), Sum(D.CikanTUTARYTL), Count(distinct(D.ModelKod)), Count(distinct(D.CariNo)) "
        "From sss_v_stokekstre D Group By D.DepoKod, D.StokKod");
    int gruplar = 0;
    double duzGiren = 0;
    const auto duz = [&] {
        SqlQuery q = dm.DbBaglanti.query(plain);
        q.exec();
        gruplar = 0;
        duzGiren = 0;
        while (q.next()) {
            for (int c = 0; c < 9; ++c)
                (void)q.value(c);
            duzGiren += q.value(2).toDouble();
            ++gruplar;
        }
    };
    StokMizanCalistirma c;
    c.myFilter = QStringLiteral(" and ( (1=1) ) ");
    c.grup1 = QStringLiteral("Depo");
    c.grup2 = QStringLiteral("Stok Kod");
    c.grup3 = QStringLiteral("Hiçbirşey");
    c.ilkGun = QDate(2000, 1, 1);
    c.sonGun = QDate(2099, 1, 1);
    c.bugun = QDate::currentDate();
    c.tag = 1;
    StokMizanSecenekleri s;
    s.siralama = QStringLiteral("Kod/No");
    MemTable mt;
    const auto rapor = [&] { StokMizanSonucService(dm).olustur(c, s, mt); };
    const auto [tDuz, tRapor] = timePair(duz, rapor);
    double raporGiren = 0;
    for (int r = 0; r < mt.rowCount(); ++r)
        raporGiren += mt.value(r, QStringLiteral("DetGirenMiktar")).toDouble();
    std::printf("%-44s run %8.1f ms  plain %8.1f ms  ratio %.2f (%d records, %d groups)\n",
                "trial balance by warehouse and stock code", tRapor, tDuz, tRapor / tDuz, mt.rowCount(), gruplar);
    // where the difference lies: the run's own statement of its first period, read alone
    const QList<MizanDonemi> donemler = mizanDonemleri(c.ilkGun, c.sonGun, c.periyotGun);
    const std::optional<MizanSorgusu> q =
        mizanSorgusu(c.donem(donemler.first().PeriyotString(), donemler.first().PeriyotFilter()));
    const double tSorgu = timeIt([&] { readRows(dm.DbBaglanti, q->sql, 11); });
    std::printf("%-44s run %8.1f ms  statement %8.1f ms  ratio %.2f\n", "the run / its first period's statement", tRapor,
                tSorgu, tRapor / tSorgu);
    Dm = nullptr;
    // the run's records are the plain groups with the same entries
    return mt.rowCount() == gruplar && std::abs(raporGiren - duzGiren) < 0.5 ? 0 : 1;
}
