/*
 * Drives the sales form through its buttons against a test database and checks labels, form state
 * and stored rows. A test writes despatches and receipts with the fixture's helpers, loads one
 * with yukle and then presses buttons, so the rows have to be in place before the load. glbDurum
 * ties the steps together: Bos when nothing is loaded, Gozat after a load, Ekle and Degistir while
 * editing. DialogScript answers for the user and has to exist before a click that asks or warns.
 */
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "sales/Satis.h"
#include "sales/tests/SatisOrtami.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

using namespace talvo;
using talvo::satistest::SatisFormOrtami;

namespace {

// The case table further down reaches exec, fatura and dm through a SatisFormTest reference, so
// these have to stay public in the base class.
class SatisFormTest : public SatisFormOrtami {};


TEST_F(SatisFormTest, EkleShowsTheNextNumberWithoutDrawingIt)
{
    sayac("SevkHareketNo", 57);
    form->BtnEkleClick();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(metin("Edthareketno"), QStringLiteral("58"));
    EXPECT_EQ(metin("EdtIrsaliyeNo"), QStringLiteral("58"));
    // The form shows 58 while the counter still holds 57, so an abandoned entry uses up no number.
    EXPECT_EQ(scalar("select referans from referanslar where tabloadi='SevkHareketNo'").toInt(), 57);
    for (const char* l : {"lb_TL", "lb_USD", "lb_EUR", "Lb_GBP", "lb_KalanTL", "lb_KalanUsd", "lb_KalanEur", "lb_KalanGBP"})
        EXPECT_EQ(metin(l), QStringLiteral("0,00")) << l;
    EXPECT_EQ(TFrmSatis::lamba(form->findChild<QToolButton*>(QStringLiteral("BtnCari"))), QStringLiteral("close.bmp"));
    EXPECT_EQ(TFrmSatis::lamba(form->findChild<QToolButton*>(QStringLiteral("BtnTahsilat"))), QStringLiteral("close.bmp"));
    EXPECT_EQ(form->IslemKurEur, 36);

    // Çıkış asks in add mode; No keeps the form and its lines
    form->mtSatis->appendRow(QVariantMap{{QStringLiteral("SiraNo"), 1}, {QStringLiteral("StokKod"), QStringLiteral("S1")}});
    DialogScript ds;
    ds.answer(DlgButton::No);
    form->findChild<QToolButton*>(QStringLiteral("BtnCikis"))->click();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("İşlemler İptal Edilecek.Devam etmek istiyor musunuz?"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->mtSatis->rowCount(), 1);
}

TEST_F(SatisFormTest, LoadingShowsTotalsRemainingAmountsAndCollections)
{
    // The lines come to 400 + 300 = 700 EUR. At 36 that is 25.200 TL, which makes 787,50 USD at 32
    // and 630 GBP at 40.
    irsaliye(30, "D01", "EUR");
    satir(30, 1, "S1", 4, 400, 0, 0, "EUR");
    satir(30, 2, "S2", 3, 300, 0, 0, "EUR");
    // shn ties a receipt to despatch 30. The 3600 TL in cash and 36 USD by card (1152 TL) leave
    // 25.200 − 4.752 = 20.448 TL, or 568 EUR.
    exec("insert into om_hr_baskasatahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (501, 'TL', "
         "current_date, 0, 1, 30)");
    exec("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (501, 1, 3600)");
    exec("insert into om_hr_baskkodeme (islemno, parabirimi, tarih, ht, shn) values ('77', 'USD', current_date, 1, 30)");
    exec("insert into om_hr_detkkodeme (islemno, tutar) values ('77', 36)");
    yukle(30);
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(metin("lb_TL"), QStringLiteral("25.200,00"));
    EXPECT_EQ(metin("lb_USD"), QStringLiteral("787,50"));
    EXPECT_EQ(metin("lb_EUR"), QStringLiteral("700,00"));
    EXPECT_EQ(metin("Lb_GBP"), QStringLiteral("630,00"));
    EXPECT_EQ(metin("lb_KalanTL"), QStringLiteral("20.448,00"));
    EXPECT_EQ(metin("lb_KalanUsd"), QStringLiteral("639,00"));
    EXPECT_EQ(metin("lb_KalanEur"), QStringLiteral("568,00"));
    EXPECT_EQ(metin("lb_KalanGBP"), QStringLiteral("511,20"));
    EXPECT_EQ(form->NakitHareketNo, 501);
    EXPECT_EQ(form->KKIslemNo, QStringLiteral("77"));
    EXPECT_TRUE(metin("lb_NakitOdeme").contains(QStringLiteral("NAKİT")));
    EXPECT_TRUE(metin("lb_NakitOdeme").contains(QStringLiteral("KREDİ KARTI")));
    EXPECT_TRUE(form->lb_NakitOdeme->styleSheet().contains(QStringLiteral("blue")));
    EXPECT_EQ(TFrmSatis::lamba(form->BtnTahsilat), QStringLiteral("ok.bmp"));
    EXPECT_EQ(TFrmSatis::lamba(form->BtnCari), QStringLiteral("close.bmp"));
    EXPECT_EQ(form->SL_OStokKod, (QStringList{"S1", "S2"}));

    // a collected despatch is not deleted
    DialogScript ds;
    form->BtnSilClick();
    EXPECT_EQ(ds.lastShown(), kSatisTahsilatliSilme);
}

TEST_F(SatisFormTest, AStoredRateOfZeroTakesTheDayRateAndAMissingOneLeavesItsLabelsEmpty)
{
    exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date-5, 'USD', 31, 31)");
    // The last three arguments are the stored USD, EUR and GBP rates. The two zeros are looked up
    // for the date of the despatch, which the next statement moves to the day of the rate inserted
    // above.
    irsaliye(31, "D01", "TL", 0, 0, 36, 0);
    exec("update sss_hr_bassevk set tarih=current_date-5 where hareketno=31");
    satir(31, 1, "S1", 1, 620);
    DialogScript ds;
    ds.answer(DlgButton::No);   // the day has no GBP rate: not defined now
    yukle(31);
    EXPECT_EQ(form->IslemKurUsd, 31);
    EXPECT_EQ(form->IslemKurGbp, 0);
    // 620 TL / 31 = 20 USD. With no GBP rate the label stays empty; 0,00 would read as an amount.
    EXPECT_EQ(metin("lb_USD"), QStringLiteral("20,00"));
    EXPECT_EQ(metin("Lb_GBP"), QString());
}

