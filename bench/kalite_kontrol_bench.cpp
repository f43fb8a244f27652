// The quality-control list of production movements (Tip 1, per model, with the control status)
// over 100,000 station lines at the models' last station, against the plain SELECT of the same
// lines in the same run. Prints the ratio; run: build/bin/bench_kalite_kontrol [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "production/KaliteKontrolService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// 10 models with template Q and route A, B; movements at B (the last station) with 20 lines each;
// every fourth movement's items already controlled.
void fill(DbConnection& db, int lines)
{
    numbersTable(db, 1000);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_cins (cinskod, unvan) VALUES ('K', 'K')"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelkart (modelkod, unvan, cinskod, kalitekalip, olcu_birimi) SELECT "
                           "'M' || i, 'Model', 'K', 'Q', 'Adet' FROM bench_n WHERE i < 10"));
    // Card Si belongs to model M(i mod 10), S37 to M7 for instance. The movement lines below rely
    // on this pairing.
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) SELECT 'S' || i, "
                           "'M' || MOD(i, 10), 'Stok ' || i, 'K' FROM bench_n WHERE i < 100"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod) SELECT 'M' || i, 1, 'A' "
                           "FROM bench_n WHERE i < 10"));
    // Station B comes second and last on every model's route, and the movements below are all
    // written at B.
    db.exec(QStringLiteral("INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod) SELECT 'M' || i, 2, 'B' "
                           "FROM bench_n WHERE i < 10"));
    // Twenty lines make a movement: 100000 lines need 5000 movements, and there is at least one.
    const int hareket = std::max(1, lines / 20);
    db.exec(QStringLiteral("INSERT INTO tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, carino, fasoncukod, "
                           "silindi) SELECT a.i * 1000 + b.i + 1, CURRENT_DATE, 'B', '', 'F' || MOD(b.i, 30), 0 FROM "
                           "bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(hareket));
    // Card and model come from the same number, so they agree: movement 3 with n.i = 4 gives 25,
    // hence S25 and M5. Twenty consecutive numbers put each of the ten models on two lines. Of the
    // 10 pieces 3 + 1 are used up, leaving 6 open per line.
    db.exec(QStringLiteral("INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, "
                           "firemiktar, kokuesiparisno) SELECT h.hareketno, n.i + 1, 'S' || MOD(h.hareketno * 7 + n.i, "
                           "100), 'M' || MOD(h.hareketno * 7 + n.i, 10), 10, 3, 1, 0 FROM tek_hr_basistasyonhareket h "
                           "CROSS JOIN bench_n n WHERE n.i < 20"));
    // The record names the model of the movement's first line: movement 4 gives 28, so M8. The
    // other nine models of that movement get no record. Fewer than 80 lines make fewer than four
    // movements and so no record at all.
    db.exec(QStringLiteral("INSERT INTO sss_hr_baskalitekontrol (id, kalipkod, tabloadi, hareketno, siparisno, kod, "
                           "barkodno, tarih, carino, miktar, systarih, sysuser) SELECT h.hareketno, 'Q', 'B', h.hareketno, "
                           "0, 'M' || MOD(h.hareketno * 7, 10), 'B' || h.hareketno, CURRENT_DATE, '', 1, CURRENT_DATE, "
                           "'T' FROM tek_hr_basistasyonhareket h WHERE MOD(h.hareketno, 4)=0"));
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
    std::printf("%d station lines written in %.1f s\n", lines, filled / 1000);

    // Returns one row per movement line without grouping, with the open quantity worked out as 10
    // - (3 + 1) = 6.
    const QString yalin = QStringLiteral(
        "Select h.hareketno, h.istasyonno, h.tarih, h.carino, m.cinskod, d.modelkod, d.kokuesiparisno, h.fasoncukod, "
        "d.miktar - (d.bmiktar + d.firemiktar), m.olcu_birimi, m.kalitekalip From tek_hr_basistasyonhareket h Join "
        "tek_hr_detistasyonhareket d On d.hareketno=h.hareketno Join sss_kr_modelkart m On m.modelkod=d.modelkod "
        "Where h.silindi=0 and h.tarih between :bas and :bit");
    // The movements carry the server's CURRENT_DATE and both searches cover just this one day. If
    // midnight passes between filling and this line, they look at a day without movements.
    const QDate bugun = QDate::currentDate();
    MemTable mt;
    long satir = 0;
    // The service is constructed inside the timed call, so its set-up counts towards the list's
    // time.
    auto tListe = [&] { return timeIt([&] { KaliteKontrolService(dm).liste(1, bugun, bugun, true, mt); }); };
    auto tYalin = [&] {
        return timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(yalin);
            q.bind(QStringLiteral("bas"), bugun).bind(QStringLiteral("bit"), bugun).exec();
            while (q.next())
                ++satir;
        });
    };
    tListe();
    tYalin();
    // Forgets the lines read while warming, so the printed count is that of the single timed read.
    satir = 0;
    // The declarators are evaluated from left to right, so the list is timed first and the plain
    // SELECT after it, once each.
    const double a = tListe(), b = tYalin();
    // Counts the items whose KontrolDurumu is not empty, reading the table left by the last list
    // run.
    int kontrollu = 0;
    for (int r = 0; r < mt.rowCount(); ++r)
        kontrollu += mt.value(r, QStringLiteral("KontrolDurumu")).toString().isEmpty() ? 0 : 1;
    std::printf("%-40s list %8.1f ms  SELECT %8.1f ms  ratio %.2f (%d items, %d controlled, %ld lines)\n",
                "quality control list (Tip 1)", a, b, a / b, mt.rowCount(), kontrollu, satir);
    // Besides a non-empty list, at least one item must show a control status, so the run fails if
    // the control records did not reach the list.
    return mt.rowCount() > 0 && kontrollu > 0 ? 0 : 1;
}
