/*
 * Exercises quality control from the entry of templates to the printed barcode slip, with real
 * forms and the service working on a test database. The fixture seeds a product kind, a model with
 * its template and a barcode counter, then puts its own handler in place of the preview window, so
 * that printing leaves its barcode and page text in fields the tests read. Tests that need
 * movements write them by SQL, load the approval form through ac(), open an item, enter
 * measurements and save. The checks then look at the grid, the dialogs shown and the stored rows.
 * Because the preview handler is shared by the whole process, TearDown has to put the former one
 * back.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "production/KaliteKalip.h"
#include "production/KaliteKontrolOnay.h"
#include "production/KaliteKontrolService.h"
#include "production/tests/UretimTestOrtami.h"
#include "products/BarkodNumaralama.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// Both limits count as a pass: with 5 to 8 allowed, 5 and 8 pass, while 4 and 9, one step outside,
// fail.
TEST(KaliteGectiTest, SinirlarDahil)
{
    struct Durum {
        int deger;
        bool gecti;
    };
    for (const Durum d : {Durum{4, false}, Durum{5, true}, Durum{8, true}, Durum{9, false}})
        EXPECT_EQ(KaliteKontrolService::gecti(d.deger, 5, 8), d.gecti) << d.deger;
}

// Holds what the quality tests share. Kind TRIKO has four elements, and model M has template K1
// with two of them, Boy (mandatory, 5 to 8) and En (optional, 38 to 42). The expected barcodes,
// messages and row counts in the tests come from these numbers, so a change here has to be
// followed through there.
class KaliteTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        // Values are bound by name, so the Turkish letters and units need no quoting. The argument
        // order is element, default, unit, mandatory, minimum, maximum.
        const auto unsur = [&](const char* u, int d, const char* b, int z, int mn, int mx) {
            exec("insert into sss_kr_cinskalite (cinskod, unsur, default_deger, birim, zorunlu, default_min, default_max) "
                 "values ('TRIKO', :u, :d, :b, :z, :mn, :mx)",
                 {{"u", u}, {"d", d}, {"b", b}, {"z", z}, {"mn", mn}, {"mx", mx}});
        };
        unsur("Boy", 6, "Cm", 1, 5, 8);
        unsur("En", 40, "Cm", 0, 38, 42);
        unsur("Gramaj", 180, "Kg", 0, 170, 190);
        unsur("Renk Haslığı", 4, "Adet", 1, 3, 5);
        // The last number used is 1204, so the first control saved with CODE128 gets 1205. The
        // separator 3 appears in the barcode as the two digits 03.
        exec("update sss_kr_cins set barkodayrac=3, sonkalitebarkod=1204 where cinskod='TRIKO'");
        exec("update sss_kr_modelkart set kalitekalip='K1', olcu_birimi='Adet' where modelkod='M'");
        // The default value is fixed at 0, below both minimums. A freshly opened item therefore
        // starts with no element passed, and Boy still has to be measured before a save succeeds.
        const auto kalite = [&](const char* u, int z, int mn, int mx) {
            exec("insert into sss_kr_modelkalite (modelkod, kalipkod, unsur, default_deger, birim, zorunlu, default_min, "
                 "default_max) values ('M', 'K1', :u, 0, 'Cm', :z, :mn, :mx)",
                 {{"u", u}, {"z", z}, {"mn", mn}, {"mx", mx}});
        };
        kalite("Boy", 1, 5, 8);
        kalite("En", 0, 38, 42);
        dm->glbBarkodTipi = QStringLiteral("CODE128");
        dm->glbFirmaKodu = QStringLiteral("456");
        // The report template is copied into the temporary folder, so a test can delete it without
        // touching the source tree. The folder Rapor has to exist first, since QFile::copy creates
        // no directories.
        QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
        QFile::copy(QStringLiteral(TALVO_PRODUCTION_DIR "/Rapor/KaliteKontrol.trp"),
                    klasor.filePath(QStringLiteral("Rapor/KaliteKontrol.trp")));
        // QTemporaryDir::path() ends without a slash, so it is added here for code that appends a
        // relative path to ExeYolu.
        dm->ExeYolu = klasor.path() + u'/';
        eskiGosterici = TFOnizleme::gosterici();
        // Runs in place of the preview window, so no test waits for a user. It captures this
        // fixture and must not outlive it. The barcode is picked out by item name without regard
        // to case, and the whole text of the first page is kept for contains() checks.
        TFOnizleme::gosterici() = [this](TFOnizleme& o) {
            ++onizleme;
            for (const report::PageItem& it : o.frxReport1.page(0).items)
                if (it.name.compare(QLatin1String("LbBarkod"), Qt::CaseInsensitive) == 0)
                    basilanBarkod = it.text;
            sayfa = o.frxReport1.pageText(0);
        };
    }
    void TearDown() override
    {
        // Restored before the fixture is destroyed, otherwise a later preview would call a handler
        // whose captured object is gone.
        TFOnizleme::gosterici() = eskiGosterici;
        UretimOrtami::TearDown();
    }
    // a goods receipt of M-KIR-S and a receipt from production of M-KIR-M, both today
    void alimlar()
    {
        // Receipt 11 carries two lines of the same stock card, 4 and 6, which the form is expected
        // to add up to 10, and a line of model N.
        exec("insert into sss_hr_basmalgiris (hareketno, tarih, carino, depokod, silindi) values (11, current_date, 'M0007', 'D1', 0)");
        exec("insert into sss_hr_detmalgiris (hareketno, sirano, modelkod, stokkod, siparisno, miktar) values (11, 1, 'M', 'M-KIR-S', 0, 4)");
        exec("insert into sss_hr_detmalgiris (hareketno, sirano, modelkod, stokkod, siparisno, miktar) values (11, 2, 'M', 'M-KIR-S', 0, 6)");
        exec("insert into sss_hr_detmalgiris (hareketno, sirano, modelkod, stokkod, siparisno, miktar) values (11, 3, 'N', 'N-KIR-S', 0, 6)");
        // The receipt from production has an empty carino. The form is expected to show ÜRETİM for
        // both the account number and its title.
        exec("insert into sss_hr_basuretimdenmalgiris (hareketno, tarih, carino, depokod, silindi) values (12, current_date, '', 'D1', 0)");
        exec("insert into sss_hr_deturetimdenmalgiris (hareketno, sirano, modelkod, stokkod, kokuesiparisno, miktar) values (12, 1, 'M', 'M-KIR-M', 5, 3)");
    }
    // Brings the form to a loaded list. Tip is set before show(), and the box after it, because
    // opening the form restores the user's stored choice and would overwrite an earlier setting.
    // The refresh is called last so that the list is built from both.
    void ac(TFKaliteKontrolOnay& f, int tip, bool model)
    {
        f.Tip = tip;
        f.show();
        f.chbModel->setChecked(model);
        f.BtnYenileClick();
    }
    // Finds the row by movement number instead of assuming an order. This is enough as long as the
    // list holds one row per movement, as it does for receipts 11 and 12.
    int satir(TFKaliteKontrolOnay& f, qint64 no)
    {
        return f.AnaSorgu->locate(QStringLiteral("HareketNo"), no);
    }
    // Enters a measurement through the table, and the form answers by setting Gecti anew. The name
    // goes through QLatin1String, so only plain ASCII names such as Boy can be looked up; one with
    // Turkish letters would be misread.
    void olc(TFKaliteKontrolOnay& f, const char* unsur, int deger)
    {
        f.mt->setValue(f.mt->locate(QStringLiteral("Unsur"), QLatin1String(unsur)), QStringLiteral("Deger"), deger);
    }

    QTemporaryDir klasor;
    TFOnizleme::Gosterici eskiGosterici;
    int onizleme = 0;
    QString basilanBarkod, sayfa;
    // Width of the model picture in the last preview; -1 means that no such item was drawn.
    int resimEni = -1;
};

TEST_F(KaliteTest, KaliplarSiraNumarasiVeVarsayilanlar)
{
    DialogScript d;
    TFKaliteKalip f;
    f.show();
    ASSERT_GE(f.CbCins->findText(QStringLiteral("TRIKO")), 0);
    f.CbCins->setCurrentIndex(f.CbCins->findText(QStringLiteral("TRIKO")));
    // Selecting an entry in code opens no drop-down, so the close-up handler is called by hand, as
    // it would run after a user's choice.
    f.CbCinsPropertiesCloseUp();
    f.cbKalipKod->setEditText(QStringLiteral("K1"));
    // Writing the element name is enough for the form to fill the other columns from the kind's
    // defaults. fromUtf8 is needed for the letters in Renk Haslığı.
    for (const char* u : {"Boy", "En", "Gramaj", "Renk Haslığı"}) {
        const int r = f.dbgTV->insertRow();
        f.mtKK->setValue(r, QStringLiteral("UnsurAdi"), QString::fromUtf8(u));
    }
    // the element's five defaults; one the kind lacks gives 0, empty and unticked
    EXPECT_EQ(f.mtKK->value(0, QStringLiteral("Varsayilan")).toInt(), 6);
    EXPECT_EQ(f.mtKK->value(0, QStringLiteral("Birim")).toString(), QStringLiteral("Cm"));
    EXPECT_TRUE(f.mtKK->value(0, QStringLiteral("Zorunlu")).toBool());
    EXPECT_EQ(f.mtKK->value(0, QStringLiteral("Minimum")).toInt(), 5);
    EXPECT_EQ(f.mtKK->value(0, QStringLiteral("Maximum")).toInt(), 8);
    // The name holds a quote and a percent sign, so the lookup has to take it as plain text. The
    // row showed the defaults of En before, 40 and Cm, and both must be gone afterwards rather
    // than left from the old name.
    f.mtKK->setValue(1, QStringLiteral("UnsurAdi"), QStringLiteral("Yok'%"));
    EXPECT_EQ(f.mtKK->value(1, QStringLiteral("Varsayilan")).toInt(), 0);
    EXPECT_EQ(f.mtKK->value(1, QStringLiteral("Birim")).toString(), QString());
    EXPECT_FALSE(f.mtKK->value(1, QStringLiteral("Zorunlu")).toBool());
    // Put back, since the rows saved next are checked by name below.
    f.mtKK->setValue(1, QStringLiteral("UnsurAdi"), QStringLiteral("En"));
    f.BtnTamamClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Kayıt Başarılı"));
    EXPECT_EQ(scalar("select count(*) from sss_kr_cinskalitekalip where kalipkod='K1'").toInt(), 4);

    // the third row deleted: 1 to 3
    f.dbgTV->setCurrentRow(2);
    f.dbgTV->setDeleteAllowed(true);
    f.mtKK->removeRow(2);
    f.BtnTamamClick();
    // Sequence numbers are given out anew on saving: Renk Haslığı was the fourth row and becomes
    // 3, leaving no gap where Gramaj stood.
    EXPECT_EQ(scalar("select list(unsur || sirano, ',') from (select unsur, sirano from sss_kr_cinskalitekalip "
                     "where kalipkod='K1' order by sirano)")
                  .toString(),
              QStringLiteral("Boy1,En2,Renk Haslığı3"));

    // a new code copies the grid; the first one stays
    f.cbKalipKod->setEditText(QStringLiteral("K2"));
    // The grid still holds the three rows of K1. One is taken out, so K2 gets two, and K1 keeping
    // its three shows that a save replaces the rows of the typed code alone.
    f.mtKK->removeRow(0);
    f.BtnTamamClick();
    EXPECT_EQ(scalar("select count(*) from sss_kr_cinskalitekalip where kalipkod='K1'").toInt(), 3);
    EXPECT_EQ(scalar("select count(*) from sss_kr_cinskalitekalip where kalipkod='K2'").toInt(), 2);

    // choosing a template shows it; no code does nothing; an empty grid removes the template
    f.cbKalipKod->setCurrentIndex(f.cbKalipKod->findText(QStringLiteral("K1")));
    // The grid held the two rows of K2 until now, so a count of 3 shows that it was reloaded and
    // not added to.
    f.cbKalipKodPropertiesCloseUp();
    EXPECT_EQ(f.mtKK->rowCount(), 3);
    // Earlier messages are dropped first; only then does an empty list show that saving without a
    // code stays silent.
    d.clearShown();
    f.cbKalipKod->setEditText(QString());
    f.BtnTamamClick();
    EXPECT_TRUE(d.shown().isEmpty());
    f.cbKalipKod->setEditText(QStringLiteral("K2"));
    f.mtKK->clear();
    f.BtnTamamClick();
    EXPECT_EQ(scalar("select count(*) from sss_kr_cinskalitekalip where kalipkod='K2'").toInt(), 0);
    // Choosing the kind again rebuilds the list of templates, where K2 no longer appears, and
    // leaves the grid empty until a template is chosen.
    f.CbCinsPropertiesCloseUp();
    EXPECT_EQ(f.cbKalipKod->findText(QStringLiteral("K2")), -1);
    EXPECT_EQ(f.mtKK->rowCount(), 0);
}

// Follows one item through its whole life: listed, refused, measured, saved, reopened, printed and
// saved again. Each stage relies on the rows and counter left by the one before, so the order of
// the blocks matters.
TEST_F(KaliteTest, StokHareketleriKontrolVeBarkod)
{
    alimlar();
    DialogScript d;
    TFKaliteKontrolOnay f;
    ac(f, 0, false);
    // model N has no template; the two lines of M-KIR-S are one item
    ASSERT_EQ(f.AnaSorgu->rowCount(), 2);
    const int alim = satir(f, 11);
    EXPECT_EQ(f.AnaSorgu->value(alim, QStringLiteral("Miktar")).toDouble(), 10);
    EXPECT_EQ(f.AnaSorgu->value(alim, QStringLiteral("CariUnvan")).toString(), QStringLiteral("Moda Butik"));
    // TabloAdi tells which kind of movement the row came from.
    EXPECT_EQ(f.AnaSorgu->value(alim, QStringLiteral("TabloAdi")).toString(), QStringLiteral("SatınAlma"));
    const int uretim = satir(f, 12);
    EXPECT_EQ(f.AnaSorgu->value(uretim, QStringLiteral("CariNo")).toString(), QStringLiteral("ÜRETİM"));
    EXPECT_EQ(f.AnaSorgu->value(uretim, QStringLiteral("CariUnvan")).toString(), QStringLiteral("ÜRETİM"));
    EXPECT_EQ(f.AnaSorgu->value(uretim, QStringLiteral("Unvan")).toString(), QStringLiteral("Kart M-KIR-M"));

    // nothing opened: nothing written
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Kontrol Edilecek Kalemi Listeden Seçiniz! Hiçbir Şey Kaydedilmedi."));

    f.DetayGoster(alim);
    ASSERT_EQ(f.mt->rowCount(), 2);
    // The value is still 0 and the minimum is 5, so nothing has passed yet.
    EXPECT_FALSE(f.mt->value(0, QStringLiteral("Gecti")).toBool());
    // a mandatory element left at 0
    f.BtnKaydetClick();
    // Two messages follow each other, first the element that stopped the save, then the general
    // failure. Only the last two are compared because the earlier refusal is still in the list.
    EXPECT_EQ(d.shown().mid(d.shown().size() - 2),
              (QStringList{QStringLiteral("Zorunlu Alan Değer Giriniz! Boy"), QStringLiteral("Kayıt Başarısız!")}));
    EXPECT_EQ(scalar("select count(*) from sss_hr_baskalitekontrol").toInt(), 0);

    // 9 lies above the maximum of 8 and 7 lies within the limits, so Gecti must follow the value
    // in both directions without a save.
    olc(f, "Boy", 9);
    EXPECT_FALSE(f.mt->value(0, QStringLiteral("Gecti")).toBool());
    olc(f, "Boy", 7);
    EXPECT_TRUE(f.mt->value(0, QStringLiteral("Gecti")).toBool());
    f.BtnKaydetClick();
    ASSERT_EQ(d.lastShown(), QStringLiteral("Kayıt Başarılı"));
    // Read in parts, the barcode is 2, the company code 456, the separator as 03 and the counter
    // as 001205.
    EXPECT_EQ(scalar("select barkodno from sss_hr_baskalitekontrol").toString(), QStringLiteral("245603001205"));
    EXPECT_EQ(scalar("select sonkalitebarkod from sss_kr_cins where cinskod='TRIKO'").toInt(), 1205);
    // En is optional and keeps 0, so it is stored as not passed without holding up the save. Only
    // a mandatory element left empty does that.
    EXPECT_EQ(scalar("select list(unsur || ':' || deger || ':' || gecti) from sss_hr_detkalitekontrol").toString(),
              QStringLiteral("Boy:7:1,En:0:0"));
    // The list has not been refreshed since the save; the form itself marks the row. Receipt 12
    // stays unmarked, which shows that the mark goes to the saved item alone.
    EXPECT_EQ(f.AnaSorgu->value(satir(f, 11), QStringLiteral("KontrolDurumu")).toString(), QStringLiteral("Kontrol Edildi"));
    EXPECT_TRUE(f.AnaSorgu->value(satir(f, 12), QStringLiteral("KontrolDurumu")).toString().isEmpty());
    // the same receipt per model is another item
    TFKaliteKontrolOnay m;
    ac(m, 0, true);
    EXPECT_TRUE(m.AnaSorgu->value(satir(m, 11), QStringLiteral("KontrolDurumu")).toString().isEmpty());

    // reopened: the stored values and barcode
    f.DetayGoster(satir(f, 11));
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Deger")).toInt(), 7);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("BarkodNo")).toString(), QStringLiteral("245603001205"));
    // Kept to show below that the second save works under a higher id instead of updating the old
    // row.
    const qint64 ilk = f.KaliteId;
    f.BtnYazdirClick();
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(basilanBarkod, QStringLiteral("245603001205"));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Moda Butik")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Boy")));

    // saving again replaces the control with a new number and barcode
    f.BtnKaydetClick();
    // Still one header, so the earlier control is removed when its successor is written. The
    // counter moves on to 1206, and 1205 is not used again.
    EXPECT_EQ(scalar("select count(*) from sss_hr_baskalitekontrol").toInt(), 1);
    EXPECT_GT(f.KaliteId, ilk);
    EXPECT_EQ(scalar("select barkodno from sss_hr_baskalitekontrol").toString(), QStringLiteral("245603001206"));

    // a missing template is named
    QFile::remove(klasor.filePath(QStringLiteral("Rapor/KaliteKontrol.trp")));
    // The message has to name the template, and the count staying at 1 shows that no preview was
    // opened.
    f.BtnYazdirClick();
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("KaliteKontrol"))) << d.lastShown().toStdString();
    EXPECT_EQ(onizleme, 1);
}

TEST_F(KaliteTest, BarkodlarHicTekrarlanmaz)
{
    alimlar();
    // The item is filled by hand because the service is called without a form. The empty line list
    // passed to kaydet() is accepted, as the barcode is what matters here.
    KaliteKalemi k;
    k.kalipKod = QStringLiteral("K1");
    k.tabloAdi = QStringLiteral("SatınAlma");
    k.hareketNo = 11;
    k.kod = QStringLiteral("M-KIR-S");
    k.cinsKod = QStringLiteral("TRIKO");
    // a second workstation on its own connections
    TDm ikinci;
    ikinci.DbYolu = company.path();
    ikinci.Acilis();
    ikinci.glbKullaniciAdi = QStringLiteral("Veli");
    ikinci.glbBarkodTipi = QStringLiteral("CODE128");
    ikinci.glbFirmaKodu = QStringLiteral("456");
    const KaliteKaydi a = KaliteKontrolService(*dm).kaydet(k, {}, 0);
    k.hareketNo = 12;
    // The second workstation gets 1206 although its own data module never saw 1205, so the number
    // has to come from the database at the time of saving.
    const KaliteKaydi b = KaliteKontrolService(ikinci).kaydet(k, {}, 0);
    EXPECT_EQ(a.barkod, QStringLiteral("245603001205"));
    EXPECT_EQ(b.barkod, QStringLiteral("245603001206"));

    // EAN-13: one counter of its own, valid check digits, the company code raised past 9989
    dm->glbBarkodTipi = QStringLiteral("EAN13");
    QStringList eanlar;
    for (int i = 0; i < 2; ++i)
        eanlar << KaliteKontrolService(*dm).kaydet(k, {}, 0).barkod;
    // The counter is moved to the last number that fits under 456. The next save gives 457 with
    // serial 0001, whereas the first two gave 456 with 0001 and 0002.
    sayac("KaliteEanBarkod", 9989);
    eanlar << KaliteKontrolService(*dm).kaydet(k, {}, 0).barkod;
    EXPECT_EQ(eanlar.at(0).left(12), QStringLiteral("269004560001"));
    EXPECT_EQ(eanlar.at(1).left(12), QStringLiteral("269004560002"));
    EXPECT_EQ(eanlar.at(2).left(12), QStringLiteral("269004570001"));
    // The thirteenth digit is worked out again from the first twelve and compared.
    for (const QString& e : eanlar)
        EXPECT_EQ(e.right(1).toInt(), barkod::EanKontrolHanesi(e.left(12))) << e.toStdString();

    // a barcode stored for another control stops the save
    const QString sonraki = barkod::Ean13BarkodOlustur(QStringLiteral("269"), QStringLiteral("457"), 2);
    exec("update sss_hr_baskalitekontrol set barkodno=:b where id=(select min(id) from sss_hr_baskalitekontrol)",
         {{"b", sonraki}});
    const int once = scalar("select count(*) from sss_hr_baskalitekontrol").toInt();
    EXPECT_THROW(KaliteKontrolService(*dm).kaydet(k, {}, 0), BarkodHatasi);
    // The count must not change: a clash leaves neither a new header nor a removed one.
    EXPECT_EQ(scalar("select count(*) from sss_hr_baskalitekontrol").toInt(), once);

    // an unknown barcode type names the setting and writes nothing
    DialogScript d;
    dm->glbBarkodTipi = QStringLiteral("QR");
    TFKaliteKontrolOnay f;
    ac(f, 0, false);
    f.DetayGoster(satir(f, 11));
    f.BtnKaydetClick();
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("Barkod Tipi"))) << d.lastShown().toStdString();
    EXPECT_EQ(scalar("select count(*) from sss_hr_baskalitekontrol").toInt(), once);
}

TEST_F(KaliteTest, ModelSecimiKullaniciyaSaklanir)
{
    // A file left by an earlier run would decide what the first opening shows.
    QFile::remove(raporIniPath());
    const auto temizle = qScopeGuard([] { QFile::remove(raporIniPath()); });
    // One full session: returns what the box showed on opening, then leaves it as asked. The state
    // is read after show(), which restores it, and before setChecked(); closing the form is what
    // stores the new one.
    const auto acKapa = [](bool isaretle) {
        TFKaliteKontrolOnay f;
        f.Tip = 0;
        f.show();
        const bool acilista = f.chbModel->isChecked();
        f.chbModel->setChecked(isaretle);
        f.close();
        return acilista;
    };
    // Opens the file anew on each call, so it sees what was written by the form closed just
    // before.
    const auto saklanan = [] {
        return IniFile(raporIniPath()).readString(QStringLiteral("KaliteOnay"), QStringLiteral("chbModel"));
    };
    EXPECT_FALSE(acKapa(true));   // nothing stored yet: per stock card
    EXPECT_EQ(saklanan(), QStringLiteral("1"));
    EXPECT_TRUE(acKapa(false));
    EXPECT_EQ(saklanan(), QStringLiteral("0"));
    // Shows the 0 stored before and leaves a 1 for this user. The next user must open with the box
    // clear in spite of it, and the 1 must still be there on the return.
    EXPECT_FALSE(acKapa(true));
    // another user keeps a file of their own
    dm->glbKullaniciAdi = QStringLiteral("Ayse");
    const auto temizle2 = qScopeGuard([] { QFile::remove(raporIniPath()); });
    EXPECT_FALSE(acKapa(false));
    dm->glbKullaniciAdi = QStringLiteral("Talvo");
    EXPECT_TRUE(acKapa(true));
}

TEST_F(KaliteTest, OnIzlemeModelResmiYoksaYerTutucu)
{
    alimlar();
    QDir(klasor.path()).mkpath(QStringLiteral("resimler"));
    QDir(klasor.path()).mkpath(QStringLiteral("resim"));
    // The width identifies the picture later. A failed ASSERT in a lambda ends only the lambda,
    // not the test.
    const auto resimYaz = [](const QString& yol, int en) {
        QImage i(en, en, QImage::Format_RGB32);
        i.fill(Qt::green);
        ASSERT_TRUE(i.save(yol, "JPEG"));
    };
    resimYaz(klasor.filePath(QStringLiteral("resimler/bos.jpg")), 12);
    resimYaz(klasor.filePath(QStringLiteral("resim/m.jpg")), 24);
    const QString eskiYol = userPrefs().glbResimYolu;
    // userPrefs() is shared by the process, so the old folder is put back even when an ASSERT
    // leaves the test early.
    const auto geri = qScopeGuard([&] { userPrefs().glbResimYolu = eskiYol; });
    userPrefs().glbResimYolu = klasor.filePath(QStringLiteral("resim"));
    TFOnizleme::gosterici() = [this](TFOnizleme& o) {
        ++onizleme;
        for (const report::PageItem& it : o.frxReport1.page(0).items)
            if (it.name.compare(QLatin1String("LbModelResmi"), Qt::CaseInsensitive) == 0)
                resimEni = it.image.width();
    };
    DialogScript d;
    TFKaliteKontrolOnay f;
    ac(f, 0, false);
    f.DetayGoster(satir(f, 11));
    olc(f, "Boy", 7);
    // A control has to be stored before it can be printed, and that needs a value for the
    // mandatory element.
    f.BtnKaydetClick();
    ASSERT_EQ(d.lastShown(), QStringLiteral("Kayıt Başarılı"));
    struct Durum {
        const char* kartResmi;
        int en;   // 24: the model's own picture, 12: the placeholder
    };
    // Covers a picture that exists, a name with no file behind it and a card with no name. The
    // last two both fall back to the placeholder.
    for (const Durum c : {Durum{"m.jpg", 24}, Durum{"yok.jpg", 12}, Durum{"", 12}}) {
        exec("update sss_kr_modelkart set resim=:r where modelkod='M'", {{"r", c.kartResmi}});
        // The card was changed by SQL behind the program, so the model list held in dm is emptied;
        // otherwise a print could work from the card of the case before.
        dm->SLModelList_KartNo.clear();
        // Reset for each case. The last two expect the same width, so a preview that drew no
        // picture would otherwise pass on the old value.
        resimEni = -1;
        f.BtnYazdirClick();
        EXPECT_EQ(resimEni, c.en) << c.kartResmi;
    }
    EXPECT_EQ(onizleme, 3);
}

TEST_F(KaliteTest, UretimHareketleriSonIstasyonda)
{
    // The third step has a blank station, so the last station of the route is UTU, the last one
    // with a code.
    exec("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod) values ('M', 1, 'DIKIM')");
    exec("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod) values ('M', 2, 'UTU')");
    exec("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod) values ('M', 3, '')");
    // Amounts are 10, 4 and 1. The list is expected to show 5, which is miktar less bmiktar and
    // firemiktar.
    const auto hareket = [&](int no, const char* istasyon) {
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, carino, fasoncukod, silindi) "
             "values (:n, current_date, :i, 'M0007', 'F1', 0)",
             {{"n", no}, {"i", istasyon}});
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, modelkod, stokkod, kokuesiparisno, miktar, "
             "bmiktar, firemiktar) values (:n, 1, 'M', 'M-KIR-S', 3, 10, 4, 1)",
             {{"n", no}});
    };
    hareket(21, "UTU");
    hareket(22, "DIKIM");
    TFKaliteKontrolOnay f;
    ac(f, 1, true);
    ASSERT_EQ(f.AnaSorgu->rowCount(), 1);
    EXPECT_EQ(f.AnaSorgu->value(0, QStringLiteral("HareketNo")).toInt(), 21);
    // For station movements this column holds the station code. The order number comes from
    // kokuesiparisno and the depot from fasoncukod.
    EXPECT_EQ(f.AnaSorgu->value(0, QStringLiteral("TabloAdi")).toString(), QStringLiteral("UTU"));
    EXPECT_EQ(f.AnaSorgu->value(0, QStringLiteral("Miktar")).toDouble(), 5);
    EXPECT_EQ(f.AnaSorgu->value(0, QStringLiteral("SiparisNo")).toInt(), 3);
    EXPECT_EQ(f.AnaSorgu->value(0, QStringLiteral("DepoKod")).toString(), QStringLiteral("F1"));
    // per stock card the stock card's route decides
    ac(f, 1, false);
    // The stock card has no route yet, and the model's route does not stand in for it, so the list
    // is empty.
    EXPECT_EQ(f.AnaSorgu->rowCount(), 0);
    // With DIKIM as its only and therefore last station, the same stock card now brings up
    // movement 22 instead of 21.
    exec("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod) values ('M-KIR-S', 1, 'DIKIM')");
    f.BtnYenileClick();
    ASSERT_EQ(f.AnaSorgu->rowCount(), 1);
    EXPECT_EQ(f.AnaSorgu->value(0, QStringLiteral("HareketNo")).toInt(), 22);
}

} // namespace
