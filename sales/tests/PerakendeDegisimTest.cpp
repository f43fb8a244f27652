// The retail exchange: its line rules, the new exchange, loading and stepping within the
// warehouse rights, the barcode bars and prices, the total discount and the slip.
#include "sales/tests/PerakendeDegisimFixture.h"

#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "pos/HizliSatisYazdir.h"
#include "sales/IndirimYap.h"
#include "sales/PerakendeDegisim.h"
#include "sales/PerakendeDegisimSatirlari.h"
#include "sales/SalesScreens.h"
#include "shell/BaseForm.h"
#include "shell/Screens.h"
#include "shell/TiklanirResim.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QCoreApplication>
#include <functional>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

using namespace talvo;
using namespace talvo::testing;

namespace {

// A side's table with lines (stock code, quantity, cash price, instalment price, currency).
void satirlar(MemTable& t, const QList<std::tuple<const char*, double, double, double, const char*>>& s)
{
    // The columns are set up before the first append, and satirHesapla fills the derived amounts
    // after each one, so callers start from finished lines.
    perakendeDegisim::satirAlanlari(t);
    for (const auto& [stok, miktar, pesin, taksit, pb] : s) {
        const int r = t.appendRow(QVariantMap{{F("StokKod"), QLatin1String(stok)}, {F("Miktar"), miktar},
                                              {F("BCode"), pesin}, {F("BCode2"), taksit}, {F("ParaBirimi"), QLatin1String(pb)}});
        perakendeDegisim::satirHesapla(t, r);
    }
}

double v(const MemTable& t, int r, const char* f)
{
    return t.value(r, QLatin1String(f)).toDouble();
}

// 12.34567 less 20 % is 9.876536, rounded to 9.87654. Less 10 % that is 8.888886, rounded to
// 8.88889. Rounding once at the end would give 8.88888, so the last digit proves the rounding at
// each step. The third rate is 0 and ends the cascade, so the 5 % behind it is not applied.
TEST(PerakendeDegisimSatirlari, PriceListCascadeRoundsEveryStepToFiveDecimals)
{
    MemTable t;
    satirlar(t, {{"S1", 2, 0, 30, "TL"}});
    perakendeDegisim::fiyatListesiUygula(t, 0, 12.34567, {20, 10, 0, 5});   // the fourth waits for the third
    EXPECT_DOUBLE_EQ(v(t, 0, "BCode"), 8.88889);
    // The discount is list price less cash price: 12.34567 - 8.88889 = 3.45678.
    EXPECT_NEAR(v(t, 0, "IskTutar"), 3.45678, 1e-9);
    EXPECT_NEAR(v(t, 0, "Tutar"), 17.77778, 1e-9);
    EXPECT_DOUBLE_EQ(v(t, 0, "BCode2"), 30);   // the instalment side is not the list's

    // which list column the document currency reads; none for GBP or no currency
    EXPECT_EQ(perakendeDegisim::listeFiyati(F("TL"), 10, 2, 3, 4), 12.0);
    // For TL the first two figures are added, 10 + 2 = 12. USD and EUR take their own column
    // unchanged.
    EXPECT_EQ(perakendeDegisim::listeFiyati(F("USD"), 10, 2, 3, 4), 3.0);
    EXPECT_EQ(perakendeDegisim::listeFiyati(F("EUR"), 10, 2, 3, 4), 4.0);
    EXPECT_FALSE(perakendeDegisim::listeFiyati(F("GBP"), 10, 2, 3, 4));
    EXPECT_FALSE(perakendeDegisim::listeFiyati(QString(), 10, 2, 3, 4));
}

// The discount is spread by quantity and not by value: 50 over 4 + 1 units is 10 per unit, so 50
// becomes 40 and 100 becomes 90. The new total is 4 x 40 + 90 = 250.
TEST(PerakendeDegisimSatirlari, TotalDiscountTakesTheSameAmountOffEveryUnit)
{
    MemTable t;
    satirlar(t, {{"S1", 4, 50, 60, "TL"}, {"S2", 1, 100, 110, "TL"}});
    const perakendeDegisim::IndirimToplami s = perakendeDegisim::indirimToplami(t);
    ASSERT_TRUE(s.hata.isEmpty());
    EXPECT_DOUBLE_EQ(s.tutar, 300);
    EXPECT_DOUBLE_EQ(s.miktar, 5);
    // Takes the quantity total from indirimToplami, so that call comes first and its hata has to
    // be empty before anything is spread.
    perakendeDegisim::indirimUygula(t, 50, s.miktar);
    EXPECT_DOUBLE_EQ(v(t, 0, "BCode"), 40);
    EXPECT_DOUBLE_EQ(v(t, 1, "BCode"), 90);
    EXPECT_DOUBLE_EQ(t.sum(F("Tutar")), 250);
    EXPECT_DOUBLE_EQ(v(t, 0, "BCode2"), 60);
    EXPECT_DOUBLE_EQ(v(t, 1, "Tutar2"), 110);
    EXPECT_DOUBLE_EQ(v(t, 0, "ListeFiyat"), 50);   // the list price stays, the discount shows
    EXPECT_DOUBLE_EQ(v(t, 0, "IskTutar"), 10);
    // The percentage is worked out from the list price: 10 of 50 is 20 %.
    EXPECT_DOUBLE_EQ(v(t, 0, "Iskonto"), 20);
}

// The three cases are a cash price of 0, mixed currencies and quantities of 2 and -2. The last
// adds up to 0, so there would be nothing to divide the discount by.
TEST(PerakendeDegisimSatirlari, TotalDiscountRefusesWhatItCannotSpread)
{
    struct Durum {
        QList<std::tuple<const char*, double, double, double, const char*>> satirlar;
        QString hata;
    };
    const Durum durumlar[] = {
        {{{"S1", 1, 50, 60, "TL"}, {"S2", 1, 0, 60, "TL"}}, QStringLiteral("Birim Fiyatı boş olan kalemler var.")},
        {{{"S1", 1, 50, 60, "TL"}, {"S2", 1, 10, 60, "USD"}}, QStringLiteral("PB Farklı Kalemler Mevcut!")},
        {{{"S1", 2, 50, 60, "TL"}, {"S2", -2, 10, 60, "TL"}},
         QStringLiteral("Ürün miktarlarının toplamı sıfırdan büyük olmalıdır; indirim dağıtılamaz.")},
    };
    for (const Durum& d : durumlar) {
        MemTable t;
        satirlar(t, d.satirlar);
        EXPECT_EQ(perakendeDegisim::indirimToplami(t).hata, d.hata);
    }
}

// Prices are not converted to the new currency but set to 0, so they have to be given again. The
// instalment price of 60 and its total of 2 x 60 = 120 stay.
TEST(PerakendeDegisimSatirlari, DocumentCurrencyChangeZeroesOnlyTheCashSide)
{
    MemTable t;
    satirlar(t, {{"S1", 2, 50, 60, "TL"}});
    perakendeDegisim::paraBirimiDegisti(t, F("USD"));
    EXPECT_EQ(t.value(0, F("ParaBirimi")).toString(), F("USD"));
    for (const char* f : {"ListeFiyat", "BCode", "Tutar"})
        EXPECT_DOUBLE_EQ(v(t, 0, f), 0) << f;
    EXPECT_DOUBLE_EQ(v(t, 0, "BCode2"), 60);
    EXPECT_DOUBLE_EQ(v(t, 0, "Tutar2"), 120);
}

TEST_F(DegisimTest, NewExchangeProposesTheNextNumberAndTakesTheUsersSettings)
{
    sayac("PerakendeHareketNo", 118);
    {
        // The settings are written before the click because BtnEkle reads them, and the inner
        // scope ends the IniFile object before that.
        IniFile ini(formsIniPath());
        for (const auto& [k, d] : {std::pair{"DepoKod", "D1"}, {"ParaBirimi", "USD"}, {"KasaNo", "100.01.00001"},
                                   {"Plasiyer", "P1"}, {"Kasiyer", "K1"}, {"KasaPB", "EUR"}})
            ini.writeString(F("PerakendeDegisim"), QLatin1String(k), QLatin1String(d));
    }
    form->BtnEkle->click();
    EXPECT_EQ(form->Edthareketno->text(), F("119"));
    EXPECT_EQ(form->EdtAciklama->toPlainText(), QStringLiteral("119 no\"lu Perakende Hareketi "));
    // The time is shown as HH:MM:00: eight characters with the seconds fixed at zero.
    EXPECT_TRUE(form->DSaat->text().endsWith(F(":00")));
    EXPECT_EQ(form->DSaat->text().size(), 8);
    EXPECT_EQ(form->EdtDepoNo->text(), F("D1"));
    EXPECT_EQ(form->chb_ParaBirimi->currentText(), F("USD"));
    EXPECT_EQ(form->lb_KasaUnvan->text(), F("MERKEZ KASA"));
    EXPECT_EQ(form->EdtPlasiyerUnvan->text(), QStringLiteral("ALİ SATICI"));
    EXPECT_EQ(form->EdtKasiyerUnvan->text(), QStringLiteral("VELİ KASİYER"));
    EXPECT_EQ(form->ed_KasaParaBirimi->currentText(), F("EUR"));
    // 119 is a proposal. The counter stays at 118, so a new exchange that is abandoned uses up no
    // number.
    EXPECT_EQ(deger(QStringLiteral("select referans from referanslar where tabloadi = 'PerakendeHareketNo'")).toLongLong(), 118);
    // The blank line shows number 1 but is not posted yet, so the last used line number is still
    // 0.
    EXPECT_EQ(form->SonSiraNo, 0);
    ASSERT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_EQ(satir(0, 0, "SiraNo").toInt(), 1);
    EXPECT_EQ(satir(0, 0, "ParaBirimi").toString(), F("USD"));
    // taken-back lines are numbered from 21
    tara(form->EdtDegisimBarkodNo, form->EdtDegisimMiktar, F("8690000000011"));
    tara(form->EdtDegisimBarkodNo, form->EdtDegisimMiktar, F("8690000000028"));
    ASSERT_EQ(form->mtDegisim->rowCount(), 2);
    EXPECT_EQ(satir(1, 0, "SiraNo").toInt(), 21);
    EXPECT_EQ(satir(1, 1, "SiraNo").toInt(), 22);
}

// Stored values and current card values meet here: amounts, rates and lines come from the
// exchange, while name, address and tax number come from the customer card.
TEST_F(DegisimTest, LoadShowsTheStoredExchangeWithTheCustomerCardAsItIsNow)
{
    degisim(40, "D1", 50);
    insert(F("om_hr_detkkodemeperakende"), {{F("islemno"), F("55")}, {F("taksitno"), 1}, {F("vade"), QDate(2025, 11, 30)},
                                            {F("tutar"), 100.0}});
    insert(F("om_hr_detkkodemeperakende"), {{F("islemno"), F("55")}, {F("taksitno"), 2}, {F("vade"), QDate(2025, 12, 30)},
                                            {F("tutar"), 100.0}});
    // This row shares the "-" that the exchange stores in its second card slot. Loading by that
    // value as well would bring in a third instalment.
    insert(F("om_hr_detkkodemeperakende"), {{F("islemno"), F("-")}, {F("taksitno"), 1}, {F("tutar"), 9.0}});
    form->dxBarLargeButton1->click();   // "İlk"
    EXPECT_EQ(script.shown(), QStringList());
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(form->Edthareketno->text(), F("40"));
    EXPECT_EQ(form->DSaat->text(), F("14:25:00"));
    EXPECT_EQ(form->lb_NakitOdeme->text(), QStringLiteral("2.500,00 TL NAKİT TAHSİLATI YAPILMIŞTIR!"));
    EXPECT_TRUE(form->lb_KkOdeme->text().startsWith(QStringLiteral("200,00 GARANTİ POS PORTFÖY - ")));
    // the instalments of "55" only, highest first; none for the stored "-"
    ASSERT_EQ(form->mt_DetKKOdeme->rowCount(), 2);
    EXPECT_EQ(form->mt_DetKKOdeme->value(0, F("TaksitNo")).toInt(), 2);
    EXPECT_EQ(form->mt_DetKKOdeme->value(0, F("IslemNo")).toString(), F("55"));
    // the card's current values over the stored ones
    EXPECT_EQ(form->ed_musteri->text(), QStringLiteral("AYŞE YILMAZ"));
    EXPECT_EQ(form->ed_adres->text(), QStringLiteral("YENİ ADRES"));
    EXPECT_EQ(form->ed_tcno->text(), F("11111111110"));
    // three currencies from the given total 100 and the stored rates 32 / 35
    EXPECT_EQ(form->lb_TL->text(), F("100,00"));
    // 100 / 32 = 3.125 is shown as 3,13 and 100 / 35 = 2.857 as 2,86.
    EXPECT_EQ(form->lb_USD->text(), F("3,13"));
    EXPECT_EQ(form->lb_EUR->text(), F("2,86"));
    EXPECT_DOUBLE_EQ(form->IslemKurGbp, 40);
    EXPECT_EQ(form->old_IslemNo2, F("-"));
    EXPECT_TRUE(form->RbTaksit->isChecked());
    ASSERT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_EQ(satir(0, 0, "Unvan").toString(), QStringLiteral("A8 ÜRÜN"));
    ASSERT_EQ(form->mtDegisim->rowCount(), 1);
    EXPECT_EQ(satir(1, 0, "SiraNo").toInt(), 21);
    EXPECT_EQ(form->EdtPlasiyerUnvan->text(), QStringLiteral("ALİ SATICI"));

    // a deleted exchange empties the form; an unknown number stays for a new one
    degisim(41, "D1", 50, 1);
    // The last argument above marks exchange 41 as deleted. Loading it clears the form, which had
    // still been showing 40.
    form->KayitOku(41);
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Bos);
    EXPECT_TRUE(form->Edthareketno->text().isEmpty());
    form->BtnEkle->click();
    form->Edthareketno->setText(F("777"));
    // The exit handler looks the number up. Nothing is found for 777, so it is kept as the number
    // of the new exchange.
    form->EdthareketnoExit();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(form->Edthareketno->text(), F("777"));
    // not an integer: the conversion error, nothing loaded
    form->Edthareketno->setText(F("4x"));
    // The conversion fails before anything is read, so the form keeps its state and its contents.
    EXPECT_THROW(form->EdthareketnoExit(), Error);
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
}

