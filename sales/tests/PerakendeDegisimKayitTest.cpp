// The retail exchange's save: both sides, both vouchers, the cash receipt and the
// instalments in one transaction; the checks, a change, the delete and the payment box.
#include "sales/tests/PerakendeDegisimFixture.h"

#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "sales/PerakendeDegisimSatirlari.h"
#include "shell/BaseForm.h"
#include "shell/TiklanirResim.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <functional>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Runs the form's save, change and delete against a real database and reads the stored rows back.
// A test starts from a new exchange on warehouse D1 in TL with no lines, fills the sale side (0)
// and the taken-back side (1), chooses a payment and presses the form's buttons. The counters are
// fixed in SetUp at 7, 14 and 39, so the first save must produce exchange 8, vouchers 15 and 16
// and cash receipt 40, and the expected numbers rest on that. The form's state tells whether a
// save went through: Gozat after success, Ekle or Degistir when it was refused or rolled back.
class DegisimKayitTest : public DegisimTest {
protected:
    void SetUp() override
    {
        DegisimTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would go on with a form that may not exist.
        if (HasFatalFailure())
            return;
        insert(F("om_kr_hesapplani"), {{F("hesapno"), F("125.01.00007")}, {F("unvan"), QStringLiteral("AYŞE YILMAZ")},
                                       {F("flgalt"), 1}, {F("aktif"), 1}});
        // Ties retail customer 000007 to the account inserted above. The voucher lines expected on
        // 125.01.00007 come from this link.
        exec(QStringLiteral("update om_kr_musteri set onmhshesapno = '125.01.00007' where kartno = '000007'"));
        dm.SLKasaKartYetki = {F("100.01.00001")};
        // A counter holds the last number used, so 7 here means that the next exchange is 8.
        sayac("PerakendeHareketNo", 7);
        sayac("OnMhsFis", 14);
        sayac("KasaIslemNo", 39);
        form->BtnEkle->click();
        form->EdtDepoNo->setText(F("D1"));
        form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("TL")));
        // A new exchange opens with one blank line. It is removed so that satirEkle numbers from 1
        // and the stored line counts match the lines a test adds.
        form->mtSatis->clear();
    }
    // A line of `taraf` at cash `pesin` (instalment + 10) in the line currency `pb`.
    void satirEkle(int taraf, const char* stok, double miktar, double pesin, const char* pb = "TL")
    {
        MemTable& t = form->taraf(taraf);
        // The flag goes back to its earlier value when the scope ends, also if the calculation
        // throws, so later edits by the test meet the form in its usual mode.
        const QScopedValueRollback sessiz(form->AutoEdit, true);
        const int r = t.appendRow(QVariantMap{{F("SiraNo"), t.rowCount() + (taraf == 0 ? 1 : 21)},
                                              {F("StokKod"), QLatin1String(stok)}, {F("Miktar"), miktar},
                                              {F("BCode"), pesin}, {F("BCode2"), pesin + 10},
                                              {F("ParaBirimi"), QLatin1String(pb)}});
        // Fills the derived amounts explicitly, so that a line added this way carries the totals
        // that the save works with.
        perakendeDegisim::satirHesapla(t, r);
    }
    void musteri()
    {
        form->ed_musterii->setText(F("P000007"));
        // Setting the text by code moves no focus, so the exit handler that looks up the card has
        // to be called by hand.
        form->ed_musteriiExit();
    }
    void nakit(double tutar)
    {
        form->Ed_KasaNo->setText(F("100.01.00001"));
        form->ed_KasaParaBirimi->setCurrentIndex(0);
        // The form reads a decimal comma, so 250.5 has to arrive as "250,5". QString::number keeps
        // six significant digits by default, which is enough for the amounts used here.
        form->ed_KasaTutar->setText(QString::number(tutar).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    // "hesap B|A tutar tl usd" per line of a voucher
    QStringList fis(qint64 no)
    {
        QStringList out;
        // Ordering by sirano makes the order of the voucher lines part of what the callers
        // compare.
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, "
            "borctutargbp, alacaktutargbp from om_hr_detfis where hareketno = :h order by sirano"));
        q.bind(F("h"), no).exec();
        while (q.next()) {
            // The debit column decides the side: nonzero gives B and the debit columns, otherwise
            // A and the credit columns. A line with zero on both sides would therefore show as A.
            const bool borc = q.value(1).toDouble() != 0;
            // The last two figures are USD and GBP with four decimals. 75 TL at 30 and 38 gives
            // "2.5000 1.9737".
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(q.value(0).toString(), borc ? F("B") : F("A"))
                       .arg(q.value(borc ? 1 : 2).toDouble())
                       .arg(q.value(borc ? 3 : 4).toDouble())
                       .arg(q.value(borc ? 5 : 6).toDouble(), 0, 'f', 4)
                       .arg(q.value(borc ? 7 : 8).toDouble(), 0, 'f', 4);
        }
        return out;
    }
    qint64 sayacDegeri(const char* ad)
    {
        return deger(QStringLiteral("select referans from referanslar where tabloadi = :t"), {{F("t"), QLatin1String(ad)}})
            .toLongLong();
    }
    int say(const char* tablo) { return deger(QStringLiteral("select count(*) from ") + QLatin1String(tablo)).toInt(); }
    // the deletion log in its order, "TABLE number" per row
    QString silinenler()
    {
        // LIST has no ordering of its own, so the rows are sorted in the inner select before they
        // are joined into one text.
        return deger(QStringLiteral("select list(tablo || ' ' || hareketno, ',') from (select tablo, hareketno from "
                                    "silinenkayitlar order by zhareketno)"))
            .toString();
    }
};

