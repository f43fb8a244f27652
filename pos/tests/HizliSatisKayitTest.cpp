/*
 * Sells through the till as a cashier would and compares the stored sale, vouchers, receipts,
 * instalments and counters with amounts worked out by hand. A sale goes from scanned lines to a
 * payment plan to payments; once nothing is left to pay, the till saves by itself and moves from
 * Ekle to Gozat. Two vouchers result: one books goods against the customer, the other the money
 * received. Further cases cover change, card limits, editing a saved sale, refusals and a failed
 * write. Amounts rest on the fixture's prices and its rates of 30, 33 and 38.
 */
#include "pos/tests/HizliSatisKayitFixture.h"

#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "pos/HizliSatis.h"
#include "pos/HizliSatisDialoglari.h"
#include "shell/BaseForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Two S1 at 120 and one S2 at 60 make 300, paid by card in three instalments of 100.
TEST_F(SaleSaveTest, InstallmentPlanCardSaleWritesLinesInstalmentsAndBalancedVouchers)
{
    const QDate gun(2025, 8, 31);
    // Fixed so that the due dates can be foreseen. It is set before the payment, because the
    // payment saves the sale.
    till->satis.DTarih = gun;
    tara(QStringLiteral("8690000000011"));
    // Changes the line just scanned, so it has to come before S2 is added.
    miktar(2);
    tara(QStringLiteral("8690000000028"));
    plan(1);
    // The amount to pay follows the chosen plan: 300 at installment prices, where the cash prices
    // would give 250.
    EXPECT_DOUBLE_EQ(till->satis.KalanTutar, 300);
    kart(0, 3, QStringLiteral("300,00"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    const qint64 no = 8;
    EXPECT_EQ(till->satis.HareketNo, QStringLiteral("8"));
    EXPECT_EQ(baslik(no, "odemeturu").toInt(), 1);
    EXPECT_DOUBLE_EQ(baslik(no, "kktutar").toDouble(), 300);
    EXPECT_DOUBLE_EQ(baslik(no, "nakit_tutar").toDouble(), 0);
    // The cash box and currency are stored even though no cash was taken; only the receipt number
    // stays empty.
    EXPECT_EQ(baslik(no, "nakit_kasano").toString(), kKasa);
    EXPECT_EQ(baslik(no, "nakit_parabirimi").toString(), QStringLiteral("TL"));
    EXPECT_TRUE(baslik(no, "onmhskasano").toString().isEmpty());
    EXPECT_EQ(baslik(no, "onmhshesapno").toString(), kMusteri);
    EXPECT_EQ(baslik(no, "onmhsfisno").toString(), QStringLiteral("15,16"));
    EXPECT_EQ(baslik(no, "pos_no").toString(), QStringLiteral("001"));
    EXPECT_EQ(baslik(no, "kk_portfoyno").toString(), QStringLiteral("108.01.00001"));
    EXPECT_EQ(baslik(no, "fb_musterikartno").toString(), QStringLiteral("M000050"));

    SqlQuery l = dm.DbBaglanti.query(QStringLiteral(
        "select toptutar, listefiyat, tutar, tl_listefiyat, id from sss_hr_detperakende where hareketno = 8 order by sirano"));
    l.exec();
    // Per line: total and unit price of the plan, then total and unit price in cash. For two S1
    // that is 240 and 120 against 200 and 100.
    const double beklenen[][4] = {{240, 120, 200, 100}, {60, 60, 50, 50}};
    for (const auto& b : beklenen) {
        ASSERT_TRUE(l.next());
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(l.value(i).toDouble(), b[i]) << i;
        // Lines repeat the id of their header, so it is not unique within the line table.
        EXPECT_EQ(l.value(4).toString(), baslik(no, "id").toString());
    }
    EXPECT_FALSE(l.next());

    const QString islem = baslik(no, "kk_islemno").toString();
    EXPECT_EQ(islem, QStringLiteral("1"));
    SqlQuery t = dm.DbBaglanti.query(
        QStringLiteral("select vade, tutar from om_hr_detkkodemeperakende where islemno = :i order by taksitno"));
    t.bind(QStringLiteral("i"), islem).exec();
    // The first instalment falls on the sale date, the later ones on the 28th of the following
    // months, even in October, which has 31 days.
    for (const QDate& vade : {gun, QDate(2025, 9, 28), QDate(2025, 10, 28)}) {
        ASSERT_TRUE(t.next());
        EXPECT_EQ(t.value(0).toDate(), vade);
        EXPECT_DOUBLE_EQ(t.value(1).toDouble(), 100);
    }
    EXPECT_FALSE(t.next());

    // Income is credited per account, 240 and 60, and the customer is debited for the sum, so both
    // sides reach 300.
    EXPECT_EQ(fis(15), (QStringList{QStringLiteral("600.01.00001 A 240 240 8.0000 TL"),
                                    QStringLiteral("600.01.00002 A 60 60 2.0000 TL"),
                                    QStringLiteral("120.01.00050 B 300 300 10.0000 TL")}));
    // The card money is debited to the device's portfolio account, and the credit brings the
    // customer back to zero.
    EXPECT_EQ(fis(16), (QStringList{QStringLiteral("108.01.00001 B 300 300 10.0000 TL"),
                                    QStringLiteral("120.01.00050 A 300 300 10.0000 TL")}));
    // Both voucher headers must point back to sale 8 through originid, which is compared as text.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_basfis where hareketno in (15, 16) and origintablo = "
                                 "'PERAKENDE' and origintip = 'PERAKENDESATIS' and ttm = 'MAHSUP' and drm = '2' "
                                 "and gunlukfisno = 0 and originid = '8'")),
              2);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_baskasatahsil")), 0);
    // Just two numbers were drawn, 15 and 16, so a save without cash leaves no gap in the voucher
    // numbers.
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 16);
}

