// A purchase document of 500 lines scanned into the form (barcode entry, stock-card price,
// line arithmetic) and saved, against the same rows written as plain prepared inserts in one
// transaction. Prints the ratio (ours / plain); run: build/bin/bench_purchase_document [lines] [rounds]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "purchasing/SatinAlma.h"
#include "shell/MenuServicePrefs.h"

#include <QApplication>
#include <QLineEdit>
#include <QUuid>
#include <cstdio>

using namespace talvo;

// Drives the real purchase form without a display: it fills a temporary company, scans the lines
// into a new form each round, saves, and then writes comparable documents with prepared inserts.
// The form works on the global Dm and on the stock, account and depot lists, so these are set up
// before the first form is built. Form time, save time and two kinds of plain time are summed
// separately and compared at the end. A save that does not go through ends the run with 1.
int main(int argc, char** argv)
{
    // Qt reads the platform name while QApplication is being built, so this has to come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 500;
    const int tur = argc > 2 ? std::atoi(argv[2]) : 5;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    userPrefs().SatinAlmaFiyatListe = QStringLiteral("1");
    // The form is given this account as S0001. Its 10 percent discount is repeated in the plain
    // rows, as iskonto 10 and as the factor 0.9.
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, iskontooran) "
                                   "values ('320', '0001', 'Tedarikçi', 10)"));
    dm.DbWrite.exec(QStringLiteral("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D1', 'Depo', 1)"));
    // The plain header rows carry the same rate of 30 in kur1 to kur3.
    for (const char* pb : {"USD", "EUR", "GBP"})
        dm.DbWrite.exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) "
                                       "values (current_date, :p, 30, 30)"),
                        {{QStringLiteral("p"), QLatin1String(pb)}});
    // Card 7 is S7 with barcode 8690000000007 and price 17. The scan loop and the plain inserts
    // rebuild these values from the line number modulo 50, so a change here has to be made there
    // too.
    for (int i = 0; i < 50; ++i)
        dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif, alisfiyat1) "
                                       "values (:s, 'M', :u, :b, 1, :f)"),
                        {{QStringLiteral("s"), QStringLiteral("S%1").arg(i)},
                         {QStringLiteral("u"), QStringLiteral("Stok %1").arg(i)},
                         {QStringLiteral("b"), QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'))},
                         {QStringLiteral("f"), 10.0 + i}});
    // Filled after the inserts, so that the lists can contain the rows written above.
    dm.FillStokKodList();
    dm.FillCariList();
    dm.FillDepoList();

    DialogScript sessiz;
    double bizim = 0, kayit = 0;
    for (int t = 0; t < tur; ++t) {
        TFrmSatinAlma f;
        f.show();
        // Building and showing the form stay outside the timing.
        bizim += bench::timeIt([&] {
            f.BtnEkleClick();
            f.EdtCariNo->setText(QStringLiteral("S0001"));
            // setText does not move the focus, so the exit handler is called by hand.
            f.EdtCariNoExit();
            f.EdtDepoNo->setText(QStringLiteral("D1"));
            for (int i = 0; i < n; ++i) {
                // The first line goes into the row that is current after BtnEkleClick; each later
                // line inserts its own.
                const int row = i == 0 ? f.dbgTV->currentRow() : f.dbgTV->insertRow();
                f.mt->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("869%1").arg(i % 50, 10, 10, QLatin1Char('0')));
                f.mt->setValue(row, QStringLiteral("Miktar"), double(1 + i % 7));
                f.dbgTV->postRow();
            }
            // This timing lies inside the outer one, so the save counts in both sums and bizim -
            // kayit leaves the scanning.
            kayit += bench::timeIt([&] { f.BtnKaydetClick(); });
        });
        if (f.TFBaseHareket::glbDurum != TFBaseHareket::Gozat) {
            std::fprintf(stderr, "not saved: %s\n", qPrintable(sessiz.lastShown()));
            return 1;
        }
    }

    // the plain rows, and the same with each scanned line's card read by its barcode first
    qint64 no = 1000000;
    double duz = 0, duzKartli = 0;
    // Even rounds only insert, odd rounds also read the cards. Each kind gets tur rounds, so both
    // sums are divided by tur, and taking turns lets both meet the growing tables alike.
    for (int t = 0; t < 2 * tur; ++t) {
        ++no;
        const bool kartlarla = t % 2 == 1;
        (kartlarla ? duzKartli : duz) += bench::timeIt([&] {
            const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
            dm.DbWrite.startTransaction();
            // Prepared anew for each document, so the cost of preparing is part of the plain time.
            SqlQuery ins = dm.DbWrite.query(QStringLiteral(
                "insert into sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, stokkod, miktar, partino, "
                "siparisno, parabirimi, tekhno, teksno, sipsno, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, "
                "tutar, kdvoran, kdvtutar, toptutar, tl_listefiyat, tl_birimfiyat, tl_tutar, tl_kdvtutar, tl_toptutar) "
                "values (:id, :h, :s, 'M', :b, :k, :q, '', 0, 'TL', 0, 0, 0, :l, 10, :it, 0, :bc, :t, 8, 0, :t, :l, :bc, "
                ":t, 0, :t)"));
            SqlQuery kart = dm.DbBaglanti.query(
                QStringLiteral("select stokkod, modelkod, unvan, alisfiyat1 from sss_kr_stokkart where barkod = :b"));
            for (int i = 0; i < n; ++i) {
                if (kartlarla) {
                    kart.bind(QStringLiteral("b"), QStringLiteral("869%1").arg(i % 50, 10, 10, QLatin1Char('0'))).exec();
                    kart.next();
                }
                // Line i = 52 is card S2: list price 12, net 10.8, quantity 1 + 52 % 7 = 4 and
                // amount 43.2.
                const double liste = 10.0 + i % 50, net = liste * 0.9, q = 1 + i % 7;
                ins.bind(QStringLiteral("id"), id)
                    .bind(QStringLiteral("h"), no)
                    .bind(QStringLiteral("s"), i + 1)
                    .bind(QStringLiteral("b"), QStringLiteral("869%1").arg(i % 50, 10, 10, QLatin1Char('0')))
                    .bind(QStringLiteral("k"), QStringLiteral("S%1").arg(i % 50))
                    .bind(QStringLiteral("q"), q)
                    .bind(QStringLiteral("l"), liste)
                    .bind(QStringLiteral("it"), liste - net)
                    .bind(QStringLiteral("bc"), net)
                    .bind(QStringLiteral("t"), q * net)
                    .exec();
            }
            dm.DbWrite.exec(QStringLiteral("insert into sss_hr_basmalgiris (id, hareketno, carino, depokod, tarih, saat, "
                                           "irsaliyeno, parabirimi, kur1, kur2, kur3, silindi, kayit_form) values "
                                           "(:id, :h, 'S0001', 'D1', current_date, current_time, :h, 'TL', 30, 30, 30, "
                                           "0, 241000)"),
                            {{QStringLiteral("id"), id}, {QStringLiteral("h"), no}});
            // The commit is timed as well, since the form's time also includes its save.
            dm.DbWrite.commit();
        });
    }
    std::printf("purchase document of %d lines scanned and saved, %d rounds: ours %.1f ms, plain inserts %.1f ms, "
                "ratio %.2f; with each line's card read %.1f ms, ratio %.2f\n",
                n, tur, bizim / tur, duz / tur, bizim / duz, duzKartli / tur, bizim / duzKartli);
    std::printf("  of it the save %.1f ms (ratio %.2f to the plain inserts), the scanning %.1f ms (%.3f ms a line)\n",
                kayit / tur, kayit / duz, (bizim - kayit) / tur, (bizim - kayit) / tur / n);
    Dm = nullptr;
    return 0;
}