// The user may see D1 only, so 11 in D2 is invisible: stepping back from 12 lands on 10, and
// typing 11 behaves as if there were no such exchange.
TEST_F(DegisimTest, ExchangesOfOtherWarehousesAreNeitherSteppedToNorLoaded)
{
    dm.glbKullaniciAdi = F("magaza1");   // not the administrator: the card rights count
    dm.SLDepoKartYetki = {F("D1")};
    degisim(10, "D1", 50);
    degisim(11, "D2", 50);
    degisim(12, "D1", 50);
    form->gez(QStringLiteral("Son"));
    EXPECT_EQ(form->Edthareketno->text(), F("12"));
    form->gez(QStringLiteral("Önceki"));
    EXPECT_EQ(form->Edthareketno->text(), F("10"));
    form->gez(QStringLiteral("Önceki"));   // stays on the first
    // Stepping back from the first visible exchange neither empties the form nor wraps around to
    // the last one.
    EXPECT_EQ(form->Edthareketno->text(), F("10"));
    form->BtnEkleClick();
    form->Edthareketno->setText(F("11"));
    form->EdthareketnoExit();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);   // as a missing number
    // No lines may have been loaded from 11, since even a part of it would show data of a
    // warehouse the user has no right to.
    EXPECT_EQ(form->mtDegisim->rowCount(), 0);
    // with a new, unsaved number stepping does nothing
    form->gez(QStringLiteral("Sonraki"));
    EXPECT_EQ(form->Edthareketno->text(), F("11"));
}

