// The retail exchange: its line rules, the new exchange, loading and stepping within the
// warehouse rights, the barcode bars and prices, the total discount and the slip.
#include "pos/tests/HizliSatisFixture.h"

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

QString F(const char* s)
{
    return QLatin1String(s);
}

// A side's table with lines (stock code, quantity, cash price, instalment price, currency).
void satirlar(MemTable& t, const QList<std::tuple<const char*, double, double, double, const char*>>& s)
{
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

TEST(PerakendeDegisimSatirlari, PriceListCascadeRoundsEveryStepToFiveDecimals)
{
    MemTable t;
    satirlar(t, {{"S1", 2, 0, 30, "TL"}});
    perakendeDegisim::fiyatListesiUygula(t, 0, 12.34567, {20, 10, 0, 5});   // the fourth waits for the third
    EXPECT_DOUBLE_EQ(v(t, 0, "BCode"), 8.88889);
    EXPECT_NEAR(v(t, 0, "IskTutar"), 3.45678, 1e-9);
    EXPECT_NEAR(v(t, 0, "Tutar"), 17.77778, 1e-9);
    EXPECT_DOUBLE_EQ(v(t, 0, "BCode2"), 30);   // the instalment side is not the list's

    // which list column the document currency reads; none for GBP or no currency
    EXPECT_EQ(perakendeDegisim::listeFiyati(F("TL"), 10, 2, 3, 4), 12.0);
    EXPECT_EQ(perakendeDegisim::listeFiyati(F("USD"), 10, 2, 3, 4), 3.0);
    EXPECT_EQ(perakendeDegisim::listeFiyati(F("EUR"), 10, 2, 3, 4), 4.0);
    EXPECT_FALSE(perakendeDegisim::listeFiyati(F("GBP"), 10, 2, 3, 4));
    EXPECT_FALSE(perakendeDegisim::listeFiyati(QString(), 10, 2, 3, 4));
}

TEST(PerakendeDegisimSatirlari, TotalDiscountTakesTheSameAmountOffEveryUnit)
{
    MemTable t;
    satirlar(t, {{"S1", 4, 50, 60, "TL"}, {"S2", 1, 100, 110, "TL"}});
    const perakendeDegisim::IndirimToplami s = perakendeDegisim::indirimToplami(t);
    ASSERT_TRUE(s.hata.isEmpty());
    EXPECT_DOUBLE_EQ(s.tutar, 300);
    EXPECT_DOUBLE_EQ(s.miktar, 5);
    perakendeDegisim::indirimUygula(t, 50, s.miktar);
    EXPECT_DOUBLE_EQ(v(t, 0, "BCode"), 40);
    EXPECT_DOUBLE_EQ(v(t, 1, "BCode"), 90);
    EXPECT_DOUBLE_EQ(t.sum(F("Tutar")), 250);
    EXPECT_DOUBLE_EQ(v(t, 0, "BCode2"), 60);
    EXPECT_DOUBLE_EQ(v(t, 1, "Tutar2"), 110);
    EXPECT_DOUBLE_EQ(v(t, 0, "ListeFiyat"), 50);   // the list price stays, the discount shows
    EXPECT_DOUBLE_EQ(v(t, 0, "IskTutar"), 10);
    EXPECT_DOUBLE_EQ(v(t, 0, "Iskonto"), 20);
}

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

class DegisimTest : public HizliSatisTest {
protected:
    void SetUp() override
    {
        HizliSatisTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const auto& [no, ad] : {std::pair{"600.01.00001", "PERAKENDE SATIŞ"}, {"600.01.00002", "MAĞAZA SATIŞ"},
                                     {"100.01.00001", "MERKEZ KASA"}, {"108.01.00001", "GARANTİ POS PORTFÖY"}})
            insert(F("om_kr_hesapplani"), {{F("hesapno"), QLatin1String(no)}, {F("unvan"), QString::fromUtf8(ad)},
                                           {F("flgalt"), 1}, {F("aktif"), 1}});
        for (const auto& [model, kdv] : {std::pair{"M8", 8.0}, {"M18", 18.0}})
            insert(F("sss_kr_modelkart"), {{F("modelkod"), QLatin1String(model)}, {F("kdv"), kdv}});
        stok(F("A8"), F("8690000000011"), 54, 60, F("M8"));
        stok(F("B8"), F("8690000000028"), 54, 60, F("M8"));
        stok(F("C18"), F("123456789012"), 59, 70, F("M18"));
        exec(QStringLiteral("update sss_kr_stokkart set satisfiyat3 = 49, taksitfiyat2 = 65 where stokkod = 'A8'"));
        insert(F("om_kr_kkcihaztanim"), {{F("kartno"), F("001")}, {F("bankano"), 62}, {F("portfoyno"), F("108.01.00001")},
                                         {F("tahsilhesapno"), F("102.01.00001")}});
        insert(F("om_kr_bankalar"), {{F("bankano"), F("62")}, {F("unvan"), QStringLiteral("GARANTİ")}});
        insert(F("om_kr_musteri"), {{F("kartno"), F("000007")}, {F("unvan"), QStringLiteral("AYŞE YILMAZ")}, {F("adres"), QStringLiteral("YENİ ADRES")},
                                    {F("il"), QStringLiteral("İZMİR")}, {F("tcno"), F("11111111110")}});
        insert(F("om_kr_plasiyer"), {{F("id"), F("P1")}, {F("unvan"), QStringLiteral("ALİ SATICI")}});
        insert(F("om_kr_kasiyer"), {{F("id"), F("K1")}, {F("unvan"), QStringLiteral("VELİ KASİYER")}});
        dm.SLDepoKartYetki = {F("D1"), F("D2")};
        form = std::make_unique<TFPerakendeDegisim>();
        form->Tag = 261000;
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        TFPerakendeDegisim::modalGoster = [](QDialog* d) { return d->exec(); };
        HizliSatisTest::TearDown();
    }
    void sayac(const char* ad, qint64 deger)
    {
        exec(QStringLiteral("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') "
                            "matching (tabloadi)"),
             {{F("t"), QLatin1String(ad)}, {F("r"), deger}});
    }
    // A stored exchange of the warehouse with one given line of `pesin` and one taken-back line.
    void degisim(qint64 no, const char* depo, double pesin, int silindi = 0, const char* pb = "TL")
    {
        insert(F("sss_hr_basperakendedegisim"),
               {{F("id"), QStringLiteral("{G%1}").arg(no)}, {F("hareketno"), no}, {F("depokod"), QLatin1String(depo)},
                {F("tarih"), QDate(2025, 11, 30)}, {F("saat"), QTime(14, 25, 41)}, {F("parabirimi"), QLatin1String(pb)},
                {F("aciklama"), F("eski")}, {F("nakit_kasano"), F("100.01.00001")}, {F("nakit_parabirimi"), F("TL")},
                {F("nakit_tutar"), 2500.0}, {F("kk_islemno"), F("55")}, {F("pos_no"), F("001")}, {F("kktutar"), 200.0},
                {F("kk_islemno2"), F("-")}, {F("kktutar2"), 0.0}, {F("fb_musterikartno"), F("P000007")},
                {F("fb_musteri"), QStringLiteral("AYŞE ESKİ")}, {F("fb_adres"), QStringLiteral("ESKİ ADRES")}, {F("kur1"), 32.0}, {F("kur2"), 35.0},
                {F("kur3"), 40.0}, {F("plasiyerid"), F("P1")}, {F("odemeturu"), 1}, {F("silindi"), silindi}});
        insert(F("sss_hr_detperakendedegisim"),
               {{F("hareketno"), no}, {F("sirano"), 1}, {F("stokkod"), F("A8")}, {F("miktar"), 2.0},
                {F("bcode"), pesin}, {F("bcode2"), 60.0}, {F("tutar"), 2 * pesin}, {F("tutar2"), 120.0},
                {F("parabirimi"), QLatin1String(pb)}});
        insert(F("sss_hr_detperakendeiade"), {{F("id"), QStringLiteral("{G%1}").arg(no)}, {F("hareketno"), no},
                                              {F("sirano"), 21}, {F("stokkod"), F("C18")}, {F("miktar"), 1.0},
                                              {F("bcode"), 59.0}, {F("tutar"), 59.0}, {F("parabirimi"), F("TL")}});
    }
    QString metin(const char* ad) { return form->findChild<QLabel*>(QLatin1String(ad))->text(); }
    QVariant satir(int taraf, int r, const char* alan) { return form->taraf(taraf).value(r, QLatin1String(alan)); }
    void tara(QLineEdit* barkod, QLineEdit* miktar, const QString& kod)
    {
        barkod->setText(kod);
        miktar->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(miktar, &enter);
    }

    std::unique_ptr<TFPerakendeDegisim> form;
};

