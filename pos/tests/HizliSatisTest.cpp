/*
 * Drives the quick-sale till the way a cashier would, by clicking its buttons and reading labels,
 * receipt rows and the customer display, and also checks the receipt arithmetic, the price service
 * and the keypad dialogs on their own. TillTest opens a till with two known stock cards and a
 * fresh receipt, so a scan in a test lands on a receipt in add mode. Dialogs opened by a click are
 * answered by the callback in cevap and message boxes by script, so both have to be set before the
 * click that needs them. The prices 90/110 and 60/66 come back in many expected totals.
 */
#include "pos/tests/HizliSatisFixture.h"

#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "pos/HizliSatis.h"
#include "pos/HizliSatisDialoglari.h"
#include "pos/HizliSatisEkran2.h"
#include "pos/HizliSatisService.h"
#include "products/IskontoYap.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Fixture with an open till. S1 costs 90 in cash and 110 in installments, S2 60 and 66; these end
// up in the row's BCode and BCode2.
class TillTest : public HizliSatisTest {
protected:
    void SetUp() override
    {
        HizliSatisTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so it is asked
        // for here before the till is built on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        stok(QStringLiteral("S1"), QStringLiteral("8690000000011"), 90, 110);
        stok(QStringLiteral("S2"), QStringLiteral("8690000000028"), 60, 66);
        till = std::make_unique<TFHizliSatis>();
        till->show();
        // Scans count only in add or change mode; this click starts the receipt and gives it the
        // one empty line that the first scan fills.
        till->BtnEkle->click();
    }
    void TearDown() override
    {
        // The form goes first, while what the base fixture set up for it still exists.
        till.reset();
        HizliSatisTest::TearDown();
    }
    // Setting the text does not submit the code; the click on BtnGiris does.
    void tara(const QString& kod)
    {
        till->EdtBarkodNo->setText(kod);
        till->BtnGiris->click();
    }
    // ad must be the object name of a QLabel on the form, since the pointer from findChild is used
    // directly.
    QString etiket(const char* ad) { return till->findChild<QLabel*>(QLatin1String(ad))->text(); }
    // r counts from 0, while the SiraNo shown in the row counts from 1.
    QVariant satir(int r, const char* alan) { return till->satis.mtSatis.value(r, QLatin1String(alan)); }
    // answers the payment-type dialog with "Peşin" (0) or "Taksit" (1)
    std::function<int(QDialog*)> plan(int secim, std::function<int(QDialog*)> sonra = {})
    {
        // Both values are captured by copy because the callback runs after plan has returned. A
        // dialog other than the payment-type one goes to sonra, or is rejected when sonra is
        // empty, so an unexpected dialog cannot count as confirmed.
        return [secim, sonra](QDialog* d) {
            if (auto* o = qobject_cast<TFHizliSatisOdemeTuru*>(d)) {
                o->LstOdemeTuru->setCurrentRow(secim);
                o->BtnTamam->click();
                return int(QDialog::Accepted);
            }
            return sonra ? sonra(d) : int(QDialog::Rejected);
        };
    }
    // Types yazi into the amount keypad and confirms. It returns the dialog's own result rather
    // than a fixed Accepted, so an entry the keypad refuses reaches the till as refused.
    static std::function<int(QDialog*)> tutarGir(const QString& yazi)
    {
        return [yazi](QDialog* d) {
            auto* t = qobject_cast<TFHizliSatisTutar*>(d);
            if (!t)
                return int(QDialog::Rejected);
            t->EdtTutar->setText(yazi);
            t->BtnGiris->click();
            return t->result();
        };
    }

    std::unique_ptr<TFHizliSatis> till;
};

