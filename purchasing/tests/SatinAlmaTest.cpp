/*
 * Checks priced goods receipts, from the service that stores them up to the form operated by
 * keyboard alone. A receipt line may name a purchase order line: saving adds its quantity to what
 * that line has received, deleting takes it back, and siparisDurumu reads the result. Amounts are
 * calculated per line and stored in four currencies using the document's rates, so every stored
 * receipt needs rates for its date. Form tests start a document with yeni and fill the grid, while
 * service tests build one with fis and fiyatli; both end up in the same tables. Dialogs and
 * lookups are scripted before the click that opens them.
 */
#include "core/Dm.h"
#include "core/tests/DegisiklikNo.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"
#include "products/TFG.h"
#include "purchasing/SatinAlma.h"
#include "purchasing/SatinAlmaService.h"
#include "shell/MenuServicePrefs.h"
#include "stock/movements/tests/StokTestOrtami.h"
#include "platform/testing/GridKeys.h"
#include "shell/tests/KlavyeArama.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace talvo;
using talvo::testing::GridKeys;
using talvo::testing::KlavyeArama;
using talvo::testing::showActive;
using talvo::testing::tabUntil;
using talvo::testing::typeText;
using talvo::stoktest::SahteArabul;
using talvo::stoktest::StokOrtami;

namespace {

// Gives the receipt tests a counter at 100, so the first receipt is 101, and rates of 32, 35 and
// 40 TL for today, together with builders for orders, priced lines and whole documents.
class SatinAlmaTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        // Form settings saved by an earlier run could change how the form opens, so each test
        // starts without that file.
        QFile::remove(formsIniPath());
        sayac("MalGirisHareketNo", 100);
        kurlar(QDate::currentDate(), 32, 35, 40);
    }
    void kurlar(const QDate& gun, double usd, double eur, double gbp)
    {
        // A rate of 0 or less writes no row, which is how a test creates a day with one currency
        // missing. Because the statement updates or inserts, it can be repeated for the same day.
        for (const auto& [pb, k] : {std::pair{"USD", usd}, std::pair{"EUR", eur}, std::pair{"GBP", gbp}})
            if (k > 0)
                exec("update or insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k) "
                     "matching (tarih, parabirimi)",
                     {{"t", gun}, {"p", pb}, {"k", k}});
    }
    // An order of S0001 valid around today with two TL lines of X, 12 pieces at 12.00, VAT 18.
    void siparis(qint64 no, const char* cari = "S0001", const char* pb = "TL", int bitis = 5)
    {
        // The period begins five days ago and ends `bitis` days from today; a negative value gives
        // an order whose period is already over.
        const QDate bugun = QDate::currentDate();
        exec("insert into sss_hr_bassatinalmasiparis (hareketno, carino, tarih, bastarih, bittarih, sip_durum) "
             "values (:n, :c, :t, :b, :e, 0)",
             {{"n", no}, {"c", cari}, {"t", bugun}, {"b", bugun.addDays(-5)}, {"e", bugun.addDays(bitis)}});
        for (int sira : {1, 2})
            exec("insert into sss_hr_detsatinalmasiparis (hareketno, sirano, stokkod, barkodno, modelkod, miktar, "
                 "bmiktar, sipdurum, parabirimi, birimfiyat, kdvoran, tekhno, teksno) "
                 "values (:n, :s, 'X', '8690000000011', 'KZK', 12, 0, 0, :pb, 12, 18, 0, 0)",
                 {{"n", no}, {"s", sira}, {"pb", pb}});
    }
    QPair<double, int> siparisDurumu(qint64 no, int sira)
    {
        // Returns the received quantity and the state of one order line. In these tests the state
        // is 0 while pieces are outstanding and 2 once the ordered 12 have arrived.
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select bmiktar, sipdurum from sss_hr_detsatinalmasiparis where hareketno=:n and sirano=:s"));
        q.bind(QStringLiteral("n"), no).bind(QStringLiteral("s"), sira).exec();
        EXPECT_TRUE(q.next());
        return {q.value(0).toDouble(), q.value(1).toInt()};
    }
    // A priced line; `birimFiyat` < 0 means the VAT base is the net price.
    static StokSatiri fiyatli(int sira, double miktar, double net, double birimFiyat = -1, qint64 sip = 0,
                              int sipSNo = 0)
    {
        StokSatiri s = satir(sira, "X", miktar);
        // A net price of 40 with a base of 30 means that VAT is due on 30 and not on 40. Without a
        // base the two are equal, and VAT falls on the whole price.
        const double bf = birimFiyat < 0 ? net : birimFiyat;
        satinalma::SatirFiyat f;
        f.miktar = miktar;
        f.bcode = net;
        f.birimFiyat = bf;
        f.kdvOran = 18;
        // The production calculation fills in list price, amount, VAT and total, so test lines
        // agree with what the form would compute.
        satinalma::satirHesapla(f, std::nullopt, false);
        // The purchase columns travel in `ek` under their column names. An order number of 0 means
        // that the line refers to no order.
        s.ek = {{QStringLiteral("listefiyat"), f.listeFiyat}, {QStringLiteral("bcode"), f.bcode},
                {QStringLiteral("birimfiyat"), f.birimFiyat}, {QStringLiteral("tutar"), f.tutar},
                {QStringLiteral("kdvoran"), f.kdvOran},       {QStringLiteral("kdvtutar"), f.kdvTutar},
                {QStringLiteral("toptutar"), f.topTutar},     {QStringLiteral("siparisno"), sip},
                {QStringLiteral("sipsno"), sipSNo}};
        return s;
    }
    StokBelgesi fis(const char* pb, QList<StokSatiri> satirlar, const QDate& tarih = QDate::currentDate())
    {
        StokBelgesi b;
        b.hesapNo = QStringLiteral("S0001");
        b.depoKod = QStringLiteral("D1");
        b.tarih = tarih;
        b.saat = QTime(10, 0);
        b.paraBirimi = QLatin1String(pb);
        // These are the rates set up for today, repeated in the document because the service takes
        // them from there and refuses one that is missing.
        b.kur1 = 32.0;
        b.kur2 = 35.0;
        b.kur3 = 40.0;
        b.satirlar = satirlar;
        return b;
    }
    QString red(SatinAlmaService& s, StokBelgesi b)
    {
        // Gives the refusal message, or an empty string if the document was stored. Other
        // exceptions pass through and fail the test.
        try {
            s.kaydet(b, true);
        } catch (const StokRed& r) {
            return r.message();
        }
        return QString();
    }
    // A new document of S0001 into D1 in the form.
    void yeni(TFrmSatinAlma& f)
    {
        f.show();
        f.BtnEkleClick();
        // An ASSERT in a helper ends just the helper, not the calling test, so a failure here is
        // followed by further failures in the caller.
        ASSERT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
        f.EdtCariNo->setText(QStringLiteral("S0001"));
        ASSERT_TRUE(f.EdtCariNoExit());
        f.EdtDepoNo->setText(QStringLiteral("D1"));
    }
    double hucre(TFrmSatinAlma& f, int row, const char* alan) { return f.mt->value(row, QLatin1String(alan)).toDouble(); }
};

