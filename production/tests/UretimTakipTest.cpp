/*
 * Checks TFUretimTakip against a small seeded company: which rows its two grids load, what the
 * footers add up to, which messages appear, and whether hidden columns survive a reopening. SetUp
 * stores one live production order with its movements, plus deleted rows that must stay out of the
 * results. The tests then set the form's public widgets and call its handlers directly, reading
 * the outcome from the memory tables mt and mt1, the grids and the database. The upper grid has to
 * be filled by Goster before a double click on its current row can fill the lower one.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/UretimTakip.h"
#include "production/tests/UretimTestOrtami.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class UretimTakipTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        // The base must run first: it opens the database that exec writes to and creates the model
        // and stock cards used here.
        UretimOrtami::SetUp();
        const QDate gun(2026, 4, 1);
        exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, silindi) values (31, :t, 0)", {{"t", gun}});
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, siparisno) "
             "values (31, 1, 'M', 'M-KIR-S', 20, 10, 40)");
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, siparisno) "
             "values (31, 2, 'M', 'M-KIR-M', 15, 0, 41)");
        // Order 32 carries the same model and stock as order 31 and differs in its silindi flag,
        // so if it were listed the row count would be 3 instead of 2.
        exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, silindi) values (32, :t, 1)", {{"t", gun}});
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, miktar) values (32, 1, 'M', "
             "'M-KIR-S', 5)");
        // station lines in TL and USD, receipts of 12 and 18, and a deleted receipt
        int no = 0;
        for (const char* pb : {"TL", "USD"}) {
            ++no;
            exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) values "
                 "(:n, :t, 'DIKIM', 'F1', 0)", {{"n", no}, {"t", gun.addDays(no)}});
            exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, modelkod, stokkod, miktar, bmiktar, "
                 "birimfiyat, parabirimi, kokueno, kokuesirano) values (:n, 1, 'M', 'M-KIR-S', 10, 10, 2, :pb, 31, 1)",
                 {{"n", no}, {"pb", pb}});
        }
        int r = 0;
        for (double m : {12.0, 18.0, 99.0}) {
            ++r;
            // The amount picks the flag: 12 and 18 are stored as live, while 99 is above 50 and
            // gets silindi 1. The dates follow the station lines, 7 to 9 April against 2 and 3
            // April.
            exec("insert into sss_hr_basuretimdenmalgiris (hareketno, tarih, silindi) values (:n, :t, :s)",
                 {{"n", r}, {"t", gun.addDays(5 + r)}, {"s", m > 50 ? 1 : 0}});
            exec("insert into sss_hr_deturetimdenmalgiris (hareketno, sirano, modelkod, stokkod, miktar, kokueno, "
                 "kokuesirano, birimfiyat) values (:n, 1, 'M', 'M-KIR-S', :m, 31, 1, 0)",
                 {{"n", r}, {"m", m}});
        }
    }
};

TEST_F(UretimTakipTest, ModelinEmirleriVeHareketleri)
{
    // Has to outlive the calls below, because lastShown is read from it after the form has shown a
    // message.
    DialogScript d;
    TFUretimTakip f;
    f.show();
    f.EdtStokKod->setText(QStringLiteral("M"));
    f.Goster();
    ASSERT_EQ(f.mt->rowCount(), 2);   // one order, two sales orders; the deleted order never shows
    EXPECT_EQ(f.mt->value(0, QStringLiteral("HareketNo")).toInt(), 31);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("SiraNo")).toInt(), 2);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("StokUnvan")).toString(), QStringLiteral("Kazak M"));
    f.dbgTV->setCurrentRow(0);
    f.dbgTVCellDblClick();
    // Two station lines and two live receipts make 4; the deleted receipt would make it 5.
    ASSERT_EQ(f.mt1->rowCount(), 4);
    EXPECT_EQ(f.mt1->value(0, QStringLiteral("TabloAdi")).toString(), QStringLiteral("IST"));
    EXPECT_EQ(f.mt1->value(1, QStringLiteral("TabloAdi")).toString(), QStringLiteral("IST"));
    EXPECT_EQ(f.mt1->value(2, QStringLiteral("IstasyonKod")).toString(), QStringLiteral("URETIM"));
    EXPECT_DOUBLE_EQ(f.mt1->value(2, QStringLiteral("BitenMiktar")).toDouble(), 12);
    // BitenMiktar runs on from receipt to receipt: 12 after the first, 12 + 18 = 30 after the
    // second.
    EXPECT_DOUBLE_EQ(f.mt1->value(3, QStringLiteral("BitenMiktar")).toDouble(), 30);
    // Matches the live receipts, 12 + 18 = 30. Counting the station lines' 10 + 10 as well would
    // give 50,00.
    EXPECT_EQ(f.dbg1TV->footerText(f.dbg1TV->columnByField(QStringLiteral("BMiktar"))), QStringLiteral("30,00"));
    // Amounts in different currencies are not added together: 10 x 2 is shown once for TL and once
    // for USD. The receipts have price 0 and add nothing.
    EXPECT_EQ(f.dbg1TV->footerText(f.dbg1TV->columnByField(QStringLiteral("Tutar"))),
              QStringLiteral("20,00 TL  20,00 USD"));

    // order mode: a number that is not whole says so and leaves both grids empty
    f.rbUe->setChecked(true);
    f.EdtStokKod->setText(QStringLiteral("3x"));
    f.Goster();
    EXPECT_EQ(d.lastShown(), QStringLiteral("'3x' geçerli bir sayı değil!"));
    EXPECT_EQ(f.mt->rowCount(), 0);
    f.EdtStokKod->setText(QStringLiteral("31"));
    f.Goster();
    ASSERT_EQ(f.mt->rowCount(), 2);
    f.dbgTV->setCurrentRow(1);
    f.dbgTVCellDblClick();
    EXPECT_EQ(f.mt1->rowCount(), 4);   // every line of the order
    // an empty code empties both grids
    f.EdtStokKod->clear();
    f.Goster();
    EXPECT_EQ(f.mt->rowCount(), 0);
    // mt1 still held the 4 rows of the previous double click, so this proves that Goster clears
    // the lower grid too.
    EXPECT_EQ(f.mt1->rowCount(), 0);
    // the lower double click needs the right
    f.rbModel->setChecked(true);
    f.EdtStokKod->setText(QStringLiteral("M"));
    f.Goster();
    f.dbgTV->setCurrentRow(0);
    f.dbgTVCellDblClick();
    // The user is switched after the lower grid is loaded, so the refusal comes from the lower
    // double click itself. The next test gets a new TDm and starts as Talvo again.
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    f.dbg1TV->setCurrentRow(0);
    f.dbg1TVCellDblClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır."));
}

TEST_F(UretimTakipTest, SutunSecimiKullaniciyaGoreSaklanir)
{
    // Counts the stored column rows of the user name that the fixture's SetUp logs in with.
    const auto satir = [&] {
        return scalar("select count(*) from grid_visible where form_adi='FUretimTakip' and kullanici='Talvo'").toInt();
    };
    {
        TFUretimTakip f;
        f.show();
        // Opening the form for the first time stores one row for each column of the grid.
        EXPECT_EQ(satir(), f.dbgTV->columnCount());
        f.cbGorunen->setCurrentIndex(f.cbGorunen->findText(QStringLiteral("dbgTVSiparisNo")));
        // Acts on the column selected in cbGorunen, so the selection has to be made first.
        f.cxButton1Click();
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVSiparisNo"))->isVisible());
    }
    EXPECT_EQ(scalar("select visible from grid_visible where form_adi='FUretimTakip' and sutun_adi='dbgTVSiparisNo'").toInt(),
              0);
    // The first form is already destroyed here, so the hidden state can only come from the table.
    // An unchanged count shows that reopening adds no duplicate rows.
    TFUretimTakip ikinci;
    ikinci.show();
    EXPECT_EQ(satir(), ikinci.dbgTV->columnCount());
    EXPECT_FALSE(ikinci.dbgTV->columnByName(QStringLiteral("dbgTVSiparisNo"))->isVisible());
    EXPECT_NE(ikinci.cbGorunmeyen->findText(QStringLiteral("dbgTVSiparisNo")), -1);
}

} // namespace
