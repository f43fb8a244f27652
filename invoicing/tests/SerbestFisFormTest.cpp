/*
 * Drives the free voucher form and its quantity variant through their own handlers, then checks
 * the grid table, the form state and the database rows behind them. Vouchers are either typed into
 * the form or saved beforehand through SerbestFisService and then opened. A form does its opening
 * work when it is shown, so rates, stored settings, instalments and opener arguments have to be in
 * place before that. Expected numbers such as 41, 91 and 202 continue the fixture's counters, so
 * an extra save inside a test shifts them. Refusals and questions are read back from DialogScript,
 * while real modal windows are handled by callbacks set up before the click that opens them.
 */
#include "invoicing/tests/MahsupFixture.h"
#include "core/tests/DegisiklikNo.h"

#include "finance/IslemKuruTanimla.h"
#include "invoicing/InvoicingScreens.h"
#include "invoicing/SerbestFis.h"
#include "invoicing/SerbestFisMiktarli.h"
#include "invoicing/SerbestFisYazdir.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/testing/EnvVar.h"
#include "shell/BaseForm.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"
#include "platform/testing/GridKeys.h"
#include "shell/tests/KlavyeArama.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace talvo;
using talvo::testing::GridKeys;
using talvo::testing::KlavyeArama;
using talvo::testing::showActive;
using talvo::testing::tabUntil;
using talvo::testing::typeText;
using talvo::testing::EnvVar;
using talvo::testing::MahsupFixture;

namespace {

// Adds a data directory and today's rates to the company and database of the base fixture, plus
// helpers for opening a form and filling its grid.
class SerbestFisFormTest : public MahsupFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the lines below use its company folder and its database.
        MahsupFixture::SetUp();
        veri = std::make_unique<EnvVar>("TALVO_DATA_DIR", company.folder().toLocal8Bit().constData());
        // today's selling rates, read by the form when it opens
        for (const auto& [pb, kur] : {std::pair{"USD", 32.0}, {"EUR", 35.0}, {"GBP", 40.0}})
            exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)",
                 {{QStringLiteral("t"), TDm::GetSqlDate()}, {QStringLiteral("p"), QString::fromLatin1(pb)},
                  {QStringLiteral("k"), kur}});
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the variable refers to the company folder, so its object goes
        // before the base is torn down.
        veri.reset();
        MahsupFixture::TearDown();
    }
    // Creates the form and shows it at once, so whatever the form should find on opening must be
    // written before this call. The caller owns the form; as a local of the test body it is
    // destroyed before TearDown runs.
    template <class F>
    std::unique_ptr<F> ac()
    {
        auto f = std::make_unique<F>();
        f->show();
        return f;
    }
    // Types a line into the open (or a new) row as a user would, field by field.
    static int satirYaz(TFSerbestFisBase& f, const char* hesap, double borc, double alacak)
    {
        // A row is reused only while its account is empty. That covers an open new row as well as
        // one whose account was just refused; with no current row, or one already filled, a new
        // row is inserted.
        int row = f.dbgTV->currentRow();
        if (row < 0 || !f.mt->value(row, QStringLiteral("HesapNo")).toString().isEmpty())
            row = f.dbgTV->insertRow();
        // The account goes in before the amounts, because on the quantity form a new account
        // resets quantity, price and both amounts.
        f.mt->setValue(row, QStringLiteral("HesapNo"), QString::fromUtf8(hesap));
        // Zero means the field is not touched at all, so this helper cannot be used to write a
        // zero over an existing amount.
        if (borc != 0)
            f.mt->setValue(row, QStringLiteral("Borc"), borc);
        if (alacak != 0)
            f.mt->setValue(row, QStringLiteral("Alacak"), alacak);
        return row;
    }
    static double alan(const TFSerbestFisBase& f, int row, const char* ad)
    {
        return f.mt->value(row, QString::fromLatin1(ad)).toDouble();
    }
    // Stores the Drm choice in the forms ini file. The tests call it before the form is opened,
    // and a new voucher then starts with that choice.
    void drmYaz(const char* drm)
    {
        IniFile ini(formsIniPath());
        ini.writeString(QStringLiteral("SerbestFis"), QStringLiteral("Drm"), QString::fromLatin1(drm));
    }

    std::unique_ptr<EnvVar> veri;
};

