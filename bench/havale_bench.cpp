// Two costs of the money documents, on a fresh copy of the template:
// - the cash receipt's and the cash payment's number lookups (a row per document and line
//   account with its sum) over 100,000 documents each, against the same grouped SELECT
//   written by hand;
// - saving a 100-line bank-transfer receipt on customer cards (200 voucher lines, 100 ledger
//   and matching rows), against the same rows as plain prepared inserts in one transaction.
// Prints the ratios; run: build/bin/bench_havale [receipts]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "finance/KasaBelgesi.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// The accounts: four desks, a bank and a hundred customers.
void fillAccounts(DbConnection& db)
{
    // The inserts below and fill take their row numbers from bench_n, so the numbers table has to
    // come before them.
    numbersTable(db, 1000);
    db.startTransaction();
    // Four desks, 100.01.00000 to 100.01.00003. fill builds the same codes from MOD(b.i, 4), so
    // the two ranges must change together.
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif) SELECT '100.01.' || LPAD(i, 5, '0'), "
                           "'KASA ' || i, 1, 1 FROM bench_n WHERE i < 4"));
    // yuzSatir names this bank account in kasaNo, and plainInserts debits it.
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif) VALUES ('102.01.00001', 'BANKA', 1, 1)"));
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif) VALUES ('120.01.00001', 'ALICILAR', 1, 1)"));
    // Card numbers run from 00000 to 00099, all linked to ledger account 120.01.00001. Document
    // lines name a card as M plus the five digits, M00007 for card 00007.
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb) SELECT '120', "
                           "LPAD(i, 5, '0'), 'MÜŞTERİ ' || i, '120.01.00001', 'TL' FROM bench_n WHERE i < 100"));
    db.commit();
}