TEST_F(TillTest, NewReceiptShowsZerosDefaultCustomerAndOneEmptyLine)
{
    for (const char* ad : {"LblDegisimTutar", "LblMusteriIskonto", "LblToplam", "LblIndirimKarti", "lblMiktar",
                           "LblNetTutar"})
        EXPECT_EQ(etiket(ad), QStringLiteral("0,00")) << ad;
    EXPECT_EQ(etiket("LblMusteriKodu"), QStringLiteral("M000050"));
    EXPECT_EQ(etiket("lblFaturaAdres"), QStringLiteral("PERAKENDE MÜŞTERİ"));
    EXPECT_EQ(till->satis.DTarih, TDm::GetSqlDate());
    EXPECT_DOUBLE_EQ(till->satis.IslemKurUsd, 30);
    EXPECT_DOUBLE_EQ(till->satis.IslemKurGbp, 38);
    // ASSERT rather than EXPECT, because the next check reads row 0.
    ASSERT_EQ(till->satis.mtSatis.rowCount(), 1);
    EXPECT_TRUE(satir(0, "StokKod").toString().isEmpty());
}

TEST_F(TillTest, EachScanIsANewLineOfOneAndTheEmptyLineIsReused)
{
    tara(QStringLiteral("8690000000011"));
    // Still one row: the scan filled the empty line from the new receipt instead of adding a
    // second one.
    ASSERT_EQ(till->satis.mtSatis.rowCount(), 1);
    EXPECT_EQ(satir(0, "StokKod").toString(), QStringLiteral("S1"));
    EXPECT_EQ(satir(0, "SiraNo").toInt(), 1);
    EXPECT_DOUBLE_EQ(satir(0, "BCode").toDouble(), 90);
    EXPECT_DOUBLE_EQ(satir(0, "BCode2").toDouble(), 110);
    // No picture is given for the card, and the row then points to resimler/bos.jpg. Only the end
    // of the path is compared, so the folder in front may vary.
    EXPECT_TRUE(satir(0, "Resim").toString().endsWith(QStringLiteral("resimler/bos.jpg")));

    // The same barcode again gives a second row with quantity 1 and leaves the first at 1; lines
    // are not merged. The quantity label adds them up: 1 + 1 = 2,00.
    tara(QStringLiteral("8690000000011"));
    ASSERT_EQ(till->satis.mtSatis.rowCount(), 2);
    EXPECT_EQ(satir(1, "SiraNo").toInt(), 2);
    EXPECT_DOUBLE_EQ(satir(0, "Miktar").toDouble(), 1);
    EXPECT_DOUBLE_EQ(satir(1, "Miktar").toDouble(), 1);
    EXPECT_EQ(etiket("lblMiktar"), QStringLiteral("2,00"));

    // an unknown code adds nothing and empties the field
    tara(QStringLiteral("YOKBOYLEBIRKOD"));
    EXPECT_EQ(script.lastShown(), QStringLiteral("Girilen değer geçerli değil."));
    EXPECT_TRUE(till->EdtBarkodNo->text().isEmpty());
    EXPECT_EQ(till->satis.mtSatis.rowCount(), 2);
    // after a failed scan the next one is taken
    tara(QStringLiteral("8690000000028"));
    EXPECT_EQ(till->satis.mtSatis.rowCount(), 3);
}

TEST_F(TillTest, ScansOutsideAddAndChangeModeDoNothing)
{
    // Cancelling leaves add mode and takes the empty line with it, so the ignored scan is seen as
    // 0 rows, not 1.
    till->BtnVazgec->click();
    tara(QStringLiteral("8690000000011"));
    EXPECT_EQ(till->satis.mtSatis.rowCount(), 0);
}