TEST_F(SatisFormTest, NavigationAndTheNumberFieldWithinOneWarehouse)
{
    // For a user tied to D01 just 10 and 13 can be reached: 11 lies in another warehouse and 12 is
    // deleted.
    irsaliye(10, "D01");
    irsaliye(11, "D02");
    irsaliye(12, "D01", "TL", 1);
    irsaliye(13, "D01");
    sayac("SevkHareketNo", 13);
    depoYetkisi({QStringLiteral("D01")});
    form->dxBarLargeButton1Click();
    EXPECT_EQ(metin("Edthareketno"), QStringLiteral("10"));
    form->dxBarLargeButton3Click();
    EXPECT_EQ(metin("Edthareketno"), QStringLiteral("13"));
    form->dxBarLargeButton3Click();
    EXPECT_EQ(metin("Edthareketno"), QStringLiteral("13"));
    form->dxBarLargeButton4Click();
    EXPECT_EQ(metin("Edthareketno"), QStringLiteral("10"));

    form->BtnEkleClick();
    // A number from another warehouse is refused: the entry goes on and the field returns to the
    // next number, 14.
    form->Edthareketno->setText(QStringLiteral("11"));
    form->EdthareketnoExit();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(metin("Edthareketno"), QStringLiteral("14"));
    // A deleted number does end the entry and leaves the form in Bos.
    form->Edthareketno->setText(QStringLiteral("12"));
    form->EdthareketnoExit();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Bos);
    form->BtnEkleClick();
    // Text that is not a number throws before the state changes, so the entry is still open.
    form->Edthareketno->setText(QStringLiteral("1x"));
    EXPECT_THROW(form->EdthareketnoExit(), ConvertError);
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
}

TEST_F(SatisFormTest, DegistirAndSilRefuseInvoicedAndForeignDespatches)
{
    struct {
        const char* ad;
        // Puts despatch 78 into the state to be refused. It runs after the insert and before
        // yukle, so the load sees the result.
        std::function<void(SatisFormTest&)> hazirla;
        QString degistir, sil;
    } const durumlar[] = {
        {"invoice naming it", [](SatisFormTest& t) { t.fatura(5, "77,78,"); }, kSatisFaturaliDegisme, kSatisFaturaliSilme},
        {"other writer",
         [](SatisFormTest& t) { t.exec("update sss_hr_bassevk set kayit_form=152400 where hareketno=78"); },
         QStringLiteral("Bu irsaliye başka bir ekrandan (152400) kaydedilmiş; buradan değiştirilemez."),
         QStringLiteral("Bu irsaliye başka bir ekrandan (152400) kaydedilmiş; buradan silinemez.")},
        {"too old",
         [](SatisFormTest& t) {
             // The despatch is exactly 3 days old with a limit of 3, so the limit day itself is
             // already refused.
             t.dm->FlgEntegreGun = 3;
             t.exec("update sss_hr_bassevk set tarih=current_date-3 where hareketno=78");
         },
         kSatisEntegre, QString()},
    };
    for (const auto& d : durumlar) {
        // Number 78 is used again in each case; a leftover invoice or day limit would refuse the
        // next one for the wrong reason.
        exec("delete from sss_hr_bassevk");
        exec("delete from om_hr_basfatura");
        dm->FlgEntegreGun = 0;
        irsaliye(78);
        d.hazirla(*this);
        yukle(78);
        ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << d.ad;
        DialogScript ds;
        form->BtnDegistirClick();
        EXPECT_EQ(ds.lastShown(), d.degistir) << d.ad;
        EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << d.ad;
        // An empty text skips the delete step, so the case with the day limit says nothing about
        // deleting.
        if (!d.sil.isEmpty()) {
            form->BtnSilClick();
            EXPECT_EQ(ds.lastShown(), d.sil) << d.ad;
            EXPECT_EQ(scalar("select silindi from sss_hr_bassevk where hareketno=78").toInt(), 0) << d.ad;
        }
    }
    // a despatch of another kind of screen still loads
    EXPECT_EQ(metin("Edthareketno"), QStringLiteral("78"));
}