TEST_F(SatinAlmaTest, ReceiptAgainstAnOrderLineBooksThatLineOnlyAndDeleteTakesItBack)
{
    // Four orders, of which the lookup may offer just 21: 22 belongs to another account, 23 is in
    // another currency, and 24 has run out.
    siparis(21);
    siparis(22, "S0002");
    siparis(23, "S0001", "USD");
    siparis(24, "S0001", "TL", -1);   // its period ended yesterday
    exec("update sss_hr_detsatinalmasiparis set sipdurum=1 where hareketno=22");
    DialogScript d;
    SahteArabul pencere;
    TFrmSatinAlma f;
    yeni(f);
    pencere.degerler = {QStringLiteral("21"), QStringLiteral("1"), QStringLiteral("8690000000011"), QStringLiteral("0"),
                        QStringLiteral("0")};
    f.dbgTVSatisSiparisNoPropertiesButtonClick();
    ASSERT_EQ(pencere.sorgular.size(), 1);
    QStringList listelenen;
    // The recorded query is run to see what a user could have chosen; columns 0 and 8 hold the
    // order number and the line number.
    SqlQuery q = dm->DbBaglanti.query(pencere.sorgular.first());
    q.exec();
    while (q.next())
        listelenen << q.value(0).toString() + u'/' + q.value(8).toString();
    EXPECT_EQ(listelenen, (QStringList{"21/1", "21/2"}));

    const int row = 0;
    EXPECT_EQ(f.mt->value(row, QStringLiteral("SiparisNo")).toInt(), 21);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("SipSNo")).toInt(), 1);
    f.mt->setValue(row, QStringLiteral("Miktar"), 5.0);
    // 5 pieces at 12 make 60, 18 percent VAT adds 10.8, and the total is 70.8. The price and the
    // VAT rate came from the order line.
    EXPECT_DOUBLE_EQ(hucre(f, row, "Tutar"), 60);
    EXPECT_DOUBLE_EQ(hucre(f, row, "KdvTutar"), 10.8);
    EXPECT_DOUBLE_EQ(hucre(f, row, "TopTutar"), 70.8);
    f.BtnKaydetClick();
    ASSERT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    const qint64 no = f.Edthareketno->text().toLongLong();
    EXPECT_EQ(no, 101);
    EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), 101);
    SqlQuery h = dm->DbBaglanti.query(
        QStringLiteral("select id, irsaliyeno, kayit_form, parabirimi from sss_hr_basmalgiris where hareketno=:n"));
    h.bind(QStringLiteral("n"), no).exec();
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString().size(), 38);
    EXPECT_TRUE(h.value(0).toString().startsWith(u'{'));
    // No delivery note number was entered, so the receipt's own number takes its place.
    EXPECT_EQ(h.value(1).toString().trimmed(), QString::number(no));
    // 241000 marks a receipt written by this form; the same number appears as its form number in
    // the rights table. A document with another mark can be viewed but not changed here.
    EXPECT_EQ(h.value(2).toInt(), 241000);
    // The detail row shares the header's id as well as its number.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detmalgiris where hareketno=:n and id=:id",
                     {{"n", no}, {"id", h.value(0)}}).toInt(), 1);
    EXPECT_EQ(siparisDurumu(21, 1), qMakePair(5.0, 0));
    EXPECT_EQ(siparisDurumu(21, 2), qMakePair(0.0, 0));

    SatinAlmaService s(*dm);
    StokBelgesi ikinci = fis("TL", {fiyatli(1, 7, 12, 12, 21, 1)});
    const qint64 no2 = s.kaydet(ikinci, true);
    // 5 + 7 reaches the ordered 12, so the line changes to state 2. Deleting the second receipt
    // takes its 7 back and reopens the line.
    EXPECT_EQ(siparisDurumu(21, 1), qMakePair(12.0, 2));
    s.sil(no2, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basmalgiris", no2));
    EXPECT_EQ(siparisDurumu(21, 1), qMakePair(5.0, 0));
    SqlQuery sl = dm->DbBaglanti.query(
        QStringLiteral("select silindi, deluser, deldate, deltime from sss_hr_basmalgiris where hareketno=:n"));
    sl.bind(QStringLiteral("n"), no2).exec();
    ASSERT_TRUE(sl.next());
    // A receipt is not erased: its header stays, marked with the user and the time of deletion.
    // Counting headers therefore includes deleted receipts.
    EXPECT_EQ(sl.value(0).toInt(), 1);
    EXPECT_EQ(sl.value(1).toString(), dm->glbKullaniciAdi);
    EXPECT_EQ(sl.value(2).toDate(), QDate::currentDate());
    EXPECT_FALSE(sl.value(3).isNull());

    // refusals write nothing
    const int baslik = scalar("select count(*) from sss_hr_basmalgiris").toInt();
    EXPECT_EQ(red(s, fis("TL", {fiyatli(1, -2, 12)})), QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
    // Order 24 belongs to the right account, but its period ended yesterday, and the one message
    // covers both kinds of mismatch.
    EXPECT_EQ(red(s, fis("TL", {fiyatli(1, 1, 12, 12, 24, 1)})),
              QStringLiteral("Cari veya tarih ile uyumsuz sipariş no  tespit edildi. Sipariş No:24"));
    // the order has the stock code, but not on the named line
    exec("update sss_hr_detsatinalmasiparis set stokkod='Y' where hareketno=21 and sirano=2");
    EXPECT_EQ(red(s, fis("TL", {fiyatli(1, 1, 12, 12, 21, 2)})),
              QStringLiteral("Sipariş ile uyumsuz stok kodu tespit edildi. Sipariş No:21  - Stok Kodu:X"));
    // Each refusal must come before the first write, so neither the headers nor the received
    // quantity have moved.
    EXPECT_EQ(scalar("select count(*) from sss_hr_basmalgiris").toInt(), baslik);
    EXPECT_EQ(siparisDurumu(21, 1), qMakePair(5.0, 0));
}

TEST_F(SatinAlmaTest, SaveChecksComeInTheirOrder)
{
    SatinAlmaService s(*dm);
    struct Durum {
        std::function<void(StokBelgesi&)> boz;
        const char* mesaj;
    };
    // Apart from the unknown account, each case breaks two rules, and the earlier check must win.
    // The resulting order is warehouse, account, currency, lines, rates, price, and only then
    // quantity. A rate that is null is treated like one that is 0 or missing.
    const Durum durumlar[] = {
        {[](StokBelgesi& b) { b.depoKod.clear(); b.hesapNo.clear(); }, "DepoKod Seçiniz!"},
        {[](StokBelgesi& b) { b.hesapNo = QStringLiteral("S9999"); }, "CariNo Seçiniz!"},
        {[](StokBelgesi& b) { b.paraBirimi.clear(); b.satirlar.clear(); }, "ParaBirimi Seçiniz!"},
        {[](StokBelgesi& b) { b.satirlar.clear(); b.kur2 = 0.0; }, "Ürün Eklemeden İşleme Devam Edemezsiniz"},
        {[](StokBelgesi& b) { b.kur2 = QVariant(); b.satirlar[0].ek[QStringLiteral("bcode")] = 0.0; },
         "Seçilen tarihteki kur tanımlı değil!"},
        {[](StokBelgesi& b) { b.satirlar[0].ek[QStringLiteral("bcode")] = 0.0; b.satirlar[0].miktar = -1; },
         "BirimFiyat Boş Olamaz!"},
    };
    for (const Durum& d : durumlar) {
        StokBelgesi b = fis("TL", {fiyatli(1, 1, 10)});
        d.boz(b);
        EXPECT_EQ(red(s, b), QString::fromUtf8(d.mesaj));
    }
    // The counter has not moved, so a refused document uses up no number.
    EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), 100);
}