// The quantity becoming 1 is the sign that the code is taken as complete. That happens at 12
// characters, or at 13 when the code begins with "869", so the first twelve digits of a longer
// code do not set it off too early.
TEST_F(DegisimTest, BarcodeBarReactsAtTheTwelfthCharacterAndEnterPostsOneLine)
{
    userPrefs().PerakendePesinFiyat = F("1");
    userPrefs().PerakendeTaksitFiyat = F("1");
    form->BtnEkle->click();
    form->EdtBarkodNo->setText(F("12345678901"));
    EXPECT_TRUE(form->EdtMiktar->text().isEmpty());
    form->EdtBarkodNo->setText(F("123456789012"));   // 12, not "869"
    EXPECT_EQ(form->EdtMiktar->text(), F("1"));
    form->EdtMiktar->clear();
    form->EdtBarkodNo->setText(F("869000000001"));   // 12 beginning "869": waits for the 13th
    EXPECT_TRUE(form->EdtMiktar->text().isEmpty());
    form->EdtBarkodNo->setText(F("8690000000011"));
    EXPECT_EQ(form->EdtMiktar->text(), F("1"));
    // sendEvent delivers at once and leaves ownership with the caller, so one event on the stack
    // can be sent again further down.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(form->EdtMiktar, &enter);
    ASSERT_EQ(form->mtSatis->rowCount(), 1);   // the blank line took it
    EXPECT_EQ(satir(0, 0, "StokKod").toString(), F("A8"));
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode").toDouble(), 54);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode2").toDouble(), 60);
    EXPECT_DOUBLE_EQ(satir(0, 0, "Tutar").toDouble(), 54);
    // Posting the line moves the last line number from 0 to 1 and empties the bar for the next
    // scan.
    EXPECT_EQ(form->SonSiraNo, 1);
    EXPECT_TRUE(form->EdtBarkodNo->text().isEmpty());
    // a quantity that is no number: no line, no message
    form->EdtBarkodNo->setText(F("8690000000028"));
    form->EdtMiktar->setText(F("iki"));
    QCoreApplication::sendEvent(form->EdtMiktar, &enter);
    EXPECT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_TRUE(script.shown().isEmpty());
    // an unknown code: the message and both fields emptied
    tara(form->EdtBarkodNo, form->EdtMiktar, F("0000000000000"));
    EXPECT_EQ(script.lastShown(), QStringLiteral("Girilen değer geçerli değil."));
    EXPECT_TRUE(form->EdtBarkodNo->text().isEmpty());
    EXPECT_TRUE(form->EdtMiktar->text().isEmpty());
    // an unknown code typed into a cell keeps the cell's value
    form->mtSatis->setValue(0, F("BarkodNo"), F("999"));
    EXPECT_EQ(script.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    EXPECT_EQ(satir(0, 0, "BarkodNo").toString(), F("8690000000011"));
}

