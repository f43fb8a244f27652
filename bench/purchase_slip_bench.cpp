// The by-model slip of a 500-line purchase document prepared (lines grouped, balance read,
// template filled and laid out), against the plain SQL that reads its grouped rows.
// Prints the ratio (ours / plain); run: build/bin/bench_purchase_slip [lines] [rounds]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "platform/testing/TestDb.h"
#include "purchasing/SatinAlmaFoy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvo;

// Writes one purchase document, then times its slip as a whole and in parts against the grouped
// SQL behind it. The slip is built in two steps, hazirla and then prepare on the same report, and
// each round starts with an empty report. The template is copied into a temporary folder that
// ExeYolu points to, so this has to be done before the first slip. The parts are timed in runs of
// their own, so they need not add up exactly to the whole.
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
    QTemporaryDir klasor;
    // QFile::copy does not create folders, so the target folder has to exist first.
    QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
    QFile::copy(QStringLiteral(TALVO_PURCHASING_DIR "/Rapor/satinalmafoymodel.trp"),
                klasor.filePath(QStringLiteral("Rapor/satinalmafoymodel.trp")));
    // QTemporaryDir gives its path without a closing slash, so one is added here.
    dm.ExeYolu = klasor.path() + u'/';
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) values ('320', '0001', 'Tedarikçi')"));
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_basmalgiris (id, hareketno, carino, depokod, tarih, parabirimi, "
                                   "silindi, kayit_form) values ('{B}', 1, 'S0001', 'D1', current_date, 'TL', 0, 241000)"));
    dm.DbWrite.startTransaction();
    SqlQuery ins = dm.DbWrite.query(QStringLiteral(
        "insert into sss_hr_detmalgiris (id, hareketno, sirano, modelkod, stokkod, miktar, listefiyat, iskonto, "
        "birimfiyat, bcode, tutar, siparisno, partino) values ('{B}', 1, :s, :m, :k, :q, :l, 0, :l, 0, :t, 0, '')"));
    // Line i = 123 is model M3 with quantity 4, price 14 and amount 56. Model repeats every 40
    // lines and price every 7, so there are at most 280 pairs of model and price: 500 lines shrink
    // to 280 groups.
    for (int i = 0; i < n; ++i)
        ins.bind(QStringLiteral("s"), i + 1)
            .bind(QStringLiteral("m"), QStringLiteral("M%1").arg(i % 40))
            .bind(QStringLiteral("k"), QStringLiteral("S%1").arg(i))
            .bind(QStringLiteral("q"), 1 + i % 5)
            .bind(QStringLiteral("l"), 10.0 + i % 7)
            .bind(QStringLiteral("t"), (1 + i % 5) * (10.0 + i % 7))
            .exec();
    dm.DbWrite.commit();

    FoyBilgisi f;
    // Number, account and currency repeat the header row inserted above; they have to stay the
    // same for the slip to describe that document.
    f.hareketNo = 1;
    f.cariNo = QStringLiteral("S0001");
    f.cariUnvan = QStringLiteral("Tedarikçi");
    f.paraBirimi = QStringLiteral("TL");
    f.tarih = QDate::currentDate();
    f.usd = f.eur = f.gbp = 30;
    SatinAlmaFoy foy(dm, satinAlmaBelgesi());
    // the whole slip, and its parts: the template read alone, the slip's data filled in (its
    // grouped lines, the company and the account's balance) and the pages laid out
    double bizim = 0, sablon = 0, veri = 0, dizgi = 0;
    const QString sablonDosyasi = klasor.filePath(QStringLiteral("Rapor/satinalmafoymodel.trp"));
    for (int t = 0; t < tur; ++t) {
        bizim += bench::timeIt([&] {
            report::Report r;
            foy.hazirla(r, f, true);
            r.prepare();
        });
        sablon += bench::timeIt([&] {
            report::Report r;
            r.load(sablonDosyasi);
        });
        // Declared outside the timings because prepare needs the report that hazirla has filled.
        report::Report r;
        veri += bench::timeIt([&] { foy.hazirla(r, f, true); });
        dizgi += bench::timeIt([&] { r.prepare(); });
    }
    double duz = 0;
    for (int t = 0; t < tur; ++t)
        duz += bench::timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
                "select d.modelkod, d.listefiyat, sum(d.miktar), sum(d.tutar) from sss_hr_detmalgiris d "
                "where d.hareketno=1 group by d.modelkod, d.listefiyat"));
            q.exec();
            while (q.next()) {
            }
        });
    std::printf("by-model slip of %d lines, %d rounds: ours %.1f ms, plain grouped SQL %.1f ms, ratio %.2f\n", n, tur,
                bizim / tur, duz / tur, bizim / duz);
    // The time of hazirla includes reading the template, so the separately timed read is taken off
    // to leave the filling alone.
    std::printf("  template read %.1f ms, data filled %.1f ms (ratio %.2f), pages laid out %.1f ms\n", sablon / tur,
                (veri - sablon) / tur, (veri - sablon) / duz, dizgi / tur);
    Dm = nullptr;
    return 0;
}
