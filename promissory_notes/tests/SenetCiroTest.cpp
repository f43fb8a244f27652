/*
 * Drives the note endorsement form through entry, save, change and delete and compares the stored
 * rows with exact values. A test stores source notes with bordro, fills the header with baslik,
 * takes notes with al and then reads the ledger, matching, voucher and note tables. The counters
 * start from known values, so numbers can be written as literals: the first endorsement is 301 and
 * its first ledger row 2102. The number of earlier saves in a test therefore decides what the
 * later ones expect.
 */
#include "SenetFixture.h"
#include "platform/MemTable.h"
#include "promissory_notes/SenetHareketleri.h"

#include <QComboBox>
#include <QLineEdit>

using namespace talvo;
using talvo::testing::SecenPencere;
using talvo::testing::SenetFixture;

namespace {

// Holds the starting state of the endorsement tests: the ledger counter at 2100, the endorsement
// root 335.01 and one chart account under it. The root is what lets a chart account stand in the
// account field beside the cards.
class SenetCiroTest : public SenetFixture {
protected:
    void SetUp() override
    {
        SenetFixture::SetUp();
        sayac("CariHareket", 2100);
        dm->CekCiro = QStringLiteral("335.01");
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('335.01.00004', 'CİRO ALACAKLILARI', 1, 1)");
    }
    // Opens a new bordro and fills its header, leaving the notes to be taken by the caller.
    // Setting the text does not leave the field, so a test that wants the account checked or its
    // name shown calls alanCikis itself. The rates are USD, EUR and GBP in that order.
    void baslik(TFrmSenetCiro& f, const char* cari, const char* pb = "TL", double u = 30, double e = 33, double g = 40)
    {
        f.BtnEkleClick();
        f.alan(QStringLiteral("EdtPortfoyNo"))->setText(QStringLiteral("121.01.00002"));
        f.alan(QStringLiteral("EdtCariNo"))->setText(QLatin1String(cari));
        f.cb_Drm->setCurrentText(QStringLiteral("1"));
        f.CbParaBirimi->setCurrentText(QLatin1String(pb));
        f.IslemKurUsd = u;
        f.IslemKurEur = e;
        f.IslemKurGbp = g;
    }
    // The amounts after kur are the debit in TL, USD, EUR and GBP. Values that come from a
    // division are rounded to six places so that they can be compared as text.
    static constexpr const char* kDefter = "select hareketno, carino, tip, round(borc, 6), alacak, kur, dborc_tl, round(dborc_usd, 6), "
                                           "round(dborc_eur, 6), round(dborc_gbp, 6), origintablo, silindi "
                                           "from om_hr_carihareket order by hareketno";
    static constexpr const char* kEslesme = "select carino, borchareketno, alacakhareketno, round(tutar, 6), parabirimi "
                                            "from om_hr_detcarihareket order by borchareketno";
};

} // namespace

