// The sales order tracking's workbook of a tab of many order lines: the stock and station
// quantities of its codes in grouped reads and the sheet written, against the plain grouped
// stock and station SUMs over the same codes. Prints the ratio; run:
// build/bin/bench_siparis_takip [order lines]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/orders/SiparisTakipService.h"
#include "shell/RaporKitabi.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Fills a company with order lines over kKodlar stock codes and with the receipts, despatches and
// station movements of those codes, then reads the tab once and times its export. mt is the shared
// input: listele fills it and each export run builds the sheet from it, so the tab read stays out
// of the ratio. The plain side runs two grouped sums in one transaction. The exit code is 0 only
// when mt holds as many rows as order lines were asked for and a workbook path came back.
constexpr int kKodlar = 2000;

// Orders of 10 lines over 2,000 stock codes, all ready for shipping; two receipt lines and one
// despatch line per order line, and a station line per order line, a tenth on deleted movements.
void fill(DbConnection& db, int lines)
{
    // Receipt lines take two numbers per order line and the cards need 2,000, so the larger wins:
    // 20,000 lines ask for 40,000 numbers, 500 lines still for 2,000.
    numbersTable(db, std::max(lines * 2, kKodlar));
    // An SQL expression over i that is pasted into the inserts: i = 2005 gives SK0005. No percent
    // marker is left in it, so the arg calls that follow on the same text do not touch it.
    const QString kod = QStringLiteral("'SK' || LPAD(MOD(i, %1), 4, '0')").arg(kKodlar);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan) VALUES ('120', '001', 'Bench müşterisi')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan) VALUES ('MB', 'Bench modeli')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, olcu_birimi, aktif) SELECT %1, 'MB', "
                           "'Stok ' || i, 'Adet', 1 FROM bench_n WHERE i < %2")
                .arg(kod)
                .arg(kKodlar));
    // lines / 10 rounds down, so one header more covers a last order of fewer than 10 lines: 25
    // lines need orders 1 to 3. With a multiple of 10 the last header has no lines.
    db.exec(QStringLiteral("INSERT INTO sss_hr_bassatissiparis (hareketno, tarih, carino) SELECT i + 1, DATE '2026-01-01' "
                           "+ MOD(i, 365), 'M001' FROM bench_n WHERE i < %1")
                .arg(lines / 10 + 1));
    db.exec(QStringLiteral("INSERT INTO sss_hr_detsatissiparis (hareketno, sirano, stokkod, modelkod, miktar, birimfiyat, "
                           "parabirimi, kdvoran, sipdurum, bmiktar) SELECT i / 10 + 1, MOD(i, 10) + 1, %1, 'MB', 5, 10, "
                           "'TL', 18, 2, 1 FROM bench_n WHERE i < %2")
                .arg(kod)
                .arg(lines));
    db.exec(QStringLiteral("INSERT INTO sss_hr_basmalgiris (hareketno, tarih, depokod, silindi) SELECT i + 1, DATE "
                           "'2026-01-01' + MOD(i, 365), 'D1', 0 FROM bench_n WHERE i < %1")
                .arg(lines / 100 + 1));
    // At 20,000 order lines each code gets 20 receipt lines of 3, so 60, against 10 despatch lines
    // of 2, so 20.
    db.exec(QStringLiteral("INSERT INTO sss_hr_detmalgiris (hareketno, sirano, stokkod, modelkod, miktar) SELECT i / 200 + "
                           "1, MOD(i, 200) + 1, %1, 'MB', 3 FROM bench_n WHERE i < %2")
                .arg(kod)
                .arg(lines * 2));
    db.exec(QStringLiteral("INSERT INTO sss_hr_bassevk (hareketno, tarih, depokod, carino, parabirimi, silindi) SELECT i + "
                           "1, DATE '2026-01-01' + MOD(i, 365), 'D1', 'M001', 'TL', 0 FROM bench_n WHERE i < %1")
                .arg(lines / 100 + 1));
    db.exec(QStringLiteral("INSERT INTO sss_hr_detsevk (hareketno, sirano, stokkod, modelkod, depokod, miktar, toptutar, "
                           "parabirimi) SELECT i / 100 + 1, MOD(i, 100) + 1, %1, 'MB', 'D1', 2, 20, 'TL' FROM bench_n "
                           "WHERE i < %2")
                .arg(kod)
                .arg(lines));
    // Movements 1, 11, 21 and so on are deleted. Each holds 100 consecutive codes out of 2,000, so
    // the deleted lines fall on SK0000 to SK0099 and SK1000 to SK1099 each time: at 20,000 order
    // lines the live station sum has 1,800 codes, each with ten lines of 20 - 8 - 2 = 10.
    db.exec(QStringLiteral("INSERT INTO tek_hr_basistasyonhareket (hareketno, tarih, silindi) SELECT i + 1, DATE "
                           "'2026-01-01', IIF(MOD(i, 10) = 0, 1, 0) FROM bench_n WHERE i < %1")
                .arg(lines / 100 + 1));
    db.exec(QStringLiteral("INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, bmiktar, firemiktar) "
                           "SELECT i / 100 + 1, MOD(i, 100) + 1, %1, 20, 8, 2 FROM bench_n WHERE i < %2")
                .arg(kod)
                .arg(lines));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 20000;
    BenchSirketi sirket;
    TDm& dm = sirket.dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d order lines written in %.1f s\n", lines, filled / 1000);
    std::fflush(stdout);

    const TakipTuru& tur = takipTuru(TakipTuru::Kind::SatisSiparis);
    MemTable mt;
    const double okundu = timeIt([&] { SiparisTakipService(dm, tur).listele(2, {}, mt); });
    std::printf("%-44s %8.1f ms (%d lines)\n", "tab read", okundu, mt.rowCount());
    std::fflush(stdout);

    int satir = 0;
    const auto duz = [&] {
        DbConnection& db = dm.DbBaglanti;
        db.startTransaction();
        // Assigned here and added to below, so the count starts afresh on each run and does not
        // pile up over repeated ones.
        satir = readRows(db,
                         QStringLiteral("select e.stokkod, sum(e.girenmiktar - e.cikanmiktar) from sss_v_stokekstre e "
                                        "group by e.stokkod"),
                         2);
        satir += readRows(db,
                          QStringLiteral("select d.stokkod, sum(d.miktar - d.bmiktar - d.firemiktar) from "
                                         "tek_hr_detistasyonhareket d join tek_hr_basistasyonhareket b on b.hareketno = "
                                         "d.hareketno where b.silindi = 0 group by d.stokkod"),
                          2);
        // Both sums only read, so there is nothing to commit.
        db.rollback();
    };
    // Removes the directory and the workbook in it when it goes out of scope, so it has to outlive
    // the export runs that write there.
    QTemporaryDir klasor;
    QString yol;
    const auto disa = [&] {
        const RaporKitabi k = SiparisTakipService(dm, tur).kitap(mt, 2);
        yol = raporKitabiYaz(k, klasor.path() + QStringLiteral("/SatisSiparisOzel.xls"));
    };
    // The times come back in the order of the arguments, the plain one first.
    const auto [tDuz, tDisa] = timePair(duz, disa);
    std::printf("%-44s run %8.1f ms  plain %8.1f ms  ratio %.2f (%d lines, %d plain rows)\n", "sales order export", tDisa,
                tDuz, tDisa / tDuz, mt.rowCount(), satir);
    Dm = nullptr;
    return mt.rowCount() == lines && !yol.isEmpty() ? 0 : 1;
}