TEST_F(SerbestFisFormTest, NewVoucherLinesAndSaveReloadInBrowseMode)
{
    drmYaz("3");
    auto f = ac<TFrmSerbestFis>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("SERBEST FIS"));
    EXPECT_EQ(f->Tag, 172800);
    f->BtnEkleClick();
    // The fixture's voucher counter stands at 40, so the first new voucher shows 41.
    EXPECT_EQ(f->EdtMahsupNo->text(), QStringLiteral("41"));
    EXPECT_EQ(f->EdtAciklama->text(), QStringLiteral("41 no\"lu Serbest Fiş "));
    EXPECT_EQ(f->cb_Drm->currentText(), QStringLiteral("3"));
    EXPECT_EQ(f->IslemKurEur, 35);

    DialogScript ds;
    // An unknown account is reported and cleared again, but its row stays. The next satirYaz
    // therefore fills the same row, which is why the cash line further down gets SiraNo 2 and not
    // 3.
    int r = satirYaz(*f, "S99999", 0, 0);
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    EXPECT_TRUE(f->mt->value(r, QStringLiteral("HesapNo")).toString().isEmpty());
    r = satirYaz(*f, "S00007", 70, 0);
    EXPECT_EQ(f->mt->value(r, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("KUMAŞÇI LTD"));
    EXPECT_EQ(f->mt->value(r, QStringLiteral("Karsiliksiz")).toString(), QStringLiteral("Cari"));
    // Fark is debit minus credit: 70 - 0 = 70.
    EXPECT_EQ(alan(*f, r, "Fark"), 70);
    const int r2 = satirYaz(*f, "100.01.001", 0, 70);
    EXPECT_EQ(f->mt->value(r2, QStringLiteral("SiraNo")).toInt(), 2);
    EXPECT_EQ(f->mt->value(r2, QStringLiteral("Aciklama")).toString(), QString());

    f->BtnKaydetClick();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f->EdtMahsupNo->text(), QStringLiteral("41"));
    EXPECT_EQ(f->Link_OnMhsFisNo, QStringLiteral("91"));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("Link_CariHareketNo")).toString(), QStringLiteral("202"));
    // One entry per line, each followed by a comma: 202 is the ledger record of the supplier line,
    // 0 stands for the cash line, which has none.
    EXPECT_EQ(f->OncekiCariHareket, QStringLiteral("202,0,"));
    EXPECT_EQ(deger("select drm from om_hr_basmahsup where hareketno=41").toString(), QStringLiteral("3"));
    EXPECT_EQ(IniFile(formsIniPath()).readString(QStringLiteral("SerbestFis"), QStringLiteral("Drm")), QStringLiteral("3"));
}

TEST_F(SerbestFisFormTest, ChangeWritesNothingUntilSavedAndAFailedChangeKeepsEntries)
{
    MahsupFisi v = eurFisi();
    // Saved through the service, so the form finds a finished voucher: number 41, fis 91 and
    // ledger record 202.
    SerbestFisService(*dm, serbestFisTuru()).kaydet(v, true);
    auto f = ac<TFrmSerbestFis>();
    f->son();
    ASSERT_EQ(f->EdtMahsupNo->text(), QStringLiteral("41"));
    f->BtnDegistirClick();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Degistir);
    // Entering change mode must leave the stored records alone; the old ledger record is still not
    // marked deleted and the old fis is still there.
    EXPECT_EQ(deger("select silindi from om_hr_carihareket where hareketno=202").toInt(), 0);
    EXPECT_EQ(deger("select count(*) from om_hr_basfis where hareketno=91").toInt(), 1);

    // forced error at the new ledger insert
    exec("create exception e_test_hata 'zorla'");
    // The condition matches only the changed ledger row: 80 EUR at a rate of 35 is 2800. Other
    // ledger inserts pass, so the save fails part way through and not at its first statement.
    exec("create trigger t_test_hata for om_hr_carihareket before insert as begin "
         "if (new.borc = 2800) then exception e_test_hata; end");
    // Both sides change together, otherwise the balance check would refuse the save before it
    // reached the trigger.
    f->mt->setValue(0, QStringLiteral("Borc"), 80.0);
    f->mt->setValue(1, QStringLiteral("Alacak"), 80.0);
    DialogScript ds;
    f->BtnKaydetClick();
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!"))) << ds.lastShown().toStdString();
    // A failed save has to roll back everything: the form stays in change mode with the typed 80,
    // the old ledger record stays valid and the counters are back at 202 and 91.
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(alan(*f, 0, "Borc"), 80);
    EXPECT_EQ(deger("select silindi from om_hr_carihareket where hareketno=202").toInt(), 0);
    EXPECT_EQ(sayacDegeri("CariHareket"), 202);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 91);

    exec("drop trigger t_test_hata");
    // With the trigger gone the same form saves without retyping. The fis counter moves from 91 to
    // 92, and the first line gets ledger number 204, so 203 is also taken during this save.
    f->BtnKaydetClick();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f->Link_OnMhsFisNo, QStringLiteral("92"));
    EXPECT_EQ(f->mt->value(0, QStringLiteral("Link_CariHareketNo")).toString(), QStringLiteral("204"));
}