// Every note a debit of the receiving card, numbered two apart from the counter; a chart
// account under the endorsement root takes the notes without a ledger row.
TEST_F(SenetCiroTest, AnEndorsementToACardPostsLedgerRowsPerNoteAndToAChartAccountNone)
{
    // The source bordro is numbered 310, above the counter's 300, so the endorsements saved here
    // as 301 and 302 do not collide with it.
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 400}, {"M2", 600}});
    DialogScript d;
    TFrmSenetCiro f;
    f.show();
    baslik(f, "S0020");
    EXPECT_TRUE(f.alanCikis(QStringLiteral("EdtCariNo")));
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("DOKUMA"));
    ASSERT_TRUE(al(f, "M1"));
    ASSERT_TRUE(al(f, "M2"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The note of 400 TL gives 400 / 30 = 13.333333 USD, 400 / 33 = 12.121212 EUR and 400 / 40 =
    // 10 GBP with the header rates. The note of 600 gives 20, 18.181818 and 15.
    EXPECT_EQ(satirlar(kDefter), (QStringList{"2102 S0020 1 400 0 1 400 13.333333 12.121212 10 SENETCIRO 0",
                                              "2104 S0020 1 600 0 1 600 20 18.181818 15 SENETCIRO 0"}));
    EXPECT_EQ(satirlar(kEslesme), (QStringList{"S0020 2102 0 400 TL", "S0020 2104 0 600 TL"}));
    // Each note has its own debit and credit pair on the voucher instead of one total. The debit
    // goes to the card's pre-accounting account, not to the card code S0020, and the credit to the
    // portfolio that the note leaves.
    EXPECT_EQ(satirlar("select sirano, hesapno, borctutar, alacaktutar, aciklama from om_hr_detfis order by sirano"),
              (QStringList{QStringLiteral("1 320.01.00020 400 0 DOKUMA SANAYİ 301 no\"lu SCB"),
                           QStringLiteral("2 121.01.00002 0 400 301 no\"lu SCB"),
                           QStringLiteral("3 320.01.00020 600 0 DOKUMA SANAYİ 301 no\"lu SCB"),
                           QStringLiteral("4 121.01.00002 0 600 301 no\"lu SCB")}));
    EXPECT_EQ(satirlar("select belgeno, sonyerno, sonyerhesapno, link_carihareketno from om_hr_detsenetgiris "
                       "where bordrono = 301 order by sirano"),
              (QStringList{"M1 CARI S0020 2102", "M2 CARI S0020 2104"}));
    // The source row is closed with sondurum 0 and keeps the way forward: the endorsement number
    // and the ledger row of the new line. Both must be undone when the endorsement is deleted.
    EXPECT_EQ(satirlar("select belgeno, sondurum, cirobordrono, sonlink_carihareketno from om_hr_detsenetgiris "
                       "where bordrono = 310 order by sirano"),
              (QStringList{"M1 0 301 2102", "M2 0 301 2104"}));
    // A save with n ledger rows moves the counter by 2n + 1: two notes take it from 2100 to 2105,
    // and the chart account below, with no row, to 2101.
    EXPECT_EQ(sayacDegeri("CariHareket"), 2105);

    // the same notes to a chart account under the endorsement root
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    // A delete only marks ledger rows, so they are removed by hand here; the count of 0 further
    // down would otherwise see the first endorsement. The matching rows need no such step because
    // the delete removes them itself.
    exec("delete from om_hr_carihareket");
    sayac("CariHareket", 2100);
    baslik(f, "335.01.00004");
    EXPECT_TRUE(f.alanCikis(QStringLiteral("EdtCariNo")));
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("CİRO ALACAKLILARI"));
    ASSERT_TRUE(al(f, "M1"));
    ASSERT_TRUE(al(f, "M2"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_detcarihareket").toInt(), 0);
    EXPECT_EQ(satirlar("select link_carihareketno from om_hr_detsenetgiris where bordrono = 302"), (QStringList{"0", "0"}));
    // No voucher number is given, so two rows are right only if the voucher of the deleted
    // endorsement has gone along with its lines.
    EXPECT_EQ(satirlar("select hesapno from om_hr_detfis where sirano in (1, 3)"),
              (QStringList{"335.01.00004", "335.01.00004"}));
    EXPECT_EQ(sayacDegeri("CariHareket"), 2101);
}

// The ledger amount follows the line's own currency and rate; the matching row carries the
// ledger row's amount and currency; the voucher lines of the note carry the same value, so the
// account and the books agree in every currency.
TEST_F(SenetCiroTest, LedgerAmountsFollowTheLinesCurrencyAndRate)
{
    struct Vaka {
        const char* pb;
        double u;
        double tutar;
        double cariKur;
        const char* defter;
        const char* eslesme;
        const char* fis;   // the debit line: TL, USD, EUR, GBP
    };
    // The line's USD rate 31 differs from the header's 30 to show which one is used. 300 EUR at 33
    // is 9900 TL, and 9900 / 31 = 319.354839 USD; the header rate would give 330. 100 USD at 31 is
    // 3100 TL, then 3100 / 33 = 93.939394 EUR and 3100 / 40 = 77.5 GBP.
    const Vaka vakalar[] = {
        {"EUR", 30, 300, 31, "2102 S0020 1 319.354839 0 31 9900 319.354839 300 247.5 SENETCIRO 0",
         "S0020 2102 0 319.354839 USD", "9900 319.354839 300 247.5"},
        {"USD", 30, 100, 31, "2102 S0020 1 100 0 31 3100 100 93.939394 77.5 SENETCIRO 0", "S0020 2102 0 100 USD",
         "3100 100 93.939394 77.5"},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.pb);
        // Both cases store bordro 310 and expect ledger row 2102, so the tables are emptied and
        // the two counters put back before each.
        for (const char* t : {"om_hr_bassenet", "om_hr_detsenetgiris", "om_hr_detsenetcikis", "om_hr_basfis", "om_hr_detfis",
                              "om_hr_carihareket", "om_hr_detcarihareket"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(t)).toUtf8().constData());
        sayac("CariHareket", 2100);
        sayac("SenetBordroNo", 300);
        bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", v.tutar}}, v.pb, "1", 0, "USD",
               v.cariKur);
        DialogScript d;
        TFrmSenetCiro f;
        f.show();
        baslik(f, "S0020", v.pb, v.u);
        ASSERT_TRUE(al(f, "M1"));
        f.BtnKaydetClick();
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
        EXPECT_EQ(satirlar(kDefter), QStringList{QLatin1String(v.defter)});
        // The ledger row stores the header's rates, 30 for USD, although its amounts were worked
        // out with the line's 31.
        EXPECT_EQ(satirlar("select kur1, kur2, kur3 from om_hr_carihareket"),
                  QStringList{QStringLiteral("%1 33 40").arg(v.u)});
        EXPECT_EQ(satirlar(kEslesme), QStringList{QLatin1String(v.eslesme)});
        EXPECT_EQ(satirlar("select borctutartl, round(borctutarusd, 6), round(borctutareur, 6), round(borctutargbp, 6) "
                           "from om_hr_detfis where sirano = 1"),
                  QStringList{QLatin1String(v.fis)});
    }
}

