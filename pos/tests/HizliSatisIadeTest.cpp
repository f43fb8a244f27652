/*
 * Works the return till through its buttons and dialogs, then reads back the rows it left in the
 * database. ReturnTest takes over the sale fixture's rows and helpers but replaces the open till
 * with a TFHizliSatisIade, so tara, plan and nakit act on a return. A case usually scans S3; with
 * a plan chosen, a payment that settles the whole amount saves at once, seen as glbDurum going
 * from Ekle to Gozat. The SaleSaveTest cases keep the sale till because they check the button that
 * opens the return screen.
 */
#include "pos/tests/HizliSatisKayitFixture.h"

#include "pos/HizliSatisBelge.h"
#include "pos/HizliSatisYazdir.h"
#include "pos/ResimSeridi.h"
#include "shell/Screens.h"

#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QTest>

using namespace talvo;
using namespace talvo::testing;

namespace {

// The extra customer is only stored here, not selected: a case must call musteri() itself, which
// lets another case try a return without one.
class ReturnTest : public SaleSaveTest {
protected:
    void SetUp() override
    {
        SaleSaveTest::SetUp();
        // An ASSERT in the base SetUp leaves only that function, so without this check the code
        // would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        // This card lives in om_kr_musteri and shows up as P004567 on screen and in the saved
        // rows, while the default sale customer from om_kr_mskart shows as M000050.
        insert(QStringLiteral("om_kr_musteri"),
               {{QStringLiteral("kartno"), QStringLiteral("004567")}, {QStringLiteral("ad"), QStringLiteral("Mehmet")},
                {QStringLiteral("soyad"), QStringLiteral("Demir")}, {QStringLiteral("onmhshesapno"), QStringLiteral("125.01.04567")}});
        insert(QStringLiteral("om_kr_hesapplani"), {{QStringLiteral("hesapno"), QStringLiteral("125.01.04567")},
                                                    {QStringLiteral("unvan"), QStringLiteral("Mehmet Demir")},
                                                    {QStringLiteral("flgalt"), 1}, {QStringLiteral("aktif"), 1}});
        // S3 drops from 330 to 300 for returns, so at the fixture's USD rate of 30 a returned
        // piece is worth 10 USD.
        exec(QStringLiteral("update sss_kr_stokkart set satisfiyat1 = 300 where stokkod = 'S3'"));
        // The sale till is destroyed first; assigning alone would build the return till while the
        // sale till was still alive.
        till.reset();
        till = std::make_unique<TFHizliSatisIade>();
        till->show();
        till->BtnEkleClick();
    }
    // Takes the bare card number, without the P that the screen puts in front of it.
    void musteri() { till->CariBilgileri(QStringLiteral("004567")); }
};

// Follows one full return of 300: the goods voucher, the payment voucher and the cash payment row,
// with numbers drawn from counters standing at 7, 14 and 39.
TEST_F(ReturnTest, CashReturnWritesTheReturnBothVouchersAndACashPayment)
{
    EXPECT_TRUE(till->LblMusteriKodu->text().isEmpty());   // no default customer on a return
    EXPECT_FALSE(till->BtnKrediKarti->isVisible());
    EXPECT_FALSE(till->cxButton2->isVisible());
    musteri();
    tara(QStringLiteral("8690000000035"));
    plan(0);
    // A return refuses 350 against 300 outright. It does not cut the amount and give change as a
    // cash sale does, so KasaTutar stays 0.
    nakit(QStringLiteral("350"));
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("İade edilecek tutardan fazla ödeme yapılamaz!")));
    EXPECT_DOUBLE_EQ(till->satis.KasaTutar, 0);
    nakit(QStringLiteral("300"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    // Reads one column of return 8. The column name is put into the text because SQL cannot bind
    // identifiers.
    const auto b = [&](const char* kolon) {
        return deger(QStringLiteral("select %1 from sss_hr_basperakendeiade where hareketno = 8").arg(QLatin1String(kolon)));
    };
    EXPECT_EQ(b("satishareketno").toInt(), 0);
    EXPECT_EQ(b("kayit_form").toInt(), 267000);
    // Both voucher numbers share one text column, separated by a comma.
    EXPECT_EQ(b("onmhsfisno").toString(), QStringLiteral("15,16"));
    EXPECT_EQ(b("onmhskasano").toString(), QStringLiteral("40"));
    EXPECT_EQ(b("fb_musterikartno").toString(), QStringLiteral("P004567"));
    SqlQuery l = dm.DbBaglanti.query(QStringLiteral(
        "select tl_tutar, usd_tutar, eur_tutar, gbp_tutar from sss_hr_detperakendeiade where hareketno = 8"));
    l.exec();
    ASSERT_TRUE(l.next());
    EXPECT_DOUBLE_EQ(l.value(0).toDouble(), 300);
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 10);
    EXPECT_NEAR(l.value(2).toDouble(), 300.0 / 33, 1e-9);
    EXPECT_NEAR(l.value(3).toDouble(), 300.0 / 38, 1e-9);
    // The sides are those of a sale swapped: the income account is debited and the customer
    // credited.
    EXPECT_EQ(fis(15), (QStringList{QStringLiteral("600.01.00001 B 300 300 10.0000 TL"),
                                    QStringLiteral("125.01.04567 A 300 300 10.0000 TL")}));
    // The payment voucher credits the cash box and debits the customer, so 125.01.04567 ends at
    // zero over the two vouchers.
    EXPECT_EQ(fis(16), (QStringList{QStringLiteral("100.01.00001 A 300 300 10.0000 TL"),
                                    QStringLiteral("125.01.04567 B 300 300 10.0000 TL")}));
    EXPECT_EQ(deger(QStringLiteral("select count(*) from om_hr_basfis where origintip = 'PERAKENDEIADE'")).toInt(), 2);
    SqlQuery k = dm.DbBaglanti.query(QStringLiteral(
        "select b.id, b.ht, b.shn, b.drm, b.link_onmhsfisno, b.kayit_form, d.hesapno, d.tutar from om_hr_baskasatediye b "
        "join om_hr_detkasatediye d on d.hareketno = b.hareketno where b.hareketno = 40"));
    k.exec();
    ASSERT_TRUE(k.next());
    // The cash payment carries the same id as the return header, which ties the two together.
    EXPECT_EQ(k.value(0).toString(), b("id").toString());
    EXPECT_EQ(k.value(1).toInt(), 0);
    EXPECT_EQ(k.value(2).toInt(), -1);
    EXPECT_EQ(k.value(3).toString(), QStringLiteral("2"));
    EXPECT_EQ(k.value(4).toString(), QStringLiteral("0"));
    EXPECT_EQ(k.value(5).toInt(), 267000);
    EXPECT_EQ(k.value(6).toString(), QStringLiteral("P004567"));
    EXPECT_DOUBLE_EQ(k.value(7).toDouble(), 300);
    // A return must leave the sale's own tables, cash receipts and sale headers, untouched.
    EXPECT_EQ(deger(QStringLiteral("select count(*) from om_hr_baskasatahsil")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_basperakende")).toInt(), 0);

    // a new return keeps the customer shown last
    till->BtnEkleClick();
    EXPECT_EQ(till->LblMusteriKodu->text(), QStringLiteral("P004567"));
}

TEST_F(ReturnTest, WithoutACustomerAccountNothingIsWritten)
{
    tara(QStringLiteral("8690000000035"));
    plan(0);
    // The full payment triggers the save, and the save is what refuses; the till stays in add
    // mode.
    nakit(QStringLiteral("300"));
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Ön Muhasebe Hesabı boş olamaz\nMüşteri seçiniz: ")))
        << qPrintable(script.lastShown());
    EXPECT_EQ(till->glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_basperakendeiade")).toInt(), 0);
}

TEST_F(ReturnTest, EnterAddsNoLineAndAMissingPictureLeavesAnEmptyCell)
{
    // The picture folder is the empty temporary one, so yok.jpg is named by the model card but
    // does not exist on disk.
    userPrefs().glbResimYolu = veri.path();
    insert(QStringLiteral("sss_kr_modelkart"), {{QStringLiteral("modelkod"), QStringLiteral("M1")},
                                                {QStringLiteral("resim"), QStringLiteral("yok.jpg")}});
    exec(QStringLiteral("update sss_kr_stokkart set modelkod = 'M1' where stokkod = 'S3'"));
    till->EdtBarkodNo->setText(QStringLiteral("8690000000035"));
    // Enter in the barcode box must add no line; the same text is then taken by BtnGiris.
    QTest::keyClick(till->EdtBarkodNo, Qt::Key_Return);
    EXPECT_TRUE(till->satis.mtSatis.value(0, QStringLiteral("StokKod")).toString().isEmpty());
    till->BtnGiris->click();
    EXPECT_EQ(till->satis.mtSatis.value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("S3"));
    // The line keeps the picture's path even though the file is missing; only the strip's cell
    // stays empty.
    EXPECT_TRUE(till->satis.mtSatis.value(0, QStringLiteral("Resim")).toString().endsWith(QStringLiteral("yok.jpg")));
    EXPECT_FALSE(seritResmiVar(till->dbgResim, 0));
}

TEST_F(ReturnTest, ExchangeReturnsAreFoundButNeitherBrowsedChangedNorDeleted)
{
    // Writes a bare return row. A satis other than 0 links it to a sale, as for return 2, which
    // also carries another form number.
    const auto iade = [&](qint64 no, qint64 satis, int form) {
        belge(QStringLiteral("sss_hr_basperakendeiade"), QStringLiteral("sss_hr_detperakendeiade"), no,
              {{QStringLiteral("depokod"), QStringLiteral("D1")}, {QStringLiteral("silindi"), 0},
               {QStringLiteral("satishareketno"), satis}, {QStringLiteral("kayit_form"), form}},
              {{{QStringLiteral("stokkod"), QStringLiteral("S3")}, {QStringLiteral("miktar"), 1.0},
                {QStringLiteral("tutar"), 300.0}}});
    };
    iade(1, 0, 267000);
    iade(2, 55, 268000);
    iade(3, 0, 267000);
    HizliSatisBelgeService belge(dm, iadeTuru());
    // Browsing skips return 2, while the search query below still finds it along with the other
    // two.
    EXPECT_EQ(belge.numaralar(), (QList<qint64>{1, 3}));
    SqlQuery q = dm.DbBaglanti.query(belge.bulSql());
    q.exec();
    int bulunan = 0;
    while (q.next())
        ++bulunan;
    EXPECT_EQ(bulunan, 3);
    till->gez(QStringLiteral("Son"));
    EXPECT_EQ(till->satis.HareketNo, QStringLiteral("3"));
    till->gez(QStringLiteral("Önceki"));
    EXPECT_EQ(till->satis.HareketNo, QStringLiteral("1"));

    till->BtnEkleClick();
    // Opening return 2 by its number works and leaves add mode; only changing and deleting are
    // refused.
    till->KayitOku(2);
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat);
    till->BtnDegistirClick();
    EXPECT_EQ(till->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(script.lastShown(), QStringLiteral("Bu iade başka bir ekranda yazıldı; burada değiştirilemez ve silinemez."));
    till->BtnSilClick();
    // Deleting would mark silindi, so a 0 here shows the refusal came before any write.
    EXPECT_EQ(deger(QStringLiteral("select silindi from sss_hr_basperakendeiade where hareketno = 2")).toInt(), 0);
}

TEST_F(SaleSaveTest, ReturnButtonOpensTheReturnScreenOnlyInBrowseMode)
{
    QStringList acilanEkranlar;
    Screens::add(QStringLiteral("TFHizliSatisIade"), [](QWidget* p) { return new TFHizliSatisIade(p); });
    // The guard removes the screen even when an ASSERT leaves the test early, so the registration
    // does not reach later tests.
    const auto kaldir = qScopeGuard([] { Screens::remove(QStringLiteral("TFHizliSatisIade")); });
    // Sets the recording answer again on demand, because plan and nakit put their own function
    // into cevap.
    const auto kaydet = [&] {
        cevap = [&](QDialog* d) {
            acilanEkranlar << d->objectName();
            return 0;
        };
    };
    kaydet();
    till->cxButton1->click();   // add mode: nothing
    EXPECT_TRUE(acilanEkranlar.isEmpty());
    tara(QStringLiteral("8690000000035"));
    plan(0);
    nakit(QStringLiteral("330"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat);
    kaydet();
    till->cxButton1->click();
    EXPECT_EQ(acilanEkranlar, QStringList{QStringLiteral("FHizliSatisIade")});
}

} // namespace

namespace {

TEST_F(ReturnTest, TheReturnSlipGroupsByPurchaseAccountAndNeedsOne)
{
    musteri();
    tara(QStringLiteral("8690000000035"));
    plan(0);
    // The account is set after the scan and still counts, so hazirla looks it up when the slip is
    // built, not when the line is added.
    exec(QStringLiteral("update sss_kr_stokkart set alishesapno = '153.01.00001' where stokkod = 'S3'"));
    PerakendeFisBaskisi b;
    HizliSatisYazdirService(dm, iadeTuru()).hazirla(till->satis, b);
    ASSERT_EQ(b.mtFatura.rowCount(), 1);
    EXPECT_EQ(b.metinler.value(QStringLiteral("lb_toptutar")), QStringLiteral("300,00"));
    exec(QStringLiteral("update sss_kr_stokkart set alishesapno = null where stokkod = 'S3'"));
    // Without a purchase account the slip is abandoned by throwing Abort, after the message has
    // been shown.
    EXPECT_THROW(HizliSatisYazdirService(dm, iadeTuru()).hazirla(till->satis, b), Abort);
    EXPECT_EQ(script.lastShown(), QStringLiteral("HesapNo Olmayan Kalemler Var!"));
}

} // namespace

namespace {

TEST_F(SaleSaveTest, ReturnButtonNeedsItsRightAndOnlyFocusesAnOpenReturnScreen)
{
    Screens::add(QStringLiteral("TFHizliSatisIade"), [](QWidget* p) { return new TFHizliSatisIade(p); });
    const auto kaldir = qScopeGuard([] { Screens::remove(QStringLiteral("TFHizliSatisIade")); });
    tara(QStringLiteral("8690000000035"));
    plan(0);
    nakit(QStringLiteral("330"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat);
    int acilis = 0;
    // Runs while the return screen counts as open. The counter also stops the click from nesting
    // further should a second screen appear.
    cevap = [&](QDialog*) {
        // a second click while the return screen is open shows no second one
        if (++acilis == 1)
            till->cxButton1->click();
        return 0;
    };
    // Switched only after the sale is saved, so the sale itself still runs as the administrator.
    dm.glbKullaniciAdi = QStringLiteral("kasa1");   // not the administrator: the form right counts
    till->cxButton1->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
    EXPECT_EQ(acilis, 0);
    // The same open till accepts the next click, so the right is read at the click and not when
    // the till opens.
    exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki) values ('kasa1', 267000, '1')"));
    till->cxButton1->click();
    EXPECT_EQ(acilis, 1);
    EXPECT_EQ(Screens::instance(QStringLiteral("TFHizliSatisIade")), nullptr);   // freed on close
}

TEST_F(ReturnTest, ARefundAboveWhatIsLeftToRefundBooksNothing)
{
    musteri();
    tara(QStringLiteral("8690000000035"));
    plan(0);
    nakit(QStringLiteral("350"));
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("İade edilecek tutardan fazla ödeme yapılamaz!")));
    EXPECT_EQ(till->glbDurum, TFBaseHareket::Ekle);
    // Neither the return nor its vouchers nor the cash payment may leave a row behind.
    for (const char* tablo : {"sss_hr_basperakendeiade", "sss_hr_detperakendeiade", "om_hr_basfis", "om_hr_baskasatediye"})
        EXPECT_EQ(deger(QStringLiteral("select count(*) from ") + QLatin1String(tablo)).toInt(), 0) << tablo;
    // A refused refund must not use up numbers either, so the counters keep their starting values.
    for (const auto& [ad, v] : {std::pair{"PerakendeHareketNo", 7}, {"OnMhsFis", 14}, {"KasaIslemNo", 39}})
        EXPECT_EQ(sayacDegeri(ad), v) << ad;
}

} // namespace
