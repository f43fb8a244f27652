/*
 * Follows cheques through the two return bordros: TFrmCekIade gives portfolio cheques back to the
 * account they came from, and TFrmCekCaridenIade takes cheques back from an account. Each test
 * stores source rows, picks them by serial in a new bordro, saves, and then reads the cheque,
 * account movement and ledger tables directly. The rule checked throughout is that a saved return
 * sets its source rows to sondurum 0, and that a change or a delete brings them back. The last
 * test covers the picker dialog TFCekSecim, with its header checks and the order in which it hands
 * cheques over.
 */
#include "CekFixture.h"
#include "cheques/BordroKayit.h"
#include "cheques/CekCaridenIade.h"
#include "cheques/CekIade.h"
#include "cheques/CekSecim.h"
#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using talvo::testing::CekFixture;

namespace {

class CekIadeTest : public CekFixture {
protected:
    void SetUp() override
    {
        // Creates dm, so it has to come before the exec calls below.
        CekFixture::SetUp();
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('120.01.00012', 'YILDIZ KONFEKSİYON', 1, 1)");
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('320.01.00044', 'DOKUMA SANAYİ', 1, 1)");
        kart("120", "0012", "120.01.00012", "TL", "YILDIZ KONFEKSİYON");
        kart("320", "0044", "320.01.00044", "TL", "DOKUMA SANAYİ");
        sayac("CariHareket", 410);
        sayac("OnMhsFis", 30);
        // Replaces the fixture's 211, so the first return saved in a test is bordro 501.
        sayac("BordroNo", 500);
    }
    // Starts a new bordro and then fills the header, in that order because Ekle resets the fields.
    // No exit handler is called, so even an account without a card, such as S0045, can be entered.
    void iadeBasla(TFBordroForm& f, const char* portfoy, const char* cari, const char* pb = "TL")
    {
        f.BtnEkleClick();
        f.alan(QStringLiteral("EdtPortfoyNo"))->setText(QLatin1String(portfoy));
        f.alan(QStringLiteral("EdtCariNo"))->setText(QLatin1String(cari));
        f.CbParaBirimi->setCurrentText(QLatin1String(pb));
        f.cb_Drm->setCurrentText(QStringLiteral("1"));
        f.EdtAciklama->setText(QStringLiteral("iade"));
    }
    // Enters a serial and leaves the field; true means the cheque was found and added as a line.
    bool al(TFBordroForm& f, const char* belge)
    {
        f.EdtBelgeNo->setText(QLatin1String(belge));
        return f.EdtBelgeNoExit();
    }
};

} // namespace