// Moved notes lock the endorsement; a change reverses exactly its own ledger rows; a delete
// marks them and brings every note back to the portfolio.
TEST_F(SenetCiroTest, ChangeAndDeleteReverseOnlyTheEndorsementsOwnLedgerRows)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 400}, {"M2", 600}, {"M3", 50}});
    DialogScript d;
    // A second endorsement of the same account, saved first, gets number 301 and ledger row 2102.
    // It is the witness: nothing done to 302 below may touch it.
    TFrmSenetCiro baska;
    baska.show();
    baslik(baska, "S0020");
    ASSERT_TRUE(al(baska, "M3"));
    baska.BtnKaydetClick();
    ASSERT_EQ(baska.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    TFrmSenetCiro f;
    f.show();
    baslik(f, "S0020");
    ASSERT_TRUE(al(f, "M1"));
    ASSERT_TRUE(al(f, "M2"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The first save ends with the counter at 2103, so the two notes of the second get 2105 and
    // 2107.
    EXPECT_EQ(satirlar("select hareketno from om_hr_carihareket order by 1"), (QStringList{"2102", "2105", "2107"}));

    // a later link on a line locks both
    exec("update om_hr_detsenetgiris set sonlink_carihareketno = '3007' where bordrono = 302 and belgeno = 'M2'");
    // The link 3007 is none of the endorsement's own ledger rows 2105 and 2107, so M2 counts as
    // moved on. That one line is enough to lock the whole bordro, M1 included.
    ASSERT_TRUE(f.KayitOku(302));
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Hareket Görmüş Senetler Var SilemezSiniz!"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The delete asks before it checks the lines, so the refusal only appears after a Yes.
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Hareket Görmüş Senetler Var SilemezSiniz!"));
    EXPECT_EQ(scalar("select silindi from om_hr_bassenet where bordrono = 302").toInt(), 0);
    exec("update om_hr_detsenetgiris set sonlink_carihareketno = '' where bordrono = 302");

    // changed to a customer
    ASSERT_TRUE(f.KayitOku(302));
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // A change may name another account but not another portfolio, as the notes on the lines were
    // taken out of that one.
    EXPECT_TRUE(f.alan(QStringLiteral("EdtPortfoyNo"))->isReadOnly());
    ASSERT_FALSE(f.alan(QStringLiteral("EdtCariNo"))->isReadOnly());
    f.alan(QStringLiteral("EdtCariNo"))->setText(QStringLiteral("M0007"));
    ASSERT_TRUE(f.alanCikis(QStringLiteral("EdtCariNo")));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // A change does not rewrite ledger rows. The old ones stay with the deleted mark and new ones
    // are added for M0007, numbered on from 2108 as 2110 and 2112.
    EXPECT_EQ(satirlar("select hareketno, carino, silindi from om_hr_carihareket order by 1"),
              (QStringList{"2102 S0020 0", "2105 S0020 1", "2107 S0020 1", "2110 M0007 0", "2112 M0007 0"}));
    // Matching rows are removed outright, unlike the ledger rows, so only the live debits are
    // left.
    EXPECT_EQ(satirlar("select carino, borchareketno from om_hr_detcarihareket order by 2"),
              (QStringList{"S0020 2102", "M0007 2110", "M0007 2112"}));
    // Voucher 42 of the first save is gone and 43 has taken its place, while 41 belongs to the
    // other endorsement. The header must follow to 43.
    EXPECT_EQ(satirlar("select hareketno from om_hr_basfis order by 1"), (QStringList{"41", "43"}));
    EXPECT_EQ(satirlar("select link_onmhsfisno, gittigikartno from om_hr_bassenet where bordrono = 302"),
              QStringList{"43 M0007"});

    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(satirlar("select hareketno, silindi from om_hr_carihareket where carino = 'M0007' order by 1"),
              (QStringList{"2110 1", "2112 1"}));
    EXPECT_EQ(satirlar("select carino, borchareketno from om_hr_detcarihareket"), QStringList{"S0020 2102"});
    // The notes of the deleted endorsement are open in the portfolio again, with their forward
    // number and link back at 0. M3 comes from the same source bordro but stays with 301 and its
    // row 2102.
    EXPECT_EQ(satirlar("select belgeno, sondurum, sonyerno, sonyerhesapno, cirobordrono, sonlink_carihareketno "
                       "from om_hr_detsenetgiris where bordrono = 310 order by sirano"),
              (QStringList{"M1 1 PORTFOY 121.01.00002 0 0", "M2 1 PORTFOY 121.01.00002 0 0",
                           "M3 0 CARI S0020 301 2102"}));
}

// Refused before anything is written: a card without pre-accounting account, a foreign line
// without rate, an account outside the rights or unknown; a failure on the second ledger
// row leaves nothing.
TEST_F(SenetCiroTest, RefusalsAndAFailureInsideTheSaveWriteNothing)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 400}, {"M2", 600}});
    bordro(311, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"U1", 100}}, "TL", "1", 0, "USD", 30);
    // The third value is the pre-accounting account, left empty. Without it the voucher would have
    // no debit account for this card.
    kart("320", "0021", "", "TL", "HESAPSIZ");
    const auto bos = [&] {
        EXPECT_EQ(scalar("select count(*) from om_hr_bassenet where bordrono > 311").toInt(), 0);
        EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);
        EXPECT_EQ(scalar("select count(*) from om_hr_basfis").toInt(), 0);
        // The counters are compared too: a refused or failed save must not use up a number, so the
        // increments have to be rolled back with the rows.
        EXPECT_EQ(sayacDegeri("CariHareket"), 2100);
        EXPECT_EQ(sayacDegeri("SenetBordroNo"), 300);
    };
    DialogScript d;
    TFrmSenetCiro f;
    f.show();
    baslik(f, "S0021");
    ASSERT_TRUE(al(f, "M1"));
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("(S0021) carisinin ön muhasebe hesabı tanımlı değil."));
    bos();

    f.BtnVazgecClick();
    baslik(f, "S0020");
    ASSERT_TRUE(al(f, "U1"));
    // Only the line's own rate is taken away; the header's USD rate remains 30. The refusal shows
    // that the header does not stand in for a missing line rate.
    f.mt->setValue(0, QStringLiteral("CariKur"), 0.0);
    f.IslemKurUsd = 30;
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("1. satır: USD kuru tanımlı değil.")) << d.lastShown().toStdString();
    bos();

    // Three ways to be invalid: a card that does not exist, an account under the endorsement root
    // that is not in the chart, and a portfolio account outside the root.
    for (const char* kod : {"M0099", "335.01.00077", "121.01.00003"}) {
        f.alan(QStringLiteral("EdtCariNo"))->setText(QLatin1String(kod));
        EXPECT_FALSE(f.alanCikis(QStringLiteral("EdtCariNo"))) << kod;
        EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    }
    // The right is a piece of SQL condition on the card number. S0020 exists, yet it is refused
    // with the same text as an unknown code.
    dm->CariYetkim = QStringLiteral(" kartno in ('M0007') ");
    f.alan(QStringLiteral("EdtCariNo"))->setText(QStringLiteral("S0020"));
    EXPECT_FALSE(f.alanCikis(QStringLiteral("EdtCariNo")));
    // The save checks the account again, so a code refused on leaving the field cannot be stored
    // by pressing save anyway.
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    bos();
    dm->CariYetkim.clear();

    // the second ledger row fails
    exec("create trigger tr_ciro_hata for om_hr_carihareket before insert as "
         "begin if (new.borc = 600) then new.borc = 1 / 0; end");
    // The trigger divides by zero only for an amount of 600. The row of M1 with 400 is inserted
    // first and M2 then fails, so the empty tables prove a rollback and not merely an early
    // refusal.
    f.BtnVazgecClick();
    baslik(f, "S0020");
    ASSERT_TRUE(al(f, "M1"));
    ASSERT_TRUE(al(f, "M2"));
    f.BtnKaydetClick();
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!"))) << d.lastShown().toStdString();
    // The form stays in entry mode after the failure, with the transaction undone but the bordro
    // still open to the user.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    bos();
    EXPECT_EQ(satirlar("select count(*) from om_hr_detsenetgiris where bordrono = 310 and sondurum = 1"), QStringList{"2"});
}

