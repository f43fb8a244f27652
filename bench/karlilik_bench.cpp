// The sales profitability screen's entries listing (the entries per warehouse, model and
// special codes, each pair's sales of the period, the card cost at today's rates, the names)
// over the stock view against a plain grouped SUM per warehouse and model of the rows it reads
// (the entry kinds and the sales).
// Prints the ratio (listing / plain); run: build/bin/bench_karlilik [lines]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/sales/OzelSatisKarlilik.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 10 warehouses, 100 models of 10 stock cards with a card cost; half the lines receipts in TL
// and USD, half despatches, over 2026.
void fill(DbConnection& db, int lines)
{
    const int perDoc = 1000;
    const int docs = std::max(2, lines / perDoc);
    numbersTable(db, perDoc);
    depoVeStokKartlari(db);
    db.startTransaction();
    db.exec(QStringLiteral("UPDATE sss_kr_stokkart SET ok1 = 'R' || MOD(CAST(SUBSTRING(stokkod FROM 4) AS INTEGER), 3)"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2) "
                           "SELECT 'MDL' || LPAD(i, 3, '0'), 'Model ' || i, 10 + i, MOD(i, 3), MOD(i, 2) FROM bench_n "
                           "WHERE i < 100"));
    db.exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, satiskur) VALUES (CURRENT_DATE, 'USD', 32)"));
    db.exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, satiskur) VALUES (CURRENT_DATE, 'EUR', 35)"));
    db.commit();
    const QList<BelgeTuru> kinds{
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "depokod, carino, parabirimi, kur1, kur2, kur3, silindi",
         "'D' || MOD(i, 10), 'S0009', 'TL', 32, 35, 40, 0", "parabirimi, birimfiyat", "IIF(MOD(b.i, 4) = 0, 'USD', 'TL'), 10",
         docs / 2},
        {"sss_hr_bassevk", "sss_hr_detsevk", "depokod, carino, parabirimi, kur1, kur2, kur3, silindi",
         "'D' || MOD(i * 3, 10), 'M0001', 'TL', 32, 35, 40, 0", "parabirimi, birimfiyat", "'TL', 14", docs - docs / 2},
    };
    belgeleriYaz(db, kinds, QStringLiteral("'STK' || LPAD(MOD(a.i * 7 + b.i, 1000), 4, '0')"));
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
    BenchSirketi sirket(QStringLiteral("Talvo"));
    TDm& dm = sirket.dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d movement lines written in %.1f s\n", lines, filled / 1000);

    SatisKarlilikAyari a;
    a.ilk = QDate(2026, 1, 1);
    a.son = QDate(2026, 12, 31);
    const QString sql = QStringLiteral(
        "select se.depokod, sk.modelkod, sum(se.girenmiktar - se.cikanmiktar), sum(se.girentutarytl - se.cikantutarytl) "
        "from sss_v_stoktutar se join sss_kr_stokkart sk on se.stokkod = sk.stokkod where se.tabloadi in ('UMG', 'MG', "
        "'AI', 'SFG', 'SFC', 'NG', 'NC', 'MNG', 'MNC', 'SV', 'SI') group by se.depokod, sk.modelkod");
    MemTable mt;
    int plainRows = 0;
    const auto plain = [&] { plainRows = readRows(dm.DbBaglanti, sql, 4); };
    const auto report = [&] { OzelSatisKarlilikService(dm).listele(a, mt); };
    plain();
    report();
    const auto [tPlain, tReport] = bestOf(3, plain, report);
    std::printf("listing rows: %d (plain grouped sum %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s listing %9.1f ms  plain %9.1f ms  ratio %.2f\n", "sales profitability / grouped sum", tReport,
                tPlain, tReport / tPlain);
    Dm = nullptr;
    return mt.rowCount() > 0 && plainRows > 0 ? 0 : 1;
}
