// Loading a sales despatch of 200 lines among 100,000 despatches into TFrmSatis (KayitOku:
// header, lines, collections, invoice look-up, totals) against plain SELECTs of the same
// header and lines read into nothing. Prints the ratio (load / plain);
// run: build/bin/bench_satis_kayitoku [despatches]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "sales/Satis.h"

#include <QApplication>
#include <algorithm>

using namespace talvo;

// Writes n despatches, gives the one in the middle 200 lines, and loads that one repeatedly
// through the form and through two plain queries. One untimed load comes first, then five rounds
// run both ways in turn, and the fastest time of each is reported. The exit code is 0 when the
// form shows as many lines as the plain query counted.
int main(int argc, char** argv)
{
    // Has to come before QApplication, which reads the variable while it is being constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    // Crossed with itself, a table of 1000 numbers is enough for up to 1,000,000 despatches.
    bench::numbersTable(dm.DbWrite, 1000);
    dm.DbWrite.startTransaction();
    // The pair a = 3, b = 7 becomes despatch 3008. With n = 2500 the first condition keeps a up to
    // 2, which avoids joining the remaining thousands, and the second cuts the list at exactly
    // 2500.
    dm.DbWrite.exec(QStringLiteral(
        "INSERT INTO sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, parabirimi, tarih, saat, irsaliyeno, "
        "kur1, kur2, kur3, silindi, kayit_form) SELECT '{B}', '001', a.i * 1000 + b.i + 1, 'M' || MOD(b.i, 50), "
        "'D' || MOD(a.i, 3), 'TL', DATE '2026-01-01' + MOD(b.i, 300), TIME '10:00:00', a.i * 1000 + b.i + 1, 32, 36, "
        "40, 0, 230100 FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                        .arg(n));
    // two lines on every despatch, 200 on the one that is loaded
    dm.DbWrite.exec(QStringLiteral(
        "INSERT INTO sss_hr_detsevk (hareketno, sirano, modelkod, stokkod, barkodno, miktar, birimfiyat, bcode, tutar, "
        "kdvoran, kdvtutar, toptutar, parabirimi) SELECT h.hareketno, s.i + 1, 'KZK', 'S' || s.i, '', 1, 10, 0, 10, 20, "
        "2, 12, 'TL' FROM sss_hr_bassevk h CROSS JOIN bench_n s WHERE s.i < 2 AND h.hareketno <> %1")
                        .arg(n / 2));
    // The insert above leaves this despatch out, so it ends up with 200 lines, sirano 1 to 200,
    // and not 202.
    dm.DbWrite.exec(QStringLiteral(
        "INSERT INTO sss_hr_detsevk (hareketno, sirano, modelkod, stokkod, barkodno, miktar, birimfiyat, bcode, tutar, "
        "kdvoran, kdvtutar, toptutar, parabirimi) SELECT %1, s.i + 1, 'KZK', 'S' || s.i, '', 1, 10, 0, 10, 20, 2, 12, "
        "'TL' FROM bench_n s WHERE s.i < 200")
                        .arg(n / 2));
    dm.DbWrite.commit();
    bench::refreshStatistics(dm.DbWrite);

    TFrmSatis form;
    const qint64 no = n / 2;
    // Each load starts from a new record, with AutoEdit on only for that click and off again
    // before KayitOku. The click is therefore part of the measured time.
    const auto yukle = [&] {
        form.AutoEdit = true;
        form.BtnEkleClick();
        form.AutoEdit = false;
        form.KayitOku(no);
    };
    yukle();   // warm the caches
    // Starts far above any real duration, so the first round always replaces it.
    double load = 1e300, plain = 1e300;
    int rows = 0;
    for (int round = 0; round < 5; ++round) {
        load = std::min(load, bench::timeIt(yukle));
        // The minimum is taken for each side separately, so the two figures may come from
        // different rounds.
        plain = std::min(plain, bench::timeIt([&] {
            SqlQuery h = dm.DbBaglanti.query(QStringLiteral("select * from sss_hr_bassevk where hareketno=:n"));
            h.bind(QStringLiteral("n"), no).exec();
            h.next();
            SqlQuery d = dm.DbBaglanti.query(QStringLiteral("select * from sss_hr_detsevk where hareketno=:n order by sirano"));
            d.bind(QStringLiteral("n"), no).exec();
            // Reset in each run, so rows holds the count of one read and not a sum over the
            // rounds.
            rows = 0;
            while (d.next())
                ++rows;
        }));
    }
    std::printf("KayitOku of a %d-line despatch among %d  load %8.2f ms  plain reads %8.2f ms  ratio %.2f\n",
                form.mtSatis->rowCount(), n, load, plain, load / plain);
    Dm = nullptr;
    return form.mtSatis->rowCount() == rows ? 0 : 1;
}