TEST_F(CekIadeTest, AReturnRetiresTheSourcesAndPostsADebitPerCheque)
{
    alim(300, "101.01.00002", "M0012", "TL", {{"M11", 1}, {"M12", 1}, {"M13", 1}});
    DialogScript d;
    TFrmCekIade f;
    f.show();
    iadeBasla(f, "101.01.00002", "M0012");
    for (const char* b : {"M11", "M12", "M13"})
        ASSERT_TRUE(al(f, b)) << b << d.lastShown().toStdString();
    // A cheque already on the bordro gets the same message as one that does not exist.
    EXPECT_FALSE(al(f, "M12")) << "once per bordro";
    EXPECT_EQ(d.lastShown(), QStringLiteral("PortFöyde Bu Belge Numarası İle Bir Çek Bulunamadı!"));
    EXPECT_EQ(f.EdtBelgeNo->text(), "M12") << "the number stays";
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.mt->rowCount(), 3);
    // The movements are two numbers apart, starting two above the seeded 410: 412, 414, 416.
    EXPECT_EQ(satirlar("select hareketno, borc, origintablo from om_hr_carihareket order by hareketno"),
              (QStringList{"412 100 CEKIADE", "414 100 CEKIADE", "416 100 CEKIADE"}));
    // Seven numbers in all are drawn from 410: two for each of the three cheques and one more.
    EXPECT_EQ(sayacDegeri("CariHareket"), 417);
    const QStringList fis = satirlar("select sirano, hesapno, aciklama from om_hr_detfis order by sirano");
    // Two ledger rows per cheque, first the account and then the portfolio.
    ASSERT_EQ(fis.size(), 6);
    // The account's title is cut to its first 16 characters, so YILDIZ KONFEKSİYON loses its last
    // two, and the bordro's description follows.
    EXPECT_EQ(fis[0], QStringLiteral("1 120.01.00012 YILDIZ KONFEKSİY iade"));
    EXPECT_EQ(fis[1], QStringLiteral("2 101.01.00002 iade"));
    // The source rows are kept but retired: sondurum 0, place IADE, and links to the return bordro
    // and to the movement of their own cheque.
    EXPECT_EQ(satirlar("select belgeno, sondurum, sonyerno, sonyerhesapno, iadebordrono, sonlink_carihareketno "
                       "from om_hr_detcekgiris where bordrono = 300 order by sirano"),
              (QStringList{"M11 0 IADE M0012 501 412", "M12 0 IADE M0012 501 414", "M13 0 IADE M0012 501 416"}));
    // The return writes its own current row per cheque, with obordrono 300 pointing back to the
    // receipt and PORTFOY as the place it came from.
    EXPECT_EQ(satirlar("select belgeno, sonyerno, sonyerhesapno, ilkyerhesapno, obordrono, sondurum, link_carihareketno "
                       "from om_hr_detcekgiris where bordrono = 501 order by sirano"),
              (QStringList{"M11 IADE M0012 PORTFOY 300 1 412", "M12 IADE M0012 PORTFOY 300 1 414",
                           "M13 IADE M0012 PORTFOY 300 1 416"}));
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekcikis c join om_hr_bascek b on b.id = c.id "
                     "where b.bordrono = 501").toInt(),
              3);

    // a change that drops M13 puts it back and posts the others anew
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Lines stand in the order they were picked, so row 2 is M13.
    f.mt->removeRow(2);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // All traces of the return are undone on the dropped cheque, including both links, so it can
    // be picked again.
    EXPECT_EQ(satirlar("select belgeno, sondurum, sonyerno, iadebordrono, sonlink_carihareketno from om_hr_detcekgiris "
                       "where bordrono = 300 and belgeno = 'M13'"),
              QStringList{"M13 1 PORTFOY 0 0"});
    // Counts only rows not marked as deleted, since M11 and M12 were posted again under the
    // changed bordro.
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket where silindi = 0").toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekcikis where bordrono = 501").toInt(), 2);

    // the delete puts everything back; the return's own rows stay under its deleted header
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(satirlar("select count(*) from om_hr_detcekgiris where bordrono = 300 and sondurum = 1 and "
                       "sonyerno = 'PORTFOY' and sonyerhesapno = '101.01.00002' and iadebordrono = 0"),
              QStringList{"3"});
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekcikis").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket where silindi = 0").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekgiris where bordrono = 501").toInt(), 2);
    // each cheque has one current row among live bordros
    EXPECT_EQ(scalar("select count(*) from (select d.belgeno from om_hr_detcekgiris d join om_hr_bascek b on "
                     "b.bordrono = d.bordrono where d.sondurum = 1 and b.silindi = 0 group by d.belgeno having count(*) = 1)")
                  .toInt(),
              3);
}

