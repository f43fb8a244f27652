// The production receipts: the passed-on quantity of the source lines through save, change
// and delete, the sales-order status steps and the delete guard, the shared counter, the
// subcontractor of the last row the station dialog adds, and the refusals.
#include "platform/Dialogs.h"
#include "core/tests/DegisiklikNo.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"
#include "stock/movements/DefoluGiris.h"
#include "stock/movements/StokHareketScreens.h"
#include "stock/movements/UretimdenMalGiris.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QToolButton>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// The station selection dialog as the receipts see it: on show it adds its rows to the
// caller through the caller code's receiver, naming each row's subcontractor.
struct IstasyonSatiri {
    QString stok, kaynak, fason;
    double miktar;
    // siparis and sipSira are the sales order and its line; the rows of the form test belong to no
    // order and carry 0 in both.
    qint64 siparis;
    int sipSira;
};
// Opened by the forms through the screen registry under the name SetUp gives it. The test never
// holds a pointer to the instance, so the rows go in and the caller's properties come out through
// the static members.
class SahteIstasyonSecim : public QDialog {
public:
    explicit SahteIstasyonSecim(QWidget* parent) : QDialog(parent) {}
    static inline QList<IstasyonSatiri> satirlar;
    // Filled by exec with what the caller set on the dialog before running it, so a test can check
    // the request after the dialog is gone. Each exec overwrites the same four keys.
    static inline QVariantMap istenen;
    // Overridden so that no event loop starts: the rows are handed over and Accepted is returned
    // before the caller's next statement runs.
    int exec() override
    {
        // These are dynamic properties. One the caller did not set reads as an invalid QVariant,
        // which the checks would see as an empty text.
        for (const char* p : {"gCins", "gIstasyonNo", "Tip", "depokod"})
            istenen.insert(QLatin1String(p), property(p));
        // The receiver is found by the caller's own Tip, so the rows reach the form that opened
        // the dialog.
        StokSatirAlicisi* a = stokSatirAlicisi(property("Tip").toString());
        for (const IstasyonSatiri& s : satirlar) {
            a->autoEdit() = true;
            a->satirBaslat();
            a->alanYaz(QStringLiteral("StokKod"), s.stok);
            a->alanYaz(QStringLiteral("StokUnvan"), QStringLiteral("Kazak"));
            a->alanYaz(QStringLiteral("ModelKod"), QStringLiteral("KZK"));
            a->alanYaz(QStringLiteral("Miktar"), s.miktar);
            a->alanYaz(QStringLiteral("OKaynakHareketNo"), s.kaynak);
            a->alanYaz(QStringLiteral("SiparisNo"), s.siparis);
            a->alanYaz(QStringLiteral("SipSNo"), s.sipSira);
            a->satirKaydet();
            // Written after satirKaydet, so it is not one of the values set while the row is being
            // filled. As it comes with each row, the last one remains: rows with F1 and then F2
            // leave F2 in the form.
            a->alanYaz(QStringLiteral("FasonKod"), s.fason);
            a->autoEdit() = false;
        }
        return Accepted;
    }
};