TEST_F(SerbestFisFormTest, BalanceRefusalShowsBothMessagesAndKeepsTheEntries)
{
    auto f = ac<TFrmSerbestFis>();
    f->BtnEkleClick();
    f->cb_Drm->setCurrentIndex(0);
    // The sides differ by 0.00002, far less than a cent, and that is still refused: the balance
    // check does not round the difference to cents first.
    satirYaz(*f, "600.01.001", 250.00002, 0);
    satirYaz(*f, "100.01.001", 0, 250);
    DialogScript ds;
    f->BtnKaydetClick();
    // The order matters: the balance message comes first, then the general failure message.
    ASSERT_EQ(ds.shown().size(), 2);
    EXPECT_EQ(ds.shown()[0], QStringLiteral("Borc ve Alacak Tutarları Birbirine Eşit Olmalıdır!"));
    EXPECT_TRUE(ds.shown()[1].startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n")));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f->mt->rowCount(), 2);
    // The counter still stands at 40, so a refused save uses up no voucher number.
    EXPECT_EQ(sayacDegeri("BasMahsup"), 40);
}

TEST_F(SerbestFisFormTest, BalancingLineOnTheDifferenceAccount)
{
    auto f = ac<TFrmSerbestFis>();
    f->BtnEkleClick();
    satirYaz(*f, "600.01.001", 75.5, 0);
    satirYaz(*f, "100.01.001", 0, 120);
    // Debit is 75.5 and credit 120, so the added line must carry 120 - 75.5 = 44.5 on the debit
    // side.
    f->BtnFarkiEsitleClick();
    ASSERT_EQ(f->mt->rowCount(), 3);
    EXPECT_EQ(f->mt->value(2, QStringLiteral("HesapNo")).toString(), QStringLiteral("194.01.00001"));
    EXPECT_EQ(alan(*f, 2, "Borc"), 44.5);
    EXPECT_EQ(alan(*f, 2, "Alacak"), 0);
    EXPECT_EQ(f->mt->value(2, QStringLiteral("SiraNo")).toInt(), 3);

    // without the difference account the account check says so
    exec("delete from om_kr_hesapplani where hesapno='194.01.00001'");
    // The plan is loaded again after the delete, so that the account check works with the plan as
    // it now is.
    dm->FillTumHesapPlani();
    DialogScript ds;
    f->BtnFarkiEsitleClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
}

TEST_F(SerbestFisFormTest, QuantityCouplingTable)
{
    auto f = ac<TFrmSerbestFisMiktarli>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("SERBEST FIS MIKTARLI"));
    // The quantity form has no copy button and the pointer is null, so code shared by both forms
    // must test it before use.
    EXPECT_EQ(f->BtnYeniFis, nullptr);
    f->BtnEkleClick();
    struct Durum {
        const char* hesap;
        double miktar, fiyat;
        double borc, alacak;
    };
    // 3 x 0.125 is 0.375, which is rounded to 0.38. The account decides the side: M00003 and
    // 600.01.001 take the amount as debit, S00007 as credit.
    for (const Durum& d : {Durum{"M00003", 3, 0.125, 0.38, 0}, Durum{"S00007", 3, 0.125, 0, 0.38},
                           Durum{"600.01.001", 3, 0.125, 0.38, 0}}) {
        const int r = satirYaz(*f, d.hesap, 0, 0);
        // Setting the account alone already puts quantity 1 on the line.
        EXPECT_EQ(alan(*f, r, "Miktar"), 1) << d.hesap;
        f->mt->setValue(r, QStringLiteral("Miktar"), d.miktar);
        f->mt->setValue(r, QStringLiteral("BirimFiyat"), d.fiyat);
        EXPECT_EQ(alan(*f, r, "Borc"), d.borc) << d.hesap;
        EXPECT_EQ(alan(*f, r, "Alacak"), d.alacak) << d.hesap;
        EXPECT_EQ(alan(*f, r, "Fark"), d.borc - d.alacak) << d.hesap;
        // AutoEdit must be down again after each change, also after one that made the form write
        // other fields itself.
        EXPECT_FALSE(f->AutoEdit);
    }
    // debit 45 with quantity 4: unit price 11.25; quantity 0 leaves the price
    const int r = satirYaz(*f, "600.01.001", 0, 0);
    f->mt->setValue(r, QStringLiteral("Miktar"), 4.0);
    // An amount typed by hand works backwards to the price: 45 / 4 = 11.25.
    f->mt->setValue(r, QStringLiteral("Borc"), 45.0);
    EXPECT_EQ(alan(*f, r, "BirimFiyat"), 11.25);
    // Quantity 0 recalculates the amount to 0 x 11.25 = 0 but keeps the price. The debit of 30
    // typed next cannot be divided by 0, so the price stays at 11.25 while Fark follows the
    // amount.
    f->mt->setValue(r, QStringLiteral("Miktar"), 0.0);
    EXPECT_EQ(alan(*f, r, "Borc"), 0);
    f->mt->setValue(r, QStringLiteral("Borc"), 30.0);
    EXPECT_EQ(alan(*f, r, "BirimFiyat"), 11.25);
    EXPECT_EQ(alan(*f, r, "Fark"), 30);
    // a new account restarts the line
    f->mt->setValue(r, QStringLiteral("HesapNo"), QStringLiteral("M00003"));
    EXPECT_EQ(alan(*f, r, "Miktar"), 1);
    EXPECT_EQ(alan(*f, r, "BirimFiyat"), 0);
    EXPECT_EQ(alan(*f, r, "Borc"), 0);
    EXPECT_EQ(alan(*f, r, "Alacak"), 0);
    // a quantity on a line without an account never leaves AutoEdit set
    const int bos = f->dbgTV->insertRow();
    // With no account to choose the side, the amount 2 x 3 = 6 goes to debit.
    f->mt->setValue(bos, QStringLiteral("Miktar"), 2.0);
    f->mt->setValue(bos, QStringLiteral("BirimFiyat"), 3.0);
    EXPECT_EQ(alan(*f, bos, "Borc"), 6);
    EXPECT_FALSE(f->AutoEdit);
}