TEST_F(SaleSaveTest, CashSaleConvertsLinesAndWritesOneCashReceiptAndTheSettings)
{
    tara(QStringLiteral("8690000000035"));
    // Assigned before nakit, since paying the full 330 saves immediately and later changes would
    // miss the row.
    till->satis.Plasiyer = QStringLiteral("P1");
    till->satis.Kasiyer = QStringLiteral("K1");
    plan(0);
    nakit(QStringLiteral("330"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    SqlQuery l = dm.DbBaglanti.query(QStringLiteral(
        "select tl_tutar, usd_tutar, eur_tutar, gbp_tutar, tl_toptutar, gbp_birimfiyat from sss_hr_detperakende "
        "where hareketno = 8"));
    l.exec();
    ASSERT_TRUE(l.next());
    EXPECT_DOUBLE_EQ(l.value(0).toDouble(), 330);
    // 330 is 11 USD at 30 and 10 EUR at 33, both exact; GBP at 38 is not, hence the tolerance
    // below.
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 11);
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 10);
    EXPECT_NEAR(l.value(3).toDouble(), 8.6842105263, 1e-9);
    EXPECT_NEAR(l.value(5).toDouble(), 330.0 / 38, 1e-9);
    EXPECT_EQ(fis(15), (QStringList{QStringLiteral("600.01.00001 A 330 330 11.0000 TL"),
                                    QStringLiteral("120.01.00050 B 330 330 11.0000 TL")}));
    EXPECT_EQ(fis(16), (QStringList{QStringLiteral("100.01.00001 B 330 330 11.0000 TL"),
                                    QStringLiteral("120.01.00050 A 330 330 11.0000 TL")}));
    // The voucher line must carry the same GBP amount as the sale line, not one rounded on its way
    // there.
    EXPECT_NEAR(deger(QStringLiteral("select alacaktutargbp from om_hr_detfis where hareketno = 15 and sirano = 1"))
                    .toDouble(),
                8.6842105263, 1e-9);
    // The sale header keeps the number of its cash receipt, 40, which the next query uses to find
    // it.
    EXPECT_EQ(baslik(8, "onmhskasano").toString(), QStringLiteral("40"));
    SqlQuery k = dm.DbBaglanti.query(QStringLiteral(
        "select b.id, b.kasano, b.ht, b.shn, b.drm, b.link_onmhsfisno, b.kayit_form, b.parabirimi, d.hesapno, d.tutar "
        "from om_hr_baskasatahsil b join om_hr_detkasatahsil d on d.hareketno = b.hareketno where b.hareketno = 40"));
    k.exec();
    ASSERT_TRUE(k.next());
    // Receipt and sale share one id, although they live in different tables and have different
    // numbers.
    EXPECT_EQ(k.value(0).toString(), baslik(8, "id").toString());
    EXPECT_EQ(k.value(1).toString(), kKasa);
    EXPECT_EQ(k.value(2).toInt(), 0);
    EXPECT_EQ(k.value(3).toInt(), -1);
    EXPECT_EQ(k.value(4).toString(), QStringLiteral("2"));
    EXPECT_EQ(k.value(5).toString(), QStringLiteral("0"));
    EXPECT_EQ(k.value(6).toInt(), 261000);
    EXPECT_EQ(k.value(7).toString(), QStringLiteral("TL"));
    // The receipt names the customer card, whereas the voucher uses the card's ledger account
    // 120.01.00050.
    EXPECT_EQ(k.value(8).toString(), QStringLiteral("M000050"));
    EXPECT_DOUBLE_EQ(k.value(9).toDouble(), 330);
    EXPECT_FALSE(k.next());
    // the cash receipt posts nothing of its own
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_basfis")), 2);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_carihareket")), 0);

    // Read only after the save, which is when the last used choices have reached the ini file.
    const IniFile ini(formsIniPath());
    const auto ayar = [&](const char* k) { return ini.readString(QStringLiteral("Perakende"), QLatin1String(k)); };
    EXPECT_EQ(ayar("DepoKod"), QStringLiteral("D1"));
    EXPECT_EQ(ayar("ParaBirimi"), QStringLiteral("TL"));
    EXPECT_EQ(ayar("KasaNo"), kKasa);
    EXPECT_EQ(ayar("Plasiyer"), QStringLiteral("P1"));
    EXPECT_EQ(ayar("Kasiyer"), QStringLiteral("K1"));
    EXPECT_EQ(ayar("CariNo"), QStringLiteral("M000050"));
    EXPECT_EQ(ayar("KasaPB"), QStringLiteral("TL"));
}

