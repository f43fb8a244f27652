/*
 * Tests the general preferences screen: loading the keys of sispar2 into controls, saving them
 * with the two routing tables, the choice of rate type, the fixed-rate dialog and the rate feed
 * address. A save changes both the database and the session object dm, so tests check one through
 * veri and the other through its fields. Fixed rates take a separate path: sabitKurTanimla opens a
 * dialog that writes parabirimleri at once, whatever happens to the screen afterwards.
 * DialogScript collects the messages, and modalda acts on a dialog while the call that opened it
 * waits.
 */
#include "administration/SistemTercihleri.h"
#include "administration/TercihOrtak.h"
#include "administration/tests/AdminFixture.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace talvo;
using talvo::testing::AdminTest;
using talvo::testing::BaskaSirket;

namespace {

class SistemTercihleriTest : public AdminTest {
protected:
    template <class T>
    T* kontrol(QWidget& f, const char* name)
    {
        T* w = f.findChild<T*>(QLatin1String(name));
        // An EXPECT is used because the ASSERT macros do not compile in a function that returns a
        // value. It names the missing control before the caller gets the null pointer.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Forces a failure when the save reaches the given key of sispar2.
    void anahtardaHata(const char* anahtar)
    {
        exec(QStringLiteral("create exception e_test_hata 'zorlanan hata'"));
        // The key is put into the text because a trigger definition takes no query parameters. The
        // trigger fires on the update itself, even when the value stays the same, so a test need
        // not change that key.
        exec(QStringLiteral("create trigger t_test_hata for sispar2 before update as begin "
                            "if (new.nitelik = '%1') then exception e_test_hata; end")
                 .arg(QLatin1String(anahtar)));
    }
    // Sets the session's rates alone; the stored ones, read by sabit, keep their values, which
    // lets a test tell the two apart.
    void setFixed(double usd, double eur, double gbp)
    {
        dm->SabitKurUsd = usd;
        dm->SabitKurEur = eur;
        dm->SabitKurGbp = gbp;
    }
    double sabit(const char* pb)
    {
        return scalar(QStringLiteral("select sabitdeger from parabirimleri where parabirimi = :p"),
                      {{QStringLiteral("p"), QString::fromLatin1(pb)}})
            .toDouble();
    }
};

} // namespace

TEST_F(SistemTercihleriTest, AMissingOrBadKeyKeepsTheScreenClosed)
{
    // A case either deletes the keys in sil or spoils the one in bozuk. A null bozuk marks a
    // missing-key case and also decides how the message is compared.
    struct Case {
        QStringList sil;
        const char* bozuk;   // key stored as "1a"
        QString mesaj;
    };
    const Case cases[] = {
        {{QStringLiteral("DEPOMEVCUT")}, nullptr,
         QStringLiteral("Tercih parametrelerinde hata. DEPOMEVCUT .Program başlatılmayacak.")},
        {{QStringLiteral("KURSAAT"), QStringLiteral("FinansKurTipi")}, nullptr,
         QStringLiteral("Tercih parametrelerinde hata. Program başlatılmayacak.\"FinansKurTipi\"")},
        {{}, "KUMASMALIYET", QStringLiteral("'1a'")},
        {{}, "KAREKODSECENEK", QStringLiteral("'1a'")},
    };
    for (const Case& c : cases) {
        // A new company for each case, so that keys deleted or spoilt earlier do not decide the
        // next message.
        BaskaSirket sirket;
        TDm& d = sirket.dm;
        for (const QString& k : c.sil)
            d.DbWrite.exec(QStringLiteral("delete from sispar2 where nitelik = :n"), {{QStringLiteral("n"), k}});
        if (c.bozuk)
            d.DbWrite.exec(QStringLiteral("update sispar2 set veri = '1a' where nitelik = :n"),
                           {{QStringLiteral("n"), QString::fromLatin1(c.bozuk)}});
        DialogScript script;
        TFSistemTercihleri f;
        EXPECT_FALSE(ac(f)) << qPrintable(c.mesaj);
        ASSERT_EQ(script.shown().size(), 1) << qPrintable(script.shown().join(QLatin1Char('|')));
        // For a bad value just the quoted text is looked for; for a missing key the whole message
        // must match. With two keys missing, one message is expected, naming FinansKurTipi.
        if (c.bozuk)
            EXPECT_TRUE(script.lastShown().contains(c.mesaj)) << qPrintable(script.lastShown());
        else
            EXPECT_EQ(script.lastShown(), c.mesaj);
    }
}

TEST_F(SistemTercihleriTest, SaveWritesTheKeysAndTheSessionTakesThemAtOnce)
{
    exec(QStringLiteral("update sispar2 set veri = 'X' where nitelik = 'NAKILONAY'"));
    exec(QStringLiteral("update sispar2 set veri = '18.5' where nitelik = 'DEFAULTSATISKDVORAN'"));
    exec(QStringLiteral("update sispar2 set veri = '1' where nitelik = 'MTSEC'"));
    exec(QStringLiteral("update sispar2 set veri = 'ORTALAMA' where nitelik = 'DEFAULTKUR'"));
    exec(QStringLiteral("update sispar2 set veri = '7/10' where nitelik = 'VARSAYILANTEVKIFAT'"));
    TFSistemTercihleri f;
    ASSERT_TRUE(ac(f));
    EXPECT_FALSE(kontrol<QCheckBox>(f, "chb_NakilOnay")->isChecked()) << "only \"1\" ticks a flag";
    EXPECT_TRUE(kontrol<QCheckBox>(f, "chbMtSec")->isChecked());
    // The stored point becomes a comma on the screen, and the save stores the comma form. The
    // session still gets the number 18.5, so both spellings have to be readable.
    EXPECT_EQ(kontrol<QLineEdit>(f, "Ed_VarsayilanSatisKdvOran")->text(), QStringLiteral("18,5"));
    EXPECT_EQ(kontrol<QComboBox>(f, "cb_HesapFormat")->currentText(), QStringLiteral("###.##.#####;1;_"));
    EXPECT_EQ(f.rg_FinansKurTipi->itemIndex(), 0);
    EXPECT_EQ(kontrol<QComboBox>(f, "cb_DefaultKur")->currentText(), QStringLiteral("ORTALAMA"));
    EXPECT_EQ(kontrol<QComboBox>(f, "cbbTevkifatOran")->currentText(), QStringLiteral("7/10"));

    f.rg_FinansKurTipi->setItemIndex(2);   // "Bugünkü Kur"
    kontrol<QComboBox>(f, "cb_HesapFormat")->setCurrentIndex(2);
    kontrol<QComboBox>(f, "CbKumasMaliyet")->setCurrentIndex(1);
    kontrol<QLineEdit>(f, "Ed_VarsayilanAlisKdvOran")->setText(QStringLiteral("8,5"));
    DialogScript script;
    f.BtnYazdir->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Kayıt Tamamlandı!")});
    EXPECT_FALSE(f.isVisible());

    // The X was loaded as an unticked box and the save writes the state of the box, so the stored
    // text becomes 0 without the user touching it.
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("NAKILONAY")), QStringLiteral("0"));
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("FinansKurTipi")), QStringLiteral("2"));
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("HESAPMASK")), QStringLiteral("###.##.###;1;_"));
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("DEFAULTSATISKDVORAN")), QStringLiteral("18,5"));
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("DEFAULTALISKDVORAN")), QStringLiteral("8,5"));
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("DEFAULTKUR")), QStringLiteral("ORTALAMA"));
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("VARSAYILANTEVKIFAT")), QStringLiteral("7/10"));
    EXPECT_EQ(dm->FinansKurTipi, 2);
    EXPECT_EQ(dm->HesapMask, QStringLiteral("###.##.###;1;_"));
    EXPECT_EQ(dm->KumasMaliyet, 1);
    EXPECT_DOUBLE_EQ(dm->DefaultKdvOran, 18.5);
    EXPECT_DOUBLE_EQ(dm->DefaultAlisKdvOran, 8.5);
    EXPECT_EQ(dm->NakilOnay, 0);
    EXPECT_EQ(dm->varsayilantevkifat, QStringLiteral("7/10"));
    EXPECT_EQ(dm->DefaultKur, QStringLiteral("SatisKur")) << "the session keeps its default rate column";
}