TEST_F(DegisimTest, NewExchangeProposesTheNextNumberAndTakesTheUsersSettings)
{
    sayac("PerakendeHareketNo", 118);
    {
        IniFile ini(formsIniPath());
        for (const auto& [k, d] : {std::pair{"DepoKod", "D1"}, {"ParaBirimi", "USD"}, {"KasaNo", "100.01.00001"},
                                   {"Plasiyer", "P1"}, {"Kasiyer", "K1"}, {"KasaPB", "EUR"}})
            ini.writeString(F("PerakendeDegisim"), QLatin1String(k), QLatin1String(d));
    }
    form->BtnEkle->click();
    EXPECT_EQ(form->Edthareketno->text(), F("119"));
    EXPECT_EQ(form->EdtAciklama->toPlainText(), QStringLiteral("119 no\"lu Perakende Hareketi "));
    EXPECT_TRUE(form->DSaat->text().endsWith(F(":00")));
    EXPECT_EQ(form->DSaat->text().size(), 8);
    EXPECT_EQ(form->EdtDepoNo->text(), F("D1"));
    EXPECT_EQ(form->chb_ParaBirimi->currentText(), F("USD"));
    EXPECT_EQ(form->lb_KasaUnvan->text(), F("MERKEZ KASA"));
    EXPECT_EQ(form->EdtPlasiyerUnvan->text(), QStringLiteral("ALİ SATICI"));
    EXPECT_EQ(form->EdtKasiyerUnvan->text(), QStringLiteral("VELİ KASİYER"));
    EXPECT_EQ(form->ed_KasaParaBirimi->currentText(), F("EUR"));
    EXPECT_EQ(deger(QStringLiteral("select referans from referanslar where tabloadi = 'PerakendeHareketNo'")).toLongLong(), 118);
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

TEST_F(DegisimTest, LoadShowsTheStoredExchangeWithTheCustomerCardAsItIsNow)
{
    degisim(40, "D1", 50);
    insert(F("om_hr_detkkodemeperakende"), {{F("islemno"), F("55")}, {F("taksitno"), 1}, {F("vade"), QDate(2025, 11, 30)},
                                            {F("tutar"), 100.0}});
    insert(F("om_hr_detkkodemeperakende"), {{F("islemno"), F("55")}, {F("taksitno"), 2}, {F("vade"), QDate(2025, 12, 30)},
                                            {F("tutar"), 100.0}});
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
    form->KayitOku(41);
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Bos);
    EXPECT_TRUE(form->Edthareketno->text().isEmpty());
    form->BtnEkle->click();
    form->Edthareketno->setText(F("777"));
    form->EdthareketnoExit();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(form->Edthareketno->text(), F("777"));
    // not an integer: the conversion error, nothing loaded
    form->Edthareketno->setText(F("4x"));
    EXPECT_THROW(form->EdthareketnoExit(), Error);
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
}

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
    EXPECT_EQ(form->Edthareketno->text(), F("10"));
    form->BtnEkleClick();
    form->Edthareketno->setText(F("11"));
    form->EdthareketnoExit();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);   // as a missing number
    EXPECT_EQ(form->mtDegisim->rowCount(), 0);
    // with a new, unsaved number stepping does nothing
    form->gez(QStringLiteral("Sonraki"));
    EXPECT_EQ(form->Edthareketno->text(), F("11"));
}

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
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(form->EdtMiktar, &enter);
    ASSERT_EQ(form->mtSatis->rowCount(), 1);   // the blank line took it
    EXPECT_EQ(satir(0, 0, "StokKod").toString(), F("A8"));
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode").toDouble(), 54);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode2").toDouble(), 60);
    EXPECT_DOUBLE_EQ(satir(0, 0, "Tutar").toDouble(), 54);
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

