// Cost of the till's "Ürün Kodu Değiştir" list (active stock of the warehouse's kinds with
// a balance above 0) against the plain grouped SUM of the warehouse's balances, over
// 1,000,000 movement lines on a fresh copy of the template.
// Prints the ratio (list / plain sum); run: build/bin/bench_pos_urun_degistir [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "pos/HizliSatisService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int lines)
{
    // Equal to the row count of bench_n, so the cross join gives each document exactly perDoc
    // lines: 1,000,000 lines become 1,000 documents.
    const int perDoc = 1000;
    const int docs = std::max(1, lines / perDoc);
    numbersTable(db, perDoc);
    db.startTransaction();
    // Every fourth card is HAMMADDE and every tenth is inactive, 50 being both, so 1000 - 250 -
    // 100 + 50 = 700 cards are active MAMUL, the one kind the warehouses get below.
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, unvan, barkod, cinskod, aktif) "
                           "SELECT 'STK' || LPAD(i, 4, '0'), 'URUN ' || i, '869' || LPAD(i, 10, '0'), "
                           "IIF(MOD(i, 4) = 0, 'HAMMADDE', 'MAMUL'), IIF(MOD(i, 10) = 0, 0, 1) FROM bench_n"));
    db.exec(QStringLiteral("INSERT INTO sss_pr_depocinsleri (depokod, cinskod) SELECT 'D' || i, 'MAMUL' FROM bench_n "
                           "WHERE i < 10"));
    db.exec(QStringLiteral("INSERT INTO sss_hr_basmalgiris (hareketno, tarih, depokod, parabirimi) "
                           "SELECT i + 1, DATE '2026-01-01' + MOD(i, 365), 'D' || MOD(i, 10), 'TL' FROM bench_n WHERE i < %1")
                .arg(docs));
    // a.i + 1 repeats the header's number, so a.i = 3 is a document of D3. b.i runs through 1,000
    // values, so a document touches each card once: a.i = 3 and b.i = 5 give 26, card STK0026,
    // quantity 1. Quantities run from 1 to 5.
    db.exec(QStringLiteral("INSERT INTO sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar, parabirimi) "
                           "SELECT a.i + 1, b.i + 1, 'STK' || LPAD(MOD(a.i * 7 + b.i, 1000), 4, '0'), 1 + MOD(b.i, 5), 'TL' "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(docs));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int probes = 5;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d movement lines written in %.1f s\n", lines, filled / 1000);

    const QString liste = HizliSatisService::depoStokSql(QStringLiteral("D3"));
    // Sums the cards of D3 without looking at kind or aktif, so on this data it returns more rows
    // than the list: with the default size 1,000 against the 700 active MAMUL cards.
    const QString duz = QStringLiteral("SELECT stokkod, SUM(girenmiktar - cikanmiktar) FROM sss_v_stokmiktar "
                                       "WHERE depokod = 'D3' GROUP BY stokkod");
    int nListe = 0, nDuz = 0;
    countRows(dm.DbBaglanti, liste);   // warm both once
    countRows(dm.DbBaglanti, duz);
    const double tListe = timeIt([&] {
        for (int i = 0; i < probes; ++i)
            nListe = countRows(dm.DbBaglanti, liste);
    });
    const double tDuz = timeIt([&] {
        for (int i = 0; i < probes; ++i)
            nDuz = countRows(dm.DbBaglanti, duz);
    });
    // Since the two queries select different sets of cards, their row counts are printed and not
    // tested; the exit code is 0 either way.
    std::printf("Ürün Kodu Değiştir list (%d rows)   %9.1f ms\nplain grouped SUM (%d rows)        %9.1f ms\n"
                "ratio %.2f\n",
                nListe, tListe / probes, nDuz, tDuz / probes, tListe / tDuz);
    return 0;
}