TEST_F(SistemTercihleriTest, AFailureOnTheTwentiethKeyLeavesEverythingAsItWas)
{
    // The user does not change this key below; the save updates it anyway, and that sets off the
    // trigger after earlier keys have been written.
    anahtardaHata("NAKILONAY");   // the twentieth key of the saving order
    TFSistemTercihleri f;
    ASSERT_TRUE(ac(f));
    kontrol<QComboBox>(f, "cb_HesapFormat")->setCurrentIndex(3);
    kontrol<QCheckBox>(f, "chb_DepoMevcut")->setChecked(true);
    const int banka = f.mtRooter->locate(QStringLiteral("Nitelik"), QStringLiteral("BANKA"));
    ASSERT_GE(banka, 0);
    f.mtRooter->setValue(banka, QStringLiteral("Veri"), QStringLiteral("102.99"));
    DialogScript script;
    f.BtnYazdir->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << qPrintable(script.lastShown());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("HESAPMASK")), QStringLiteral("###.##.#####;1;_"));
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("DEPOMEVCUT")), QStringLiteral("0"));
    EXPECT_EQ(veri(QStringLiteral("om_pr_rooter"), QStringLiteral("BANKA")), QStringLiteral("102"));
    // The session had no mask before the save although the database held one, so an empty text
    // here means that the failed save did not reach dm.
    EXPECT_TRUE(dm->HesapMask.isEmpty());
    EXPECT_EQ(dm->DepoMevcut, 0);
    EXPECT_EQ(dm->Banka, QStringLiteral("102"));
}

