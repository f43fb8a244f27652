// The marketplace document's add-mode lines: barcode and model entry, the price source, the
// discount limit, the price memory of a model, the sellable-kind lookups and the header rules.
#include "core/Dm.h"
#include "marketplace/PazarYeri.h"
#include "marketplace/PazarYeriSatirlari.h"
#include "marketplace/tests/PazarYeriOrtami.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

using namespace talvo;

namespace {

// Fixture for the lines of a new marketplace document. It seeds one sellable and one non-sellable
// kind, three stock cards and one price list row, then opens the form in add mode with TL. The
// tests enter values through the grid and mtSatis and read back the fields the form filled in.
class PazarYeriSatirlariTest : public pazaryeritest::PazarYeriOrtami {
protected:
    void SetUp() override
    {
        // Has to come first: it points the global Dm at this fixture's dm, before the seeding and
        // the form are reached.
        PazarYeriOrtami::SetUp();
        // Differs from the 10 in the price list row below, so a line's KdvOran shows which source
        // priced it.
        dm.DefaultKdvOran = 20;
        dm.KullaniciIskonto = 10;
        exec("insert into sss_kr_cins (cinskod, unvan, flg_satilabilir) values ('TRIKO', 'Triko', 1)");
        exec("insert into sss_kr_cins (cinskod, unvan, flg_satilabilir) values ('NUMUNE', 'Numune', 0)");
        exec("insert into sss_kr_modelkart (modelkod, unvan, aktif, cinskod) values ('KZK', 'Kazak', 1, 'TRIKO')");
        exec("insert into sss_kr_modelkart (modelkod, unvan, aktif, cinskod) values ('ESKI', 'Eski', 0, 'TRIKO')");
        kart("KZK-S", "KZK", "8690000000011", "TRIKO");
        kart("KZK-M", "KZK", "8690000000028", "TRIKO");
        kart("NMN-1", "NMN", "8690000000035", "NUMUNE");
        // In TL this row prices the card at tl1 + tl2, 70 + 5 = 75. It sets no GBP price.
        exec("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, kdvoran) values (3, 'KZK-S', 70, 5, 2.5, 10)");
        // The lists are filled after the inserts, so that they hold the seeded kinds and cards
        // when the form opens.
        dm.FillCinsList();
        dm.FillStokKodList();
        // The preferences are shared by the whole process. This copy lets TearDown put them back
        // for later tests.
        onceki = userPrefs();
        userPrefs().SatisFiyat = 0;
        // With SatisFiyat 0 this is the suffix of the card's price column: "1" reads satisfiyat1,
        // which kart() sets to 100.
        userPrefs().SatisFiyatListe = QStringLiteral("1");
        userPrefs().PerakendeFiyat = 0;
        form = std::make_unique<TFrmPazarYeri>();
        form->show();
        // Lines can only be started in add mode; in the empty mode insertRow() gives -1.
        form->BtnEkleClick();
        form->chb_ParaBirimi->setCurrentText(QStringLiteral("TL"));
    }
    void TearDown() override
    {
        // The form goes while Dm is still set, and before the base class removes the layout files
        // it kept.
        form.reset();
        userPrefs() = onceki;
        PazarYeriOrtami::TearDown();
    }
    // Adds an active stock card priced 100 in satisfiyat1. The stock code also serves as its
    // title, and no model card is created for the model given.
    void kart(const char* stok, const char* model, const char* barkod, const char* cins)
    {
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif, cinskod, satisfiyat1) values "
             "(:s, :m, :s, :b, 1, :c, 100)",
             {{"s", stok}, {"m", model}, {"b", barkod}, {"c", cins}});
    }
    // A line typed in the grid: a new row and one field, as the user enters it.
    int yaz(const char* alan, const QVariant& v)
    {
        const int row = form->dbgTVSatis->insertRow();
        EXPECT_GE(row, 0);
        // Setting the field is what sets off the lookup and pricing, so the other fields can be
        // checked at once. The row is left unposted; a test that needs it stored calls postRow().
        form->mtSatis->setValue(row, QLatin1String(alan), v);
        return row;
    }
    double d(int row, const char* alan) const { return form->mtSatis->value(row, QLatin1String(alan)).toDouble(); }
    QString s(int row, const char* alan) const { return form->mtSatis->value(row, QLatin1String(alan)).toString(); }
    int satirSayisi(const QString& sql)
    {
        SqlQuery q = dm.DbBaglanti.query(sql);
        q.exec();
        int n = 0;
        while (q.next())
            ++n;
        return n;
    }

    std::unique_ptr<TFrmPazarYeri> form;
    UserPrefs onceki;
};