TEST_F(SatinAlmaTest, AmountsAreStoredInFourCurrenciesAndTheNetPriceComesBack)
{
    SatinAlmaService s(*dm);
    // The first line has equal net price and base; the second has a net price of 40 with VAT due
    // on 30.
    StokBelgesi b = fis("USD", {fiyatli(1, 1, 50), fiyatli(2, 1, 40, 30)});
    const qint64 no = s.kaydet(b, true);
    SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
        "select tl_tutar, usd_tutar, eur_tutar, gbp_tutar, parabirimi, bcode, birimfiyat, listefiyat "
        "from sss_hr_detmalgiris where hareketno=:n order by sirano"));
    q.bind(QStringLiteral("n"), no).exec();
    ASSERT_TRUE(q.next());
    // 50 USD x 32 = 1600 TL. Dividing by the other rates gives 1600 / 35 = 45.714, stored as 45.71
    // EUR, and 1600 / 40 = 40 GBP.
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 1600.00);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 50.00);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 45.71);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 40.00);
    EXPECT_EQ(q.value(4).toString().trimmed(), QStringLiteral("USD"));
    ASSERT_TRUE(q.next());
    // The table keeps in bcode just the part above the base, 40 - 30 = 10. Code that reads this
    // column directly has to add birimfiyat to get the net price.
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 10);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 30);
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 40) << "no list price: the net price";
    const std::optional<StokBelgesi> okunan = s.oku(no);
    ASSERT_TRUE(okunan);
    // Loading through the service adds the two parts again, 10 + 30 = 40, so callers work with the
    // full net price.
    EXPECT_DOUBLE_EQ(okunan->satirlar[1].ek.value(QStringLiteral("bcode")).toDouble(), 40);

    // the form shows it the same way and puts the stored prices back on reload
    TFrmSatinAlma f;
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    EXPECT_DOUBLE_EQ(hucre(f, 1, "BCode"), 40);
    EXPECT_DOUBLE_EQ(hucre(f, 1, "BirimFiyat"), 30);
}

