// A task's materials in the task list (stock, reservations and purchase orders of each
// consumed stock card) over 100,000 reservation lines and 100,000 purchase-order lines,
// against the plain SUM queries of the same stock cards, same run. Prints the ratio;
// run: build/bin/bench_gorev_malzeme [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "production/GorevListesiService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Model P consumes 20 packaging cards A0..A19 at PAKET; 1000 cards in all carry the lines.
void fill(DbConnection& db, int lines)
{
    numbersTable(db, 1000);
    db.startTransaction();
    // The next statements tie the packaging cards to the model: class K has the cost element
    // Etiket of type A, both P and AKS belong to K, and P's cost line for Etiket names AKS.
    db.exec(QStringLiteral("INSERT INTO sss_kr_cins (cinskod, unvan) VALUES ('K', 'K')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, unsurtip) VALUES ('K', 'Etiket', 'A')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod) VALUES ('P', 'P', 'K')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod) VALUES ('AKS', 'AKS', 'K')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar) VALUES ('P', 'AKS', 'Etiket', 1)"));
    // All 1000 cards belong to AKS, but the station rows below let P consume only the first
    // twenty. The other cards just carry reservation and order lines.
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) SELECT 'A' || i, 'AKS', 'A', "
                           "'K' FROM bench_n"));
    db.exec(QStringLiteral("INSERT INTO tek_hr_istasyonsarf (modelkod, ustokkod, istasyonno, kstokkod, kmodelkod, miktar) "
                           "SELECT 'P', 'P-1', 'PAKET', 'A' || i, 'AKS', 2 FROM bench_n WHERE i < 20"));
    // Sales orders 1 to 500, with sip_durum running through 0 to 4. The headers below refer to
    // them by MOD(b.i, 500) + 1, so each reference finds its order.
    db.exec(QStringLiteral("INSERT INTO sss_hr_bassatissiparis (hareketno, carino, sip_durum) SELECT i + 1, 'M1', MOD(i, 5) "
                           "FROM bench_n WHERE i < 500"));
    // Each header gets 100 lines, so 100,000 lines need 1000 headers. Fewer than 100 still gives
    // one header with its 100 lines.
    const int basliklar = std::max(1, lines / 100);
    // The bound on a.i only keeps the cross join small; the second condition sets the exact count.
    // With 1500 headers a.i takes 0 and 1, and the numbers run from 1 to 1500. Order 7, the one
    // the task asks for, is named by headers 7, 507, 1007 and so on.
    db.exec(QStringLiteral("INSERT INTO sss_hr_basstokrezerveuretim (hareketno, siparisno, silindi) SELECT a.i * 1000 + b.i "
                           "+ 1, MOD(b.i, 500) + 1, 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(basliklar));
    // The 100 lines of a header fall on 100 consecutive cards, so none repeats within it: header 1
    // covers A7 to A106, and past A999 the numbers start again at A0. Even n.i gives aktif = 0, so
    // half of the lines count in the plain SUM, which asks for aktif=0.
    db.exec(QStringLiteral("INSERT INTO sss_hr_detstokrezerveuretim (hareketno, sirano, stokkod, miktar, aktif) SELECT "
                           "h.hareketno, n.i + 1, 'A' || MOD(h.hareketno * 7 + n.i, 1000), 1, MOD(n.i, 2) FROM "
                           "sss_hr_basstokrezerveuretim h CROSS JOIN bench_n n WHERE n.i < 100"));
    db.exec(QStringLiteral("INSERT INTO sss_hr_bassatinalmasiparis (hareketno, sip_durum, satissiparisno) SELECT a.i * 1000 "
                           "+ b.i + 1, MOD(b.i, 2), MOD(b.i, 500) + 1 FROM bench_n a CROSS JOIN bench_n b WHERE a.i * 1000 + "
                           "b.i < %1")
                .arg(basliklar));
    // Works like the reservation lines with a step of 3, so header 1 covers A3 to A102. Here all
    // lines have aktif = 0.
    db.exec(QStringLiteral("INSERT INTO sss_hr_detsatinalmasiparis (hareketno, sirano, stokkod, miktar, aktif) SELECT "
                           "h.hareketno, n.i + 1, 'A' || MOD(h.hareketno * 3 + n.i, 1000), 2, 0 FROM "
                           "sss_hr_bassatinalmasiparis h CROSS JOIN bench_n n WHERE n.i < 100"));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    std::printf("%d reservation and %d order lines written in %.1f s\n", lines, lines, filled / 1000);

    ListeGorevi g;
    g.tip = QStringLiteral("ÜretimEmri");
    g.modelKod = QStringLiteral("P");
    g.unsur = QStringLiteral("Ambalaj Malzemeleri");
    g.siparisNo = 7;
    g.miktar = 100;
    QList<GorevMalzemesi> l;
    double toplam = 0;
    // The service is constructed inside the timed part, so its cost counts in each run. l keeps
    // the result of the latest run for the check at the end.
    auto tListe = [&] { return timeIt([&] { l = GorevListesiService(dm).malzemeler(g); }); };
    auto tYalin = [&] {
        return timeIt([&] {
            // Three sums for each of the twenty consumed cards, 60 statements in a run. They take
            // no account of the sales order or its state, so they are a measure of cost and not of
            // the same amounts. The bound must match the i < 20 of the station rows.
            for (int i = 0; i < 20; ++i) {
                const QVariantMap k{{QStringLiteral("s"), QStringLiteral("A%1").arg(i)}};
                toplam += dm.DbBaglanti.scalar(QStringLiteral("Select sum(miktar) From sss_hr_detstokrezerveuretim Where "
                                                              "aktif=0 and stokkod=:s"), k).toDouble();
                toplam += dm.DbBaglanti.scalar(QStringLiteral("Select sum(miktar) From sss_hr_detsatinalmasiparis Where "
                                                              "stokkod=:s"), k).toDouble();
                toplam += dm.DbBaglanti.scalar(QStringLiteral("Select sum(girenmiktar - cikanmiktar) From sss_v_stokmiktar "
                                                              "Where stokkod=:s"), k).toDouble();
            }
        });
    };
    // One untimed run of each side first, so that neither timed run pays for a cold cache.
    tListe();
    tYalin();
    const double a = tListe(), b = tYalin();
    // The size type of QList differs between Qt versions and platforms; the cast makes it fit
    // %lld.
    std::printf("%-40s materials %8.1f ms  SUMs %8.1f ms  ratio %.2f (%lld materials)\n", "task materials", a, b, a / b,
                static_cast<long long>(l.size()));
    // One material is expected for each consumed card. The amounts themselves are not checked.
    return l.size() == 20 ? 0 : 1;
}
