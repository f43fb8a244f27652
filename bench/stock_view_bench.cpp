// Stock figures through the movement views against the union of the line tables written by
// hand, on the same rows: every stock code's balance in every warehouse, one warehouse's
// balances, one stock code's balance and statement, and every stock code's TL value. The
// movements: 1,000,000 lines of the sixteen kinds over 10,000 stock codes and 10 warehouses,
// in four currencies, a document in fifty deleted, some at the day's rate and some without
// any rate. Prints each ratio (view / by hand); exits non-zero when a view's figures differ
// from the hand-written ones (amounts to the kuruş).
// Run: build/bin/bench_stock_view [lines]
#include "bench/BenchOrtak.h"
#include "bench/StokElle.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <cmath>

using namespace talvo;
using namespace talvo::bench;

namespace {

void report(const char* what, double view, double direct)
{
    std::printf("%-54s view %9.1f ms  by hand %9.1f ms  ratio %.2f\n", what, view, direct, view / direct);
}

// Both once for warm caches, then the best of `rounds` runs each: the two times in ms. One
// round (a smoke run, whose figures nobody reads) runs each once and no more.
std::pair<double, double> olc(int rounds, const std::function<void()>& a, const std::function<void()>& b)
{
    if (rounds > 1) {
        a();
        b();
    }
    return bestOf(rounds, a, b);
}

const QString kDel = QStringLiteral("IIF(MOD(i, 50) = 7, 1, 0)");

// Documents made set-wise; a document of 1000 lines over 1000 consecutive stock codes.
void fill(DbConnection& db, int lines)
{
    numbersTable(db, 1000);
    db.startTransaction();
    // cards of 10,000 stock codes in 1,000 models; the day's rates of 2026, some days without one
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, aktif) SELECT 'S' || LPAD(a.i * 1000 + "
                           "b.i, 5, '0'), 'M' || ((a.i * 1000 + b.i) / 10), 'Stok', 1 FROM bench_n a CROSS JOIN bench_n b "
                           "WHERE a.i < 10"));
    for (const auto& [pb, kur, bosluk] : {std::tuple{"USD", 30.5, 13}, {"EUR", 33.25, 11}, {"GBP", 38.75, 7}})
        db.exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur) SELECT DATE '2026-01-01' + i, '%1', "
                               "%2, %2 + MOD(i, 9) * 0.01 FROM bench_n WHERE i < 365 AND MOD(i, %3) <> 5")
                    .arg(QLatin1String(pb))
                    .arg(kur)
                    .arg(bosluk));
    db.commit();
    // the line currency of the priced kinds; some documents carry no rate of their own
    const QString pb = QStringLiteral("CASE MOD(b.i, 6) WHEN 0 THEN 'USD' WHEN 1 THEN 'EUR' WHEN 2 THEN 'GBP' WHEN 3 THEN "
                                      "'YTL' WHEN 4 THEN '' ELSE 'TL' END");
    const QString kur = QStringLiteral("IIF(MOD(i, 10) = 3, 0, 32.5), IIF(MOD(i, 10) IN (3, 4), 0, 35.125), "
                                       "IIF(MOD(i, 10) = 3, NULL, 40.0625)");
    const QString depo = QStringLiteral("'D' || MOD(i, 10)");
    struct Tur {
        const char *head, *line;
        QString headCols, headVals, lineCols, lineVals;
        double pay;
    };
    const QString std = QStringLiteral("depokod, carino, silindi, kur1, kur2, kur3");
    const QString stdVals = depo + QStringLiteral(", 'M0001', ") + kDel + QStringLiteral(", ") + kur;
    const QString satir = QStringLiteral("parabirimi, birimfiyat, bcode, partino, barkodno, modelkod");
    // each kind its own prices, so that entries and exits of the same lines do not cancel
    const auto satirVals = [&](const QString& fiyat) {
        return pb + QStringLiteral(", ") + fiyat +
               QStringLiteral(", 'P' || MOD(b.i, 20), '869' || b.i, IIF(MOD(b.i, 3) = 0, '', 'X' || MOD(b.i, 100))");
    };
    const QString perakende = QStringLiteral("depokod, silindi, odemeturu, fb_musterikartno, kur1, kur2, kur3");
    const QString perakendeVals = depo + QStringLiteral(", ") + kDel + QStringLiteral(", MOD(i, 2), 'P000001', ") + kur;
    const QString psatir = QStringLiteral("parabirimi, bcode, bcode2");
    const QString psatirVals = pb + QStringLiteral(", 20.5 + MOD(b.i, 5), 21.75");
    const QString fiyatsiz = QStringLiteral("depokod, silindi");
    const QString fiyatsizVals = depo + QStringLiteral(", ") + kDel;
    const QString bf = QStringLiteral("birimfiyat");
    const QString bfVals = QStringLiteral("4.5 + MOD(b.i, 3)");
    const QList<Tur> turler{
        {"sss_hr_basuretimdenmalgiris", "sss_hr_deturetimdenmalgiris", std, stdVals, bf, bfVals, 0.03},
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", std, stdVals, satir,
         satirVals(QStringLiteral("10.37 + MOD(b.i, 7), MOD(b.i, 3) * 0.25")), 0.25},
        {"sss_hr_basalisiade", "sss_hr_detalisiade", std, stdVals, satir, satirVals(QStringLiteral("9.75, 0.5")), 0.03},
        {"sss_hr_bassevk", "sss_hr_detsevk", std, stdVals, satir + QStringLiteral(", depokod"),
         satirVals(QStringLiteral("18.2 + MOD(b.i, 4), MOD(b.i, 4) * 0.75")) +
             QStringLiteral(", IIF(MOD(b.i, 9) = 0, 'D' || MOD(b.i + 3, 10), '')"),
         0.25},
        {"sss_hr_bassevkiade", "sss_hr_detsevkiade", std, stdVals, satir, satirVals(QStringLiteral("17.5, 1.25")), 0.03},
        {"sss_hr_bassarf", "sss_hr_detsarf", fiyatsiz, fiyatsizVals, bf, bfVals, 0.03},
        {"sss_hr_basnakil", "sss_hr_detnakil", QStringLiteral("geldigidepokod, gittigidepokod, silindi"),
         depo + QStringLiteral(", 'D' || MOD(i + 1, 10), ") + kDel, bf, bfVals, 0.08},
        {"sss_hr_basnakilfiyatli", "sss_hr_detnakilfiyatli",
         QStringLiteral("geldigidepokod, gittigidepokod, carino, silindi, kur1, kur2, kur3"),
         depo + QStringLiteral(", 'D' || MOD(i + 3, 10), 'NAKIL', ") + kDel + QStringLiteral(", ") + kur,
         QStringLiteral("parabirimi, birimfiyat"), pb + QStringLiteral(", 6.25"), 0.04},
        {"sss_hr_bassayimfark", "sss_hr_detsayimfark", QStringLiteral("depokod, gc"),
         depo + QStringLiteral(", IIF(MOD(i, 2) = 0, 'G', 'C')"), bf, bfVals, 0.03},
        {"sss_hr_basperakende", "sss_hr_detperakende", perakende, perakendeVals, psatir, psatirVals, 0.15},
        {"sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim", perakende, perakendeVals, psatir, psatirVals, 0.03},
        {"sss_hr_basperakendeiade", "sss_hr_detperakendeiade", perakende, perakendeVals, psatir, psatirVals, 0.03},
        {"tek_hr_basdefolugiris", "tek_hr_detdefolugiris", fiyatsiz, fiyatsizVals, bf, bfVals, 0.02},
    };
    QList<QByteArray> keep;
    QList<BelgeTuru> kinds;
    for (const Tur& t : turler) {
        for (const QString* s : {&t.headCols, &t.headVals, &t.lineCols, &t.lineVals})
            keep << s->toUtf8();
        const int n = int(keep.size());
        kinds.append({t.head, t.line, keep[n - 4].constData(), keep[n - 3].constData(), keep[n - 2].constData(),
                      keep[n - 1].constData(), std::max(1, int(std::lround(lines * t.pay / 1000)))});
    }
    belgeleriYaz(db, kinds, QStringLiteral("'S' || LPAD(MOD(a.i * 1009 + b.i, 10000), 5, '0')"));
    refreshStatistics(db);
}