// The account hub's presets: a new endorsement for an account and currency, or a stored one
// with its lines, links and rates; the lookup under the suppliers-only flag.
TEST_F(SenetCiroTest, TheHubsPresetsAndTheAccountLookup)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 400}});
    DialogScript d;
    {
        TFrmSenetCiro f;
        f.show();
        // The rates 31, 34 and 41 differ from the defaults of baslik, so finding them again below
        // proves that they come from the stored bordro.
        baslik(f, "S0020", "TL", 31, 34, 41);
        ASSERT_TRUE(al(f, "M1"));
        f.BtnKaydetClick();
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    }
    {
        TFrmSenetCiro f;
        // The presets are set as properties before show, because the form acts on them when it is
        // shown: it is already in entry mode without a click on the new button.
        f.setProperty("DefaultCariNo", QStringLiteral("M0007"));
        f.setProperty("DefaultPB", QStringLiteral("USD"));
        f.setProperty("oc", true);
        f.show();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(f.alan(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("M0007"));
        EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("ÖZGÜR GİYİM"));
        EXPECT_EQ(f.CbParaBirimi->currentText(), QStringLiteral("USD"));
        EXPECT_EQ(f.CbCk->currentText(), QStringLiteral("Cari"));
        EXPECT_EQ(f.alan(QStringLiteral("EdtPortfoyNo"))->text().trimmed(), QStringLiteral("121.01.00002"));
    }
    {
        TFrmSenetCiro f;
        f.setProperty("DefaultHareketNo", QStringLiteral("301"));
        f.show();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        ASSERT_EQ(f.mt->rowCount(), 1);
        EXPECT_EQ(f.mt->value(0, QStringLiteral("Link_CariHareketNo")).toString(), QStringLiteral("2102"));
        EXPECT_DOUBLE_EQ(f.IslemKurUsd, 31);
        EXPECT_DOUBLE_EQ(f.IslemKurEur, 34);
        EXPECT_DOUBLE_EQ(f.IslemKurGbp, 41);
    }
    {
        // outside the user's portfolio cards the stored endorsement is as one not stored
        dm->glbKullaniciAdi = QStringLiteral("kisitli");
        dm->CekRoot = 0;
        // Endorsement 301 belongs to portfolio 121.01.00002 and this user may only see
        // 121.01.00003. The form starts a new bordro instead of showing the stored one or a
        // message.
        dm->SLCekKartYetki = QStringList{QStringLiteral("121.01.00003")};
        TFrmSenetCiro f;
        f.setProperty("DefaultHareketNo", QStringLiteral("301"));
        f.show();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(f.mt->rowCount(), 1);   // the empty line of a new bordro
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        dm->SLCekKartYetki.clear();
    }
    {
        // a deleted endorsement opens as the empty form
        exec("update om_hr_bassenet set silindi = 1 where bordrono = 301");
        TFrmSenetCiro f;
        f.setProperty("DefaultHareketNo", QStringLiteral("301"));
        f.show();
        // Here the form is empty without even a first line, unlike the case above, which ends in
        // entry mode with one line.
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
        EXPECT_EQ(f.mt->rowCount(), 0);
    }
    {
        dm->CariYetkim = QStringLiteral(" kartno in ('S0020') ");
        TFrmSenetCiro f;
        f.setProperty("DefaultCariNo", QStringLiteral("M0007"));
        f.show();
        // A preset account passes the same check of rights as a typed one. The code stays in the
        // field, but no name is shown for it.
        EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
        EXPECT_EQ(f.alan(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("M0007"));
        EXPECT_TRUE(f.unvanAlani(QStringLiteral("EdtCariNo"))->text().isEmpty());
        dm->CariYetkim.clear();
    }

    SecenPencere p;
    // The hook hands out the local p in place of a real search window, and p records the queries
    // given to it. It is declared before the form, so it outlives it.
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &p; };
    TFrmSenetCiro f;
    f.show();
    f.BtnEkleClick();
    // a portfolio with a name hands the focus to the account
    f.alan(QStringLiteral("EdtPortfoyNo"))->setText(QStringLiteral("121.01.00002"));
    f.alan(QStringLiteral("EdtPortfoyNo"))->setFocus();
    ASSERT_TRUE(f.alanCikis(QStringLiteral("EdtPortfoyNo")));
    EXPECT_EQ(f.focusWidget(), f.alan(QStringLiteral("EdtCariNo")));
    // With the flag at 1 the search leaves out the customer cards whose codes begin with M.
    // Suppliers and the accounts under the endorsement root are offered either way.
    for (int flag : {0, 1}) {
        dm->FLGSENETSADECESATICIYAVERILSIN = flag;
        p.sorgular.clear();
        f.alanAra(QStringLiteral("EdtCariNo"));
        ASSERT_EQ(p.sorgular.size(), 1);
        const QString sql = p.sorgular.first();
        EXPECT_EQ(sql.contains(QStringLiteral("kartno like 'M%'")), flag == 0) << sql.toStdString();
        EXPECT_TRUE(sql.contains(QStringLiteral("'335.01%'"))) << sql.toStdString();
        QStringList kodlar;
        // The recorded query is also run, so the test covers the codes that the user would be
        // offered and not just the wording of the condition.
        SqlQuery q = dm->DbBaglanti.query(sql);
        q.exec();
        while (q.next())
            kodlar << q.value(0).toString().trimmed();
        EXPECT_EQ(kodlar.contains(QStringLiteral("M0007")), flag == 0);
        EXPECT_TRUE(kodlar.contains(QStringLiteral("S0020")));
        EXPECT_TRUE(kodlar.contains(QStringLiteral("335.01.00004")));
    }
}
