// Cost of the exchange-difference wizard's account lookup (received and given cheques with
// due, open foreign-currency lines whose account rate differs from the due day's rate) over
// 100,000 cheque lines of 500 accounts, against the same union of lines as a plain SELECT
// (no rate comparison, no grouping), both read row by row; on a fresh copy of the template.
// Prints the ratio; run: build/bin/bench_kur_farki [cheque lines]
#include "bench/BenchOrtak.h"
#include "cheques/KurFarkiService.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Five lines per document, documents alternately received (kind 0) and given (kind 9),
// one line in three in the account's own currency, due dates over the last and next 200
// days, one line in four already settled; EUR rates for every day.
void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    const int bordros = std::max(1, count / 5);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, defaultpb, aktif) SELECT '120', "
                           "LPAD(b.i, 4, '0'), 'CARI ' || b.i, 'EUR', 1 FROM bench_n b WHERE b.i < 500"));
    db.exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur) SELECT CURRENT_DATE - 200 + b.i, "
                           "'EUR', 35 + b.i / 100.0, 35 + b.i / 100.0 FROM bench_n b WHERE b.i <= 400"));
    db.exec(QStringLiteral("INSERT INTO om_hr_bascek (bordrono, cektip, geldigikartno, gittigikartno, parabirimi, drm, "
                           "silindi) SELECT a.i * 1000 + b.i + 1, IIF(MOD(b.i, 2) = 0, 0, 9), "
                           "IIF(MOD(b.i, 2) = 0, 'M' || LPAD(MOD(a.i * 1000 + b.i, 500), 4, '0'), '101.01.00001'), "
                           "IIF(MOD(b.i, 2) = 0, '101.01.00001', 'M' || LPAD(MOD(a.i * 1000 + b.i, 500), 4, '0')), "
                           "'TL', '1', 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(bordros));
    db.exec(QStringLiteral("INSERT INTO om_hr_detcekgiris (bordrono, sirano, belgeno, tutar, vade, cari_pb, cari_kur, "
                           "sondurum, flgkurfarkibitti) SELECT MOD(a.i * 1000 + b.i, %1) + 1, (a.i * 1000 + b.i) / %1 + 1, "
                           "'M' || (a.i * 1000 + b.i), 1000, CURRENT_DATE - 200 + MOD(a.i * 1000 + b.i, 400), "
                           "IIF(MOD(b.i, 3) = 0, 'TL', 'EUR'), 36, 1, IIF(MOD(b.i, 4) = 0, 301, 0) "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %2 / 1000 and a.i * 1000 + b.i < %2")
                .arg(bordros)
                .arg(count));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.DefaultKur = QStringLiteral("SatisKur");
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d cheque lines written in %.1f s\n", count, filled / 1000);

    const QString lookup = KurFarkiService(dm).cariAramaSql(TDm::GetSqlDate());
    const QString plain = QStringLiteral(
        "select c.kartno, c.unvan from v_carihesaplar c join om_hr_bascek b on b.geldigikartno = c.kartno join "
        "om_hr_detcekgiris d on d.bordrono = b.bordrono where b.cektip = 0 and b.silindi = 0 union all "
        "select c.kartno, c.unvan from v_carihesaplar c join om_hr_bascek b on b.gittigikartno = c.kartno join "
        "om_hr_detcekgiris d on d.bordrono = b.bordrono where b.silindi = 0");
    int nLookup = 0, nPlain = 0;
    const auto [tPlain, tLookup] = bestOf(3, [&] { nPlain = readRows(dm.DbBaglanti, plain, 2); },
                                          [&] { nLookup = readRows(dm.DbBaglanti, lookup, 2); });
    std::printf("lookup accounts: %d (plain SELECT %d line rows)\n", nLookup, nPlain);
    std::printf("%-44s lookup %9.1f ms  plain %9.1f ms  ratio %.2f\n", "account lookup / plain SELECT", tLookup, tPlain,
                tLookup / tPlain);
    return nLookup > 0 && nLookup <= 500 ? 0 : 1;
}
