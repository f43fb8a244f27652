// 200 Trendyol orders of 3 lines written as invoices through the walk (counters, duplicate
// check, ledger row with its match, lines, header, voucher; a transaction per order) against
// the same rows as plain prepared inserts (the vouchers those of the first invoice), a
// transaction per order, in the same run.
// Prints the ratio (ours / plain); run: build/bin/bench_pazaryeri_fatura [orders]
#include "core/tests/HesapPlaniOrtami.h"
#include "bench/FaturaOrtak.h"
#include "core/Dm.h"
#include "marketplace/PazarYeriAktarimService.h"
#include "marketplace/PazarYeriFaturaService.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <QUuid>
#include <cstdio>

using namespace talvo;

// Both sides write into the same temporary company, the walk first, and each is timed once without
// a warm-up. The exit code is 0 whatever the outcome; a wrong number of invoices shows only as a
// line on stderr.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 200;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    // Card 000077 under 120 is the customer M000077 that a.varsayilanMusteri and the plain inserts
    // name.
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values ('120', "
                                   "'000077', 'Pazar Yeri', '120.01.00077')"));
    for (int i = 0; i < 3; ++i)
        dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, satishesapno, aktif) "
                                       "values (:s, 'M', :s, '600.01.00001', 1)"),
                        {{QStringLiteral("s"), QStringLiteral("S%1").arg(i)}});
    talvo::testing::hesaplariAc(dm.DbWrite, {QStringLiteral("600.01.00009")});

    PyAyar a;
    a.tip = PazarYeriAktarimService::kTrendyol;
    a.satisHesap = QStringLiteral("600.01.00009");
    a.kdv = 20;
    a.varsayilanMusteri = QStringLiteral("M000077");
    a.usd = 32;
    a.eur = 40;
    a.gbp = 50;
    MemTable mt;
    // mt needs the columns for this a.tip before rows can be appended by field name.
    PazarYeriAktarimService::alanlar(a.tip, mt);
    // Three consecutive rows share a SiparisNo, one for each of the cards S0 to S2, so n = 200
    // gives 600 rows and 200 invoices. A line is 100 plus 20 % tax = 120, which makes 360 per
    // order, the amount in the plain ledger rows.
    for (int o = 0; o < n; ++o)
        for (int i = 0; i < 3; ++i)
            mt.appendRow({{QStringLiteral("SiparisNo"), 10000 + o},
                          {QStringLiteral("Alici"), QStringLiteral("Alıcı %1").arg(o)},
                          {QStringLiteral("UrunAdi"), QStringLiteral("Ürün")},
                          {QStringLiteral("StokKod"), QStringLiteral("S%1").arg(i)},
                          {QStringLiteral("Adet"), 1.0},
                          {QStringLiteral("Bf"), 100.0},
                          {QStringLiteral("Tutar"), 100.0},
                          {QStringLiteral("Kdv"), 20.0},
                          {QStringLiteral("Toplam"), 120.0}});

    PazarYeriFaturaService sv(dm);
    PazarYeriFaturaService::Ozet ozet;
    // Turning the table into documents is timed together with writing them.
    const double bizim = bench::timeIt([&] { ozet = sv.yaz(PazarYeriFaturaService::belgeler(mt, a), a); });
    if (ozet.yazilan != n)
        std::fprintf(stderr, "written %d of %d: %s\n", ozet.yazilan, n, qPrintable(ozet.duran));

    // the plain side writes the vouchers of the first invoice again, every column as stored
    bench::FisKopyasi fisler;
    // Has to run after the walk and before the plain loop: the lowest sistemno is then that of an
    // invoice from the walk, whose vouchers are the pattern for each plain order.
    fisler.oku(dm.DbBaglanti, dm.DbBaglanti.scalar(QStringLiteral("select min(sistemno) from om_hr_basfatura")).toLongLong());
    const double duz = bench::timeIt([&] {
        for (int o = 0; o < n; ++o) {
            // One number serves as sistemno, faturano and hareketno of the order, while id ties
            // the faturaid of the lines to the header.
            const qint64 no = 1000000 + o;
            const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
            dm.DbWrite.startTransaction();
            // Prepared once per order, inside its transaction, and executed for the three lines.
            SqlQuery d = dm.DbWrite.query(QStringLiteral(
                "insert into om_hr_detfatura (faturaid, sistemno, sirano, stokkod, hesapno, miktar, birimfiyat, tutar, kdvoran, "
                "kdvtutar, toptutar, parabirimi) values (:id, :s, :i, :k, '600.01.00001', 1, 100, 100, 20, 20, 120, "
                "'TL')"));
            for (int i = 0; i < 3; ++i)
                d.bind(QStringLiteral("id"), id)
                    .bind(QStringLiteral("s"), no)
                    .bind(QStringLiteral("i"), i + 1)
                    .bind(QStringLiteral("k"), QStringLiteral("S%1").arg(i))
                    .exec();
            dm.DbWrite.exec(QStringLiteral("insert into om_hr_basfatura (id, sistemno, faturano, tip, origintablo, "
                                           "tarih, carino, parabirimi, silindi) values (:id, :s, :f, 'SF', 'SEVK', "
                                           "current_date, 'M000077', 'TL', 0)"),
                            {{QStringLiteral("id"), id}, {QStringLiteral("s"), no}, {QStringLiteral("f"), QString::number(no)}});
            dm.DbWrite.exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, tarih, tip, borc, alacak, "
                                           "parabirimi, silindi) values (:s, 'M000077', current_date, 3, 360, 0, 'TL', 0)"),
                            {{QStringLiteral("s"), no}});
            // The match row points through borchareketno at the ledger row just written and has 0
            // on the other side, so both must carry the same number and the same 360.
            dm.DbWrite.exec(QStringLiteral("insert into om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, "
                                           "alacakhareketno, tutar) values ('M000077', '0', 'TL', :s, 0, 360)"),
                            {{QStringLiteral("s"), no}});
            // The numbers passed are ten apart, 10,000,000 for the first order and 10,000,010 for
            // the second. The call stays ahead of the commit so that the vouchers belong to the
            // order's own transaction.
            fisler.yaz(dm.DbWrite, no * 10);
            dm.DbWrite.commit();
        }
    });
    std::printf("%d Trendyol orders of 3 lines (%d voucher lines each): walk %.1f ms, plain inserts %.1f ms, ratio %.2f\n", n,
                fisler.satirSayisi(), bizim, duz, bizim / duz);
    // Cleared while dm still exists, so the global is not left pointing at a destroyed TDm.
    Dm = nullptr;
    return 0;
}
