// The bank-transfer receipt and payment on the money-document form, and the reading side
// (presets, loads, navigation, lookups, rights, rates) shared with the cash receipt.
#include "finance/KasaBelgesiForm.h"
#include "finance/tests/HavaleBelgesiFixture.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Drives the money-document form against the fixture's database and checks what reaches its
// widgets, its line table and the dialogs. Tests write headers and lines straight into the tables,
// set rights or presets on dm, open a TFrmKasaBelgesi for one KasaTuru and call its handlers as a
// user would. A DialogScript takes the place of the message boxes: answers are queued before the
// step that asks, and the shown texts are read afterwards. Stored rows and presets are in place
// before the form is shown.
class HavaleBelgesiTest : public HavaleFixture {
protected:
    // Presets and grid layout live in files outside the database and would carry over into the
    // next test. The grid file's path comes from dm, so the base teardown runs last.
    void TearDown() override
    {
        QFile::remove(formsIniPath());
        QFile::remove(dm->GridIniYolu());
        HavaleFixture::TearDown();
    }
    // "hareketno|account name|sum" per row of a member's number lookup, in number order.
    QStringList aramaSatirlari(const KasaTuru& tur)
    {
        // A grouped lookup gives one row per document and account, with the number in column 0,
        // the account name in 2 and the sum in 5; an ungrouped one is compared by number alone.
        // The final sort is by text, which frees the expected lists from the order of the query.
        SqlQuery q = dm->DbBaglanti.query(KasaBelgesiService(*dm, tur).numaraAramaSql());
        q.exec();
        QStringList out;
        while (q.next())
            out << (tur.noAramaGruplu ? QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), q.value(2).toString(),
                                                                        QString::number(q.value(5).toDouble()))
                                      : q.value(0).toString());
        out.sort();
        return out;
    }
    // Reads a cell as text; an unset field and an empty one compare alike here.
    static QString satir(TFrmKasaBelgesi& f, int row, const char* alan)
    {
        return f.mt->value(row, QLatin1String(alan)).toString();
    }
};

// The counter stands at 44, and the second click, like the second form, still offers 45: adding
// only looks at the next number and does not draw it. A repeated add also starts over with a
// single line instead of appending one.
TEST_F(HavaleBelgesiTest, AddStartsOnePendingLineWithTheMembersTextsBankAndStatus)
{
    sayac("HavaleIslemNo", 44);
    // Written before the form exists, for it to pick up as bank and status. With FinansDrm set,
    // the stored 2 is left out of the receipt, while the payment further down starts at 1.
    IniFile(formsIniPath()).writeString(QStringLiteral("HavaleTahsil"), QStringLiteral("BankaNo"), kBanka3);
    IniFile(formsIniPath()).writeString(QStringLiteral("HavaleTahsil"), QStringLiteral("Drm"), QStringLiteral("2"));
    dm->FinansDrm = 1;
    DialogScript script;
    TFrmKasaBelgesi f(havaleTahsil());
    f.show();
    EXPECT_EQ(f.windowTitle(), "BANKA HAVALE (TAHSIL)");
    for (const char* ad : {"EdtHavaleNo", "EdtBankaNo", "EdtBankaUnvan", "EdtPb", "BtnIslemKur", "chbTransfer"})
        EXPECT_NE(f.findChild<QWidget*>(QLatin1String(ad)), nullptr) << ad;
    // Widget names follow the member being shown: a bank form has no child called EdtKasaNo,
    // although the C++ field f.EdtKasaNo is still the one used below.
    EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("EdtKasaNo")), nullptr);
    EXPECT_FALSE(f.CbSecenek->isVisibleTo(&f)) << "one slip size for the bank members";
    for (int i = 0; i < 2; ++i) {
        f.BtnEkleClick();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
        ASSERT_EQ(f.mt->rowCount(), 1) << i;
        EXPECT_EQ(f.mt->value(0, QStringLiteral("SiraNo")).toInt(), 1);
        EXPECT_EQ(satir(f, 0, "Aciklama"), "45 no\"lu Havale Tahsil");
        EXPECT_EQ(satir(f, 0, "CariPB"), "TL");
        EXPECT_EQ(f.EdtKasaIslemNo->text(), "45");
        EXPECT_EQ(f.CbParaBirimi->currentText(), "TL");
        EXPECT_EQ(f.EdtKasaNo->text(), kBanka3);
        EXPECT_EQ(f.EdtKAsaUnvan->text(), "ZİRAAT TL");
        EXPECT_EQ(f.cb_Drm->currentText(), "") << "FinansDrm: the receipt's status is not preset";
        EXPECT_DOUBLE_EQ(f.IslemKurGbp, 40);
    }
    TFrmKasaBelgesi p(havaleTediye());
    p.show();
    p.BtnEkleClick();
    EXPECT_EQ(p.cb_Drm->currentText(), "1");
    EXPECT_EQ(p.EdtAciklama->text(), "45 no\"lu Havale Tediye");
    EXPECT_EQ(p.CbParaBirimi->findText(QStringLiteral("GBP")), -1);
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
}

