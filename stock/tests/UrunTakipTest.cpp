// Product tracking: the basis column from the filtered movements beside the model's all-time
// figures (deleted documents counted nowhere, the cutting quantity only at the first station),
// the filters each basis ignores, and the workbook read back.
#include "platform/SheetReader.h"
#include "platform/testing/EnvVar.h"
#include "shell/Onizleme.h"
#include "stock/UrunTakip.h"
#include "stock/UrunTakipService.h"
#include "stock/tests/StockFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::testing;

namespace {

// All movements belong to M1. M2 has a card but no route and no movement, so it stays out of the
// results and serves as the model without stations.
class UrunTakipTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        depo("D1");
        for (const char* m : {"M1", "M2"}) {
            exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan) values (:m, :u)"),
                 {{QStringLiteral("m"), u8(m)}, {QStringLiteral("u"), u8(m) + QStringLiteral(" Kazak")}});
            exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) values (:s, :m, 'Kart', 'T')"),
                 {{QStringLiteral("s"), u8(m) + QStringLiteral("-01")}, {QStringLiteral("m"), u8(m)}});
        }
        // M1's route: cutting first, then sewing
        exec(QStringLiteral("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod) values ('M1', 2, 'DIKIM')"));
        // Sewing went in before cutting although its sirano is 2, so taking the first station by
        // insertion order would give DIKIM instead of KESIM.
        exec(QStringLiteral("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod) values ('M1', 1, 'KESIM')"));
        // The two live orders add up to 10 + 5 = 15, the expected UEMiktar. The deleted order of
        // 100 would stand out at once if it were counted.
        uretimEmri(1, 0, 10);
        uretimEmri(2, 0, 5);
        uretimEmri(3, 1, 100);   // deleted
        // The last three arguments are quantity, bmiktar and waste: cutting has 8, 2 and 1, sewing
        // has 4, 0 and 0.
        istasyon(11, "KESIM", 0, 8, 2, 1);
        istasyon(12, "DIKIM", 0, 4, 0, 0);
        istasyon(13, "KESIM", 1, 50, 0, 0);   // deleted
        exec(QStringLiteral("insert into sss_hr_basuretimdenmalgiris (hareketno, depokod, tarih, silindi) values (21, 'D1', current_date, 0)"));
        exec(QStringLiteral("insert into sss_hr_deturetimdenmalgiris (hareketno, sirano, modelkod, stokkod, miktar) "
                            "values (21, 1, 'M1', 'M1-01', 6)"));
        // sales: 3 this month, 2 long ago; a return of 1 this month
        satis(31, "sss_hr_bassevk", "sss_hr_detsevk", QDate::currentDate(), 3);
        // A year back lies outside the current month on any day the test runs, so this sale counts
        // only in the all-time figure: 3 + 2 - 1 = 4, against 3 - 1 = 2 for the month.
        satis(32, "sss_hr_bassevk", "sss_hr_detsevk", QDate::currentDate().addYears(-1), 2);
        satis(33, "sss_hr_bassevkiade", "sss_hr_detsevkiade", QDate::currentDate(), 1);
        dm->FillModelKodList();
    }
    // The deleted flag is on the header only, so a figure built from the lines has to join the
    // header to leave a deleted order out.
    void uretimEmri(int no, int silindi, double miktar)
    {
        exec(QStringLiteral("insert into tek_hr_basuretimemri (uretimemrino, aciklama, silindi, tarih) values (:n, 'UE', :s, current_date)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("s"), silindi}});
        exec(QStringLiteral("insert into tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar) "
                            "values (:n, 1, 'M1', 'M1-01', :m, 0)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("m"), miktar}});
    }
    // The movement header keeps the station in istasyonno while the route keeps it in istasyonkod;
    // the same text in both is what ties a movement to its place on the route.
    void istasyon(int no, const char* istasyon, int silindi, double miktar, double bmiktar, double fire)
    {
        exec(QStringLiteral("insert into tek_hr_basistasyonhareket (hareketno, istasyonno, aciklama, silindi) values (:n, :i, 'I', :s)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("i"), u8(istasyon)}, {QStringLiteral("s"), silindi}});
        exec(QStringLiteral("insert into tek_hr_detistasyonhareket (hareketno, sirano, modelkod, stokkod, miktar, bmiktar, firemiktar) "
                            "values (:n, 1, 'M1', 'M1-01', :m, :b, :f)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("m"), miktar}, {QStringLiteral("b"), bmiktar}, {QStringLiteral("f"), fire}});
    }
    // The two table names must be a matching header and line pair. They are pasted into the SQL
    // because a table name cannot be bound. A return is stored as a positive quantity, so the
    // subtraction is left to the figures under test.
    void satis(int no, const char* bas, const char* det, const QDate& tarih, double miktar)
    {
        exec(QStringLiteral("insert into %1 (hareketno, depokod, carino, tarih, silindi) values (:n, 'D1', 'M0007', :t, 0)")
                 .arg(QLatin1String(bas)),
             {{QStringLiteral("n"), no}, {QStringLiteral("t"), tarih}});
        exec(QStringLiteral("insert into %1 (hareketno, sirano, modelkod, stokkod, miktar) values (:n, 1, 'M1', 'M1-01', :m)")
                 .arg(QLatin1String(det)),
             {{QStringLiteral("n"), no}, {QStringLiteral("m"), miktar}});
    }
};

// Runs the service first on the sales basis, then on production orders, and compares the same
// figures. The column of the chosen basis obeys the filters while the others keep their all-time
// values.
TEST_F(UrunTakipTest, TheBasisColumnIsFilteredAndTheRestIsAllTime)
{
    UrunTakipService s(*dm);
    MemTable mt;
    UrunTakipService::Filtre f;
    f.secenek = UrunTakipService::Secenek::Satis;
    f.tarih = true;
    f.tarih1 = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // The first day of the next month less one day is the last day of this one, whatever the
    // month's length.
    f.tarih2 = f.tarih1.addMonths(1).addDays(-1);
    f.partiNo = QStringLiteral("YOK");   // no line carries it
    f.cariNo = QStringLiteral("M0007");
    s.calistir(f, mt);
    ASSERT_EQ(mt.rowCount(), 0) << "the batch filter applies to sales";
    f.partiNo.clear();
    s.calistir(f, mt);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(mt.value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("M1"));
    // The sales of 3 less the return of 1; last year's 2 fall outside the dates.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("SVMiktar")).toDouble(), 2) << "this month's sales less returns";
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("UEMiktar")).toDouble(), 15) << "deleted orders count nowhere";
    // Equals the number of M1's live production orders, 1 and 2; the deleted third is left out.
    EXPECT_EQ(mt.value(0, QStringLiteral("Rpt")).toInt(), 2);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("ISTMiktar")).toDouble(), 8) << "only the first station";
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("UMGMiktar")).toDouble(), 6);
    // Cutting has 8 - (2 + 1) = 5 left and sewing 4, together 9; the deleted cutting movement of
    // 50 is not in it.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("AUretim")).toDouble(), 9) << "8-(2+1) + 4";
    // Received 6, less 5 sold, plus 1 returned gives 2. Last year's sale is included, so this
    // stays all-time even though SVMiktar beside it is limited to the month.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("KalanMiktar")).toDouble(), 6 - 5 + 1);

    // under production orders the batch, warehouse and account filters change nothing
    UrunTakipService::Filtre u;
    // None of these three values occurs in the data, so applying just one of them would leave the
    // table empty.
    u.partiNo = QStringLiteral("YOK");
    u.depoKod = QStringLiteral("D9");
    u.cariNo = QStringLiteral("X");
    s.calistir(u, mt);
    // The table already held a row from the previous run; one row now means a run replaces the
    // contents instead of adding to them.
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("UEMiktar")).toDouble(), 15);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("SVMiktar")).toDouble(), 4) << "all-time net sales";

    // a model without stations shows no cutting
    EXPECT_DOUBLE_EQ(s.MiktarBul(QStringLiteral("M2")).ISTMiktar, 0);
}

