// Cost of the monthly control's "Fatura" listing (every invoice with its ledger check over the
// numbers of its ledger list and its voucher check, and the account name) over 50,000 invoices
// against the plain SELECT of the same invoices read row by row, on a fresh copy of the
// template. A tenth of the ledger rows are deleted and a tenth of the vouchers missing.
// Prints the ratio (listing / plain); run: build/bin/bench_aylik_kontrol [invoices]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/AylikKontrolService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    const int bin = std::max(1, count / 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan) SELECT '120', LPAD(b.i, 4, '0'), 'ALICI ' || b.i "
                           "FROM bench_n b WHERE b.i < 200"));
    // two ledger rows and one voucher per invoice
    db.exec(QStringLiteral("INSERT INTO om_hr_carihareket (id, hareketno, carino, tarih, silindi) SELECT n, n, 'M0001', "
                           "DATE '2025-05-10', IIF(MOD(n, 10) = 3, 1, 0) FROM (SELECT (a.i * 1000 + b.i) * 2 + s.i AS n "
                           "FROM bench_n a CROSS JOIN bench_n b CROSS JOIN bench_n s WHERE a.i < %1 AND s.i < 2)")
                .arg(bin));
    db.exec(QStringLiteral("INSERT INTO om_hr_basfis (hareketno, tarih) SELECT a.i * 1000 + b.i, DATE '2025-05-10' "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1 AND MOD(b.i, 10) <> 5")
                .arg(bin));
    db.exec(QStringLiteral("INSERT INTO om_hr_basfatura (sistemno, tip, faturano, tarih, carino, link_carihareketnolar, "
                           "link_onmhsfisno, silindi) SELECT a.i * 1000 + b.i, 'SF', 'F' || (a.i * 1000 + b.i), "
                           "DATEADD(MOD(b.i, 28) DAY TO DATE '2025-05-01'), 'M' || LPAD(MOD(b.i, 200), 4, '0'), "
                           "((a.i * 1000 + b.i) * 2) || ',' || ((a.i * 1000 + b.i) * 2 + 1) || ',', a.i * 1000 + b.i, 0 "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(bin));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 50000;

    BenchSirketi sirket(QStringLiteral("Talvo"));
    TDm& dm = sirket.dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d invoices written in %.1f s\n", count, filled / 1000);
    dm.FillCariList();   // the names as the login loads them

    AylikKontrolService servis(dm);
    const AylikKontrolSecimi s{QStringLiteral("Fatura"), QStringLiteral("SF"), QDate(2025, 5, 1), QDate(2025, 5, 31), false};
    MemTable mt;
    int plainRows = 0;
    const auto plain = [&] {
        plainRows = readRows(dm.DbBaglanti,
                             QStringLiteral("select sistemno, faturano, origintablo, originidler, carino, link_carihareketnolar, "
                                            "link_onmhsfisno from om_hr_basfatura where tarih between :t1 and :t2 and "
                                            "silindi = 0 and coalesce(tip, '') = :tip"),
                             7,
                             {{QStringLiteral("t1"), s.bas}, {QStringLiteral("t2"), s.bit}, {QStringLiteral("tip"), s.tip}});
    };
    const auto listing = [&] { servis.listele(s, mt); };
    plain();
    listing();
    const auto [tPlain, tListing] = bestOf(3, plain, listing);
    int cariYok = 0, fisYok = 0;
    for (int r = 0; r < mt.rowCount(); ++r) {
        cariYok += mt.value(r, QStringLiteral("CariKaydi")).toBool() ? 0 : 1;
        fisYok += mt.value(r, QStringLiteral("FisKaydi")).toBool() ? 0 : 1;
    }
    std::printf("listed: %d (plain SELECT %d), ledger check false: %d, voucher check false: %d\n", mt.rowCount(), plainRows,
                cariYok, fisYok);
    std::printf("%-44s listing %9.1f ms  plain %9.1f ms  ratio %.2f\n", "monthly control Fatura / plain SELECT", tListing,
                tPlain, tListing / tPlain);
    Dm = nullptr;
    return mt.rowCount() == plainRows ? 0 : 1;
}