TEST_F(SatinAlmaTest, AMissingRateIsAskedForAndDecliningStopsTheSave)
{
    const QDate gun = QDate::currentDate().addDays(-3);
    // Three days ago has a dollar and a sterling rate but none for the euro, because the 0 writes
    // no row.
    kurlar(gun, 32, 0, 40);
    DialogScript d;
    d.answer(DlgButton::No);
    TFrmSatinAlma f;
    yeni(f);
    f.DTarih->setText(gun.toString(QStringLiteral("dd.MM.yyyy")));
    // setText does not emit editingFinished, so the signal is sent by hand to make the form look
    // up the rates of the new date.
    emit f.DTarih->editingFinished();
    EXPECT_TRUE(d.shown().join(u'|').contains(QStringLiteral("EUR Kuru Tanımlı Değil")));
    // Declining the question leaves the euro at 0 while the dollar rate of that day is still taken
    // over.
    EXPECT_DOUBLE_EQ(f.IslemKurEur.toDouble(), 0);
    EXPECT_DOUBLE_EQ(f.IslemKurUsd.toDouble(), 32);
    f.mt->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.mt->setValue(0, QStringLiteral("BCode"), 10.0);
    // The message about the missing rate is cleared, so the next one seen must come from the save
    // itself.
    d.clearShown();
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), SatinAlmaService::kKurYok);
    EXPECT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), 100);
}