// Plain TEST: the receipt object does its sums without a till form or the database fixture.
TEST(HizliSatisFisiTotals, PlanDecidesThePayableColumn)
{
    HizliSatisFisi f;
    // Two lines of quantity 1, as list, cash and installment price. The column sums are 100 + 60 =
    // 160, 90 + 60 = 150 and 110 + 66 = 176.
    for (const auto& [liste, pesin, taksit] : {std::tuple{100.0, 90.0, 110.0}, {60.0, 60.0, 66.0}}) {
        const int r = f.satirEkle();
        f.mtSatis.setValue(r, QStringLiteral("StokKod"), QStringLiteral("X"));
        f.mtSatis.setValue(r, QStringLiteral("ListeFiyat"), liste);
        f.mtSatis.setValue(r, QStringLiteral("BCode"), pesin);
        f.mtSatis.setValue(r, QStringLiteral("BCode2"), taksit);
        f.miktarYaz(r, 1);
        f.satirKaydedildi(r);
    }
    struct Case {
        int pesin, taksit;
        double toplam, net;
    };
    // no plan: the list total is payable and "Toplam" keeps what it showed (0)
    for (const Case& c : {Case{0, 0, 0, 160}, Case{1, 0, 160, 150}, Case{0, 1, 176, 176}}) {
        f.Pesin = c.pesin;
        f.Taksit = c.taksit;
        f.TutarHesapla();
        EXPECT_DOUBLE_EQ(f.toplamlar.toplam, c.toplam) << c.pesin << c.taksit;
        EXPECT_DOUBLE_EQ(f.toplamlar.net, c.net) << c.pesin << c.taksit;
        // Nothing has been paid, so the remaining amount equals net.
        EXPECT_DOUBLE_EQ(f.KalanTutar, c.net);
        EXPECT_DOUBLE_EQ(f.toplamlar.miktar, 2);
    }
    // an exchange credit comes off the plan's amount
    f.Pesin = 1;
    f.Taksit = 0;
    // The exchange line carries 25 and 30. Under the cash plan 25 is credited, so net is 150 - 25
    // = 125.
    f.degisimYaz({DegisimSatiri{1, QStringLiteral("S9"), {}, {}, QStringLiteral("TL"), 25, 30, 25, 30, 1}});
    f.TutarHesapla();
    EXPECT_DOUBLE_EQ(f.toplamlar.degisim, 25);
    EXPECT_DOUBLE_EQ(f.toplamlar.net, 125);
}

TEST_F(TillTest, DeletingEveryLineZeroesTheTotals)
{
    tara(QStringLiteral("8690000000011"));
    tara(QStringLiteral("8690000000028"));
    // The installment plan is chosen when the list is confirmed, which makes the net 110 + 66 =
    // 176.
    cevap = plan(1);
    till->BtnListeyiOnayla->click();
    EXPECT_EQ(etiket("LblNetTutar"), QStringLiteral("176,00"));
    // Each click deletes one line. No row is selected in between, so after the first deletion the
    // remaining line must be the current one.
    till->BtnListe[11]->click();
    till->BtnListe[11]->click();
    EXPECT_EQ(till->satis.mtSatis.rowCount(), 0);
    for (const char* ad : {"LblToplam", "lblMiktar", "LblNetTutar"})
        EXPECT_EQ(etiket(ad), QStringLiteral("0,00")) << ad;
}

// Source 0 takes the number as the suffix of a price column on the stock card: "3" reads
// satisfiyat3 for cash, "2" reads taksitfiyat2 for installments. Source 1 takes it as a price list
// number and reads tl2 from that list, so list 5 gives 40 and list 6, which has no row, gives 0.
TEST_F(HizliSatisTest, PricesComeFromTheChosenColumnOrList)
{
    // satisfiyat1 holds 1 so that a fall back to the first column shows up as a wrong price
    // instead of 0.
    insert(QStringLiteral("sss_kr_stokkart"),
           {{QStringLiteral("stokkod"), QStringLiteral("S1")}, {QStringLiteral("satisfiyat3"), 75.5},
            {QStringLiteral("taksitfiyat2"), 82.0}, {QStringLiteral("satisfiyat1"), 1.0}});
    insert(QStringLiteral("sss_pr_detfiyatliste"),
           {{QStringLiteral("listeno"), 5}, {QStringLiteral("kod"), QStringLiteral("S1")}, {QStringLiteral("tl2"), 40.0}});
    HizliSatisService s(dm);
    struct Case {
        int kaynak;
        const char *pesin, *taksit;
        double beklenenPesin, beklenenTaksit;
    };
    // The settings are text. Spaces and a leading zero are accepted, so " 3 " and "02" work like 3
    // and 2; text that is not a plain number gives a price of 0, and so does the column number 9.
    for (const Case& c : {Case{0, "3", "2", 75.5, 82}, Case{1, "5", "6", 40, 0}, Case{0, "2 or 1=1", "9", 0, 0},
                          Case{1, "5 or 1=1", "x", 0, 0}, Case{0, " 3 ", "02", 75.5, 82}}) {
        const FiyatAyari a{c.kaynak, QLatin1String(c.pesin), QLatin1String(c.taksit)};
        EXPECT_DOUBLE_EQ(s.Fiyat(QStringLiteral("Pesin"), QStringLiteral("S1"), a), c.beklenenPesin) << c.pesin;
        EXPECT_DOUBLE_EQ(s.Fiyat(QStringLiteral("Taksit"), QStringLiteral("S1"), a), c.beklenenTaksit) << c.taksit;
    }
}

