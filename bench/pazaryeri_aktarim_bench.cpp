// The Ticimax import of a 5,000-row sheet (cells read, converted and each row's stock code
// looked up) against the same stock-code look-ups as plain prepared SELECTs. Prints the
// ratio (ours / plain); run: build/bin/bench_pazaryeri_aktarim [rows]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "marketplace/PazarYeriAktarimService.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "platform/testing/TestDb.h"
#include "platform/testing/Workbooks.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 5000;

    talvo::bench::BenchSirketi sirket;
    TDm& dm = sirket.dm;
    // bench_n must exist first: the card insert crosses it with itself, and x.i < 50 times 1,000
    // values of y.i gives the 50,000 cards.
    bench::numbersTable(dm.DbWrite, 1000);
    // 50,000 stock cards of 2,000 models, each with its own barcode
    dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, barkod, aktif) "
                                   "select 'S' || (x.i * 1000 + y.i), 'M' || mod(x.i * 1000 + y.i, 2000), "
                                   "'869' || (x.i * 1000 + y.i), 1 from bench_n x cross join bench_n y "
                                   "where x.i < 50"));
    bench::refreshStatistics(dm.DbWrite);
    dm.ReConn_to_DB();

    // The sheet opens with a one-cell heading row, so the data takes sheet rows 2 to n + 1, hence
    // the n + 1 in the timed import.
    QList<QVariantList> rows{{QStringLiteral("Sipariş")}};
    QList<std::pair<QString, QString>> aranan;
    for (int i = 0; i < n; ++i) {
        // 37 shares no factor with 50,000, so the first 50,000 rows each pick a different card,
        // scattered over the table. Row 1400 gives 51,800 % 50,000 = 1800, hence model M1800 and
        // barcode 8691800, the same pair the insert above built for that card.
        const int kart = (i * 37) % 50000;
        QVariantList r(59);
        // Integer division puts three consecutive rows under one order number: i = 0 to 2 give
        // 100000, i = 3 gives 100001.
        r[0] = double(100000 + i / 3);
        r[2] = QStringLiteral("Alıcı %1").arg(i);
        r[33] = QStringLiteral("Cad. %1/2").arg(i);
        r[35] = QStringLiteral("İstanbul");
        r[48] = QStringLiteral("Ürün");
        r[49] = QStringLiteral("M%1").arg(kart % 2000);
        r[52] = QStringLiteral("869%1").arg(kart);
        r[54] = 2.0;
        r[56] = 240.0;
        r[58] = 20.0;
        rows << r;
        aranan << std::make_pair(r[49].toString(), r[52].toString());
    }
    QTemporaryDir dir;
    const QString dosya = dir.filePath(QStringLiteral("ticimax.xlsx"));
    talvo::testing::writeXlsxCells(dosya, rows);

    PazarYeriAktarimService s(dm);
    MemTable mt;
    const PazarYeriAktarimService::Secenek secenek{PazarYeriAktarimService::kTicimax, 8, {}};
    s.oku(dosya, 11, secenek, mt);   // warm the cache for both
    const double ours = bench::timeIt([&] { s.oku(dosya, n + 1, secenek, mt); });
    int bulunan = 0;
    const double plain = bench::timeIt([&] {
        // Prepared once, inside the timing; each pair then only binds and executes.
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select first 1 stokkod from sss_kr_stokkart where modelkod = :m and barkod = :b order by stokkod desc"));
        for (const auto& [m, b] : aranan) {
            q.bind(QStringLiteral("m"), m).bind(QStringLiteral("b"), b).exec();
            // The matched count printed at the end comes from these look-ups, not from the import.
            bulunan += q.next() ? 1 : 0;
        }
    });
    // The timed import also has to read the workbook, which the plain side does not; this figure
    // and the KodKontrol one show how its time divides.
    const double okuma = bench::timeIt([&] { SheetReader::open(dosya); });
    const double kod = bench::timeIt([&] { for (const auto& [m, b] : aranan) s.KodKontrol(m, b); });
    std::printf("KodKontrol alone: %8.1f ms\n", kod);
    std::printf("reading the workbook alone: %8.1f ms\n", okuma);
    std::printf("Ticimax import of %d rows (%d matched): ours %8.1f ms  plain look-ups %8.1f ms  ratio %.2f\n", n,
                bulunan, ours, plain, ours / plain);
    Dm = nullptr;
    return 0;
}