TEST_F(SatinAlmaTest, AFailedWriteLeavesNothingAndAnInvoicedDocumentIsRefused)
{
    siparis(21);
    exec("create exception e_satinalma_test 'zorla'");
    // Only a header described as HATA trips the trigger, so the same form can fail first and then
    // be saved after a change of description.
    exec("create trigger t_satinalma_test for sss_hr_basmalgiris before insert as begin "
         "if (new.aciklama = 'HATA') then exception e_satinalma_test; end");
    DialogScript d;
    SahteArabul pencere;
    TFrmSatinAlma f;
    yeni(f);
    f.EdtAciklama->setText(QStringLiteral("HATA"));
    pencere.degerler = {QStringLiteral("21"), QStringLiteral("1"), QStringLiteral("8690000000011"), QStringLiteral("0"),
                        QStringLiteral("0")};
    f.dbgTVSatisSiparisNoPropertiesButtonClick();
    f.BtnKaydetClick();
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Kayıt Tamalanamadı!"))) << d.lastShown().toStdString();
    // After the failure the form is still adding and keeps its line, so the user can correct the
    // entry and save again.
    EXPECT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mt->rowCount(), 1);
    EXPECT_EQ(scalar("select count(*) from sss_hr_basmalgiris").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detmalgiris").toInt(), 0);
    // Header, lines, counter and order booking share one fate: the failed insert has to take all
    // of them back.
    EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), 100);
    EXPECT_EQ(siparisDurumu(21, 1), qMakePair(0.0, 0));

    f.EdtAciklama->setText(QStringLiteral("Tamam"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
    f.BtnDegistirClick();
    ASSERT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Degistir);
    // invoiced by another workstation meanwhile
    TDm baska;
    baska.DbYolu = company.path();
    baska.Acilis();
    baska.glbKullaniciAdi = dm->glbKullaniciAdi;
    // The statement needs no condition, because the one receipt stored so far is the one that is
    // open in the form.
    baska.DbWrite.exec(QStringLiteral("update sss_hr_basmalgiris set link_faturasistemno=9"));
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!"));
    // The 1 piece comes from the earlier successful save; the refused change must neither take it
    // back nor book it again.
    EXPECT_EQ(siparisDurumu(21, 1), qMakePair(1.0, 0));

    // two workstations against one order line draw two numbers
    SatinAlmaService bir(*dm), iki(baska);
    StokBelgesi b1 = fis("TL", {fiyatli(1, 5, 12, 12, 21, 2)}), b2 = fis("TL", {fiyatli(1, 7, 12, 12, 21, 2)});
    // Each service works on its own connection, and the counter has to give the second one a new
    // number.
    const qint64 n1 = bir.kaydet(b1, true), n2 = iki.kaydet(b2, true);
    EXPECT_NE(n1, n2);
    EXPECT_EQ(siparisDurumu(21, 2), qMakePair(12.0, 2));
}