// Sells 75 + 45 = 120 and takes back 35, so 85 is due and is paid in cash. The test then follows
// that amount through headers, lines, vouchers, receipt and counters.
TEST_F(DegisimKayitTest, ACashExchangeWritesBothSidesBothVouchersAndTheCashReceipt)
{
    musteri();
    satirEkle(0, "A8", 1, 75);
    satirEkle(0, "B8", 1, 45);
    satirEkle(1, "C18", 1, 35);
    form->RbPesin->setChecked(true);
    nakit(85);
    form->BtnKaydet->click();
    // A refused save stays in Ekle. The messages shown are added to the failure text, because they
    // name the check that stopped it.
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    EXPECT_EQ(form->Edthareketno->text(), F("8"));
    const auto b = [&](const char* tablo, const char* kolon) {
        return deger(QStringLiteral("select %1 from %2 where hareketno = 8").arg(QLatin1String(kolon), QLatin1String(tablo)));
    };
    EXPECT_EQ(say("sss_hr_detperakendedegisim"), 2);
    EXPECT_EQ(say("sss_hr_detperakendeiade"), 1);
    // The exchange header, the return header and the return line share one id, which ties the two
    // sides together beyond the common number 8.
    EXPECT_EQ(b("sss_hr_basperakendeiade", "id").toString(), b("sss_hr_basperakendedegisim", "id").toString());
    EXPECT_EQ(b("sss_hr_detperakendeiade", "id").toString(), b("sss_hr_basperakendedegisim", "id").toString());
    EXPECT_EQ(b("sss_hr_basperakendeiade", "kayit_form").toInt(), 262000);
    EXPECT_EQ(b("sss_hr_basperakendeiade", "satishareketno").toInt(), 0);
    EXPECT_EQ(b("sss_hr_basperakendedegisim", "kayit_form").toInt(), 262000);
    // Both voucher numbers are kept in one text field, joined by a comma: first the goods voucher,
    // then the payment voucher.
    EXPECT_EQ(b("sss_hr_basperakendedegisim", "onmhsfisno").toString(), F("15,16"));
    EXPECT_EQ(b("sss_hr_basperakendedegisim", "onmhskasano").toString(), F("40"));
    EXPECT_EQ(b("sss_hr_basperakendedegisim", "onmhshesapno").toString(), F("125.01.00007"));
    // Sale lines are credited one by one and the customer is debited with their sum of 120. Then
    // the return is debited and the customer credited with 35. Debits and credits both come to
    // 155, and the customer is left owing 85.
    EXPECT_EQ(fis(15), (QStringList{F("600.01.00001 A 75 75 2.5000 1.9737"), F("600.01.00001 A 45 45 1.5000 1.1842"),
                                    F("125.01.00007 B 120 120 4.0000 3.1579"), F("600.01.00001 B 35 35 1.1667 0.9211"),
                                    F("125.01.00007 A 35 35 1.1667 0.9211")}));
    // The payment voucher clears the 85 left open by voucher 15: the desk is debited and the
    // customer credited.
    EXPECT_EQ(fis(16), (QStringList{F("100.01.00001 B 85 85 2.8333 2.2368"), F("125.01.00007 A 85 85 2.8333 2.2368")}));
    // Both vouchers must point back to exchange 8 through the origin fields.
    for (qint64 v : {15, 16}) {
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select ttm, drm, gunlukfisno, origintablo, origintip, originid from om_hr_basfis where hareketno = :h"));
        q.bind(F("h"), v).exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), F("MAHSUP"));
        EXPECT_EQ(q.value(1).toString(), F("2"));
        EXPECT_EQ(q.value(2).toInt(), 0);
        EXPECT_EQ(q.value(3).toString(), F("PERAKENDE"));
        EXPECT_EQ(q.value(4).toString(), F("PERAKENDEDEGISIM"));
        EXPECT_EQ(q.value(5).toString(), F("8"));
    }
    SqlQuery k = dm.DbBaglanti.query(QStringLiteral(
        "select b.kasano, b.kayit_form, b.shn, b.drm, d.tutar from om_hr_baskasatahsil b "
        "join om_hr_detkasatahsil d on d.hareketno = b.hareketno where b.hareketno = 40"));
    k.exec();
    ASSERT_TRUE(k.next());
    EXPECT_EQ(k.value(0).toString(), F("100.01.00001"));
    EXPECT_EQ(k.value(1).toInt(), 262000);
    EXPECT_EQ(k.value(2).toInt(), -1);
    EXPECT_EQ(k.value(3).toString(), F("2"));
    EXPECT_DOUBLE_EQ(k.value(4).toDouble(), 85);
    // One save takes one exchange number, two voucher numbers and one receipt number: 7 to 8, 14
    // to 16 and 39 to 40. The first entry is spelled as std::pair so that the type of the braced
    // list can be deduced.
    for (const auto& [ad, v] : {std::pair{"PerakendeHareketNo", 8}, {"OnMhsFis", 16}, {"KasaIslemNo", 40}})
        EXPECT_EQ(sayacDegeri(ad), v) << ad;
    // the user's settings for the next exchange
    EXPECT_EQ(IniFile(formsIniPath()).readString(F("PerakendeDegisim"), F("KasaNo")), F("100.01.00001"));
}