TEST_F(DegisimTest, StockCardPricesFollowTheSuffixesAndRefuseAnythingElse)
{
    userPrefs().PerakendePesinFiyat = F("3");
    userPrefs().PerakendeTaksitFiyat = F("2");
    form->BtnEkle->click();
    tara(form->EdtBarkodNo, form->EdtMiktar, F("8690000000011"));
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode").toDouble(), 49);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode2").toDouble(), 65);
    EXPECT_DOUBLE_EQ(satir(0, 0, "ListeFiyat").toDouble(), 49);
    form->ChbTaksitliSatis->setChecked(true);
    tara(form->EdtBarkodNo, form->EdtMiktar, F("8690000000011"));
    ASSERT_EQ(form->mtSatis->rowCount(), 2);
    EXPECT_DOUBLE_EQ(satir(0, 1, "ListeFiyat").toDouble(), 65);
    EXPECT_DOUBLE_EQ(satir(0, 1, "BCode").toDouble(), 49);
    EXPECT_DOUBLE_EQ(satir(0, 1, "IskTutar").toDouble(), 16);
    tara(form->EdtDegisimBarkodNo, form->EdtDegisimMiktar, F("8690000000028"));
    userPrefs().PerakendePesinFiyat = F("2 or 1=1");
    tara(form->EdtBarkodNo, form->EdtMiktar, F("8690000000011"));
    ASSERT_EQ(form->mtSatis->rowCount(), 3);
    EXPECT_DOUBLE_EQ(satir(0, 2, "BCode").toDouble(), 0);
    EXPECT_TRUE(script.shown().isEmpty());

    // the document currency zeroes the given cash prices only
    form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("USD")));
    form->chb_ParaBirimiCloseUp();
    for (int r = 0; r < 3; ++r) {
        EXPECT_DOUBLE_EQ(satir(0, r, "BCode").toDouble(), 0);
        EXPECT_DOUBLE_EQ(satir(0, r, "Tutar").toDouble(), 0);
        EXPECT_DOUBLE_EQ(satir(0, r, "BCode2").toDouble(), 65);
        EXPECT_EQ(satir(0, r, "ParaBirimi").toString(), F("USD"));
    }
    EXPECT_DOUBLE_EQ(satir(1, 0, "BCode").toDouble(), 0);   // B8 has no satisfiyat3
    EXPECT_DOUBLE_EQ(satir(1, 0, "BCode2").toDouble(), 0);
    EXPECT_EQ(satir(1, 0, "ParaBirimi").toString(), QString());
}