TEST_F(SatinAlmaTest, ChangeLimitWriterMarkReadOnlyViewAndApprovedRequests)
{
    SatinAlmaService s(*dm);
    // Stores a receipt dated the given number of days ago; a negative value puts the date in the
    // future.
    const auto kaydet = [&](int gunOnce) {
        StokBelgesi b = fis("TL", {fiyatli(1, 1, 10)}, QDate::currentDate().addDays(-gunOnce));
        return s.kaydet(b, true);
    };
    // With a limit of 10 days, a receipt from 9 days ago can still be changed. One from exactly 10
    // days ago cannot, nor can one dated 10 days ahead.
    dm->FlgEntegreGun = 10;
    const qint64 dokuz = kaydet(9), on = kaydet(10), ileri = kaydet(-10);
    DialogScript d;
    {
        TFrmSatinAlma f;
        f.show();
        ASSERT_TRUE(f.KayitOku(dokuz));
        f.BtnDegistirClick();
        EXPECT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Degistir);
        for (qint64 no : {on, ileri}) {
            // The first round is still in change mode from the receipt above, so it is cancelled
            // before another document is read.
            f.BtnVazgecClick();
            ASSERT_TRUE(f.KayitOku(no));
            f.BtnDegistirClick();
            EXPECT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << no;
            EXPECT_EQ(d.lastShown(), kEntegreMesaj) << no;
        }
    }
    // The limit is switched off again; otherwise it would block the receipt of ten days ago, which
    // has to become changeable at the end of this test.
    dm->FlgEntegreGun = 0;

    // the unpriced receipt's document loads, but is neither changed nor deleted here
    const int fiyatsiz = hareket("D1", "X", "", 3);
    // The mark is changed to one other than this form's 241000, as if another form had written the
    // document.
    exec("update sss_hr_basmalgiris set kayit_form=152300 where hareketno=:n", {{"n", fiyatsiz}});
    {
        TFrmSatinAlma f;
        f.show();
        ASSERT_TRUE(f.KayitOku(fiyatsiz));
        EXPECT_DOUBLE_EQ(hucre(f, 0, "Miktar"), 3);
        d.clearShown();
        f.BtnDegistirClick();
        f.BtnSilClick();
        // One message for each of the two buttons; the form stays in viewing mode.
        EXPECT_EQ(d.shown().size(), 2);
        EXPECT_TRUE(d.lastShown().contains(QStringLiteral("değiştirilemez ve silinemez")));
        EXPECT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
        StokBelgesi b = *s.oku(fiyatsiz);
        // The service refuses as well, even with the current change number, so the rule does not
        // depend on the form's buttons.
        EXPECT_THROW(s.belgeler().sil(fiyatsiz, b.degisiklikNo), StokRed);
    }

    // a deleted document shown read-only from the user-operations screen
    s.sil(dokuz, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basmalgiris", dokuz));
    {
        TFrmSatinAlma f;
        // Number and flag are set before show(), because the form loads the document while it
        // opens. The flag is used once and is false afterwards.
        f.DefaultHareketNo = QString::number(dokuz);
        f.YonetimGoster = true;
        f.show();
        EXPECT_EQ(f.Edthareketno->text(), QString::number(dokuz));
        EXPECT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
        EXPECT_FALSE(f.BtnDegistir->isEnabled());
        EXPECT_FALSE(f.BtnSil->isEnabled());
        EXPECT_FALSE(f.YonetimGoster);
    }

    // a user without the change right, with an approved change request
    depoYetkisi({QStringLiteral("D1")});
    // The user may add receipts but neither delete nor change them.
    exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) "
         "values ('ayse', 241000, '1', '1', '0', '0')");
    TFrmSatinAlma f;
    f.show();
    ASSERT_TRUE(f.KayitOku(on));
    EXPECT_FALSE(f.BtnDegistir->isEnabled());
    exec("insert into istek (id, kullaniciadi, tabloadi, hareketno, islem, onay) values (1, 'ayse', 'Alış', :n, 1, 1)",
         {{"n", on}});
    // The buttons are set while a document is read, so the approved request takes effect after
    // loading it again.
    ASSERT_TRUE(f.KayitOku(on));
    EXPECT_TRUE(f.BtnDegistir->isEnabled());
    // The approval covers changing only; deleting stays unavailable.
    EXPECT_FALSE(f.BtnSil->isEnabled());
    // QAbstractButton::click does nothing on a disabled button, so this goes the user's way
    // instead of calling the handler directly.
    f.BtnDegistir->click();
    EXPECT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Degistir);
}

