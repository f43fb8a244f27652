/*
 * Drives the cheque receipt form against a test database and reads back the rows, counters and
 * messages that a save, change or delete leaves. SetUp seeds the accounts and counters from which
 * the expected numbers follow, doldur fills the form, the button handlers are called, and SQL
 * queries check the outcome. Tests of refused or failed saves take a durum() snapshot first and
 * compare it afterwards. The two concurrency tests leave the form out and hand the receipts built
 * by cekAlimi to two workstations saving into one database. One test works through the form with
 * key presses only.
 */
#include "CekFixture.h"
#include "IkiIstasyon.h"
#include "cheques/BordroKayit.h"
#include "cheques/CekAlimi.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/GridKeys.h"
#include "shell/tests/KlavyeArama.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <thread>

using namespace talvo;
using talvo::testing::GridKeys;
using talvo::testing::KlavyeArama;
using talvo::testing::showActive;
using talvo::testing::tabUntil;
using talvo::testing::typeText;
using talvo::testing::CekFixture;
using talvo::testing::SecenPencere;

namespace {

// Fixture for the receipt tests: known cards and counters, plus helpers that fill the form and
// turn database rows into strings that compare in one EXPECT_EQ.
class CekAlimKayitTest : public CekFixture {
protected:
    // The base fixture is set up first because the inserts below go into the database it provides.
    void SetUp() override
    {
        CekFixture::SetUp();
        // The account title is longer than the card's name, so the voucher texts show which one
        // was used: they carry this title cut to 16 characters, "ÖZGÜR GİYİM TİCA".
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('120.01.00007', 'ÖZGÜR GİYİM TİCARET', 1, 1)");
        kart("120", "0007", "120.01.00007", "TL", "ÖZGÜR GİYİM");
        // This card has no accounting account on purpose; the checks test uses it as S0052 to get
        // its save refused.
        kart("320", "0052", "", "TL", "BOŞ HESAP");
        // A counter holds the last number used, so the first save takes bordro 78, cheques M121
        // onwards and voucher 61. The ledger counter moves differently: with n cheques the rows
        // get old+2, old+4 and so on, and the counter ends at old+2n+1. Two cheques from 250 give
        // 252 and 254 and leave 255.
        sayac("BordroNo", 77);
        sayac("M_BelgeNo", 120);
        sayac("OnMhsFis", 60);
        sayac("CariHareket", 250);
    }
    // The form in Ekle with the header of a TL receipt from M0007 into 101.01.00002 and one line per amount.
    void doldur(TFrmCekAlimi& f, QList<double> tutarlar, const char* cari = "M0007")
    {
        // Ekle must come first: it puts the form into entry mode and opens the line that the first
        // amount goes into.
        f.BtnEkleClick();
        f.EdtPortfoyNo->setText(QStringLiteral("101.01.00002"));
        f.EdtCariNo->setText(QLatin1String(cari));
        // setText moves no focus, so the leave handling of the account field is called by name. It
        // fills in what depends on the account, such as its currency in the lines.
        f.alanCikis(QStringLiteral("EdtCariNo"));
        f.EdtAciklama->setText(QStringLiteral("Mayıs tahsilatı"));
        f.cb_Drm->setCurrentText(QStringLiteral("1"));
        f.DTarih->setText(TDm::GetSqlDate().toString(QStringLiteral("dd/MM/yyyy")));
        // The first amount uses the line Ekle has opened; further ones insert their own. With an
        // empty list that opening line stays as it is.
        for (qsizetype i = 0; i < tutarlar.size(); ++i) {
            if (i > 0) {
                // A failed ASSERT here returns from this helper only, not from the calling test.
                ASSERT_GE(f.dbgTV->insertRow(), 0);
            }
            const int r = f.dbgTV->currentRow();
            f.mt->setValue(r, QStringLiteral("CekNo"), QStringLiteral("C%1").arg(i + 1));
            f.mt->setValue(r, QStringLiteral("BK"), QStringLiteral("B01"));
            f.mt->setValue(r, QStringLiteral("SK"), QStringLiteral("S1"));
            f.mt->setValue(r, QStringLiteral("HesapNo"), QStringLiteral("TR11"));
            // Due 30 days after the receipt's date, which keeps the line clear of the check on due
            // dates before the cheque date.
            f.mt->setValue(r, QStringLiteral("Vade"), TDm::GetSqlDate().addDays(30));
            f.mt->setValue(r, QStringLiteral("Tutar"), tutarlar[i]);
        }
    }
    // Gives one string per voucher line in sirano order: number, account, debit, credit and the
    // text. The brackets keep a leading blank in the text visible.
    QStringList fisSatirlari(qint64 fis)
    {
        QStringList out;
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select sirano, hesapno, borctutar, alacaktutar, aciklama from om_hr_detfis where hareketno = :h order by sirano"));
        q.bind(QStringLiteral("h"), fis).exec();
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4 [%5]")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            q.value(4).toString());
        return out;
    }
    // Order matters to the callers' expected lists: bordro, cheque document, voucher, ledger.
    QStringList sayaclar()
    {
        return {QString::number(sayacDegeri("BordroNo")), QString::number(sayacDegeri("M_BelgeNo")),
                QString::number(sayacDegeri("OnMhsFis")), QString::number(sayacDegeri("CariHareket"))};
    }
    // Everything a receipt's save or delete may write.
    QStringList durum()
    {
        // The counters are part of the snapshot, so a failed save that used up a number shows as a
        // difference too. From the tables only row counts are taken, and for headers and ledger
        // rows only those not marked deleted.
        QStringList out = sayaclar();
        for (const char* sql : {"select count(*) from om_hr_bascek where silindi = 0", "select count(*) from om_hr_detcekgiris",
                                "select count(*) from om_hr_basfis", "select count(*) from om_hr_detfis",
                                "select count(*) from om_hr_carihareket where silindi = 0",
                                "select count(*) from om_hr_detcarihareket", "select count(*) from silinenkayitlar"})
            out << scalar(sql).toString();
        return out;
    }
};

} // namespace