// Lines are stored as 1, 2 and 5, so the added line has to be 6: highest number plus one. Counting
// rows would give 4, and the line after that would collide with 5.
TEST_F(HavaleBelgesiTest, EveryStoredLineLoadsAndANewLineFollowsTheHighestNumber)
{
    baslikYaz(havaleTahsil(), 30, kBanka3, TDm::GetSqlDate());
    satirYaz(havaleTahsil(), 30, 1, QStringLiteral("M031"), 10);
    satirYaz(havaleTahsil(), 30, 2, QStringLiteral("999.99.99999"), 20);   // an account removed since
    satirYaz(havaleTahsil(), 30, 5, QStringLiteral("760.01.002"), 30);
    DialogScript script;
    TFrmKasaBelgesi f(havaleTahsil());
    f.show();
    ASSERT_TRUE(f.KayitOku(30));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    ASSERT_EQ(f.mt->rowCount(), 3);
    EXPECT_EQ(satir(f, 0, "HesapUnvan"), "Kart 031");
    // A line whose account is gone keeps its code and gets an empty name. Dropping it on load
    // would lose it from the document once a change is saved.
    EXPECT_EQ(satir(f, 1, "HesapNo"), "999.99.99999");
    EXPECT_EQ(satir(f, 1, "HesapUnvan"), "");
    EXPECT_EQ(satir(f, 2, "HesapUnvan"), "PAZARLAMA GİDERİ");
    // One ledger link per stored line, each followed by a comma; these lines were written without
    // ledger rows, hence three zeros.
    EXPECT_EQ(f.OncekiCariHareket, "0,0,0,");
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    const int r = f.dbgTV->insertRow();
    ASSERT_GE(r, 0);
    EXPECT_EQ(f.mt->value(r, QStringLiteral("SiraNo")).toInt(), 6);
}

