// A sales return of 300 lines: each line scanned into the grid and the return saved through
// the screen (checks, four-currency columns, one transaction, the reload), against plain
// prepared inserts of the same header and 300 lines in one transaction. Prints the ratio
// (screen / plain); run: build/bin/bench_satis_iadesi
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "sales/SatisIadesi.h"
#include "shell/MenuServicePrefs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

using namespace talvo;

// Fills a temporary company with stock cards, one account, a depot and exchange rates, then drives
// the return form the way a user would. The same number of lines is afterwards inserted directly
// through dm.DbWrite into the same database, under a movement number of its own. The global Dm has
// to point at the local dm before the form is created. The exit code is 0 when the form has gone
// back to browsing with every line in its grid; otherwise the messages collected meanwhile are
// printed.
int main(int argc, char** argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so the variable has to be set
    // before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::initBench();

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    dm.glbBarkodTipi = QStringLiteral("CODE128");
    // The same three rates go into kurlar below and serve as divisors in the plain inserts; change
    // them together.
    dm.KurSatisUsd = 32;
    dm.KurSatisEur = 36;
    dm.KurSatisGbp = 40;
    dm.DefaultKdvOran = 20;
    Dm = &dm;
    userPrefs().SatisFiyat = 0;
    userPrefs().SatisFiyatListe = QStringLiteral("1");
    const int n = 300;
    bench::numbersTable(dm.DbWrite, n);
    dm.DbWrite.startTransaction();
    // Number 38 gives stock S38, model M8, barcode 8690000000038 and price 10 + 38 mod 7 = 13. The
    // scanning loop builds its barcodes with the same padding, so the two patterns must stay
    // alike.
    dm.DbWrite.exec(QStringLiteral(
        "INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif, satisfiyat1) SELECT 'S' || b.i, "
        "'M' || MOD(b.i, 30), 'Stok ' || b.i, '869' || LPAD(b.i, 10, '0'), 1, 10 + MOD(b.i, 7) FROM bench_n b"));
    dm.DbWrite.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, defaultpb) VALUES ('120', '0007', "
                                   "'Moda Butik', 'TL')"));
    dm.DbWrite.exec(QStringLiteral("INSERT INTO sss_kr_depo (depokod, unvan, flgaktif) VALUES ('D01', 'Depo', 1)"));
    // The second placeholder appears twice, so the buying and the selling rate of a currency are
    // equal.
    for (const auto& [pb, kur] : {std::pair{"USD", 32}, {"EUR", 36}, {"GBP", 40}})
        dm.DbWrite.exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur) VALUES (current_date, "
                                       "'%1', %2, %2)")
                            .arg(QLatin1String(pb))
                            .arg(kur));
    dm.DbWrite.commit();
    bench::refreshStatistics(dm.DbWrite);

    TFrmSatisIadesi form;
    form.show();
    // a message would wait for a click: they are collected and printed instead
    DialogScript ds;
    double kayit = 0;
    // The save is timed inside this block as well, so ekran already contains kayit. setText does
    // not fire the field's leave handling, which is why EdtcariNoExit is called by hand.
    const double ekran = bench::timeIt([&] {
        form.BtnEkleClick();
        form.EdtcariNo->setText(QStringLiteral("M0007"));
        form.EdtcariNoExit();
        form.EdtDepoNo->setText(QStringLiteral("D01"));
        form.chb_ParaBirimi->setCurrentText(QStringLiteral("TL"));
        for (int i = 0; i < n; ++i) {
            // The current row is reused only while its StokKod is empty, as on a fresh record.
            // Without this test each barcode would overwrite the line scanned before it.
            int row = form.dbgTVSatis->currentRow();
            if (row < 0 || !form.mtSatis->value(row, QStringLiteral("StokKod")).toString().isEmpty())
                row = form.dbgTVSatis->insertRow();
            form.mtSatis->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("869%1").arg(i, 10, 10, QChar('0')));
        }
        kayit = bench::timeIt([&] { form.BtnKaydetClick(); });
    });
    // Both conditions are needed: the state shows that the form left editing, the row count that
    // no scanned line was lost or merged.
    const bool kaydedildi = form.TFBaseHareket::glbDurum == TFBaseHareket::Gozat && form.mtSatis->rowCount() == n;

    const double duz = bench::timeIt([&] {
        dm.writeTransaction([&] {
            dm.DbWrite.exec(QStringLiteral("insert into sss_hr_bassevkiade (id, hareketno, carino, depokod, parabirimi, "
                                           "tarih, saat, irsaliyeno) values ('{B}', 999999, 'M0007', 'D01', 'TL', "
                                           "current_date, current_time, 999999)"));
            // Prepared once and executed per line. The value f fills five columns: listefiyat,
            // bcode, tutar, toptutar and tl_tutar.
            SqlQuery q = dm.DbWrite.query(QStringLiteral(
                "insert into sss_hr_detsevkiade (id, hareketno, sirano, modelkod, barkodno, stokkod, miktar, listefiyat, "
                "bcode, birimfiyat, parabirimi, tutar, kdvoran, kdvtutar, toptutar, tl_tutar, usd_tutar, eur_tutar, "
                "gbp_tutar) values ('{B}', 999999, :s, :m, :b, :k, 1, :f, :f, 0, 'TL', :f, 20, 0, :f, :f, :u, :e, :g)"));
            for (int i = 1; i <= n; ++i) {
                // Follows the price formula of the stock cards: i = 8 gives 10 + 1 = 11, and the
                // dollar column then gets 11 / 32 = 0.34375.
                const double f = 10 + i % 7;
                q.bindAll({{QStringLiteral("s"), i},
                           {QStringLiteral("m"), QStringLiteral("M%1").arg(i % 30)},
                           {QStringLiteral("b"), QStringLiteral("869%1").arg(i, 10, 10, QChar('0'))},
                           {QStringLiteral("k"), QStringLiteral("S%1").arg(i)},
                           {QStringLiteral("f"), f},
                           {QStringLiteral("u"), f / 32},
                           {QStringLiteral("e"), f / 36},
                           {QStringLiteral("g"), f / 40}})
                    .exec();
            }
        });
    });
    // The ratio uses the whole screen time, scanning included, not the save alone.
    std::printf("sales return of %d lines scanned and saved  screen %8.1f ms (of it the save and reload %.1f ms)  "
                "plain inserts %7.1f ms  ratio %.1f\n",
                n, ekran, kayit, duz, ekran / duz);
    if (!kaydedildi)
        std::printf("not saved: %s\n", qPrintable(ds.shown().join(QStringLiteral(" | "))));
    Dm = nullptr;
    return kaydedildi ? 0 : 1;
}