// Several cases break more than one rule on purpose, and the message that wins shows which check
// runs first. The list is not in the order of the checks.
TEST_F(DegisimKayitTest, TheChecksRefuseInTheirOrderAndWriteNothing)
{
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
        QString mesaj;
    };
    // "no warehouse" also has no lines, so the warehouse is checked before the lines. "no line"
    // also has no payment type, so lines come before the type. "no payment type" also lacks a
    // payment, so the type comes before the payment details. The desk case has a difference of
    // just 0.50, yet cash typed without a desk is still refused.
    const Durum durumlar[] = {
        {"no payment for a difference of 5", [&] { satirEkle(0, "A8", 1, 255); satirEkle(1, "C18", 1, 250);
                                                   form->RbPesin->setChecked(true); },
         QStringLiteral("Ödeme bilgileri girilmeli")},
        {"no payment type", [&] { satirEkle(0, "A8", 1, 255); }, QStringLiteral("Ödeme Türünü Seçemediniz!")},
        {"cash without a desk even below 1", [&] { satirEkle(0, "A8", 1, 250.5); satirEkle(1, "C18", 1, 250);
                                                   form->RbPesin->setChecked(true); form->ed_KasaTutar->setText(F("10")); },
         QStringLiteral("KasaNo Giriniz!")},
        {"a line without sales account", [&] { satirEkle(0, "A8", 1, 50); form->RbPesin->setChecked(true); nakit(50);
                                               exec(QStringLiteral("update sss_kr_stokkart set satishesapno = null where stokkod = 'A8'")); },
         QStringLiteral("HesapNo Olmayan Kalemler Var!")},
        {"no customer, the default one without account", [&] { satirEkle(0, "A8", 1, 50); form->RbPesin->setChecked(true);
                                                               nakit(50);
                                                               exec(QStringLiteral("update om_kr_mskart set onmhshesapno = null")); },
         QStringLiteral("Ön Muhasebe Hesabı boş olamaz")},
        {"no warehouse", [&] { form->EdtDepoNo->clear(); }, QStringLiteral("DepoKod Seçiniz!")},
        {"no line", [&] {}, QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz")},
    };
    for (const Durum& d : durumlar) {
        // Earlier cases set these accounts to null, so both are restored before each case. Without
        // that, a later case would stop at the wrong message.
        exec(QStringLiteral("update sss_kr_stokkart set satishesapno = '600.01.00001'"));
        exec(QStringLiteral("update om_kr_mskart set onmhshesapno = '120.01.00050'"));
        dm.KurListTemizle();
        // Starts a fresh exchange for each case. The "no payment type" case depends on this
        // clearing the cash choice that the case before it made.
        form->BtnEkleClick();
        form->EdtDepoNo->setText(F("D1"));
        form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("TL")));
        form->mtSatis->clear();
        d.hazirla();
        // Drops the messages of the previous case, so that lastShown below can match only what
        // this save shows.
        script.clearShown();
        form->BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), d.mesaj) << d.ad;
        EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle) << d.ad;
    }
    EXPECT_EQ(say("sss_hr_basperakendedegisim"), 0);
    EXPECT_EQ(say("om_hr_basfis"), 0);
    // A refused save takes no number, so the counter still stands at 7 after all the cases.
    EXPECT_EQ(sayacDegeri("PerakendeHareketNo"), 7);

    // 250.50 against 250.00 needs no payment
    form->BtnEkleClick();
    // The last two cases leave the accounts filled, so this save can succeed without restoring
    // them again.
    form->EdtDepoNo->setText(F("D1"));
    form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("TL")));
    form->mtSatis->clear();
    satirEkle(0, "A8", 1, 250.5);
    satirEkle(1, "C18", 1, 250);
    form->RbPesin->setChecked(true);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    // A single number here means that no payment voucher was written: the difference of 0.50 is
    // below the limit at which a payment is demanded, while the 5 in the first case above is not.
    EXPECT_EQ(deger(QStringLiteral("select onmhsfisno from sss_hr_basperakendedegisim")).toString(), F("15"));
    // Without a chosen customer, the account of the default card is used and stored in the header.
    EXPECT_EQ(deger(QStringLiteral("select onmhshesapno from sss_hr_basperakendedegisim")).toString(), F("120.01.00050"));
}

