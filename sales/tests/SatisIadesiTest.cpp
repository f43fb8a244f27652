// The sales return screen: the line calculation and the discount dialog, the save through the
// form (one id, the store, the number drawn at save, nothing left by a failed write), the
// invoiced and other-writer guards, rates, the purchase return copy and navigation.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "sales/SatisBelgesi.h"
#include "sales/SatisFiyat.h"
#include "sales/SatisIadesi.h"
#include "sales/tests/SatisIadesiOrtami.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "stock/movements/StokSatirAktarimi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

using namespace talvo;
using talvo::satistest::SahteArabul;
using talvo::satistest::SatisOrtami;

using talvo::satistest::SatisIadesiTest;

// The input is copied because iadeSatiriHesapla changes the line in place. VAT is due only on the
// invoiced price birimFiyat, while the amount follows the full net price. In the last row 3 pieces
// at net 17 give 51, the discount from list 20 is 3 or 15 percent, and VAT is 10 percent of 3 x 12
// = 3.6, so the total is 54.6.
TEST_F(SatisIadesiTest, TheLineCalculation)
{
    struct {
        const char* ad;
        bool tamKdv;
        SatirFiyati girdi;
        double liste, iskTutar, iskonto, birim, tutar, kdv, top;
    } const durumlar[] = {
        {"VAT on no invoiced price", false, {4, 12.345, 0, 0, 12.345, 0, 0, 18}, 12.345, 0, 0, 0, 49.38, 0, 49.38},
        {"TamKdv invoices the net price", true, {4, 12.345, 0, 0, 12.345, 0, 0, 18}, 12.345, 0, 0, 12.345, 49.38, 8.89, 58.27},
        {"a half cent goes to even", false, {1, 2.125, 0, 0, 2.125, 0, 0, 18}, 2.125, 0, 0, 0, 2.12, 0, 2.12},
        {"list 0 takes the net price", false, {2, 0, 7, 7, 15, 0, 0, 18}, 15, 0, 0, 0, 30, 0, 30},
        {"discount against the list", false, {3, 20, 0, 0, 17, 12, 0, 10}, 20, 3, 15, 12, 51, 3.6, 54.6},
    };
    for (const auto& d : durumlar) {
        SatirFiyati s = d.girdi;
        iadeSatiriHesapla(s, d.tamKdv);
        EXPECT_DOUBLE_EQ(s.listeFiyat, d.liste) << d.ad;
        EXPECT_NEAR(s.iskTutar, d.iskTutar, 1e-9) << d.ad;
        EXPECT_NEAR(s.iskonto, d.iskonto, 1e-9) << d.ad;
        EXPECT_DOUBLE_EQ(s.birimFiyat, d.birim) << d.ad;
        EXPECT_DOUBLE_EQ(s.tutar, d.tutar) << d.ad;
        EXPECT_DOUBLE_EQ(s.kdvTutar, d.kdv) << d.ad;
        EXPECT_DOUBLE_EQ(s.topTutar, d.top) << d.ad;
    }
}

// Each rate works on what the one before it left: 80 less 25 percent is 60, less 10 percent is 54.
// The discount is then 26, which is 32.5 percent of 80. A zero ends the chain, so the 10 in third
// place is not applied and the price stays 60.
TEST_F(SatisIadesiTest, TheDiscountDialogCascadesOnTheListPrice)
{
    struct {
        const char* ad;
        double oran[4];
        double bf, iskTutar, iskonto;
    } const durumlar[] = {
        {"25 then 10", {25, 10, 0, 0}, 54, 26, 32.5},
        {"a zero rate ends the chain", {25, 0, 10, 0}, 60, 20, 25},
        {"a first rate of 0 changes nothing", {0, 10, 0, 0}, 80, 0, 0},
    };
    for (const auto& d : durumlar) {
        yeni();
        const int row = satirEkle("8690000000011", 1, 80);
        // The barcode has put the card's price here. The cascade starts from the list price, so it
        // is set to the 80 the table counts on.
        yaz(row, "ListeFiyat", 80.0);
        std::copy(std::begin(d.oran), std::end(d.oran), form->oran);
        // The click asks iskontoSorgusu of the test form, which hands over the rates copied above.
        // With a first rate of 0 it returns false, and the line stays as it was.
        form->SeciliUrun1Click();
        EXPECT_NEAR(deger(row, "BCode").toDouble(), d.bf, 1e-9) << d.ad;
        EXPECT_NEAR(deger(row, "IskTutar").toDouble(), d.iskTutar, 1e-9) << d.ad;
        EXPECT_NEAR(deger(row, "Iskonto").toDouble(), d.iskonto, 1e-9) << d.ad;
        // The quantity is 1, so the amount equals the net price.
        EXPECT_NEAR(deger(row, "Tutar").toDouble(), d.bf, 1e-9) << d.ad;
        // Drops the unsaved return, so the next round starts from an empty one.
        form->BtnVazgecClick();
    }
}