TEST_F(PazarYeriSatirlariTest, BarcodeAndModelLinesArePricedWithTheLimitAndTheModelsMemory)
{
    DialogScript ds;
    const int r = yaz("BarkodNo", QStringLiteral("8690000000011"));
    EXPECT_EQ(s(r, "StokKod"), QStringLiteral("KZK-S"));
    EXPECT_EQ(s(r, "ModelKod"), QStringLiteral("KZK"));
    EXPECT_EQ(s(r, "ParaBirimi"), QStringLiteral("TL"));
    EXPECT_EQ(form->mtSatis->value(r, QStringLiteral("SiraNo")).toInt(), 1);
    EXPECT_DOUBLE_EQ(d(r, "ListeFiyat"), 100);
    EXPECT_DOUBLE_EQ(d(r, "BCode"), 100);
    EXPECT_DOUBLE_EQ(d(r, "Miktar"), 1);
    EXPECT_DOUBLE_EQ(d(r, "KdvOran"), 20);
    // the model's first line has no VAT price, so no VAT
    EXPECT_DOUBLE_EQ(d(r, "KdvTutar"), 0);
    EXPECT_DOUBLE_EQ(d(r, "TopTutar"), 100);
    EXPECT_TRUE(ds.shown().isEmpty());

    // list price 100, "BF" 80, limit 10: the message, the discount cut to the limit
    form->mtSatis->setValue(r, QStringLiteral("BCode"), 80.0);
    form->mtSatis->setValue(r, QStringLiteral("Miktar"), 2.0);
    // 80 against a list price of 100 is a 20% discount, over the limit of 10. It is cut to 10%, so
    // BCode goes back up to 90 and two pieces make 180.
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!"));
    EXPECT_DOUBLE_EQ(d(r, "Iskonto"), 10);
    EXPECT_DOUBLE_EQ(d(r, "IskTutar"), 10);
    EXPECT_DOUBLE_EQ(d(r, "BCode"), 90);
    EXPECT_DOUBLE_EQ(d(r, "Tutar"), 180);
    // a VAT price set on the line goes to the model's memory with its "BF" when it is posted
    form->mtSatis->setValue(r, QStringLiteral("BirimFiyat"), 75.0);
    ASSERT_TRUE(form->dbgTVSatis->postRow());

    // the model again: the first line's prices, not the card's
    const int r2 = yaz("ModelKod", QStringLiteral("KZK"));
    // A model code alone is enough: the line gets one of the model's cards, with its barcode.
    EXPECT_EQ(s(r2, "StokKod"), QStringLiteral("KZK-M"));
    EXPECT_EQ(s(r2, "BarkodNo"), QStringLiteral("8690000000028"));
    EXPECT_EQ(form->mtSatis->value(r2, QStringLiteral("SiraNo")).toInt(), 2);
    EXPECT_DOUBLE_EQ(d(r2, "BCode"), 90);
    EXPECT_DOUBLE_EQ(d(r2, "BirimFiyat"), 75);
    // The remembered 90 also becomes the list price, so later discounts on this line are measured
    // from 90 and not from the card's 100.
    EXPECT_DOUBLE_EQ(d(r2, "ListeFiyat"), 90);
    // VAT is taken on BirimFiyat, not on BCode: 75 × 20% = 15, and the total is 90 + 15 = 105.
    EXPECT_DOUBLE_EQ(d(r2, "KdvTutar"), 15);
    EXPECT_DOUBLE_EQ(d(r2, "TopTutar"), 105);
    ASSERT_TRUE(form->dbgTVSatis->postRow());

    // limit 0: any discount stands
    dm.KullaniciIskonto = 0;
    // The earlier limit message is still the last one shown, so only an unchanged count proves
    // that no new one came.
    const int before = int(ds.shown().size());
    form->mtSatis->setValue(r2, QStringLiteral("BCode"), 45.0);
    form->mtSatis->setValue(r2, QStringLiteral("Miktar"), 1.0);
    form->mtSatis->setValue(r2, QStringLiteral("Miktar"), 2.0);
    EXPECT_EQ(int(ds.shown().size()), before);
    // 45 against the list price of 90 is 50%, kept as it is; two pieces make 90.
    EXPECT_DOUBLE_EQ(d(r2, "Iskonto"), 50);
    EXPECT_DOUBLE_EQ(d(r2, "Tutar"), 90);

    // a barcode of no card: refused with its message; a line without a stock card is not posted
    const int r3 = yaz("BarkodNo", QStringLiteral("0000000000000"));
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    // The refused barcode is cleared but the row stays open, which is why postRow() can then be
    // tried on it.
    EXPECT_EQ(s(r3, "BarkodNo"), QString());
    EXPECT_FALSE(form->dbgTVSatis->postRow());
    EXPECT_EQ(ds.lastShown(), QStringLiteral("StokKod Girişi Zorunludur!"));
}