// The stored amounts go through TL: 20 USD x 32 = 640 TL, then 640 / 35 EUR and 640 / 40 = 16 GBP.
TEST_F(DegisimKayitTest, AUsdExchangeStoresItsLinesInAllFourCurrenciesUnrounded)
{
    musteri();
    form->chb_ParaBirimi->setCurrentIndex(form->chb_ParaBirimi->findText(F("USD")));
    // These rates belong to the open exchange and differ from the 30 and 38 seen in the other
    // tests' vouchers, so a save that took the general rates would give other amounts.
    form->IslemKurUsd = 32;
    form->IslemKurEur = 35;
    form->IslemKurGbp = 40;
    satirEkle(0, "A8", 1, 20, "USD");
    form->RbPesin->setChecked(true);
    nakit(20);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    SqlQuery l = dm.DbBaglanti.query(QStringLiteral(
        "select tl_tutar, usd_tutar, eur_tutar, gbp_tutar, parabirimi from sss_hr_detperakendedegisim"));
    l.exec();
    ASSERT_TRUE(l.next());
    EXPECT_DOUBLE_EQ(l.value(0).toDouble(), 640);
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 20);
    // 640 / 35 is 18.2857 and so on without end. Comparing with the full quotient fails as soon as
    // the save rounds to two or four decimals.
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 640.0 / 35);
    EXPECT_DOUBLE_EQ(l.value(3).toDouble(), 16);
    EXPECT_EQ(l.value(4).toString(), F("USD"));
    // The voucher's own amount is in TL, so the line reads 640 and not 20. The USD and GBP figures
    // use the exchange's rates as well.
    EXPECT_EQ(fis(15).first(), F("600.01.00001 A 640 640 20.0000 16.0000"));
}

TEST_F(DegisimKayitTest, WithoutADocumentCurrencyTheLinesKeepNoConvertedAmountsAndTheVouchersPostAsTl)
{
    musteri();
    // Index -1 leaves the combo box without a selection, so its current text is empty.
    form->chb_ParaBirimi->setCurrentIndex(-1);
    satirEkle(0, "A8", 1, 100, "");
    form->RbPesin->setChecked(true);
    nakit(100);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select tutar from sss_hr_detperakendedegisim")).toDouble(), 100);
    // Builds the sixteen converted columns, four amounts in four currencies, as one sum of counts.
    QStringList kolonlar;
    for (const char* a : {"listefiyat", "birimfiyat", "tutar", "toptutar"})
        for (const char* p : {"tl_", "usd_", "eur_", "gbp_"})
            kolonlar << QStringLiteral("count(%1%2)").arg(QLatin1String(p), QLatin1String(a));
    // count(column) skips nulls, so a sum of 0 proves that all sixteen columns are null. A stored
    // 0.00 would be counted and fail the test.
    EXPECT_EQ(deger(QStringLiteral("select %1 from sss_hr_detperakendedegisim").arg(kolonlar.join(F(" + ")))).toInt(), 0);
    const QStringList satirlar = fis(15);
    ASSERT_EQ(satirlar.size(), 2);
    // Just the account, side, amount and TL part are compared. The foreign amounts after them are
    // left open here.
    EXPECT_TRUE(satirlar[0].startsWith(F("600.01.00001 A 100 100 "))) << satirlar[0].toStdString();
    EXPECT_TRUE(satirlar[1].startsWith(F("125.01.00007 B 100 100 "))) << satirlar[1].toStdString();
    EXPECT_EQ(fis(16).size(), 2);
}

