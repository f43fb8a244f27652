/*
 * Drives the plain and the priced waste form through their button handlers and checks what the
 * saves leave in the database. Lines normally reach a form through a fake selection dialog
 * registered under the screen name the form opens, and the last test instead lets the form fill
 * itself from preset fields. The quantity under test is firemiktar of the source station line: a
 * save adds to it, and a change or a delete takes it back. Movement 771, seeded before each test,
 * is the usual source. Each test declares its DialogScript ahead of the form, so the script
 * outlives the form and can be asked for the messages shown.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/IstasyonFire.h"
#include "production/ProductionScreens.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// A stand-in for the station selection dialog of the waste forms: hands `secimler` (station
// line reference and quantity) over through the receiver of its Tip.
class SahteFireSecim : public QDialog {
public:
    using QDialog::QDialog;
    int exec() override
    {
        // The form sets Tip on the dialog before running it, and that text picks the receiver.
        // Without a receiver nothing can be handed over, so the dialog ends as Rejected.
        IstasyonSecimAlicisi* a = istasyonSecimAlicisi(property("Tip").toString());
        if (!a)
            return Rejected;
        // Price, amount and account are passed on only for the priced form's Tip; the plain form
        // gets the common fields alone.
        const bool fiyatli = property("Tip").toString() == QStringLiteral("FireFiyatli");
        for (const auto& [kaynak, miktar] : secimler) {
            if (!a->satirBaslat())
                return Rejected;
            // The flag stays raised for one line, satirKaydet included, and the guard puts the old
            // value back at the end of the pass as well as on an early return.
            const QScopedValueRollback oto(a->autoEdit(), true);
            a->alanYaz(QStringLiteral("ModelKod"), QStringLiteral("M"));
            a->alanYaz(QStringLiteral("StokKod"), QStringLiteral("M-KIR-S"));
            a->alanYaz(QStringLiteral("StokUnvan"), Dm->GetStokKodUnvanList(QStringLiteral("M-KIR-S")));
            a->alanYaz(QStringLiteral("Miktar"), miktar);
            a->alanYaz(QStringLiteral("PB"), QStringLiteral("TL"));
            a->alanYaz(QStringLiteral("OKaynakHareketNo"), kaynak);
            if (fiyatli) {
                a->alanYaz(QStringLiteral("BirimFiyat"), 0.0);
                a->alanYaz(QStringLiteral("Tutar"), 0.0);
                // The form hands its subcontractor code over as a property; giving it back here is
                // what makes the form look up the account.
                a->setFasonCari(property("gFasoncuKod").toString());
            }
            if (!a->satirKaydet())
                return Rejected;
        }
        return Accepted;
    }
    // Static because the screen factory creates the dialog and the test holds no pointer to it.
    // The list keeps its content until the next assignment.
    static inline QList<QPair<QString, double>> secimler;
};

class IstasyonFireTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        // Account S0001 of subcontractor F1 below resolves to this card; the priced test expects
        // its title next to the account number.
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('320', '0001', 'Ege Fason', 'TL')");
        exec("insert into sss_kr_paketci (paketcikod, unvan, carino, aktif) values ('F1', 'Atölye', 'S0001', 1)");
        exec("insert into tek_hr_basistasyonhareket (hareketno, silindi, aciklama, fasoncukod) values (771, 0, 'dikim', 'F1')");
        // Three lines of 20 with no waste yet. The padding to four digits yields references such
        // as I-00000771-0003, the form in which the tests name a source line.
        for (int s : {1, 2, 3})
            exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, bmiktar, firemiktar, "
                 "kokueno, kaynakhareketno) values (771, :s, 'M-KIR-S', 20, 0, 0, 87, :k)",
                 {{"s", s}, {"k", QStringLiteral("I-00000771-%1").arg(s, 4, 10, QLatin1Char('0'))}});
        // The lists are filled after the inserts, so that the new account and subcontractor are
        // there to be loaded.
        dm->FillCariList();
        dm->FillFasoncuList();
        registerProductionScreens();
        // Registered after the production screens, because a later registration under the same
        // name takes the place of the earlier one.
        Screens::add(QStringLiteral("TFIstasyonSecimSui"), [](QWidget* p) -> QWidget* { return new SahteFireSecim(p); });
    }
    void TearDown() override
    {
        Screens::remove(QStringLiteral("TFIstasyonSecimSui"));
        UretimOrtami::TearDown();
    }
    // Opens a new document and takes the given lines into it. Setting the text of a field does not
    // run its exit handler, so that is called by hand, and the list must be set before the last
    // click because the dialog reads it while that click runs.
    void yeni(TFrmIstasyonFireTaban& f, const QList<QPair<QString, double>>& secimler)
    {
        f.show();
        f.BtnEkleClick();
        f.CbCins->setCurrentIndex(f.CbCins->findText(QStringLiteral("TRIKO")));
        f.EdtFasoncu->setText(QStringLiteral("F1"));
        f.EdtFasoncuExit();
        SahteFireSecim::secimler = secimler;
        f.BtnUrunEkleClick();
    }
    // Waste currently booked on one line of movement 771, read from the table and not from the
    // form.
    double fire(int sira)
    {
        return scalar("select firemiktar from tek_hr_detistasyonhareket where hareketno=771 and sirano=:s", {{"s", sira}})
            .toDouble();
    }
};

TEST_F(IstasyonFireTest, FireIstasyonSatirinaYazilirSilinceGeriAlinir)
{
    // Sets the number counter to 57 whether or not its row exists, so the save below must produce
    // document 58.
    exec("update or insert into referanslar (tabloadi, referans, aciklama) values ('FireHareketNo', 57, '') matching (tabloadi)");
    DialogScript d;
    TFrmIstasyonFire f;
    // Both lines name the same station line, which shows that a save adds up the quantities: 1.5 +
    // 2 = 3.5, where overwriting would leave 2.
    yeni(f, {{QStringLiteral("I-00000771-0003"), 1.5}, {QStringLiteral("I-00000771-0003"), 2}});
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("SiraNo")).toInt(), 2);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("58"));
    EXPECT_DOUBLE_EQ(fire(3), 3.5);
    // A waste line gets a reference of its own, F with the document number in eight digits and the
    // line number in four.
    EXPECT_EQ(scalar("select kaynakhareketno from tek_hr_detfirehareket where hareketno=58 and sirano=2").toString(),
              QStringLiteral("F-00000058-0002"));
    EXPECT_EQ(scalar("select kayit_form from tek_hr_basfirehareket where hareketno=58").toInt(), 132400);

    // The answer is queued first, since the click asks its question and finishes the delete before
    // it returns.
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Silme İşlemi Başarıyla Tamamlandı!"));
    // The delete takes the whole 3.5 back but keeps the rows: the header is only marked, both
    // lines stay, and one entry goes to the log of deleted records.
    EXPECT_DOUBLE_EQ(fire(3), 0);
    EXPECT_EQ(scalar("select silindi from tek_hr_basfirehareket where hareketno=58").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from tek_hr_detfirehareket where hareketno=58").toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from silinenkayitlar where tablo='TEK_HR_BASFIREHAREKET'").toInt(), 1);
}

TEST_F(IstasyonFireTest, DegisiklikSatiriBirIstasyonSatirindanOtekineTasir)
{
    DialogScript d;
    TFrmIstasyonFire f;
    yeni(f, {{QStringLiteral("I-00000771-0001"), 4}});
    f.BtnKaydetClick();
    const qint64 no = f.Edthareketno->text().toLongLong();
    ASSERT_DOUBLE_EQ(fire(1), 4);
    // Entering change mode and cancelling must leave the booked 4 as it is.
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.BtnVazgecClick();
    EXPECT_DOUBLE_EQ(fire(1), 4);

    // The document is read again by its number, so the second change starts from the saved state.
    f.KayitOku(no);
    f.BtnDegistirClick();
    f.mt->setValue(0, QStringLiteral("OKaynakHareketNo"), QStringLiteral("I-00000771-0002"));
    // The trigger makes the header update fail inside the save. The exception has to be created
    // first because the trigger body refers to it.
    exec("create exception ex_test 'zorlanan hata'");
    exec("create trigger tr_test for tek_hr_basfirehareket before update as begin exception ex_test; end");
    f.BtnKaydetClick();
    // Only the start of the message is compared, as the text of the database error follows it.
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\r"))) << d.lastShown().toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_DOUBLE_EQ(fire(1), 4);
    EXPECT_DOUBLE_EQ(fire(2), 0);
    exec("drop trigger tr_test");
    f.BtnKaydetClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_DOUBLE_EQ(fire(1), 0);
    EXPECT_DOUBLE_EQ(fire(2), 4);

    // a line without a station line, or below 0, stops the save before its transaction
    f.BtnDegistirClick();
    f.mt->setValue(0, QStringLiteral("Miktar"), -1.0);
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
    // The quantity is made valid again first, so that the next refusal can only come from the
    // empty source reference.
    f.mt->setValue(0, QStringLiteral("Miktar"), 1.0);
    f.mt->setValue(0, QStringLiteral("OKaynakHareketNo"), QString());
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("1 Numaralı Satırın İstasyon Hareketi Yok! Satırları Ürün Ekle ile Alınız."));
    EXPECT_DOUBLE_EQ(fire(2), 4);
}

TEST_F(IstasyonFireTest, FiyatliTutarCariVeKilitler)
{
    DialogScript d;
    TFrmIstasyonFireFiyatli f;
    yeni(f, {{QStringLiteral("I-00000771-0001"), 8}});
    // The account was never typed: it comes from the card of F1 when the dialog calls
    // setFasonCari.
    EXPECT_EQ(f.EdtCari->text(), QStringLiteral("S0001"));
    EXPECT_EQ(f.EdtCariUnvan->text(), QStringLiteral("Ege Fason"));
    // A change of price or quantity in the table recalculates the amount: 8 * 1.75 = 14, then 6 *
    // 1.75 = 10.5.
    f.mt->setValue(0, QStringLiteral("BirimFiyat"), 1.75);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Tutar")).toDouble(), 14);
    f.mt->setValue(0, QStringLiteral("Miktar"), 6.0);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Tutar")).toDouble(), 10.5);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    const qint64 no = f.Edthareketno->text().toLongLong();
    EXPECT_EQ(scalar("select carino from tek_hr_basfirehareket where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("S0001"));
    EXPECT_DOUBLE_EQ(scalar("select tutar from tek_hr_detfirehareket where hareketno=:n", {{"n", no}}).toDouble(), 10.5);

    // invoiced on another connection while in change mode
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // The form loaded the document before this update, so the refusal has to come from the state
    // in the database at save time. The invoice link 31 and the old price 1.75 must both survive.
    exec("update tek_hr_basfirehareket set link_faturasistemno=31 where hareketno=:n", {{"n", no}});
    f.mt->setValue(0, QStringLiteral("BirimFiyat"), 9.0);
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!"));
    EXPECT_EQ(scalar("select link_faturasistemno from tek_hr_basfirehareket where hareketno=:n", {{"n", no}}).toInt(), 31);
    EXPECT_DOUBLE_EQ(scalar("select birimfiyat from tek_hr_detfirehareket where hareketno=:n", {{"n", no}}).toDouble(), 1.75);

    // the plain form shows the priced document read-only
    exec("update tek_hr_basfirehareket set link_faturasistemno=0 where hareketno=:n", {{"n", no}});
    TFrmIstasyonFire duz;
    duz.show();
    duz.BtnEkleClick();
    // Reading a document from add mode has to end in browse mode, from which change and delete are
    // then refused.
    duz.KayitOku(no);
    ASSERT_EQ(duz.glbDurum, TFBaseHareket::Gozat);
    d.clearShown();
    duz.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Bu belge Fire Fiyatlı ekranından kaydedilmiş; buradan değiştirilemez."));
    duz.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Bu belge Fire Fiyatlı ekranından kaydedilmiş; buradan silinemez."));
    EXPECT_EQ(duz.glbDurum, TFBaseHareket::Gozat);
}

TEST_F(IstasyonFireTest, UretimOzelOnAyari)
{
    exec("insert into tek_hr_basistasyonhareket (hareketno, silindi, fasoncukod) values (800, 0, 'F1')");
    const int satirlar[][3] = {{10, 4, 1}, {8, 8, 0}, {10, 8, 3}, {6, 0, 0}};
    int sira = 0;
    for (const auto& s : satirlar) {
        ++sira;
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, firemiktar, "
             "kokueno, kokuesirano, kaynakhareketno) values (800, :s, 'M-KIR-S', 'M', :m, :b, :f, 87, :s2, :k)",
             {{"s", sira}, {"m", s[0]}, {"b", s[1]}, {"f", s[2]}, {"s2", sira},
              {"k", QStringLiteral("I-00000800-%1").arg(sira, 4, 10, QLatin1Char('0'))}});
    }
    DialogScript d;
    TFrmIstasyonFire f;
    // These fields are set before show, which fills the document from them without any button
    // being clicked.
    f.UOzelHn = QStringLiteral("800");
    f.UOzelTip = QStringLiteral("F1");
    f.UOzelCins = QStringLiteral("TRIKO");
    f.show();
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("SiraNo")).toInt(), 1);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("SiraNo")).toInt(), 2);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Miktar")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(f.mt->value(1, QStringLiteral("Miktar")).toDouble(), 6);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("OKaynakHareketNo")).toString(), QStringLiteral("I-00000800-0004"));
    EXPECT_EQ(f.mt->value(0, QStringLiteral("PB")).toString(), QStringLiteral("TL"));
    EXPECT_TRUE(f.mt->value(0, QStringLiteral("SiparisNo")).isNull());
    EXPECT_EQ(f.EdtFasoncuUnvan->text(), QStringLiteral("Atölye"));
    f.BtnKaydetClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    EXPECT_DOUBLE_EQ(scalar("select firemiktar from tek_hr_detistasyonhareket where hareketno=800 and sirano=4").toDouble(), 6);
}

} // namespace
