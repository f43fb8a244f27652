/*
 * Drives the cheque receipt form TFrmCekAlimi the way a user would: press Ekle or open a stored
 * bordro, type into fields, run their exit handlers, then read back widgets, grid cells and
 * counters. The database, the rates and the counters come from CekFixture, so expected values such
 * as "212" or "M341" follow from what its SetUp seeds. A DialogScript stands ahead of the form in
 * each test; it collects the messages shown and supplies answers, which have to be queued before
 * the call that asks. Nothing here saves a receipt: stored ones are inserted directly through
 * alim().
 */
#include "CekFixture.h"
#include "cheques/CekAlimi.h"
#include "cheques/ChequeScreens.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace talvo;
using talvo::testing::CekFixture;
using talvo::testing::SecenPencere;

namespace {

class CekAlimiTest : public CekFixture {
protected:
    QString hucre(const TFrmCekAlimi& f, int row, const char* alan) const
    {
        return f.mt->value(row, QLatin1String(alan)).toString();
    }
    // Fills the current line with what a posted receipt line needs.
    static void satirDoldur(TFrmCekAlimi& f, const char* cekNo)
    {
        // Works on whichever line is current. After insertRow() that is the new line, but a test
        // that has touched other rows must set the current row first.
        const int r = f.dbgTV->currentRow();
        f.mt->setValue(r, QStringLiteral("CekNo"), QLatin1String(cekNo));
        // B01 and S1 are a bank and branch pair seeded by the fixture; a branch is looked up
        // within its bank, so the two codes have to match.
        f.mt->setValue(r, QStringLiteral("BK"), QStringLiteral("B01"));
        f.mt->setValue(r, QStringLiteral("SK"), QStringLiteral("S1"));
        f.mt->setValue(r, QStringLiteral("HesapNo"), QStringLiteral("TR11"));
        f.mt->setValue(r, QStringLiteral("Tutar"), 100.0);
    }
};

} // namespace

TEST_F(CekAlimiTest, ANewBordroShowsTheNextNumbersWithoutReservingThemAndRemembersThePortfolio)
{
    {
        // Written in its own scope and before the form exists, so the stored choices are in place
        // when BtnEkleClick looks for them.
        IniFile ini(formsIniPath());
        ini.writeString(QStringLiteral("CekAlim"), QStringLiteral("PortfoyNo"), QStringLiteral("101.01.00002"));
        ini.writeString(QStringLiteral("CekAlim"), QStringLiteral("Drm"), QStringLiteral("2"));
    }
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    f.BtnEkleClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // The seeded BordroNo counter is 211, so the next number offered is 212.
    EXPECT_EQ(f.EdtBordroNo->text(), "212");
    EXPECT_EQ(f.EdtAciklama->text(), QStringLiteral("212 no\"lu CAB"));
    ASSERT_EQ(f.mt->rowCount(), 1);
    // The serial is the letter M plus the next M_BelgeNo: 340 + 1 gives M341.
    EXPECT_EQ(hucre(f, 0, "BelgeNo"), "M341");
    EXPECT_EQ(hucre(f, 0, "SiraNo"), "1");
    EXPECT_EQ(hucre(f, 0, "CariPB"), "TL");
    EXPECT_EQ(f.CbParaBirimi->currentText(), "TL");
    EXPECT_EQ(f.CbCk->currentText(), "Cari");
    EXPECT_EQ(f.CbTip->currentText(), "Serbest");
    EXPECT_FALSE(f.EdtSatis->isVisible());
    EXPECT_EQ(f.Tarih->text(), fmt::dateToStr(TDm::GetSqlDate()));
    EXPECT_TRUE(f.DSaat->text().endsWith(QLatin1String(":00")));
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 36);
    // "PortFoyNo" is read, whatever the letter case it was written with
    EXPECT_EQ(f.EdtPortfoyNo->text(), "101.01.00002");
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtPortfoyNo"))->text(), QStringLiteral("PORTFÖY ŞUBE"));
    EXPECT_EQ(f.cb_Drm->currentText(), "2");
    // Both counters still hold their seeded values although 212 and M341 are on screen. Two users
    // may therefore see the same number until one of them saves.
    EXPECT_EQ(sayacDegeri("BordroNo"), 211);
    EXPECT_EQ(sayacDegeri("M_BelgeNo"), 340);

    // with the company's status setting the user chooses Drm every time
    dm->FinansDrm = 1;
    // A second Ekle on the same form starts over: the Drm of 2 in the ini file is now ignored and
    // the box stays empty.
    f.BtnEkleClick();
    EXPECT_EQ(f.cb_Drm->currentText(), "");
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
}