// The two settings choose which price of the stock card is used: suffix 3 gives A8 the cash price
// 49, and suffix 2 gives the instalment price 65.
TEST_F(DegisimTest, StockCardPricesFollowTheSuffixesAndRefuseAnythingElse)
{
    userPrefs().PerakendePesinFiyat = F("3");
    userPrefs().PerakendeTaksitFiyat = F("2");
    form->BtnEkle->click();
    tara(form->EdtBarkodNo, form->EdtMiktar, F("8690000000011"));
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode").toDouble(), 49);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode2").toDouble(), 65);
    // In a cash sale the list price equals the cash price, so the line shows no discount.
    EXPECT_DOUBLE_EQ(satir(0, 0, "ListeFiyat").toDouble(), 49);
    form->ChbTaksitliSatis->setChecked(true);
    tara(form->EdtBarkodNo, form->EdtMiktar, F("8690000000011"));
    ASSERT_EQ(form->mtSatis->rowCount(), 2);
    // With the instalment box checked, the list price is the instalment price instead. The cash
    // price then shows as a discount of 65 - 49 = 16.
    EXPECT_DOUBLE_EQ(satir(0, 1, "ListeFiyat").toDouble(), 65);
    EXPECT_DOUBLE_EQ(satir(0, 1, "BCode").toDouble(), 49);
    EXPECT_DOUBLE_EQ(satir(0, 1, "IskTutar").toDouble(), 16);
    tara(form->EdtDegisimBarkodNo, form->EdtDegisimMiktar, F("8690000000028"));
    // A setting that is not one of the accepted suffixes gives a cash price of 0. The line is
    // still added, and no message appears.
    userPrefs().PerakendePesinFiyat = F("2 or 1=1");
    tara(form->EdtBarkodNo, form->EdtMiktar, F("8690000000011"));
    ASSERT_EQ(form->mtSatis->rowCount(), 3);
    EXPECT_DOUBLE_EQ(satir(0, 2, "BCode").toDouble(), 0);
    EXPECT_TRUE(script.shown().isEmpty());

    // the document currency zeroes the given cash prices only
    form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("USD")));
    // Changing the index by code opens and closes no list, so the handler for closing it is called
    // directly.
    form->chb_ParaBirimiCloseUp();
    for (int r = 0; r < 3; ++r) {
        EXPECT_DOUBLE_EQ(satir(0, r, "BCode").toDouble(), 0);
        EXPECT_DOUBLE_EQ(satir(0, r, "Tutar").toDouble(), 0);
        // Row 2 got its instalment price of 65 as well, because that setting was still valid when
        // the row was scanned.
        EXPECT_DOUBLE_EQ(satir(0, r, "BCode2").toDouble(), 65);
        EXPECT_EQ(satir(0, r, "ParaBirimi").toString(), F("USD"));
    }
    EXPECT_DOUBLE_EQ(satir(1, 0, "BCode").toDouble(), 0);   // B8 has no satisfiyat3
    EXPECT_DOUBLE_EQ(satir(1, 0, "BCode2").toDouble(), 0);
    // The currency choice reaches the sale lines only: the taken-back line has not been given USD.
    EXPECT_EQ(satir(1, 0, "ParaBirimi").toString(), QString());
}

