// Cost of the main menu's sixteen warning conditions through their service against the same
// queries run as plain prepared Qt statements, over a company with 100,000 movements (about
// one in a hundred still to invoice) on a fresh copy of the template.
// Prints the time of one full round each way and the ratio (service / plain);
// run: build/bin/bench_warnings [movements] [rounds]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "core/UyariKosullari.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

using namespace talvo;
using talvo::bench::timeIt;

namespace {

// Rows made set-wise from a table of numbers: no row crosses the driver.
void fill(DbConnection& db, int movements)
{
    bench::numbersTable(db, 1000);
    // With b.i running from 0 to 999, a.i * 1000 + b.i counts without gaps. For 100,000 movements
    // a.i goes up to 100, giving 0 to 100,999, a little more than needed; each insert cuts its own
    // part off with i < count.
    const QString n =
        QStringLiteral("(SELECT a.i * 1000 + b.i AS i FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1)").arg(movements / 1000);
    // one invoice link in a hundred left at 0; accounts M, S and retail P
    const QString link = QStringLiteral("CASE WHEN MOD(i, 100) = 7 THEN 0 ELSE 1 END");
    // The cycle of 3 shares no factor with the cycle of 100 in the link, so the open rows reach
    // all three accounts: i = 7 gives S0001, 107 gives P000001 and 207 gives M0001.
    const QString cari = QStringLiteral("CASE MOD(i, 3) WHEN 0 THEN 'M0001' WHEN 1 THEN 'S0001' ELSE 'P000001' END");
    struct Kind {
        const char *head, *line;
        double share;
    };
    // These shares add up to 0.87; the 0.08 and 0.05 used further down bring the total to the
    // requested number of movements.
    const Kind kinds[] = {
        {"sss_hr_bassevk", "sss_hr_detsevk", 0.30},       {"sss_hr_basmalgiris", "sss_hr_detmalgiris", 0.20},
        {"sss_hr_bassevkiade", "", 0.05},                 {"sss_hr_basalisiade", "", 0.05},
        {"tek_hr_basistasyonhareket", "", 0.15},          {"tek_hr_basfirehareket", "", 0.05},
        {"sss_hr_basuretimdenmalgiris", "", 0.05},        {"tek_hr_basdefolugiris", "", 0.02},
    };
    db.startTransaction();
    for (const Kind& k : kinds) {
        const int count = int(movements * k.share);
        // Numbering starts at i + 1, so every head table filled here has hareketno 1 to count, and
        // line rows can be matched to their heads by the same formula. The dates cover the 365
        // days of 2026.
        db.exec(QStringLiteral("INSERT INTO %1 (hareketno, tarih, carino, link_faturasistemno, silindi) "
                               "SELECT i + 1, DATE '2026-01-01' + MOD(i, 365), %2, %3, 0 FROM %4 x "
                               "WHERE i < %5")
                    .arg(QLatin1String(k.head), cari, link, n)
                    .arg(count));
        // The same count and the same i + 1 as for the heads give each head exactly one line, with
        // a quantity of 1 to 5.
        if (*k.line)
            db.exec(QStringLiteral("INSERT INTO %1 (hareketno, sirano, stokkod, miktar, tl_tutar) SELECT i + 1, 1, "
                                   "'STK' || LPAD(MOD(i, 1000), 4, '0'), 1 + MOD(i, 5), 10 FROM %2 x WHERE i < %3")
                        .arg(QLatin1String(k.line), n)
                        .arg(count));
    }
    // As hareketno is i + 1, D1 gets the movements with i = 0, 10, 20 and so on, hence the stock
    // codes ending in 0, among which are the critical codes entered for it below.
    for (const char* head : {"sss_hr_bassevk", "sss_hr_basmalgiris"})
        db.exec(QStringLiteral("UPDATE %1 SET depokod = 'D' || MOD(hareketno, 10)").arg(QLatin1String(head)));
    // Must stay equal to the share of tek_hr_basistasyonhareket in kinds (0.15), or there would be
    // heads without lines or lines without heads.
    const int stations = int(movements * 0.15);
    // A span of 400 days runs past the year's end, up to 2027-02-04, so planned dates lie on both
    // sides of the day the conditions are asked for.
    db.exec(QStringLiteral("UPDATE tek_hr_basistasyonhareket SET planlanantarih = DATE '2026-01-01' + MOD(hareketno, 400)"));
    // One line in fifty has bmiktar 2 against miktar 5, the others are equal: 300 unequal lines
    // out of 15,000 in the default run.
    db.exec(QStringLiteral("INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, miktar, bmiktar) SELECT i + 1, 1, "
                           "5, CASE WHEN MOD(i, 50) = 3 THEN 2 ELSE 5 END FROM %1 x WHERE i < %2")
                .arg(n)
                .arg(stations));
    const int transfers = int(movements * 0.08);
    // Remainders 0 and 1 of 20 go to M0001, one even and one odd, so that account gets rows with
    // iade 0 and with iade 1 in equal parts: 400 each of the default 8000.
    db.exec(QStringLiteral("INSERT INTO sss_hr_basnakilfiyatli (hareketno, tarih, carino, iade, silindi) SELECT i + 1, "
                           "DATE '2026-01-01' + MOD(i, 365), CASE WHEN MOD(i, 20) IN (0, 1) THEN 'M0001' ELSE 'NAKIL' END, "
                           "MOD(i, 2), 0 FROM %1 x WHERE i < %2")
                .arg(n)
                .arg(transfers));
    db.exec(QStringLiteral("INSERT INTO sss_hr_detnakilfiyatli (hareketno, sirano) SELECT i + 1, 1 FROM %1 x WHERE i < %2")
                .arg(n)
                .arg(transfers));
    const int cheques = int(movements * 0.05);
    db.exec(QStringLiteral("INSERT INTO om_hr_bascek (bordrono, silindi) SELECT i + 1, 0 FROM %1 x WHERE i < %2")
                .arg(n)
                .arg(cheques / 5));
    // MOD deals the cheques out over the slips, five to each: with 5000 cheques and 1000 slips, i
    // = 0, 1000, 2000, 3000 and 4000 all land on bordrono 1. One cheque in four gets BANKA as
    // sonyerno.
    db.exec(QStringLiteral("INSERT INTO om_hr_detcekgiris (bordrono, sirano, belgeno, vade, sonyerno) SELECT "
                           "MOD(i, %2) + 1, i + 1, 'M' || (i + 1), DATE '2026-01-01' + MOD(i, 700), CASE MOD(i, 4) WHEN 0 THEN 'BANKA' ELSE 'PORTFOY' "
                           "END FROM %1 x WHERE i < %3")
                .arg(n)
                .arg(cheques / 5)
                .arg(cheques));
    // the user watches two warehouses with 50 critical stock codes each
    for (const char* depo : {"D1", "D2"}) {
        db.exec(QStringLiteral("INSERT INTO sss_pr_depokritik (depokod, kullaniciadi) VALUES ('%1', 'ayse')").arg(QLatin1String(depo)));
        // i * 20 gives STK0000, STK0020 up to STK0980, all codes that the lines above use. The
        // level cannot be reached by those lines: the default run writes 50,000 of them with at
        // most 5 pieces each, 250,000 in total.
        db.exec(QStringLiteral("INSERT INTO sss_pr_kritik (stokkod, depokod, miktar) SELECT 'STK' || LPAD(i * 20, 4, '0'), "
                               "'%1', 1000000 FROM bench_n WHERE i < 50")
                    .arg(QLatin1String(depo)));
    }
    // The rows are written through DbWrite but read through DbBaglanti, so they must be committed
    // before the rounds start; the statistics then describe the filled tables.
    db.commit();
    bench::refreshStatistics(db);
}

// Prepares the statement anew on each call and fetches at most one row, since only the existence
// of a row counts. The keys in binds come without the colon, which is added here. A failing
// statement is reported on stderr and counts as not found.
bool plainExists(QSqlDatabase& db, const QString& sql, const QVariantMap& binds)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!q.exec()) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        return false;
    }
    return q.next();
}

