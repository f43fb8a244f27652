// The retail listing's run (the three-kind grouped lines with their amounts and names, then the
// cash, deposits, cards and codes sold) against the plain three-kind grouped query read to its
// end. Prints the ratio (run / plain); run: build/bin/bench_ozel_perakende [lines]
#include "bench/BenchOrtak.h"
#include "bench/BenchSirketi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/sales/OzelPerakende.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 10 warehouses, 1,000 stock cards of 100 models, ten representatives and cashiers; of the
// documents eight in ten sales, one an exchange, one a return, each paid in cash and by card,
// over 2026.
void fill(DbConnection& db, int lines)
{
    const int perDoc = 1000;
    // 100000 lines make 100 documents; the floor of 3 leaves one for each kind.
    const int docs = std::max(3, lines / perDoc);
    numbersTable(db, perDoc);
    depoVeStokKartlari(db);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan) SELECT 'MDL' || LPAD(i, 3, '0'), 'Model ' || i "
                           "FROM bench_n WHERE i < 100"));
    // Both tables get ids 0 to 9. The headers take plasiyerid modulo 10 but kasiyerid modulo 7, so
    // cashiers 7 to 9 have no documents.
    for (const char* t : {"om_kr_plasiyer", "om_kr_kasiyer"})
        db.exec(QStringLiteral("INSERT INTO %1 (id, unvan) SELECT i, 'Kişi ' || i FROM bench_n WHERE i < 10")
                    .arg(QLatin1String(t)));
    // The cash account and the card terminal that the headers below name in nakit_kasano and
    // pos_no; the numbers have to stay equal for their names to be found.
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif) VALUES ('100.01.00001', 'KASA', 1, 1)"));
    db.exec(QStringLiteral("INSERT INTO om_kr_kkcihaztanim (kartno, unvan) VALUES ('001', 'POS A')"));
    db.commit();
    // Nine columns matched by position with the nine values in basDeger, shared by the three
    // kinds.
    const char* bas = "depokod, silindi, odemeturu, plasiyerid, kasiyerid, nakit_kasano, nakit_tutar, kk_islemno, pos_no";
    const char* basDeger = "'D' || MOD(i, 10), 0, MOD(i, 2), MOD(i, 10), MOD(i, 7), '100.01.00001', 100, 'K' || i, '001'";
    const char* satir = "listefiyat, bcode, bcode2, parabirimi";
    const char* deger = "20, 15, 16, 'TL'";
    // A tenth each, at least one, and sales take the rest: 100 documents split into 80, 10 and 10,
    // and 3 into 1, 1 and 1.
    const int degisim = std::max(1, docs / 10), iade = std::max(1, docs / 10);
    const QList<BelgeTuru> kinds{
        {"sss_hr_basperakende", "sss_hr_detperakende", bas, basDeger, satir, deger, docs - degisim - iade},
        {"sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim", bas, basDeger, satir, deger, degisim},
        {"sss_hr_basperakendeiade", "sss_hr_detperakendeiade", bas, basDeger, satir, deger, iade},
    };
    // For a.i = 3 and b.i = 995 this is 1016 mod 1000, stock card STK0016. Any 1000 consecutive
    // values of b.i hit each code once.
    belgeleriYaz(db, kinds, QStringLiteral("'STK' || LPAD(MOD(a.i * 7 + b.i, 1000), 4, '0')"));
    db.startTransaction();
    // One instalment of 50 per card payment. The key 'K' || i must keep the form of kk_islemno in
    // the headers, or the payments match no document.
    db.exec(QStringLiteral("INSERT INTO om_hr_detkkodemeperakende (islemno, taksitno, tutar) SELECT 'K' || i, 1, 50 FROM "
                           "bench_n WHERE i < %1")
                .arg(docs));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    BenchSirketi sirket(QStringLiteral("Talvo"));
    TDm& dm = sirket.dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d retail lines written in %.1f s\n", lines, filled / 1000);

    const QDate ilk(2026, 1, 1), son(2026, 12, 31);
    // The SQL comes from the service class itself, with a condition that is always true, so the
    // plain side reads the listing's grouped lines unfiltered.
    const QString sql = OzelPerakendeService::sorgu(QStringLiteral("(1=1)"));
    const QVariantMap binds{{QStringLiteral("trh1"), ilk}, {QStringLiteral("trh2"), son}};
    MemTable ana, nakit, kk, model;
    int plainRows = 0;
    const auto plain = [&] {
        // The query writes nothing, so a rollback is enough to end its transaction.
        dm.DbBaglanti.startTransaction();
        plainRows = readRows(dm.DbBaglanti, sql, 14, binds);
        dm.DbBaglanti.rollback();
    };
    // The four tables are passed by position: lines, cash, cards, codes. The row counts below are
    // read from them after the last run.
    const auto run = [&] { OzelPerakendeService(dm).listele(ilk, son, {ana, nakit, kk, model}); };
    plain();
    run();
    const auto [tPlain, tRun] = bestOf(3, plain, run);
    std::printf("rows: %d (plain grouped query %d rows), cash %d, cards %d, codes %d\n", ana.rowCount(), plainRows,
                nakit.rowCount(), kk.rowCount(), model.rowCount());
    std::printf("%-44s run %9.1f ms  plain %9.1f ms  ratio %.2f\n", "retail listing / plain grouped query", tRun, tPlain,
                tRun / tPlain);
    Dm = nullptr;
    // The listing must hold as many rows as the plain query returned, and more than none, so a run
    // on an empty period counts as failed.
    return ana.rowCount() == plainRows && plainRows > 0 ? 0 : 1;
}