// The dialog just collects the discount, and the exchange spreads it once the dialog has been
// accepted. The modal call is replaced by a function that fills the fields and presses the
// buttons, since a real one would wait for a user.
TEST_F(DegisimTest, TotalDiscountIsAppliedByTheExchangeOnlyAfterTamam)
{
    form->BtnEkle->click();
    form->mtSatis->clear();
    const auto ekle = [&](const char* stok, double miktar, double fiyat) {
        // Price and quantity are set after the append, so they pass through the form's own
        // recalculation. The sum of 300 below depends on that.
        const int r = form->mtSatis->appendRow(QVariantMap{{F("StokKod"), QLatin1String(stok)}, {F("ParaBirimi"), F("TL")},
                                                           {F("BCode2"), fiyat + 10}});
        form->mtSatis->setValue(r, F("BCode"), fiyat);
        form->mtSatis->setValue(r, F("Miktar"), miktar);
    };
    ekle("A8", 4, 50);
    ekle("B8", 1, 100);
    // "ÇIKIŞ" after typing a discount changes nothing
    TFPerakendeDegisim::modalGoster = [](QDialog* d) {
        auto* i = qobject_cast<TFIndirimYap*>(d);
        i->EdtIndirimTutar->setText(F("50"));
        i->EdtIndirimTutarEnter();
        i->BtnCikis->click();
        return d->result();
    };
    form->cxButton3->click();
    EXPECT_DOUBLE_EQ(form->mtSatis->sum(F("Tutar")), 300);
    // the net total typed fills the discount; "TAMAM" hands it over
    double gosterilenIndirim = -1;
    // This function captures a local variable by reference, so it must not be called after the
    // test has ended. The assignment further down replaces it.
    TFPerakendeDegisim::modalGoster = [&](QDialog* d) {
        auto* i = qobject_cast<TFIndirimYap*>(d);
        i->EdtNetTutar->setText(F("280"));
        i->EdtNetTutarEnter();
        gosterilenIndirim = i->indirim();
        i->EdtIndirimTutar->setText(F("50"));
        i->BtnTamam->click();
        return d->result();
    };
    form->cxButton3->click();
    // A net total of 280 on 300 means a discount of 20. The 50 typed afterwards is what counts
    // when the dialog is accepted.
    EXPECT_DOUBLE_EQ(gosterilenIndirim, 20);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode").toDouble(), 40);
    EXPECT_DOUBLE_EQ(satir(0, 1, "BCode").toDouble(), 90);
    EXPECT_DOUBLE_EQ(form->mtSatis->sum(F("Tutar")), 250);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode2").toDouble(), 60);
    // a zero cash price: refused before the dialog
    form->mtSatis->setValue(1, F("BCode"), 0.0);
    // Being called at all is the failure here, because the check of the lines has to come before
    // the dialog.
    TFPerakendeDegisim::modalGoster = [](QDialog*) -> int { ADD_FAILURE() << "no dialog expected"; return 0; };
    form->cxButton3->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Birim Fiyatı boş olan kalemler var."));
}