// Presses the form's Excel and print buttons with both viewers replaced, so nothing opens on
// screen and the results can be read back.
TEST_F(UrunTakipTest, TheWorkbookAndThePreviewComeFromTheSameRows)
{
    QTemporaryDir dir;
    // Declared after dir, so the variable is put back before the folder is removed.
    talvo::testing::EnvVar veri("TALVO_DATA_DIR", dir.path().toUtf8().constData());
    const auto onceki = TFOnizleme::dosyaAcici();
    // The hooks are shared by the whole program, and the ones set below capture locals by
    // reference. The guard puts them back on every way out, including a failed ASSERT.
    const auto geriAl = qScopeGuard([&] {
        TFOnizleme::dosyaAcici() = onceki;
        TFOnizleme::gosterici() = [](TFOnizleme& o) { o.exec(); };
    });
    TFUrunTakip f;
    f.show();
    QString acilan;
    // Keeps the path instead of opening the file.
    TFOnizleme::dosyaAcici() = [&](const QString& yol) { acilan = yol; };
    f.BtnExcel->click();
    ASSERT_TRUE(acilan.endsWith(QStringLiteral("UrunTakip.xlsx"))) << acilan.toStdString();
    const auto sayfa = SheetReader::open(acilan);
    // Rows and columns count from zero: the title is in row 0, the headings in row 2 and the first
    // model in row 3.
    EXPECT_EQ(sayfa->cell(0, 3), QStringLiteral("URUN TAKIP"));
    EXPECT_EQ(sayfa->cell(2, 0), QStringLiteral("ModelKod"));
    EXPECT_EQ(sayfa->cell(2, 8), QStringLiteral("Rpt"));
    EXPECT_EQ(sayfa->cell(3, 0), QStringLiteral("M1"));
    // The quantity has to arrive as a number cell, not as text that looks like one; column 2 holds
    // the 15 ordered.
    EXPECT_EQ(sayfa->kind(3, 2), SheetReader::Kind::Number);
    EXPECT_DOUBLE_EQ(sayfa->number(3, 2), 15);
    EXPECT_DOUBLE_EQ(sayfa->number(3, 8), 2);

    // No row count can be -1, so a later 1 also proves that the preview hook ran.
    int satir = -1;
    // Takes the place of the modal preview, which would wait for a user, and prepares the report
    // before asking its dataset for the row count.
    TFOnizleme::gosterici() = [&](TFOnizleme& o) {
        o.frxReport1.prepare();
        satir = o.frxReport1.dataset(QStringLiteral("frxDBDataset1"))->rowCount();
    };
    f.BtnYazdir->click();
    EXPECT_EQ(satir, 1);
}

} // namespace
