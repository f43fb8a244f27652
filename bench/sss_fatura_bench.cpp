// The invoice from movements among 10,000 uninvoiced despatches of 200 accounts (3 lines
// each, 2,000 live invoices): one account's movement list, and the model-grouped lines of
// its 50 ticked despatches, through the service against the same queries as plain SQL.
// Prints the ratios (service / plain); run: build/bin/bench_sss_fatura [rounds]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "invoicing/FaturaTurleri.h"
#include "invoicing/SSSFaturaService.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

// Fills a temporary company, checks that the service finds the waiting despatches of one account,
// then times two reads through SSSFaturaService and through bare SQL. The list from the check
// feeds both sides of the second measurement: the service gets it whole, and its numbers become
// the bound IN list of the plain query. Each read runs once untimed before the timings, which all
// use the same number of rounds. sink adds up the rows read, and a run that read none exits with
// 1.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    // atoi gives 0 for text that is not a number; the floor of 1 keeps the per-round figures from
    // being divided by zero.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    // Declared before dm and therefore destroyed after it, since dm works on this database until
    // its own end.
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("bench");
    DbConnection& w = dm.DbWrite;
    bench::numbersTable(w, 1000);
    w.startTransaction();
    w.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) select '120', lpad(i, 5, '0'), "
                          "'Müşteri ' || i from bench_n where i < 200"));
    w.exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan, satishesapno, olcu_birimi) select 'MD' || i, "
                          "'Model ' || i, '600.01', 'Adet' from bench_n where i < 20"));
    w.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, nitelikveri1, satishesapno) select "
                          "'MD' || i || '-S', 'MD' || i, 'Stok ' || i, 'SIYAH', '600.02' from bench_n where i < 20"));
    // despatch n belongs to account M(n mod 200): 50 each
    w.exec(QStringLiteral("insert into sss_hr_bassevk (hareketno, carino, tarih, silindi, link_faturasistemno, depokod, "
                          "sipvade, eklenecekkdv, indirileniskonto, kur1, kur2, kur3) select a.i * 1000 + b.i + 1, "
                          "'M' || lpad(mod(a.i * 1000 + b.i + 1, 200), 5, '0'), dateadd(mod(b.i, 300) day to date "
                          "'2024-01-01'), 0, 0, 'D1', 30, 1, 0, 32, 35, 40 from bench_n a, bench_n b where a.i < 10"));
    // Each despatch gets quantities 1, 2 and 3 at prices 11, 12 and 13, with kdvtutar 2.2, 4.8 and
    // 7.8. The despatch numbers of one account lie 200 apart, a multiple of 20, so they all carry
    // the same three models: for M00007 these are MD8, MD9 and MD10.
    for (int sira = 1; sira <= 3; ++sira)
        w.exec(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, stokkod, modelkod, miktar, listefiyat, "
                              "birimfiyat, bcode, kdvoran, kdvtutar, parabirimi) select hareketno, %1, 'MD' || "
                              "mod(hareketno + %1, 20) || '-S', 'MD' || mod(hareketno + %1, 20), %1, 10 + %1, 10 + %1, "
                              "0, 20, (10 + %1) * %1 * 0.2, 'TL' from sss_hr_bassevk")
                   .arg(sira));
    // The origin ids run from 20000 to 21999, past the last despatch number 10000, so these
    // invoices name none of the seeded despatches and all of them stay uninvoiced.
    w.exec(QStringLiteral("insert into om_hr_basfatura (sistemno, tip, carino, origintablo, originidler, silindi) "
                          "select a.i * 1000 + b.i + 1, 'SF', 'M' || lpad(mod(a.i * 1000 + b.i, 200), 5, '0'), 'SEVK', "
                          "(20000 + a.i * 1000 + b.i) || ',', 0 from bench_n a, bench_n b where a.i < 2"));
    w.commit();
    bench::refreshStatistics(w);

    const FaturaTuru& tur = *faturaTuruBul(QStringLiteral("Sevk"));
    SSSFaturaService servis(dm, tur);
    const QString cari = QStringLiteral("M00007");
    const QList<BekleyenHareket> liste = servis.hareketler(cari);
    // 10,000 despatches over 200 accounts make 50 each. With another count the timings would
    // belong to a different amount of work, so the run stops here.
    if (liste.size() != 50) {
        std::fprintf(stderr, "beklenen 50 sevk, bulunan %lld\n", static_cast<long long>(liste.size()));
        return 1;
    }
    QStringList yerler;
    QVariantMap binds;
    // One named placeholder for each despatch, :l0 to :l49. The text and the binds come from the
    // same loop so that their names agree.
    for (int i = 0; i < liste.size(); ++i) {
        yerler << QStringLiteral(":l%1").arg(i);
        binds.insert(QStringLiteral("l%1").arg(i), liste[i].hareketNo);
    }
    const QString listeSql = QStringLiteral(
        "select h.hareketno from sss_hr_bassevk h where h.carino = :c and h.link_faturasistemno = 0 and h.silindi = 0 "
        "order by h.tarih, h.hareketno");
    // The price is an average weighted by quantity, and the account comes from the model card
    // (600.01), not the stock card (600.02). For M00007 it returns three rows; MD10 has 50 * 3 =
    // 150 pieces at 13 and 50 * 7.8 = 390 of kdvtutar.
    const QString satirSql = QStringLiteral(
        "select sa.modelkod, sa.parabirimi, sum(sa.miktar), sum(sa.miktar * sa.birimfiyat) / sum(sa.miktar), "
        "sum(sa.kdvtutar), m.satishesapno from sss_hr_detsevk sa join sss_kr_modelkart m on m.modelkod = sa.modelkod "
        "where sa.hareketno in (") + yerler.join(QStringLiteral(", ")) +
        QStringLiteral(") group by sa.modelkod, sa.parabirimi, m.satishesapno");

    qint64 sink = 0;
    // Prepares the statement anew on each call and fetches every row without reading its values.
    const auto duz = [&](const QString& sql, const QVariantMap& b) {
        SqlQuery q = dm.DbBaglanti.query(sql);
        q.bindAll(b).exec();
        while (q.next())
            ++sink;
    };
    // once each to warm the cache
    servis.hareketler(cari);
    servis.satirlar(Gruplama::Model, liste);
    duz(listeSql, {{QStringLiteral("c"), cari}});
    duz(satirSql, binds);

    const double tListe = bench::timeIt([&] {
        for (int i = 0; i < rounds; ++i)
            sink += servis.hareketler(cari).size();
    });
    const double tListeDuz = bench::timeIt([&] {
        for (int i = 0; i < rounds; ++i)
            duz(listeSql, {{QStringLiteral("c"), cari}});
    });
    const double tSatir = bench::timeIt([&] {
        for (int i = 0; i < rounds; ++i)
            sink += servis.satirlar(Gruplama::Model, liste).size();
    });
    const double tSatirDuz = bench::timeIt([&] {
        for (int i = 0; i < rounds; ++i)
            duz(satirSql, binds);
    });
    // The ratio of the totals equals that of the per-round times, as both sides ran the same
    // rounds.
    std::printf("movement list: %.2f ms service, %.2f ms plain, ratio %.2f\n", tListe / rounds, tListeDuz / rounds,
                tListe / tListeDuz);
    std::printf("model lines of 50 despatches: %.2f ms service, %.2f ms plain, ratio %.2f\n", tSatir / rounds,
                tSatirDuz / rounds, tSatir / tSatirDuz);
    return sink > 0 ? 0 : 1;
}