// Follows one save of two cheques through each table it writes. The numbers tie the tables
// together: header 78 points to voucher 61, and each cheque line points to its own ledger row.
TEST_F(CekAlimKayitTest, ANewReceiptPostsItsChequesVoucherLedgerAndCounters)
{
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    doldur(f, {400, 600});
    f.BtnKaydetClick();
    // The state goes back to Gozat only after a successful save; the dialogs shown are printed
    // because they carry the reason for a failure.
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.EdtBordroNo->text(), "78");
    EXPECT_EQ(f.EdtAciklama->text(), QStringLiteral("Mayıs tahsilatı"));
    EXPECT_EQ(satirlar("select link_onmhsfisno, geldigikartno, gittigikartno, cektip, drm, flg_devir from om_hr_bascek "
                       "where bordrono = 78"),
              QStringList{"61 M0007 101.01.00002 0 1 0"});
    EXPECT_EQ(scalar("select char_length(id) from om_hr_bascek where bordrono = 78").toInt(), 38);
    // Each cheque has its own document number and its own ledger link, 252 for M121 and 254 for
    // M122. First and last place are both the portfolio, since the cheques have not moved yet.
    EXPECT_EQ(satirlar("select belgeno, sonyerno, sonyerhesapno, link_carihareketno, ilkyerhesapno, sondurum, sonbordrono "
                       "from om_hr_detcekgiris where bordrono = 78 order by sirano"),
              (QStringList{"M121 PORTFOY 101.01.00002 252 101.01.00002 1 78",
                           "M122 PORTFOY 101.01.00002 254 101.01.00002 1 78"}));
    // Two voucher lines per cheque: the portfolio is debited and the customer's account credited
    // with the same amount, so the voucher balances at 1000. The credit lines' text has no title,
    // only the blank before the description.
    EXPECT_EQ(fisSatirlari(61), (QStringList{QStringLiteral("1 101.01.00002 400 0 [ÖZGÜR GİYİM TİCA Mayıs tahsilatı]"),
                                             QStringLiteral("2 120.01.00007 0 400 [ Mayıs tahsilatı]"),
                                             QStringLiteral("3 101.01.00002 600 0 [ÖZGÜR GİYİM TİCA Mayıs tahsilatı]"),
                                             QStringLiteral("4 120.01.00007 0 600 [ Mayıs tahsilatı]")}));
    EXPECT_EQ(satirlar("select origintablo, origintip, originid, ttm from om_hr_basfis where hareketno = 61"),
              QStringList{"CEK CEKALIM 78 MAHSUP"});
    EXPECT_EQ(satirlar("select hareketno, alacak, borc, origintablo, originid, carino from om_hr_carihareket "
                       "order by hareketno"),
              (QStringList{"252 400 0 CEKALIM 78 M0007", "254 600 0 CEKALIM 78 M0007"}));
    // The matching rows hang on the ledger rows by number, one per cheque.
    EXPECT_EQ(satirlar("select alacakhareketno, tutar, parabirimi from om_hr_detcarihareket order by alacakhareketno"),
              (QStringList{"252 400 TL", "254 600 TL"}));
    // Bordro and voucher counters moved by one, the document counter by two, and the ledger
    // counter by 2*2+1 to 255.
    EXPECT_EQ(sayaclar(), (QStringList{"78", "122", "61", "255"}));
    // The portfolio and Drm of the saved receipt are also found in the forms ini file.
    const IniFile ini(formsIniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("CekAlim"), QStringLiteral("PortfoyNo")), "101.01.00002");
    EXPECT_EQ(ini.readString(QStringLiteral("CekAlim"), QStringLiteral("Drm")), "1");
}