TEST_F(SerbestFisFormTest, EachScreenChangesOnlyItsOwnKind)
{
    MahsupFisi v = eurFisi();
    v.paraBirimi = QStringLiteral("TL");
    v.satirlar[0].modelKod = QStringLiteral("MDL-01");
    v.satirlar[0].miktar = 2;
    v.satirlar[0].birimFiyat = 35;
    SerbestFisService(*dm, serbestFisMiktarliTuru()).kaydet(v, true);
    auto serbest = ac<TFrmSerbestFis>();
    // The free screen can show a voucher of the other kind; only changing and deleting it are
    // refused.
    serbest->ilk();
    ASSERT_EQ(serbest->glbDurum, TFBaseHareket::Gozat);
    DialogScript ds;
    serbest->BtnDegistirClick();
    EXPECT_EQ(serbest->glbDurum, TFBaseHareket::Gozat);
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("SERBEST FIS MIKTARLI"))) << ds.lastShown().toStdString();
    ds.clearShown();
    serbest->BtnSilClick();
    // Exactly one dialog appears, and the voucher is not marked deleted afterwards.
    EXPECT_EQ(ds.shown().size(), 1);
    // The query needs no voucher number because only one voucher exists at this point.
    EXPECT_EQ(deger("select silindi from om_hr_basmahsup").toInt(), 0);

    auto miktarli = ac<TFrmSerbestFisMiktarli>();
    miktarli->son();
    EXPECT_EQ(miktarli->mt->value(0, QStringLiteral("ModelKod")).toString(), QStringLiteral("MDL-01"));
    EXPECT_EQ(alan(*miktarli, 0, "Miktar"), 2);
    EXPECT_EQ(alan(*miktarli, 0, "BirimFiyat"), 35);
    miktarli->BtnDegistirClick();
    EXPECT_EQ(miktarli->glbDurum, TFBaseHareket::Degistir);

    // and the reverse: a free voucher is the free screen's
    MahsupFisi serbestFis = eurFisi();
    SerbestFisService(*dm, serbestFisTuru()).kaydet(serbestFis, true);
    auto ikinci = ac<TFrmSerbestFisMiktarli>();
    ikinci->son();
    ASSERT_EQ(ikinci->EdtMahsupNo->text(), QStringLiteral("42"));
    ds.clearShown();
    ikinci->BtnDegistirClick();
    EXPECT_EQ(ikinci->glbDurum, TFBaseHareket::Gozat);
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("SERBEST FIS"))) << ds.lastShown().toStdString();
}