// Rates apply one after another to the list price, and the combined result is held to the limit.
// With limit 20, 10 and 15 give 250 * 0.9 * 0.85 = 191.25, below the floor 250 * 0.8 = 200, so the
// price becomes 200 and the message appears; 10 and 5 give 213.75 and pass. Limit 0 means no
// limit: 30 gives 175. A zero rate ends the chain, so in 10, 0, 5 the 5 is not applied and 225
// remains.
TEST_F(TillTest, DiscountIsHeldToTheUserLimit)
{
    struct Case {
        double limit;
        std::array<double, 4> oranlar;
        bool mesaj;
        double fiyat;
    };
    const Case cases[] = {{20, {10, 15, 0, 0}, true, 200},  {20, {10, 5, 0, 0}, false, 213.75},
                          {20, {25, 0, 0, 0}, true, 200},   {0, {30, 0, 0, 0}, false, 175},
                          {20, {10, 0, 5, 0}, false, 225}};
    tara(QStringLiteral("8690000000011"));
    for (const Case& c : cases) {
        // All cases reuse the one scanned line, so the list price is set again for each. It is the
        // base of the discount, not the cash price of 90.
        till->satis.mtSatis.setValue(0, QStringLiteral("ListeFiyat"), 250.0);
        dm.KullaniciIskonto = c.limit;
        // Otherwise the limit message of one case would still be found in the next, which may
        // expect none.
        script.clearShown();
        cevap = plan(0, [&](QDialog* d) {
            if (!qobject_cast<TFIskontoYap*>(d))
                return int(QDialog::Rejected);
            // The discount dialog is answered by writing its outcome straight into dm; its own
            // fields are not touched.
            dm.AraOk = true;
            dm.Iskonto1 = c.oranlar[0];
            dm.Iskonto2 = c.oranlar[1];
            dm.Iskonto3 = c.oranlar[2];
            dm.Iskonto4 = c.oranlar[3];
            return int(QDialog::Accepted);
        });
        till->BtnListe[10]->click();
        EXPECT_EQ(script.shown().contains(QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!")), c.mesaj) << c.limit;
        EXPECT_NEAR(satir(0, "BCode").toDouble(), c.fiyat, 1e-9) << c.limit << " " << c.oranlar[0];
        EXPECT_NEAR(satir(0, "Tutar").toDouble(), c.fiyat, 1e-9);
    }
    // "Taksit" in the plan question discounts the installment price and switches the plan
    dm.KullaniciIskonto = 0;
    cevap = plan(1, [&](QDialog*) {
        dm.AraOk = true;
        dm.Iskonto1 = 10;
        return int(QDialog::Accepted);
    });
    till->BtnListe[10]->click();
    EXPECT_EQ(till->satis.Taksit, 1);
    // The base is still the 250 left by the last case, not the installment price 110: 250 * 0.9 =
    // 225.
    EXPECT_NEAR(satir(0, "BCode2").toDouble(), 225, 1e-9);
    EXPECT_EQ(etiket("LblNetTutar"), QStringLiteral("225,00"));
}

TEST_F(TillTest, QuantityKeypadSetsTheLineAndRefusesNegatives)
{
    tara(QStringLiteral("8690000000011"));
    cevap = tutarGir(QStringLiteral("3"));
    till->BtnListe[3]->click();
    // Both columns follow the quantity whatever the plan: 3 * 90 = 270 and 3 * 110 = 330.
    EXPECT_DOUBLE_EQ(satir(0, "Tutar").toDouble(), 270);
    EXPECT_DOUBLE_EQ(satir(0, "Tutar2").toDouble(), 330);
    EXPECT_EQ(etiket("LblNetTutar"), QStringLiteral("270,00"));   // no plan yet: the first cash price as list price
    cevap = tutarGir(QStringLiteral("-1"));
    till->BtnListe[3]->click();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("Miktar sıfırdan küçük olamaz.")));
    // The refused entry leaves the earlier quantity in place.
    EXPECT_DOUBLE_EQ(satir(0, "Miktar").toDouble(), 3);
}