// Documents of a member made set-wise: two lines each, on forty customers, over four desks.
void fill(DbConnection& db, int count, const KasaTuru& tur)
{
    db.startTransaction();
    // Documents come in whole thousands and at least one thousand: 100000 gives 100, 2500 gives 2,
    // and an argument that is not a number gives 1.
    const int binler = std::max(1, count / 1000);
    // Each a.i below the limit yields one document per number b.i. With a.i = 2 and b.i = 5 that
    // is document 2006 at desk 100.01.00001 on 2026-01-06. One in fifty is marked silindi, so the
    // lookups also have rows to leave out.
    db.exec(QStringLiteral("INSERT INTO %2 (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, "
                           "link_onmhsfisno, shn, ht, drm, kur1, kur2, kur3, silindi, kayit_form) "
                           "SELECT '{' || (a.i * 1000 + b.i) || '}', a.i * 1000 + b.i + 1, '100.01.' || LPAD(MOD(b.i, 4), 5, '0'), "
                           "DATE '2026-01-01' + MOD(b.i, 365), TIME '10:00:00', 'TL', 'tahsil', '0', -1, 0, '1', 30, 36, 40, "
                           "CASE WHEN MOD(b.i, 50) = 0 THEN 1 ELSE 0 END, %3 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(binler)
                .arg(QLatin1String(tur.basTablo))
                .arg(tur.formNo));
    for (int sira = 1; sira <= 2; ++sira)
        db.exec(QStringLiteral("INSERT INTO %3 (id, hareketno, sirano, hesapno, tutar, detaciklama, "
                               "karsiliksiz, link_carihareketno, cari_pb) SELECT '{' || (a.i * 1000 + b.i) || '}', "
                               "a.i * 1000 + b.i + 1, %2, 'M' || LPAD(MOD(b.i * %2, 40), 5, '0'), 10 + b.i, 'satır', '0', '0', "
                               "'TL' FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                    .arg(binler)
                    .arg(sira)
                    .arg(QLatin1String(tur.detTablo)));
    db.commit();
}

// Runs one lookup to its last row, returning the row count and giving the total of the amounts
// through sum. The SQL must yield at least six columns with the amount as the sixth.
double lookupRun(TDm& dm, const QString& sql, double& sum)
{
    SqlQuery q = dm.DbBaglanti.query(sql);
    q.exec();
    int rows = 0;
    // The caller passes the same variable to the warming run and the timed runs, so without this
    // reset the totals would pile up and the final comparison would fail.
    sum = 0;
    while (q.next()) {
        // The values are fetched and dropped so that both queries pay for reading their columns,
        // not just for stepping through rows.
        for (int c = 0; c < 6; ++c)
            (void)q.value(c);
        sum += q.value(5).toDouble();
        ++rows;
    }
    return rows;
}

// Builds the receipt that both sides of the save comparison write: 100 lines with amounts 100 to
// 199, 14950 in total.
KasaBelgesi yuzSatir()
{
    KasaBelgesi b;
    b.kasaNo = QStringLiteral("102.01.00001");
    b.tarih = QDate(2026, 12, 15);
    b.saat = QTime(10, 0);
    b.paraBirimi = QStringLiteral("TL");
    b.drm = QStringLiteral("1");
    b.kurUsd = 30;
    b.kurEur = 36;
    b.kurGbp = 40;
    for (int i = 0; i < 100; ++i) {
        KasaSatiri s;
        // Line numbers start at 1, and plainInserts derives its movement numbers from them.
        s.siraNo = i + 1;
        // Gives M00000 to M00099, one line per customer card made by fillAccounts. The modulo
        // matters only if the loop grows past the hundred cards.
        s.hesapNo = QStringLiteral("M%1").arg(i % 100, 5, 10, QLatin1Char('0'));
        s.tutar = 100 + i;
        s.karsiliksiz = QStringLiteral("Cari");
        s.cariPb = QStringLiteral("TL");
        s.aciklama = QStringLiteral("havale %1").arg(i);
        b.satirlar << s;
    }
    return b;
}

// The rows of one save as plain prepared inserts, numbers taken from `base`.
void plainInserts(TDm& dm, qint64 base)
{
    dm.DbWrite.startTransaction();
    // The four statements are prepared once here and rebound in the loop, so preparation is paid
    // four times rather than 500.
    SqlQuery det = dm.DbWrite.query(QStringLiteral(
        "INSERT INTO om_hr_dethavaletahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, "
        "link_carihareketno, cari_pb) VALUES (:id, :h, :s, :hesap, :t, :a, '0', :l, 'TL')"));
    // The names :b and :a stand in several places, and one bind serves them all. The currency
    // columns get the same figure as the TL ones, as this side does no rate conversion.
    SqlQuery fis = dm.DbWrite.query(QStringLiteral(
        "INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, borctutartl, "
        "alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, "
        "parabirimi, dparabirimi) VALUES (:h, :s, :hesap, :b, :a, :ac, :b, :a, :b, :a, :b, :a, :b, :a, 'TL', 'TL')"));
    SqlQuery cari = dm.DbWrite.query(QStringLiteral(
        "INSERT INTO om_hr_carihareket (hareketno, carino, tarih, tip, drm, aciklama, karsiliksiz, parabirimi, "
        "dparabirimi, kur, origintablo, originid, borc, alacak, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp) "
        "VALUES (:h, :c, '2026-12-15', '1', '1', :a, '0', 'TL', 'TL', 1, 'HAVALETAHSIL', :o, 0, :t, :t, :t, :t, :t)"));
    // The matching row holds the credit side alone: borchareketno is 0 and alacakhareketno is the
    // ledger row's number.
    SqlQuery esle = dm.DbWrite.query(QStringLiteral(
        "INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar) "
        "VALUES (:c, '0', 'TL', 0, :h, :t)"));
    const KasaBelgesi b = yuzSatir();
    int s = 0;
    for (const KasaSatiri& l : b.satirlar) {
        const qint64 L = base + 2 * l.siraNo;
        det.clearBinds();
        det.bind(QStringLiteral("id"), QStringLiteral("{X}")).bind(QStringLiteral("h"), base)
            .bind(QStringLiteral("s"), l.siraNo).bind(QStringLiteral("hesap"), l.hesapNo)
            .bind(QStringLiteral("t"), l.tutar).bind(QStringLiteral("a"), l.aciklama)
            .bind(QStringLiteral("l"), QString::number(L)).exec();
        // Two voucher lines per document line: first the bank account in debit, then 120.01.00001
        // in credit with the same amount, so the voucher balances. The counter s runs on across
        // document lines, from 1 to 200.
        for (int yan = 0; yan < 2; ++yan) {
            fis.clearBinds();
            fis.bind(QStringLiteral("h"), base).bind(QStringLiteral("s"), ++s)
                .bind(QStringLiteral("hesap"), yan == 0 ? b.kasaNo : QStringLiteral("120.01.00001"))
                .bind(QStringLiteral("b"), yan == 0 ? l.tutar : 0.0).bind(QStringLiteral("a"), yan == 0 ? 0.0 : l.tutar)
                .bind(QStringLiteral("ac"), l.aciklama).exec();
        }
        cari.clearBinds();
        cari.bind(QStringLiteral("h"), L).bind(QStringLiteral("c"), l.hesapNo).bind(QStringLiteral("a"), l.aciklama)
            .bind(QStringLiteral("o"), QString::number(base)).bind(QStringLiteral("t"), l.tutar).exec();
        esle.clearBinds();
        esle.bind(QStringLiteral("c"), l.hesapNo).bind(QStringLiteral("h"), L).bind(QStringLiteral("t"), l.tutar).exec();
    }
    // The single commit lies inside the measured time, as this function is timed as a whole.
    dm.DbWrite.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;

    // Declared before dm, so it is destroyed after dm and the database outlives the object that
    // has it open.
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    // Dm points at a local object from here on, which is why it is set back to null before main
    // returns.
    Dm = &dm;
    fillAccounts(dm.DbWrite);
    bool same = true;
    // The kinds are told apart by address: the label further down compares tur with &kasaTahsil(),
    // so that function must return the same object on every call.
    for (const KasaTuru* tur : {&kasaTahsil(), &kasaTediye()}) {
        const double filled = timeIt([&] { fill(dm.DbWrite, count, *tur); });
        std::printf("%d documents of %s written in %.1f s\n", count, tur->sinif, filled / 1000);
        // Firebird plans queries from stored index statistics that bulk inserts do not bring up to
        // date, so the refresh belongs between filling and timing.
        refreshStatistics(dm.DbWrite);

        const QString lookup = KasaBelgesiService(dm, *tur).numaraAramaSql();
        // Columns stand in the order lookupRun expects, with the sum sixth. The left join keeps
        // lines whose account is not in the view, under an empty title. If every account has one
        // title of its own, a thousand documents give 1940 rows: 960 live ones with two accounts
        // and 20 with one.
        const QString plain = QStringLiteral(
            "Select bs.hareketno, bs.kasano, v.unvan, bs.tarih, bs.parabirimi, sum(d.tutar) as tutar "
            "From %1 bs Join %2 d On d.hareketno=bs.hareketno "
            "Left Join v_tumhesaplar v On v.kartno=d.hesapno Where bs.silindi=0 "
            "Group By bs.hareketno, bs.kasano, v.unvan, bs.tarih, bs.parabirimi")
                                  .arg(QLatin1String(tur->basTablo), QLatin1String(tur->detTablo));
        // the lookup warmed and timed twice; the plain form, which joins the accounts view row
        // by row, once (it takes minutes over 100,000 documents)
        double sumLookup = 0, sumPlain = 0, rowsLookup = 0, rowsPlain = 0;
        lookupRun(dm, lookup, sumLookup);
        double tLookup = 1e300;
        for (int i = 0; i < 2; ++i)
            tLookup = std::min(tLookup, timeIt([&] { rowsLookup = lookupRun(dm, lookup, sumLookup); }));
        const double tPlain = timeIt([&] { rowsPlain = lookupRun(dm, plain, sumPlain); });
        std::printf("number lookup: %.0f rows (plain %.0f)\n", rowsLookup, rowsPlain);
        std::printf("%-44s lookup %9.1f ms  plain %9.1f ms  ratio %.2f\n",
                    tur == &kasaTahsil() ? "cash receipt number lookup / grouped SELECT"
                                         : "cash payment number lookup / grouped SELECT",
                    tLookup, tPlain, tLookup / tPlain);
        // Row counts must match exactly, while the sums get a small tolerance because
        // floating-point totals can depend on the order of adding. Once false, same stays false
        // for the second kind.
        same = same && rowsLookup == rowsPlain && std::abs(sumLookup - sumPlain) < 1e-3;
    }

    // saves: each timed five times, the best counts
    double tSave = 1e300, tInserts = 1e300;
    // The rounds use 500000, 501000 and so on to 504000. Each stays within base + 200, so no round
    // meets the numbers of another.
    qint64 base = 500000;
    for (int i = 0; i < 5; ++i) {
        // A new document each round, so kaydet does not start from one it has already handled.
        KasaBelgesi b = yuzSatir();
        tSave = std::min(tSave, timeIt([&] { KasaBelgesiService(dm, havaleTahsil()).kaydet(b, true); }));
        tInserts = std::min(tInserts, timeIt([&] { plainInserts(dm, base); }));
        base += 1000;
    }
    std::printf("%-44s save %9.1f ms  plain %9.1f ms  ratio %.2f\n", "100-line bank receipt / plain inserts", tSave,
                tInserts, tSave / tInserts);
    Dm = nullptr;
    // The exit code reflects the lookup comparison alone; the save timings are printed and do not
    // affect it.
    return same ? 0 : 1;
}