TEST_F(CekAlimiTest, LinesTakeTheAccountCurrencyRatesBanksAndTheDrawerShortcut)
{
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    f.BtnEkleClick();
    satirDoldur(f, "1001");
    // A negative result means the grid refused to open another line, which is why the last message
    // is printed on failure.
    ASSERT_GE(f.dbgTV->insertRow(), 0) << d.lastShown().toStdString();
    satirDoldur(f, "1002");
    ASSERT_GE(f.dbgTV->insertRow(), 0);
    // Unsaved lines count on from each other rather than from the counter alone: 340 + 3 gives
    // M343 for the third line.
    EXPECT_EQ(hucre(f, 2, "BelgeNo"), "M343");

    // M0005 keeps EUR: the posted lines become EUR at the bordro's EUR rate
    f.EdtCariNo->setText(QStringLiteral("M0005"));
    // setText alone does not fetch the card. The exit handler does, and its true result means the
    // code was accepted.
    EXPECT_TRUE(f.alanCikis(QStringLiteral("EdtCariNo")));
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("MODA BUTİK"));
    // Only rows 0 and 1 have been posted; row 2 is still the open line and is left out of this
    // check.
    for (int r : {0, 1}) {
        EXPECT_EQ(hucre(f, r, "CariPB"), "EUR");
        EXPECT_DOUBLE_EQ(f.mt->value(r, QStringLiteral("CariKur")).toDouble(), 36);
    }
    // a rate typed on an EUR line becomes the bordro's, so the next line starts at it
    f.mt->setValue(1, QStringLiteral("CariKur"), 36.5);
    // The typed rate replaces the 36 taken from the rates of the day, for this bordro.
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 36.5);
    // satirDoldur fills the current line, so the open third line is selected again after the edits
    // on row 1.
    f.dbgTV->setCurrentRow(2);
    satirDoldur(f, "1003");
    ASSERT_GE(f.dbgTV->insertRow(), 0);
    EXPECT_EQ(hucre(f, 3, "CariPB"), "EUR");
    EXPECT_DOUBLE_EQ(f.mt->value(3, QStringLiteral("CariKur")).toDouble(), 36.5);

    // an unknown bank keeps the previous one
    f.mt->setValue(3, QStringLiteral("BK"), QStringLiteral("B02"));
    EXPECT_EQ(hucre(f, 3, "Banka"), QStringLiteral("GARANTİ"));
    d.clearShown();
    f.mt->setValue(3, QStringLiteral("BK"), QStringLiteral("X99"));
    EXPECT_EQ(d.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    EXPECT_EQ(hucre(f, 3, "BK"), "B02");
    // The code goes back to B02, but the bank name is left empty by the refused entry.
    EXPECT_EQ(hucre(f, 3, "Banka"), "");
    // S9 exists only under B02, so finding KADIKÖY shows that the restored bank code is the one
    // used for the branch lookup.
    f.mt->setValue(3, QStringLiteral("SK"), QStringLiteral("S9"));
    EXPECT_EQ(hucre(f, 3, "Sube"), QStringLiteral("KADIKÖY"));

    // "0" as the drawer is the account's name
    f.mt->setValue(3, QStringLiteral("Kesideci"), QStringLiteral("0"));
    // The name comes from the header account M0005, whose title was loaded by its exit handler
    // above.
    EXPECT_EQ(hucre(f, 3, "Kesideci"), QStringLiteral("MODA BUTİK"));

    // the required fields, first missing one only, the line stays open
    f.mt->setValue(3, QStringLiteral("HesapNo"), QString());
    // Both fields are empty at once, so the single message that follows proves that CekNo is
    // tested before HesapNo and that checking stops at the first gap.
    f.mt->setValue(3, QStringLiteral("CekNo"), QString());
    d.clearShown();
    EXPECT_FALSE(f.dbgTV->postRow());
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("CekNo Girişi Zorunludur!")});
    f.mt->setValue(3, QStringLiteral("CekNo"), QStringLiteral("1004"));
    EXPECT_FALSE(f.dbgTV->postRow());
    EXPECT_EQ(d.lastShown(), QStringLiteral("HesapNo Girişi Zorunludur!"));
}