// Follows one unsaved return through good and bad codes, a removed line and a refused save, then
// starts a second one to see that card data is not carried over.
TEST_F(SatisIadesiTest, LinesComeFromBarcodesWithTheCardPriceAndKeepTheirNumbers)
{
    exec("update sss_kr_stokkart set satisfiyat2=25 where stokkod='S1'");
    const QString eski = userPrefs().SatisFiyatListe;
    // userPrefs is shared by the whole process; the guard puts the price list back however the
    // test ends.
    const auto geri = qScopeGuard([&] { userPrefs().SatisFiyatListe = eski; });
    // List "2" means the card column satisfiyat2, set to 25 above.
    userPrefs().SatisFiyatListe = QStringLiteral("2");
    yeni();
    const int r0 = form->dbgTVSatis->currentRow();
    DialogScript ds;
    yaz(r0, "BarkodNo", QStringLiteral("0000000000000"));
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    // A refused code leaves the line without a stock code, so the same line can take the next
    // barcode.
    EXPECT_TRUE(deger(r0, "StokKod").toString().isEmpty());
    yaz(r0, "BarkodNo", QStringLiteral("8690000000011"));
    EXPECT_EQ(deger(r0, "StokKod").toString(), QStringLiteral("S1"));
    EXPECT_EQ(deger(r0, "Unvan").toString(), QStringLiteral("Kazak S"));
    // The barcode alone fills the line: quantity 1, and the card price as both list and net price.
    EXPECT_DOUBLE_EQ(deger(r0, "Miktar").toDouble(), 1);
    EXPECT_DOUBLE_EQ(deger(r0, "ListeFiyat").toDouble(), 25);
    EXPECT_DOUBLE_EQ(deger(r0, "BCode").toDouble(), 25);
    EXPECT_DOUBLE_EQ(deger(r0, "KdvOran").toDouble(), 18);
    EXPECT_DOUBLE_EQ(deger(r0, "Tutar").toDouble(), 25);
    EXPECT_EQ(deger(r0, "SiraNo").toInt(), 1);
    // a model code fills the line from its first card
    const int r1 = form->dbgTVSatis->insertRow();
    yaz(r1, "ModelKod", QStringLiteral("KZK"));
    EXPECT_EQ(deger(r1, "StokKod").toString(), QStringLiteral("S1"));
    EXPECT_DOUBLE_EQ(deger(r1, "Miktar").toDouble(), 1);
    EXPECT_DOUBLE_EQ(deger(r1, "TopTutar").toDouble(), 25);
    EXPECT_EQ(deger(r1, "SiraNo").toInt(), 2);
    // a deleted line leaves its gap
    ASSERT_TRUE(form->dbgTVSatis->postRow());
    form->mtSatis->removeRow(r1);
    const int r2 = form->dbgTVSatis->insertRow();
    // Two lines are left, yet the new one gets 3: numbers run on and are not taken from the line
    // count.
    EXPECT_EQ(deger(r2, "SiraNo").toInt(), 3);
    // a negative quantity is refused at saving, before anything is written
    yaz(r2, "BarkodNo", QStringLiteral("8690000000028"));
    yaz(r2, "Miktar", -1.0);
    sayac("MalGirisHareketNo", 40);
    form->BtnKaydetClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
    // The form stays in entry mode after the refusal, so the user can correct the line.
    EXPECT_EQ(durum(), TFBaseHareket::Ekle);
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade").toInt(), 0);
    // a card changed meanwhile is read afresh by the next return, not taken from this one
    form->BtnVazgecClick();
    // Price and title both change, so a card kept from the first return would show in either check
    // below.
    exec("update sss_kr_stokkart set satisfiyat2=30, unvan='Kazak Small' where stokkod='S1'");
    yeni();
    const int r3 = form->dbgTVSatis->currentRow();
    yaz(r3, "BarkodNo", QStringLiteral("8690000000011"));
    EXPECT_EQ(deger(r3, "Unvan").toString(), QStringLiteral("Kazak Small"));
    EXPECT_DOUBLE_EQ(deger(r3, "ListeFiyat").toDouble(), 30);
}

