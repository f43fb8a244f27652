// Cost of one movement summary refresh in "TL" and in "HEPSI" (28 section queries in one read
// transaction, every invoice and voucher amount converted per row through GetDokumKur and rounded
// before summing) over 200,000 invoice lines and 200,000 voucher lines of a month, against plain
// grouped SUMs of the same rows, on a fresh copy of the template. Prints the ratios
// (refresh / plain); run: build/bin/bench_ozel_icmal_hareket [rows]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "reports/OzelIcmalHareketService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    // Number of blocks of 1000 invoices: 200000 gives 200. A count below 1000 still writes one
    // block, and the 1000 numbers in bench_n limit it to 1000 blocks.
    const int binler = std::max(1, count / 1000);
    db.startTransaction();
    // invoices of one line each: sales, purchases and their returns, a third in USD at kur1 30
    db.exec(QStringLiteral("INSERT INTO om_hr_basfatura (sistemno, tip, carino, tarih, parabirimi, silindi, "
                           "flgonmhsetkilemesin, kur1, kur2, kur3) SELECT a.i * 1000 + b.i, DECODE(MOD(b.i, 4), 0, "
                           "'SF', 1, 'AF', 2, 'SI', 'AI'), 'M' || LPAD(MOD(b.i, 500), 6, '0'), DATEADD(-MOD(b.i, 28) "
                           "DAY TO CURRENT_DATE), 'TL', 0, 0, 30, 33, 38 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(binler));
    // Reads the whole header table, so it relies on that table holding the generated invoices
    // alone. Invoice 300 gets a USD line, as 300 is divisible by 3, with tutar 300 mod 97 = 9
    // times 10, so 90, and tcode 300 mod 7 = 6. The header stays in TL.
    db.exec(QStringLiteral("INSERT INTO om_hr_detfatura (sistemno, sirano, parabirimi, tutar, tcode) SELECT sistemno, "
                           "1, IIF(MOD(sistemno, 3) = 0, 'USD', 'TL'), MOD(sistemno, 97) * 10, MOD(sistemno, 7) FROM "
                           "om_hr_basfatura"));
    // vouchers of two lines each under the cash, bank, card and loan roots
    db.exec(QStringLiteral("INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, kur1, kur2, kur3) "
                           "SELECT a.i * 1000 + b.i, DATEADD(-MOD(b.i, 28) DAY TO CURRENT_DATE), '10:00:00', '1', 30, 33, 38 "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(std::max(1, binler / 2)));
    // Voucher 5 gets 5 mod 4 = 1 and 6 mod 4 = 2, so its lines go to 102.01.00001 and
    // 108.01.00001, each with 50 debit and 10 credit. Half as many voucher blocks as invoice
    // blocks, at two lines each, bring the lines back to the requested count.
    db.exec(QStringLiteral(
        "INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, parabirimi, dparabirimi, flgkurfarki) "
        "SELECT f.hareketno, s.i + 1, DECODE(MOD(f.hareketno + s.i, 4), 0, '100.01.00001', 1, '102.01.00001', "
        "2, '108.01.00001', '300.01.00001'), MOD(f.hareketno, 9) * 10, MOD(f.hareketno, 4) * 10, 'TL', 'TL', 0 "
        "FROM om_hr_basfis f CROSS JOIN bench_n s WHERE s.i < 2"));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 200000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.FinansKurTipi = 0;
    dm.MetaHareketRaporKurTipi = 0;
    // These four roots are the first three digits of the account numbers written by fill. A root
    // changed on one side alone would leave its voucher lines out of the summary.
    dm.Kasa = QStringLiteral("100");
    dm.Banka = QStringLiteral("102");
    dm.KKPortfoy = QStringLiteral("108");
    dm.krediler = QStringLiteral("300");
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d invoice lines and voucher lines written in %.1f s\n", count, filled / 1000);

    const OzelIcmalHareketService servis(dm);
    // The generated rows are dated 0 to 27 days back, so a window of 30 days takes in the whole
    // month with a few days to spare.
    const QDate bit = TDm::GetSqlDate(), bas = bit.addDays(-30);
    int plainRows = 0;
    // Sums by currency with no conversion or rounding. The generated data gives 12 rows: four
    // invoice types in two currencies, then four account groups in TL. The first count is assigned
    // and the second added, so a repeated run does not inflate the total.
    const auto plain = [&] {
        plainRows = readRows(dm.DbBaglanti,
                             QStringLiteral("select bf.tip, df.parabirimi, sum(df.tutar + df.tcode) from om_hr_basfatura "
                                            "bf join om_hr_detfatura df on df.sistemno = bf.sistemno where bf.tarih "
                                            "between current_date - 30 and current_date and bf.silindi = 0 group by 1, 2"),
                             3);
        plainRows += readRows(dm.DbBaglanti,
                              QStringLiteral("select substring(df.hesapno from 1 for 3), df.parabirimi, sum(df.borctutar), "
                                             "sum(df.alacaktutar) from om_hr_basfis bf join om_hr_detfis df on "
                                             "df.hareketno = bf.hareketno where bf.tarih between current_date - 30 and "
                                             "current_date and bf.drm in ('1', '2') group by 1, 2"),
                              4);
    };
    // Kept outside the lambdas because the line counts and the exit code are taken from the last
    // run.
    HareketSonucu tl, hepsi;
    const auto tek = [&] { tl = servis.hesapla(bas, bit, QStringLiteral("TL")); };
    const auto bolunmus = [&] { hepsi = servis.hesapla(bas, bit, kHepsi); };
    // One untimed run of each, so that the first measured round does not bear the cost of a cold
    // cache.
    plain();
    tek();
    bolunmus();
    // The plain queries are timed again for the second pair, so each ratio compares runs made
    // close together.
    const auto [tPlain, tTek] = bestOf(3, plain, tek);
    const auto [tPlain2, tHepsi] = bestOf(3, plain, bolunmus);
    std::printf("lines: TL %lld, HEPSI %lld (plain grouped SUMs %d rows), without a rate %d\n",
                static_cast<long long>(tl.satirlar.size()), static_cast<long long>(hepsi.satirlar.size()), plainRows,
                tl.kurEksik + hepsi.kurEksik);
    std::printf("%-44s refresh %9.1f ms  plain %9.1f ms  ratio %.2f\n", "TL movement summary / plain grouped SUMs",
                tTek, tPlain, tTek / tPlain);
    std::printf("%-44s refresh %9.1f ms  plain %9.1f ms  ratio %.2f\n", "HEPSI movement summary / plain grouped SUMs",
                tHepsi, tPlain2, tHepsi / tPlain2);
    // HEPSI must give more lines than TL, and TL more than 4. The missing-rate check looks at the
    // TL result alone, though the printed figure adds up both.
    return tl.satirlar.size() > 4 && hepsi.satirlar.size() > tl.satirlar.size() && tl.kurEksik == 0 ? 0 : 1;
}