// A change keeps the bordro's identity and its cheque numbers but replaces its postings: the old
// voucher is deleted, the old ledger rows are marked deleted, and new ones get fresh numbers.
TEST_F(CekAlimKayitTest, AChangeWritesTheBordroAnewAndCarriedOverWritesNoPostings)
{
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    doldur(f, {400, 600});
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // Kept to prove below that a change retains the header's id.
    const QString id = scalar("select id from om_hr_bascek where bordrono = 78").toString();

    // Değiştir, then Vazgeç: nothing written
    const QStringList once = durum();
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.BtnVazgecClick();
    EXPECT_EQ(durum(), once);

    // the 600 cheque removed
    ASSERT_TRUE(f.KayitOku(78));
    // The receipt was read again after Vazgeç, so the change starts from the stored lines.
    f.BtnDegistirClick();
    // Row indexes start at 0, so this removes the second line, M122 with 600.
    f.mt->removeRow(1);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(scalar("select id from om_hr_bascek where bordrono = 78").toString(), id);
    // A new voucher number is drawn, 61 to 62; voucher 61 must then be gone, or the receipt would
    // be posted twice.
    EXPECT_EQ(satirlar("select link_onmhsfisno from om_hr_bascek where bordrono = 78"), QStringList{"62"});
    EXPECT_EQ(scalar("select count(*) from om_hr_basfis where hareketno = 61").toInt(), 0);
    // Ledger rows are not erased as the voucher is: they stay with silindi set and the name of the
    // user who replaced them.
    EXPECT_EQ(satirlar("select hareketno, silindi, deluser from om_hr_carihareket where hareketno in (252, 254) "
                       "order by hareketno"),
              (QStringList{"252 1 Talvo", "254 1 Talvo"}));
    // M121 keeps its number and gets ledger row 257, which is 255+2. The blank at the end of the
    // expected string stands before an empty ilkyerhesapno column.
    EXPECT_EQ(satirlar("select belgeno, link_carihareketno, ilkyerhesapno from om_hr_detcekgiris where bordrono = 78"),
              QStringList{"M121 257 "});
    EXPECT_EQ(satirlar("select alacakhareketno from om_hr_detcarihareket"), QStringList{"257"});
    // The bordro and document counters stand still because no new receipt or cheque arose; the
    // voucher goes to 62 and the ledger to 255+2*1+1 = 258.
    EXPECT_EQ(sayaclar(), (QStringList{"78", "122", "62", "258"}));

    // carried over: the voucher and ledger rows go, none are written; and back
    f.BtnDegistirClick();
    f.ChkDevirCeki->setChecked(true);
    f.BtnKaydetClick();
    // A link of 0 means that there is no voucher; the cheque's ledger link below follows the same
    // rule.
    EXPECT_EQ(satirlar("select link_onmhsfisno, flg_devir from om_hr_bascek where bordrono = 78"), QStringList{"0 1"});
    EXPECT_EQ(scalar("select count(*) from om_hr_basfis").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket where silindi = 0").toInt(), 0);
    EXPECT_EQ(satirlar("select link_carihareketno from om_hr_detcekgiris where bordrono = 78"), QStringList{"0"});
    f.BtnDegistirClick();
    f.ChkDevirCeki->setChecked(false);
    f.BtnKaydetClick();
    // Voucher 63 follows directly on 62, so the save as carried over used up no voucher number.
    EXPECT_EQ(satirlar("select link_onmhsfisno, flg_devir from om_hr_bascek where bordrono = 78"), QStringList{"63 0"});
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket where silindi = 0").toInt(), 1);
}

// The counters and the rows must be written in one unit: when the header insert fails, the numbers
// already drawn have to come back as well.
TEST_F(CekAlimKayitTest, AFailedNewReceiptLeavesNothingAndKeepsTheInput)
{
    // another kind already holds the number the save draws: the header insert fails
    exec("insert into om_hr_bascek (bordrono, cektip, silindi) values (78, 5, 0)");
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    doldur(f, {400, 600});
    // Taken after the blocking header is in, so that row counts on both sides of the comparison.
    const QStringList once = durum();
    f.BtnKaydetClick();
    // Only the start of the message is compared, because what follows it is the text of the
    // failure itself.
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << d.lastShown().toStdString();
    EXPECT_EQ(durum(), once);
    // Still in Ekle with both lines, so the user can save again without retyping.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mt->rowCount(), 2);
}

// Every refusal must leave the form in Ekle and the database as it was.
TEST_F(CekAlimKayitTest, TheChecksStopTheSaveInOrderWithTheirFocus)
{
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    const QStringList once = durum();
    // One way to spoil a correctly filled form, with the exact message the save must then show.
    struct Case {
        std::function<void()> boz;
        QString mesaj;
    };
    const Case cases[] = {
        {[&] { f.EdtPortfoyNo->clear(); }, QStringLiteral("Portfoy Giriniz!")},
        {[&] { f.EdtCariNo->clear(); }, QStringLiteral("CariNo Giriniz!")},
        {[&] { f.CbParaBirimi->setCurrentIndex(-1); }, QStringLiteral("ParaBirimi Giriniz!")},
        {[&] { f.cb_Drm->setCurrentIndex(-1); }, QStringLiteral("Drm Giriniz!")},
        {[&] { f.IslemKurGbp = 0; }, QStringLiteral("Seçilen tarihteki kur tanımlı değil!")},
        {[&] { f.mt->setValue(1, QStringLiteral("Vade"), TDm::GetSqlDate().addDays(-1)); },
         QStringLiteral("\nM122\n Numaralı Ceklerin Vade Tarihleri Cek Tarihlerinden Küçük")},
        {[&] { f.mt->setValue(0, QStringLiteral("Tutar"), 0.0); }, QStringLiteral("1. satır: Tutar sıfırdan büyük olmalı.")},
        {[&] { f.EdtCariNo->setText(QStringLiteral("M9999")); }, QStringLiteral("Girilen Kod Geçerli Değil!")},
    };
    for (const Case& c : cases) {
        // Filled anew for each case; otherwise the damage done by the previous one would still be
        // there and its message would come first.
        doldur(f, {400, 600});
        c.boz();
        // Without this a save that showed nothing would still pass on an older message.
        d.clearShown();
        f.BtnKaydetClick();
        EXPECT_EQ(d.lastShown(), c.mesaj);
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    }
    // a supplier without a pre-accounting account is named
    doldur(f, {400}, "S0052");
    // The message need only contain the card's code, so the user knows which account lacks its
    // accounting number.
    f.BtnKaydetClick();
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("S0052"))) << d.lastShown().toStdString();
    // "Satışa Dair" with a sale number that is no number fails inside the save
    doldur(f, {400});
    f.CbTip->setCurrentIndex(1);
    f.EdtSatis->setText(QStringLiteral("47x"));
    f.BtnKaydetClick();
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!"))) << d.lastShown().toStdString();
    // One comparison covers the refused saves above together: none of them wrote a row or used up
    // a number.
    EXPECT_EQ(durum(), once);
}