// Receipts 21 and 23 belong to sale 88, 22 to no sale and 24 to sale 89, so the navigation has
// both kinds of stranger to skip.
TEST_F(HavaleBelgesiTest, PresetsOfASaleAndTheTwinsLineRules)
{
    const QDate bugun = TDm::GetSqlDate();
    baslikYaz(havaleTahsil(), 21, kBanka3, bugun, 0, 88);
    baslikYaz(havaleTahsil(), 22, kBanka3, bugun);
    baslikYaz(havaleTahsil(), 23, kBanka3, bugun, 0, 88);
    baslikYaz(havaleTahsil(), 24, kBanka3, bugun, 0, 89);
    DialogScript script;
    TFrmKasaBelgesi f(havaleTahsil());
    // The presets go in before show(), which then opens straight into a new receipt filled from
    // them.
    KasaOnAyar a;
    a.DefaultCariNo = QStringLiteral("M031");
    a.DefaultPB = QStringLiteral("USD");
    a.DurumTip = QStringLiteral("Satis");
    a.SatisHesapNo = QStringLiteral("88");
    f.onAyarla(a);
    f.show();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.CbTip->currentText(), "SATIŞA DAİR");
    EXPECT_TRUE(f.EdtSatis->isVisibleTo(&f));
    EXPECT_EQ(f.EdtSatis->text(), "88");
    EXPECT_EQ(f.CbParaBirimi->currentText(), "USD");
    ASSERT_EQ(f.mt->rowCount(), 1);
    EXPECT_EQ(satir(f, 0, "HesapNo"), "M031");
    EXPECT_EQ(satir(f, 0, "HesapUnvan"), "Kart 031");
    // The line's currency comes from the account's card, not from the USD preset of the header.
    EXPECT_EQ(satir(f, 0, "CariPB"), "EUR");

    // navigation keeps to the sale's receipts
    const struct {
        QToolButton* dugme;
        const char* no;
    } adimlar[] = {{f.dxBarLargeButton1, "21"}, {f.dxBarLargeButton3, "23"}, {f.dxBarLargeButton3, "23"},
                   {f.dxBarLargeButton4, "21"}, {f.dxBarLargeButton2, "23"}};
    // The second press of dxBarLargeButton3 has nowhere to go and must stay on 23 rather than run
    // on to 24 of another sale.
    for (const auto& adim : adimlar) {
        adim.dugme->click();
        EXPECT_EQ(f.EdtKasaIslemNo->text(), QLatin1String(adim.no)) << adim.dugme->objectName().toStdString();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    }

    // the payment has no GBP and takes the header currency and amount 0 for a chosen account
    TFrmKasaBelgesi p(havaleTediye());
    KasaOnAyar b;
    b.DefaultCariNo = QStringLiteral("M031");
    b.DefaultPB = QStringLiteral("GBP");
    b.DurumTip = QStringLiteral("Satis");
    p.onAyarla(b);
    p.show();
    // GBP is not among the payment's currencies, so the header combo ends up blank, while the line
    // still carries the preset GBP.
    EXPECT_EQ(p.CbParaBirimi->currentText(), "");
    EXPECT_EQ(p.CbTip->currentText(), "SERBEST");
    EXPECT_EQ(satir(p, 0, "CariPB"), "GBP");

    struct {
        TFrmKasaBelgesi* form;
        double tutar;
        const char* pb;
    } durumlar[] = {{&p, 0, "TL"}, {&f, 50, "EUR"}};
    // The amount is typed before the account because choosing the account is what may touch it: 50
    // becomes 0 with currency TL on the payment, but stays 50 and turns to the card's EUR on the
    // receipt.
    for (const auto& d : durumlar) {
        d.form->BtnEkleClick();
        d.form->mt->setValue(0, QStringLiteral("Tutar"), 50.0);
        d.form->mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("M031"));
        EXPECT_DOUBLE_EQ(d.form->mt->value(0, QStringLiteral("Tutar")).toDouble(), d.tutar) << d.form->windowTitle().toStdString();
        EXPECT_EQ(satir(*d.form, 0, "CariPB"), QLatin1String(d.pb)) << d.form->windowTitle().toStdString();
        EXPECT_EQ(satir(*d.form, 0, "Karsiliksiz"), "Cari");
    }
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
}