TEST_F(HizliSatisTest, KeypadsReadTheHouseFormatAndWholeCounts)
{
    // The start value appears with a dot for thousands and a comma for decimals, and confirming it
    // unchanged must read the same 1250 back.
    TFHizliSatisTutar t(1250);
    EXPECT_EQ(t.EdtTutar->text(), QStringLiteral("1.250,00"));
    t.BtnGiris->click();
    ASSERT_TRUE(t.sonuc.has_value());
    EXPECT_DOUBLE_EQ(*t.sonuc, 1250);

    // Unreadable text gives no result and a message, and the keypad does not count as accepted.
    TFHizliSatisTutar bozuk(10);
    bozuk.EdtTutar->setText(QStringLiteral("abc"));
    bozuk.BtnGiris->click();
    EXPECT_FALSE(bozuk.sonuc.has_value());
    EXPECT_NE(bozuk.result(), int(QDialog::Accepted));
    EXPECT_FALSE(script.lastShown().isEmpty());

    TFHizliSatisTutar sifir(0);
    // A digit key replaces a lone 0, giving 5 and not 05. The installment keypad below shows the
    // other case: 3 after 1 is appended and makes 13.
    sifir.EdtTutar->setText(QStringLiteral("0"));
    sifir.findChild<QPushButton*>(QStringLiteral("BtnBes"))->click();
    EXPECT_EQ(sifir.EdtTutar->text(), QStringLiteral("5"));

    // Minimal host for the dialogs: it owns a receipt they write into and offers two banks, so
    // they run without a till.
    struct Hedef : HizliSatisArayuz {
        HizliSatisFisi f;
        QString tur() const override { return QStringLiteral("Satis"); }
        HizliSatisFisi& fis() override { return f; }
        QStringList kkBankalar() const override { return {QStringLiteral("A BANK"), QStringLiteral("B BANK")}; }
        void barkodSecildi(const QString&) override {}
        void musteriSecildi(const QString&) override {}
    } hedef;
    TFHizliSatisTaksit k(&hedef);
    EXPECT_EQ(k.EdtTaksit->text(), QStringLiteral("1"));
    k.findChild<QPushButton*>(QStringLiteral("BtnUc"))->click();
    k.BtnGiris->click();
    EXPECT_EQ(hedef.f.KTaksit, 13);
    TFHizliSatisTaksit yanlis(&hedef);
    // An installment count must be whole. "2,5" is refused and the 13 stored by the previous
    // keypad stays.
    yanlis.EdtTaksit->setText(QStringLiteral("2,5"));
    yanlis.BtnGiris->click();
    EXPECT_EQ(hedef.f.KTaksit, 13);
    EXPECT_NE(yanlis.result(), int(QDialog::Accepted));

    TFHizliSatisBanka b(&hedef);
    EXPECT_EQ(b.LstBanka->currentRow(), 0);
    b.LstBanka->setCurrentRow(1);
    b.BtnTamam->click();
    // The result is the row index in kkBankalar; value_or turns a missing result into a failed
    // check.
    EXPECT_EQ(b.sonuc.value_or(-1), 1);

    // Cash is preselected, so confirming at once writes Pesin 1 and Taksit 0 into the host's
    // receipt.
    TFHizliSatisOdemeTuru o(&hedef);
    EXPECT_EQ(o.LstOdemeTuru->currentItem()->text(), QStringLiteral("Peşin"));
    o.BtnTamam->click();
    EXPECT_EQ(hedef.f.Pesin, 1);
    EXPECT_EQ(hedef.f.Taksit, 0);
}

