// One refresh of the customer sales analysis without its window for one of ten customers:
// its card, its statement with the running balance, what it bought per model with the repeat
// days, the origin summary with the mean due date, the months and the totals block with each
// model's average purchase cost; against plain SELECTs of the same rows on the ledger and the
// movement view. Prints the ratio; run: build/bin/bench_cari_analiz [ledger rows] [movement lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "core/KurEksigi.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/OzelIcmalService.h"
#include "reports/sales/CariAnalizService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Ten customer cards, 20 models of one stock card each; ledger rows of the ten in TL with
// due dates; receipts, despatches to the ten and their returns.
void fill(DbConnection& db, int ledger, int lines)
{
    // Sizes are rounded down to whole documents of 1000 lines and never fall below four documents:
    // 100000 lines give docs = 100, and 2500 lines give max(4, 2) = 4.
    const int perDoc = 1000;
    const int docs = std::max(4, lines / perDoc);
    numbersTable(db, perDoc);
    db.startTransaction();
    // D0 has to exist under this code because the headers of all three document kinds below name
    // it as their warehouse.
    db.exec(QStringLiteral("INSERT INTO sss_kr_depo (depokod, unvan, flgaktif) VALUES ('D0', 'Depo', 1)"));
    // The card holds the number without its letter: card 0001 under kebir 120 is the account M0001
    // of the ledger and the documents. The plain card SELECT in main cuts the letter off again
    // with substring(:c from 2).
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, defaultpb) SELECT '120', '000' || i, "
                           "'Musteri ' || i, 'TL' FROM bench_n WHERE i < 10"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod) SELECT 'MD' || LPAD(i, 2, '0'), "
                           "'Model ' || i, 'TRIKO' FROM bench_n WHERE i < 20"));
    // A stock code is its model code plus "-S", so model MD06 has the single card MD06-S. The line
    // expression given to belgeleriYaz builds the same codes, and a change of the pattern has to
    // be made in both places.
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, cinskod, unvan, olcu_birimi, aktif) "
                           "SELECT 'MD' || LPAD(i, 2, '0') || '-S', 'MD' || LPAD(i, 2, '0'), 'TRIKO', 'Stok ' || i, "
                           "'Adet', 1 FROM bench_n WHERE i < 20"));
    // a.i picks the account and the side, b.i < ledger / 1000 repeats the pattern. M0001 gets the
    // a.i ending in 1, that is 100 rows per b.i: 33 of them (21, 51 ... 981) divide by 3 and are
    // credits of 40, the other 67 are debits of 100. With 200000 rows the account has 20000 rows
    // and a balance of 200 * (6700 - 1320) = 1076000 TL. Every row has drm 1 or 2 and karsiliksiz
    // 0, so the plain statement SELECT filters none out.
    db.exec(QStringLiteral(
        "INSERT INTO om_hr_carihareket (carino, tarih, saat, drm, karsiliksiz, silindi, parabirimi, borc, alacak, "
        "dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, dborc_eur, dalacak_eur, dborc_gbp, dalacak_gbp, origintablo, "
        "vade) SELECT 'M000' || MOD(a.i, 10), DATE '2026-01-01' + MOD(a.i * 7 + b.i, 365), TIME '10:00:00', "
        "IIF(MOD(b.i, 2) = 0, '1', '2'), '0', 0, 'TL', IIF(MOD(a.i, 3) = 0, 0, 100), IIF(MOD(a.i, 3) = 0, 40, 0), "
        "IIF(MOD(a.i, 3) = 0, 0, 100), IIF(MOD(a.i, 3) = 0, 40, 0), 0, 0, 0, 0, 0, 0, "
        "IIF(MOD(a.i, 4) = 0, 'KASA', 'SV'), DATE '2026-02-01' + MOD(a.i, 90) FROM bench_n a CROSS JOIN bench_n b "
        "WHERE b.i < %1")
                .arg(std::max(1, ledger / perDoc)));
    db.commit();
    // The last figure of each kind is its share of docs. The returns take what the two divisions
    // leave, so the shares add up to docs: 100 splits into 20, 60 and 20, and 101 into 20, 60 and
    // 21. Goods come in at 10 and go out at 14, which gives the profit block a margin to work on.
    const QList<BelgeTuru> kinds{
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "depokod, carino, parabirimi, silindi", "'D0', 'S0009', 'TL', 0",
         "parabirimi, birimfiyat", "'TL', 10", docs / 5},
        {"sss_hr_bassevk", "sss_hr_detsevk", "depokod, carino, parabirimi, silindi",
         "'D0', 'M000' || MOD(i, 10), 'TL', 0", "parabirimi, birimfiyat", "'TL', 14", docs * 3 / 5},
        {"sss_hr_bassevkiade", "sss_hr_detsevkiade", "depokod, carino, parabirimi, silindi",
         "'D0', 'M000' || MOD(i, 10), 'TL', 0", "parabirimi, birimfiyat", "'TL', 14", docs - docs / 5 - docs * 3 / 5},
    };
    // Spreads the lines over the 20 stock cards: a.i = 3 and b.i = 5 give 26 mod 20 = 6, so
    // MD06-S. Any 20 consecutive b.i meet each card once.
    belgeleriYaz(db, kinds, QStringLiteral("'MD' || LPAD(MOD(a.i * 7 + b.i, 20), 2, '0') || '-S'"));
    // Firebird does not refresh index selectivity as rows come in; without this the queries would
    // be planned on figures from before the fill.
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int ledger = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int lines = argc > 2 ? std::atoi(argv[2]) : 100000;
    // Declared before dm, so dm and its connections are destroyed first and the temporary company
    // after them.
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    // These fields are set by hand as no login runs here. The account condition (1=1) is true for
    // every row, so it hides no customer.
    dm.DepoRoot = 1;
    dm.CariYetkim = QStringLiteral("(1=1)");
    dm.FLGOZELICMAL = 0;
    Dm = &dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, ledger, lines); });
    std::printf("%d ledger rows and %d movement lines written in %.1f s\n", ledger, lines, filled / 1000);

    const QString c = QStringLiteral("M0001");
    const QVariantMap b{{QStringLiteral("c"), c}};
    // All the SELECTs run with the same binding, so each one has to use :c. In the last one
    // modelkod <> :c only serves that: M0001 is no model code of the fill, so none of its models
    // drops out.
    const QStringList plain{
        QStringLiteral("select resimyolu, defaultpb from om_kr_mskart where kebir = '120' and kartno = substring(:c from 2)"),
        QStringLiteral("select tarih, saat, kur, vade, aciklama, drm, origintablo, originid, parabirimi, borc, alacak, "
                       "dborc_tl, dalacak_tl, kur1, kur2, kur3 from om_hr_carihareket where silindi = 0 and carino = :c "
                       "and drm in ('1', '2') and karsiliksiz = '0' order by tarih, saat"),
        QStringLiteral("select modelkod, sum(cikanmiktar - girenmiktar), sum(cikanmiktar), sum(girenmiktar), "
                       "sum(cikantutarytl - girentutarytl) from sss_v_stokekstre where tabloadi in ('SV', 'SI') and "
                       "carino = :c group by modelkod"),
        QStringLiteral("select modelkod, count(distinct tarih) from sss_v_stokekstre where tabloadi = 'SV' and "
                       "carino = :c group by modelkod"),
        QStringLiteral("select origintablo, avg(extract(day from vade)), sum(dborc_tl), sum(dalacak_tl) "
                       "from om_hr_carihareket where silindi = 0 and carino = :c and drm in ('1', '2') "
                       "group by origintablo"),
        QStringLiteral("select extract(year from tarih), extract(month from tarih), sum(cikanmiktar - girenmiktar), "
                       "sum(cikantutarytl - girentutarytl) from sss_v_stokekstre where carino = :c and tabloadi in "
                       "('SV', 'SI') group by 1, 2"),
        QStringLiteral("select modelkod, sum(cikanmiktar - girenmiktar), sum(cikantutarytl - girentutarytl) from "
                       "sss_v_stokekstre where tabloadi in ('SV', 'SI') and carino = :c group by modelkod"),
        // the purchase sums of every model (the refresh converts them per line, per model sold)
        QStringLiteral("select modelkod, sum(girenmiktar), sum((birimfiyat + birimfiyat2) * girenmiktar) from "
                       "sss_v_stokekstre where tabloadi = 'MG' and modelkod <> :c group by modelkod"),
    };
    int satir = 0;
    const auto duz = [&] {
        // Starts again from zero, so the printed figure is the row count of one run and not of
        // several added up.
        satir = 0;
        for (const QString& sql : plain)
            satir += readRows(dm.DbBaglanti, sql, 2, b);
    };
    MemTable ekstre, model, ozet, ay;
    // The columns are set up once, outside the timed part; the refresh only fills them.
    CariAnalizService::ekstreAlanlari(ekstre);
    CariAnalizService::modelAlanlari(model);
    CariAnalizService::ozetAlanlari(ozet);
    CariAnalizService::ayAlanlari(ay);
    ModelToplamBlogu blok;
    // The service, the rates and the missing-rate record are built anew in each run, so nothing
    // they hold carries over to the next one. The tables and the block live outside, as the report
    // line reads them afterwards.
    const auto yenile = [&] {
        CariAnalizService s(dm);
        BugununKurlari kurlar(dm, [](const QString&) { return 0.0; });
        KurEksigi eksik;
        (void)s.yetkili(c);
        // The card comes first because its pb is passed to the four calls that follow.
        const CariAnalizService::Kart k = s.kart(c);
        s.ekstre(c, k.pb, ekstre);
        s.modeller(c, k.pb, model);
        s.ozet(c, k.pb, ozet);
        s.aylar(c, k.pb, ay);
        // The cost of a model is worked out through the callback, which uses the rates and the
        // missing-rate record of this run by reference.
        blok = CariAnalizService::toplamBlogu(s.tlSatislar(c),
                                              [&](const QString& m) { return s.maliyetBF(m, kurlar, eksik); });
    };
    const auto [tDuz, tYenile] = timePair(duz, yenile);
    std::printf("%-44s run %8.1f ms  plain %8.1f ms  ratio %.2f (%d statement rows, %d models, %d plain rows, "
                "profit %s)\n",
                "customer analysis refresh", tYenile, tDuz, tYenile / tDuz, ekstre.rowCount(), model.rowCount(), satir,
                qPrintable(blok.lb_OlusanKarTutar));
    // The global pointer is cleared while dm still exists; the destructors that run after the
    // return would otherwise leave it pointing at a dead object.
    Dm = nullptr;
    // Only an empty statement or an empty model list fails the run; the ratio is for reading and
    // does not change the exit code.
    return ekstre.rowCount() > 0 && model.rowCount() > 0 ? 0 : 1;
}
