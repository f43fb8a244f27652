/*
 * Tests the two forms that bring notes into the books, the receipt TFrmSenetAlim and the issue
 * TFSenetKesim, from the proposed numbers to the stored rows. A test clicks Ekle, fills header and
 * lines, saves, and then compares messages, tables and counters with expected text. DialogScript
 * is set up before the form and collects the messages that would otherwise wait for a user. Since
 * a refused save must write nothing, the counters are compared as well as the tables. The last
 * tests open stored bordros by navigation, by typed number and by properties.
 */
#include "SenetFixture.h"
#include "cheques/ChequeScreens.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "promissory_notes/SenetAlim.h"
#include "promissory_notes/SenetKesim.h"
#include "promissory_notes/SenetTurleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace talvo;
using talvo::testing::SenetFixture;

namespace {

class SenetFormTest : public SenetFixture {
protected:
    QString hucre(TFBordroForm& f, int r, const char* alan) { return f.mt->value(r, QLatin1String(alan)).toString(); }
    // Fills the line being entered and posts it.
    void satir(TFBordroForm& f, const char* senetNo, double tutar, const QDate& vade)
    {
        // Writes into the grid's current row. Ekle opens the first row, so for a further line the
        // caller adds a row with insertRow before calling this.
        const int r = f.dbgTV->currentRow();
        f.mt->setValue(r, QStringLiteral("SenetNo"), QLatin1String(senetNo));
        f.mt->setValue(r, QStringLiteral("Vade"), vade);
        f.mt->setValue(r, QStringLiteral("Kesideci"), QStringLiteral("AHMET YILMAZ"));
        f.mt->setValue(r, QStringLiteral("Tutar"), tutar);
    }
    QStringList sayaclar()
    {
        // The order of this list is the order of the expected values: bordro, received note, own
        // note, voucher, ledger.
        QStringList out;
        for (const char* s : {"SenetBordroNo", "M_SenetBelgeNo", "K_SenetBelgeNo", "OnMhsFis", "CariHareket"})
            out << QString::number(sayacDegeri(s));
        return out;
    }
};

} // namespace

TEST_F(SenetFormTest, EkleOnTheIssueProposesNumbersWithoutReservingThem)
{
    {
        // The portfolio and Drm proposed below come from these two entries. The inner block ends
        // the IniFile before the form opens the same settings.
        IniFile ini(formsIniPath());
        ini.writeString(QStringLiteral("SenetKesim"), QStringLiteral("portfoyno"), QStringLiteral("321.01.00001"));
        ini.writeString(QStringLiteral("SenetKesim"), QStringLiteral("Drm"), QStringLiteral("3"));
    }
    DialogScript d;
    TFSenetKesim f;
    f.show();
    f.BtnEkleClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // The counter stands at 300, so 301 is a proposal, and the description is built from the same
    // number.
    EXPECT_EQ(f.EdtBordroNo->text(), "301");
    EXPECT_EQ(f.EdtAciklama->text(), QStringLiteral("301 no\"lu SKB"));
    EXPECT_TRUE(f.DSaat->text().endsWith(QStringLiteral(":00")));
    EXPECT_EQ(f.CbParaBirimi->currentText(), "TL");
    EXPECT_EQ(f.CbCk->currentText(), "Cari");
    EXPECT_EQ(f.CbTip->currentText(), "Serbest");
    EXPECT_FALSE(f.EdtSatis->isVisible());
    EXPECT_EQ(f.EdtPortfoyNo->text(), "321.01.00001");
    // The settings hold the account number alone; the name beside it is looked up in the chart of
    // accounts.
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtPortfoyNo"))->text(), QStringLiteral("BORÇ SENETLERİ"));
    EXPECT_EQ(f.cb_Drm->currentText(), "3");
    EXPECT_EQ(f.ChkDevirCeki->text(), QStringLiteral("Devir Senedi"));
    ASSERT_EQ(f.mt->rowCount(), 1);
    // a note has neither bank nor branch
    EXPECT_FALSE(f.dbgTV->columnByField(QStringLiteral("BK"))->isVisible());
    EXPECT_NE(f.dbgTV->columnByField(QStringLiteral("SenetNo")), nullptr);

    EXPECT_EQ(hucre(f, 0, "BelgeNo"), "K18");
    satir(f, "S-1", 100, TDm::GetSqlDate().addDays(30));
    ASSERT_GE(f.dbgTV->insertRow(), 0);
    EXPECT_EQ(hucre(f, 1, "BelgeNo"), "K19");
    // Overwriting K19 with K30 shows where the next number comes from: the new row gets K31, which
    // follows the number typed in the line before and not the counter's 17.
    f.mt->setValue(1, QStringLiteral("BelgeNo"), QStringLiteral("K30"));
    satir(f, "S-2", 100, TDm::GetSqlDate().addDays(30));
    ASSERT_GE(f.dbgTV->insertRow(), 0);
    EXPECT_EQ(hucre(f, 2, "BelgeNo"), "K31");
    // After three proposed lines both counters still have their starting values, since numbers are
    // taken by the save and not by Ekle.
    EXPECT_EQ(sayacDegeri("SenetBordroNo"), 300);
    EXPECT_EQ(sayacDegeri("K_SenetBelgeNo"), 17);
}