TEST_F(CekAlimiTest, TheAccountLookupAndTypedAccountsKeepToTheRights)
{
    DialogScript d;
    // Declared before the form because the hook hands out its address; it has to outlive every
    // lookup the form makes. The fixture clears the hook in TearDown.
    SecenPencere p;
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &p; };
    TFrmCekAlimi f;
    f.show();
    f.alanAra(QStringLiteral("EdtCariNo"));
    EXPECT_TRUE(p.sorgular.isEmpty()) << "nothing is looked up outside Ekle and Degistir";
    f.BtnEkleClick();

    // the company's flag lists customers only
    p.secilen = QStringLiteral("M0006");
    dm->FLGCEKSADECEMUSTERIDENALINSIN = 1;
    f.alanAra(QStringLiteral("EdtCariNo"));
    // sorgular grows by one query per lookup, so the indexes 0, 1 and 2 below follow the order of
    // the alanAra calls.
    ASSERT_EQ(p.sorgular.size(), 1);
    EXPECT_TRUE(p.sorgular[0].contains(QStringLiteral("kartno like 'M%'")));
    EXPECT_FALSE(p.sorgular[0].contains(QStringLiteral("'S%'")));
    EXPECT_EQ(f.EdtCariNo->text(), "M0006");
    dm->FLGCEKSADECEMUSTERIDENALINSIN = 0;
    f.alanAra(QStringLiteral("EdtCariNo"));
    EXPECT_TRUE(p.sorgular[1].contains(QStringLiteral("'S%'")));

    // the portfolio lookup: active leaves under the roots within the cheque cards
    p.secilen = QStringLiteral("101.01.00001");
    f.alanAra(QStringLiteral("EdtPortfoyNo"));
    // 101.01 is the CekDuzPortfoy root set by the fixture, and flgalt = 1 keeps out accounts that
    // are not leaves.
    EXPECT_TRUE(p.sorgular[2].contains(QStringLiteral("101.01")));
    EXPECT_TRUE(p.sorgular[2].contains(QStringLiteral("flgalt = 1")));
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtPortfoyNo"))->text(), QStringLiteral("PORTFÖY MERKEZ"));

    // typed: unknown, or outside the user's accounts or cheque cards, is refused with text and focus kept
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    dm->CariYetkim = QStringLiteral(" kartno in ('M0005') ");
    dm->CekRoot = 0;
    dm->SLCekKartYetki = {QStringLiteral("101.01.00001")};
    // M0006 and 101.01.00002 do exist but lie outside the rights, while M9999 has no card at all.
    // All three refusals give the same message, so the user cannot tell them apart.
    for (const auto& [edit, kod, kabul] :
         {std::tuple{"EdtCariNo", "M0005", true}, {"EdtCariNo", "M0006", false}, {"EdtCariNo", "M9999", false},
          {"EdtPortfoyNo", "101.01.00001", true}, {"EdtPortfoyNo", "101.01.00002", false}}) {
        d.clearShown();
        f.alan(QLatin1String(edit))->setText(QLatin1String(kod));
        EXPECT_EQ(f.alanCikis(QLatin1String(edit)), kabul) << kod;
        EXPECT_EQ(d.shown().contains(QStringLiteral("Girilen Kod Geçerli Değil!")), !kabul) << kod;
        EXPECT_EQ(f.alan(QLatin1String(edit))->text(), QLatin1String(kod));
    }
}