TEST_F(SatisFormTest, SilAsksThenDeletesAndAnApprovedRequestOpensDegistir)
{
    irsaliye(40);
    satir(40, 1, "S1", 3, 300);
    yukle(40);
    DialogScript ds;
    ds.answer(DlgButton::No);
    form->BtnSilClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"));
    EXPECT_EQ(scalar("select silindi from sss_hr_bassevk where hareketno=40").toInt(), 0);
    ds.answer(DlgButton::Yes);
    // Deleting sets silindi and keeps the row in the table; the form then has nothing loaded.
    form->BtnSilClick();
    EXPECT_EQ(scalar("select silindi from sss_hr_bassevk where hareketno=40").toInt(), 1);
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Bos);

    // a user without the change right whose request was approved
    irsaliye(41);
    // The approved request opens Değiştir for despatch 41 alone; Sil stays disabled, as the checks
    // after the load show.
    exec("insert into istek (id, kullaniciadi, tabloadi, hareketno, islem, onay) values (1, 'ayse', 'Satış', 41, 1, 1)");
    depoYetkisi({QStringLiteral("D01")});
    yukle(41);
    EXPECT_TRUE(form->BtnDegistir->isEnabled());
    EXPECT_FALSE(form->BtnSil->isEnabled());
    // click() does nothing on a disabled button, so this goes the way of the user and not straight
    // to the handler.
    form->BtnDegistir->click();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Degistir);
}

TEST_F(SatisFormTest, InvoiceButtonsNeedTheirRightAndAnUnbuiltScreenSaysSo)
{
    irsaliye(60);
    yukle(60);
    DialogScript ds;
    form->BtnFaturaClick();
    EXPECT_EQ(ds.lastShown(), Screens::notAvailableText(QStringLiteral("STOK FATURA")));
    // a stand-in invoice screen gets its presets; the despatch is read again afterwards
    QVariantMap alinan;
    Screens::add(QStringLiteral("TFrmSerbestFatura"), [&](QWidget*) -> QWidget* {
        auto* d = new QDialog;
        // The factory has to return before the caller can set the presets. The zero timer fires
        // once the event loop runs, when the properties are there, and reject() then ends the
        // dialog.
        QTimer::singleShot(0, d, [d, &alinan] {
            for (const char* k : {"DefaultSistemNo", "Tip", "Fatura_Tip"})
                alinan.insert(QLatin1String(k), d->property(k));
            d->reject();
        });
        return d;
    });
    // The registered factory refers to the local alinan, so it must not outlive the test.
    const auto kaldir = qScopeGuard([] { Screens::remove(QStringLiteral("TFrmSerbestFatura")); });
    // The list names despatch 60, which is how the button arrives at 90 as the preset number.
    fatura(90, "60,");
    form->BtnFaturaClick();
    EXPECT_EQ(alinan.value(QStringLiteral("DefaultSistemNo")).toString(), QStringLiteral("90"));
    EXPECT_EQ(alinan.value(QStringLiteral("Tip")).toString(), QStringLiteral("SF"));
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(TFrmSatis::lamba(form->BtnCari), QStringLiteral("ok.bmp"));

    // The rights are cut after the load, and the next click already obeys them.
    depoYetkisi({QStringLiteral("D01")});
    form->BtnFaturaClick();
    EXPECT_EQ(ds.lastShown(), kFaturaYetkiYok);
}

} // namespace

namespace {

TEST_F(SatisFormTest, TheAdministrationViewShowsADeletedDespatchReadOnly)
{
    irsaliye(12, "D01", "TL", 1);
    satir(12, 1, "S1", 2, 20);
    form->AutoEdit = true;
    form->BtnEkleClick();
    form->AutoEdit = false;
    // The flag serves one load: KayitOkuYonetim shows the deleted despatch and clears it, so the
    // later yukle treats 12 as deleted again and ends in Bos.
    form->YonetimGoster = true;
    EXPECT_TRUE(form->KayitOkuYonetim(12));
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_FALSE(form->BtnDegistir->isEnabled());
    EXPECT_FALSE(form->BtnSil->isEnabled());
    EXPECT_FALSE(form->YonetimGoster);
    EXPECT_EQ(metin("lb_NakitOdeme"), QStringLiteral("ÖDEME BİLGİSİ"));
    yukle(12);   // the plain view shows it empty
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Bos);
}

} // namespace