// The new line the bordro opens with takes the account's currency when the account is left:
// it is still no cheque. Without a numbered line the save says there is none; with one, an
// untouched line is dropped and a half-typed one meets the line check.
TEST_F(CekAlimKayitTest, ALineWithoutAChequeIsNoLineEvenAfterTheAccountGaveItsCurrency)
{
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    // Serves all refused cases below, which is why the one case that saves has to stay last.
    const QStringList once = durum();
    // Describes the lines before the new one, what is typed into the new one, and what must come
    // of the save.
    struct Case {
        QList<double> cekler;                          // full lines before the new one
        std::function<void(int row)> yeni;             // what the new line gets typed
        QString mesaj;                                 // empty: saved
        // Lines in the grid after the save was tried, whether it succeeded or not.
        int kalanSatir;
    };
    const auto hic = [](int) {};
    // With no full line, an untouched new line is dropped and 0 remain, while one with only an
    // amount stays as 1 although it does not count as a cheque. After a full line, a typed bank
    // makes the new line incomplete and both stay; left untouched it is dropped and the 400 cheque
    // is saved alone.
    const Case cases[] = {
        {{}, hic, QStringLiteral("Cek Eklemeden Devam Edemezsiniz!"), 0},
        {{}, [&](int r) { f.mt->setValue(r, QStringLiteral("Tutar"), 250.0); },
         QStringLiteral("Cek Eklemeden Devam Edemezsiniz!"), 1},
        {{400}, [&](int r) { f.mt->setValue(r, QStringLiteral("BK"), QStringLiteral("B02")); },
         QStringLiteral("CekNo Girişi Zorunludur!"), 2},
        {{400}, hic, QString(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mesaj.toStdString());
        // EUR: leaving the account writes its currency into the lines, the new one too
        doldur(f, c.cekler, "M0005");
        // With no full lines the line opened by Ekle is itself the new one, so nothing is
        // inserted.
        if (!c.cekler.isEmpty()) {
            ASSERT_GE(f.dbgTV->insertRow(), 0);
        }
        const int r = f.dbgTV->currentRow();
        // The account is left a second time because the line just inserted was not there at the
        // first; now it gets the currency as well.
        f.alanCikis(QStringLiteral("EdtCariNo"));
        ASSERT_EQ(f.mt->value(r, QStringLiteral("CariPB")).toString(), QStringLiteral("EUR"));
        c.yeni(r);
        // Copied before the save, to show later that a refused save changes nothing in the line.
        const QVariantList yazilan = f.mt->rowValues(r);
        d.clearShown();
        f.BtnKaydetClick();
        if (c.mesaj.isEmpty()) {
            ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
            EXPECT_EQ(scalar("select count(*) from om_hr_detcekgiris where bordrono = 78").toInt(), 1);
        } else {
            // The whole list is compared, so a second dialog after the first would fail the test.
            EXPECT_EQ(d.shown(), QStringList{c.mesaj});
            EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
            EXPECT_EQ(durum(), once);
        }
        EXPECT_EQ(f.mt->rowCount(), c.kalanSatir);
        // what was typed into the line stays for the user to finish
        if (c.kalanSatir > c.cekler.size()) {
            // Reached only where the new line survives, that is in the two cases with something
            // typed into it.
            EXPECT_EQ(f.mt->rowValues(r), yazilan);
        }
    }
}

// A cheque that has moved on blocks its receipt at two points: when the button is pressed, from
// what the form has read, and again during the save or delete, from what the database holds by
// then.
TEST_F(CekAlimKayitTest, MovedOnChequesStopChangeAndDeleteAndTheDayLimitStopsChangesOnly)
{
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    doldur(f, {400, 600});
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // another workstation moves M122 on meanwhile
    exec("update om_hr_detcekgiris set sondurum = 0, iadebordrono = 90 where belgeno = 'M122'");
    // Taken after the other workstation's update, so it shows only what this form writes.
    const QStringList once = durum();
    // The form was opened for change while M122 was still free, so only a check against the
    // database at save time can refuse this.
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Hareket Görmüş Çekler Var Değiştirilemez!"));
    EXPECT_EQ(durum(), once);

    // read back, the moved cheque shows: the change is refused at once, the delete too
    ASSERT_TRUE(f.KayitOku(78));
    // Needed here because the same message was shown just before; an old one would hide a missing
    // refusal.
    d.clearShown();
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Hareket Görmüş Çekler Var Değiştirilemez!"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Hareket Görmüş Çekler Var Silinemez!"));
    // moved after the delete's own look: the transaction's check refuses it, not even a log row
    exec("update om_hr_detcekgiris set sondurum = 1, iadebordrono = 0 where belgeno = 'M122'");
    ASSERT_TRUE(f.KayitOku(78));
    // Done after the receipt was read, so the form still sees the cheque as free and goes on to
    // ask for confirmation, which is answered with Yes.
    exec("update om_hr_detcekgiris set sonlink_carihareketno = '999' where belgeno = 'M121'");
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Hareket Görmüş Çekler Var Silinemez!"));
    // The row count of silinenkayitlar is in the snapshot, so a log row written before the refusal
    // would show here.
    EXPECT_EQ(durum(), once);

    // the day limit: 8 days ahead cannot be changed, 6 days back can
    exec("update om_hr_detcekgiris set sonlink_carihareketno = '0' where belgeno = 'M121'");
    // The limit is 7 days: a receipt dated 8 days from today lies outside it and one dated 6 days
    // back lies within.
    dm->FlgEntegreGun = 7;
    for (const auto& [gun, acilir] : {std::pair{8, false}, {-6, true}}) {
        exec("update om_hr_bascek set dtarih = :t where bordrono = 78", {{"t", TDm::GetSqlDate().addDays(gun)}});
        // The date was changed in the database only, so the receipt is read again before the
        // button is tried.
        ASSERT_TRUE(f.KayitOku(78));
        d.clearShown();
        f.BtnDegistirClick();
        EXPECT_EQ(f.glbDurum == TFBaseHareket::Degistir, acilir) << gun;
        if (!acilir) {
            EXPECT_EQ(d.lastShown(), QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
        }
        // Leaves the change mode that the accepted case opened.
        f.BtnVazgecClick();
    }
}