// The difference is 100.125 - 100 = 0.125, exactly half way between two cents, and goes to the
// even one, 0.12. The 0.375 in QuantityCouplingTable becomes 0.38 by the same rule. Quantity is 1,
// so price and amount are equal.
TEST_F(SerbestFisFormTest, QuantityBalancingLineRoundsToEvenCents)
{
    auto f = ac<TFrmSerbestFisMiktarli>();
    f->BtnEkleClick();
    satirYaz(*f, "600.01.001", 100.125, 0);
    satirYaz(*f, "100.01.001", 0, 100);
    f->BtnFarkiEsitleClick();
    ASSERT_EQ(f->mt->rowCount(), 3);
    EXPECT_EQ(alan(*f, 2, "Miktar"), 1);
    EXPECT_EQ(alan(*f, 2, "Alacak"), 0.12);
    EXPECT_EQ(alan(*f, 2, "BirimFiyat"), 0.12);
    EXPECT_EQ(alan(*f, 2, "Borc"), 0);
}

TEST_F(SerbestFisFormTest, AttachmentsAndTemplateDesignOfTheShownVoucher)
{
    MahsupFisi v = eurFisi();
    SerbestFisService(*dm, serbestFisMiktarliTuru()).kaydet(v, true);
    auto f = ac<TFrmSerbestFisMiktarli>();
    f->son();
    QStringList evrak;
    // Queued before the click, because the click does not return while the modal dialog is open.
    // The callback runs in the dialog's own event loop, reads what the form passed as properties
    // and closes it.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        evrak << w->property("tip").toString() << w->property("id").toString() << w->property("baslik").toString();
        qobject_cast<QDialog*>(w)->reject();
    });
    f->BtnEvrakEkleClick();
    EXPECT_EQ(evrak, (QStringList{QStringLiteral("SERBEST(MIKTARLI)"), QStringLiteral("41"), QStringLiteral("Serbest(Miktarli)")}));

    dm->ExeYolu = QStringLiteral(TALVO_INVOICING_DIR) + QLatin1Char('/');
    QString acilan;
    // The template editor is a shared hook. The replacement only notes the file name and refers to
    // a local variable, so the old one is put back right after the click.
    const auto eski = TFOnizleme::duzenleyici();
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) { acilan = r.fileName(); };
    f->btn1Click();
    TFOnizleme::duzenleyici() = eski;
    EXPECT_TRUE(acilan.endsWith(QStringLiteral("/Rapor/MahsupMiktarli.trp"))) << acilan.toStdString();
}

TEST_F(SerbestFisFormTest, DueInstalmentOpensAsALineAndIsNotOfferedAgain)
{
    const QDate bugun = TDm::GetSqlDate();
    // The instalment leads to the account in two steps: the plan names employee 4, and the
    // employee's record holds account 335.01.00004. The due date is today.
    exec("insert into om_kr_personel (id, ad, soyad, onmhshesapno) values (4, 'Ali', 'Kaya', '335.01.00004')");
    exec("insert into om_hr_basplangorev (hareketno, personelid, tip, parabirimi) values (1, 4, 'Alacak', 'EUR')");
    exec("insert into om_hr_detplangorev (hareketno, taksitno, tutar, vade) values (1, 1, 80, :g)",
         {{QStringLiteral("g"), bugun}});
    drmYaz("1");
    // No add button is pressed: a due instalment alone makes the form open in add mode with its
    // line already filled.
    auto f = ac<TFrmSerbestFis>();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    ASSERT_EQ(f->mt->rowCount(), 1);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("HesapNo")).toString(), QStringLiteral("335.01.00004"));
    EXPECT_EQ(alan(*f, 0, "Alacak"), 80);
    EXPECT_EQ(alan(*f, 0, "Borc"), 0);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("CariPB")).toString(), QStringLiteral("EUR"));
    EXPECT_EQ(f->CbPb->currentText(), QStringLiteral("EUR"));
    // The instalment's row already has an account, so this adds a second row that balances the
    // credit of 80.
    satirYaz(*f, "100.01.001", 80, 0);
    DialogScript ds;
    f->BtnKaydetClick();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << ds.shown().join(u'|').toStdString();
    // Once the voucher is saved the instalment counts as handled, so a newly opened form stays
    // empty.
    auto ikinci = ac<TFrmSerbestFis>();
    EXPECT_EQ(ikinci->glbDurum, TFBaseHareket::Bos);
}

