/*
 * Drives the sales order screen through its pricing and line-import commands and checks the
 * resulting grid values. The fixture prepares rates, account discounts and price lists, then opens
 * a new order for account M0007; the tests add lines and trigger the commands as a user would.
 * Dialogs are answered in code, either by overridden methods of the screen or by a replaced modal
 * hook, and several answers travel back through the shared data module. Some tests also save the
 * order, to check what is refused afterwards or what is written to the database.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/FiyatListesiSecim.h"
#include "products/NitelikOrtak.h"
#include "purchasing/SatinAlmaTeklifSecim.h"
#include "purchasing/tests/SiparisOrnekleri.h"
#include "sales/SatisSiparis.h"
#include "sales/SatisSiparisEkranlari.h"
#include "stock/movements/StokKartSecimFromKart.h"
#include "shell/MenuServicePrefs.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <optional>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// The order with its pricing dialogs answered by the test.
class CevapliSiparis : public TFSatisSiparis {
public:
    // Must be set before the price list is opened: calling an empty std::function throws. The same
    // holds for eskiCevabi.
    std::function<void(TFrmFiyatListesiSecim&)> listeCevabi;
    std::function<bool(const QList<EskiFiyat>&)> eskiCevabi;
    std::optional<std::array<double, 4>> iskontolar;   // nullopt: the dialog is cancelled
    int iskontoSoruldu = 0;

    void fiyatListesiGoster(TFrmFiyatListesiSecim& secim) override { listeCevabi(secim); }
    bool eskiFiyatSec(const QList<EskiFiyat>& f) override { return eskiCevabi(f); }
    bool iskontoSorgusu() override
    {
        // Counted before the answer is looked at, so a cancelled dialog counts as asked too. Tests
        // rely on this to tell "not asked" from "asked and cancelled".
        ++iskontoSoruldu;
        // The rates go back through Dm, not through the return value. Clearing them first keeps
        // the rates of an earlier call from surviving a cancel.
        Dm->Iskonto1 = Dm->Iskonto2 = Dm->Iskonto3 = Dm->Iskonto4 = 0;
        if (!iskontolar)
            return false;
        Dm->Iskonto1 = (*iskontolar)[0];
        Dm->Iskonto2 = (*iskontolar)[1];
        Dm->Iskonto3 = (*iskontolar)[2];
        Dm->Iskonto4 = (*iskontolar)[3];
        return true;
    }
};

class SatisSiparisFiyatTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        siparistest::bugununKurlari(*dm);
        // The price list picker is expected to preset these four account rates. The zero in third
        // place is deliberate test data: it shows that the 20 behind it is not applied.
        exec("update om_kr_mskart set iskontooran=15, iskontooran2=10, iskontooran3=0, iskontooran4=20 "
             "where kebir='120' and kartno='0007'");
        for (int liste : {1, 3})
            exec("insert into sss_pr_basfiyatliste (listeno, aciklama, parabirimi) values (:l, :a, 'TL')",
                 {{"l", liste}, {"a", QStringLiteral("Liste %1").arg(liste)}});
        exec("insert into sss_pr_detfiyatliste (listeno, kod, usd) values (3, 'X', 40)");
        exec("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2) values (3, 'Y', 12.345678, 0)");
        // List 1 prices the same card at 99, so a price taken from the wrong list would stand out.
        exec("insert into sss_pr_detfiyatliste (listeno, kod, tl1, usd) values (1, 'X', 99, 99)");
        f.show();
        f.BtnEkleClick();
        f.EdtcariNo->setText(QStringLiteral("M0007"));
        // The exit handler is called directly, since setting the text from code does not move the
        // focus out of the field.
        f.EdtcariNoExit();
    }
    void TearDown() override
    {
        f.close();
        StokOrtami::TearDown();
    }
    // A line of the card's barcode in the currency.
    void satir(const char* barkod, const char* pb, double miktar, int kdv = 0, double fiyat = 0)
    {
        // A new order may already hold one blank row, which is filled before any row is inserted.
        // The first call therefore lands in row 0 and later calls follow, which is what the fixed
        // row numbers in the tests depend on.
        const int row = f.mtSatis->rowCount() == 1 && f.mtSatis->value(0, QStringLiteral("StokKod")).toString().isEmpty()
                            ? 0
                            : f.dbgTV->insertRow();
        f.dbgTV->setCurrentRow(row);
        f.mtSatis->setValue(row, QStringLiteral("BarkodNo"), QLatin1String(barkod));
        f.mtSatis->setValue(row, QStringLiteral("PB"), QLatin1String(pb));
        f.mtSatis->setValue(row, QStringLiteral("Miktar"), miktar);
        f.mtSatis->setValue(row, QStringLiteral("KdvOran"), kdv);
        f.mtSatis->setValue(row, QStringLiteral("BirimFiyat"), fiyat);
        // A fatal assertion ends only this helper, not the calling test, so the checks after a
        // failed post still run.
        ASSERT_TRUE(f.dbgTV->postRow()) << d.lastShown().toStdString();
    }
    double v(int row, const char* alan) const { return f.mtSatis->value(row, QLatin1String(alan)).toDouble(); }

    // Declared before the screen and so destroyed after it, which keeps the dialog script alive as
    // long as the form exists.
    DialogScript d;
    CevapliSiparis f;
};

TEST_F(SatisSiparisFiyatTest, ThePriceListPricesByCurrencyLessTheAccountsRatesWithinTheListRights)
{
    satir("8690000000011", "USD", 5, 8);   // X
    satir("8690000000028", "TL", 2);       // Y
    satir("8690000000035", "GBP", 1, 0, 7);   // Z: no list price, no GBP column
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    dm->FiyatListesiRoot = 0;
    dm->SLFiyatListesiYetki = {QStringLiteral("3")};
    // The filter is built last, after the user, the root flag and the list of permitted price
    // lists are in place.
    dm->FiyatListesiYetkim = dm->GetFiyatListesiKartFiltre(QStringLiteral("listeno"));

    QStringList gorulen;
    std::array<double, 4> onAyar{};
    std::optional<std::array<double, 4>> yeniOranlar;
    // Stands in for the user: loads the lists, notes which ones are visible and which rates are
    // preset, optionally types other rates, then confirms. It captures by reference, so setting
    // yeniOranlar later changes the answer without a new lambda.
    f.listeCevabi = [&](TFrmFiyatListesiSecim& s) {
        s.ListeOku();
        gorulen.clear();
        for (int r = 0; r < s.BasFiyatListe->rowCount(); ++r)
            gorulen << s.BasFiyatListe->value(r, QStringLiteral("ListeNo")).toString();
        QDoubleSpinBox* k[] = {s.ed_IskontoOran, s.ed_IskontoOran2, s.ed_IskontoOran3, s.ed_IskontoOran4};
        for (int i = 0; i < 4; ++i) {
            onAyar[i] = k[i]->value();
            if (yeniOranlar)
                k[i]->setValue((*yeniOranlar)[i]);
        }
        s.BtnYazdirClick();
    };
    f.BtnFiyatListesiClick();
    EXPECT_EQ(gorulen, QStringList{QStringLiteral("3")});
    EXPECT_EQ(onAyar, (std::array<double, 4>{15, 10, 0, 20}));
    // 40 - 6 - 3.4, the zero third rate ends it
    EXPECT_NEAR(v(0, "BirimFiyat"), 30.6, 1e-9);
    EXPECT_NEAR(v(0, "Tutar"), 153, 1e-9);
    EXPECT_NEAR(v(0, "KdvTutar"), 12.24, 1e-9);
    EXPECT_NEAR(v(0, "TopTutar"), 165.24, 1e-9);
    // 15 percent of 12.345678 is 1.8518517, taken as 1.85185; 10 percent of the remaining
    // 10.493828 is 1.0493828, taken as 1.04938. The result 9.444448 differs from the unrounded
    // 9.44444367 by far more than the tolerance.
    EXPECT_NEAR(v(1, "BirimFiyat"), 12.345678 - 1.85185 - 1.04938, 1e-9);
    // The price of 7 typed for Z is replaced by 0, not kept, when the list has no price for the
    // line.
    for (const char* alan : {"BirimFiyat", "Tutar", "TopTutar"})
        EXPECT_EQ(v(2, alan), 0.0) << alan;

    // the rates as the user leaves them in the picker; each deduction rounded to five places
    yeniOranlar = std::array<double, 4>{10, 0, 0, 0};
    f.BtnFiyatListesiClick();
    // Starts again from the list price, 40 - 4 = 36; a discount on the price already in the line
    // would give 27.54.
    EXPECT_NEAR(v(0, "BirimFiyat"), 36, 1e-9);
    // 10 percent is 1.2345678, rounded to 1.23457, and 12.345678 - 1.23457 = 11.111108.
    EXPECT_NEAR(v(1, "BirimFiyat"), 11.111108, 1e-12);
    EXPECT_NEAR(v(1, "Tutar"), 22.222216, 1e-9);

    // "ÇIKIŞ": nothing changes
    f.listeCevabi = [](TFrmFiyatListesiSecim& s) { s.BtnCikisClick(); };
    // A hand-set price that differs from every list result, so any repricing after the picker is
    // left would be noticed. The amount belongs to it: 5 * 50 = 250.
    f.mtSatis->setValue(0, QStringLiteral("BirimFiyat"), 50.0);
    f.BtnFiyatListesiClick();
    EXPECT_EQ(v(0, "BirimFiyat"), 50.0);
    EXPECT_EQ(v(0, "Tutar"), 250.0);
}

TEST_F(SatisSiparisFiyatTest, OldPricesOfferTheLatestTenOldestFirstWithTheirBcode)
{
    // Thirteen despatches on consecutive days. Number 13 is in TL while the order line is in USD,
    // so twelve qualify, and the latest ten of them run from 3 to 12 January. Number 12 splits its
    // price into 20 plus a bcode of 5.
    for (int i = 1; i <= 13; ++i) {
        exec("insert into sss_hr_bassevk (hareketno, carino, tarih, parabirimi, silindi) values (:h, 'M0007', :t, :p, 0)",
             {{"h", i}, {"t", QDate(2025, 1, i)}, {"p", i == 13 ? "TL" : "USD"}});
        exec("insert into sss_hr_detsevk (hareketno, sirano, stokkod, miktar, birimfiyat, bcode) values (:h, 1, 'X', 1, :f, :b)",
             {{"h", i}, {"f", i == 12 ? 20.0 : 10.0 + i}, {"b", i == 12 ? 5.0 : 0.0}});
    }
    // a despatch of another account does not count
    exec("insert into sss_hr_bassevk (hareketno, carino, tarih, parabirimi, silindi) values (20, 'M0009', '2025-02-01', 'USD', 0)");
    // Newer than all the others and priced at 77, so it would come last in the list if the account
    // were ignored.
    exec("insert into sss_hr_detsevk (hareketno, sirano, stokkod, miktar, birimfiyat, bcode) values (20, 1, 'X', 1, 77, 0)");
    satir("8690000000011", "USD", 2);
    QList<QDate> tarihler;
    f.eskiCevabi = [&](const QList<EskiFiyat>& fiyatlar) {
        TFMessageBox kutu(&f);
        for (const EskiFiyat& e : fiyatlar) {
            tarihler << e.tarih;
            kutu.ekle(e.tarih, e.birimFiyat + e.bcode, e.paraBirimi, e.miktar);
        }
        // Rows were added in the order received, oldest first, so the last index is the newest
        // price.
        kutu.dbgTVCellDblClick(int(fiyatlar.size()) - 1);   // the latest: 20 + 5
        return Dm->AraOk;
    };
    f.EskiFiyatlar1->trigger();
    ASSERT_EQ(tarihler.size(), 10);
    EXPECT_EQ(tarihler.first(), QDate(2025, 1, 3));
    EXPECT_EQ(tarihler.last(), QDate(2025, 1, 12));
    EXPECT_EQ(v(0, "BirimFiyat"), 25.0);
    EXPECT_EQ(v(0, "Tutar"), 50.0);
}

TEST_F(SatisSiparisFiyatTest, TheDiscountCascadesUnroundedOnPricedLinesOnly)
{
    // Both priced lines use numbers that are easy to trace with 10 and 10 percent: 50 goes to 45
    // and 40.5, 25 goes to 22.5 and 20.25. The third line has no price and must stay at 0.
    satir("8690000000011", "TL", 1, 0, 50);
    satir("8690000000028", "TL", 2, 0, 25);
    satir("8690000000035", "TL", 1, 0, 0);
    f.iskontolar = std::array<double, 4>{10, 10, 0, 0};
    // the current line priced 0: nothing, not even asked
    f.dbgTV->setCurrentRow(2);
    // This command discounts all priced lines, but whether it starts at all depends on the current
    // line.
    f.mrnler1->trigger();
    EXPECT_EQ(f.iskontoSoruldu, 0);
    EXPECT_EQ(v(0, "BirimFiyat"), 50.0);
    // "Seçili Ürün": the current line only
    f.dbgTV->setCurrentRow(1);
    f.SeiliModel1->trigger();
    EXPECT_DOUBLE_EQ(v(1, "BirimFiyat"), 20.25);
    EXPECT_DOUBLE_EQ(v(0, "BirimFiyat"), 50.0);
    // Put back to the undiscounted price, otherwise the run over all lines would reduce this line
    // a second time.
    f.mtSatis->setValue(1, QStringLiteral("BirimFiyat"), 25.0);
    // a cancelled dialog changes nothing
    f.iskontolar.reset();
    f.mrnler1->trigger();
    EXPECT_EQ(v(0, "BirimFiyat"), 50.0);
    f.iskontolar = std::array<double, 4>{10, 10, 0, 0};
    f.mrnler1->trigger();
    EXPECT_DOUBLE_EQ(v(0, "BirimFiyat"), 40.5);
    EXPECT_DOUBLE_EQ(v(1, "BirimFiyat"), 20.25);
    EXPECT_DOUBLE_EQ(v(1, "Tutar"), 40.5);
    EXPECT_EQ(v(2, "BirimFiyat"), 0.0);
    // not in browse mode
    f.iskontoSoruldu = 0;
    // Saving switches the screen to browse mode.
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    // Row 0 has a price, so the dialog staying away is due to the mode and not to the zero-price
    // rule tested above.
    f.dbgTV->setCurrentRow(0);
    f.mrnler1->trigger();
    EXPECT_EQ(f.iskontoSoruldu, 0);
}

} // namespace

namespace {

TEST_F(SatisSiparisFiyatTest, AnAcceptedOfferLineIsTakenOverWithItsContactFieldsAndNamesTheOffer)
{
    exec("insert into sss_hr_bassatisteklif (hareketno, carino, tarih, yetkili, telefon, eposta, aciklama, ozelsartlar) "
         "values (15, 'M0007', current_date, 'Selin Aydın', '0212 444', 'selin@moda.com.tr', 'Yaz teklifi', '30 gün')");
    exec("insert into sss_hr_detsatisteklif (hareketno, sirano, stokkod, barkodno, modelkod, miktar, birimfiyat, "
         "parabirimi, kdvoran, sipdurum) values (15, 1, 'X', '8690000000011', 'KZK', 1, 1, 'TL', 0, 0)");
    exec("insert into sss_hr_detsatisteklif (hareketno, sirano, stokkod, barkodno, modelkod, miktar, birimfiyat, "
         "parabirimi, kdvoran, sipdurum) values (15, 2, 'Y', '8690000000028', 'KZK', 6, 12.5, 'EUR', 8, 2)");
    // without an account nothing is offered
    f.EdtcariNo->clear();
    f.TeklifModulunden1Click();
    EXPECT_EQ(d.lastShown(), QStringLiteral("CariNo Seçiniz!"));
    f.EdtcariNo->setText(QStringLiteral("M0007"));
    f.EdtcariNoExit();
    // Filled in beforehand to show that taking over an offer replaces a contact that is already
    // there.
    f.EdtYetkili->setText(QStringLiteral("Önceki Yetkili"));
    int sunulan = -1;
    const auto eski = nitelik::modalGoster;
    // The hook is shared by the whole program and the replacement refers to local variables of
    // this test, so the former handler is put back right after the click. Dialogs of other types
    // are passed on to that handler.
    nitelik::modalGoster = [&](QDialog* w) {
        auto* s = qobject_cast<TFSatinAlmaTeklifSecim*>(w);
        if (!s)
            return eski(w);
        sunulan = s->mt->rowCount();
        s->dbgTV->setCurrentRow(0);
        s->BtnTamamClick();
        return int(QDialog::Accepted);
    };
    f.TeklifModulunden1Click();
    nitelik::modalGoster = eski;
    EXPECT_EQ(sunulan, 1) << "only the accepted line";
    // The line taken over is expected in the last row of the grid.
    const int r = f.mtSatis->rowCount() - 1;
    ASSERT_GE(r, 0);
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("StokKod")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("BarkodNo")).toString(), QStringLiteral("8690000000028"));
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("PB")).toString(), QStringLiteral("EUR"));
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("Durum")).toString(), QStringLiteral("Hazırlanıyor"));
    // Offer number and offer line number stay on the order line and tie it to its origin.
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("TekHNo")).toLongLong(), 15);
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("TekSNo")).toInt(), 2);
    EXPECT_DOUBLE_EQ(v(r, "Miktar"), 6);
    // 6 * 12.5 = 75, plus 8 percent VAT of 6, gives 81.
    EXPECT_DOUBLE_EQ(v(r, "TopTutar"), 81);
    EXPECT_EQ(f.EdtYetkili->text(), QStringLiteral("Selin Aydın"));
    EXPECT_EQ(f.EdtAciklama->text(), QStringLiteral("Yaz teklifi"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.lastShown().toStdString();
    const qint64 no = f.Edthareketno->text().toLongLong();
    EXPECT_EQ(scalar("select teklifno from sss_hr_bassatissiparis where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("15"));
    // After the order is saved, the offer line has moved from state 2 to 3.
    EXPECT_EQ(scalar("select sipdurum from sss_hr_detsatisteklif where hareketno=15 and sirano=2").toInt(), 3);
}

} // namespace

namespace {

TEST_F(SatisSiparisFiyatTest, TheStockCardPickerAddsALinePerRowOfAtLeastOneAtTheDefaultVat)
{
    // The picker is never given the order form, yet its rows must arrive there, so the sales order
    // screens are registered before it is used.
    registerSatisSiparisScreens();
    dm->DefaultKdvOran = 20;
    TFrmStokKartSecim_FromKart s;
    s.gHT = QStringLiteral("SS");
    s.iade = QStringLiteral("0");
    s.show();
    // X gets 3 and Y gets 0.5, one quantity on each side of the minimum of one.
    for (int r = 0; r < s.mt->rowCount(); ++r) {
        const QString stok = s.mt->value(r, QStringLiteral("StokKod")).toString();
        if (stok == QLatin1String("X"))
            s.mt->setValue(r, QStringLiteral("Miktar"), 3.0);
        else if (stok == QLatin1String("Y"))
            s.mt->setValue(r, QStringLiteral("Miktar"), 0.5);
    }
    s.BtnYazdirClick();
    QList<int> satirlar;
    // Rows without a stock code are passed over, since the grid may hold a blank line that did not
    // come from the picker.
    for (int r = 0; r < f.mtSatis->rowCount(); ++r)
        if (!f.mtSatis->value(r, QStringLiteral("StokKod")).toString().isEmpty())
            satirlar << r;
    // Y is left out entirely; its 0.5 is not rounded up to one.
    ASSERT_EQ(satirlar.size(), 1) << d.lastShown().toStdString();
    const int r = satirlar.first();
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("StokKod")).toString(), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(v(r, "Miktar"), 3);
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("KdvOran")).toInt(), 20);
    // The picker brings no price, so the line arrives with price and total at 0 and only quantity,
    // VAT rate and state filled.
    EXPECT_EQ(v(r, "BirimFiyat"), 0.0);
    EXPECT_EQ(v(r, "TopTutar"), 0.0);
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("Durum")).toString(), QStringLiteral("Hazırlanıyor"));
    EXPECT_FALSE(f.AutoEdit);
}

} // namespace