// Covers what a user with limited rights can reach. Bordro 31 lies in a permitted cheque card, 33
// is deleted and 34 lies in another card; 78 is entered in the test itself.
TEST_F(CekAlimKayitTest, NavigationKeepsToLiveBordrosWithinTheRightsAndTheDeleteTakesThePostingsBack)
{
    alim(31, "101.01.00001", "M0005", "TL", {{"M31", 1}});
    alim(33, "101.01.00001", "M0005", "TL", {{"M33", 1}}, 30, 33, 39, 1);
    alim(34, "101.01.00002", "M0005", "TL", {{"M34", 1}});
    // Gives bordro 31 the despatch number on which the second form is opened further down.
    exec("update om_hr_bascek set shn = 4711, ht = 1 where bordrono = 31");
    // From here on the user is no longer unrestricted: only cheque card 101.01.00001 is allowed.
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    dm->CekRoot = 0;
    dm->SLCekKartYetki = {QStringLiteral("101.01.00001")};
    exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values ('ayse', 172211, '1', '1', '1', '1')");
    dm->FillYetki();

    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    // Filled by hand, since doldur uses portfolio 101.01.00002, which this user may not use.
    f.BtnEkleClick();
    f.EdtPortfoyNo->setText(QStringLiteral("101.01.00001"));
    f.EdtCariNo->setText(QStringLiteral("M0007"));
    f.cb_Drm->setCurrentText(QStringLiteral("1"));
    f.DTarih->setText(TDm::GetSqlDate().toString(QStringLiteral("dd/MM/yyyy")));
    const int r = f.dbgTV->currentRow();
    // The QVariant in the first pair sets the type for the whole list, so text, number and date
    // can stand side by side.
    for (const auto& [alan, deger] : {std::pair{"CekNo", QVariant("9")}, {"BK", "B01"}, {"SK", "S1"}, {"HesapNo", "T"},
                                      {"Tutar", 50.0}, {"Vade", TDm::GetSqlDate().addDays(5)}})
        f.mt->setValue(r, QLatin1String(alan), deger);
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!")) << "M0007 is outside the user's accounts";
    // The permitted accounts are given as an SQL condition. Once M0007 is in it, the same input is
    // saved by a second click without being typed again.
    dm->CariYetkim = QStringLiteral(" kartno in ('M0005', 'M0007') ");
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    ASSERT_EQ(f.EdtBordroNo->text(), "78");

    f.dxBarLargeButton1->click();
    EXPECT_EQ(f.EdtBordroNo->text(), "31");
    // The service gives the same list the buttons walk: live bordros in permitted cards, in
    // ascending order.
    EXPECT_EQ(BordroService(*dm, *cekTuru(0)).numaralar(), (QList<qint64>{31, 78}));
    EXPECT_TRUE(f.dxBarLargeButton3->isEnabled());
    f.dxBarLargeButton3->click();
    EXPECT_EQ(f.EdtBordroNo->text(), "78") << "33 is deleted, 34 outside the cheque cards";
    // Pressed at the last bordro, the button stays where it is.
    f.dxBarLargeButton3->click();
    EXPECT_EQ(f.EdtBordroNo->text(), "78");
    f.dxBarLargeButton4->click();
    EXPECT_EQ(f.EdtBordroNo->text(), "31");
    f.BtnEkleClick();
    f.EdtBordroNo->setText(QStringLiteral("34"));
    // Typing the number by hand does not get round the rights: 34 is not opened and the form stays
    // in Ekle.
    f.EdtBordroNoExit(true);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);

    // opened for despatch 4711 only its bordros are walked; the lookup lists all
    TFrmCekAlimi g;
    BordroOnAyar a;
    a.SatisHesapNo = QStringLiteral("4711");
    // Set before the form is shown, so the first step already keeps to the despatch.
    g.onAyarla(a);
    g.show();
    g.dxBarLargeButton2->click();
    EXPECT_EQ(g.EdtBordroNo->text(), "31");
    // Takes the place of the lookup window: it records the queries it is given and returns the
    // preset choice.
    SecenPencere p;
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &p; };
    g.BtnEkleClick();
    p.secilen = QStringLiteral("78");
    g.EdtBordroNoButtonClick();
    // The lookup's query has no condition on shn, so 78 can be chosen although it does not belong
    // to despatch 4711.
    EXPECT_FALSE(p.sorgular.value(0).contains(QStringLiteral("shn")));
    EXPECT_EQ(g.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(g.EdtBordroNo->text(), "78");

    // the delete: header marked, one log row, voucher and matching rows gone, ledger rows marked, positions kept
    d.answer(DlgButton::Yes);
    g.BtnSilClick();
    EXPECT_EQ(g.glbDurum, TFBaseHareket::Bos) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar("select silindi, deluser from om_hr_bascek where bordrono = 78"), QStringList{"1 ayse"});
    EXPECT_EQ(satirlar("select tablo, hareketno, kullaniciadi from silinenkayitlar"), QStringList{"OM_HR_BASCEK 78 ayse"});
    EXPECT_EQ(scalar("select count(*) from om_hr_basfis").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_detcarihareket").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket where silindi = 0").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekgiris where bordrono = 78").toInt(), 1);
    // Although the header row still exists, a marked receipt can no longer be read and drops out
    // of the numbers to walk.
    EXPECT_FALSE(BordroService(*dm, *cekTuru(0)).oku(78));
    EXPECT_EQ(BordroService(*dm, *cekTuru(0)).numaralar(), QList<qint64>{31});
}