TEST_F(CekAlimiTest, AStoredReceiptShowsItsOwnRatesAndEveryLineAndNumbersNewLinesAfterItsSerials)
{
    // M409 has sondurum 0, so it is no longer the current row of its cheque, yet it must still be
    // shown and counted for numbering.
    alim(300, "101.01.00001", "M0005", "EUR", {{"M405", 1}, {"M409", 0}});
    // The new serial is one above the larger of the form's highest and the counter: max(409, 400)
    // + 1 is M410, and max(409, 500) + 1 is M501.
    for (const auto& [sayacta, beklenen] : {std::pair{400, "M410"}, {500, "M501"}}) {
        sayac("M_BelgeNo", sayacta);
        DialogScript d;
        TFrmCekAlimi f;
        BordroOnAyar a;
        // A movement number in the presets opens that bordro in Gozat instead of starting a new
        // one.
        a.DefaultHareketNo = QStringLiteral("300");
        f.onAyarla(a);
        f.show();
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        // 30, 33 and 39 are the defaults of alim(), stored in the header. Today's rates are 32, 36
        // and 41, so a form that reloaded them would fail here.
        EXPECT_DOUBLE_EQ(f.IslemKurUsd, 30);
        EXPECT_DOUBLE_EQ(f.IslemKurEur, 33);
        EXPECT_DOUBLE_EQ(f.IslemKurGbp, 39);
        ASSERT_EQ(f.mt->rowCount(), 2);
        EXPECT_EQ(hucre(f, 1, "BelgeNo"), "M409");
        EXPECT_EQ(hucre(f, 1, "SonDurum"), "0");
        EXPECT_EQ(hucre(f, 0, "Banka"), QStringLiteral("ZİRAAT"));
        EXPECT_EQ(f.EdtCariNo->text(), "M0005");
        EXPECT_EQ(f.CbParaBirimi->currentText(), "EUR");
        // One link number and a comma per stored line: both rows carry link_carihareketno 0, which
        // gives "0,0,".
        EXPECT_EQ(f.OncekiCariHareket, "0,0,");
        EXPECT_EQ(f.GuidStr, "{A}");
        // a line added in a change continues after the highest serial on the form or the counter
        f.DurumDegistir(QStringLiteral("Degistir"));
        f.Temizle(&f);
        ASSERT_GE(f.dbgTV->insertRow(), 0);
        EXPECT_EQ(hucre(f, 2, "BelgeNo"), QLatin1String(beklenen));
        EXPECT_EQ(hucre(f, 2, "SiraNo"), "3");
    }

    // without the portfolio's cheque card the number opens a fresh bordro
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    dm->CekRoot = 0;
    // Receipt 300 lies at 101.01.00001, which this user may not open.
    dm->SLCekKartYetki = {QStringLiteral("101.01.00002")};
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    f.BtnEkleClick();
    f.EdtBordroNo->setText(QStringLiteral("300"));
    // The refused read returns false and loads nothing: the form stays in Ekle with the typed
    // number and an empty account.
    EXPECT_FALSE(f.KayitOku(300));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.EdtBordroNo->text(), "300");
    EXPECT_EQ(f.EdtCariNo->text(), "");
}