// The suffix chooses a price column of the card. A suffix that matches no column gives price 0 but
// still the title, and one with blanks around it is trimmed first. A stock code that is unknown,
// or too long for the column, gives an empty result and no database error.
TEST_F(SatisIadesiTest, TheCardPriceColumnIsTakenOnlyFromTheCardsOwnColumns)
{
    exec("update sss_kr_stokkart set satisfiyat2=25 where stokkod='S1'");
    struct {
        const char* sonek;
        const char* stok;
        bool var;
        double fiyat;
    } const durumlar[] = {
        {"2", "S1", true, 25},
        {" 2 ", "S1", true, 25},
        {"9", "S1", true, 0},                          // no such column: the title still comes
        {"2 from rdb$database --", "S1", true, 0},     // never part of the statement
        {"2", "YOK", false, 0},
        {"2", "S1234567890123456789012345678901234567890123456789", false, 0},   // longer than the column
    };
    // One service answers all rows on purpose. S1 is asked with several suffixes, so an answer
    // kept by stock code alone would return 25 for "9" as well.
    SatisSatirService sv(*dm);
    for (const auto& d : durumlar) {
        const SatisSatirService::KartOzeti k = sv.kartOzeti(QLatin1String(d.stok), QLatin1String(d.sonek));
        EXPECT_EQ(k.var, d.var) << d.sonek << " " << d.stok;
        EXPECT_EQ(k.unvan, d.var ? QStringLiteral("Kazak S") : QString()) << d.sonek;
        EXPECT_DOUBLE_EQ(k.fiyat, d.fiyat) << d.sonek << " " << d.stok;
        // Asking a second time must give the same price, also where no column was found.
        EXPECT_DOUBLE_EQ(sv.kartOzeti(QLatin1String(d.stok), QLatin1String(d.sonek)).fiyat, d.fiyat) << d.sonek;
    }
}