TEST_F(SatinAlmaTest, PriceListFillAndTheDiscountDialogReachTheLines)
{
    exec("insert into sss_pr_basfiyatliste (listeno, aciklama, parabirimi) values (5, 'ALIS', 'TL')");
    // In TL the price comes in two parts, tl1 as the VAT base and tl2 on top. Both products thus
    // have a list price of 50, but X has a base of 30 and Y one of 45.
    exec("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, eur) values (5, 'X', 30, 20, 4, 0)");
    exec("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, eur) values (5, 'Y', 45, 5, 0, 0)");
    dm->DefaultAlisKdvOran = 20;
    DialogScript d;
    TFrmSatinAlma f;
    yeni(f);
    f.mt->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.mt->setValue(0, QStringLiteral("Miktar"), 3.0);
    f.dbgTV->postRow();
    const int r2 = f.dbgTV->insertRow();
    f.mt->setValue(r2, QStringLiteral("BarkodNo"), QStringLiteral("8690000000028"));
    // 20 percent off 50 leaves 40 for both. That covers X's base of 30 but falls below Y's 45, so
    // filling stops there and returns false.
    EXPECT_FALSE(f.fiyatListesiDoldur(5, {20, 0, 0, 0}));
    EXPECT_EQ(d.lastShown(), QStringLiteral("Yapılan İskonto Fatura BirimFiyatından Fazla Devam Edilemez!"));
    EXPECT_DOUBLE_EQ(hucre(f, 0, "BCode"), 40);
    EXPECT_DOUBLE_EQ(hucre(f, 0, "BirimFiyat"), 30);
    // 3 x 40 = 120 plus VAT on the base alone, 20 percent of 3 x 30 = 18, gives 138. Line X keeps
    // its new price although the run failed at Y.
    EXPECT_DOUBLE_EQ(hucre(f, 0, "TopTutar"), 138);
    EXPECT_DOUBLE_EQ(hucre(f, r2, "BCode"), 0);
    // Both working flags have to be cleared even when filling stops halfway, or the form would go
    // on treating edits as its own.
    EXPECT_FALSE(f.AutoEdit);
    EXPECT_FALSE(f.KayitTayim);

    // GBP: no list has it; the lines stay
    f.chb_ParaBirimi->setCurrentText(QStringLiteral("GBP"));
    d.clearShown();
    EXPECT_FALSE(f.fiyatListesiDoldur(5, {0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(hucre(f, 0, "BCode"), 40);
    // A currency that the lists do not have gives a single message and leaves the prices filled in
    // before.
    EXPECT_EQ(d.shown().size(), 1);

    // the discount dialog: one line from its list price
    f.dbgTV->setCurrentRow(0);
    // The discount is taken from the list price of 50 and not from the net price of 40: 10 percent
    // off gives 45. Discounts therefore replace each other and do not add up.
    f.iskontoUygula(false, {10, 0, 0, 0});
    EXPECT_DOUBLE_EQ(hucre(f, 0, "BCode"), 45);
    EXPECT_DOUBLE_EQ(hucre(f, 0, "Iskonto"), 10);
}

// A card's purchase price is read once while a document is entered; the next document reads
// it afresh.
TEST_F(SatinAlmaTest, ACardPriceIsReadOnceADocument)
{
    // The rollback objects set the preference at once and restore the old value when the test
    // ends, even if it ends early.
    const QScopedValueRollback fiyat(userPrefs().SatinAlmaFiyat, 0);
    const QScopedValueRollback liste(userPrefs().SatinAlmaFiyatListe, QStringLiteral("1"));
    exec("update sss_kr_stokkart set alisfiyat1 = 12 where stokkod = 'X'");
    DialogScript d;
    TFrmSatinAlma f;
    // Enters one piece by barcode and posts the row, as a scan would; the barcode is what brings
    // the list price in.
    const auto tara = [&f](int row) {
        f.mt->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
        f.mt->setValue(row, QStringLiteral("Miktar"), 1.0);
        f.dbgTV->postRow();
    };
    yeni(f);
    tara(0);
    EXPECT_DOUBLE_EQ(hucre(f, 0, "ListeFiyat"), 12);
    // The card's price rises behind the form's back. The second line still gets 12, so equal
    // products in one document keep equal prices.
    exec("update sss_kr_stokkart set alisfiyat1 = 15 where stokkod = 'X'");
    const int r = f.dbgTV->insertRow();
    tara(r);
    EXPECT_DOUBLE_EQ(hucre(f, r, "ListeFiyat"), 12) << "the same document";
    // Cancelling ends the document and with it the remembered price; the next one reads the card
    // again and gets 15.
    f.BtnVazgecClick();
    yeni(f);
    tara(0);
    EXPECT_DOUBLE_EQ(hucre(f, 0, "ListeFiyat"), 15) << "a new document";
}

TEST_F(SatinAlmaTest, BulkPricesPerModelAreWrittenIntoEveryLineOfTheModel)
{
    DialogScript d;
    TFrmSatinAlma f;
    yeni(f);
    f.dbgTV->postRow();
    // Starting a document leaves a first row in the grid; it is removed so that the row numbers
    // below start with the appended lines.
    f.mt->clear();
    const auto ekle = [&](const char* stok, const char* model, double miktar, double net) {
        // AutoEdit is held true while the row and its price are written, as during the form's own
        // filling, and returns to its former value when the lambda ends.
        const QScopedValueRollback sessiz(f.AutoEdit, true);
        const int r = f.mt->appendRow({{QStringLiteral("SiraNo"), f.mt->rowCount() + 1},
                                       {QStringLiteral("StokKod"), QLatin1String(stok)},
                                       {QStringLiteral("ModelKod"), QLatin1String(model)},
                                       {QStringLiteral("Miktar"), miktar},
                                       {QStringLiteral("KdvOran"), 20.0}});
        f.mt->setValue(r, QStringLiteral("BCode"), net);
    };
    ekle("X", "A", 2, 10);
    ekle("W", "B", 1, 7);
    ekle("Y", "A", 3, 12);
    QStringList gorulen;
    const auto eski = nitelik::modalGoster;
    nitelik::modalGoster = [&](QDialog* w) {
        auto* tfg = qobject_cast<TFTFG*>(w);
        if (!tfg)
            return eski(w);
        for (int r = 0; r < tfg->mt->rowCount(); ++r)
            gorulen << QStringLiteral("%1 %2 %3").arg(tfg->mt->value(r, QStringLiteral("ModelKod")).toString(),
                                                     tfg->mt->value(r, QStringLiteral("Miktar")).toString(),
                                                     tfg->mt->value(r, QStringLiteral("BCode")).toString());
        // The row is found by its model, not by position, so the test does not depend on how the
        // dialog sorts.
        const int a = tfg->mt->locate(QStringLiteral("ModelKod"), QStringLiteral("A"));
        tfg->mt->setValue(a, QStringLiteral("BCode"), 11.0);
        tfg->BtnOkClick();
        return int(QDialog::Accepted);
    };
    f.BtnTFGClick();
    nitelik::modalGoster = eski;
    EXPECT_EQ(gorulen, (QStringList{"A 5 12", "B 1 7"}));
    for (int r : {0, 2}) {
        EXPECT_DOUBLE_EQ(hucre(f, r, "BCode"), 11) << r;
        // Both lines of A take the new price and recalculate, 11 x 2 = 22 and 11 x 3 = 33, while B
        // keeps its 7.
        EXPECT_DOUBLE_EQ(hucre(f, r, "Tutar"), 11 * hucre(f, r, "Miktar")) << r;
    }
    EXPECT_DOUBLE_EQ(hucre(f, 1, "BCode"), 7);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("ModelKod")).toString(), QStringLiteral("B")) << "SiraNo order again";
}

} // namespace