TEST_F(DegisimTest, TotalDiscountIsAppliedByTheExchangeOnlyAfterTamam)
{
    form->BtnEkle->click();
    form->mtSatis->clear();
    const auto ekle = [&](const char* stok, double miktar, double fiyat) {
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
    EXPECT_DOUBLE_EQ(gosterilenIndirim, 20);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode").toDouble(), 40);
    EXPECT_DOUBLE_EQ(satir(0, 1, "BCode").toDouble(), 90);
    EXPECT_DOUBLE_EQ(form->mtSatis->sum(F("Tutar")), 250);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode2").toDouble(), 60);
    // a zero cash price: refused before the dialog
    form->mtSatis->setValue(1, F("BCode"), 0.0);
    TFPerakendeDegisim::modalGoster = [](QDialog*) -> int { ADD_FAILURE() << "no dialog expected"; return 0; };
    form->cxButton3->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Birim Fiyatı boş olan kalemler var."));
}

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
    servis.fatura(*form->mtSatis, F("TL"), QDate(2025, 11, 30), {30, 33, 38}, b);
    QStringList rows;
    for (int r = 0; r < b.mtFatura.rowCount(); ++r)
        rows << QStringLiteral("%1 x %2 = %3")
                    .arg(b.mtFatura.value(r, F("Miktar")).toDouble())
                    .arg(b.mtFatura.value(r, F("BirimFiyat")).toDouble(), 0, 'f', 2)
                    .arg(b.mtFatura.value(r, F("Tutar")).toDouble(), 0, 'f', 2);
    rows.sort();
    EXPECT_EQ(rows, (QStringList{F("1 x 50.00 = 50.00"), F("3 x 50.00 = 150.00")}));
    EXPECT_EQ(b.metinler.value(F("lb_tutar")), F("200,00"));
    EXPECT_EQ(b.metinler.value(F("lb_kdvtutar")), F("21,00"));
    EXPECT_EQ(b.metinler.value(F("lb_toptutar")), F("221,00"));
    EXPECT_EQ(b.metinler.value(F("lb_yaziyla")), QStringLiteral("İKİYÜZYİRMİBİR. TL , . KR "));

    // a USD line at the exchange's rate, never 0
    form->mtSatis->clear();
    ekle("A8", 1, 10.80, "USD");
    servis.fatura(*form->mtSatis, F("TL"), QDate(2025, 11, 30), {30, 33, 38}, b);
    ASSERT_EQ(b.mtFatura.rowCount(), 1);
    EXPECT_NEAR(b.mtFatura.value(0, F("BirimFiyat")).toDouble(), 300, 1e-9);
    EXPECT_EQ(b.metinler.value(F("lb_kdvtutar")), F("24,00"));
    // a stock card without sales account: no slip
    exec(QStringLiteral("update sss_kr_stokkart set satishesapno = null where stokkod = 'A8'"));
    EXPECT_THROW(servis.fatura(*form->mtSatis, F("TL"), QDate(2025, 11, 30), {30, 33, 38}, b), Abort);
    EXPECT_EQ(script.lastShown(), QStringLiteral("HesapNo Olmayan Kalemler Var!"));
}

TEST_F(DegisimTest, DevicesPickersAndThePriceListKeepTheirGuards)
{
    // a device of the user's rights without its bank's logo shows its number
    insert(F("kartyetkileri"), {{F("tip"), F("POSCIHAZI")}, {F("kartno"), F("001")}, {F("kullaniciadi"), F("Talvo")},
                                {F("yetki"), 1}});
    form.reset();
    form = std::make_unique<TFPerakendeDegisim>();
    form->show();
    EXPECT_EQ(form->img[0]->text(), F("001"));
    EXPECT_EQ(form->img[0]->toolTip(), F("001"));
    EXPECT_TRUE(form->img[1]->text().isEmpty());

    // a stored device that no longer exists: the message and that slot's accounts empty
    degisim(50, "D1", 50);
    exec(QStringLiteral("update sss_hr_basperakendedegisim set pos_no2 = '009' where hareketno = 50"));
    form->KayitOku(50);
    EXPECT_TRUE(script.shown().contains(QStringLiteral("POS NO Geçerli Değil")));
    EXPECT_EQ(form->Ed_KKPortFoyNo[0]->text(), F("108.01.00001"));
    EXPECT_TRUE(form->Ed_KKPortFoyNo[1]->text().isEmpty());
    EXPECT_TRUE(form->Ed_KKTahsilHesapNo[1]->text().isEmpty());

    // a picker without warehouse
    form->BtnEkle->click();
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
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode").toDouble(), 54);
    form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("TL")));
    form->fiyatListesiUygula(3, {10, 0, 0, 0});
    EXPECT_DOUBLE_EQ(satir(0, 0, "ListeFiyat").toDouble(), 120);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode").toDouble(), 108);
    EXPECT_DOUBLE_EQ(satir(0, 0, "Tutar").toDouble(), 108);
    EXPECT_DOUBLE_EQ(satir(0, 0, "BCode2").toDouble(), 60);
}

TEST_F(DegisimTest, PickersWriteThroughTheSidesReceivers)
{
    form->BtnEkle->click();
    // "PDI" in any letter case finds the open exchange's taken-back side
    registerSalesScreens();
    Screens::setInstance(F("TFPerakendeDegisim"), form.get());
    const auto birak = qScopeGuard([] { Screens::setInstance(F("TFPerakendeDegisim"), nullptr); });
    ASSERT_EQ(stokSatirAlicisi(F("pdi")), form->alici(1));
    StokSatirAlicisi* a = form->alici(1);
    EXPECT_DOUBLE_EQ(a->cagiranDegeri(F("Pesin"), F("A8")).toDouble(), 54);
    ASSERT_TRUE(a->satirBaslat());
    {
        // as the warehouse-stock picker: the name brings the stock card's list price
        const QScopedValueRollback sessiz(a->autoEdit(), true);
        a->alanYaz(F("StokKod"), F("A8"));
        a->alanYaz(F("Miktar"), 2.0);
        a->alanYaz(F("Unvan"), QStringLiteral("A8 ÜRÜN"));
    }
    ASSERT_TRUE(a->satirKaydet());
    ASSERT_EQ(form->mtDegisim->rowCount(), 1);
    EXPECT_EQ(satir(1, 0, "SiraNo").toInt(), 21);
    EXPECT_DOUBLE_EQ(satir(1, 0, "ListeFiyat").toDouble(), 54);
    EXPECT_DOUBLE_EQ(satir(1, 0, "Tutar").toDouble(), 108);
    EXPECT_EQ(form->DegisimSonSiraNo, 21);
    // a row without a stock card is not posted
    ASSERT_TRUE(a->satirBaslat());
    EXPECT_FALSE(a->satirKaydet());
    EXPECT_EQ(script.lastShown(), QStringLiteral("StokKod Girişi Zorunludur!"));
}