TEST_F(SistemTercihleriTest, EditingOneRoutingRowChangesThatRowOnly)
{
    TFSistemTercihleri f;
    ASSERT_TRUE(ac(f));
    // Nitelik names the row a change is written to, so the grid keeps the user from editing it or
    // deleting the row.
    EXPECT_TRUE(f.dbg->columnByName(QStringLiteral("dbgNitelik"))->isReadOnly());
    EXPECT_FALSE(f.dbg->isDeleteAllowed());
    // another workstation changes a row meanwhile: this save must not set it back
    exec(QStringLiteral("update om_pr_rooter set veri = '100.77' where nitelik = 'KASA'"));
    const int banka = f.mtRooter->locate(QStringLiteral("Nitelik"), QStringLiteral("BANKA"));
    f.mtRooter->setValue(banka, QStringLiteral("Veri"), QStringLiteral("102.01"));
    const int sf = f.mtKdvRooter->locate(QStringLiteral("Nitelik"), QStringLiteral("SF20"));
    ASSERT_GE(sf, 0);
    f.mtKdvRooter->setValue(sf, QStringLiteral("Veri"), QStringLiteral("391.01.020"));
    DialogScript script;
    f.BtnYazdir->click();
    EXPECT_EQ(veri(QStringLiteral("om_pr_rooter"), QStringLiteral("BANKA")), QStringLiteral("102.01"));
    // The form still holds the KASA value from before the other change; writing every row would
    // overwrite 100.77 with it.
    EXPECT_EQ(veri(QStringLiteral("om_pr_rooter"), QStringLiteral("KASA")), QStringLiteral("100.77"));
    EXPECT_EQ(veri(QStringLiteral("om_pr_rooter"), QStringLiteral("SATIS")), QStringLiteral("600"));
    EXPECT_EQ(veri(QStringLiteral("om_pr_kdvrooter"), QStringLiteral("SF20")), QStringLiteral("391.01.020"));
}

TEST_F(SistemTercihleriTest, SabitKurNeedsFixedUsdAndEurRates)
{
    // USD is defined but EUR is 0, which counts as undefined, so choice 3 is refused and the
    // unrelated DEPOMEVCUT tick is not saved either.
    setFixed(33, 0, 0);
    TFSistemTercihleri f;
    ASSERT_TRUE(ac(f));
    f.rg_FinansKurTipi->setItemIndex(3);
    kontrol<QCheckBox>(f, "chb_DepoMevcut")->setChecked(true);
    DialogScript script;
    f.BtnYazdir->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Sistemde tanımlı sabit kur bulunamadığı için bu seçeneği "
                                                         "kullanamazsınız!\nLütfen önce Sabit Kur tanımlayınız")});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("DEPOMEVCUT")), QStringLiteral("0"));
    // GBP is not needed
    setFixed(33, 36, 0);
    // The same form is saved again with its choices still in place. The check uses the rates dm
    // holds at the time of the save, so the form need not be reopened. Clearing the list leaves
    // the new message alone in it.
    script.clearShown();
    f.BtnYazdir->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Kayıt Tamamlandı!")});
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("FinansKurTipi")), QStringLiteral("3"));
}