// Saving also updates the customer's own card with what stands in the form, including the document
// date, while the account link and the active flag keep their values.
TEST_F(DegisimKayitTest, TheSaveWritesTheCustomerFieldsBackToTheRetailCardButNeverItsAccount)
{
    musteri();
    // The fields are typed after musteri(), so that its card lookup cannot overwrite them.
    form->ed_musteri->setText(QStringLiteral("AYŞE YILMAZ KAYA"));
    form->ed_tcno->setText(F("12345678901"));
    form->ed_yetkili->setText(QStringLiteral("AYŞE"));
    form->ed_telefon->setText(F("0212 555 11 22"));
    form->ed_cep->setText(F("0532 111 22 33"));
    form->ed_mail->setText(F("ayse@ornek.com.tr"));
    form->ed_ilce->setText(QStringLiteral("KADIKÖY"));
    form->ed_il->setText(QStringLiteral("İSTANBUL"));
    satirEkle(0, "A8", 1, 75);
    form->RbPesin->setChecked(true);
    nakit(75);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "select unvan, tcno, yetkili, tel1, cep1, mail, ilce, il, aktif, onmhshesapno, tarih, tel2, fax "
        "from om_kr_musteri where kartno = '000007'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("AYŞE YILMAZ KAYA"));
    EXPECT_EQ(q.value(1).toString(), F("12345678901"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("AYŞE"));
    EXPECT_EQ(q.value(3).toString(), F("0212 555 11 22"));
    EXPECT_EQ(q.value(4).toString(), F("0532 111 22 33"));
    EXPECT_EQ(q.value(5).toString(), F("ayse@ornek.com.tr"));
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("KADIKÖY"));
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("İSTANBUL"));
    EXPECT_EQ(q.value(8).toInt(), 1);
    EXPECT_EQ(q.value(9).toString(), F("125.01.00007"));
    EXPECT_EQ(q.value(10).toDate(), fmt::strToDate(form->DTarih->text()));
    // The card's date takes the document date shown in the form, so the comparison uses the form's
    // text and not the clock.
    EXPECT_EQ(q.value(11).toString(), QString());
    // A null QString compares equal to an empty one, so this accepts both NULL and an empty text
    // in the column.
    EXPECT_EQ(q.value(12).toString(), QString());
}

// The card update must not share the fate of the exchange: when it fails, the user gets a message,
// and the header and the cash receipt remain stored.
TEST_F(DegisimKayitTest, AFailingCustomerCardUpdateIsReportedAndTheExchangeStays)
{
    exec(QStringLiteral("create exception e_test_musteri 'müşteri kartı kilitli'"));
    // Created after SetUp has run its own update on this table, since the trigger makes any later
    // update of a customer card fail.
    exec(QStringLiteral("create trigger t_test_musteri for om_kr_musteri before update as begin "
                        "exception e_test_musteri; end"));
    const QString unvan = deger(QStringLiteral("select unvan from om_kr_musteri where kartno = '000007'")).toString();
    musteri();
    form->ed_musteri->setText(QStringLiteral("BAŞKA AD"));
    satirEkle(0, "A8", 1, 75);
    form->RbPesin->setChecked(true);
    nakit(75);
    form->BtnKaydet->click();
    // The save still counts as successful, so the form goes to Gozat despite the message.
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    // All messages are searched, because the warning need not be the last one shown.
    EXPECT_TRUE(script.shown().join(F("|")).contains(QStringLiteral("Müşteri kartı güncellenemedi.\nEDatabaseError ... ")));
    EXPECT_TRUE(script.shown().join(F("|")).contains(F("E_TEST_MUSTERI")));
    EXPECT_EQ(say("sss_hr_basperakendedegisim"), 1);
    EXPECT_EQ(say("om_hr_baskasatahsil"), 1);
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_musteri where kartno = '000007'")).toString(), unvan);
}

// Here the failure hits the return header, inside the main save, so everything written for the
// exchange has to be rolled back with it.
TEST_F(DegisimKayitTest, AFailedWriteLeavesNothingAndKeepsTheForm)
{
    exec(QStringLiteral("create exception e_test_iade 'iade başlığı yazılamadı'"));
    exec(QStringLiteral("create trigger t_test_iade for sss_hr_basperakendeiade before insert as begin "
                        "exception e_test_iade; end"));
    musteri();
    satirEkle(0, "A8", 1, 75);
    satirEkle(1, "C18", 1, 35);
    form->RbPesin->setChecked(true);
    nakit(40);
    form->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamalanamadı!\n")));
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("iade başlığı yazılamadı")));
    // The form stays in Ekle with its lines and its cash amount, so the user can press save again
    // without typing anything anew.
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_EQ(form->mtDegisim->rowCount(), 1);
    EXPECT_EQ(form->ed_KasaTutar->text(), F("40"));
    for (const char* tablo : {"sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim", "sss_hr_detperakendeiade",
                              "om_hr_basfis", "om_hr_baskasatahsil"})
        EXPECT_EQ(say(tablo), 0) << tablo;
    // The counters are rolled back too. Numbers drawn before the failure would otherwise leave
    // gaps in the exchanges, vouchers and receipts.
    for (const auto& [ad, v] : {std::pair{"PerakendeHareketNo", 7}, {"OnMhsFis", 14}, {"KasaIslemNo", 39}})
        EXPECT_EQ(sayacDegeri(ad), v) << ad;
}