// Every test starts from the records seeded in SetUp: two possible sources (production order 88
// and station movement 5), two subcontractors with different accounts, and sales order 21 with
// three lines. The expected numbers in the tests follow from these values.
class UretimGirisTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        registerStokHareketScreens();
        // The forms ask the registry for this name when they take rows from production, so the
        // replacement dialog has to be registered before a form is used.
        Screens::add(QStringLiteral("TFIstasyonSecimSui"), [](QWidget* p) -> QWidget* { return new SahteIstasyonSecim(p); });
        // USD gets 32, EUR and GBP both 36. The form test expects kur1 to be 32, which only the
        // USD row can give.
        for (const char* pb : {"USD", "EUR", "GBP"})
            exec("insert into kurlar (tarih, parabirimi, satiskur, aliskur) values (current_date, :pb, :k, :k)",
                 {{"pb", pb}, {"k", QString::fromLatin1(pb) == QLatin1String("USD") ? 32.0 : 36.0}});
        // production order 88 and station movement 5 with their lines
        exec("insert into tek_hr_basuretimemri (uretimemrino, aciklama, silindi) values (88, 'Kazak', 0)");
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, miktar, bmiktar, kaynakhareketno) "
             "values (88, 1, 'X', 20, 0, 'U-00000088-0001')");
        exec("insert into tek_hr_basistasyonhareket (hareketno, istasyonno, fasoncukod, aciklama, silindi) "
             "values (5, 'PAKET', 'F1', 'Paket', 0)");
        for (int sira : {1, 2})
            exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, bmiktar, firemiktar, "
                 "kaynakhareketno) values (5, :s, 'X', 30, 0, 0, :k)",
                 {{"s", sira}, {"k", QStringLiteral("I-00000005-000%1").arg(sira)}});
        // a production order line 1 beside station line 1: the letter decides
        exec("insert into tek_hr_basuretimemri (uretimemrino, aciklama, silindi) values (5, 'Ayni no', 0)");
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, miktar, bmiktar) values (5, 2, 'X', 9, 0)");
        exec("update sss_kr_paketci set carino = 'S0001' where paketcikod = 'F1'");
        exec("update or insert into sss_kr_paketci (paketcikod, unvan, carino) values ('F1', 'Fason 1', 'S0001') matching (paketcikod)");
        // F2 has another account than F1, so the account number on the form shows which of the two
        // subcontractors was taken.
        exec("update or insert into sss_kr_paketci (paketcikod, unvan, carino) values ('F2', 'Fason 2', 'M0007') matching (paketcikod)");
        // sales order 21: lines 1 (X), 2 (Y), 3 (X at status 4)
        exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih) values (21, 'M0007', current_date)");
        int sira = 0;
        for (const auto& [stok, durum] : std::initializer_list<std::pair<const char*, int>>{{"X", 1}, {"Y", 1}, {"X", 4}})
            exec("insert into sss_hr_detsatissiparis (hareketno, sirano, stokkod, sipdurum) values (21, :s, :k, :d)",
                 {{"s", ++sira}, {"k", stok}, {"d", durum}});
    }
    void TearDown() override
    {
        // The registry and the static row list outlive the fixture object. Without these two steps
        // the next test would start with this one's dialog and rows.
        Screens::remove(QStringLiteral("TFIstasyonSecimSui"));
        SahteIstasyonSecim::satirlar.clear();
        StokOrtami::TearDown();
    }
    // Reads the passed-on quantity of one source line. The number column is a parameter because
    // the tables name it differently: uretimemrino in the production order, hareketno in the
    // station movement.
    double bmiktar(const char* tablo, const char* noKolon, qint64 no, int sira)
    {
        // Table and column names cannot be bound as parameters, so they go into the text while the
        // values are bound. The temporary byte array lives until the end of the whole expression,
        // hence during the call.
        return scalar(QStringLiteral("select bmiktar from %1 where %2 = :n and sirano = :s")
                          .arg(QLatin1String(tablo), QLatin1String(noKolon))
                          .toUtf8()
                          .constData(),
                      {{"n", no}, {"s", sira}})
            .toDouble();
    }
    // Reads order 21 only, the one sales order SetUp creates. The status is a small whole number,
    // so it compares exactly even as a double.
    double siparisDurum(int sira)
    {
        return scalar("select sipdurum from sss_hr_detsatissiparis where hareketno = 21 and sirano = :s", {{"s", sira}})
            .toInt();
    }
    // A receipt line with its origin. An empty kaynak leaves out the production source, and order
    // 0 leaves out the sales order, so a test can exercise either link alone.
    static StokSatiri kaynakli(int sira, const char* stok, double miktar, const QString& kaynak, qint64 siparis = 0,
                               int sipSira = 0)
    {
        StokSatiri s = satir(sira, stok, miktar);
        // The origin fields travel in the line's extra values, keyed by lower-case column names.
        s.ek.insert(QStringLiteral("okaynakhareketno"), kaynak);
        s.ek.insert(QStringLiteral("kokuesiparisno"), siparis);
        s.ek.insert(QStringLiteral("kokuesipsno"), sipSira);
        return s;
    }
    StokBelgesi belge(QList<StokSatiri> satirlar)
    {
        StokBelgesi b;
        b.depoKod = QStringLiteral("D1");
        b.tarih = QDate::currentDate();
        b.saat = QTime(10, 0);
        b.satirlar = std::move(satirlar);
        return b;
    }
};