// The limit is checked in the account's own currency over cheques not yet due, the new ones
// included; reaching it exactly is allowed.
TEST_F(CekAlimKayitTest, TheChequeLimitCountsUndueChequesInTheAccountCurrency)
{
    kart("120", "0008", "120.01.00008", "USD", "LİMİTLİ MÜŞTERİ");
    // The limit is 1000 USD, of which the ledger row below already takes 700.
    exec("update om_kr_mskart set ceklimiti = 1000 where kartno = '0008'");
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('120.01.00008', 'LİMİTLİ', 1, 1)");
    // undue cheques of 700 USD received earlier
    exec("insert into om_hr_carihareket (hareketno, carino, tarih, vade, drm, tip, parabirimi, dparabirimi, kur, borc, "
         "alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, dborc_eur, dalacak_eur, dborc_gbp, dalacak_gbp, silindi, "
         "karsiliksiz, origintablo, originid) values (9, 'M0008', :t, :v, '1', '1', 'USD', 'USD', 30, 0, 700, 0, 21000, "
         "0, 700, 0, 0, 0, 0, 0, '0', 'CEKALIM', '5')",
         {{"t", TDm::GetSqlDate().addDays(-3)}, {"v", TDm::GetSqlDate().addDays(40)}});
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    // At a rate of 30, 9000.30 TL are 300.01 USD and make 1000.01, which is refused; 9000 TL are
    // 300 USD and make exactly 1000, which is saved. The accepted amount comes last because the
    // change below works on that saved receipt.
    for (const auto& [tutar, kabul] : {std::pair{9000.30, false}, {9000.0, true}}) {
        doldur(f, {tutar}, "M0008");
        // Set after doldur, which would otherwise leave its own rate. The line carries a rate of
        // its own, so both are set to 30.
        f.IslemKurUsd = 30;
        f.mt->setValue(0, QStringLiteral("CariKur"), 30.0);
        d.clearShown();
        f.BtnKaydetClick();
        EXPECT_EQ(f.glbDurum == TFBaseHareket::Gozat, kabul) << tutar;
        if (!kabul) {
            EXPECT_EQ(d.lastShown(), QStringLiteral("Cek Bakiye Limit Aşımı!Kayıt Yapılamaz!"));
        }
    }
    // the saved receipt changed without new amounts counts its own cheques once
    f.BtnDegistirClick();
    d.clearShown();
    // If the stored 300 USD were counted besides the same 300 on the form, the sum would be 1300
    // and the save refused.
    f.BtnKaydetClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
}