TEST_F(PazarYeriSatirlariTest, AGbpDocumentOnStockCardPricesSeesAFullDiscountCutToTheLimit)
{
    DialogScript ds;
    form->chb_ParaBirimi->setCurrentText(QStringLiteral("GBP"));
    const int r = yaz("BarkodNo", QStringLiteral("8690000000011"));
    // Entering the barcode is enough to bring the message; no price is typed. The line ends at the
    // limit: 100 less 10% is 90.
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!"));
    EXPECT_DOUBLE_EQ(d(r, "ListeFiyat"), 100);
    EXPECT_DOUBLE_EQ(d(r, "Iskonto"), 10);
    EXPECT_DOUBLE_EQ(d(r, "BCode"), 90);
    EXPECT_DOUBLE_EQ(d(r, "Tutar"), 90);
}

TEST_F(PazarYeriSatirlariTest, ThePriceSourceGivesPriceAndVatAndAnUnknownSuffixPricesZero)
{
    struct Durum {
        const char* ad;
        int satisFiyat;
        // Read according to satisFiyat: the price column suffix of the stock card for 0, the
        // listeno of the price list for 1.
        const char* liste;
        const char* pb;
        double bcode, kdvOran;
    };
    const Durum durumlar[] = {
        {"stock card TL", 0, "1", "TL", 100, 20},
        {"price list TL", 1, "3", "TL", 75, 10},
        {"price list USD", 1, "3", "USD", 2.5, 10},
        {"price list GBP", 1, "3", "GBP", 0, 10},
        {"unknown suffix", 0, "9", "TL", 0, 20},
    };
    for (const Durum& c : durumlar) {
        userPrefs().SatisFiyat = c.satisFiyat;
        userPrefs().SatisFiyatListe = QLatin1String(c.liste);
        // Add mode is restarted after the preferences are set, and the currency is chosen before
        // the barcode, because the line is priced on entry.
        form->BtnEkleClick();
        form->chb_ParaBirimi->setCurrentText(QLatin1String(c.pb));
        const int r = yaz("BarkodNo", QStringLiteral("8690000000011"));
        EXPECT_DOUBLE_EQ(d(r, "BCode"), c.bcode) << c.ad;
        EXPECT_DOUBLE_EQ(d(r, "KdvOran"), c.kdvOran) << c.ad;
        EXPECT_EQ(s(r, "ParaBirimi"), QLatin1String(c.pb)) << c.ad;
        // Asked directly, the price lookup must agree with what the line received.
        EXPECT_DOUBLE_EQ(form->satirlar().StokKodFiyat(QStringLiteral("KZK-S")), c.bcode) << c.ad;
    }
}