TEST_F(UretimGirisTest, SourceQuantitiesFollowSaveChangeAndDelete)
{
    // The counter holds the last number drawn: 4070 makes the next receipt 4071.
    sayac("UretimdenMalGirisHareketNo", 4070);
    UretimGirisKancasi k = uretimdenMalGirisKancasi();
    k.tur = &uretimdenMalGirisTuru();
    // The service receives only the address of k, so k has to stay alive as long as sv is used.
    // Its tur is the same receipt kind the service is built with.
    StokBelgesiService sv(*dm, uretimdenMalGirisTuru(), &k);
    StokBelgesi b = belge({satir(1, "X", 1), satir(2, "Y", 2), kaynakli(3, "X", 6, QStringLiteral("U-00000088-0001")),
                           kaynakli(4, "X", 10, QStringLiteral("I-00000005-0002"))});
    // An assertion that stops the test, since the queries that follow look for 4071 by its number.
    ASSERT_EQ(sv.kaydet(b, true), 4071);
    EXPECT_EQ(scalar("select kaynakhareketno from sss_hr_deturetimdenmalgiris where hareketno = 4071 and sirano = 3")
                  .toString(),
              QStringLiteral("M-00004071-0003"));
    EXPECT_EQ(scalar("select okaynakhareketno from sss_hr_deturetimdenmalgiris where hareketno = 4071 and sirano = 3")
                  .toString(),
              QStringLiteral("U-00000088-0001"));
    EXPECT_DOUBLE_EQ(bmiktar("tek_hr_deturetimemri", "uretimemrino", 88, 1), 6);
    EXPECT_DOUBLE_EQ(bmiktar("tek_hr_detistasyonhareket", "hareketno", 5, 2), 10);
    EXPECT_DOUBLE_EQ(bmiktar("tek_hr_detistasyonhareket", "hareketno", 5, 1), 0) << "a barcode line moves nothing";
    EXPECT_DOUBLE_EQ(bmiktar("tek_hr_deturetimemri", "uretimemrino", 5, 2), 0) << "the letter picks the table";

    // changed: the stored quantities come off, the new ones go on
    b.satirlar[2].miktar = 4;
    b.satirlar[3].miktar = 7;
    sv.kaydet(b, false);
    EXPECT_DOUBLE_EQ(bmiktar("tek_hr_deturetimemri", "uretimemrino", 88, 1), 4);
    EXPECT_DOUBLE_EQ(bmiktar("tek_hr_detistasyonhareket", "hareketno", 5, 2), 7);
    // The delete also takes the header's change number. It is read just before the call because
    // the receipt has been saved a second time since it was created.
    sv.sil(4071, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basuretimdenmalgiris", 4071));
    EXPECT_DOUBLE_EQ(bmiktar("tek_hr_deturetimemri", "uretimemrino", 88, 1), 0);
    EXPECT_DOUBLE_EQ(bmiktar("tek_hr_detistasyonhareket", "hareketno", 5, 2), 0);

    // the defective receipt draws the next number of the same counter
    UretimGirisKancasi d = defoluGirisKancasi();
    d.tur = &defoluGirisTuru();
    StokBelgesi db = belge({kaynakli(1, "X", 2, QStringLiteral("I-00000005-0001"))});
    // Both receipt kinds draw from UretimdenMalGirisHareketNo, so 4071 is followed by 4072
    // although this receipt goes into other tables and its lines start with D.
    EXPECT_EQ(StokBelgesiService(*dm, defoluGirisTuru(), &d).kaydet(db, true), 4072);
    EXPECT_EQ(scalar("select kaynakhareketno from tek_hr_detdefolugiris where hareketno = 4072").toString(),
              QStringLiteral("D-00004072-0001"));
}

TEST_F(UretimGirisTest, SalesOrderStatusAndTheDeleteGuard)
{
    UretimGirisKancasi k = uretimdenMalGirisKancasi();
    k.tur = &uretimdenMalGirisTuru();
    StokBelgesiService umg(*dm, uretimdenMalGirisTuru(), &k);
    UretimGirisKancasi d = defoluGirisKancasi();
    d.tur = &defoluGirisTuru();
    StokBelgesiService dmg(*dm, defoluGirisTuru(), &d);

    // order line 9 does not exist: the receipt from production falls back to the stock code,
    // the defective receipt changes nothing; line 3 at 4 keeps its status
    StokBelgesi dfl = belge({kaynakli(1, "X", 1, QString(), 21, 9)});
    // The number is kept because this receipt is deleted at the very end of the test.
    const qint64 dNo = dmg.kaydet(dfl, true);
    EXPECT_EQ(siparisDurum(1), 1);
    StokBelgesi u = belge({kaynakli(1, "X", 3, QString(), 21, 9)});
    const qint64 uNo = umg.kaydet(u, true);
    EXPECT_EQ(siparisDurum(1), 2) << "by stock code";
    EXPECT_EQ(siparisDurum(2), 1);
    EXPECT_EQ(siparisDurum(3), 4) << "an order line that moved on keeps its status";
    // its delete finds the order's last line of that stock code at 4 and is refused
    EXPECT_THROW(umg.sil(uNo, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basuretimdenmalgiris", uNo)), SiparisHareketRed);

    // a receipt from production behind a line at 3 or 4 cannot be deleted; nothing changes
    StokBelgesi kilitli = belge({kaynakli(1, "X", 5, QStringLiteral("U-00000088-0001"), 21, 3)});
    const qint64 kNo = umg.kaydet(kilitli, true);
    EXPECT_DOUBLE_EQ(bmiktar("tek_hr_deturetimemri", "uretimemrino", 88, 1), 5);
    // Written as try and catch because the message text is checked as well. If nothing is thrown,
    // ADD_FAILURE reports it and the checks below still run.
    try {
        umg.sil(kNo, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basuretimdenmalgiris", kNo));
        ADD_FAILURE() << "deleted";
    } catch (const SiparisHareketRed& e) {
        EXPECT_EQ(e.message(), QStringLiteral("X Kodlu Ürün Siparişi Hareket Görmüş! Silinemez!"));
    }
    // The delete mark and the passed-on quantity are both read. Had the 5 pieces been taken off
    // before the refusal and not restored, the next line would find 0.
    EXPECT_EQ(scalar("select silindi from sss_hr_basuretimdenmalgiris where hareketno = :n", {{"n", kNo}}).toInt(), 0);
    EXPECT_DOUBLE_EQ(bmiktar("tek_hr_deturetimemri", "uretimemrino", 88, 1), 5) << "rolled back whole";

    // a receipt for line 2 sets it to 2, and its delete back to 1
    StokBelgesi y = belge({kaynakli(1, "Y", 1, QString(), 21, 2)});
    const qint64 yNo = umg.kaydet(y, true);
    EXPECT_EQ(siparisDurum(2), 2);
    umg.sil(yNo, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basuretimdenmalgiris", yNo));
    EXPECT_EQ(siparisDurum(2), 1);
    EXPECT_EQ(siparisDurum(3), 4);
    // the defective receipt has no guard: line 3 at 4 stays 4 after its save and delete
    StokBelgesi d3 = belge({kaynakli(1, "X", 1, QString(), 21, 3)});
    const qint64 d3No = dmg.kaydet(d3, true);
    dmg.sil(d3No, talvo::testing::degisiklikNo(dm->DbBaglanti, "tek_hr_basdefolugiris", d3No));
    EXPECT_EQ(siparisDurum(3), 4);
    dmg.sil(dNo, talvo::testing::degisiklikNo(dm->DbBaglanti, "tek_hr_basdefolugiris", dNo));
}

TEST_F(UretimGirisTest, TheFormTakesTheLastSubcontractorAndRefusesBadReceipts)
{
    // The receipt saved below becomes 101 and the defective one at the end 102.
    sayac("UretimdenMalGirisHareketNo", 100);
    SahteIstasyonSecim::satirlar = {{QStringLiteral("X"), QStringLiteral("I-00000005-0001"), QStringLiteral("F1"), 2, 0, 0},
                                    {QStringLiteral("X"), QStringLiteral("I-00000005-0002"), QStringLiteral("F2"), 3, 0, 0}};
    // Declared before both forms, so it is destroyed after them and is there for every message
    // they show.
    DialogScript script;
    {
        TFrmUretimdenMalGiris f;
        f.show();
        f.BtnEkleClick();
        f.EdtDepoNo->setText(QStringLiteral("D1"));
        // The selection dialog runs inside this call, so both rows and the subcontractor are in
        // the form when it returns. The warehouse is set first because it is handed on as depokod.
        f.UretimdenSatirAl();
        EXPECT_EQ(SahteIstasyonSecim::istenen.value(QStringLiteral("gIstasyonNo")).toString(), QStringLiteral("UMG"));
        EXPECT_EQ(SahteIstasyonSecim::istenen.value(QStringLiteral("depokod")).toString(), QStringLiteral("D1"));
        ASSERT_EQ(f.mt->rowCount(), 2);
        EXPECT_EQ(f.FasonKod, QStringLiteral("F2"));
        // The account follows from the subcontractor: F2 is linked to M0007. Had the first row
        // counted, S0001 would stand here.
        EXPECT_EQ(f.EdtCariNo->text(), QStringLiteral("M0007"));
        f.BtnKaydetClick();
        // Being back in browse mode is the sign that the save went through. Otherwise the messages
        // shown so far are printed as the reason.
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << script.shown().join(u'|').toStdString();
        EXPECT_EQ(scalar("select paketcikod || '/' || carino from sss_hr_basuretimdenmalgiris where hareketno = 101")
                      .toString(),
                  QStringLiteral("F2/M0007"));
        EXPECT_DOUBLE_EQ(bmiktar("tek_hr_detistasyonhareket", "hareketno", 5, 2), 3);
        EXPECT_NEAR(scalar("select kur1 from sss_hr_basuretimdenmalgiris where hareketno = 101").toDouble(), 32, 1e-9)
            << "the day's selling rate";

        // the number lookup lists the receipt per order and model; "Model" adds the account
        {
            stoktest::SahteArabul arama;
            arama.degerler = {QStringLiteral("101")};
            // The lookup starts from a new, unsaved receipt. Choosing 101 must leave that mode and
            // load the stored receipt.
            f.BtnEkleClick();
            f.chbModel->setChecked(true);
            f.EdthareketnoPropertiesButtonClick();
            ASSERT_EQ(arama.sorgular.size(), 1);
            EXPECT_TRUE(arama.sorgular.first().contains(QStringLiteral("v_carihesaplar")));
            EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
            EXPECT_EQ(f.EdtCariNo->text(), QStringLiteral("M0007"));
        }

        // a change started and cancelled writes nothing
        f.BtnDegistirClick();
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
        f.BtnVazgecClick();
        EXPECT_DOUBLE_EQ(bmiktar("tek_hr_detistasyonhareket", "hareketno", 5, 2), 3);

        // invoiced elsewhere after the load: change and delete refused, the link kept
        f.KayitOku(101);
        // Written straight to the table, so the form still holds the receipt as loaded, without an
        // invoice. The refusals therefore depend on the stored row, not on what the form shows.
        exec("update sss_hr_basuretimdenmalgiris set link_faturasistemno = 90 where hareketno = 101");
        f.BtnDegistirClick();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        f.BtnSilClick();
        EXPECT_EQ(scalar("select silindi from sss_hr_basuretimdenmalgiris where hareketno = 101").toInt(), 0);
        // "Fatura" without the right of the invoice screen opens nothing
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        script.clearShown();
        f.BtnFatura->click();
        EXPECT_EQ(script.lastShown(), QStringLiteral("Fatura Üretim Ekranına Yetkiniz Bulunmamaktadır."));
        // The full user is put back because the defective receipt form below works on the same
        // data module.
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
    }

    TFrmDefoluGiris d;
    d.show();
    d.BtnEkleClick();
    // Receipt 101 was saved, and the first form then opened another new one without saving it.
    // That must not use up a number, or 103 would stand here.
    EXPECT_EQ(d.Edthareketno->text(), QStringLiteral("102")) << "the shared counter";
    script.clearShown();
    // No warehouse is chosen yet. The two rows from above are still waiting in the dialog, so the
    // single row counted after the next click also proves that this click added none.
    d.BtnUrunEkle->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("DepoKod Seçiniz!"));
    d.EdtDepoNo->setText(QStringLiteral("D1"));
    // A quantity of 0 is accepted when the row is taken over and refused only when the receipt is
    // saved.
    SahteIstasyonSecim::satirlar = {{QStringLiteral("X"), QStringLiteral("I-00000005-0001"), QStringLiteral("F1"), 0, 0, 0}};
    d.BtnUrunEkle->click();
    ASSERT_EQ(d.mt->rowCount(), 1);
    d.BtnKaydetClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Miktar Girilmeyen Satırlar Var!"));
    EXPECT_EQ(scalar("select count(*) from tek_hr_basdefolugiris").toInt(), 0);
    // The refused save leaves the receipt open for editing, so filling in the quantity is enough
    // and it is stored under 102.
    d.mt->setValue(0, QStringLiteral("Miktar"), 2.0);
    d.BtnKaydetClick();
    EXPECT_EQ(scalar("select carino from tek_hr_basdefolugiris where hareketno = 102").toString(), QStringLiteral("S0001"));
}

TEST_F(UretimGirisTest, AMissingRateIsAskedBeforeAnythingIsWritten)
{
    exec("delete from kurlar where parabirimi = 'USD'");
    // The rate list of the data module has to go as well, so that a rate read earlier cannot
    // answer for the deleted row.
    dm->KurListTemizle();
    DialogScript script;
    // The answer to the question about the missing rate. With No the save must stop before its
    // first write and leave the form in add mode with its row.
    script.answer(DlgButton::No);
    TFrmUretimdenMalGiris f;
    f.show();
    f.BtnEkleClick();
    f.EdtDepoNo->setText(QStringLiteral("D1"));
    // A negative current row means the grid has none yet, and one is inserted.
    const int row = f.dbgTV->currentRow() >= 0 ? f.dbgTV->currentRow() : f.dbgTV->insertRow();
    f.mt->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.BtnKaydet->click();
    // All messages are searched, as the question about the rate need not be the last one shown.
    EXPECT_TRUE(script.shown().join(u'|').contains(QStringLiteral("USD Kuru Tanımlı Değil.")))
        << script.shown().join(u'|').toStdString();
    EXPECT_EQ(scalar("select count(*) from sss_hr_basuretimdenmalgiris").toInt(), 0);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
}

} // namespace
