// The despatch's account lookup list (each account's default currency and debit balance)
// over 20,000 accounts and 1,000,000 ledger rows, against the plain grouped balance SQL of
// the same rows in the same run. Prints the ratio (list / plain);
// run: build/bin/bench_satis_cari_arama [accounts] [ledger rows]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "sales/SatisBelgesi.h"

#include <QCoreApplication>
#include <algorithm>

using namespace talvo;

// Fills accounts and ledger rows, then times the lookup statement taken from SatisService against
// a plain grouped balance. Both sides are read row by row to the end, so the fetching is timed
// with the query. The lookup has to return one row for each account, and the exit code is 1 if it
// does not. The plain side may return fewer, as it sees only accounts with matching ledger rows.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    // At least 1, because the ledger insert takes a MOD by this count.
    const int hesap = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const int satir = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    bench::numbersTable(dm.DbWrite, 1000);
    dm.DbWrite.startTransaction();
    dm.DbWrite.exec(QStringLiteral(
        "INSERT INTO om_kr_mskart (kebir, kartno, unvan, defaultpb, aktif) SELECT '120', LPAD(a.i * 1000 + b.i, 6, '0'), "
        "'Cari ' || (a.i * 1000 + b.i), CASE MOD(b.i, 4) WHEN 0 THEN 'TL' WHEN 1 THEN 'USD' WHEN 2 THEN 'EUR' ELSE 'GBP' "
        "END, 1 FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                        .arg(hesap));
    dm.DbWrite.commit();
    dm.DbWrite.startTransaction();
    // a.i = 345 and b.i = 678 give row 345678: with 20,000 accounts it belongs to M005678, has drm
    // 1, debit 96 and credit 27. At that count b.i is the same for all rows of an account, so drm
    // is too, and about a third of the accounts have only drm 3 and drop out of the plain sum.
    dm.DbWrite.exec(QStringLiteral(
        "INSERT INTO om_hr_carihareket (hareketno, carino, silindi, drm, karsiliksiz, dborc_tl, dalacak_tl, dborc_usd, "
        "dalacak_usd, dborc_eur, dalacak_eur) SELECT a.i * 1000 + b.i, 'M' || LPAD(MOD(a.i * 1000 + b.i, %1), 6, '0'), "
        "0, CASE MOD(b.i, 3) WHEN 0 THEN '1' WHEN 1 THEN '2' ELSE '3' END, '0', MOD(b.i, 97), MOD(a.i, 53), 1, 0, 1, 0 "
        "FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %2 / 1000 and a.i * 1000 + b.i < %2")
                        .arg(hesap)
                        .arg(satir));
    dm.DbWrite.commit();
    bench::refreshStatistics(dm.DbWrite);

    SatisService sv(dm);
    int listeSatiri = 0, duzSatiri = 0;
    const auto liste = [&] {
        SqlQuery q = dm.DbBaglanti.query(sv.cariAramaSql());
        q.exec();
        listeSatiri = 0;
        while (q.next())
            ++listeSatiri;
    };
    const auto duz = [&] {
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select carino, sum(dborc_tl - dalacak_tl) from om_hr_carihareket where silindi = 0 and drm in ('1', '2') "
            "and karsiliksiz = '0' group by carino"));
        q.exec();
        duzSatiri = 0;
        while (q.next())
            ++duzSatiri;
    };
    // Warms the cache before the timed rounds.
    liste();
    const auto [l, d] = bench::bestOf(3, liste, duz);
    std::printf("account lookup of %d accounts over %d ledger rows (%d rows)  list %9.1f ms  plain grouped %9.1f ms  "
                "ratio %.2f\n",
                hesap, satir, listeSatiri, l, d, l / d);
    return listeSatiri == hesap ? 0 : 1;
}