// The number on a new return is only a proposal. Here it shows 41, another document takes 41
// before the save, and the return is stored as 42.
TEST_F(SatisIadesiTest, SavingWritesOneIdTheStoreAndTheNumberDrawnAtSave)
{
    exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('Talvo', '001')");
    // The user has two stores, so the save must learn which one to write; SahteArabul below
    // answers 002.
    exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('Talvo', '002')");
    sayac("MalGirisHareketNo", 40);
    yeni("EUR");
    EXPECT_EQ(form->Edthareketno->text(), QStringLiteral("41"));
    // The despatch note number is proposed from the same counter, but it is a field of its own and
    // keeps its 41 when the return becomes 42.
    EXPECT_EQ(form->EdtIrsaliyeNo->text(), QStringLiteral("41"));
    satirEkle("8690000000011", 2, 32);
    satirEkle("8690000000028", 1, 16);
    // a goods receipt stored meanwhile takes 41
    sayac("MalGirisHareketNo", 41);
    SahteArabul ara;
    ara.degerler = {QStringLiteral("002")};
    DialogScript ds;
    form->BtnKaydetClick();
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    ASSERT_EQ(durum(), TFBaseHareket::Gozat);
    EXPECT_EQ(form->Edthareketno->text(), QStringLiteral("42"));
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade").toInt(), 1);
    // All fields are joined into one text. In SQL a null in any of them makes the whole text null,
    // so a missing value fails the check too.
    EXPECT_EQ(scalar("select irsaliyeno || '|' || magaza_kod || '|' || link_faturasistemno || '|' || kayit_form || '|' "
                     "|| parabirimi || '|' || cast(kur2 as integer) from sss_hr_bassevkiade where hareketno=42")
                  .toString(),
              QStringLiteral("41|002|0|230500|EUR|36"));
    const QString id = scalar("select id from sss_hr_bassevkiade where hareketno=42").toString();
    // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(id.size(), 38);
    EXPECT_TRUE(id.startsWith(u'{') && id.endsWith(u'}'));
    // Both lines must carry the id of the header, with no order number and no lot.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevkiade where hareketno=42 and id=:i and siparisno=0 and "
                     "coalesce(partino, '')='' and parabirimi='EUR'",
                     {{"i", id}})
                  .toInt(),
              2);
    // 2 x 32 = 64 EUR at the rate of 36 is 2304 TL. The scanned line has no invoiced price, so no
    // VAT is added.
    EXPECT_DOUBLE_EQ(scalar("select tl_toptutar from sss_hr_detsevkiade where hareketno=42 and sirano=1").toDouble(),
                     2304);
    // A successful save remembers the warehouse and the currency for this form.
    const IniFile ini(formsIniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("SatisIadesi"), QStringLiteral("DepoKod")), QStringLiteral("D01"));
    EXPECT_EQ(ini.readString(QStringLiteral("SatisIadesi"), QStringLiteral("ParaBirimi")), QStringLiteral("EUR"));
    // the reload shows the stored lines in their order with their numbers
    ASSERT_EQ(form->mtSatis->rowCount(), 2);
    EXPECT_EQ(deger(1, "SiraNo").toInt(), 2);
    // close.ico stands for a return that is not invoiced; an invoiced one shows ok.ico.
    EXPECT_EQ(form->LbCari->property("resim").toString(), QStringLiteral("close.ico"));
}

// The save writes number, lines and header as one unit. When the header fails, neither table may
// hold a row, and the form keeps its line and entry mode so that the user can save again.
TEST_F(SatisIadesiTest, AFailedWriteLeavesNothingAndKeepsTheForm)
{
    sayac("MalGirisHareketNo", 40);
    yeni();
    satirEkle("8690000000011", 1, 10);
    // the header cannot take this note: the lines went first and are rolled back with it
    form->EdtAciklama->setText(QString(400, u'x'));
    DialogScript ds;
    form->BtnKaydetClick();
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Kayıt Tamalanamadı!"))) << ds.lastShown().toStdString();
    EXPECT_EQ(durum(), TFBaseHareket::Ekle);
    EXPECT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevkiade").toInt(), 0);
    // The number drawn for the failed save is given back, so it leaves no gap.
    EXPECT_EQ(scalar("select referans from referanslar where tabloadi='MalGirisHareketNo'").toInt(), 40);
    // The warehouse default is not stored either; that happens only for a save that succeeded.
    EXPECT_TRUE(IniFile(formsIniPath()).readString(QStringLiteral("SatisIadesi"), QStringLiteral("DepoKod")).isEmpty());

    // an "İrs.No" that is no number stops before the transaction
    form->EdtAciklama->clear();
    form->EdtIrsaliyeNo->setText(QStringLiteral("4a"));
    form->BtnKaydetClick();
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Kayıt Tamalanamadı!"))) << ds.lastShown().toStdString();
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade").toInt(), 0);
}