// Delete is a mark on the two headers, while vouchers, receipt and instalments are really removed.
// The lines stay readable under the marked headers.
TEST_F(DegisimKayitTest, DeletingMarksBothHeadersAndRemovesTheMoneyButKeepsTheLines)
{
    musteri();
    satirEkle(0, "A8", 1, 75);
    satirEkle(1, "C18", 1, 35);
    form->RbPesin->setChecked(true);
    nakit(40);
    // Gives the exchange card number 501 with an amount of 0: the header then knows the number,
    // but the save writes no further voucher for it.
    form->Ed_KKIslemNo[0]->setText(F("501"));
    form->Ed_PosNo[0]->setText(F("001"));
    form->Ed_PosNoExit(0);
    form->Ed_KKTutar[0]->setText(F("0"));
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    ASSERT_EQ(say("om_hr_basfis"), 2);
    // The instalments are inserted by hand, one under the exchange's number 501 and one under the
    // foreign number 777, to show that the delete goes by number.
    insert(F("om_hr_detkkodemeperakende"), {{F("islemno"), F("501")}, {F("taksitno"), 1}, {F("tutar"), 1.0}});
    insert(F("om_hr_detkkodemeperakende"), {{F("islemno"), F("777")}, {F("taksitno"), 1}, {F("tutar"), 1.0}});
    // Answers for the confirmation are queued before the click. With No, the exchange must stay
    // unmarked.
    script.answer(DlgButton::No);
    form->BtnSil->click();
    EXPECT_EQ(deger(QStringLiteral("select silindi from sss_hr_basperakendedegisim")).toInt(), 0);
    script.answer(DlgButton::Yes);
    form->BtnSil->click();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(deger(QStringLiteral("select silindi from sss_hr_basperakendedegisim")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("select silindi from sss_hr_basperakendeiade")).toInt(), 1);
    for (const char* tablo : {"om_hr_basfis", "om_hr_detfis", "om_hr_baskasatahsil", "om_hr_detkasatahsil"})
        EXPECT_EQ(say(tablo), 0) << tablo;
    // only the exchange's own card number's instalments go
    EXPECT_EQ(deger(QStringLiteral("select list(islemno) from om_hr_detkkodemeperakende")).toString(), F("777"));
    EXPECT_EQ(say("sss_hr_detperakendedegisim"), 1);
    EXPECT_EQ(say("sss_hr_detperakendeiade"), 1);
    // The log lists the exchange header, the return header and then the cash receipt. The removed
    // vouchers do not appear in it.
    EXPECT_EQ(silinenler(), F("SSS_HR_BASPERAKENDEDEGISIM 8,SSS_HR_BASPERAKENDEIADE 8,OM_HR_BASKASATAHSIL 40"));
}

TEST_F(DegisimKayitTest, DeletingOneWithoutCashLogsOnlyTheTwoHeaders)
{
    musteri();
    // The difference of 0.50 is small enough to save without a payment, so there is no receipt
    // that could be logged on delete.
    satirEkle(0, "A8", 1, 250.50);
    satirEkle(1, "C18", 1, 250);
    form->RbPesin->setChecked(true);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    script.answer(DlgButton::Yes);
    form->BtnSil->click();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(silinenler(), F("SSS_HR_BASPERAKENDEDEGISIM 8,SSS_HR_BASPERAKENDEIADE 8"));
    // One comma means two different values, so the two log rows each have a number of their own.
    EXPECT_EQ(deger(QStringLiteral("select list(distinct zhareketno) from silinenkayitlar")).toString().count(u','), 1);
}

