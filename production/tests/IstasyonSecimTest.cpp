/*
 * Checks the dialog that picks source lines for a station movement, from the query behind it up to
 * a real movement form that saves and deletes. The fixture gives one product a route A, B, C, one
 * production order line and one movement line at A, and the tests derive their expected quantities
 * and prices from these. Most tests register a fake receiver under the dialog's Tip, load the
 * rows, type quantities and press the button, then look at the fields the receiver was handed. The
 * last test uses the real receiver and follows the finished quantity of the source line in the
 * database. Receivers and screens are registered globally, so a test has to undo its registrations
 * before its local objects go away.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "production/IstasyonHareketForm.h"
#include "production/IstasyonSecimAlicisi.h"
#include "production/IstasyonSecimSui.h"
#include "production/ProductionScreens.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// A caller that keeps what the dialog writes, field by field, and its FasonCari.
class SahteAlici : public IstasyonSecimAlicisi {
public:
    // With no table to offer, the fake makes the dialog hand over each value through alanYaz,
    // where it can be recorded.
    MemTable* satirTablosu() override { return nullptr; }
    bool& autoEdit() override { return oto; }
    // Opens a new map for the line and notes the autoEdit flag as it stands at that moment, so a
    // test can see whether the dialog raised the flag too early.
    bool satirBaslat() override
    {
        satirlar << QVariantMap{};
        otoBaslangicta << oto;
        return true;
    }
    // Needs a satirBaslat before it, because last() requires a list that is not empty.
    void alanYaz(const QString& alan, const QVariant& deger) override
    {
        satirlar.last().insert(alan, deger);
        // One write with the flag down turns this false for good, so a single check at the end
        // covers all writes.
        otoYazarken &= oto;
    }
    bool satirKaydet() override { return true; }
    void setFasonCari(const QString& kod) override { fasonCari = kod; }
    bool oto = false, otoYazarken = true;
    QList<bool> otoBaslangicta;
    QList<QVariantMap> satirlar;
    QString fasonCari;
};

class IstasyonSecimTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        // S1 = M-KIR-S of kind TRIKO with route A, B, C
        int adim = 0;
        // The route prices come out as 1.25 at A, 2.5 at B and 3.75 at C.
        for (const char* i : {"A", "B", "C"})
            exec("insert into sss_kr_stokistasyon (stokkod, istasyonkod, sirano, tutar) values ('M-KIR-S', :i, :s, :t)",
                 {{"i", i}, {"s", ++adim}, {"t", 1.25 * adim}});
        exec("insert into tek_hr_basuretimemri (uretimemrino, silindi, pono, aciklama) values (27, 0, 'PO-9', '')");
        // Leaves 12 - 5 = 7 pieces open on the order line.
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar, siparisno, sipsno) "
             "values (27, 3, 'M-KIR-S', 'M', 12, 5, 44, 2)");
        exec("insert into tek_hr_basistasyonhareket (hareketno, silindi, istasyonno, fasoncukod, fasononay, aciklama, "
             "kayit_form, stokcinsi) values (40, 0, 'A', 'F1', 0, '', 132300, 'TRIKO')");
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, firemiktar, "
             "birimfiyat, kokueno, kokuesirano, kokuesiparisno, kokuepono, kokuesipsno) values (40, 2, 'M-KIR-S', 'M', 9, "
             "2, 1, 0.75, 27, 3, 44, 'PO-9', 2)");
        exec("insert into sss_kr_paketci (paketcikod, unvan, carino, aktif) values ('F1', 'Atölye', '', 1)");
        // F1 is linked to station B alone, the station the movement form picks in the last test.
        exec("insert into sss_pr_paketcistasyon (paketcikod, cinskod, istasyonkod) values ('F1', 'TRIKO', 'B')");
        for (const char* i : {"A", "B", "C"})
            exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('TRIKO', :i, 1)", {{"i", i}});
        // Has to follow the inserts above, or the list would be filled without F1.
        dm->FillFasoncuList();
    }
    // The parameters run from the most to the least often given, which is not the order in
    // IstasyonSecimi: there the warehouse and tip come before durum.
    QList<SecimSatiri> liste(const char* istasyon, const char* durum = "", const char* tip = "Fiyatsiz",
                             const char* depo = "")
    {
        IstasyonSecimService sv(*dm);
        return sv.liste(IstasyonSecimi{QStringLiteral("TRIKO"), QLatin1String(istasyon), QStringLiteral("F1"),
                                       QLatin1String(depo), QLatin1String(tip), QLatin1String(durum)});
    }
};

TEST_F(IstasyonSecimTest, KaynaklarRotayaGoreListelenir)
{
    const QList<SecimSatiri> a = liste("A");
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].istasyon, QStringLiteral("Uretim Emri"));
    EXPECT_EQ(a[0].fasoncu, QStringLiteral("YONETIM"));
    EXPECT_DOUBLE_EQ(a[0].mevcut, 7);
    EXPECT_EQ(a[0].kaynak, QStringLiteral("U-00000027-0003"));
    EXPECT_EQ(a[0].poNo, QStringLiteral("PO-9"));
    const QList<SecimSatiri> b = liste("B");
    ASSERT_EQ(b.size(), 1);
    EXPECT_DOUBLE_EQ(b[0].mevcut, 6);
    EXPECT_EQ(b[0].kaynak, QStringLiteral("I-00000040-0002"));
    EXPECT_EQ(liste("A", "Nakil").size(), 2);   // the order line and movement 40's line at A
    // finished goods: only lines at the last station, of the warehouse's kinds
    exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D1', 'Depo', 1)");
    exec("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D1', 'TRIKO')");
    // Movement 40 still stands at A, so nothing is ready for the warehouse until the update below
    // moves it to C, the end of the route.
    EXPECT_TRUE(liste("UMG", "", "UMG", "D1").isEmpty());
    exec("update tek_hr_basistasyonhareket set istasyonno='C' where hareketno=40");
    EXPECT_EQ(liste("UMG", "", "UMG", "D1").size(), 1);
    // D9 has no kinds assigned, so the same finished line is not offered to it.
    EXPECT_TRUE(liste("UMG", "", "UMG", "D9").isEmpty());
    // waste: every open line of the subcontractor, negative ones too, none at 0
    exec("update tek_hr_detistasyonhareket set bmiktar=10 where hareketno=40");
    const QList<SecimSatiri> fire = liste("Fire", "", "Fire");
    ASSERT_EQ(fire.size(), 1);
    EXPECT_DOUBLE_EQ(fire[0].mevcut, -2);
    exec("update tek_hr_detistasyonhareket set bmiktar=8 where hareketno=40");
    EXPECT_TRUE(liste("Fire", "", "Fire").isEmpty());
    // Rpt counts the earlier orders of the model
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar) values (20, 1, 'X', 'M', 1)");
    EXPECT_EQ(liste("A")[0].rpt, 1);
}

// Runs the same source line through six kinds of caller and checks which fields each one is given
// and which it must not get.
TEST_F(IstasyonSecimTest, AlanlarCagiranaGoreYazilir)
{
    struct Durum {
        const char* tip;
        // The names are map keys and thus case-sensitive: "Pb" and "PB" count as two different
        // fields, and which one is written depends on the caller.
        QStringList var, yok;
    };
    const QList<Durum> durumlar{
        {"Fiyatsiz", {"BMiktar", "Pb"}, {"BirimFiyat", "Tutar", "BarkodNo", "FasonBirimFiyat"}},
        {"Fiyatli", {"BMiktar", "BirimFiyat", "Tutar", "FasonBirimFiyat"}, {"Pb", "PB", "BarkodNo"}},
        {"Fire", {"PB"}, {"BMiktar", "BirimFiyat", "Tutar"}},
        {"FireFiyatli", {"PB", "BirimFiyat", "Tutar"}, {"BMiktar", "FasonBirimFiyat"}},
        {"DMG", {"BarkodNo", "BirimFiyat", "Tutar"}, {"BMiktar", "PB", "FasonBirimFiyat"}},
        {"UMG", {"BarkodNo", "BirimFiyat", "Tutar"}, {"BMiktar", "PB", "FasonBirimFiyat"}},
    };
    exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D1', 'Depo', 1)");
    exec("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D1', 'TRIKO')");
    for (const Durum& c : durumlar) {
        const QString tip = QLatin1String(c.tip);
        const bool atik = tip.startsWith(QLatin1String("Fire")), malGiris = tip.endsWith(QLatin1String("MG"));
        // Goods receipts need the source at the last station, C; the others get it at A. It is set
        // on each pass because the cases share one movement.
        exec("update tek_hr_basistasyonhareket set istasyonno=:i where hareketno=40", {{"i", malGiris ? "C" : "A"}});
        SahteAlici alici;
        // Registered in lower case while the form gets Tip in its original case, so the lookup
        // must ignore case.
        istasyonSecimAlicisiEkle(tip.toLower(), [&alici]() -> IstasyonSecimAlicisi* { return &alici; });
        DialogScript d;
        TFIstasyonSecimSui s;
        s.gCins = QStringLiteral("TRIKO");
        // Waste and goods receipt callers pass their own tip in place of a station code.
        s.gIstasyonNo = atik || malGiris ? tip : QStringLiteral("B");
        s.gFasoncuKod = QStringLiteral("F1");
        s.depokod = QStringLiteral("D1");
        s.Tip = tip;
        s.Yukle();
        ASSERT_EQ(s.mt->rowCount(), 1) << c.tip;
        s.mt->setValue(0, QStringLiteral("Miktar"), 4.0);
        ASSERT_TRUE(s.BtnYazdirClick()) << c.tip;
        ASSERT_EQ(alici.satirlar.size(), 1) << c.tip;
        const QVariantMap& l = alici.satirlar[0];
        for (const char* f : {"ModelKod", "StokKod", "StokUnvan", "Miktar", "OKaynakHareketNo", "PartiNo", "UId",
                              "USiraNo", "SiparisNo", "PoNo", "SipSNo"})
            EXPECT_TRUE(l.contains(QLatin1String(f))) << c.tip << " " << f;
        for (const QString& f : c.var)
            EXPECT_TRUE(l.contains(f)) << c.tip << " " << f.toStdString();
        for (const QString& f : c.yok)
            EXPECT_FALSE(l.contains(f)) << c.tip << " " << f.toStdString();
        // The key names the movement line the pieces come from, while UId still points to the
        // production order at the root, 27.
        EXPECT_EQ(l.value(QStringLiteral("OKaynakHareketNo")).toString(), QStringLiteral("I-00000040-0002"));
        EXPECT_EQ(l.value(QStringLiteral("UId")).toInt(), 27);
        // The dialog raises autoEdit after the line has been started, keeps it up for every write
        // and puts it back when done.
        EXPECT_FALSE(alici.otoBaslangicta[0]) << c.tip;   // the line starts with the caller's defaults
        EXPECT_TRUE(alici.otoYazarken) << c.tip;
        EXPECT_FALSE(alici.oto) << c.tip;
        if (tip == QLatin1String("Fiyatli")) {
            // The unit price is the route's for B: 4 pieces at 2.5 make 10. The subcontractor's
            // 0.75 travels beside it in a field of its own.
            EXPECT_DOUBLE_EQ(l.value(QStringLiteral("BirimFiyat")).toDouble(), 2.5);   // S1 at B
            EXPECT_DOUBLE_EQ(l.value(QStringLiteral("Tutar")).toDouble(), 10);
            EXPECT_DOUBLE_EQ(l.value(QStringLiteral("FasonBirimFiyat")).toDouble(), 0.75);
        }
        if (malGiris) {
            // Here the amount follows the source movement's price, 4 x 0.75 = 3; the route price
            // at C would give 15.
            EXPECT_DOUBLE_EQ(l.value(QStringLiteral("Tutar")).toDouble(), 3);
        }
        // Plain Fire leaves the caller's subcontractor unset, whereas FireFiyatli does pass F1 on.
        EXPECT_EQ(alici.fasonCari, tip == QLatin1String("Fire") ? QString() : QStringLiteral("F1")) << c.tip;
        // The registered function holds a reference to alici, which dies at the end of this pass,
        // so it has to be cleared here.
        istasyonSecimAlicisiEkle(tip, {});
    }
}

// Covers two checks that leave a row out with a message while the click still returns true.
TEST_F(IstasyonSecimTest, SarfGorevVeOnayKontrolleri)
{
    // recipe: 2 of K1 per piece of S1 at B; 5 of K1 in stock
    exec("insert into tek_hr_istasyonsarf (modelkod, ustokkod, istasyonno, kstokkod, kmodelkod, miktar) values "
         "('M', 'M-KIR-S', 'B', 'K1', 'KM', 2)");
    exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D1', 'Depo', 1)");
    exec("insert into sss_hr_basmalgiris (hareketno, carino, depokod, tarih, silindi) values (1, 'S0001', 'D1', current_date, 0)");
    exec("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, modelkod, miktar) values (1, 1, 'K1', 'KM', 5)");
    // With 2 a shortage keeps the row back: 3 pieces need 3 x 2 = 6 of K1 and 5 are there. With 1,
    // below, the same row goes through.
    dm->FLGURETIMSARF = 2;
    SahteAlici alici;
    istasyonSecimAlicisiEkle(QStringLiteral("Fiyatsiz"), [&alici]() -> IstasyonSecimAlicisi* { return &alici; });
    DialogScript d;
    TFIstasyonSecimSui s;
    s.gCins = QStringLiteral("TRIKO");
    s.gIstasyonNo = QStringLiteral("B");
    s.Tip = QStringLiteral("Fiyatsiz");
    s.Yukle();
    ASSERT_EQ(s.mt->rowCount(), 1);
    s.mt->setValue(0, QStringLiteral("Miktar"), 3.0);
    EXPECT_TRUE(s.BtnYazdirClick());
    EXPECT_EQ(d.lastShown(), QStringLiteral("M-KIR-S Kullanılacak Stok : K1 Depo Adedi : 5,00 Gereken Adet : 6,00"));
    EXPECT_TRUE(alici.satirlar.isEmpty());
    dm->FLGURETIMSARF = 1;
    EXPECT_TRUE(s.BtnYazdirClick());
    EXPECT_EQ(alici.satirlar.size(), 1);

    // an unfinished task of the model at the station leaves the row out
    dm->FLGURETIMSARF = 0;
    // The task matches the row in model, station, order 44 and production order 27.
    exec("insert into gorevtanimlama (tip, modelkod, istasyonkod, siparisno, kokueno, tamamlandi) values "
         "('ÜretimEmri', 'M', 'B', 44, 27, 0)");
    TFIstasyonSecimSui g;
    g.gCins = QStringLiteral("TRIKO");
    g.gIstasyonNo = QStringLiteral("B");
    g.Tip = QStringLiteral("Fiyatsiz");
    g.Yukle();
    g.mt->setValue(0, QStringLiteral("Miktar"), 1.0);
    EXPECT_TRUE(g.BtnYazdirClick());
    EXPECT_EQ(d.lastShown(), QStringLiteral("Bu Ürünün Bitmeyen Görevi Var!!! ModelKod : M"));
    // Still the one line from the first form, so the row with the open task was not handed over.
    EXPECT_EQ(alici.satirlar.size(), 1);
    istasyonSecimAlicisiEkle(QStringLiteral("Fiyatsiz"), {});
}

TEST_F(IstasyonSecimTest, AramaTuruKullaniciyaSaklanir)
{
    // A settings file left from another run would change the first opening. The guard removes it
    // again even when an assertion ends the test early.
    QFile::remove(dm->GridIniYolu());
    const auto temizle = qScopeGuard([this] { QFile::remove(dm->GridIniYolu()); });
    // Returns the search type found on opening, then picks tur and closes the form. The choice of
    // one call therefore shows up in the result of the next.
    const auto acKapa = [](int tur) {
        TFIstasyonSecimSui s;
        s.gCins = QStringLiteral("TRIKO");
        s.gIstasyonNo = QStringLiteral("B");
        s.Tip = QStringLiteral("Fiyatsiz");
        s.show();
        const int acilista = s.cbTip->currentIndex();
        s.cbTip->setCurrentIndex(tur);
        s.close();
        return acilista;
    };
    EXPECT_EQ(acKapa(2), 0);
    EXPECT_EQ(IniFile(dm->GridIniYolu()).readInteger(QStringLiteral("istasyonsecim"), QStringLiteral("cbtip"), -1), 2);
    EXPECT_EQ(acKapa(1), 2);
    EXPECT_EQ(acKapa(0), 1);
    // a damaged value falls back into the list
    IniFile(dm->GridIniYolu()).writeInteger(QStringLiteral("istasyonsecim"), QStringLiteral("cbtip"), 9);
    // The stored 9 opens as 2, not as the 0 used when nothing is stored.
    EXPECT_EQ(acKapa(0), 2);
}

TEST_F(IstasyonSecimTest, OnayDurmasiSatiriIkiKezVermez)
{
    // three station lines at A for station B; the second one's movement waits for approval
    exec("insert into tek_hr_basistasyonhareket (hareketno, silindi, istasyonno, fasoncukod, fasononay) "
         "values (41, 0, 'A', 'F7', 1)");
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, kokueno) values "
         "(41, 1, 'M-KIR-S', 'M', 5, 27)");
    exec("insert into tek_hr_basistasyonhareket (hareketno, silindi, istasyonno, fasoncukod, fasononay) "
         "values (42, 0, 'A', 'F8', 0)");
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, kokueno) values "
         "(42, 1, 'M-KIR-S', 'M', 5, 27)");
    SahteAlici alici;
    istasyonSecimAlicisiEkle(QStringLiteral("Fiyatsiz"), [&alici]() -> IstasyonSecimAlicisi* { return &alici; });
    DialogScript d;
    TFIstasyonSecimSui s;
    s.gCins = QStringLiteral("TRIKO");
    s.gIstasyonNo = QStringLiteral("B");
    s.Tip = QStringLiteral("Fiyatsiz");
    s.Yukle();
    ASSERT_EQ(s.mt->rowCount(), 3);
    // A negative quantity stops the run: the click returns false and no line reaches the receiver.
    s.mt->setValue(1, QStringLiteral("Miktar"), -1.0);
    EXPECT_FALSE(s.BtnYazdirClick());
    EXPECT_EQ(d.lastShown(), QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
    EXPECT_TRUE(alici.satirlar.isEmpty());
    for (int r = 0; r < 3; ++r)
        s.mt->setValue(r, QStringLiteral("Miktar"), 1.0);
    // The rows are worked through in order: the first is handed over, the second stops the run at
    // F7's missing approval, and the third is not reached.
    EXPECT_FALSE(s.BtnYazdirClick());
    EXPECT_EQ(d.lastShown(), QStringLiteral("Fasoncu Onaylanmamış Kayıt Girilemez!!! F7"));
    ASSERT_EQ(alici.satirlar.size(), 1);
    s.mt->setValue(1, QStringLiteral("Miktar"), QVariant());
    // Row 0 was already given in the first click, so this one must add just the line of movement
    // 42. Giving it again would take the same pieces twice.
    EXPECT_TRUE(s.BtnYazdirClick());
    ASSERT_EQ(alici.satirlar.size(), 2);
    EXPECT_EQ(alici.satirlar[0].value(QStringLiteral("OKaynakHareketNo")).toString(), QStringLiteral("I-00000040-0002"));
    EXPECT_EQ(alici.satirlar[1].value(QStringLiteral("OKaynakHareketNo")).toString(), QStringLiteral("I-00000042-0001"));
    // After several rows the caller is left with the subcontractor of the last one given.
    EXPECT_EQ(alici.fasonCari, QStringLiteral("F8"));
    // a search hides rows from the display only; copying fills the shown rows
    s.cbTip->setCurrentIndex(1);
    s.EdDeger->setText(QStringLiteral("yok"));
    EXPECT_EQ(s.mt->visibleCount(), 0);
    s.EdDeger->clear();
    // Emptied first, so the 6 below can only come from the copying: 9 - 2 - 1 open on movement 40.
    s.mt->setValue(0, QStringLiteral("Miktar"), QVariant());
    s.MevcutMiktarlarMiktaraAktar1Click();
    EXPECT_DOUBLE_EQ(s.mt->value(0, QStringLiteral("Miktar")).toDouble(), 6);
    istasyonSecimAlicisiEkle(QStringLiteral("Fiyatsiz"), {});
}

// The unpriced station movement with the real dialog.
TEST_F(IstasyonSecimTest, FiyatsizHareketKaydiDegisikligiVeSilme)
{
    // Registers the real screens first; the dialog's entry is then replaced for a while further
    // down.
    registerProductionScreens();
    DialogScript d;
    TFrmIstasyon f;
    f.show();
    f.BtnEkleClick();
    f.CbCins->setCurrentIndex(f.CbCins->findText(QStringLiteral("TRIKO")));
    // Setting the index in code does not close a popup, so the handler is called by hand; the same
    // goes for the exit of the subcontractor field. The station is chosen after the kind.
    f.CbCinsPropertiesCloseUp();
    f.EdtIstasyon->setCurrentIndex(f.EdtIstasyon->findText(QStringLiteral("B")));
    f.EdtFasoncu->setText(QStringLiteral("F1"));
    ASSERT_TRUE(f.EdtFasoncuExit());
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"));

    // the dialog opens through the registry; a stand-in for the user types 3
    Screens::add(QStringLiteral("TFIstasyonSecimSui"), [](QWidget* p) -> QWidget* {
        struct Kullanici : TFIstasyonSecimSui {
            using TFIstasyonSecimSui::TFIstasyonSecimSui;
            // Replaces the modal loop, which would wait for a user: it loads the rows, types the
            // quantity and turns the button's result into the dialog's.
            int exec() override
            {
                Yukle();
                mt->setValue(0, QStringLiteral("Miktar"), 3.0);
                return BtnYazdirClick() ? Accepted : Rejected;
            }
        };
        return new Kullanici(p);
    });
    f.BtnUrunEkleClick();
    // Puts the real dialog back, since the registry outlives this test.
    Screens::add<TFIstasyonSecimSui>(QStringLiteral("TFIstasyonSecimSui"));
    ASSERT_EQ(f.mt->rowCount(), 1);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("PB")).toString(), QStringLiteral("TL"));
    // an error forced on the header insert leaves nothing and keeps add mode
    exec("create exception ex_test 'zorlanan hata'");
    // The trigger fails the header insert, so whatever the save has done by then must be rolled
    // back, the number counter included. That is why the counter is read just before.
    exec("create trigger tr_test for tek_hr_basistasyonhareket before insert as begin exception ex_test; end");
    const QVariant sayac = scalar("select referans from referanslar where tabloadi='IstasyonHareketNo'");
    d.clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n")));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // The one line is movement 40's own, and its finished quantity is still 2.
    EXPECT_EQ(scalar("select count(*) from tek_hr_detistasyonhareket").toInt(), 1);
    EXPECT_DOUBLE_EQ(scalar("select bmiktar from tek_hr_detistasyonhareket where hareketno=40").toDouble(), 2);
    EXPECT_EQ(scalar("select referans from referanslar where tabloadi='IstasyonHareketNo'"), sayac);
    exec("drop trigger tr_test");
    d.clearShown();
    f.BtnKaydetClick();
    // The whole list is compared, so a second message during the save would fail the test too.
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Kayıt İşlemi Başarıyla Tamamlandı!")});
    const qint64 no = f.Edthareketno->text().toLongLong();
    EXPECT_EQ(scalar("select kayit_form from tek_hr_basistasyonhareket where hareketno=:n", {{"n", no}}).toInt(), 132300);
    // The saved line gets a key built from its own movement number, which a later station can use
    // as its source.
    EXPECT_EQ(scalar("select kaynakhareketno from tek_hr_detistasyonhareket where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("I-%1-0001").arg(no, 8, 10, QLatin1Char('0')));
    // The save adds the 3 pieces taken to the source line: 2 + 3 = 5.
    EXPECT_DOUBLE_EQ(scalar("select bmiktar from tek_hr_detistasyonhareket where hareketno=40").toDouble(), 5);

    // another workstation takes 1 from this movement after it was loaded: the delete refuses
    exec("update tek_hr_detistasyonhareket set bmiktar=1 where hareketno=:n", {{"n", no}});
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Bu Harekette Biten Miktarı Farklı Ürünler Mevcut!"));
    // Back to 0, or the delete at the end would be refused as well.
    exec("update tek_hr_detistasyonhareket set bmiktar=0 where hareketno=:n", {{"n", no}});
    // a priced movement cannot be changed here; one whose subcontractor was unlinked opens
    exec("update tek_hr_basistasyonhareket set kayit_form=132500 where hareketno=40");
    exec("delete from sss_pr_paketcistasyon");
    f.BtnEkleClick();
    f.KayitOku(40);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The record may be viewed, but kayit_form 132500 differs from this form's 132300, and that
    // blocks the change.
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Bu hareket İstasyon Fiyatlı ekranından kaydedilmiş; buradan değiştirilemez."));
    f.KayitOku(no);
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    // Deleting gives the 3 pieces back to the source line: 5 - 3 = 2.
    EXPECT_DOUBLE_EQ(scalar("select bmiktar from tek_hr_detistasyonhareket where hareketno=40").toDouble(), 2);
}

} // namespace