// Two reasons keep a stored return from being changed: an invoice link, or a kayit_form other than
// the one this screen writes. Both still allow loading and viewing.
TEST_F(SatisIadesiTest, InvoicedAndForeignReturnsLoadButAreNotChanged)
{
    iade(20);
    iade(21, "D01", "001", 0, 152900);
    yukle(20);
    ASSERT_EQ(durum(), TFBaseHareket::Gozat);
    // stored split: bcode 3 + birimfiyat 7
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 10);
    // The stored line number is kept; a single line is not renumbered to 1.
    EXPECT_EQ(deger(0, "SiraNo").toInt(), 3);
    form->BtnDegistirClick();
    ASSERT_EQ(durum(), TFBaseHareket::Degistir);
    // another workstation invoices it meanwhile
    exec("update sss_hr_bassevkiade set link_faturasistemno=900 where hareketno=20");
    DialogScript ds;
    // The form loaded the return before it was invoiced, so the save has to look at the stored row
    // again and not at what it remembers.
    form->BtnKaydetClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!"));
    // The link is still 900: the refused save has not put the old 0 back.
    EXPECT_EQ(scalar("select link_faturasistemno from sss_hr_bassevkiade where hareketno=20").toInt(), 900);
    yukle(20);
    EXPECT_EQ(form->LbCari->property("resim").toString(), QStringLiteral("ok.ico"));
    // Once the link is known to the form, the refusal comes already at this button, before the
    // form leaves view mode.
    form->BtnDegistirClick();
    EXPECT_EQ(ds.lastShown(), kSatisFaturaliDegisme);
    form->BtnSilClick();
    EXPECT_EQ(ds.lastShown(), kSatisFaturaliSilme);
    EXPECT_EQ(durum(), TFBaseHareket::Gozat);

    // the unpriced despatch return's row loads, but this screen does not write it
    yukle(21);
    ASSERT_EQ(durum(), TFBaseHareket::Gozat);
    form->BtnDegistirClick();
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("değiştirilemez"))) << ds.lastShown().toStdString();
    form->BtnSilClick();
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("silinemez"))) << ds.lastShown().toStdString();
    EXPECT_EQ(durum(), TFBaseHareket::Gozat);
    EXPECT_EQ(scalar("select coalesce(silindi, 0) from sss_hr_bassevkiade where hareketno=21").toInt(), 0);
}

// A stored rate wins over the table of the day, and only a stored 0 is filled from it. A day that
// has no rate for a currency asks the user, and after a No the return cannot be saved.
TEST_F(SatisIadesiTest, RatesOfTheDay)
{
    // a stored 0 takes the day's rate
    exec("update kurlar set satiskur=35.2 where parabirimi='EUR'");
    // The last argument is the EUR rate. USD is stored as 32 and must stay 32 after loading.
    iade(22, "D01", "001", 0, 230500, 0);
    yukle(22);
    EXPECT_DOUBLE_EQ(form->IslemKurEur, 35.2);
    EXPECT_DOUBLE_EQ(form->IslemKurUsd, 32);

    // a day without an EUR rate: the question; declining stops the save
    exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date-3, 'USD', 31, 31)");
    exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date-3, 'GBP', 39, 39)");
    // The return is in TL, and the save still needs the EUR rate.
    yeni();
    satirEkle("8690000000011", 1, 10);
    form->DTarih->setText(TDm::GetSqlDate().addDays(-3).toString(QStringLiteral("dd.MM.yyyy")));
    DialogScript ds;
    ds.answer(DlgButton::No);
    form->DTarihExit();
    // Nothing pending means the question was really asked and used up the answer.
    EXPECT_EQ(ds.pending(), 0);
    // Only the missing currency stays 0; USD is taken from that day's 31.
    EXPECT_EQ(form->IslemKurEur, 0);
    EXPECT_DOUBLE_EQ(form->IslemKurUsd, 31);
    form->BtnKaydetClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    // The one row is return 22 from above.
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade").toInt(), 1);
}