// A priced receipt entered from the keyboard only: account and warehouse typed, "Kdv Ekle" ticked
// with Space, a line taken with F4 in the real lookup dialog, its currency from the pick list, its
// price typed, saved with F5.
TEST_F(SatinAlmaTest, AReceiptWithVatAddedAndALineTakenWithF4IsSavedWithKeysOnly)
{
    // Works the real lookup dialog by keyboard, unlike SahteArabul, which replaces it with
    // prepared values.
    KlavyeArama ara;
    DialogScript ds;
    TFrmSatinAlma f;
    // The window has to be active before anything else, because every key below goes to
    // QApplication::focusWidget().
    ASSERT_TRUE(showActive(f));
    f.dbgTV->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    ASSERT_TRUE(tabUntil(f.EdtCariNo));
    typeText(QApplication::focusWidget(), QStringLiteral("S0001"));
    // Leaving the field with Tab triggers the account lookup, which fills in the title; the other
    // tests call EdtCariNoExit themselves.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.EdtcariUnvan->text(), QStringLiteral("Ege Örme"));
    ASSERT_TRUE(tabUntil(f.EdtDepoNo));
    typeText(QApplication::focusWidget(), QStringLiteral("D1"));
    ASSERT_TRUE(tabUntil(f.chkEkKdv));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(f.chkEkKdv->isChecked());
    // tabUntil reaches each field with the Tab key, so a field dropped from the tab order makes
    // the test fail.
    ASSERT_TRUE(tabUntil(f.dbgTV->view()));

    GridKeys keys(f.dbgTV);
    // A new document may already have a row; Insert is pressed only if there is none, so that no
    // empty line is added.
    if (f.dbgTV->currentRow() < 0)
        keys.press(Qt::Key_Insert);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("StokKod")));
    keys.type(QStringLiteral("X"));
    // The choice is arranged before F4, because the dialog is modal and the key press does not
    // return until it is closed.
    ara.sec();
    keys.press(Qt::Key_F4);
    // Nothing is left waiting, so the dialog really opened and was answered; the text typed in the
    // cell reached it as the filter.
    EXPECT_EQ(ara.bekleyen, 0);
    EXPECT_EQ(ara.filtre, QStringLiteral("X"));
    const int row = f.dbgTV->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("StokKod")).toString(), QStringLiteral("X"));

    ASSERT_TRUE(keys.tabTo(QStringLiteral("ParaBirimi")));
    // The entry at index 1 of the pick list is USD. Return then commits the cell, and the value is
    // read from the table to make sure that it arrived.
    EXPECT_EQ(keys.pick(1), QStringLiteral("USD"));
    keys.press(Qt::Key_Return);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("USD"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("BCode")));
    keys.enter(QStringLiteral("10"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("KdvOran")));
    keys.enter(QStringLiteral("20"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    // No message may appear: a question about rates or a refusal would mean that the keyboard
    // entry was incomplete.
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    ASSERT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
    const qint64 no = f.Edthareketno->text().toLongLong();
    EXPECT_EQ(no, 101);
    // (the stored line takes the document's currency)
    EXPECT_EQ(scalar("select stokkod || '|' || parabirimi || '|' || cast(miktar as integer) || '|' || "
                     "cast(kdvoran as integer) from sss_hr_detmalgiris where hareketno=:n",
                     {{"n", no}})
                  .toString(),
              QStringLiteral("X|TL|1|20"));
    // "Kdv Ekle": the VAT comes on top of the typed net price
    EXPECT_DOUBLE_EQ(scalar("select tutar from sss_hr_detmalgiris where hareketno=:n", {{"n", no}}).toDouble(), 10);
    // 10 net plus 20 percent VAT gives 12. The quantity was not typed, so the line's preset of 1
    // applies.
    EXPECT_DOUBLE_EQ(scalar("select toptutar from sss_hr_detmalgiris where hareketno=:n", {{"n", no}}).toDouble(), 12);
}