namespace {

// A receipt from M0007 whose cheque shows the proposal M121 on either workstation.
Bordro cekAlimi(int i, int k)
{
    // The caller passes two numbers, which go into the cheque number to keep the cheques apart;
    // the second also goes into the amount.
    Bordro b;
    b.bordroNo = 78;   // both show the same proposals
    b.geldigi = QStringLiteral("M0007");
    b.gittigi = QStringLiteral("101.01.00002");
    b.tarih = b.dtarih = TDm::GetSqlDate();
    b.dsaat = QTime(10, 0);
    b.drm = QStringLiteral("1");
    // The text is built with the proposed 78. If the save draws another number the text must
    // follow it, which the next test checks.
    b.aciklama = bordroAciklamasi(*cekTuru(0), 78);
    b.kur1 = 32;
    b.kur2 = 36;
    b.kur3 = 41;
    BordroSatiri l;
    l.siraNo = 1;
    l.belgeNo = QStringLiteral("M121");
    l.cekNo = QStringLiteral("%1-%2").arg(i).arg(k);
    l.bk = QStringLiteral("B01");
    l.sk = QStringLiteral("S1");
    l.vade = b.tarih.addDays(20);
    l.tutar = 100 + k;
    l.cariPb = QStringLiteral("TL");
    l.cariKur = 1;
    b.satirlar << l;
    return b;
}

} // namespace

// All receipts offer bordro 78 and cheque M121, so the numbers can only come out different if each
// save draws its own from the counters.
TEST_F(CekAlimKayitTest, TwoWorkstationsSavingAtOnceNeverShareANumber)
{
    // Checks the database after adet receipts of one cheque each, which is why bordros, cheques
    // and vouchers must all number adet.
    const auto dogrula = [&](DbConnection& db, int adet) {
        const auto say = [&](const char* sql) { return db.scalar(QString::fromUtf8(sql)).toInt(); };
        EXPECT_EQ(say("select count(distinct bordrono) from om_hr_bascek where cektip = 0"), adet);
        EXPECT_EQ(say("select count(distinct belgeno) from om_hr_detcekgiris"), adet);
        EXPECT_EQ(say("select count(distinct link_onmhsfisno) from om_hr_bascek"), adet);
        // All rows less the distinct numbers gives the count of repeats, which must be 0.
        EXPECT_EQ(say("select count(*) - count(distinct hareketno) from om_hr_carihareket"), 0);
        EXPECT_EQ(say("select count(*) from om_hr_bascek where aciklama <> bordrono || ' no\"lu CAB'"), 0)
            << "each description follows its own number";
        // The counter must stand exactly on the highest number in use; lower, it would hand out a
        // number twice.
        EXPECT_EQ(say("select referans from referanslar where tabloadi = 'BordroNo'"),
                  say("select max(bordrono) from om_hr_bascek"));
        // The substring from position 2 drops the leading M, so that numbers and not texts are
        // compared.
        EXPECT_EQ(say("select referans from referanslar where tabloadi = 'M_BelgeNo'"),
                  say("select max(cast(substring(belgeno from 2) as integer)) from om_hr_detcekgiris"));
        // The ledger counter ends one above the last row's number, as in 254 and 255 for a single
        // receipt.
        EXPECT_EQ(say("select referans from referanslar where tabloadi = 'CariHareket'"),
                  say("select max(hareketno) from om_hr_carihareket") + 1);
    };
    constexpr int kAdet = 20;
    std::string hata[2];
    talvo::testing::ikiIstasyon(company.path(), QString(), *cekTuru(0), kAdet, cekAlimi, hata);
    // An error in either workstation ends the test here, before the counts below fail without
    // telling why.
    ASSERT_EQ(hata[0], "");
    ASSERT_EQ(hata[1], "");
    // Two workstations with 20 receipts each must leave 40.
    dogrula(dm->DbBaglanti, 2 * kAdet);
}

// Repeats the run over a server connection.
TEST_F(CekAlimKayitTest, TwoWorkstationsOnTheServerNeverShareANumber)
{
    // Comes before anything else because the rest of the test needs the server.
    TALVO_REQUIRE_FIREBIRD_SERVER();
    talvo::testing::FirebirdServer* server = talvo::testing::FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << qPrintable(talvo::testing::FirebirdServer::sharedError());
    talvo::testing::SunucuGirisi giris(*server, company.path(), *dm);
    // A reference into giris, so giris has to live as long as p is used.
    const ConnectionParams& p = giris.p;
    constexpr int kAdet = 20;
    std::string hata[2];
    talvo::testing::ikiIstasyon(p.database, p.server, *cekTuru(0), kAdet, cekAlimi, hata);
    ASSERT_EQ(hata[0], "");
    ASSERT_EQ(hata[1], "");
    // The result is read over a connection of its own, opened after both workstations have
    // finished.
    DbConnection db(QStringLiteral("kontrol"));
    db.open(p);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(distinct bordrono) from om_hr_bascek where cektip = 0")).toInt(),
              2 * kAdet);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(distinct belgeno) from om_hr_detcekgiris")).toInt(), 2 * kAdet);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) - count(distinct hareketno) from om_hr_carihareket")).toInt(), 0);
}