// The sixteen steps as plain statements: the same texts and values as the service.
int plainRound(QSqlDatabase& db, const QDate& bugun)
{
    int found = 0;
    for (int adim = 1; adim <= kUyariAdimSayisi; ++adim) {
        // A step number without a definition has no statement to run and adds nothing to the
        // count.
        if (!uyariTanimi(adim))
            continue;
        // This step depends on the user: its query takes one warehouse at a time and is run for
        // each one the user watches, here D1 and D2.
        if (adim == kKritikStokAdimi) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("select depokod from sss_pr_depokritik where kullaniciadi = :kullanici order by depokod"));
            q.bindValue(QStringLiteral(":kullanici"), QStringLiteral("ayse"));
            q.exec();
            QStringList depolar;
            while (q.next())
                depolar << q.value(0).toString();
            // The |= does not stop at the first hit, so every watched warehouse is queried, yet
            // the step adds at most 1 to found.
            bool any = false;
            for (const QString& d : depolar)
                any |= plainExists(db, UyariKosullari::kritikSorgu(), {{QStringLiteral("depo"), d}});
            found += any;
            continue;
        }
        found += plainExists(db, UyariKosullari::sorgu(adim), UyariKosullari::degerler(adim, bugun));
    }
    return found;
}

int serviceRound(DbConnection& db, const QDate& bugun)
{
    // Built afresh in each round, so its construction is part of the measured time and nothing
    // held in the object carries over to the next round.
    UyariKosullari k(db);
    int found = 0;
    for (int adim = 1; adim <= kUyariAdimSayisi; ++adim)
        found += k.var(adim, bugun, QStringLiteral("ayse"));
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int movements = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, movements); });
    std::printf("%d movements written in %.1f s\n", movements, filled / 1000);

    // A fixed day keeps the date conditions choosing the same rows whenever the bench is run. It
    // lies 165 days after 2026-01-01, the first date written, so there are rows before, on and
    // after it.
    const QDate bugun(2026, 6, 15);
    // warm both ways once, then alternate so neither gets a warmer cache
    int foundService = serviceRound(dm.DbBaglanti, bugun);
    int foundPlain = plainRound(dm.DbBaglanti.qdb(), bugun);
    double tService = 0, tPlain = 0;
    for (int r = 0; r < rounds; ++r) {
        tService += timeIt([&] { foundService = serviceRound(dm.DbBaglanti, bugun); });
        tPlain += timeIt([&] { foundPlain = plainRound(dm.DbBaglanti.qdb(), bugun); });
    }
    std::printf("warnings found: service %d, plain %d (of 12)\n", foundService, foundPlain);
    std::printf("one round of the 16 steps: service %.1f ms  plain %.1f ms  ratio %.2f\n", tService / rounds,
                tPlain / rounds, tService / tPlain);
    // Compares the totals of the last round only; the times do not affect the exit code.
    return foundService == foundPlain ? 0 : 1;
}