// Copies the lines of a purchase return, asked for by number, into an open sales return.
// Cancelling or a different currency adds nothing, and text that is no number throws.
TEST_F(SatisIadesiTest, PurchaseReturnLinesAreCopiedWithTheirFullNetPrice)
{
    const auto alisIade = [&](qint64 no, const char* pb) {
        exec("insert into sss_hr_basalisiade (hareketno, carino, depokod, parabirimi, tarih) values (:n, 'S0001', 'D01', "
             ":p, current_date)",
             {{"n", no}, {"p", pb}});
        // Net price 5 + 12 = 17 against list 20. Order 77 and lot L1 belong to the purchase side.
        exec("insert into sss_hr_detalisiade (hareketno, sirano, modelkod, barkodno, stokkod, miktar, listefiyat, bcode, "
             "birimfiyat, parabirimi, siparisno, partino) values (:n, 1, 'KZK', '8690000000011', 'S1', 2, 20, 5, 12, :p, "
             "77, 'L1')",
             {{"n", no}, {"p", pb}});
    };
    alisIade(60, "TL");
    alisIade(61, "USD");
    yeni("TL");
    DialogScript ds;
    ds.answerText(std::nullopt);   // cancel
    form->BtnAlisIadeAktarClick();
    ds.answerText(QStringLiteral("61"));
    form->BtnAlisIadeAktarClick();
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("USD"))) << ds.lastShown().toStdString();
    // The USD return was refused as a whole, so the empty first line is untouched.
    EXPECT_TRUE(form->mtSatis->value(0, QStringLiteral("StokKod")).toString().isEmpty());
    ds.answerText(QStringLiteral("60"));
    form->BtnAlisIadeAktarClick();
    // The copied line takes the place of the empty one instead of following it.
    ASSERT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_EQ(deger(0, "StokKod").toString(), QStringLiteral("S1"));
    EXPECT_DOUBLE_EQ(deger(0, "ListeFiyat").toDouble(), 20);
    // BCode must hold the full 17 and not the stored 5. The amount 2 x 17 = 34 and the discount 20
    // - 17 = 3, or 15 percent, are worked out from it.
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 17);
    EXPECT_DOUBLE_EQ(deger(0, "BirimFiyat").toDouble(), 12);
    EXPECT_NEAR(deger(0, "IskTutar").toDouble(), 3, 1e-9);
    EXPECT_NEAR(deger(0, "Iskonto").toDouble(), 15, 1e-9);
    EXPECT_DOUBLE_EQ(deger(0, "Tutar").toDouble(), 34);
    // The purchase order number is not taken along.
    EXPECT_EQ(deger(0, "SiparisNo").toLongLong(), 0);
    // a number that is not whole is the conversion error
    ds.answerText(QStringLiteral("6x"));
    // The exception leaves the handler itself, before any line is added.
    EXPECT_THROW(form->BtnAlisIadeAktarClick(), ConvertError);
    EXPECT_EQ(form->mtSatis->rowCount(), 1);
}