// A cheque receipt entered from the keyboard only: portfolio and account typed, "Devir Çeki"
// ticked with Space, the bank and branch taken with F4 in the real lookup dialog, the currency
// from the pick list, saved with F5.
TEST_F(CekAlimKayitTest, AChequeWhoseBankAndBranchAreTakenWithF4IsSavedWithKeysOnly)
{
    KlavyeArama ara;
    DialogScript ds;
    TFrmCekAlimi f;
    ASSERT_TRUE(showActive(f));
    // The focus is put in the grid first, so that F2 has a widget to go to and must work from
    // there.
    f.dbgTV->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    QLineEdit* portfoy = f.alan(QStringLiteral("EdtPortfoyNo"));
    QLineEdit* cari = f.alan(QStringLiteral("EdtCariNo"));
    ASSERT_TRUE(tabUntil(portfoy, true) || tabUntil(portfoy));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    // Typed without dots after going to the start of the field; the field itself puts them in,
    // giving 101.01.00002.
    typeText(QApplication::focusWidget(), QStringLiteral("1010100002"));
    EXPECT_EQ(portfoy->text(), QStringLiteral("101.01.00002"));
    ASSERT_TRUE(tabUntil(cari, true));
    typeText(QApplication::focusWidget(), QStringLiteral("M0007"));
    // Tab leaves the field, and only then is the account's title looked up and shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("ÖZGÜR GİYİM"));
    auto* devir = f.findChild<QCheckBox*>(QStringLiteral("ChkDevirCeki"));
    ASSERT_NE(devir, nullptr);
    ASSERT_TRUE(tabUntil(devir));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(devir->isChecked());
    ASSERT_TRUE(tabUntil(f.cb_Drm));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(f.cb_Drm->currentText(), QStringLiteral("1"));
    ASSERT_TRUE(tabUntil(f.dbgTV->view()));

    GridKeys keys(f.dbgTV);
    // A line is inserted only if there is none yet, otherwise an extra empty one would arise.
    if (f.dbgTV->currentRow() < 0)
        keys.press(Qt::Key_Insert);
    const int row = f.dbgTV->currentRow();
    ASSERT_GE(row, 0);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("CekNo")));
    keys.enter(QStringLiteral("C1"));
    // the bank: both banks listed for "B", the second one taken
    ASSERT_TRUE(keys.tabTo(QStringLiteral("BK")));
    keys.type(QStringLiteral("B"));
    // The choice is arranged before F4, because the dialog is opened and closed within that key
    // press. Counting starts at 0, so 1 is the second bank.
    ara.sec(1);
    keys.press(Qt::Key_F4);
    // Nothing left pending means that the dialog did open and used up the choice.
    EXPECT_EQ(ara.bekleyen, 0);
    EXPECT_EQ(ara.satir, 2);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("BK")).toString(), QStringLiteral("B02"));
    EXPECT_EQ(f.mt->value(row, QStringLiteral("Banka")).toString(), QStringLiteral("GARANTİ"));
    // the branch: the bank's own only
    ASSERT_TRUE(keys.tabTo(QStringLiteral("SK")));
    // With no argument the first row is taken; here it is the only one.
    ara.sec();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(ara.satir, 1);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("SK")).toString(), QStringLiteral("S9"));
    EXPECT_EQ(f.mt->value(row, QStringLiteral("Sube")).toString(), QStringLiteral("KADIKÖY"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Vade")));
    keys.enter(TDm::GetSqlDate().addDays(30).toString(QStringLiteral("dd.MM.yyyy")));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Tutar")));
    keys.enter(QStringLiteral("500"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("HesapNo")));
    keys.enter(QStringLiteral("TR11"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("CariPB")));
    EXPECT_EQ(keys.pick(0), QStringLiteral("TL"));
    keys.press(Qt::Key_Return);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("CariPB")).toString(), QStringLiteral("TL"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    // No dialog at all may have appeared, neither a refusal nor a question.
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The tick set with Space has reached the header as flg_devir 1.
    EXPECT_EQ(satirlar("select geldigikartno, gittigikartno, flg_devir, drm from om_hr_bascek where bordrono = 78"),
              QStringList{"M0007 101.01.00002 1 1"});
    // The cast drops the decimals, so the amount compares as plain 500.
    EXPECT_EQ(satirlar("select belgeno, cekno, bk, sk, cari_pb, cast(tutar as integer) from om_hr_detcekgiris where "
                       "bordrono = 78"),
              QStringList{"M121 C1 B02 S9 TL 500"});
}