// Line prices include VAT, and the slip shows them without it: 54 / 1.08 = 50 and 59 / 1.18 = 50.
// A8 and B8 merge into 3 x 50, while C18 has the same net price but another rate and stays a row
// of its own.
TEST_F(DegisimTest, SlipPricesEveryLineWithItsVatAndConvertsForeignLinesIntoTl)
{
    form->BtnEkle->click();
    form->mtSatis->clear();
    const auto ekle = [&](const char* stok, double miktar, double fiyat, const char* pb) {
        form->mtSatis->appendRow(QVariantMap{{F("StokKod"), QLatin1String(stok)}, {F("Miktar"), miktar},
                                             {F("BCode"), fiyat}, {F("ParaBirimi"), QLatin1String(pb)}});
    };
    ekle("A8", 1, 54, "TL");
    ekle("B8", 2, 54, "TL");
    ekle("C18", 1, 59, "TL");
    PerakendeDegisimService servis(dm);
    PerakendeFisBaskisi b;
    // The three rates are for USD, EUR and GBP, in that order. They come from the caller, so the
    // slip uses those of the exchange.
    servis.fatura(*form->mtSatis, F("TL"), QDate(2025, 11, 30), {30, 33, 38}, b);
    QStringList rows;
    for (int r = 0; r < b.mtFatura.rowCount(); ++r)
        rows << QStringLiteral("%1 x %2 = %3")
                    .arg(b.mtFatura.value(r, F("Miktar")).toDouble())
                    .arg(b.mtFatura.value(r, F("BirimFiyat")).toDouble(), 0, 'f', 2)
                    .arg(b.mtFatura.value(r, F("Tutar")).toDouble(), 0, 'f', 2);
    // Sorted so that the test does not depend on the order in which the slip builds its rows.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{F("1 x 50.00 = 50.00"), F("3 x 50.00 = 150.00")}));
    EXPECT_EQ(b.metinler.value(F("lb_tutar")), F("200,00"));
    // 150 x 8 % = 12 and 50 x 18 % = 9, together 21.
    EXPECT_EQ(b.metinler.value(F("lb_kdvtutar")), F("21,00"));
    EXPECT_EQ(b.metinler.value(F("lb_toptutar")), F("221,00"));
    // This is 221 in words. With no kuruş the second part stays blank, and the dots, the comma and
    // the closing space belong to the expected text.
    EXPECT_EQ(b.metinler.value(F("lb_yaziyla")), QStringLiteral("İKİYÜZYİRMİBİR. TL , . KR "));

    // a USD line at the exchange's rate, never 0
    form->mtSatis->clear();
    ekle("A8", 1, 10.80, "USD");
    servis.fatura(*form->mtSatis, F("TL"), QDate(2025, 11, 30), {30, 33, 38}, b);
    // The same slip object is filled a second time. One row shows that the two rows of the first
    // call were replaced and not added to.
    ASSERT_EQ(b.mtFatura.rowCount(), 1);
    // 10.80 / 1.08 = 10 USD, times 30 is 300 TL, and 8 % of that is the 24,00 below.
    EXPECT_NEAR(b.mtFatura.value(0, F("BirimFiyat")).toDouble(), 300, 1e-9);
    EXPECT_EQ(b.metinler.value(F("lb_kdvtutar")), F("24,00"));
    // a stock card without sales account: no slip
    exec(QStringLiteral("update sss_kr_stokkart set satishesapno = null where stokkod = 'A8'"));
    // The message is shown first and then Abort is thrown, so the caller gets no half-filled slip
    // to print.
    EXPECT_THROW(servis.fatura(*form->mtSatis, F("TL"), QDate(2025, 11, 30), {30, 33, 38}, b), Abort);
    EXPECT_EQ(script.lastShown(), QStringLiteral("HesapNo Olmayan Kalemler Var!"));
}

