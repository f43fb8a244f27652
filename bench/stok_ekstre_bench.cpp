// The priced stock statement printed in EUR over many movement lines in three currencies:
// the whole run (the statement read, every line converted by its document's rates, the names,
// the running sums into the result table) against the plain SELECT of the same rows on the
// movement view. Prints the ratio; run: build/bin/bench_stok_ekstre [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/stock/StokEkstreService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 10 warehouses, 1,000 stock cards of 100 models; receipts in TL, USD and EUR and despatches
// in TL, 1,000 lines a document, every document with its three rates.
void fill(DbConnection& db, int lines)
{
    const int perDoc = 1000;
    const int docs = std::max(4, lines / perDoc);
    numbersTable(db, perDoc);
    depoVeStokKartlari(db);
    const char* head = "depokod, carino, parabirimi, kur1, kur2, kur3, silindi";
    const QList<BelgeTuru> kinds{
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", head, "'D' || MOD(i, 10), 'S0009', 'TL', 32, 35, 40, 0",
         "parabirimi, birimfiyat, bcode", "'USD', 10, 2", docs / 4},
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", head, "'D' || MOD(i, 10), 'S0009', 'TL', 32, 35, 40, 0",
         "parabirimi, birimfiyat, bcode", "'EUR', 9, 1", docs / 4},
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", head, "'D' || MOD(i, 10), 'S0009', 'TL', 32, 35, 40, 0",
         "parabirimi, birimfiyat, bcode", "'TL', 300, 0", docs / 4},
        {"sss_hr_bassevk", "sss_hr_detsevk", head, "'D' || MOD(i * 3, 10), 'M0001', 'TL', 32, 35, 40, 0",
         "parabirimi, birimfiyat, bcode", "'TL', 420, 0", docs - 3 * (docs / 4)},
    };
    belgeleriYaz(db, kinds, QStringLiteral("'STK' || LPAD(MOD(a.i * 13 + b.i, 1000), 4, '0')"));
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 500000;
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.DepoRoot = 1;
    dm.SLParaBirimleri = {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
    dm.MetaHareketRaporKurTipi = 0;   // the documents' own rates
    Dm = &dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d movement lines written in %.1f s\n", lines, filled / 1000);

    StokEkstreSecimi s;
    s.dokumPB = QStringLiteral("EUR");
    const EkstreSorgusu q = StokEkstreService::fiyatliSorgu(s, dm);
    int satir = 0;
    const auto duz = [&] { satir = readRows(dm.DbBaglanti, q.sql, 25, q.params); };
    MemTable mt;
    FiyatliEkstreSonucu sonuc;
    const auto rapor = [&] { sonuc = StokEkstreService(dm).fiyatliHazirla(s, mt); };
    const auto [tDuz, tRapor] = timePair(duz, rapor);
    std::printf("%-44s run %8.1f ms  plain %8.1f ms  ratio %.2f (%d lines, %d without a rate)\n",
                "priced stock statement in EUR", tRapor, tDuz, tRapor / tDuz, mt.rowCount(), sonuc.kursuz.sayi());
    Dm = nullptr;
    // every line listed and converted
    return mt.rowCount() == satir && sonuc.kursuz.sayi() == 0 ? 0 : 1;
}