TEST_F(TillTest, DateChangeToADayWithoutRateLeavesZeroWhenDeclined)
{
    const QDate gun(2025, 8, 31);
    cevap = [&](QDialog* d) {
        auto* t = qobject_cast<TFHizliSatisTarihUpd*>(d);
        if (!t)
            return int(QDialog::Rejected);
        t->DTarih->setDate(gun);
        t->BtnTamam->click();
        return int(QDialog::Accepted);
    };
    // The answers are queued ahead, because the questions come up while the click on the date
    // button is still being handled.
    script.answer(DlgButton::No);
    script.answer(DlgButton::No);
    script.answer(DlgButton::No);
    till->BtnListe[7]->click();
    EXPECT_EQ(till->satis.DTarih, gun);
    EXPECT_TRUE(script.shown().value(0).contains(QStringLiteral("USD Kuru Tanımlı Değil.")));
    // The rate of the former date (30 for USD) must not carry over to the new day.
    EXPECT_DOUBLE_EQ(till->satis.IslemKurUsd, 0);
    EXPECT_DOUBLE_EQ(till->satis.IslemKurEur, 0);
}

TEST_F(TillTest, CustomerDisplayMirrorsTheLinesOnTwoMonitors)
{
    // The till from SetUp was built before the monitor settings below; it is dropped so that a new
    // one starts with two monitors in place.
    till.reset();
    monitor = 2;
    dm.glbMonitorEkran2 = 1;
    till = std::make_unique<TFHizliSatis>();
    till->show();
    TFHizliSatisEkran2* ekran = TFHizliSatisEkran2::ornek();
    EXPECT_TRUE(ekran->isVisible());
    till->BtnEkle->click();
    tara(QStringLiteral("8690000000011"));
    tara(QStringLiteral("8690000000028"));
    cevap = tutarGir(QStringLiteral("2"));
    till->BtnListe[3]->click();
    ASSERT_EQ(ekran->mtSatis->rowCount(), 2);
    // The quantity goes to the last scanned line, S2: 2 * 60 = 120 and 2 * 66 = 132. With the 90
    // of S1 the footer shows 210.
    EXPECT_DOUBLE_EQ(ekran->mtSatis->value(1, QStringLiteral("Miktar")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(ekran->mtSatis->value(1, QStringLiteral("Tutar")).toDouble(), 120);
    EXPECT_DOUBLE_EQ(ekran->mtSatis->value(1, QStringLiteral("Tutar2")).toDouble(), 132);
    EXPECT_EQ(ekran->dbgTV->footerText(ekran->dbgTV->columnByField(QStringLiteral("Tutar"))), QStringLiteral("210,00"));
    till->BtnListe[11]->click();
    EXPECT_EQ(ekran->mtSatis->rowCount(), 1);
    till->BtnVazgec->click();   // "Ekle" is on the bar again
    till->BtnEkle->click();
    EXPECT_EQ(ekran->mtSatis->rowCount(), 0);
    // Hidden by hand, since the loop checks this same display window and could not otherwise tell
    // whether a new till had shown it.
    ekran->hide();

    // one monitor, or no display monitor: never shown
    for (const auto& [m, e] : {std::pair{1, 1}, {2, -1}}) {
        monitor = m;
        dm.glbMonitorEkran2 = e;
        TFHizliSatis ikinci;
        ikinci.show();
        EXPECT_FALSE(ekran->isVisible()) << m << " " << e;
    }
}

} // namespace