TEST_F(SenetFormTest, ALineNeedsItsNoteNumberThenAWholeDocumentNumber)
{
    DialogScript d;
    TFrmSenetAlim f;
    f.show();
    f.BtnEkleClick();
    const int r = f.dbgTV->currentRow();
    // Both numbers are empty at this point, so the message about SenetNo shows which of the two is
    // checked first.
    f.mt->setValue(r, QStringLiteral("BelgeNo"), QString());
    EXPECT_FALSE(f.dbgTV->postRow());
    EXPECT_EQ(d.lastShown(), QStringLiteral("SenetNo Girişi Zorunludur!"));
    f.mt->setValue(r, QStringLiteral("SenetNo"), QStringLiteral("55"));
    EXPECT_FALSE(f.dbgTV->postRow());
    EXPECT_EQ(d.lastShown(), QStringLiteral("BelgeNo Girişi Zorunludur!"));
    // The leading letter is cut off before the number is read, hence 6X and not M6X in the
    // message.
    f.mt->setValue(r, QStringLiteral("BelgeNo"), QStringLiteral("M6X"));
    EXPECT_FALSE(f.dbgTV->postRow());
    EXPECT_EQ(d.lastShown(), QStringLiteral("'6X' geçerli bir tam sayı değil."));
    f.mt->setValue(r, QStringLiteral("BelgeNo"), QStringLiteral("M61"));
    // The line passes although the test has entered neither Kesideci nor Tutar; an empty Kesideci
    // is reported by the save, as a later test shows.
    EXPECT_TRUE(f.dbgTV->postRow());
}