class DegisimKayitTest : public DegisimTest {
protected:
    void SetUp() override
    {
        DegisimTest::SetUp();
        if (HasFatalFailure())
            return;
        insert(F("om_kr_hesapplani"), {{F("hesapno"), F("125.01.00007")}, {F("unvan"), QStringLiteral("AYŞE YILMAZ")},
                                       {F("flgalt"), 1}, {F("aktif"), 1}});
        exec(QStringLiteral("update om_kr_musteri set onmhshesapno = '125.01.00007' where kartno = '000007'"));
        dm.SLKasaKartYetki = {F("100.01.00001")};
        sayac("PerakendeHareketNo", 7);
        sayac("OnMhsFis", 14);
        sayac("KasaIslemNo", 39);
        form->BtnEkle->click();
        form->EdtDepoNo->setText(F("D1"));
        form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("TL")));
        form->mtSatis->clear();
    }
    // A line of `taraf` at cash `pesin` (instalment + 10) in the line currency `pb`.
    void satirEkle(int taraf, const char* stok, double miktar, double pesin, const char* pb = "TL")
    {
        MemTable& t = form->taraf(taraf);
        const QScopedValueRollback sessiz(form->AutoEdit, true);
        const int r = t.appendRow(QVariantMap{{F("SiraNo"), t.rowCount() + (taraf == 0 ? 1 : 21)},
                                              {F("StokKod"), QLatin1String(stok)}, {F("Miktar"), miktar},
                                              {F("BCode"), pesin}, {F("BCode2"), pesin + 10},
                                              {F("ParaBirimi"), QLatin1String(pb)}});
        perakendeDegisim::satirHesapla(t, r);
    }
    void musteri()
    {
        form->ed_musterii->setText(F("P000007"));
        form->ed_musteriiExit();
    }
    void nakit(double tutar)
    {
        form->Ed_KasaNo->setText(F("100.01.00001"));
        form->ed_KasaParaBirimi->setCurrentIndex(0);
        form->ed_KasaTutar->setText(QString::number(tutar).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    // "hesap B|A tutar tl usd" per line of a voucher
    QStringList fis(qint64 no)
    {
        QStringList out;
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, "
            "borctutargbp, alacaktutargbp from om_hr_detfis where hareketno = :h order by sirano"));
        q.bind(F("h"), no).exec();
        while (q.next()) {
            const bool borc = q.value(1).toDouble() != 0;
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(q.value(0).toString(), borc ? F("B") : F("A"))
                       .arg(q.value(borc ? 1 : 2).toDouble())
                       .arg(q.value(borc ? 3 : 4).toDouble())
                       .arg(q.value(borc ? 5 : 6).toDouble(), 0, 'f', 4)
                       .arg(q.value(borc ? 7 : 8).toDouble(), 0, 'f', 4);
        }
        return out;
    }
    qint64 sayacDegeri(const char* ad)
    {
        return deger(QStringLiteral("select referans from referanslar where tabloadi = :t"), {{F("t"), QLatin1String(ad)}})
            .toLongLong();
    }
    int say(const char* tablo) { return deger(QStringLiteral("select count(*) from ") + QLatin1String(tablo)).toInt(); }
};

TEST_F(DegisimKayitTest, ACashExchangeWritesBothSidesBothVouchersAndTheCashReceipt)
{
    musteri();
    satirEkle(0, "A8", 1, 75);
    satirEkle(0, "B8", 1, 45);
    satirEkle(1, "C18", 1, 35);
    form->RbPesin->setChecked(true);
    nakit(85);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    EXPECT_EQ(form->Edthareketno->text(), F("8"));
    const auto b = [&](const char* tablo, const char* kolon) {
        return deger(QStringLiteral("select %1 from %2 where hareketno = 8").arg(QLatin1String(kolon), QLatin1String(tablo)));
    };
    EXPECT_EQ(say("sss_hr_detperakendedegisim"), 2);
    EXPECT_EQ(say("sss_hr_detperakendeiade"), 1);
    EXPECT_EQ(b("sss_hr_basperakendeiade", "id").toString(), b("sss_hr_basperakendedegisim", "id").toString());
    EXPECT_EQ(b("sss_hr_detperakendeiade", "id").toString(), b("sss_hr_basperakendedegisim", "id").toString());
    EXPECT_EQ(b("sss_hr_basperakendeiade", "kayit_form").toInt(), 262000);
    EXPECT_EQ(b("sss_hr_basperakendeiade", "satishareketno").toInt(), 0);
    EXPECT_EQ(b("sss_hr_basperakendedegisim", "kayit_form").toInt(), 262000);
    EXPECT_EQ(b("sss_hr_basperakendedegisim", "onmhsfisno").toString(), F("15,16"));
    EXPECT_EQ(b("sss_hr_basperakendedegisim", "onmhskasano").toString(), F("40"));
    EXPECT_EQ(b("sss_hr_basperakendedegisim", "onmhshesapno").toString(), F("125.01.00007"));
    EXPECT_EQ(fis(15), (QStringList{F("600.01.00001 A 75 75 2.5000 1.9737"), F("600.01.00001 A 45 45 1.5000 1.1842"),
                                    F("125.01.00007 B 120 120 4.0000 3.1579"), F("600.01.00001 B 35 35 1.1667 0.9211"),
                                    F("125.01.00007 A 35 35 1.1667 0.9211")}));
    EXPECT_EQ(fis(16), (QStringList{F("100.01.00001 B 85 85 2.8333 2.2368"), F("125.01.00007 A 85 85 2.8333 2.2368")}));
    for (qint64 v : {15, 16}) {
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select ttm, drm, gunlukfisno, origintablo, origintip, originid from om_hr_basfis where hareketno = :h"));
        q.bind(F("h"), v).exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), F("MAHSUP"));
        EXPECT_EQ(q.value(1).toString(), F("2"));
        EXPECT_EQ(q.value(2).toInt(), 0);
        EXPECT_EQ(q.value(3).toString(), F("PERAKENDE"));
        EXPECT_EQ(q.value(4).toString(), F("PERAKENDEDEGISIM"));
        EXPECT_EQ(q.value(5).toString(), F("8"));
    }
    SqlQuery k = dm.DbBaglanti.query(QStringLiteral(
        "select b.kasano, b.kayit_form, b.shn, b.drm, d.tutar from om_hr_baskasatahsil b "
        "join om_hr_detkasatahsil d on d.hareketno = b.hareketno where b.hareketno = 40"));
    k.exec();
    ASSERT_TRUE(k.next());
    EXPECT_EQ(k.value(0).toString(), F("100.01.00001"));
    EXPECT_EQ(k.value(1).toInt(), 262000);
    EXPECT_EQ(k.value(2).toInt(), -1);
    EXPECT_EQ(k.value(3).toString(), F("2"));
    EXPECT_DOUBLE_EQ(k.value(4).toDouble(), 85);
    for (const auto& [ad, v] : {std::pair{"PerakendeHareketNo", 8}, {"OnMhsFis", 16}, {"KasaIslemNo", 40}})
        EXPECT_EQ(sayacDegeri(ad), v) << ad;
    // the user's settings for the next exchange
    EXPECT_EQ(IniFile(formsIniPath()).readString(F("PerakendeDegisim"), F("KasaNo")), F("100.01.00001"));
}