TEST_F(SistemTercihleriTest, FixedRatesAreWrittenAtOnceAndAZeroRateIsRefused)
{
    TFSistemTercihleri f;
    ASSERT_TRUE(ac(f));
    DialogScript script;
    // If the dialog did not open, the checks inside the callback would be skipped silently; this
    // flag catches that.
    bool acildi = false;
    // Set up before the click, because the click does not return until the modal dialog has
    // closed.
    modalda([&](QWidget* w) {
        auto* dlg = qobject_cast<TFIslemKuruTanimla*>(w);
        ASSERT_NE(dlg, nullptr);
        acildi = true;
        EXPECT_EQ(dlg->EdtDolar->text(), QStringLiteral("0"));
        dlg->EdtDolar->setText(QStringLiteral("33"));
        dlg->EdtEuro->setText(QStringLiteral("36"));
        // USD and EUR are valid, so the refusal is down to the pound and the message names that
        // currency. The dialog then accepts 42 without the other rates being typed again.
        dlg->EdtPound->setText(QStringLiteral("0"));
        dlg->BtnTamam->click();
        EXPECT_EQ(script.lastShown(), QStringLiteral("STERLİN kuru sıfırdan büyük bir sayı olmalıdır."));
        EXPECT_TRUE(dlg->isVisible()) << "a zero rate keeps the dialog open";
        dlg->EdtPound->setText(QStringLiteral("42"));
        dlg->BtnTamam->click();
    });
    f.BtnSabitKurTanimla->click();
    EXPECT_TRUE(acildi);
    EXPECT_DOUBLE_EQ(sabit("USD"), 33);
    EXPECT_DOUBLE_EQ(sabit("EUR"), 36);
    EXPECT_DOUBLE_EQ(sabit("GBP"), 42);
    EXPECT_DOUBLE_EQ(dm->SabitKurGbp, 42);
    f.BtnCikis->click();   // leaving the screen takes nothing back
    EXPECT_DOUBLE_EQ(sabit("GBP"), 42);
    // The rates were stored without the screen being saved, so the rate type keeps its old 0.
    EXPECT_EQ(veri(QStringLiteral("sispar2"), QStringLiteral("FinansKurTipi")), QStringLiteral("0"));

    // "ÇIKIŞ" in the dialog changes nothing
    modalda([](QWidget* w) {
        auto* dlg = qobject_cast<TFIslemKuruTanimla*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->EdtDolar->setText(QStringLiteral("99"));
        dlg->BtnCikis->click();
    });
    sabitKurTanimla(nullptr);
    EXPECT_DOUBLE_EQ(dm->SabitKurUsd, 33);
    EXPECT_DOUBLE_EQ(sabit("USD"), 33);
}

TEST_F(SistemTercihleriTest, AFailedFixedRateWritePutsTheSessionRatesBack)
{
    setFixed(30, 31, 32);
    exec(QStringLiteral("create exception e_test_kur 'kur yazılamadı'"));
    exec(QStringLiteral("create trigger t_test_kur for parabirimleri before update as begin exception e_test_kur; end"));
    DialogScript script;
    modalda([](QWidget* w) {
        auto* dlg = qobject_cast<TFIslemKuruTanimla*>(w);
        ASSERT_NE(dlg, nullptr);
        // Changes one rate. The other two fields carry the session's 31 and 32, which pass the
        // above-zero check, so the save gets as far as the trigger.
        dlg->EdtDolar->setText(QStringLiteral("40"));
        dlg->BtnTamam->click();
    });
    EXPECT_THROW(sabitKurTanimla(nullptr), Abort);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << qPrintable(script.lastShown());
    EXPECT_DOUBLE_EQ(dm->SabitKurUsd, 30);
    // The stored rate is still the 0 from before, since setFixed changed the session alone and the
    // write of 40 failed.
    EXPECT_DOUBLE_EQ(sabit("USD"), 0);
}

TEST_F(SistemTercihleriTest, TheRateSourceFillsTheFeedAddress)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kurulum.ini"));
    IniFile(ini).writeString(QStringLiteral("Servis"), QStringLiteral("KurTedarikci"), QStringLiteral("https://kur.ornek.test/"));
    InstallSettings::setFileForTests(ini);
    TFSistemTercihleri f;
    ASSERT_TRUE(ac(f));
    f.EdtKurYolu->setText(QStringLiteral("elle yazılan"));
    f.cbKurSirket->setCurrentText(QStringLiteral("FOREX"));
    // Called directly because setting the text in code does not open and close the list, which is
    // when the handler is meant to run.
    f.cbKurSirketPropertiesCloseUp();
    // The base address from the ini file gets the feed's path added, and the result replaces the
    // text typed by hand.
    EXPECT_EQ(f.EdtKurYolu->text(), QStringLiteral("https://kur.ornek.test/xml/rates.xml"));
    f.cbKurSirket->setCurrentText(QStringLiteral("TCMB"));
    f.cbKurSirketPropertiesCloseUp();
    EXPECT_EQ(f.EdtKurYolu->text(), QStringLiteral("https://www.tcmb.gov.tr/kurlar/"));
    // The file setting is static and outlasts this test. Left in place, it would point later tests
    // at a file in a deleted temporary directory.
    InstallSettings::setFileForTests({});
}