TEST_F(CekIadeTest, ALineInAnotherCurrencyPostsAtItsOwnRate)
{
    alim(300, "101.01.00002", "M0012", "TL", {{"M21", 1}});
    exec("update om_hr_detcekgiris set tutar = 4200 where belgeno = 'M21'");
    alim(301, "101.01.00002", "M0012", "TL", {{"M22", 1}});
    // A foreign currency line with rate 0 cannot be converted, which is what the first save must
    // refuse.
    exec("update om_hr_detcekgiris set cari_pb = 'EUR', cari_kur = 0 where belgeno = 'M22'");
    DialogScript d;
    TFrmCekIade f;
    f.show();
    iadeBasla(f, "101.01.00002", "M0012");
    ASSERT_TRUE(al(f, "M22"));
    d.clearShown();
    f.BtnKaydetClick();
    // The message names the line by its position from 1, and the bordro stays open for correction.
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("1. satır"))) << d.lastShown().toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);

    // Starts over with an empty bordro; the refused save has left no movement behind, as the
    // unfiltered queries below show.
    iadeBasla(f, "101.01.00002", "M0012");
    ASSERT_TRUE(al(f, "M21"));
    // The header stays in TL while the line is switched to GBP: 4200 TL at 42 makes 100 GBP.
    f.mt->setValue(0, QStringLiteral("CariPB"), QStringLiteral("GBP"));
    f.mt->setValue(0, QStringLiteral("CariKur"), 42.0);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The movement is kept in the line's currency, with the TL and GBP amounts side by side: borc
    // 100, dborc_tl 4200, dborc_gbp 100.
    EXPECT_EQ(satirlar("select cast(borc as integer), cast(dborc_tl as integer), cast(dborc_gbp as integer), "
                       "cast(kur as integer), parabirimi from om_hr_carihareket"),
              QStringList{"100 4200 100 42 GBP"});
    EXPECT_EQ(satirlar("select cast(tutar as integer), parabirimi from om_hr_detcarihareket"), QStringList{"100 GBP"});
    // The ledger is in TL, so it takes the 4200 and not the converted 100.
    EXPECT_EQ(satirlar("select cast(borctutartl as integer) from om_hr_detfis where sirano = 1"), QStringList{"4200"});
    EXPECT_EQ(satirlar("select cari_pb, cast(cari_kur as integer) from om_hr_detcekcikis"), QStringList{"GBP 42"});
}