TEST_F(DegisimKayitTest, TheChecksRefuseInTheirOrderAndWriteNothing)
{
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
        QString mesaj;
    };
    const Durum durumlar[] = {
        {"no payment for a difference of 5", [&] { satirEkle(0, "A8", 1, 255); satirEkle(1, "C18", 1, 250);
                                                   form->RbPesin->setChecked(true); },
         QStringLiteral("Ödeme bilgileri girilmeli")},
        {"no payment type", [&] { satirEkle(0, "A8", 1, 255); }, QStringLiteral("Ödeme Türünü Seçemediniz!")},
        {"cash without a desk even below 1", [&] { satirEkle(0, "A8", 1, 250.5); satirEkle(1, "C18", 1, 250);
                                                   form->RbPesin->setChecked(true); form->ed_KasaTutar->setText(F("10")); },
         QStringLiteral("KasaNo Giriniz!")},
        {"a line without sales account", [&] { satirEkle(0, "A8", 1, 50); form->RbPesin->setChecked(true); nakit(50);
                                               exec(QStringLiteral("update sss_kr_stokkart set satishesapno = null where stokkod = 'A8'")); },
         QStringLiteral("HesapNo Olmayan Kalemler Var!")},
        {"no customer, the default one without account", [&] { satirEkle(0, "A8", 1, 50); form->RbPesin->setChecked(true);
                                                               nakit(50);
                                                               exec(QStringLiteral("update om_kr_mskart set onmhshesapno = null")); },
         QStringLiteral("Ön Muhasebe Hesabı boş olamaz")},
        {"no warehouse", [&] { form->EdtDepoNo->clear(); }, QStringLiteral("DepoKod Seçiniz!")},
        {"no line", [&] {}, QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz")},
    };
    for (const Durum& d : durumlar) {
        exec(QStringLiteral("update sss_kr_stokkart set satishesapno = '600.01.00001'"));
        exec(QStringLiteral("update om_kr_mskart set onmhshesapno = '120.01.00050'"));
        dm.KurListTemizle();
        form->BtnEkleClick();
        form->EdtDepoNo->setText(F("D1"));
        form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("TL")));
        form->mtSatis->clear();
        d.hazirla();
        script.clearShown();
        form->BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), d.mesaj) << d.ad;
        EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle) << d.ad;
    }
    EXPECT_EQ(say("sss_hr_basperakendedegisim"), 0);
    EXPECT_EQ(say("om_hr_basfis"), 0);
    EXPECT_EQ(sayacDegeri("PerakendeHareketNo"), 7);

    // 250.50 against 250.00 needs no payment
    form->BtnEkleClick();
    form->EdtDepoNo->setText(F("D1"));
    form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("TL")));
    form->mtSatis->clear();
    satirEkle(0, "A8", 1, 250.5);
    satirEkle(1, "C18", 1, 250);
    form->RbPesin->setChecked(true);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    EXPECT_EQ(deger(QStringLiteral("select onmhsfisno from sss_hr_basperakendedegisim")).toString(), F("15"));
    EXPECT_EQ(deger(QStringLiteral("select onmhshesapno from sss_hr_basperakendedegisim")).toString(), F("120.01.00050"));
}

TEST_F(DegisimKayitTest, AUsdExchangeStoresItsLinesInAllFourCurrenciesUnrounded)
{
    musteri();
    form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("USD")));
    form->IslemKurUsd = 32;
    form->IslemKurEur = 35;
    form->IslemKurGbp = 40;
    satirEkle(0, "A8", 1, 20, "USD");
    form->RbPesin->setChecked(true);
    nakit(20);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    SqlQuery l = dm.DbBaglanti.query(QStringLiteral(
        "select tl_tutar, usd_tutar, eur_tutar, gbp_tutar, parabirimi from sss_hr_detperakendedegisim"));
    l.exec();
    ASSERT_TRUE(l.next());
    EXPECT_DOUBLE_EQ(l.value(0).toDouble(), 640);
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 20);
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 640.0 / 35);
    EXPECT_DOUBLE_EQ(l.value(3).toDouble(), 16);
    EXPECT_EQ(l.value(4).toString(), F("USD"));
    EXPECT_EQ(fis(15).first(), F("600.01.00001 A 640 640 20.0000 16.0000"));
}

