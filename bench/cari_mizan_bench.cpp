// Cost of the account trial balance in "Hepsi" with its row figures (last invoice, last
// payment converted at its day's rate, days since, both average due dates) over 200,000 ledger
// rows of 5,000 accounts, with an invoice and a cash collection for every tenth ledger row,
// against a plain grouped SUM of the same rows, on a fresh copy of the template.
// Prints the ratio (report / plain); run: build/bin/bench_cari_mizan [ledger rows]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/CariMizanService.h"

#include <QCoreApplication>
#include <cmath>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    // Works in blocks of a thousand ledger rows: 200000 gives 200 blocks, 1500 gives one, and
    // anything smaller still gives one. The block number a.i also chooses the currency, so with
    // 200 blocks an account has 40 ledger rows in both TL and USD, and the 5000 accounts make
    // 10000 groups.
    const int bin = std::max(1, count / 1000);
    db.startTransaction();
    // Cards 000000 to 004999; the ledger, the invoices and the collections name them as M plus the
    // same six digits, taken from their own number modulo 5000.
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, defaultpb, il, telno, cepno, aktif) SELECT '120', "
                           "LPAD(a.i * 1000 + b.i, 6, '0'), 'MÜŞTERİ ' || (a.i * 1000 + b.i), 'TL', 'İSTANBUL', '0212', "
                           "'0532', 1 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < 5"));
    // a third of the rows in USD; due dates over two months
    db.exec(QStringLiteral(
                "INSERT INTO om_hr_carihareket (hareketno, carino, tarih, vade, parabirimi, dparabirimi, karsiliksiz, "
                "borc, alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, flgkurfarki, drm, silindi) "
                "SELECT a.i * 1000 + b.i, 'M' || LPAD(MOD(a.i * 1000 + b.i, 5000), 6, '0'), "
                "DATEADD(-MOD(b.i, 300) DAY TO CURRENT_DATE), DATEADD(MOD(b.i, 60) DAY TO CURRENT_DATE), "
                "IIF(MOD(a.i, 3) = 0, 'USD', 'TL'), IIF(MOD(a.i, 3) = 0, 'USD', 'TL'), '0', "
                "MOD(b.i, 7) * 300, MOD(b.i, 5) * 300, MOD(b.i, 7) * 300, MOD(b.i, 5) * 300, MOD(b.i, 7) * 10, "
                "MOD(b.i, 5) * 10, 0, '1', 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(bin));
    // b.i < 100 gives one invoice per ten ledger rows and keeps a.i * 100 + b.i unique. With 200
    // blocks that is 20000 invoices, four for each account; 12 of every 100 are SI.
    db.exec(QStringLiteral("INSERT INTO om_hr_basfatura (sistemno, tip, tarih, carino, parabirimi, silindi, flgonmhsetkilemesin) "
                           "SELECT a.i * 100 + b.i, IIF(MOD(b.i, 9) = 0, 'SI', 'SF'), DATEADD(-MOD(b.i, 300) DAY TO CURRENT_DATE), "
                           "'M' || LPAD(MOD(a.i * 100 + b.i, 5000), 6, '0'), 'TL', 0, '0' "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1 AND b.i < 100")
                .arg(bin));
    // One line per header, read back from the headers, so it has to follow them. The amounts run
    // from 100 to 149: invoice 207 gets 100 + 7 = 107.
    db.exec(QStringLiteral("INSERT INTO om_hr_detfatura (sistemno, toptutar) SELECT sistemno, 100 + MOD(sistemno, 50) "
                           "FROM om_hr_basfatura"));
    // The dates stay within the last 30 days, the same span the kurlar rows below cover, so each
    // USD collection finds a rate on its own day. Widening one span means widening the other.
    db.exec(QStringLiteral("INSERT INTO om_hr_baskasatahsil (hareketno, tarih, parabirimi, drm, silindi) "
                           "SELECT a.i * 100 + b.i, DATEADD(-MOD(b.i, 30) DAY TO CURRENT_DATE), IIF(MOD(b.i, 4) = 0, 'USD', 'TL'), "
                           "'1', 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1 AND b.i < 100")
                .arg(bin));
    // The account is on the line and not on the header; hareketno 5007 pays for M000007.
    db.exec(QStringLiteral("INSERT INTO om_hr_detkasatahsil (hareketno, sirano, hesapno, tutar) SELECT hareketno, 1, "
                           "'M' || LPAD(MOD(hareketno, 5000), 6, '0'), 50 FROM om_hr_baskasatahsil"));
    db.exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, satiskur) SELECT DATEADD(-b.i DAY TO CURRENT_DATE), 'USD', 33 "
                           "FROM bench_n b WHERE b.i < 30"));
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
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d ledger rows written in %.1f s\n", count, filled / 1000);

    CariMizanService servis(dm);
    // The filter keeps its defaults. The check at the end counts on them leaving in every group
    // the plain SELECT returns.
    CariMizanFiltresi f;
    MemTable mt;
    KurEksigi eksik;
    int plainRows = 0;
    double plainBakiye = 0;
    // Groups by account and currency. The balances are in each movement's own currency, so their
    // total mixes TL and USD and means nothing as an amount; it only serves as a checksum against
    // the report.
    const auto plain = [&] {
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select ch.carino, vc.unvan, vc.telno, vc.cepno, vc.il, ch.parabirimi, sum(ch.borc), sum(ch.alacak), "
            "sum(ch.borc) - sum(ch.alacak) from om_hr_carihareket ch join v_carihesaplar vc on vc.kartno = ch.carino "
            "where ch.silindi = 0 group by ch.carino, vc.unvan, vc.telno, vc.cepno, vc.il, ch.parabirimi order by 1, 6"));
        q.exec();
        plainRows = 0;
        plainBakiye = 0;
        while (q.next()) {
            ++plainRows;
            plainBakiye += q.value(8).toDouble();
        }
    };
    const auto report = [&] {
        // Cleared per run, so the printed number of missing rates belongs to the last report
        // alone.
        eksik.sifirla();
        servis.topla(f, QStringLiteral("(1=1)"), mt, eksik);
    };
    plain();
    report();
    // The times come back in the order the two functions are passed in. Both have run once before,
    // untimed.
    const auto [tPlain, tReport] = bestOf(3, plain, report);
    int sonOdeme = 0, ortVade = 0;
    // Shows that the row figures were really worked out: a null counts as 0, and the rows are
    // those of the last report run.
    for (int r = 0; r < mt.rowCount(); ++r) {
        sonOdeme += !mt.value(r, QStringLiteral("sonodemetutar")).isNull();
        ortVade += !mt.value(r, QStringLiteral("ortvadeborc")).isNull();
    }
    std::printf("rows: %d (plain grouped SUM %d rows), with a last payment: %d, with an average debit due date: %d, "
                "without a rate: %d\n",
                mt.rowCount(), plainRows, sonOdeme, ortVade, eksik.sayi());
    std::printf("%-48s report %9.1f ms  plain %9.1f ms  ratio %.2f\n", "trial balance \"Hepsi\" with figures / plain SUM",
                tReport, tPlain, tReport / tPlain);
    // Both tests are needed. Account M000035 has debits and credits of 0, since 35 divides by 7
    // and by 5, so losing its rows would leave the sum unchanged and show only in the row count.
    // The 0.005 allows for rounding in the double sums.
    const bool ayni = mt.rowCount() == plainRows && std::abs(mt.sum(QStringLiteral("DBakiye")) - plainBakiye) < 0.005;
    return ayni ? 0 : 1;
}