TEST_F(SenetFormTest, AReceiptPostsVoucherLedgerAndMatchingRowsPerNote)
{
    DialogScript d;
    TFrmSenetAlim f;
    f.show();
    f.BtnEkleClick();
    f.EdtPortfoyNo->setText(QStringLiteral("121.01.00002"));
    ASSERT_TRUE(f.alanCikis(QStringLiteral("EdtPortfoyNo")));
    f.EdtCariNo->setText(QStringLiteral("M0007"));
    ASSERT_TRUE(f.alanCikis(QStringLiteral("EdtCariNo")));
    f.EdtAciklama->setText(QStringLiteral("Haziran"));
    f.cb_Drm->setCurrentText(QStringLiteral("1"));
    // The due date is counted from the database's current date, so it stays later than the
    // document date on whatever day the test runs.
    const QDate vade = TDm::GetSqlDate().addDays(60);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            ASSERT_GE(f.dbgTV->insertRow(), 0);
        }
        // Amounts are 100, 200 and 300. The temporary QByteArray lives until this call ends, which
        // is long enough for the pointer handed over.
        satir(f, QByteArray::number(i + 1).constData(), 100.0 * (i + 1), vade);
    }
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.EdtBordroNo->text(), "301");
    // The id has 38 characters: a GUID of 36 with its two braces. Voucher 41 follows the counter's
    // 40.
    EXPECT_EQ(satirlar("select senettip, geldigikartno, gittigikartno, link_onmhsfisno, flg_devir, char_length(id) "
                       "from om_hr_bassenet where bordrono = 301"),
              QStringList{"0 M0007 121.01.00002 41 0 38"});
    EXPECT_EQ(satirlar("select belgeno, senetno, sonyerno, sonyerhesapno, link_carihareketno, ilkyerhesapno, sondurum "
                       "from om_hr_detsenetgiris where bordrono = 301 order by sirano"),
              (QStringList{"M61 1 PORTFOY 121.01.00002 902 121.01.00002 1",
                           "M62 2 PORTFOY 121.01.00002 904 121.01.00002 1",
                           "M63 3 PORTFOY 121.01.00002 906 121.01.00002 1"}));
    EXPECT_EQ(satirlar("select origintablo, origintip, originid, ttm from om_hr_basfis where hareketno = 41"),
              QStringList{"SENET SENETALIM 301 MAHSUP"});
    // A note gives two voucher lines, the debit on the portfolio and the credit on the customer's
    // account; the first note's pair is checked. The debit text starts with the name of the
    // customer's account cut to 16 characters, then the typed description.
    EXPECT_EQ(satirlar("select sirano, hesapno, borctutar, alacaktutar, aciklama from om_hr_detfis where hareketno = 41 "
                       "and sirano <= 2 order by sirano"),
              (QStringList{QStringLiteral("1 121.01.00002 100 0 ÖZGÜR GİYİM TİCA Haziran"),
                           QStringLiteral("2 120.01.00007 0 100 Haziran")}));
    // The ledger numbers go up by two from note to note, 902, 904 and 906, and are the same ones
    // the note rows carry as their link.
    EXPECT_EQ(satirlar("select hareketno, alacak, origintablo, originid from om_hr_carihareket order by hareketno"),
              (QStringList{"902 100 SENETALIM 301", "904 200 SENETALIM 301", "906 300 SENETALIM 301"}));
    EXPECT_EQ(satirlar("select alacakhareketno, parabirimi from om_hr_detcarihareket order by 1"),
              (QStringList{"902 TL", "904 TL", "906 TL"}));
    // Three received notes move the M counter from 60 to 63, while the K counter stays at 17
    // because no own note was issued.
    EXPECT_EQ(sayaclar(), (QStringList{"301", "63", "17", "41", "907"}));
    EXPECT_EQ(IniFile(formsIniPath()).readString(QStringLiteral("SenetAlim"), QStringLiteral("PortfoyNo")),
              "121.01.00002");

    // read back by the number, the notes' own columns
    ASSERT_TRUE(f.KayitOku(301));
    EXPECT_EQ(hucre(f, 2, "SenetNo"), "3");
    EXPECT_EQ(hucre(f, 2, "Kesideci"), QStringLiteral("AHMET YILMAZ"));
}