// Sale 500 less return 150 leaves 350, paid as 100 cash and 250 by card. The second payment brings
// the rest to zero and starts the save without BtnKaydet.
TEST_F(DegisimKayitTest, ThePaymentBoxTakesCashAndACardAndSavesWhenNothingIsLeft)
{
    musteri();
    satirEkle(0, "A8", 1, 500);
    satirEkle(1, "C18", 1, 150);
    form->Ed_KasaNo->setText(F("100.01.00001"));
    form->ed_KasaParaBirimi->setCurrentIndex(0);
    // click() is needed here because setChecked() does not emit clicked(). The tests that fill the
    // cash fields directly use setChecked().
    form->RbPesin->click();
    EXPECT_EQ(form->EdTutar->text(), F("350,00"));
    EXPECT_EQ(form->EdKalan->text(), F("350,00"));
    EXPECT_EQ(form->EdAlinan->text(), F("350,00"));
    form->EdAlinan->setText(F("100"));
    // The signal is emitted directly in place of a mouse click. The amount in EdAlinan moves into
    // the cash field, and the rest falls from 350 to 250.
    emit qobject_cast<TiklanirResim*>(form->img7)->clicked();
    EXPECT_EQ(form->ed_KasaTutar->text(), F("100,00"));
    EXPECT_EQ(form->EdKalan->text(), F("250,00"));
    EXPECT_EQ(form->EdToplam->text(), F("100,00"));
    // The card number is drawn when the device is clicked, so its counter has to exist before
    // that.
    sayac("PerakendeKKIslemNo", 300);
    form->img[0]->setToolTip(F("001"));   // the user's first device
    form->EdAlinan->setText(F("250"));
    form->EdTaksit->setText(F("2"));
    emit qobject_cast<TiklanirResim*>(form->img[0])->clicked();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select tutar from om_hr_detkasatahsil")).toDouble(), 100);
    // Cash and card are debited on separate accounts, and the customer is credited once with the
    // sum: 100 + 250 = 350.
    EXPECT_EQ(fis(16), (QStringList{F("100.01.00001 B 100 100 3.3333 2.6316"), F("108.01.00001 B 250 250 8.3333 6.5789"),
                                    F("125.01.00007 A 350 350 11.6667 9.2105")}));
    EXPECT_EQ(deger(QStringLiteral("select kk_islemno from sss_hr_basperakendedegisim")).toString(), F("301"));
    EXPECT_EQ(deger(QStringLiteral("select count(*) from om_hr_detkkodemeperakende where islemno = '301' and tutar = 125"))
                  .toInt(),
              2);
}

// The index passed to imgClick is the device, not the payment slot: the same device fills slots 0,
// 1 and 2 in turn, and a further payment is refused.
TEST_F(DegisimKayitTest, EveryCardPaymentDrawsItsOwnNumberAndAFourthTakesNothing)
{
    satirEkle(0, "A8", 1, 1000);
    form->RbPesin->click();
    form->img[0]->setToolTip(F("001"));
    sayac("PerakendeKKIslemNo", 300);
    const auto kart = [&](const char* alinan, const char* taksit) {
        form->EdAlinan->setText(QLatin1String(alinan));
        form->EdTaksit->setText(QLatin1String(taksit));
        form->imgClick(0);
    };
    // The refused instalment count must leave no trace: no card number is drawn, and the full 1000
    // stays open.
    kart("200", "2,5");   // no whole number: nothing
    EXPECT_TRUE(form->Ed_KKIslemNo[0]->text().isEmpty());
    EXPECT_EQ(form->EdKalan->text(), F("1000,00"));
    kart("200", "3");
    EXPECT_EQ(form->Ed_KKIslemNo[0]->text(), F("301"));
    EXPECT_EQ(form->Ed_KKPortFoyNo[0]->text(), F("108.01.00001"));
    ASSERT_EQ(form->mt_DetKKOdeme->rowCount(), 3);
    // 200 / 3 is rounded to 66.67, and the last instalment takes what is left: 200 - 2 x 66.67 =
    // 66.66, so the three add up to 200 exactly.
    QStringList taksitler;
    for (int r = 0; r < 3; ++r)
        taksitler << QString::number(form->mt_DetKKOdeme->value(r, F("Tutar")).toDouble());
    EXPECT_EQ(taksitler, (QStringList{F("66.67"), F("66.67"), F("66.66")}));
    // The second instalment falls due one month after the database date.
    EXPECT_EQ(form->mt_DetKKOdeme->value(1, F("Vade")).toDate(), TDm::BirAyArtir(TDm::GetSqlDate()));
    // The next number must be 311 and not 302, so it is read from the counter at each payment and
    // not continued from the last one in the form.
    sayac("PerakendeKKIslemNo", 310);   // another till drew meanwhile
    kart("100", "1");
    EXPECT_EQ(form->Ed_KKIslemNo[1]->text(), F("311"));
    kart("100", "1");
    EXPECT_EQ(form->Ed_KKIslemNo[2]->text(), F("312"));
    kart("100", "1");
    EXPECT_EQ(script.lastShown(), QStringLiteral("Üç kredi kartı ödemesi alındı; dördüncü ödeme alınamaz."));
    // 1000 - 200 - 100 - 100 = 600. Had the refused payment been counted, 500 would be left.
    EXPECT_EQ(form->EdKalan->text(), F("600,00"));
    EXPECT_EQ(form->EdToplam->text(), F("400,00"));
    // choosing the payment type again starts the payments over
    form->RbPesin->click();
    // The button was already checked, so it is the click itself that empties all three slots, not
    // a change of state.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(form->Ed_KKIslemNo[i]->text().isEmpty());
        EXPECT_TRUE(form->Ed_KKTutar[i]->text().isEmpty());
        EXPECT_TRUE(form->Ed_PosNo[i]->text().isEmpty());
    }
    EXPECT_EQ(form->mt_DetKKOdeme->rowCount(), 0);
    EXPECT_EQ(form->EdToplam->text(), F("0"));
    EXPECT_EQ(sayacDegeri("PerakendeKKIslemNo"), 312);   // numbers taken are not given back
}

