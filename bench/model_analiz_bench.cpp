// One refresh of the model analysis for a model with many movement lines: its purchase cost
// converted per line, stock per stock code with the production receipts, the dated history
// with its running sum, the kinds, production, price lists and the figures of the totals
// block and the verdict, against the same figures by plain grouped SELECTs on the movement
// view. Prints the ratio; run: build/bin/bench_model_analiz [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/OzelIcmalService.h"
#include "reports/sales/ModelAnalizService.h"
#include "reports/sales/ModelPerformans.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// One model of 20 stock cards in 5 depots; receipts in TL and USD, despatches and returns.
void fill(DbConnection& db, int lines)
{
    const int perDoc = 1000;
    // Whole documents of 1000 lines, so 100000 lines make 100 documents. The floor of 4 gives each
    // of the three kinds below at least one: 4 * 2 / 5 is 1 in integer division, and the last kind
    // takes the remaining 2.
    const int docs = std::max(4, lines / perDoc);
    numbersTable(db, perDoc);
    db.startTransaction();
    // Codes D0 to D4, the ones the document headers compute with MOD(i, 5) and MOD(i * 3, 5).
    // Another number of depots needs other divisors there.
    db.exec(QStringLiteral("INSERT INTO sss_kr_depo (depokod, unvan, flgaktif) SELECT 'D' || i, 'Depo ' || i, 1 "
                           "FROM bench_n WHERE i < 5"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod) VALUES ('MB', 'Bench modeli', 'TRIKO')"));
    // Codes MB-00 to MB-19. The line expression given to belgeleriYaz builds the same codes and
    // main checks for 20 stock rows, so the three have to change together.
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, cinskod, unvan, olcu_birimi, aktif) "
                           "SELECT 'MB-' || LPAD(i, 2, '0'), 'MB', 'TRIKO', 'Stok ' || i, 'Adet', 1 FROM bench_n WHERE i < 20"));
    db.commit();
    // Column lists and SQL value lists pair up by position, first for the header, then for the
    // lines; the last field is the document count. With 100 documents that is 40 receipts, 40
    // despatches and 20 returns. The receipt lines with b.i divisible by 4 are in USD under a TL
    // header, so the purchase cost has something to convert line by line.
    const QList<BelgeTuru> kinds{
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "depokod, carino, parabirimi, kur1, kur2, kur3, silindi",
         "'D' || MOD(i, 5), 'S0009', 'TL', 32, 35, 40, 0", "parabirimi, birimfiyat", "IIF(MOD(b.i, 4) = 0, 'USD', 'TL'), 10",
         docs * 2 / 5},
        {"sss_hr_bassevk", "sss_hr_detsevk", "depokod, carino, parabirimi, kur1, kur2, kur3, silindi",
         "'D' || MOD(i * 3, 5), 'M000' || MOD(i, 7), 'TL', 32, 35, 40, 0", "parabirimi, birimfiyat", "'TL', 14",
         docs * 2 / 5},
        {"sss_hr_bassevkiade", "sss_hr_detsevkiade", "depokod, carino, parabirimi, kur1, kur2, kur3, silindi",
         "'D' || MOD(i, 5), 'M000' || MOD(i, 7), 'TL', 32, 35, 40, 0", "parabirimi, birimfiyat", "'TL', 14",
         docs - 2 * (docs * 2 / 5)},
    };
    // For a.i = 3 and b.i = 4 this is 25 mod 20 = 5, stock card MB-05. The factor 7 makes the
    // sequence of codes start elsewhere for the next a.i.
    belgeleriYaz(db, kinds, QStringLiteral("'MB-' || LPAD(MOD(a.i * 7 + b.i, 20), 2, '0')"));
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    // Declared before dm and therefore destroyed after it, so the database outlives the
    // connections opened on it.
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.DepoRoot = 1;
    // The global pointer refers to a local object, which is why it is set back to null before main
    // returns.
    Dm = &dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d movement lines written in %.1f s\n", lines, filled / 1000);

    const QString m = QStringLiteral("MB");
    const QVariantMap b{{QStringLiteral("m"), m}};
    // The fourth query groups by saat without selecting it, so movements of one day at different
    // times stay separate rows. It returns no running sum; that work is on the refresh side alone.
    const QStringList plain{
        QStringLiteral("select sum(girenmiktar), sum((birimfiyat + birimfiyat2) * girenmiktar) from sss_v_stokekstre "
                       "where tabloadi = 'MG' and modelkod = :m"),
        QStringLiteral("select stokkod, sum(girenmiktar - cikanmiktar) from sss_v_stokekstre where modelkod = :m "
                       "group by stokkod"),
        QStringLiteral("select stokkod, sum(girenmiktar) from sss_v_stokekstre where tabloadi = 'UMG' and modelkod = :m "
                       "group by stokkod"),
        QStringLiteral("select tarih, tabloadi, carino, sum(girenmiktar - cikanmiktar) from sss_v_stokekstre "
                       "where modelkod = :m group by tarih, saat, tabloadi, carino order by tarih, tabloadi, carino"),
        QStringLiteral("select tabloadi, sum(girenmiktar - cikanmiktar) from sss_v_stokekstre where modelkod = :m "
                       "group by tabloadi"),
        QStringLiteral("select sum(cikanmiktar - girenmiktar), sum(cikantutarytl - girentutarytl) from sss_v_stokekstre "
                       "where tabloadi in ('SV', 'SI', 'PR', 'PD', 'PI') and modelkod = :m"),
        QStringLiteral("select sum(girenmiktar - cikanmiktar) from sss_v_stokekstre where tabloadi in "
                       "('UMG', 'SFG', 'SFC', 'MG', 'AI', 'NG', 'NC', 'NFG', 'NFC') and modelkod = :m"),
        QStringLiteral("select tarih, girenmiktar from sss_v_stokekstre where tabloadi in ('UMG', 'MG') and modelkod = :m "
                       "order by tarih, saat"),
        QStringLiteral("select tarih, cikanmiktar from sss_v_stokekstre where tabloadi = 'SV' and modelkod = :m "
                       "order by tarih, saat"),
    };
    int satir = 0;
    // The count starts from zero on each call, so repeated runs still print the rows of one pass.
    const auto duz = [&] {
        satir = 0;
        for (const QString& sql : plain)
            satir += readRows(dm.DbBaglanti, sql, 2, b);
    };
    // The tables get their fields once, outside the timed lambda, so the refresh is measured on
    // filling them and not on defining them.
    MemTable stok, hareket, tip, uretim, maliyet, istasyon;
    ModelAnalizService::stokAdediAlanlari(stok);
    ModelAnalizService::hareketAlanlari(hareket);
    ModelAnalizService::tipAlanlari(tip);
    ModelAnalizService::uretimAlanlari(uretim);
    ModelAnalizService::maliyetAlanlari(maliyet, true);
    ModelAnalizService::istasyonAlanlari(istasyon);
    double ortalama = 0;
    // The service, the rates and the missing-rate record are built anew in each run, so nothing
    // held in these objects carries over from an earlier one.
    const auto yenile = [&] {
        ModelAnalizService s(dm);
        BugununKurlari kurlar(dm, [](const QString&) { return 0.0; });
        KurEksigi eksik;
        const ModelAnalizFiltresi f{m, {}, {}};
        ortalama = s.ortalamaAlisMaliyeti(m).maliyet;
        s.stokAdedi(f, stok);
        s.hareketler(f, hareket);
        s.hareketTipleri(f, tip);
        s.uretim(m, uretim);
        (void)s.fiyatListesiIpucu(m);
        // The four calls share one table, one set of rates and one missing-rate record.
        for (const char* t : {"A", "Y", "H", "G"})
            s.maliyetSatirlari(QStringLiteral("TRIKO"), m, QString::fromLatin1(t), maliyet, kurlar, eksik);
        s.istasyonMaliyetleri(m, istasyon);
        (void)s.girenMiktar(f);
        (void)s.satisMiktar(f);
        (void)s.satisFiyati(f);
        PerformansGirdisi g;
        ModelPerformansService(dm).oku(m, g);
    };
    const auto [tDuz, tYenile] = timePair(duz, yenile);
    std::printf("%-44s run %8.1f ms  plain %8.1f ms  ratio %.2f (%d history rows, %d plain rows, cost %.2f)\n",
                "model analysis refresh", tYenile, tDuz, tYenile / tDuz, hareket.rowCount(), satir, ortalama);
    Dm = nullptr;
    // Exit code 0 needs exactly one stock row for each of the 20 cards and a history that is not
    // empty; otherwise the run counts as failed, whatever its timing.
    return stok.rowCount() == 20 && hareket.rowCount() > 0 ? 0 : 1;
}
