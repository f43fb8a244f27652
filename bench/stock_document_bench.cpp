// Saving a goods receipt of 500 lines through the stock-document engine against the same rows
// written as plain prepared inserts in one transaction (header and lines, no checks).
// Prints the ratio (ours / plain); run: build/bin/bench_stock_document [lines] [rounds]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "stock/movements/StokBelgesi.h"

#include <QCoreApplication>
#include <QUuid>
#include <cstdio>

using namespace talvo;

// Saves one goods receipt again and again, first through StokBelgesiService and then as bare
// inserts, and prints the mean time of each. The stock cards have to be in place first, since the
// lines refer to them by code and barcode. The document b is the template of both sides: the
// service gets a copy of it for each save, the inserts read its lines. The global Dm points at the
// local dm from the opening of the company until just before the return.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 500;
    const int tur = argc > 2 ? std::atoi(argv[2]) : 10;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) values ('320', '0001', 'Tedarikçi')"));
    dm.DbWrite.exec(QStringLiteral("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D1', 'Depo', 1)"));
    // The barcode is 869 and the number padded to ten digits, so card 7 has 8690000000007. The
    // lines of the document build theirs by the same formula, and the two have to stay alike.
    for (int i = 0; i < 50; ++i)
        dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif) "
                                       "values (:s, 'M', :u, :b, 1)"),
                        {{QStringLiteral("s"), QStringLiteral("S%1").arg(i)},
                         {QStringLiteral("u"), QStringLiteral("Stok %1").arg(i)},
                         {QStringLiteral("b"), QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'))}});
    dm.FillStokKodList();

    StokBelgesi b;
    b.hesapNo = QStringLiteral("S0001");
    b.depoKod = QStringLiteral("D1");
    b.tarih = QDate::currentDate();
    b.saat = QTime(10, 0);
    b.paraBirimi = QStringLiteral("TL");
    b.kur1 = b.kur2 = b.kur3 = 1.0;
    for (int i = 0; i < n; ++i) {
        StokSatiri s;
        s.siraNo = i + 1;
        s.stokKod = QStringLiteral("S%1").arg(i % 50);
        s.modelKod = QStringLiteral("M");
        s.barkodNo = QStringLiteral("869%1").arg(i % 50, 10, 10, QLatin1Char('0'));
        s.miktar = 1 + i % 7;
        s.partiNo = QStringLiteral("P1");
        b.satirlar << s;
    }

    StokBelgesiService servis(dm, malGirisTuru());
    double bizim = 0;
    for (int t = 0; t < tur; ++t) {
        // A fresh copy for each round, made outside the timed call, so that nothing a save may
        // change in its document reaches the next round.
        StokBelgesi k = b;
        bizim += bench::timeIt([&] { servis.kaydet(k, true); });
    }

    // Raised before each round, so the plain documents are numbered from 1000001 and no two rounds
    // share a number.
    qint64 no = 1000000;
    double duz = 0;
    for (int t = 0; t < tur; ++t) {
        ++no;
        duz += bench::timeIt([&] {
            // One id for the header and all its lines, made inside the timed part and so counted
            // in the plain time.
            const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
            dm.DbWrite.startTransaction();
            // Prepared once in each round and bound anew for each line, so the plain time holds
            // one preparation for all the lines.
            SqlQuery ins = dm.DbWrite.query(QStringLiteral(
                "insert into sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, stokkod, miktar, partino, "
                "siparisno, parabirimi, tekhno, teksno, sipsno) values (:id, :h, :s, :m, :b, :k, :q, :p, 0, 'TL', 0, "
                "0, 0)"));
            for (const StokSatiri& s : b.satirlar)
                ins.bind(QStringLiteral("id"), id)
                    .bind(QStringLiteral("h"), no)
                    .bind(QStringLiteral("s"), s.siraNo)
                    .bind(QStringLiteral("m"), s.modelKod)
                    .bind(QStringLiteral("b"), s.barkodNo)
                    .bind(QStringLiteral("k"), s.stokKod)
                    .bind(QStringLiteral("q"), s.miktar)
                    .bind(QStringLiteral("p"), s.partiNo)
                    .exec();
            // The lines go in before their header; the commit makes both visible together. The
            // document number also serves as irsaliyeno.
            dm.DbWrite.exec(QStringLiteral("insert into sss_hr_basmalgiris (id, hareketno, carino, depokod, tarih, saat, "
                                           "irsaliyeno, parabirimi, kur1, kur2, kur3, silindi, kayit_form) values "
                                           "(:id, :h, 'S0001', 'D1', current_date, current_time, :h, 'TL', 1, 1, 1, 0, "
                                           "152300)"),
                            {{QStringLiteral("id"), id}, {QStringLiteral("h"), no}});
            dm.DbWrite.commit();
        });
    }
    // The ratio is taken from the totals, which works because both sides ran tur rounds.
    std::printf("goods receipt of %d lines, %d saves: ours %.1f ms, plain %.1f ms per save, ratio %.2f\n", n, tur,
                bizim / tur, duz / tur, bizim / duz);
    Dm = nullptr;
    return 0;
}