// The restricted user may see kBanka3 and kKasa4, but not kBanka5 and kKasa6. The same rights have
// to hold on each way to a document: typed bank, typed number, navigation, number lookup and
// number list.
TEST_F(HavaleBelgesiTest, CardRightsHoldForTypedCodesNumbersNavigationAndLookups)
{
    const QDate bugun = TDm::GetSqlDate();
    baslikYaz(havaleTediye(), 25, kBanka5, bugun);
    baslikYaz(havaleTediye(), 26, kBanka3, bugun);
    baslikYaz(havaleTediye(), 27, kBanka5, bugun);
    baslikYaz(kasaTahsil(), 11, kKasa4, bugun);
    satirYaz(kasaTahsil(), 11, 1, QStringLiteral("M031"), 100);
    satirYaz(kasaTahsil(), 11, 2, QStringLiteral("760.01.002"), 40);
    satirYaz(kasaTahsil(), 11, 3, QStringLiteral("M031"), 5);
    baslikYaz(kasaTahsil(), 12, kKasa6, bugun);
    satirYaz(kasaTahsil(), 12, 1, QStringLiteral("M031"), 7);
    kisitliKullanici();

    DialogScript script;
    TFrmKasaBelgesi p(havaleTediye());
    p.show();
    p.BtnEkleClick();
    p.EdtKasaNo->setText(kBanka5);
    // A refused code makes the exit handler return false and keeps the focus in the field until a
    // permitted one is typed.
    EXPECT_FALSE(p.EdtKasaNoExit());
    EXPECT_EQ(script.lastShown(), "(102.01.00005) Banka İle Yapılan İşlemi Görme Yetkiniz Yoktur!");
    EXPECT_EQ(p.focusWidget(), p.EdtKasaNo);
    p.EdtKasaNo->setText(kBanka3);
    EXPECT_TRUE(p.EdtKasaNoExit());
    EXPECT_EQ(p.EdtKAsaUnvan->text(), "ZİRAAT TL");

    // another bank's document typed by number: the next free number, focus on the bank
    p.EdtKasaIslemNo->setFocus();
    // The 21 offered instead comes from the counter, which stands at 20, and not from the highest
    // stored payment, 27.
    p.EdtKasaIslemNo->setText(QStringLiteral("25"));
    p.EdtNoExit();
    EXPECT_EQ(p.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(p.EdtKasaIslemNo->text(), "21");
    EXPECT_EQ(p.focusWidget(), p.EdtKasaNo);
    // A number with a fraction is refused with its text quoted; cutting it to 2 would ask for a
    // different document.
    p.EdtKasaIslemNo->setText(QStringLiteral("2,5"));
    script.clearShown();
    p.EdtNoExit();
    EXPECT_EQ(script.lastShown(), "'2,5' geçerli bir belge numarası değil.");

    // 25 and 27 sit on either side of 26 at the forbidden bank, so a direction that ignored the
    // rights would show one of them.
    for (int yon : {0, 1, 2, 3}) {
        p.Gez(yon);
        EXPECT_EQ(p.EdtKasaIslemNo->text(), "26") << yon;
    }
    EXPECT_EQ(aramaSatirlari(havaleTediye()), QStringList{"26"});
    // Document 11 has M031 twice, 100 and 5, which the grouped lookup adds up to 105; 12 is left
    // out as it belongs to kKasa6.
    EXPECT_EQ(aramaSatirlari(kasaTahsil()), (QStringList{"11|Kart 031|105", "11|PAZARLAMA GİDERİ|40"}));
    EXPECT_EQ(KasaBelgesiService(*dm, kasaTahsil()).numaralar(), QList<qint64>{11});
    for (const KasaTuru* t : {&havaleTahsil(), &havaleTediye(), &kasaTahsil()}) {
        const QString sql = KasaBelgesiService(*dm, *t).kasaAramaSql();
        EXPECT_TRUE(sql.contains(t->kasaKoku == QLatin1String("102") ? kBanka3 : kKasa4)) << sql.toStdString();
    }

    // codes typed by hand keep to the rights: the customer rights are taken away here
    dm->MusteriRoot = 0;
    // CariYetkim holds a filter built earlier, so the changed root has no effect on it until it is
    // built again.
    dm->CariYetkim = dm->GetCariKartFiltre(QStringLiteral("kartno"));
    script.clearShown();
    p.BtnEkleClick();
    p.mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("M031"));
    EXPECT_EQ(script.lastShown(), "Girilen Kod Geçerli Değil!");
    // A refused code is wiped from the line, so it cannot reach a save.
    EXPECT_EQ(satir(p, 0, "HesapNo"), "");
    p.mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("S010"));
    EXPECT_EQ(satir(p, 0, "HesapUnvan"), "Kart 010");
    p.chbTransfer->setChecked(true);
    // The transfer account is held to the same rights as the accounts in the lines.
    p.EdtcariNo->setText(QStringLiteral("M031"));
    EXPECT_FALSE(p.EdtcariNoExit());
    EXPECT_EQ(p.EdtcariUnvan->text(), "");
}