TEST_F(PazarYeriSatirlariTest, LookupsOfferSellableKindsOnlyAndHeaderRulesFollow)
{
    PazarYeriSatirlari& l = form->satirlar();
    // KZK-S and KZK-M; NMN-1 is left out because its kind is not sellable.
    EXPECT_EQ(satirSayisi(l.barkodAramaSql()), 2);
    EXPECT_EQ(satirSayisi(l.modelAramaSql()), 1);   // no inactive model
    EXPECT_EQ(satirSayisi(l.stokAramaSql(QStringLiteral("KZK"))), 2);
    // The quote has to stay part of the model code. Pasted raw into the SQL, the condition would
    // be true for every card and rows would come back.
    EXPECT_EQ(satirSayisi(l.stokAramaSql(QStringLiteral("YOK' or '1'='1"))), 0);
    exec("update sss_kr_cins set flg_satilabilir = 0");
    // The lookups follow the loaded kind list, so it is refilled after the table changes.
    dm.FillCinsList();
    EXPECT_EQ(satirSayisi(l.barkodAramaSql()), 0);
    EXPECT_EQ(satirSayisi(l.modelAramaSql()), 0);

    // the currency reaches every line
    yaz("BarkodNo", QStringLiteral("8690000000011"));
    ASSERT_TRUE(form->dbgTVSatis->postRow());
    yaz("BarkodNo", QStringLiteral("8690000000028"));
    ASSERT_TRUE(form->dbgTVSatis->postRow());
    form->chb_ParaBirimi->setCurrentText(QStringLiteral("EUR"));
    // Setting the text from code opens no popup, so the close-up handler is called by hand.
    form->chb_ParaBirimiPropertiesCloseUp();
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(s(r, "ParaBirimi"), QStringLiteral("EUR"));

    // the date taken: that day's rates
    const QDate gun(2026, 11, 3);
    // These rates differ from the fixture's 30, 35 and 41, so the checks below show that they came
    // from the table.
    for (const auto& [pb, k] : {std::pair{"USD", 33.5}, {"EUR", 36.25}, {"GBP", 42.0}})
        exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)",
             {{"t", gun}, {"p", pb}, {"k", k}});
    form->DTarih->setText(gun.toString(QStringLiteral("dd.MM.yyyy")));
    form->DTarihExit();
    EXPECT_DOUBLE_EQ(form->IslemKurUsd, 33.5);
    EXPECT_DOUBLE_EQ(form->IslemKurEur, 36.25);
    EXPECT_DOUBLE_EQ(form->IslemKurGbp, 42);
}

TEST_F(PazarYeriSatirlariTest, TheAccountHubNeedsItsRight)
{
    DialogScript ds;
    exec("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb) values ('120', '000050', 'MODA LTD', 'TL')");
    // The fixture signs in under another name; this user has been given no right to the account
    // screen.
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    form->EdtcariNo->setText(QStringLiteral("M000050"));
    form->EdtcariNoDblClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
    // outside add mode no line can be started
    EXPECT_GE(form->dbgTVSatis->insertRow(), 0);
    form->Gez(0);   // no document: the empty mode
    EXPECT_EQ(form->dbgTVSatis->insertRow(), -1);
    // The line opened just before is gone as well, and the refused insert left no row behind.
    EXPECT_EQ(form->mtSatis->rowCount(), 0);
}

} // namespace