TEST_F(SerbestFisFormTest, CopyTakesTheSourceDateAndTodaysRates)
{
    MahsupFisi v = eurFisi();
    // The source differs from a new voucher in date, rate and line kind, so each expectation below
    // shows whether a value was copied or set afresh.
    v.tarih = TDm::GetSqlDate().addMonths(-1);
    v.kurEur = 30;
    v.satirlar[0].karsiliksiz = QStringLiteral("Teminat");
    SerbestFisService(*dm, serbestFisTuru()).kaydet(v, true);
    auto f = ac<TFrmSerbestFis>();
    f->ilk();
    ASSERT_EQ(f->IslemKurEur, 30);
    f->BtnYeniFisClick();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f->EdtMahsupNo->text(), QStringLiteral("42"));
    EXPECT_EQ(f->Tarih->text(), v.tarih.toString(QStringLiteral("dd.MM.yyyy")));
    // The copy keeps last month's date but takes today's rate of 35, not the source's 30. The line
    // kind also goes back from Teminat to Cari.
    EXPECT_EQ(f->IslemKurEur, 35);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("Karsiliksiz")).toString(), QStringLiteral("Cari"));
    EXPECT_EQ(f->CbPb->currentText(), QStringLiteral("EUR"));
    EXPECT_FALSE(f->AutoEdit);
}

TEST_F(SerbestFisFormTest, MissingRateIsAskedAndDecliningStopsTheSave)
{
    // The voucher date gets USD and EUR rates but none for GBP, which is the gap the form has to
    // ask about.
    exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 31, 32)", {{QStringLiteral("t"), gun}});
    exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'EUR', 34, 35)", {{QStringLiteral("t"), gun}});
    exec("update or insert into yetkiler (kullaniciadi, formno, yetki) values ('ayse', 173100, '1') matching (kullaniciadi, formno)");
    dm->FillYetki();
    auto f = ac<TFrmSerbestFis>();
    f->BtnEkleClick();
    f->cb_Drm->setCurrentIndex(0);
    f->Tarih->setText(gun.toString(QStringLiteral("dd.MM.yyyy")));
    // QLineEdit::setText clears the modified flag, so it is set by hand to make the date count as
    // typed when the field is left.
    f->Tarih->setModified(true);   // typed
    DialogScript ds;
    // The answer has to be ready before TarihExit, which raises the question.
    ds.answer(DlgButton::No);
    f->TarihExit();
    EXPECT_TRUE(ds.shown().value(0).contains(QStringLiteral("GBP"))) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f->IslemKurUsd, 32);
    // After declining, the rate is 0; today's GBP rate of 40 is not carried over to the other
    // date.
    EXPECT_EQ(f->IslemKurGbp, 0);
    satirYaz(*f, "600.01.001", 10, 0);
    satirYaz(*f, "100.01.001", 0, 10);
    ds.clearShown();
    f->BtnKaydetClick();
    // The lines balance at 10 to 10, so it is the missing rate that stops the save.
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
}