TEST_F(DegisimTest, DevicesPickersAndThePriceListKeepTheirGuards)
{
    // a device of the user's rights without its bank's logo shows its number
    insert(F("kartyetkileri"), {{F("tip"), F("POSCIHAZI")}, {F("kartno"), F("001")}, {F("kullaniciadi"), F("Talvo")},
                                {F("yetki"), 1}});
    // The device images are set up while the form is being built, so it is created again after the
    // right has been inserted. The old form is destroyed before the new one exists.
    form.reset();
    form = std::make_unique<TFPerakendeDegisim>();
    form->show();
    EXPECT_EQ(form->img[0]->text(), F("001"));
    EXPECT_EQ(form->img[0]->toolTip(), F("001"));
    EXPECT_TRUE(form->img[1]->text().isEmpty());

    // a stored device that no longer exists: the message and that slot's accounts empty
    degisim(50, "D1", 50);
    // Points the second slot at a device number that has no card. The first slot must still load
    // in full.
    exec(QStringLiteral("update sss_hr_basperakendedegisim set pos_no2 = '009' where hareketno = 50"));
    form->KayitOku(50);
    EXPECT_TRUE(script.shown().contains(QStringLiteral("POS NO Geçerli Değil")));
    EXPECT_EQ(form->Ed_KKPortFoyNo[0]->text(), F("108.01.00001"));
    EXPECT_TRUE(form->Ed_KKPortFoyNo[1]->text().isEmpty());
    EXPECT_TRUE(form->Ed_KKTahsilHesapNo[1]->text().isEmpty());

    // a picker without warehouse
    form->BtnEkle->click();
    // The warehouse is emptied after BtnEkle, which may have filled it from the settings.
    form->EdtDepoNo->clear();
    script.clearShown();
    form->UrunEkleClick(1, 0);
    EXPECT_EQ(script.lastShown(), QStringLiteral("DepoKod Seçiniz!"));

    // the price list: the document currency's column and the cascade; GBP changes nothing
    insert(F("sss_pr_basfiyatliste"), {{F("listeno"), 3}});
    insert(F("sss_pr_detfiyatliste"), {{F("listeno"), 3}, {F("kod"), F("A8")}, {F("tl1"), 100.0}, {F("tl2"), 20.0},
                                       {F("usd"), 4.0}, {F("eur"), 3.5}});
    tara(form->EdtBarkodNo, form->EdtMiktar, F("8690000000011"));
    form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("GBP")));
    form->fiyatListesiUygula(3, {10, 0, 0, 0});
    // The list has no GBP column, so the cash price of 54 from the stock card is kept and not set
    // to 0.
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode").toDouble(), 54);
    form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("TL")));
    form->fiyatListesiUygula(3, {10, 0, 0, 0});
    // In TL the list price is 100 + 20 = 120, and the 10 % discount brings the cash price to 108.
    // The instalment price stays at 60.
    EXPECT_DOUBLE_EQ(satir(0, 0, "ListeFiyat").toDouble(), 120);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode").toDouble(), 108);
    EXPECT_DOUBLE_EQ(satir(0, 0, "Tutar").toDouble(), 108);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode2").toDouble(), 60);
}