// The TL value of every stock code by hand: quantity x unit price x the rate of its
// currency, the document's, else the day's; NULL without one. The other readings of it:
// the first price part alone (the T1 columns), or the document's rates only.
enum class Okuma { Tam, IlkFiyat, BelgeKuru };
QString tlDegeri(Okuma okuma = Okuma::Tam)
{
    QStringList kollar;
    for (const Kol& k : kKollar) {
        QString fiyatSql = QLatin1String(k.fiyat);
        if (okuma == Okuma::IlkFiyat && fiyatSql.endsWith(QLatin1String(" + l.bcode")))
            fiyatSql.chop(10);
        const QString fiyat = QStringLiteral("COALESCE(%1, 0)").arg(fiyatSql);
        QString kurSql = QStringLiteral("1");
        if (k.pb) {
            const QString gun = okuma == Okuma::BelgeKuru
                                    ? QStringLiteral("NULL")
                                    : QStringLiteral("(SELECT NULLIF(r.satiskur, 0) FROM kurlar r WHERE r.tarih = h.tarih AND "
                                                     "r.parabirimi = '%1')");
            kurSql = QStringLiteral("CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'TL', 'YTL') THEN 1 "
                                    "WHEN l.parabirimi = 'USD' THEN COALESCE(NULLIF(h.kur1, 0), %1) "
                                    "WHEN l.parabirimi = 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), %2) "
                                    "WHEN l.parabirimi = 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), %3) END")
                         .arg(QString(gun).replace(QLatin1String("%1"), QLatin1String("USD")),
                              QString(gun).replace(QLatin1String("%1"), QLatin1String("EUR")),
                              QString(gun).replace(QLatin1String("%1"), QLatin1String("GBP")));
        }
        kollar << QStringLiteral("SELECT l.stokkod, IIF(l.miktar = 0 OR %1 = 0, 0, %2 * l.miktar * %1 * %3) v FROM %4 l JOIN "
                                 "%5 h ON h.hareketno = l.hareketno WHERE %6")
                      .arg(fiyat, k.isaret > 0 ? QStringLiteral("1") : QStringLiteral("-1"), kurSql, QLatin1String(k.line),
                           QLatin1String(k.head),
                           k.kosul ? QLatin1String(k.kosul) : QStringLiteral("h.silindi IS DISTINCT FROM 1"));
    }
    return QStringLiteral("SELECT stokkod, COALESCE(SUM(v), 0), SUM(IIF(v IS NULL, 1, 0)) FROM (") + kollar.join(QStringLiteral(" UNION ALL ")) +
           QStringLiteral(") x GROUP BY stokkod");
}