TEST_F(SerbestFisFormTest, OpenersAndNavigation)
{
    SerbestFisService servis(*dm, serbestFisTuru());
    for (int i = 0; i < 3; ++i) {
        MahsupFisi v = eurFisi(10 + i);
        servis.kaydet(v, true);   // 41, 42, 43
    }
    // The delete takes the voucher's current change number, so it is read from the table just
    // before.
    servis.sil(42, talvo::testing::degisiklikNo(dm->DbBaglanti, "om_hr_basmahsup", 42));
    struct Durum {
        const char* no;
        int durum;
        const char* gosterilen;
    };
    // An existing number is shown, an unknown one starts a new voucher under the next free number,
    // 44 and not 99, and a deleted one leaves the form empty.
    for (const Durum& d : {Durum{"43", TFBaseHareket::Gozat, "43"}, Durum{"99", TFBaseHareket::Ekle, "44"},
                           Durum{"42", TFBaseHareket::Bos, ""}}) {
        TFrmSerbestFis f;
        // The arguments must be set before show, because the form acts on them while opening.
        f.onAyarla(QString::fromLatin1(d.no), QString(), QString());
        f.show();
        EXPECT_EQ(f.glbDurum, d.durum) << d.no;
        EXPECT_EQ(f.EdtMahsupNo->text(), QString::fromLatin1(d.gosterilen)) << d.no;
    }
    // from the personnel card: the employee's account on an open first line, in TL
    {
        TFrmSerbestFis f;
        f.onAyarla(QString(), QStringLiteral("335.01.00004"), QStringLiteral("TL"));
        f.show();
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        ASSERT_EQ(f.mt->rowCount(), 1);
        EXPECT_EQ(f.mt->value(0, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("PERSONEL ALİ"));
        EXPECT_EQ(f.mt->value(0, QStringLiteral("CariPB")).toString(), QStringLiteral("TL"));
        EXPECT_TRUE(f.dbgTV->isNewRow());
    }
    auto f = ac<TFrmSerbestFis>();
    f->son();
    EXPECT_EQ(f->EdtMahsupNo->text(), QStringLiteral("43"));
    // At the last voucher, going forward stays where it is.
    f->sonraki();
    EXPECT_EQ(f->EdtMahsupNo->text(), QStringLiteral("43"));
    f->onceki();
    EXPECT_EQ(f->EdtMahsupNo->text(), QStringLiteral("41")) << "the deleted voucher is not listed";
    f->BtnEkleClick();
    DialogScript ds;
    f->EdtMahsupNo->setText(QStringLiteral("4x"));
    f->EdtMahsupNoExit();
    EXPECT_FALSE(ds.lastShown().isEmpty());
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    f->EdtMahsupNo->setText(QStringLiteral("55"));   // not in the list: nothing happens
    f->sonraki();
    EXPECT_EQ(f->EdtMahsupNo->text(), QStringLiteral("55"));
}

TEST_F(SerbestFisFormTest, RateDialogWritesThroughTheRatesInterfaceAndPrintSpellsTheTotal)
{
    Screens::add(QStringLiteral("TFIslemKuruTanimla"), [](QWidget* p) { return new TFIslemKuruTanimla(p); });
    // The guard removes the screen again on every way out, including an ASSERT that ends the test
    // early.
    const auto kaldir = qScopeGuard([] { Screens::remove(QStringLiteral("TFIslemKuruTanimla")); });
    auto f = ac<TFrmSerbestFisMiktarli>();
    f->BtnEkleClick();
    QString goruldu, tip;
    // Set up before the click for the same reason as with any modal dialog: the callback must run
    // while the dialog is open, and clicking BtnTamam lets the test go on.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFIslemKuruTanimla*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        goruldu = d->EdtEuro->text();
        tip = d->Tip;
        // The comma is the decimal sign here, so the form receives 41.5; the USD rate, not edited,
        // stays 32.
        d->EdtPound->setText(QStringLiteral("41,5"));
        d->BtnTamam->click();
    });
    f->BtnIslemKurClick();
    EXPECT_EQ(goruldu, QStringLiteral("35"));
    EXPECT_EQ(tip, QStringLiteral("SerbestFisMiktar"));
    EXPECT_EQ(f->IslemKurGbp, 41.5);
    EXPECT_EQ(f->IslemKurUsd, 32);

    MahsupFisi v = eurFisi(1250.75);
    v.paraBirimi = QStringLiteral("USD");
    SerbestFisService(*dm, serbestFisTuru()).kaydet(v, true);
    dm->ExeYolu = QStringLiteral(TALVO_INVOICING_DIR) + QLatin1Char('/');
    QString sayfa;
    // Prepares the report and keeps the text of its first page in place of opening the preview
    // window. It refers to the local sayfa, so the hook is set back at the end of the test.
    mahsupOnizleyici() = [&](TFOnizleme& o) {
        o.frxReport1.prepare();
        sayfa = o.frxReport1.pageText(0);
    };
    auto s = ac<TFrmSerbestFis>();
    s->son();
    s->BtnYazdirClick();
    // The total 1250.75 is spelled in two parts, 1250 with the currency and 75 with its subunit.
    EXPECT_TRUE(sayfa.contains(QStringLiteral("BİNİKİYÜZELLİ. USD , YETMİŞBEŞ. CENT "))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("KUMAŞÇI LTD"))) << sayfa.toStdString();
    // a template that is not there is named
    dm->ExeYolu = company.folder() + QLatin1Char('/');
    DialogScript ds;
    s->BtnYazdirClick();
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Rapor şablonu bulunamadı: "))) << ds.lastShown().toStdString();
    mahsupOnizleyici() = [](TFOnizleme& o) { o.exec(); };
}

} // namespace