// With a limit of 15 days, a document dated 15 days ahead is already refused and one 14 days back
// is still open: the distance counts, not its sign.
TEST_F(HavaleBelgesiTest, ChangeIsRefusedPastTheIntegrationDaysInEitherDirectionAndOpensNoTransaction)
{
    dm->FlgEntegreGun = 15;
    const QDate bugun = TDm::GetSqlDate();
    baslikYaz(havaleTediye(), 30, kBanka3, bugun.addDays(15));
    baslikYaz(havaleTediye(), 31, kBanka3, bugun.addDays(-14));
    DialogScript script;
    TFrmKasaBelgesi p(havaleTediye());
    p.show();
    ASSERT_TRUE(p.KayitOku(30));
    p.BtnDegistirClick();
    EXPECT_EQ(script.lastShown(), "Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!");
    EXPECT_EQ(p.glbDurum, TFBaseHareket::Gozat);
    script.clearShown();
    ASSERT_TRUE(p.KayitOku(31));
    p.BtnDegistirClick();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(p.glbDurum, TFBaseHareket::Degistir);
    // Bank and number are locked during a change, since the stored document is found by them.
    EXPECT_TRUE(p.EdtKasaNo->isReadOnly());
    EXPECT_TRUE(p.EdtKasaIslemNo->isReadOnly());
    // Opening for change starts no transaction and stamps no header, so a form left open holds
    // nothing in the database.
    EXPECT_FALSE(dm->DbWrite.inTransaction());
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_bashavaletediye where sysupdtarih is not null")), 0);
}

// USD 29 and EUR 35 are defined for the day and GBP is 0. Each rate is taken by itself, so
// declining the question about GBP must leave the other two filled.
TEST_F(HavaleBelgesiTest, LeavingTheDateTakesEachRateOnItsOwnAndADeclinedOneStaysZero)
{
    const QDate gun(2026, 11, 2);
    kurlar(gun, 29, 35, 0);
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    exec("insert into yetkiler (kullaniciadi, formno, yetki) values ('AYSE', 173100, '1')");
    exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme) values ('AYSE', 172410, '1', '1')");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    dm->BankaRoot = dm->KebirRoot = 1;
    DialogScript script;
    TFrmKasaBelgesi f(havaleTahsil());
    f.show();
    f.BtnEkleClick();
    // Queued before TarihExit(), which asks the question; pending() at 0 below proves that the
    // answer was used up.
    script.answer(DlgButton::No);
    f.Tarih->setText(QStringLiteral("02.11.2026"));
    f.TarihExit();
    EXPECT_EQ(script.lastShown(), "02.11.2026 Tarihli GBP Kuru Tanımlı Değil. Tanımlamak İstermisiniz?");
    EXPECT_EQ(script.pending(), 0);
    EXPECT_DOUBLE_EQ(f.IslemKurUsd, 29);
    EXPECT_DOUBLE_EQ(f.IslemKurEur, 35);
    EXPECT_DOUBLE_EQ(f.IslemKurGbp, 0);
    // the save refuses the missing rate before anything is written
    f.EdtKasaNo->setText(kBanka3);
    f.cb_Drm->setCurrentText(QStringLiteral("1"));
    f.mt->setValue(0, QStringLiteral("HesapNo"), QStringLiteral("760.01.002"));
    f.mt->setValue(0, QStringLiteral("Tutar"), 10.0);
    f.BtnKaydetClick();
    EXPECT_EQ(script.lastShown(), "Seçilen tarihteki kur tanımlı değil!");
    // The refusal comes before a number is drawn: the counter is still at 20.
    EXPECT_EQ(sayacDegeri("HavaleIslemNo"), 20);
}

