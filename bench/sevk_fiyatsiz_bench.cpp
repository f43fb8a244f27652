// Saving a despatch without prices of 300 lines, each against its own sales-order line,
// through the stock-document engine and its order steps, against the same rows written as
// plain prepared inserts plus one order-line update per line in one transaction.
// Prints the ratio (ours / plain); run: build/bin/bench_sevk_fiyatsiz [lines] [rounds]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "sales/SevkKayit.h"

#include <QCoreApplication>
#include <QUuid>
#include <cstdio>

using namespace talvo;

// Sets up one sales order with as many lines as the despatch, then saves that despatch repeatedly,
// first through the service and after that as plain rows. Both loops work on the same company and
// the same order, and their summed times give the printed ratio.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 300;
    const int tur = argc > 2 ? std::atoi(argv[2]) : 10;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    // The global Dm points at a local of main, so it is set once the company is open and taken
    // back before main ends.
    Dm = &dm;
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) values ('120', '0001', 'Müşteri')"));
    dm.DbWrite.exec(QStringLiteral("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D1', 'Depo', 1)"));
    // The order's date window runs five days to either side of today and so covers the despatch,
    // which is dated today.
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, bastarih, bittarih, "
                                   "sip_durum) values (1, 'M0001', current_date, current_date - 5, current_date + 5, 0)"));
    for (int i = 0; i < 50; ++i)
        dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif) "
                                       "values (:s, 'M', :u, :b, 1)"),
                        {{QStringLiteral("s"), QStringLiteral("S%1").arg(i)},
                         {QStringLiteral("u"), QStringLiteral("Stok %1").arg(i)},
                         {QStringLiteral("b"), QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'))}});
    dm.DbWrite.startTransaction();
    // A million per line leaves ample room: one save takes at most 7 from a line, so the default
    // ten rounds of both loops add up to 140. The despatch lines below repeat the line number i +
    // 1 and the stock code from i % 50, and the two must stay in step.
    for (int i = 0; i < n; ++i)
        dm.DbWrite.exec(QStringLiteral("insert into sss_hr_detsatissiparis (hareketno, sirano, stokkod, miktar, bmiktar, "
                                       "sipdurum, parabirimi) values (1, :s, :k, 1000000, 0, 2, 'TL')"),
                        {{QStringLiteral("s"), i + 1}, {QStringLiteral("k"), QStringLiteral("S%1").arg(i % 50)}});
    dm.DbWrite.commit();
    dm.FillStokKodList();

    StokBelgesi b;
    b.hesapNo = QStringLiteral("M0001");
    b.depoKod = QStringLiteral("D1");
    b.tarih = QDate::currentDate();
    b.saat = QTime(10, 0);
    b.paraBirimi = QStringLiteral("TL");
    b.ekBaslik.insert(QStringLiteral("magaza_kod"), QStringLiteral("001"));
    for (int i = 0; i < n; ++i) {
        StokSatiri s;
        s.siraNo = i + 1;
        s.stokKod = QStringLiteral("S%1").arg(i % 50);
        s.modelKod = QStringLiteral("M");
        s.barkodNo = QStringLiteral("869%1").arg(i % 50, 10, 10, QLatin1Char('0'));
        s.miktar = 1 + i % 7;
        // Ties despatch line i + 1 to line i + 1 of order 1. Because the two numbers are equal,
        // the plain side can use siraNo for sirano, for sipsno and for finding the order line.
        s.ek = {{QStringLiteral("siparisno"), 1}, {QStringLiteral("sipsno"), i + 1}};
        b.satirlar << s;
    }

    SevkKancasi kanca;
    // The service gets a pointer to kanca, so the hook is declared first and outlives it.
    StokBelgesiService servis(dm, sevkTuru(), &kanca);
    double bizim = 0;
    for (int t = 0; t < tur; ++t) {
        // The copy is made before the clock starts, and it keeps whatever kaydet changes in the
        // document out of the next round.
        StokBelgesi k = b;
        bizim += bench::timeIt([&] { servis.kaydet(k, true); });
    }

    qint64 no = 1000000;
    double duz = 0;
    for (int t = 0; t < tur; ++t) {
        // The first plain despatch is 1000001; a new number per round keeps its rows apart from
        // those of the round before.
        ++no;
        duz += bench::timeIt([&] {
            const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
            dm.DbWrite.startTransaction();
            // Both statements are prepared inside the timed part, once per round and not once per
            // line, so their preparation counts in the plain time.
            SqlQuery ins = dm.DbWrite.query(QStringLiteral(
                "insert into sss_hr_detsevk (id, hareketno, sirano, depokod, modelkod, barkodno, siparisno, stokkod, "
                "partino, miktar, parabirimi, tekhno, teksno, sipsno) values (:id, :h, :s, 'D1', :m, :b, 1, :k, '', :q, "
                "'TL', 0, 0, :s)"));
            SqlQuery upd = dm.DbWrite.query(QStringLiteral(
                "update sss_hr_detsatissiparis set bmiktar=bmiktar+:q where hareketno=1 and sirano=:s"));
            for (const StokSatiri& s : b.satirlar) {
                ins.bind(QStringLiteral("id"), id)
                    .bind(QStringLiteral("h"), no)
                    .bind(QStringLiteral("s"), s.siraNo)
                    .bind(QStringLiteral("m"), s.modelKod)
                    .bind(QStringLiteral("b"), s.barkodNo)
                    .bind(QStringLiteral("k"), s.stokKod)
                    .bind(QStringLiteral("q"), s.miktar)
                    .exec();
                upd.bind(QStringLiteral("q"), s.miktar).bind(QStringLiteral("s"), s.siraNo).exec();
            }
            // The header carries the same id and number as its lines and is written in their
            // transaction, so one commit closes the whole despatch.
            dm.DbWrite.exec(QStringLiteral("insert into sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, "
                                           "tarih, saat, irsaliyeno, parabirimi, silindi, link_faturasistemno, "
                                           "kayit_form) values (:id, '001', :h, 'M0001', 'D1', current_date, "
                                           "current_time, :h, 'TL', 0, 0, 152400)"),
                            {{QStringLiteral("id"), id}, {QStringLiteral("h"), no}});
            dm.DbWrite.commit();
        });
    }
    std::printf("despatch without prices of %d order lines, %d saves: ours %.1f ms, plain %.1f ms per save, "
                "ratio %.2f\n",
                n, tur, bizim / tur, duz / tur, bizim / duz);
    Dm = nullptr;
    return 0;
}
