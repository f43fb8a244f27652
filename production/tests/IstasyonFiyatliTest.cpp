/*
 * Drives the priced station movement form through taking lines, saving, changing, deleting,
 * stepping between linked movements and invoicing. A movement line draws its quantity from a
 * source, either a production order line (reference U) or a line of an earlier movement (reference
 * I), and the tests follow that through bmiktar of the source row. Lines come from a fake
 * selection dialog, and a second fake plays the invoicing screen. The fakes are created by the
 * screen registry, so they exchange data with the tests through static members. A list for the
 * selection dialog therefore has to be set before the button that opens it is clicked.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/IstasyonHareketForm.h"
#include "production/ProductionScreens.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// A stand-in for the station selection dialog: hands `secimler` over through the "Fiyatli"
// receiver as the dialog does (AutoEdit raised, the source's fields, FasonCari last).
struct Secim {
    // The source reference, the stock code and the code passed to setFasonCari, which may be one
    // without a subcontractor card.
    QString kaynak, stok, fasoncu;
    double miktar;
    // Number and line of the production order at the root of the chain. They are given even when
    // the source is a station line: a line taken from movement 510 still carries 87 and 2.
    qint64 kokuEno;
    int kokuSira;
};
class SahteIstasyonSecim : public QDialog {
public:
    using QDialog::QDialog;
    int exec() override
    {
        // The receiver is looked up by a fixed name here, while the Tip set by the form is only
        // recorded for a test to compare.
        IstasyonSecimAlicisi* a = istasyonSecimAlicisi(QStringLiteral("fiyatli"));
        if (!a)
            return Rejected;
        tip = property("Tip").toString();
        for (const Secim& s : secimler) {
            // Raised before the line is started and held until setFasonCari has run; the guard
            // restores the flag on the early returns too.
            const QScopedValueRollback oto(a->autoEdit(), true);
            if (!a->satirBaslat())
                return Rejected;
            // The price depends on the stock code and on the station the form passes along. For
            // M-KIR-S at DIKIM it is the seeded 3.2, so 25 pieces make an amount of 80.
            const double bf = Dm->IstasyonBF(s.stok, property("gIstasyonNo").toString());
            const QList<QPair<const char*, QVariant>> alanlar{
                {"ModelKod", QStringLiteral("M")}, {"StokKod", s.stok}, {"StokUnvan", Dm->GetStokKodUnvanList(s.stok)},
                {"Miktar", s.miktar},              {"BMiktar", 0.0},    {"OKaynakHareketNo", s.kaynak},
                {"UId", s.kokuEno},                {"USiraNo", s.kokuSira}, {"BirimFiyat", bf},
                {"Tutar", s.miktar * bf},          {"FasonBirimFiyat", 0.0}, {"SiparisNo", 0},
                {"PoNo", QString()},               {"SipSNo", 0}};
            for (const auto& [f, v] : alanlar)
                a->alanYaz(QLatin1String(f), v);
            if (!a->satirKaydet())
                return Rejected;
            // The account is set only after the line has been stored, and the code comes from the
            // selected source instead of the subcontractor field of the form.
            a->setFasonCari(s.fasoncu);
        }
        return Accepted;
    }
    // Read by exec while the form's click is running; it stays as it is until a test assigns a new
    // list.
    static inline QList<Secim> secimler;
    static inline QString tip;
};

class IstasyonFiyatliTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('320', '0001', 'Ege Fason', 'TL')");
        exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('TRIKO', 'KESIM', 1)");
        exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('TRIKO', 'DIKIM', 2)");
        exec("insert into sss_kr_paketci (paketcikod, unvan, carino, onay, aktif) values ('F1', 'Atölye', 'S0001', 1, 1)");
        // F1 is bound to DIKIM alone; the check for a subcontractor at the wrong station relies on
        // KESIM having no such row.
        exec("insert into sss_pr_paketcistasyon (paketcikod, cinskod, istasyonkod) values ('F1', 'TRIKO', 'DIKIM')");
        exec("insert into sss_kr_stokistasyon (stokkod, istasyonkod, tutar) values ('M-KIR-S', 'DIKIM', 3.2)");
        exec("insert into tek_hr_basuretimemri (uretimemrino, silindi, aciklama) values (87, 0, 'emir')");
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, miktar, bmiktar) values (87, 2, 'M-KIR-S', 100, 0)");
        // The description and the kayit_form value matter: a trigger in one test picks this header
        // by its description, and another test changes kayit_form to make the movement belong to a
        // different screen.
        exec("insert into tek_hr_basistasyonhareket (hareketno, silindi, aciklama, kayit_form) values (510, 0, 'kesim', 132500)");
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, bmiktar, firemiktar, kokueno) "
             "values (510, 1, 'M-KIR-S', 50, 0, 0, 87)");
        // The lists are loaded once the account and the subcontractor are in their tables.
        dm->FillCariList();
        dm->FillFasoncuList();
        registerProductionScreens();
        // Has to follow registerProductionScreens, otherwise that call could put its own dialog
        // back under this name.
        Screens::add(QStringLiteral("TFIstasyonSecimSui"), [](QWidget* p) -> QWidget* { return new SahteIstasyonSecim(p); });
    }
    void TearDown() override
    {
        Screens::remove(QStringLiteral("TFIstasyonSecimSui"));
        UretimOrtami::TearDown();
    }
    // A new movement at DIKIM of F1 taking `secimler`.
    void yeni(TFrmIstasyonFiyatli& f, const QList<Secim>& secimler)
    {
        f.show();
        f.BtnEkleClick();
        f.CbCins->setCurrentIndex(f.CbCins->findText(QStringLiteral("TRIKO")));
        // Setting the index in code does not run the close-up handler, so it is called by hand
        // before the station is looked up in its list.
        f.CbCinsPropertiesCloseUp();
        f.EdtIstasyon->setCurrentIndex(f.EdtIstasyon->findText(QStringLiteral("DIKIM")));
        f.EdtFasoncu->setText(QStringLiteral("F1"));
        // A failed assertion here leaves only this helper; the test that called it goes on and is
        // marked as failed.
        ASSERT_TRUE(f.EdtFasoncuExit());
        SahteIstasyonSecim::secimler = secimler;
        f.BtnUrunEkleClick();
    }
    // Reads a single quantity. A null column counts as 0, because QVariant converts null to 0.
    double bm(const char* sql) { return scalar(sql).toDouble(); }
};

TEST_F(IstasyonFiyatliTest, SiparisSatirindanAlinirKaynagaYazilirSilinince_GeriAlinir)
{
    DialogScript d;
    TFrmIstasyonFiyatli f;
    yeni(f, {{QStringLiteral("U-00000087-0002"), QStringLiteral("M-KIR-S"), QStringLiteral("YONETIM"), 25, 87, 2}});
    EXPECT_EQ(SahteIstasyonSecim::tip, QStringLiteral("Fiyatli"));
    ASSERT_EQ(f.mt->rowCount(), 1);
    EXPECT_EQ(f.mt->value(0, QStringLiteral("SiraNo")).toInt(), 1);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Tutar")).toDouble(), 80);
    // "YONETIM" has no card: the account stays empty
    EXPECT_TRUE(f.EdtCari->text().isEmpty());
    f.BtnKaydetClick();
    // The whole list of messages is compared, so a second dialog during the save would fail the
    // test too.
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Kayıt İşlemi Başarıyla Tamamlandı!")});
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    const qint64 no = f.Edthareketno->text().toLongLong();
    const QVariantMap n{{"n", no}};
    EXPECT_DOUBLE_EQ(scalar("select tutar from tek_hr_detistasyonhareket where hareketno=:n", n).toDouble(), 80);
    EXPECT_EQ(scalar("select kaynakhareketno from tek_hr_detistasyonhareket where hareketno=:n", n).toString(),
              QStringLiteral("I-%1-0001").arg(no, 8, 10, QLatin1Char('0')));
    EXPECT_EQ(scalar("select kokueno from tek_hr_detistasyonhareket where hareketno=:n", n).toInt(), 87);
    // The card of F1 was seeded with onay 1, and the header of the movement carries the same
    // value.
    EXPECT_EQ(scalar("select fasononay from tek_hr_basistasyonhareket where hareketno=:n", n).toInt(), 1);
    EXPECT_EQ(scalar("select kayit_form from tek_hr_basistasyonhareket where hareketno=:n", n).toInt(), 132500);
    // The save books the quantity on the source line: 0 + 25 = 25 of 100.
    EXPECT_DOUBLE_EQ(bm("select bmiktar from tek_hr_deturetimemri where uretimemrino=87 and sirano=2"), 25);

    // The old messages are cleared and the answer is queued before the click, which returns only
    // when the delete is over.
    d.clearShown();
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    // The 25 pieces go back to the order line. The movement itself stays in the tables, its header
    // marked as deleted and its line untouched, with one entry in the log.
    EXPECT_DOUBLE_EQ(bm("select bmiktar from tek_hr_deturetimemri where uretimemrino=87 and sirano=2"), 0);
    EXPECT_EQ(scalar("select silindi from tek_hr_basistasyonhareket where hareketno=:n", n).toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from tek_hr_detistasyonhareket where hareketno=:n", n).toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from silinenkayitlar where tablo='TEK_HR_BASISTASYONHAREKET' and hareketno=:n", n)
                  .toInt(),
              1);
}

TEST_F(IstasyonFiyatliTest, KayitKontrolleri)
{
    DialogScript d;
    TFrmIstasyonFiyatli f;
    yeni(f, {{QStringLiteral("U-00000087-0002"), QStringLiteral("M-KIR-S"), QStringLiteral("F1"), 5, 87, 2}});
    EXPECT_EQ(f.EdtCari->text(), QStringLiteral("S0001"));   // the subcontractor's account
    // The negative quantity is refused first. It is then corrected to 2, so that the zero price is
    // what stops the second save.
    f.mt->setValue(0, QStringLiteral("Miktar"), -2.0);
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
    f.mt->setValue(0, QStringLiteral("Miktar"), 2.0);
    f.mt->setValue(0, QStringLiteral("BirimFiyat"), 0.0);
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("BirimFiyat 0(Sıfır) dan büyük olmalıdır!"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // Only the seeded movement 510 is there: a refused save writes no header and books nothing on
    // the order line.
    EXPECT_EQ(scalar("select count(*) from tek_hr_basistasyonhareket").toInt(), 1);
    EXPECT_DOUBLE_EQ(bm("select bmiktar from tek_hr_deturetimemri where uretimemrino=87 and sirano=2"), 0);
    // a subcontractor not bound to the station
    f.EdtIstasyon->setCurrentIndex(f.EdtIstasyon->findText(QStringLiteral("KESIM")));
    // The code is entered again after the change of station, and the exit handler then checks the
    // pair F1 and KESIM.
    f.EdtFasoncu->setText(QStringLiteral("F1"));
    EXPECT_FALSE(f.EdtFasoncuExit());
    EXPECT_EQ(d.lastShown(), QStringLiteral("Fasoncu Bu İstasyona Bağlı Değil!"));
    // The handler empties the field when it refuses a code, which is why the save that follows
    // complains about an empty subcontractor.
    EXPECT_TRUE(f.EdtFasoncu->text().isEmpty());
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Fasoncu Alanı Boş Olamaz!"));
}

TEST_F(IstasyonFiyatliTest, DegisiklikKaynagiBirKezSayar)
{
    DialogScript d;
    TFrmIstasyonFiyatli f;
    // This time the source is a line of movement 510, so the 12 pieces are booked on that line and
    // not on the production order.
    yeni(f, {{QStringLiteral("I-00000510-0001"), QStringLiteral("M-KIR-S"), QStringLiteral("F1"), 12, 87, 2}});
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    const qint64 no = f.Edthareketno->text().toLongLong();
    const char* kaynak = "select bmiktar from tek_hr_detistasyonhareket where hareketno=510 and sirano=1";
    EXPECT_DOUBLE_EQ(bm(kaynak), 12);

    // "Değiştir" then "Vazgeç": nothing moves
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Change mode alone does not release the 12 pieces. They stay booked until a save replaces
    // them, so a cancelled change has nothing to put back.
    EXPECT_DOUBLE_EQ(bm(kaynak), 12);
    f.BtnVazgecClick();
    EXPECT_DOUBLE_EQ(bm(kaynak), 12);

    f.KayitOku(no);
    f.BtnDegistirClick();
    // a receipt takes 4 of this movement's line elsewhere meanwhile
    exec("update tek_hr_detistasyonhareket set bmiktar=bmiktar+4 where hareketno=:n and sirano=1", {{"n", no}});
    f.mt->setValue(0, QStringLiteral("Miktar"), 9.0);
    // a forced failure leaves everything, then the save counts 9 once
    exec("create exception ex_test 'zorlanan hata'");
    // The condition matches the header of source movement 510, so the failure comes when the save
    // updates that header.
    exec("create trigger tr_test for tek_hr_basistasyonhareket after update as begin "
         "if (new.aciklama = 'kesim') then exception ex_test; end");
    d.clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << d.lastShown().toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // After the failure the source still shows 12: the old quantity was neither released nor
    // replaced by the new one.
    EXPECT_DOUBLE_EQ(bm(kaynak), 12);
    exec("drop trigger tr_test");
    d.clearShown();
    f.BtnKaydetClick();
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Değiştirme İşlemi Başarıyla Tamamlandı!")});
    // The old 12 are taken off before the 9 are added, 12 - 12 + 9 = 9. Adding without taking off
    // would give 21.
    EXPECT_DOUBLE_EQ(bm(kaynak), 9);
    // The 4 pieces taken from this line during the edit survive the save; writing back the
    // quantity loaded with the form would have reset them.
    EXPECT_DOUBLE_EQ(scalar("select bmiktar from tek_hr_detistasyonhareket where hareketno=:n", {{"n", no}}).toDouble(), 4);
    EXPECT_DOUBLE_EQ(scalar("select tutar from tek_hr_detistasyonhareket where hareketno=:n", {{"n", no}}).toDouble(),
                     9 * 3.2);
    // the line others took from cannot go, nor can the movement
    f.BtnDegistirClick();
    SahteIstasyonSecim::secimler = {{QStringLiteral("U-00000087-0002"), QStringLiteral("M-KIR-S"), QString(), 1, 87, 2}};
    f.BtnUrunEkleClick();
    ASSERT_EQ(f.mt->rowCount(), 2);
    f.dbgTV->setCurrentRow(0);
    ASSERT_TRUE(f.dbgTV->deleteCurrentRow());
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), UretimHatti::kTutulan.arg(UretimHatti::referans(u'I', no, 1)));
    // Reading the document again drops the unsaved removal. Deleting the movement as a whole is
    // then refused as well, because 4 pieces of its line are in use.
    f.KayitOku(no);
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), IstasyonHareketService::kBitenVar);
}

TEST_F(IstasyonFiyatliTest, BaskaEkranVeFaturaKilitleri)
{
    // With this value the movement counts as saved by the other station screen. This form may
    // still show it but must refuse to change or delete it.
    exec("update tek_hr_basistasyonhareket set kayit_form=132300 where hareketno=510");
    DialogScript d;
    TFrmIstasyonFiyatli f;
    f.show();
    f.BtnEkleClick();
    f.KayitOku(510);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Bu hareket İstasyon ekranından kaydedilmiş; buradan değiştirilemez."));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.BtnSilClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Bu hareket İstasyon ekranından kaydedilmiş; buradan silinemez."));
    EXPECT_EQ(scalar("select silindi from tek_hr_basistasyonhareket where hareketno=510").toInt(), 0);

    // The movement belongs to this form again, so the invoice link is the only thing left that can
    // block the change.
    exec("update tek_hr_basistasyonhareket set kayit_form=132500, link_faturasistemno=77 where hareketno=510");
    f.KayitOku(510);
    // Cleared so that the count below covers just the two clicks: one message from the change
    // button and none from the delete button.
    d.clearShown();
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Faturalanmış Hareketler Değiştirilemez!"));
    f.BtnSilClick();   // an invoiced movement: the button does nothing
    EXPECT_EQ(d.shown().size(), 1);
    // invoiced on another connection while in change mode: the save is refused inside
    exec("update tek_hr_basistasyonhareket set link_faturasistemno=0 where hareketno=510");
    f.KayitOku(510);
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Change mode was entered while the link was still 0, so the check at the button has already
    // passed. The save has to look at the database again, and the link 78 must remain.
    exec("update tek_hr_basistasyonhareket set link_faturasistemno=78 where hareketno=510");
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), IstasyonHareketService::kFaturali);
    EXPECT_EQ(scalar("select link_faturasistemno from tek_hr_basistasyonhareket where hareketno=510").toInt(), 78);
}

TEST_F(IstasyonFiyatliTest, GeriVeIleriGit)
{
    DialogScript d;
    TFrmIstasyonFiyatli f;
    // Two lines with different kinds of source: row 0 comes from movement 510, row 1 from
    // production order 87.
    yeni(f, {{QStringLiteral("I-00000510-0001"), QStringLiteral("M-KIR-S"), QStringLiteral("F1"), 2, 87, 2},
             {QStringLiteral("U-00000087-0002"), QStringLiteral("M-KIR-S"), QStringLiteral("YONETIM"), 1, 87, 2}});
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    const QString no = f.Edthareketno->text();
    f.dbgTV->setCurrentRow(0);
    // Stepping back from a station source loads that movement into the same form. Stepping forward
    // from 510 returns to the movement that drew from it.
    f.GeriGit1Click();
    EXPECT_EQ(f.Edthareketno->text(), QStringLiteral("510"));
    f.IleriGit1Click();
    EXPECT_EQ(f.Edthareketno->text(), no);
    // a production-order source opens the order with its number as the reference holds it
    static QString acilan;
    Screens::add(QStringLiteral("TFrmUretimEmri"), [](QWidget* p) -> QWidget* {
        struct Emir : QDialog {
            using QDialog::QDialog;
            int exec() override
            {
                acilan = property("DefaultHareketNo").toString();
                return Accepted;
            }
        };
        return new Emir(p);
    });
    // The row is selected again since the grid was reloaded twice by the steps above.
    f.dbgTV->setCurrentRow(1);
    f.GeriGit1Click();
    EXPECT_EQ(acilan, QStringLiteral("00000087"));
    // a user without the order's right is told so and the order stays shut
    acilan.clear();
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    d.clearShown();
    f.GeriGit1Click();
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
    // Puts the registered order screen back in place of the local dialog for the tests that
    // follow.
    registerProductionScreens();
}

// A stand-in for the invoicing from movements: invoices the account's open movements as 501.
class SahteStokFatura : public QDialog {
public:
    using QDialog::QDialog;
    int exec() override
    {
        // The properties set by the form are copied out, because the dialog itself is out of the
        // test's reach.
        baslik = windowTitle();
        cari = property("DefaultCariNo").toString();
        tip = property("Fatura_Tip").toString();
        // Tip decides between the header table of the waste forms and that of the station
        // movements. Deleted and already invoiced movements of the account are left alone. The
        // form's own fields are not touched, so it can learn of the invoice only by looking again.
        Dm->DbWrite.exec(QStringLiteral("update %1 set link_faturasistemno=501 where carino=:c and silindi=0 and "
                                        "link_faturasistemno=0")
                             .arg(tip == QLatin1String("Fire") ? QStringLiteral("tek_hr_basfirehareket")
                                                              : QStringLiteral("tek_hr_basistasyonhareket")),
                         {{QStringLiteral("c"), cari}});
        return Accepted;
    }
    static inline QString baslik, cari, tip;
};

TEST_F(IstasyonFiyatliTest, FaturaHakKontroluVeFaturaliGoruntu)
{
    // Registered in the test and removed at its end, since TearDown removes only the selection
    // dialog.
    Screens::add(QStringLiteral("TFrmSSSFatura"), [](QWidget* p) -> QWidget* { return new SahteStokFatura(p); });
    DialogScript d;
    TFrmIstasyonFiyatli f;
    // The source names F1 here, so the movement gets account S0001; the fake invoicing finds its
    // movements by that account.
    yeni(f, {{QStringLiteral("U-00000087-0002"), QStringLiteral("M-KIR-S"), QStringLiteral("F1"), 5, 87, 2}});
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The right is checked by user name at the click: the first user is turned away with a
    // message, the second one gets the invoicing screen.
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    f.BtnFaturaClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Fatura Istasyon Ekranına Yetkiniz Bulunmamaktadır!"));
    dm->glbKullaniciAdi = QStringLiteral("Talvo");
    f.BtnFaturaClick();
    EXPECT_EQ(SahteStokFatura::baslik, QStringLiteral("STOK FATURA (ISTASYON)"));
    EXPECT_EQ(SahteStokFatura::cari, QStringLiteral("S0001"));
    // After the dialog closes the form holds the new link 501, and the movement is locked against
    // changes without being opened again.
    EXPECT_EQ(f.Link_FaturaSistemNo, 501);
    EXPECT_EQ(f.BtnCari->property("durum").toString(), QStringLiteral("ok"));
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Faturalanmış Hareketler Değiştirilemez!"));
    Screens::remove(QStringLiteral("TFrmSSSFatura"));
}

} // namespace