// Of the five returns the user may reach only 10 and 14: 11 lies in another warehouse, 12 in
// another store, and 13 is deleted. The steps build on each other, and near the end the user
// changes.
TEST_F(SatisIadesiTest, NavigationWithinWarehouseAndStoreRights)
{
    iade(10, "D01", "001");
    iade(11, "D02", "001");
    iade(12, "D01", "002");
    iade(13, "D01", "001", 1);
    iade(14, "D01", "001");
    sayac("MalGirisHareketNo", 14);
    depoYetkisi({QStringLiteral("D01")});
    exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('ayse', '001')");
    // Reads the rights into dm, so the store row must be inserted before it.
    dm->FillYetki();
    form->Gezin(0);
    EXPECT_EQ(form->Edthareketno->text(), QStringLiteral("10"));
    // One step forward passes over 11, 12 and 13.
    form->Gezin(2);
    EXPECT_EQ(form->Edthareketno->text(), QStringLiteral("14"));
    // At the last return a further step stays where it is.
    form->Gezin(2);
    EXPECT_EQ(form->Edthareketno->text(), QStringLiteral("14"));

    // outside the warehouse rights: the next number instead
    form->BtnEkleClick();
    form->Edthareketno->setText(QStringLiteral("11"));
    form->EdthareketnoExit();
    EXPECT_EQ(durum(), TFBaseHareket::Ekle);
    // The counter stands at 14, so the number offered is 15.
    EXPECT_EQ(form->Edthareketno->text(), QStringLiteral("15"));

    // the management view shows a deleted return, without Değiştir and Sil
    form->AutoEdit = true;
    form->BtnEkleClick();
    // AutoEdit is on only while BtnEkleClick runs, as in yukle, and is off again before the record
    // is read.
    form->AutoEdit = false;
    form->KayitOkuYonetim(13);
    EXPECT_EQ(durum(), TFBaseHareket::Gozat);
    EXPECT_EQ(form->Edthareketno->text(), QStringLiteral("13"));
    EXPECT_FALSE(form->BtnDegistir->isEnabled());
    EXPECT_FALSE(form->BtnSil->isEnabled());

    // without the change right an approved change request of this return opens Değiştir
    exec("insert into istek (id, kullaniciadi, tabloadi, hareketno, islem, onay) values (1, 'ayse', 'Satış İade', 10, "
         "1, 1)");
    // The request names return 10, so 14 stays closed for the same user.
    for (const auto& [no, acik] : {std::pair{10, true}, std::pair{14, false}}) {
        yukle(no);
        EXPECT_EQ(form->BtnDegistir->isEnabled(), acik) << no;
    }
    yukle(10);
    // Uses the button's own click, which a disabled button ignores, so it proves more than calling
    // the handler.
    form->BtnDegistir->click();
    EXPECT_EQ(durum(), TFBaseHareket::Degistir);
    form->BtnVazgecClick();

    // deleting 14 marks its header only
    dm->glbKullaniciAdi = QStringLiteral("Talvo");
    yukle(14);
    DialogScript ds;
    ds.answer(DlgButton::Yes);
    form->BtnSilClick();
    EXPECT_EQ(ds.shown().value(0), QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"));
    // After the deletion the form is empty and no longer shows the return.
    EXPECT_EQ(durum(), TFBaseHareket::Bos);
    EXPECT_EQ(scalar("select silindi || '|' || deluser from sss_hr_bassevkiade where hareketno=14").toString(),
              QStringLiteral("1|Talvo"));
    // 13 was stored as deleted, so with 14 there are two and no other return was marked.
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassevkiade where silindi=1").toInt(), 2);
    // The line stays in the table; only the header carries the mark.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevkiade where hareketno=14").toInt(), 1);
}

// Rows picked in a stock list reach the open return through a receiver registered under a key. The
// picked row brings codes and quantity but no price, so the price must come from the card, here
// list 1 with 40.
TEST_F(SatisIadesiTest, ThePickersFillLinesPricedFromTheCardWithTheirAmounts)
{
    exec("update sss_kr_stokkart set satisfiyat1=40 where stokkod='S2'");
    const QString eski = userPrefs().SatisFiyatListe;
    const auto geri = qScopeGuard([&] { userPrefs().SatisFiyatListe = eski; });
    userPrefs().SatisFiyatListe = QStringLiteral("1");
    // A new return without a customer: the picker must refuse it. yeni() below then fills in the
    // customer.
    form->BtnEkleClick();
    DialogScript ds;
    form->StokKartndan1Click();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("CariNo Seçiniz!"));
    yeni();
    stokSatirAlicisiEkle(QStringLiteral("SATIS_IADE"), [this]() -> StokSatirAlicisi* { return form.get(); });
    // The receiver points at this test's form, so it is removed before TearDown destroys the form.
    const auto kaldir = qScopeGuard([] { stokSatirAlicisiKaldir(QStringLiteral("SATIS_IADE")); });
    MemTable liste;
    liste.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double));
    liste.appendRow(QVariantMap{{QStringLiteral("Miktar"), 3.0}});
    // The function is called with a row index and describes that row. This list has one row, so
    // the index is not used.
    ASSERT_TRUE(satirlariAktar(*dm, QStringLiteral("SATIS_IADE"), liste, SecimKaynagi::StokKarti, [](int) {
        SecilenSatir s;
        s.modelKod = QStringLiteral("KZK");
        s.stokKod = QStringLiteral("S2");
        s.unvan = QStringLiteral("Kazak M");
        s.barkod = QStringLiteral("8690000000028");
        s.miktar = 3;
        return s;
    }));
    // The picked row fills the empty first line and adds no second one.
    ASSERT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_EQ(deger(0, "StokKod").toString(), QStringLiteral("S2"));
    EXPECT_DOUBLE_EQ(deger(0, "Miktar").toDouble(), 3);
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 40);
    // the quantity arrives after the card price: the amounts follow it
    EXPECT_DOUBLE_EQ(deger(0, "Tutar").toDouble(), 120);
    // No invoiced price, so no VAT: the total equals the amount, 3 x 40 = 120.
    EXPECT_DOUBLE_EQ(deger(0, "TopTutar").toDouble(), 120);
    EXPECT_EQ(deger(0, "SiraNo").toInt(), 1);
    // The transfer must not leave AutoEdit switched on.
    EXPECT_FALSE(form->AutoEdit);
}