// Needs no database fixture, since the forms are only created and never shown. The kind each form
// reports must carry the same class name it was registered under.
TEST(InvoicingScreensTest, BothVouchersOpenByClassName)
{
    registerInvoicingScreens();
    for (const char* sinif : {"TFrmSerbestFis", "TFrmSerbestFisMiktarli"}) {
        std::unique_ptr<QWidget> w(Screens::create(QLatin1String(sinif)));
        auto* f = dynamic_cast<TFSerbestFisBase*>(w.get());
        ASSERT_NE(f, nullptr) << sinif;
        EXPECT_EQ(QString::fromLatin1(f->tur().sinif), QLatin1String(sinif));
    }
    EXPECT_TRUE(Screens::hasAction(QStringLiteral("SerbestFisAc")));
}

// A journal voucher entered from the keyboard only: the cash account taken with F4 in the real
// lookup dialog, the supplier typed, the line kind and currency from their pick lists, saved with
// F5. (The voucher has no yes/no column or box.)
TEST_F(SerbestFisFormTest, ALineTakenWithF4AndPickedKindAndCurrencyAreSavedWithKeysOnly)
{
    drmYaz("3");
    // (F2 checks the right to add, which the fixture gives)
    KlavyeArama ara;
    DialogScript ds;
    TFrmSerbestFis f;
    // Keys are sent to whichever widget has the focus, so the window must be active before the
    // first one.
    ASSERT_TRUE(showActive(f));
    f.dbgTV->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // After F2 the focus may be on another field, so the test tabs back to the grid as a user
    // would.
    ASSERT_TRUE(tabUntil(f.dbgTV->view()));
    GridKeys keys(f.dbgTV);
    if (f.dbgTV->currentRow() < 0)
        keys.press(Qt::Key_Insert);

    // the cash account from the lookup, on the credit side
    ASSERT_TRUE(keys.tabTo(QStringLiteral("HesapNo")));
    keys.type(QStringLiteral("100.01"));
    // The choice is prepared before F4, because the key press returns only after the lookup dialog
    // closes. bekleyen at 0 afterwards shows that the dialog really came up.
    ara.sec();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(ara.bekleyen, 0);
    EXPECT_EQ(ara.filtre, QStringLiteral("100.01"));
    EXPECT_EQ(ara.satir, 1);
    const int r1 = f.dbgTV->currentRow();
    ASSERT_GE(r1, 0);
    EXPECT_EQ(f.mt->value(r1, QStringLiteral("HesapNo")).toString(), QStringLiteral("100.01.001"));
    EXPECT_EQ(f.mt->value(r1, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("MERKEZ KASA"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Alacak")));
    keys.enter(QStringLiteral("70"));

    // the supplier typed, on the debit side, its kind and currency from the lists
    ASSERT_TRUE(keys.tabTo(QStringLiteral("HesapNo")));
    const int r2 = f.dbgTV->currentRow();
    ASSERT_NE(r2, r1) << "Enter at the row's end started the next line";
    keys.enter(QStringLiteral("S00007"));
    EXPECT_EQ(f.mt->value(r2, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("KUMAŞÇI LTD"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Borc")));
    keys.enter(QStringLiteral("70"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Karsiliksiz")));
    // The grid shows the kind as text, while the table stores the number 2, as the last query
    // expects.
    EXPECT_EQ(keys.pick(2), QStringLiteral("Teminat"));
    keys.press(Qt::Key_Return);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("CariPB")));
    EXPECT_EQ(keys.pick(0), QStringLiteral("TL"));
    keys.press(Qt::Key_Return);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(deger("select count(*) from om_hr_detmahsup where hareketno=41").toInt(), 2);
    // Joining the columns with a bar checks account, amount, kind and currency in one comparison;
    // the cast to integer gives 70 without decimals.
    EXPECT_EQ(deger("select hesapno || '|' || cast(alacaktutar as integer) from om_hr_detmahsup where hareketno=41 "
                    "and sirano=1")
                  .toString(),
              QStringLiteral("100.01.001|70"));
    EXPECT_EQ(deger("select hesapno || '|' || cast(borctutar as integer) || '|' || karsiliksiz || '|' || cari_pb from "
                    "om_hr_detmahsup where hareketno=41 and sirano=2")
                  .toString(),
              QStringLiteral("S00007|70|2|TL"));
}