TEST_F(DegisimKayitTest, AFailedWriteLeavesNothingAndKeepsTheForm)
{
    exec(QStringLiteral("create exception e_test_iade 'iade başlığı yazılamadı'"));
    exec(QStringLiteral("create trigger t_test_iade for sss_hr_basperakendeiade before insert as begin "
                        "exception e_test_iade; end"));
    musteri();
    satirEkle(0, "A8", 1, 75);
    satirEkle(1, "C18", 1, 35);
    form->RbPesin->setChecked(true);
    nakit(40);
    form->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamalanamadı!\n")));
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("iade başlığı yazılamadı")));
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_EQ(form->mtDegisim->rowCount(), 1);
    EXPECT_EQ(form->ed_KasaTutar->text(), F("40"));
    for (const char* tablo : {"sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim", "sss_hr_detperakendeiade",
                              "om_hr_basfis", "om_hr_baskasatahsil"})
        EXPECT_EQ(say(tablo), 0) << tablo;
    for (const auto& [ad, v] : {std::pair{"PerakendeHareketNo", 7}, {"OnMhsFis", 14}, {"KasaIslemNo", 39}})
        EXPECT_EQ(sayacDegeri(ad), v) << ad;
}

TEST_F(DegisimKayitTest, DeletingMarksBothHeadersAndRemovesTheMoneyButKeepsTheLines)
{
    musteri();
    satirEkle(0, "A8", 1, 75);
    satirEkle(1, "C18", 1, 35);
    form->RbPesin->setChecked(true);
    nakit(40);
    form->Ed_KKIslemNo[0]->setText(F("501"));
    form->Ed_PosNo[0]->setText(F("001"));
    form->Ed_PosNoExit(0);
    form->Ed_KKTutar[0]->setText(F("0"));
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    ASSERT_EQ(say("om_hr_basfis"), 2);
    insert(F("om_hr_detkkodemeperakende"), {{F("islemno"), F("501")}, {F("taksitno"), 1}, {F("tutar"), 1.0}});
    insert(F("om_hr_detkkodemeperakende"), {{F("islemno"), F("777")}, {F("taksitno"), 1}, {F("tutar"), 1.0}});
    script.answer(DlgButton::No);
    form->BtnSil->click();
    EXPECT_EQ(deger(QStringLiteral("select silindi from sss_hr_basperakendedegisim")).toInt(), 0);
    script.answer(DlgButton::Yes);
    form->BtnSil->click();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(deger(QStringLiteral("select silindi from sss_hr_basperakendedegisim")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("select silindi from sss_hr_basperakendeiade")).toInt(), 1);
    for (const char* tablo : {"om_hr_basfis", "om_hr_detfis", "om_hr_baskasatahsil", "om_hr_detkasatahsil"})
        EXPECT_EQ(say(tablo), 0) << tablo;
    // only the exchange's own card number's instalments go
    EXPECT_EQ(deger(QStringLiteral("select list(islemno) from om_hr_detkkodemeperakende")).toString(), F("777"));
    EXPECT_EQ(say("sss_hr_detperakendedegisim"), 1);
    EXPECT_EQ(say("sss_hr_detperakendeiade"), 1);
}

TEST_F(DegisimKayitTest, ThePaymentBoxTakesCashAndACardAndSavesWhenNothingIsLeft)
{
    musteri();
    satirEkle(0, "A8", 1, 500);
    satirEkle(1, "C18", 1, 150);
    form->Ed_KasaNo->setText(F("100.01.00001"));
    form->ed_KasaParaBirimi->setCurrentIndex(0);
    form->RbPesin->click();
    EXPECT_EQ(form->EdTutar->text(), F("350,00"));
    EXPECT_EQ(form->EdKalan->text(), F("350,00"));
    EXPECT_EQ(form->EdAlinan->text(), F("350,00"));
    form->EdAlinan->setText(F("100"));
    emit qobject_cast<TiklanirResim*>(form->img7)->clicked();
    EXPECT_EQ(form->ed_KasaTutar->text(), F("100,00"));
    EXPECT_EQ(form->EdKalan->text(), F("250,00"));
    EXPECT_EQ(form->EdToplam->text(), F("100,00"));
    sayac("PerakendeKKIslemNo", 300);
    form->img[0]->setToolTip(F("001"));   // the user's first device
    form->EdAlinan->setText(F("250"));
    form->EdTaksit->setText(F("2"));
    emit qobject_cast<TiklanirResim*>(form->img[0])->clicked();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select tutar from om_hr_detkasatahsil")).toDouble(), 100);
    EXPECT_EQ(fis(16), (QStringList{F("100.01.00001 B 100 100 3.3333 2.6316"), F("108.01.00001 B 250 250 8.3333 6.5789"),
                                    F("125.01.00007 A 350 350 11.6667 9.2105")}));
    EXPECT_EQ(deger(QStringLiteral("select kk_islemno from sss_hr_basperakendedegisim")).toString(), F("301"));
    EXPECT_EQ(deger(QStringLiteral("select count(*) from om_hr_detkkodemeperakende where islemno = '301' and tutar = 125"))
                  .toInt(),
              2);
}