// Two S2 cost 100; 50 is paid, a third S2 brings the rest to 100, and 120 in cash then gives 20
// back.
TEST_F(SaleSaveTest, CashBooksOnlyWhatIsStillToPayAndShowsTheChange)
{
    tara(QStringLiteral("8690000000028"));
    miktar(2);
    plan(0);
    nakit(QStringLiteral("50"));
    EXPECT_EQ(till->LblKalanTutar->text(), QStringLiteral("50,00"));
    // A part payment does not save: the till stays in add mode and still accepts lines.
    EXPECT_EQ(till->glbDurum, TFBaseHareket::Ekle);
    tara(QStringLiteral("8690000000028"));
    // The new line raises the rest by its own 50 while the earlier payment is kept.
    EXPECT_DOUBLE_EQ(till->satis.KalanTutar, 100);
    nakit(QStringLiteral("120"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(script.shown().contains(QStringLiteral("Para Üstü : 20,00")));
    // Booked are 50 and 100, not the 170 handed over. Both payments end up in a single receipt
    // row.
    EXPECT_DOUBLE_EQ(baslik(8, "nakit_tutar").toDouble(), 150);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select tutar from om_hr_detkasatahsil")).toDouble(), 150);
    EXPECT_EQ(fis(16).first(), QStringLiteral("100.01.00001 B 150 150 5.0000 TL"));
}

TEST_F(SaleSaveTest, EachCardPaymentDrawsItsOwnNumberAndAFourthIsRefused)
{
    tara(QStringLiteral("8690000000035"));
    plan(0);
    kart(0, 1, QStringLiteral("400"));   // more than is still to pay: a card gives no change
    EXPECT_EQ(script.lastShown(), QStringLiteral("Kart ile kalan tutardan fazla ödeme alınamaz! Kalan: 330,00"));
    // The refused card must not draw a number; the counter still reads 0.
    EXPECT_EQ(sayacDegeri("PerakendeKKIslemNo"), 0);
    kart(0, 1, QStringLiteral("100"));
    // another till draws a number meanwhile
    dm.writeTransaction([&] { dm.HareketNoAl(QStringLiteral("PerakendeKKIslemNo")); });
    // The other till has taken 2, so this payment gets 3. Numbers are drawn per payment and cannot
    // be worked out from the first one.
    kart(1, 1, QStringLiteral("100"));
    kart(1, 1, QStringLiteral("20"));
    EXPECT_EQ(till->satis.kart[0].islemNo, QStringLiteral("1"));
    EXPECT_EQ(till->satis.kart[1].islemNo, QStringLiteral("3"));
    EXPECT_EQ(till->satis.kart[1].portfoyNo, QStringLiteral("108.01.00002"));
    EXPECT_EQ(till->satis.kart[2].islemNo, QStringLiteral("4"));
    // 110 is still open, so an amount of 10 would fit; the refusal comes from the number of card
    // payments alone.
    kart(0, 1, QStringLiteral("10"));
    EXPECT_EQ(script.lastShown(), QStringLiteral("Bir satışa en fazla üç kredi kartı ödemesi alınabilir!"));
    EXPECT_EQ(sayacDegeri("PerakendeKKIslemNo"), 4);
    nakit(QStringLiteral("110"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detkkodemeperakende where islemno in ('1', '3', '4')")), 3);
    // Cash comes first, then the cards in the order taken. Two payments on one device stay
    // separate lines, 100 and 20.
    EXPECT_EQ(fis(16), (QStringList{QStringLiteral("100.01.00001 B 110 110 3.6667 TL"),
                                    QStringLiteral("108.01.00001 B 100 100 3.3333 TL"),
                                    QStringLiteral("108.01.00002 B 100 100 3.3333 TL"),
                                    QStringLiteral("108.01.00002 B 20 20 0.6667 TL"),
                                    QStringLiteral("120.01.00050 A 330 330 11.0000 TL")}));

    // without a permitted device nothing is drawn
    exec(QStringLiteral("delete from kartyetkileri"));
    // A fresh till with no payments, so the missing permission is the reason for the refusal and
    // not the limit of three.
    TFHizliSatis ikinci;
    ikinci.show();
    ikinci.BtnEkleClick();
    ikinci.BtnKrediKartiClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Kullanabileceğiniz bir POS cihazı tanımlı değil!"));
    EXPECT_EQ(sayacDegeri("PerakendeKKIslemNo"), 4);
}

TEST_F(SaleSaveTest, ChangeReplacesVouchersReceiptAndInstalmentsUnderTheSameNumber)
{
    // 30 by card and 300 in cash give the first save instalment, receipt and voucher rows that the
    // change then has to replace.
    tara(QStringLiteral("8690000000035"));
    plan(0);
    kart(0, 1, QStringLiteral("30"));
    nakit(QStringLiteral("300"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    // Kept from before the change, to prove later that the row was updated and not given a new
    // identity.
    const QString id = baslik(8, "id").toString();
    const QDate olusturma = baslik(8, "systarih").toDate();
    ASSERT_EQ(baslik(8, "onmhsfisno").toString(), QStringLiteral("15,16"));
    ASSERT_EQ(baslik(8, "onmhskasano").toString(), QStringLiteral("40"));
    ASSERT_EQ(say(QStringLiteral("select count(*) from om_hr_detkkodemeperakende where islemno = '1'")), 1);

    till->BtnDegistir->click();
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Degistir);
    till->satis.DepoKod = QStringLiteral("D2");
    till->satis.KasaNo = QStringLiteral("100.01.00002");
    till->satis.ParaBirimi = QStringLiteral("TL");
    // The full 330 is due again, so the earlier card and cash payments no longer count once the
    // sale is open for change.
    nakit(QStringLiteral("330"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    // The old vouchers are deleted with their lines, not reversed, and their numbers are not used
    // again: the new ones are 17 and 18.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_basfis where hareketno in (15, 16)")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detfis where hareketno in (15, 16)")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_baskasatahsil where hareketno = 40")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detkasatahsil where hareketno = 40")), 0);
    // The new payment is cash only, so the card instalment must vanish with the old payments.
    EXPECT_EQ(say(QStringLiteral("select count(*) from om_hr_detkkodemeperakende")), 0);
    EXPECT_EQ(baslik(8, "onmhsfisno").toString(), QStringLiteral("17,18"));
    EXPECT_EQ(baslik(8, "onmhskasano").toString(), QStringLiteral("41"));
    EXPECT_EQ(deger(QStringLiteral("select parabirimi || '/' || (select cari_pb from om_hr_detkasatahsil where hareketno = 41) "
                                   "from om_hr_baskasatahsil where hareketno = 41"))
                  .toString(),
              QStringLiteral("TL/TL"));
    // Number, id and creation date survive the change; depot, cash box and the changing user are
    // rewritten.
    EXPECT_EQ(baslik(8, "id").toString(), id);
    EXPECT_EQ(baslik(8, "systarih").toDate(), olusturma);
    EXPECT_EQ(baslik(8, "sysupdkullanici").toString(), QStringLiteral("Talvo"));
    EXPECT_EQ(baslik(8, "depokod").toString(), QStringLiteral("D2"));
    EXPECT_EQ(baslik(8, "nakit_kasano").toString(), QStringLiteral("100.01.00002"));
    EXPECT_DOUBLE_EQ(baslik(8, "kktutar").toDouble(), 0);
    // Lines are replaced, not added: a second line under the same id would count as another piece
    // sold.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_detperakende where hareketno = 8 and id = '") + id + "'"), 1);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_basperakende")), 1);
}

TEST_F(SaleSaveTest, RefusalsComeInOrderAndWriteNothing)
{
    // Clears the shown messages first, so a refusal left over from the step before cannot pass for
    // the new one.
    const auto dene = [&](const QString& beklenen) {
        script.clearShown();
        till->BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), beklenen);
        EXPECT_EQ(till->glbDurum, TFBaseHareket::Ekle);
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_basperakende")), 0);
    };
    // From here on a step cures only the refusal just seen, which makes the next check in the
    // order speak up.
    dene(QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"));
    tara(QStringLiteral("8690000000035"));
    dene(QStringLiteral("Ödeme Türünü Seçemediniz!"));
    plan(0);
    dene(QStringLiteral("Ödeme bilgileri girilmeli"));
    // Set directly, because a payment through nakit would save the sale at once instead of leaving
    // it to BtnKaydet.
    till->satis.KasaTutar = 330;
    till->satis.KasaPb.clear();
    dene(QStringLiteral("Kasa ParaBirimi Giriniz!"));
    till->satis.KasaPb = QStringLiteral("TL");
    // The line was scanned with a valid account, yet the save refuses, so the account is looked up
    // again when saving.
    exec(QStringLiteral("update sss_kr_stokkart set satishesapno = null where stokkod = 'S3'"));
    dene(QStringLiteral("HesapNo Olmayan Kalemler Var!"));
    exec(QStringLiteral("update sss_kr_stokkart set satishesapno = '600.01.00001' where stokkod = 'S3'"));
    exec(QStringLiteral("update om_kr_mskart set onmhshesapno = '' where kartno = '000050'"));
    // The customer row was changed by plain SQL, so dm's customer list is filled again before the
    // next attempt.
    dm.FillCariList();
    // the refusal says what to pick
    dene(QStringLiteral("Ön Muhasebe Hesabı boş olamaz\nM000050 müşterisinin ön muhasebe hesabı yok: \"Müşteri\" ile "
                        "hesabı olan bir müşteri seçin ya da cari kartında HesapNo giriniz."));
    // With no customer at all the first line of the message stays the same, but the advice after
    // it differs.
    till->satis.CariNo.clear();
    dene(QStringLiteral("Ön Muhasebe Hesabı boş olamaz\nMüşteri seçiniz: \"Müşteri\" ile kayıtlı bir müşteri seçin ya da "
                        "\"Yeni Müşteri\" ile açın. Her yeni satışa gelen müşteri, kişisel tercihlerdeki \"Varsayılan "
                        "Satış Müşteri\"dir."));
}

TEST_F(SaleSaveTest, AFailedWriteRollsEverythingBackAndKeepsTheReceipt)
{
    // The exception has to exist before the trigger that raises it can be created.
    exec(QStringLiteral("create exception e_test_hata 'zorla hata'"));
    // Fails only for the description HATA, so the same receipt can be saved later without dropping
    // the trigger.
    exec(QStringLiteral("create trigger t_test_hata for sss_hr_basperakende before insert as begin "
                        "if (new.aciklama = 'HATA') then exception e_test_hata; end"));
    tara(QStringLiteral("8690000000035"));
    till->satis.Aciklama = QStringLiteral("HATA");
    plan(0);
    nakit(QStringLiteral("330"));
    ASSERT_FALSE(script.shown().isEmpty());
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamalanamadı!\n"))) << script.lastShown().toStdString();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("zorla hata")));
    EXPECT_EQ(till->glbDurum, TFBaseHareket::Ekle);
    // The receipt in memory outlives the rollback with its line and its payment, so the cashier
    // need not enter them again.
    EXPECT_EQ(till->satis.mtSatis.rowCount(), 1);
    EXPECT_DOUBLE_EQ(till->satis.KasaTutar, 330);
    // The counters are ordinary rows in referanslar, so the rollback restores them too and the
    // failed save leaves no gap in the numbers.
    for (const auto& [ad, v] : {std::pair{"PerakendeHareketNo", 7}, {"OnMhsFis", 14}, {"KasaIslemNo", 39}})
        EXPECT_EQ(sayacDegeri(ad), v) << ad;
    for (const char* tablo : {"sss_hr_basperakende", "sss_hr_detperakende", "om_hr_basfis", "om_hr_detfis",
                              "om_hr_baskasatahsil", "om_hr_detkasatahsil"})
        EXPECT_EQ(say(QStringLiteral("select count(*) from ") + QLatin1String(tablo)), 0) << tablo;

    till->satis.Aciklama = QStringLiteral("tamam");
    // Saves with the button alone: the 330 is already recorded, and paying again is not needed.
    till->BtnKaydet->click();
    EXPECT_EQ(till->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_basperakende")), 1);
    // One header and one line show that the failed attempt left nothing behind to be doubled by
    // the second.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_hr_detperakende")), 1);
}

} // namespace