TEST_F(HavaleBelgesiTest, ManagementViewSlipSizeAndRequestsOnAnotherScreensReceipt)
{
    const QDate bugun = TDm::GetSqlDate();
    baslikYaz(havaleTahsil(), 21, kBanka3, bugun);
    baslikYaz(havaleTahsil(), 22, kBanka3, bugun, 1);
    exec("update om_hr_bashavaletahsil set transfer=1, carino='M031', transferfisno=7 where hareketno=22");
    {
        TFrmKasaBelgesi f(havaleTahsil());
        KasaOnAyar a;
        a.DefaultHareketNo = QStringLiteral("22");
        a.YonetimGoster = true;
        f.onAyarla(a);
        f.show();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        EXPECT_EQ(f.EdtKasaIslemNo->text(), "22");
        // The management view shows a deleted receipt for reading only, and the transfer stored
        // with it is not carried into the form, neither as a tick nor as a voucher number.
        EXPECT_FALSE(f.BtnDegistir->isEnabled());
        EXPECT_FALSE(f.BtnSil->isEnabled());
        EXPECT_FALSE(f.chbTransfer->isChecked());
        EXPECT_EQ(f.TransferFis, 0);
        f.dxBarLargeButton3->click();
        EXPECT_EQ(f.EdtKasaIslemNo->text(), "22") << "a deleted number is not in the list";
        f.dxBarLargeButton1->click();
        EXPECT_EQ(f.EdtKasaIslemNo->text(), "21");
        EXPECT_TRUE(f.BtnDegistir->isEnabled());
        // later loads are plain: the deleted one is not shown any more
        f.BtnEkleClick();
        // Typing the same number now gives an empty form: neither the deleted receipt nor a new
        // one under its number.
        f.EdtKasaIslemNo->setText(QStringLiteral("22"));
        f.EdtNoExit();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    }
    {
        TFrmKasaBelgesi k(kasaTahsil());
        k.show();
        // This form is closed and destroyed before the next one opens, so Küçük there can only
        // come from what was stored here.
        k.CbSecenek->setCurrentIndex(1);
        k.close();
    }
    {
        TFrmKasaBelgesi k(kasaTahsil());
        k.show();
        EXPECT_EQ(k.CbSecenek->currentText(), "Küçük");
    }

    // an approved change request opens the cash form's own receipt, never another screen's
    baslikYaz(kasaTahsil(), 40, kKasa4, bugun, 0, -1, kHizliSatisFormNo);
    // 40 carries another screen's form number and 41 does not, while both get the same approved
    // request. The difference in BtnDegistir therefore comes from the owner of the receipt.
    baslikYaz(kasaTahsil(), 41, kKasa4, bugun);
    kisitliKullanici();
    for (int no : {40, 41})
        exec("insert into istek (id, kullaniciadi, tarih, saat, tabloadi, hareketno, islem, onay) "
             "values (:id, 'AYSE', current_date, '10:00', 'Kasa Tahsil', :no, 1, 1)",
             {{"id", no}, {"no", no}});
    TFrmKasaBelgesi k(kasaTahsil());
    k.show();
    ASSERT_TRUE(k.KayitOku(40));
    EXPECT_FALSE(k.BtnDegistir->isEnabled());
    ASSERT_TRUE(k.KayitOku(41));
    EXPECT_TRUE(k.BtnDegistir->isEnabled());
    // The request has islem 1, which opens the change and not the delete.
    EXPECT_FALSE(k.BtnSil->isEnabled());
}

} // namespace