TEST_F(DegisimKayitTest, EveryCardPaymentDrawsItsOwnNumberAndAFourthTakesNothing)
{
    satirEkle(0, "A8", 1, 1000);
    form->RbPesin->click();
    form->img[0]->setToolTip(F("001"));
    sayac("PerakendeKKIslemNo", 300);
    const auto kart = [&](const char* alinan, const char* taksit) {
        form->EdAlinan->setText(QLatin1String(alinan));
        form->EdTaksit->setText(QLatin1String(taksit));
        form->imgClick(0);
    };
    kart("200", "2,5");   // no whole number: nothing
    EXPECT_TRUE(form->Ed_KKIslemNo[0]->text().isEmpty());
    EXPECT_EQ(form->EdKalan->text(), F("1000,00"));
    kart("200", "3");
    EXPECT_EQ(form->Ed_KKIslemNo[0]->text(), F("301"));
    EXPECT_EQ(form->Ed_KKPortFoyNo[0]->text(), F("108.01.00001"));
    ASSERT_EQ(form->mt_DetKKOdeme->rowCount(), 3);
    QStringList taksitler;
    for (int r = 0; r < 3; ++r)
        taksitler << QString::number(form->mt_DetKKOdeme->value(r, F("Tutar")).toDouble());
    EXPECT_EQ(taksitler, (QStringList{F("66.67"), F("66.67"), F("66.66")}));
    EXPECT_EQ(form->mt_DetKKOdeme->value(1, F("Vade")).toDate(), TDm::BirAyArtir(TDm::GetSqlDate()));
    sayac("PerakendeKKIslemNo", 310);   // another till drew meanwhile
    kart("100", "1");
    EXPECT_EQ(form->Ed_KKIslemNo[1]->text(), F("311"));
    kart("100", "1");
    EXPECT_EQ(form->Ed_KKIslemNo[2]->text(), F("312"));
    kart("100", "1");
    EXPECT_EQ(script.lastShown(), QStringLiteral("Üç kredi kartı ödemesi alındı; dördüncü ödeme alınamaz."));
    EXPECT_EQ(form->EdKalan->text(), F("600,00"));
    EXPECT_EQ(form->EdToplam->text(), F("400,00"));
    // choosing the payment type again starts the payments over
    form->RbPesin->click();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(form->Ed_KKIslemNo[i]->text().isEmpty());
        EXPECT_TRUE(form->Ed_KKTutar[i]->text().isEmpty());
        EXPECT_TRUE(form->Ed_PosNo[i]->text().isEmpty());
    }
    EXPECT_EQ(form->mt_DetKKOdeme->rowCount(), 0);
    EXPECT_EQ(form->EdToplam->text(), F("0"));
    EXPECT_EQ(sayacDegeri("PerakendeKKIslemNo"), 312);   // numbers taken are not given back
}

TEST_F(DegisimKayitTest, AChangeRebuildsUnderTheSameNumberAndIdAndReplacesTheMoneyDocuments)
{
    musteri();
    satirEkle(0, "A8", 1, 75);
    satirEkle(1, "C18", 1, 35);
    form->RbPesin->setChecked(true);
    nakit(40);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    const QString id = deger(QStringLiteral("select id from sss_hr_basperakendedegisim")).toString();
    const auto b = [&](const char* kolon) {
        return deger(QStringLiteral("select %1 from sss_hr_basperakendedegisim where hareketno = 8").arg(QLatin1String(kolon)));
    };
    for (int tur = 0; tur < 2; ++tur) {
        form->BtnDegistir->click();
        ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Degistir);
        form->BtnKaydet->click();
        ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    }
    EXPECT_EQ(b("id").toString(), id);
    EXPECT_EQ(b("onmhsfisno").toString(), F("19,20"));
    EXPECT_EQ(b("onmhskasano").toString(), F("42"));
    EXPECT_EQ(b("syskullanici").toString(), F("Talvo"));
    EXPECT_FALSE(b("sysupdtarih").isNull());
    EXPECT_EQ(say("om_hr_basfis"), 2);
    EXPECT_EQ(say("om_hr_baskasatahsil"), 1);
    EXPECT_EQ(say("sss_hr_detperakendedegisim"), 1);
    EXPECT_EQ(say("sss_hr_detperakendeiade"), 1);
    EXPECT_EQ(deger(QStringLiteral("select id from sss_hr_basperakendeiade where hareketno = 8")).toString(), id);
    EXPECT_EQ(fis(19).size(), 4);
    // without cash the old receipt goes and the header keeps no desk document
    form->BtnDegistir->click();
    form->ed_KasaTutar->setText(F("0"));
    form->Ed_KasaNo->clear();
    script.clearShown();
    form->BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Ödeme bilgileri girilmeli"));   // 40 still to settle
    form->mtSatis->setValue(0, F("BCode"), 35.0);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    EXPECT_TRUE(b("onmhskasano").toString().isEmpty());
    EXPECT_EQ(say("om_hr_baskasatahsil"), 0);
    EXPECT_EQ(say("om_hr_basfis"), 1);
    // deleted meanwhile elsewhere: the change writes nothing
    form->BtnDegistir->click();
    exec(QStringLiteral("update sss_hr_basperakendedegisim set silindi = 1"));
    const QString fisler = b("onmhsfisno").toString();
    form->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamalanamadı!")));
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(b("onmhsfisno").toString(), fisler);
    EXPECT_EQ(say("om_hr_basfis"), 1);
}

} // namespace