struct Deger {
    double toplam = 0;
    int bilinmeyen = 0;
};

// Runs a grouped statement to its end: key columns joined with "|" -> the first value after
// them (and the second, as a count, where asked).
QHash<QString, Deger> oku(DbConnection& db, const QString& sql, int anahtar, const QVariantMap& binds = {})
{
    QHash<QString, Deger> out;
    SqlQuery q = db.query(sql);
    q.bindAll(binds).exec();
    while (q.next()) {
        QStringList k;
        for (int i = 0; i < anahtar; ++i)
            k << q.value(i).toString().trimmed();
        Deger d{q.value(anahtar).toDouble(), 0};
        if (q.columnNames().size() > anahtar + 1)
            d.bilinmeyen = q.value(anahtar + 1).toInt();
        out.insert(k.join(u'|'), d);
    }
    return out;
}

// How many keys differ by more than `tolerans` (a key missing on one side counts).
int farklar(const QHash<QString, Deger>& a, const QHash<QString, Deger>& b, double tolerans, double* enBuyuk = nullptr)
{
    int n = 0;
    double m = 0;
    QSet<QString> keys;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        keys.insert(it.key());
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        keys.insert(it.key());
    for (const QString& k : keys) {
        const double d = std::fabs(a.value(k).toplam - b.value(k).toplam);
        m = std::max(m, d);
        if (!a.contains(k) || !b.contains(k) || d > tolerans)
            ++n;
    }
    if (enBuyuk)
        *enBuyuk = m;
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    const double filled = timeIt([&] { fill(dm.DbWrite, lines); });
    DbConnection& db = dm.DbBaglanti;
    std::printf("%d movement lines written in %.1f s; %lld rows in the movement view\n", lines, filled / 1000,
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM sss_v_stokmiktar")).toLongLong());
    // the best of three runs, of two on the large company, one at smoke sizes
    const int tur = lines >= 500000 ? 2 : lines < 10000 ? 1 : 3;
    int hatalar = 0;
    const auto kontrol = [&](const char* ne, int fark) {
        if (fark) {
            std::printf("  %s: %d figures differ\n", ne, fark);
            ++hatalar;
        }
    };

    // every stock code's balance in every warehouse
    const QString bakiye = QStringLiteral("SELECT stokkod, depokod, SUM(girenmiktar - cikanmiktar) FROM %1 GROUP BY stokkod, depokod");
    const QString elleBakiye = QStringLiteral("SELECT s, d, SUM(m) FROM (") +
                               elle(QStringLiteral("l.stokkod s, $depo d, $m m")) + QStringLiteral(") x GROUP BY s, d");
    QHash<QString, Deger> rEski, rYeni, rElle;
    auto [tEski, tElle] = olc(tur, [&] { rEski = oku(db, bakiye.arg(QStringLiteral("sss_v_stokekstre")), 2); },
                                   [&] { rElle = oku(db, elleBakiye, 2); });
    auto [tYeni, tElle2] = olc(tur, [&] { rYeni = oku(db, bakiye.arg(QStringLiteral("sss_v_stokmiktar")), 2); },
                                    [&] { rElle = oku(db, elleBakiye, 2); });
    std::printf("balances of every stock code and warehouse: %lld\n", qint64(rElle.size()));
    report("all balances: sss_v_stokekstre / by hand", tEski, tElle);
    report("all balances: sss_v_stokmiktar / by hand", tYeni, tElle2);
    kontrol("sss_v_stokekstre", farklar(rEski, rElle, 1e-6));
    kontrol("sss_v_stokmiktar", farklar(rYeni, rElle, 1e-6));

    // one warehouse's balances
    const QVariantMap d3{{QStringLiteral("d"), QStringLiteral("D3")}};
    const QString depoda = QStringLiteral("SELECT stokkod, SUM(girenmiktar - cikanmiktar) FROM %1 WHERE depokod = :d GROUP BY stokkod");
    const QString elleDepoda = QStringLiteral("SELECT s, SUM(m) FROM (") +
                               elle(QStringLiteral("l.stokkod s, $m m"), QStringLiteral("$depo = :d")) +
                               QStringLiteral(") x GROUP BY s");
    std::tie(tEski, tElle) = olc(tur, [&] { rEski = oku(db, depoda.arg(QStringLiteral("sss_v_stokekstre")), 1, d3); },
                                      [&] { rElle = oku(db, elleDepoda, 1, d3); });
    std::tie(tYeni, tElle2) = olc(tur, [&] { rYeni = oku(db, depoda.arg(QStringLiteral("sss_v_stokmiktar")), 1, d3); },
                                       [&] { rElle = oku(db, elleDepoda, 1, d3); });
    report("one warehouse: sss_v_stokekstre / by hand", tEski, tElle);
    report("one warehouse: sss_v_stokmiktar / by hand", tYeni, tElle2);
    kontrol("one warehouse, sss_v_stokekstre", farklar(rEski, rElle, 1e-6));
    kontrol("one warehouse, sss_v_stokmiktar", farklar(rYeni, rElle, 1e-6));

    // one stock code's balance, each statement prepared anew as a stock check does
    const int probes = 50;
    auto code = [](int i) { return QStringLiteral("S%1").arg((i * 397) % 10000, 5, 10, QLatin1Char('0')); };
    const auto tek = [&](const QString& sql) {
        double t = 0;
        for (int i = 0; i < probes; ++i)
            t += db.scalar(sql, {{QStringLiteral("s"), code(i)}}).toDouble();
        return t;
    };
    const QString birKod = QStringLiteral("SELECT SUM(girenmiktar - cikanmiktar) FROM %1 WHERE stokkod = :s");
    const QString elleBirKod = QStringLiteral("SELECT SUM(m) FROM (") + elle(QStringLiteral("$m m"), QStringLiteral("l.stokkod = :s")) +
                               QStringLiteral(") x");
    double kEski = 0, kYeni = 0, kElle = 0;
    std::tie(tEski, tElle) = olc(tur, [&] { kEski = tek(birKod.arg(QStringLiteral("sss_v_stokekstre"))); },
                                      [&] { kElle = tek(elleBirKod); });
    std::tie(tYeni, tElle2) = olc(tur, [&] { kYeni = tek(birKod.arg(QStringLiteral("sss_v_stokmiktar"))); },
                                       [&] { kElle = tek(elleBirKod); });
    report("one code's balance (x50): sss_v_stokekstre / by hand", tEski, tElle);
    report("one code's balance (x50): sss_v_stokmiktar / by hand", tYeni, tElle2);
    kontrol("one code", (std::fabs(kEski - kElle) > 1e-6) + (std::fabs(kYeni - kElle) > 1e-6));

    // one stock code's statement: its movements by date with kind and document
    const QString ekstre = QStringLiteral("SELECT tarih, tabloadi, hareketno, depokod, girenmiktar, cikanmiktar FROM %1 "
                                          "WHERE stokkod = :s ORDER BY tarih, tabloadi, hareketno");
    const QString elleEkstre =
        QStringLiteral("SELECT t, k, n, d, g, c FROM (") +
        elle(QStringLiteral("h.tarih t, CAST('$tur' AS VARCHAR(10)) k, l.hareketno n, $depo d, IIF($m > 0, l.miktar, 0) g, "
                            "IIF($m < 0, l.miktar, 0) c"),
             QStringLiteral("l.stokkod = :s")) +
        QStringLiteral(") x ORDER BY t, k, n");
    const auto ekstreler = [&](const QString& sql) {
        int n = 0;
        for (int i = 0; i < probes; ++i)
            n += readRows(db, sql, 6, {{QStringLiteral("s"), code(i)}});
        return n;
    };
    int nEski = 0, nElle = 0;
    std::tie(tYeni, tElle) = olc(tur, [&] { nEski = ekstreler(ekstre.arg(QStringLiteral("sss_v_stokhareket"))); },
                                      [&] { nElle = ekstreler(elleEkstre); });
    report("one code's statement (x50): sss_v_stokhareket / by hand", tYeni, tElle);
    kontrol("statements", nEski != nElle);

    // every stock code's TL value and its lines without a rate
    const QString deger = QStringLiteral("SELECT stokkod, COALESCE(SUM(girentutarytl), 0) - COALESCE(SUM(cikantutarytl), 0), "
                                         "SUM(IIF(girentutarytl IS NULL OR cikantutarytl IS NULL, 1, 0)) FROM %1 GROUP BY stokkod");
    const QString elleDeger = tlDegeri();
    std::tie(tEski, tElle) = olc(tur, [&] { rEski = oku(db, deger.arg(QStringLiteral("sss_v_stokekstre")), 1); },
                                      [&] { rElle = oku(db, elleDeger, 1); });
    std::tie(tYeni, tElle2) = olc(tur, [&] { rYeni = oku(db, deger.arg(QStringLiteral("sss_v_stoktutar")), 1); },
                                       [&] { rElle = oku(db, elleDeger, 1); });
    report("TL value of every code: sss_v_stokekstre / by hand", tEski, tElle);
    report("TL value of every code: sss_v_stoktutar / by hand", tYeni, tElle2);
    int bilinmeyen = 0, bilinmeyenYeni = 0;
    double toplam = 0;
    for (auto it = rElle.cbegin(); it != rElle.cend(); ++it) {
        bilinmeyen += it->bilinmeyen;
        bilinmeyenYeni += rYeni.value(it.key()).bilinmeyen;
        toplam += it->toplam;
    }
    double enBuyuk = 0;
    std::printf("TL value of %lld codes by hand %.2f, %d lines without a rate (the amounts view counts %d)\n",
                qint64(rElle.size()), toplam, bilinmeyen, bilinmeyenYeni);
    kontrol("TL value, sss_v_stoktutar", farklar(rYeni, rElle, 0.005, &enBuyuk) + (bilinmeyen != bilinmeyenYeni));
    std::printf("  sss_v_stoktutar against by hand: largest difference %.6f\n", enBuyuk);
    kontrol("TL value, sss_v_stokekstre", farklar(rEski, rElle, 0.005, &enBuyuk));
    std::printf("  sss_v_stokekstre against by hand: largest difference %.6f\n", enBuyuk);
    // the value another reading would give: how many codes it moves, and by how much at most
    for (const auto& [okuma, ne] : {std::pair{Okuma::IlkFiyat, "the first price part alone (T1)"},
                                    std::pair{Okuma::BelgeKuru, "the document's rates only"}}) {
        const QHash<QString, Deger> r = oku(db, tlDegeri(okuma), 1);
        int bilinmez = 0;
        for (const Deger& d : r)
            bilinmez += d.bilinmeyen;
        const int n = farklar(rYeni, r, 0.005, &enBuyuk);
        std::printf("  by hand at %s: %d codes differ (largest %.2f), %d lines without a rate\n", ne, n, enBuyuk, bilinmez);
    }
    return hatalar ? 1 : 0;
}