// Follows one line through a picker's calls: satirBaslat opens the row, alanYaz fills it and
// satirKaydet posts it or refuses. The row reaches the form only through the receiver of its side.
TEST_F(DegisimTest, PickersWriteThroughTheSidesReceivers)
{
    form->BtnEkle->click();
    // "PDI" in any letter case finds the open exchange's taken-back side
    registerSalesScreens();
    Screens::setInstance(F("TFPerakendeDegisim"), form.get());
    // Removes the form from the screen registry even when an ASSERT leaves the test early.
    // Otherwise the registry would keep a pointer to a form that is about to be destroyed.
    const auto birak = qScopeGuard([] { Screens::setInstance(F("TFPerakendeDegisim"), nullptr); });
    ASSERT_EQ(stokSatirAlicisi(F("pdi")), form->alici(1));
    StokSatirAlicisi* a = form->alici(1);
    EXPECT_DOUBLE_EQ(a->cagiranDegeri(F("Pesin"), F("A8")).toDouble(), 54);
    ASSERT_TRUE(a->satirBaslat());
    {
        // as the warehouse-stock picker: the name brings the stock card's list price
        const QScopedValueRollback sessiz(a->autoEdit(), true);
        // The fields follow the picker's order, with the name last. After it the line has its list
        // price of 54 and a total of 2 x 54 = 108.
        a->alanYaz(F("StokKod"), F("A8"));
        a->alanYaz(F("Miktar"), 2.0);
        a->alanYaz(F("Unvan"), QStringLiteral("A8 ÜRÜN"));
    }
    ASSERT_TRUE(a->satirKaydet());
    ASSERT_EQ(form->mtDegisim->rowCount(), 1);
    EXPECT_EQ(satir(1, 0, "SiraNo").toInt(), 21);
    EXPECT_DOUBLE_EQ(satir(1, 0, "ListeFiyat").toDouble(), 54);
    EXPECT_DOUBLE_EQ(satir(1, 0, "Tutar").toDouble(), 108);
    // The taken-back side keeps a last line number of its own, which starts at 21.
    EXPECT_EQ(form->DegisimSonSiraNo, 21);
    // a row without a stock card is not posted
    ASSERT_TRUE(a->satirBaslat());
    // The stock code is checked when the row is posted, not when it is opened, so satirBaslat
    // still succeeds for an empty row.
    EXPECT_FALSE(a->satirKaydet());
    EXPECT_EQ(script.lastShown(), QStringLiteral("StokKod Girişi Zorunludur!"));
}

} // namespace