// Each change keeps number 8 and the id but writes new money documents: vouchers 15,16 become
// 17,18 and then 19,20, while receipt 40 becomes 41 and then 42.
TEST_F(DegisimKayitTest, AChangeRebuildsUnderTheSameNumberAndIdAndReplacesTheMoneyDocuments)
{
    musteri();
    satirEkle(0, "A8", 1, 75);
    satirEkle(1, "C18", 1, 35);
    form->RbPesin->setChecked(true);
    nakit(40);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    const QString id = deger(QStringLiteral("select id from sss_hr_basperakendedegisim")).toString();
    const auto b = [&](const char* kolon) {
        return deger(QStringLiteral("select %1 from sss_hr_basperakendedegisim where hareketno = 8").arg(QLatin1String(kolon)));
    };
    // Two rounds show that the second change replaces the documents of the first one, and not just
    // those of the original save.
    for (int tur = 0; tur < 2; ++tur) {
        form->BtnDegistir->click();
        ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Degistir);
        form->BtnKaydet->click();
        ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    }
    EXPECT_EQ(b("id").toString(), id);
    EXPECT_EQ(b("onmhsfisno").toString(), F("19,20"));
    EXPECT_EQ(b("onmhskasano").toString(), F("42"));
    EXPECT_EQ(b("syskullanici").toString(), F("Talvo"));
    EXPECT_FALSE(b("sysupdtarih").isNull());
    // The replaced vouchers and receipt are gone, so the counts are the same as after a single
    // save.
    EXPECT_EQ(say("om_hr_basfis"), 2);
    EXPECT_EQ(say("om_hr_baskasatahsil"), 1);
    EXPECT_EQ(say("sss_hr_detperakendedegisim"), 1);
    EXPECT_EQ(say("sss_hr_detperakendeiade"), 1);
    EXPECT_EQ(deger(QStringLiteral("select id from sss_hr_basperakendeiade where hareketno = 8")).toString(), id);
    // One sale line and one return line, each with its customer line, make four.
    EXPECT_EQ(fis(19).size(), 4);
    // each change logs the cash receipt it replaced
    EXPECT_EQ(silinenler(), F("OM_HR_BASKASATAHSIL 40,OM_HR_BASKASATAHSIL 41"));
    // without cash the old receipt goes and the header keeps no desk document
    form->BtnDegistir->click();
    form->ed_KasaTutar->setText(F("0"));
    form->Ed_KasaNo->clear();
    script.clearShown();
    form->BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Ödeme bilgileri girilmeli"));   // 40 still to settle
    // Lowering the cash price to 35 makes sale and return equal. The edit has to recalculate the
    // line, otherwise the save would still see 40 open.
    form->mtSatis->setValue(0, F("BCode"), 35.0);
    form->BtnKaydet->click();
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat) << script.shown().join(F("|")).toStdString();
    EXPECT_TRUE(b("onmhskasano").toString().isEmpty());
    EXPECT_EQ(say("om_hr_baskasatahsil"), 0);
    EXPECT_TRUE(silinenler().endsWith(F(",OM_HR_BASKASATAHSIL 42")));
    // With nothing to pay there is just the goods voucher left.
    EXPECT_EQ(say("om_hr_basfis"), 1);
    // deleted meanwhile elsewhere: the change writes nothing
    form->BtnDegistir->click();
    // Marks the exchange as deleted after the form has entered the change, the way a second
    // workstation could.
    exec(QStringLiteral("update sss_hr_basperakendedegisim set silindi = 1"));
    const QString fisler = b("onmhsfisno").toString();
    form->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamalanamadı!")));
    // The form stays in Degistir with its contents, as after any failed save.
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(b("onmhsfisno").toString(), fisler);
    EXPECT_EQ(say("om_hr_basfis"), 1);
    // The three entries are receipts 40, 41 and 42. The refused change has added none.
    EXPECT_EQ(say("silinenkayitlar"), 3);
}

} // namespace