TEST_F(SenetFormTest, TheReceiptSaveRefusesEmptyNotesAndEarlyDueDatesWritingNothing)
{
    DialogScript d;
    TFSenetKesim f;
    f.show();
    f.BtnEkleClick();
    f.EdtPortfoyNo->setText(QStringLiteral("321.01.00001"));
    f.EdtCariNo->setText(QStringLiteral("S0020"));
    f.cb_Drm->setCurrentText(QStringLiteral("1"));
    // The date is read day first, 5 June 2025. The due date of 4 June is one day early, 5 June is
    // the same day and allowed, and 20 May is early again.
    f.DTarih->setText(QStringLiteral("05/06/2025"));
    satir(f, "A", 10, QDate(2025, 6, 4));
    ASSERT_GE(f.dbgTV->insertRow(), 0);
    satir(f, "B", 10, QDate(2025, 6, 5));
    ASSERT_GE(f.dbgTV->insertRow(), 0);
    satir(f, "C", 10, QDate(2025, 5, 20));
    const QStringList once = sayaclar();
    f.BtnKaydetClick();
    // The message gathers the early lines instead of stopping at the first: K18 and K20 are named,
    // K19 is not.
    EXPECT_EQ(d.lastShown(),
              QStringLiteral("\nK18\nK20\n Numaralı Senetlerin Vade Tarihleri Senet Tarihlerinden Küçük"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(sayaclar(), once);
    EXPECT_EQ(scalar("select count(*) from om_hr_bassenet").toInt(), 0);

    // Both early dates are put right first, so the emptied Kesideci is the remaining reason for a
    // refusal.
    f.mt->setValue(0, QStringLiteral("Vade"), QDate(2025, 7, 1));
    f.mt->setValue(2, QStringLiteral("Vade"), QDate(2025, 7, 1));
    f.mt->setValue(2, QStringLiteral("Kesideci"), QString());
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Kesideci Girilmeyen Kalemler Mevcut!"));
    EXPECT_EQ(scalar("select count(*) from om_hr_bassenet").toInt(), 0);
}

TEST_F(SenetFormTest, TheOpenerRefusesWithoutTheFormRight)
{
    // The user name is changed to one without the form right before the opener is called; the
    // opener returns false and shows the message.
    dm->glbKullaniciAdi = QStringLiteral("Ayse");
    DialogScript d;
    EXPECT_FALSE(cekBordrosuAc(*senetTuru(8), {}));
    EXPECT_EQ(d.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
}

TEST_F(SenetFormTest, NavigationStepsThroughLiveReceiptsAndDeletedOnesEmptyTheForm)
{
    // Hides the fixture's bordro within this test and writes headers without note lines, which is
    // enough for stepping and typed numbers.
    const auto bordro = [&](qint64 no, int tip, int silindi) {
        exec("insert into om_hr_bassenet (id, bordrono, senettip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, "
             "parabirimi, karsiliksiz, drm, link_onmhsfisno, kur1, kur2, kur3, silindi) values ('{A}', :no, :tip, 'M0007', "
             "'121.01.00002', :d, :d, '10:00:00', 'TL', '0', '1', '0', 28, 30.5, 35, :sil)",
             {{"no", no}, {"tip", tip}, {"d", QDate(2026, 12, 1)}, {"sil", silindi}});
    };
    // Live receipts are 3, 8 and 15. Number 12 is a deleted receipt lying between two live ones,
    // and 13 is a deleted bordro of kind 9.
    for (const auto& [no, tip, silindi] : {std::tuple{3, 0, 0}, {8, 0, 0}, {15, 0, 0}, {12, 0, 1}, {13, 9, 1}})
        bordro(no, tip, silindi);
    DialogScript d;
    TFrmSenetAlim f;
    f.show();
    f.Gez(0);
    EXPECT_EQ(f.EdtBordroNo->text(), "3");
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.Gez(2);
    EXPECT_EQ(f.EdtBordroNo->text(), "8");
    // The first of these steps goes from 8 to 15 and passes over the deleted 12; the second finds
    // nothing further and stays at 15.
    f.Gez(2);
    f.Gez(2);
    EXPECT_EQ(f.EdtBordroNo->text(), "15");
    f.Gez(3);
    EXPECT_EQ(f.EdtBordroNo->text(), "15");
    // a stored bordro keeps its own rates
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 30.5);

    // Ekle puts the form in add mode again, the state in which a typed number is looked up.
    f.BtnEkleClick();
    f.EdtBordroNo->setText(QStringLiteral("12"));
    f.EdtBordroNoExit(true);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);

    TFSenetKesim k;
    k.show();
    k.BtnEkleClick();
    k.EdtBordroNo->setText(QStringLiteral("13"));
    k.EdtBordroNoExit(true);
    // Unlike the receipt, which a deleted number empties, the issue form stays in add mode for the
    // deleted bordro of kind 9.
    EXPECT_EQ(k.glbDurum, TFBaseHareket::Ekle);
}

TEST_F(SenetFormTest, TheHubsPresetPropertiesOpenTheStoredReceiptWithItsRates)
{
    exec("insert into om_hr_bassenet (id, bordrono, senettip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, "
         "parabirimi, karsiliksiz, drm, link_onmhsfisno, kur1, kur2, kur3, silindi) values ('{A}', 40, 0, 'M0007', "
         "'121.01.00002', :d, :d, '10:00:00', 'TL', '0', '1', '0', 28, 30.5, 35, 0)",
         {{"d", QDate(2026, 12, 1)}});
    DialogScript d;
    TFrmSenetAlim f;
    // Both properties have to be set before show, because the bordro is already loaded when show
    // returns; the test clicks nothing itself.
    f.setProperty("DefaultHareketNo", QStringLiteral("40"));
    f.setProperty("oc", true);
    f.show();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtBordroNo->text(), "40");
    // The three rates come from kur1, kur2 and kur3 of the stored header, in the order USD, EUR,
    // GBP.
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 28);
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 30.5);
    EXPECT_DOUBLE_EQ(f.IslemKurGbp, 35);
    EXPECT_TRUE(f.onAyar.oc);
}