TEST_F(CekIadeTest, TheReturnFromAnAccountTakesOnlyCurrentChequesThereAndTheDeleteRestoresThem)
{
    // an own cheque at S0044 (issued earlier) and a portfolio cheque
    exec("insert into om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, parabirimi, drm, silindi) "
         "values ('{K}', 250, 9, '103.01.00002', 'S0044', :t, 'TL', '1', 0)",
         {{"t", QDate(2026, 12, 1)}});
    // sonyerno CARI with S0044 and sondurum 1 marks the cheque as currently held by that supplier,
    // which is what the form searches for.
    exec("insert into om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, cari_pb, cari_kur, "
         "sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sondurum) values ('{K}', 250, 1, 'K61', '0079', "
         "'B01', 'S1', :v, 900, 'TL', 1, 'CARI', 'S0044', 250, '0', 1)",
         {{"v", QDate(2027, 3, 1)}});
    alim(300, "101.01.00002", "M0012", "TL", {{"M31", 1}});
    DialogScript d;
    TFrmCekCaridenIade f;
    f.show();
    // K61 is current, but at S0044, so asking for it under another account finds nothing.
    iadeBasla(f, "101.01.00001", "S0045");
    EXPECT_FALSE(al(f, "K61"));
    iadeBasla(f, "103.01.00002", "S0044");
    EXPECT_FALSE(al(f, "M31")) << "portfolio cheques are never offered";
    // the picker lists the cheque at the account, whatever portfolio is filled
    {
        // Uses the form's own filter, so the list shown by the picker and the serials accepted by
        // typing are checked against the same conditions.
        BordroService servis(*dm, *cekTuru(8));
        const QList<BordroSatiri> liste = servis.guncelCekler(f.cekFiltresi());
        ASSERT_EQ(liste.size(), 1);
        EXPECT_EQ(liste[0].belgeNo, "K61");
    }
    ASSERT_TRUE(al(f, "K61"));
    // A time typed on the form goes to the account movement only.
    f.DSaat->setText(QStringLiteral("08:45:00"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    const qint64 no = f.EdtBordroNo->text().toLongLong();
    // Takes the first eight characters to drop the fractions of a second.
    EXPECT_EQ(satirlar("select substring(cast(saat as varchar(20)) from 1 for 8) from om_hr_carihareket"),
              QStringList{"08:45:00"});
    EXPECT_NE(satirlar("select dsaat from om_hr_bascek where bordrono = :b", {{"b", no}}), QStringList{"08:45:00"})
        << "the header keeps the clock of the save";
    // The new row has the cheque back in the portfolio, with CARI recorded as the place it came
    // from.
    EXPECT_EQ(satirlar("select sonyerno, sonyerhesapno, ilkyerhesapno from om_hr_detcekgiris where bordrono = :b",
                       {{"b", no}}),
              QStringList{"PORTFOY 103.01.00002 CARI"});
    EXPECT_EQ(satirlar("select cariiadebordrono, sondurum from om_hr_detcekgiris where bordrono = 250"),
              QStringList{QStringLiteral("%1 0").arg(no)});
    // The sides are reversed compared with a return to a customer: the portfolio account comes
    // first and the supplier second, and the movement is a credit of 900.
    EXPECT_EQ(satirlar("select hesapno from om_hr_detfis order by sirano"), (QStringList{"103.01.00002", "320.01.00044"}));
    EXPECT_EQ(satirlar("select origintablo, cast(alacak as integer) from om_hr_carihareket"), QStringList{"CEKCARIIADE 900"});

    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    // Place, account and sondurum are again as they were inserted, and both links are 0.
    EXPECT_EQ(satirlar("select sonyerno, sonyerhesapno, cariiadebordrono, sonlink_carihareketno, sondurum "
                       "from om_hr_detcekgiris where bordrono = 250"),
              QStringList{"CARI S0044 0 0 1"});
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekcikis").toInt(), 0);
    iadeBasla(f, "103.01.00002", "S0044");
    EXPECT_TRUE(al(f, "K61")) << "the cheque can be taken again";
}

TEST_F(CekIadeTest, ThePickerChecksTheHeaderAndHandsTheTickedChequesOverInOrder)
{
    alim(300, "101.01.00002", "M0012", "TL", {{"M41", 1}, {"M42", 1}, {"M43", 1}});
    DialogScript d;
    TFrmCekIade f;
    f.show();
    f.BtnEkleClick();
    struct Case {
        // Each step adds to what the earlier ones filled in, so the cases only work in this order.
        std::function<void()> doldur;
        QString mesaj;
    };
    const Case cases[] = {
        {[] {}, QStringLiteral("PortfoyNo Giriniz!")},
        {[&] { f.EdtPortfoyNo->setText(QStringLiteral("101.01.00002")); }, QStringLiteral("CariNo Giriniz!")},
        {[&] { f.EdtCariNo->setText(QStringLiteral("M0012")); }, QStringLiteral("Drm Giriniz!")},
        {[&] {
             f.cb_Drm->setCurrentText(QStringLiteral("1"));
             f.CbParaBirimi->setCurrentIndex(-1);
         },
         QStringLiteral("ParaBirimi Giriniz!")},
    };
    // Empties Drm up front, so that the third case meets a missing value whatever Ekle put there.
    f.cb_Drm->setCurrentIndex(-1);
    for (const Case& c : cases) {
        c.doldur();
        d.clearShown();
        f.BtnCekListesiClick();
        EXPECT_EQ(d.lastShown(), c.mesaj);
    }
    // The last case removed the currency; cekFiltresi() below reads the header and needs it again.
    f.CbParaBirimi->setCurrentText(QStringLiteral("TL"));

    // the dialog itself: the ticked rows in the order read, the first refusal keeps it open
    BordroService servis(*dm, *cekTuru(3));
    QStringList alinan;
    // Stands in for the form: false means the cheque was refused, here for M43.
    TFCekSecim secim(servis, f.cekFiltresi(), [&](const QString& b) {
        if (b == QLatin1String("M43"))
            return false;
        alinan << b;
        return true;
    });
    secim.show();
    ASSERT_EQ(secim.mt->rowCount(), 3);
    // Puts M43 on top of the grid. If the dialog went by the displayed order, the refusal would
    // come first and alinan would stay empty; reading order gives M41 and M42 before it stops.
    secim.mt->sort(QStringLiteral("BelgeNo"), Qt::DescendingOrder);
    for (int r = 0; r < 3; ++r)
        secim.mt->setValue(r, QStringLiteral("Onay"), true);
    secim.BtnTamamClick();
    EXPECT_EQ(alinan, (QStringList{"M41", "M42"}));
    // After a refusal the dialog stays open, while the cheques handed over before it remain taken.
    EXPECT_TRUE(secim.isVisible());
    EXPECT_EQ(secim.BtnYazdir->text(), "TAMAM");
}
