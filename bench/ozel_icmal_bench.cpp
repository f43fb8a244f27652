// Cost of one financial summary refresh in "TL" (21 aggregate queries in one read transaction,
// every ledger, cheque, note and voucher amount converted per row through GetDokumKur and
// rounded before summing, the rows without a factor counted) over 150,000 ledger rows and
// 150,000 voucher lines, against plain grouped SUMs of their stored TL columns, on a fresh copy
// of the template. Prints the ratio (refresh / plain); run: build/bin/bench_ozel_icmal [rows]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "reports/OzelIcmalService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    const int binler = std::max(1, count / 2000);
    db.startTransaction();
    // customers, suppliers, their dishonoured and collateral rows; a third in USD at kur1 30
    db.exec(QStringLiteral(
                "INSERT INTO om_hr_carihareket (hareketno, carino, tarih, parabirimi, dparabirimi, karsiliksiz, borc, "
                "alacak, dborc_tl, dalacak_tl, kur1, kur2, kur3, drm, silindi, flgkurfarki) "
                "SELECT a.i * 1000 + b.i, IIF(MOD(b.i, 2) = 0, 'M', 'S') || LPAD(MOD(a.i * 1000 + b.i, 5000), 6, '0'), "
                "DATEADD(-MOD(b.i, 300) DAY TO CURRENT_DATE), IIF(MOD(b.i, 3) = 0, 'USD', 'TL'), "
                "IIF(MOD(b.i, 3) = 0, 'USD', 'TL'), MOD(b.i, 3), MOD(b.i, 7) * 10, MOD(b.i, 5) * 10, "
                "MOD(b.i, 7) * IIF(MOD(b.i, 3) = 0, 300, 10), MOD(b.i, 5) * IIF(MOD(b.i, 3) = 0, 300, 10), 30, 33, 38, "
                "'1', 0, 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(binler));
    // vouchers of three lines each under the cash, bank, fixture, partner, card and loan roots
    db.exec(QStringLiteral("INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, kur1, kur2, kur3) "
                           "SELECT a.i * 1000 + b.i, DATEADD(-MOD(b.i, 300) DAY TO CURRENT_DATE), '10:00:00', '1', 30, 33, 38 "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(std::max(1, binler / 3)));
    db.exec(QStringLiteral(
                "INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl, "
                "parabirimi, dparabirimi, flgkurfarki) "
                "SELECT f.hareketno, s.i + 1, "
                "DECODE(MOD(f.hareketno + s.i, 6), 0, '100.01.00001', 1, '102.01.00001', 2, '255.01.00001', "
                "3, '131.01.00001', 4, '108.01.00001', '300.01.00001'), "
                "MOD(f.hareketno, 9) * 10, MOD(f.hareketno, 4) * 10, MOD(f.hareketno, 9) * 10, MOD(f.hareketno, 4) * 10, "
                "'TL', 'TL', 0 FROM om_hr_basfis f CROSS JOIN bench_n s WHERE s.i < 3"));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 300000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.FinansKurTipi = 0;
    dm.KurSatisUsd = 30;
    dm.KurSatisEur = 33;
    dm.KurSatisGbp = 38;
    dm.Kasa = QStringLiteral("100");
    dm.Banka = QStringLiteral("102");
    dm.Demirbaslar = QStringLiteral("255");
    dm.Ortaklar = QStringLiteral("131");
    dm.KKPortfoy = QStringLiteral("108");
    dm.krediler = QStringLiteral("300");
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d ledger rows and voucher lines written in %.1f s\n", count, filled / 1000);

    OzelIcmalService servis(dm);
    IcmalSonucu r;
    int plainRows = 0;
    const QDate bugun = TDm::GetSqlDate();
    const auto plain = [&] {
        plainRows = readRows(dm.DbBaglanti,
                             QStringLiteral("select substring(carino from 1 for 1), karsiliksiz, sum(dborc_tl), "
                                            "sum(dalacak_tl) from om_hr_carihareket where silindi = 0 and "
                                            "drm in ('1', '2') group by 1, 2"),
                             4);
        plainRows += readRows(dm.DbBaglanti,
                              QStringLiteral("select substring(df.hesapno from 1 for 3), sum(df.borctutartl - "
                                             "df.alacaktutartl) from om_hr_basfis bf join om_hr_detfis df on "
                                             "df.hareketno = bf.hareketno where bf.drm in ('1', '2') group by 1"),
                              2);
    };
    const auto refresh = [&] {
        BugununKurlari kurlar(dm, {});
        r = servis.hesapla(bugun, QStringLiteral("TL"), kurlar);
    };
    plain();
    refresh();
    const auto [tPlain, tRefresh] = bestOf(3, plain, refresh);
    std::printf("summary rows: %lld (plain grouped SUMs %d rows), without a rate %d\n",
                static_cast<long long>(r.kalemler.size()), plainRows, r.kurEksik);
    std::printf("%-44s refresh %9.1f ms  plain %9.1f ms  ratio %.2f\n", "TL summary refresh / plain grouped SUMs",
                tRefresh, tPlain, tRefresh / tPlain);
    return r.kalemler.size() > 1 && r.kurEksik == 0 ? 0 : 1;
}