TEST_F(CekAlimiTest, LeavingTheDateReadsItsRatesAndAMissingOneStaysZeroWhenDeclined)
{
    const QDate gun(2026, 11, 3);
    // Only USD and EUR get a rate for this day, so GBP is the one the form has to ask about.
    for (const auto& [pb, kur] : {std::pair{"USD", 31.0}, {"EUR", 34.5}})
        exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)",
             {{"t", gun}, {"p", pb}, {"k", kur}});
    DialogScript d;
    TFrmCekAlimi f;
    f.show();
    f.BtnEkleClick();
    f.Tarih->setText(fmt::dateToStr(gun));
    // Queued before the exit handler runs, since the question about the missing rate comes up
    // inside it.
    d.answer(DlgButton::No);
    f.DTarihExit();
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("GBP"))) << d.lastShown().toStdString();
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 31);
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 34.5);
    // Declining leaves 0 and not the 41 of today, so a rate of another day is never carried over
    // unnoticed.
    EXPECT_DOUBLE_EQ(f.IslemKurGbp, 0);

    // a date that is no date says so and leaves the rates
    d.clearShown();
    f.Tarih->setText(QStringLiteral("45.13.2026"));
    f.DTarihExit();
    EXPECT_EQ(d.shown().size(), 1);
    // The rates read for the last valid date stay, because an unreadable text gives no day to look
    // up.
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 31);
}

TEST_F(CekAlimiTest, OpenedForASaleTheReceiptShowsTheDespatchAccountCurrencyAndBalance)
{
    // Has to run before Screens::create, which builds the form from its registered name.
    registerChequeScreens();
    exec("insert into om_hr_carihareket (hareketno, carino, tarih, saat, drm, tip, parabirimi, dparabirimi, kur, "
         "borc, alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, dborc_eur, dalacak_eur, dborc_gbp, dalacak_gbp, "
         "silindi, karsiliksiz) values (1, 'M0005', :t, '10:00:00', '1', '1', 'USD', 'USD', 32, 150, 0, 4800, 0, 150, 0, "
         "0, 0, 0, 0, 0, '0')",
         {{"t", TDm::GetSqlDate()}});
    DialogScript d;
    std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFrmCekAlimi")));
    auto* f = qobject_cast<TFrmCekAlimi*>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Tag, 172211);
    EXPECT_EQ(f->windowTitle(), "CEK ALIM (CAB)");
    BordroOnAyar a;
    a.DefaultCariNo = QStringLiteral("M0005");
    // The preset currency wins over the card: M0005 has EUR as its default, but the header must
    // show USD.
    a.DefaultPB = QStringLiteral("USD");
    a.DurumTip = QStringLiteral("Satis");
    a.SatisHesapNo = QStringLiteral("4711");
    a.bakiyeGoster = true;
    a.kalanUsd = 1250;
    // The presets go in before show(), and the form then opens straight in Ekle with them filled.
    f->onAyarla(a);
    f->show();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f->CbTip->currentText(), QStringLiteral("Satışa Dair"));
    EXPECT_TRUE(f->EdtSatis->isVisible());
    EXPECT_EQ(f->EdtSatis->text(), "4711");
    EXPECT_EQ(f->CbParaBirimi->currentText(), "USD");
    EXPECT_EQ(f->EdtCariNo->text(), "M0005");
    EXPECT_TRUE(f->EdCariBakiye->isVisible());
    EXPECT_FALSE(f->EdCariBakiye->text().isEmpty());
    // kalanUsd 1250 is shown with a dot for thousands and a comma for decimals.
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("EdUSD"))->text(), "1.250,00");
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();

    // a currency outside the four leaves the header currency empty
    TFrmCekAlimi g;
    // Reuses the presets with CHF. The header is left empty rather than falling back to the EUR of
    // M0005, so the user has to choose.
    a.DefaultPB = QStringLiteral("CHF");
    a.DurumTip.clear();
    g.onAyarla(a);
    g.show();
    EXPECT_EQ(g.CbParaBirimi->currentText(), "");
    EXPECT_FALSE(g.EdtSatis->isVisible());
}
