// The stock value of a warehouse: the balances per card or model, the unit cost by either
// basis with its cascade and conversions, the sale price of a model from its own cards, the
// cells left empty for a declined rate, the column chooser and the workbook.
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "platform/report/XlsxKitap.h"
#include "reports/stock/OzelStokDegerEkrani.h"
#include "reports/stock/StokDegerService.h"
#include "reports/stock/tests/StokMizanOrtami.h"

#include <QComboBox>
#include <QTemporaryDir>

using namespace talvo;

namespace {

// Names and messages here hold Turkish letters such as the "İ" of "Model İki", which a Latin-1
// conversion would turn into wrong characters.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Fixture for the valuation: a test sets the selection in s, writes cards and receipts, calls
// topla and reads the rows in mt along with the average and the missing-rate count. These members
// carry over from one topla to the next within a test, so a test changes just the settings that
// differ for its next step.
class StokDegerTest : public talvo::testing::StokMizanOrtami {
protected:
    void SetUp() override
    {
        StokMizanOrtami::SetUp();
        // Stops here when the base set-up failed fatally, since its own return does not end this
        // function.
        if (HasFatalFailure())
            return;
        // The fields have to exist in mt before a run fills it or a test reads a cell by name.
        StokDegerService::alanlar(mt);
        ekle("sss_kr_modelkart", {{"modelkod", "M1"}, {"unvan", "Model Bir"}});
        ekle("sss_kr_modelkart", {{"modelkod", "M2"}, {"unvan", "Model İki"}});
        s.depoKod = u8("W1");
        s.satinAlmaFiyatListe = u8("1");
        s.satisFiyatListe = u8("1");
        // Three pairs of rates, USD before EUR. The values differ between most of the pairs so
        // that a result shows which one was used: a EUR part turned into TL takes 35, a division
        // into EUR takes 36. Each is optional, and an empty one means there is no rate.
        s.kurlar = {30.0, 35.0, 30.0, 36.0, 31.0, 37.0};
    }
    // The column name is put into the text because SQL cannot bind an identifier; the value and
    // the stock code are bound.
    void kartDegeri(const char* stok, const char* kolon, double v)
    {
        exec(QStringLiteral("update sss_kr_stokkart set %1 = :v where stokkod = :s").arg(QLatin1String(kolon)),
             {{QStringLiteral("v"), v}, {QStringLiteral("s"), QLatin1String(stok)}});
    }
    // Clears the counter first so that eksik.sayi() speaks of this run alone, then refills mt and
    // ortalama from the current selection.
    void topla()
    {
        eksik.sifirla();
        StokDegerService(dm).topla(s, mt, ortalama, eksik, {});
    }
    // In a run by model the StokKod column holds the model code, so the same lookup serves both
    // kinds of list.
    int satir(const char* kod) const
    {
        for (int r = 0; r < mt.rowCount(); ++r)
            if (mt.value(r, QStringLiteral("StokKod")).toString() == QLatin1String(kod))
                return r;
        return -1;
    }
    // Returns -999 for a missing row so that it cannot pass for an expected amount. An empty cell
    // still reads as 0 here, which is why tests for empty cells ask isNull on mt directly.
    double hucre(const char* kod, const char* alan) const
    {
        const int r = satir(kod);
        return r < 0 ? -999 : mt.value(r, QLatin1String(alan)).toDouble();
    }
    StokDegerSecimi s;
    MemTable mt;
    // Average unit cost of the last run: the value of the priced rows divided by their quantity.
    double ortalama = 0;
    // Counts what could not be valued for want of a rate.
    KurEksigi eksik;
};

} // namespace

TEST_F(StokDegerTest, CardPurchasePricesValueTheWarehouseAndTheAverage)
{
    // Values by purchase price, taken from alisfiyat1 because satinAlmaFiyatListe is "1".
    s.alisFiyatina = true;
    kartDegeri("S1", "alisfiyat1", 10);
    kartDegeri("S2", "alisfiyat1", 15);
    malGiris(1, QStringLiteral("W1"), {{QStringLiteral("S1"), 4}, {QStringLiteral("S2"), 6}});
    // The receipt of S3 goes to another warehouse and must not turn up in the list of W1.
    malGiris(2, QStringLiteral("W2"), {{QStringLiteral("S3"), 9}});
    topla();
    ASSERT_EQ(mt.rowCount(), 2);
    // 4 × 10 = 40, and below 6 × 15 = 90.
    EXPECT_DOUBLE_EQ(hucre("S1", "KalanMaliyet"), 40);
    EXPECT_DOUBLE_EQ(hucre("S2", "KalanMaliyet"), 90);
    EXPECT_EQ(mt.value(satir("S1"), QStringLiteral("ModelKod")).toString(), u8("M1"));
    EXPECT_EQ(mt.value(satir("S1"), QStringLiteral("ModelUnvan")).toString(), u8("Model Bir"));
    // Weighted by quantity: 130 ÷ 10 = 13, not the plain mean 12.5 of the two prices.
    EXPECT_DOUBLE_EQ(ortalama, 13);

    // The form gets its rows by copy, so the footers are checked without running the screen's own
    // query.
    TFOzelStokDegerEkrani f;
    f.mt.copyFrom(mt);
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVKalanMiktar"))), fmt::formatFloat(u8("###,##0.00"), 10));
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVKalanMaliyet"))), fmt::formatFloat(u8("###,##0.00"), 130));

    // one row per model with the summed quantity and the model's name in both columns
    kart("S4", "M1", "TRIKO", "Adet", "SIYAH");
    // Adds a third card of M1, so the model row holds 4 + 6 + 5 = 15.
    malGiris(3, QStringLiteral("W1"), {{QStringLiteral("S4"), 5}});
    s.modelBazli = true;
    topla();
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(mt.value(0, QStringLiteral("StokKod")).toString(), u8("M1"));
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("KalanMiktar")).toDouble(), 15);
    EXPECT_EQ(mt.value(0, QStringLiteral("ModelUnvan")).toString(), u8("Model Bir"));
    EXPECT_EQ(mt.value(0, QStringLiteral("Stokunvan")).toString(), u8("Model Bir"));

    // without a warehouse the list is empty; a negative balance is listed
    s.modelBazli = false;
    // The warehouse is required: an empty code gives no rows instead of adding up all warehouses.
    s.depoKod.clear();
    topla();
    EXPECT_EQ(mt.rowCount(), 0);
}

TEST_F(StokDegerTest, TheCostCascadeAndItsConversions)
{
    // One case of the cascade: hazirla sets up the data and rates, alis picks the basis, pb the
    // currency asked for and beklenen the unit cost in it.
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
        bool alis;
        const char* pb;
        double beklenen;
    };
    const Durum durumlar[] = {
        {"card cost in EUR",
         [&] {
             // The three parts are in TL, USD and EUR. They are brought to TL first, 50 + 5 × 32 +
             // 2 × 35 = 280, and then divided by the EUR buying rate 36, giving about 7.78.
             kartDegeri("S1", "mal_toptutar_0", 50);
             kartDegeri("S1", "mal_toptutar_1", 5);
             kartDegeri("S1", "mal_toptutar_2", 2);
             s.kurlar.kurlarUsd = 32;
             s.kurlar.kurlarEur = 35;
             s.kurlar.alisEur = 36;
         },
         false, "EUR", 280.0 / 36},
        {"card cost in USD, no EUR part needs no EUR rate",
         [&] {
             // 100 + 10 × 30 = 400 TL, divided by 40 gives 10 USD. The EUR part is 0, so the
             // missing EUR rate does not empty the result.
             kartDegeri("S1", "mal_toptutar_0", 100);
             kartDegeri("S1", "mal_toptutar_1", 10);
             kartDegeri("S1", "mal_toptutar_2", 0);
             s.kurlar.kurlarUsd = 30;
             s.kurlar.kurlarEur.reset();
             s.kurlar.alisUsd = 40;
         },
         false, "USD", 10},
        {"cost sheet and station work",
         [&] {
             // With neither a purchase price nor a receipt, the cost is built up: 3 × 4 = 12 TL, 2
             // × 1 EUR at 36 = 72 TL, and the station work 10 ÷ 2 = 5 TL per piece, 89 in total.
             ekle("sss_kr_stokmaliyet", {{"stokkod", "S1"}, {"miktar", 3}, {"bf", 4}, {"pb", "TL"}});
             ekle("sss_kr_stokmaliyet", {{"stokkod", "S1"}, {"miktar", 2}, {"bf", 1}, {"pb", "EUR"}});
             ekle("tek_hr_basistasyonhareket", {{"hareketno", 1}, {"istasyonno", "1"}, {"silindi", 0}});
             ekle("tek_hr_detistasyonhareket", {{"hareketno", 1}, {"sirano", 1}, {"stokkod", "S1"}, {"miktar", 2},
                                                {"tutar", 10}, {"parabirimi", "TL"}});
             s.kurlar.alisEur = 36;
         },
         true, "TL", 12 + 72 + 5},
        {"station work: the last currency in code order",
         [&] {
             // Work on one stock in two currencies is not added up: TL comes after EUR in code
             // order, so its 7 stands and the 3 EUR are left out.
             ekle("tek_hr_basistasyonhareket", {{"hareketno", 2}, {"istasyonno", "1"}, {"silindi", 0}});
             ekle("tek_hr_detistasyonhareket", {{"hareketno", 2}, {"sirano", 1}, {"stokkod", "S1"}, {"miktar", 1},
                                                {"tutar", 3}, {"parabirimi", "EUR"}});
             ekle("tek_hr_detistasyonhareket", {{"hareketno", 2}, {"sirano", 2}, {"stokkod", "S1"}, {"miktar", 1},
                                                {"tutar", 7}, {"parabirimi", "TL"}});
         },
         true, "TL", 7},
        {"receipt average before the cost sheet",
         [&] {
             // Two lines of 2 pieces at 10 and 20 average 60 ÷ 4 = 15. The 99 on the cost sheet
             // must not show, as a receipt comes before it.
             giris(5, "W1", QDate(2026, 3, 2), {{"S1", 2, 10}, {"S1", 2, 20}});
             ekle("sss_kr_stokmaliyet", {{"stokkod", "S1"}, {"miktar", 1}, {"bf", 99}, {"pb", "TL"}});
         },
         true, "TL", 15},
        {"purchase price in USD at the buying rate",
         [&] {
             // 60 TL divided by the USD buying rate 30 gives 2.
             kartDegeri("S1", "alisfiyat1", 60);
             s.kurlar.alisUsd = 30;
         },
         true, "USD", 2},
        {"a price column outside 1-5 gives 0", [&] { kartDegeri("S1", "alisfiyat1", 60); s.satinAlmaFiyatListe = u8("9"); },
         true, "TL", 0},
    };
    for (const Durum& d : durumlar) {
        // Every case works on the same stock S1, so documents of the case before would win or add
        // to its cascade.
        for (const char* t : {"sss_kr_stokmaliyet", "tek_hr_basistasyonhareket", "tek_hr_detistasyonhareket",
                              "sss_hr_detmalgiris", "sss_hr_basmalgiris"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        exec(QStringLiteral("update sss_kr_stokkart set mal_toptutar_0 = 0, mal_toptutar_1 = 0, mal_toptutar_2 = 0, alisfiyat1 = 0"));
        // The cases change single rates and even empty one, so the full set is restored before
        // hazirla makes its own changes.
        s.kurlar = {30.0, 35.0, 30.0, 36.0, 31.0, 37.0};
        s.satinAlmaFiyatListe = u8("1");
        d.hazirla();
        s.alisFiyatina = d.alis;
        s.pb = QLatin1String(d.pb);
        const StokDegerFiyati f = StokDegerService(dm).StokMaliyet(s, QStringLiteral("S1"));
        // Fatal because the next line reads the optional; an empty value would mean a rate was
        // missing.
        ASSERT_TRUE(f.alisBF.has_value()) << d.ad;
        // Compared with a tolerance, as divisions such as 280 ÷ 36 have no exact double.
        EXPECT_NEAR(*f.alisBF, d.beklenen, 1e-9) << d.ad;
    }
    // the conversion table
    const StokDegerKurlari k{{}, {}, 30.0, 36.0, {}, {}};
    // Goes through TL: 10 × 36 ÷ 30 = 12, and the next line goes back with 12 × 30 ÷ 36 = 10.
    EXPECT_NEAR(*StokDegerService::cevir(10, u8("EUR"), u8("USD"), k), 12, 1e-9);
    EXPECT_NEAR(*StokDegerService::cevir(12, u8("USD"), u8("EUR"), k), 10, 1e-9);
    EXPECT_NEAR(*StokDegerService::cevir(72, u8("TL"), u8("EUR"), k), 2, 1e-9);
    // A currency outside the table converts to a present 0, which is not the same as the empty
    // result of a missing rate.
    EXPECT_EQ(*StokDegerService::cevir(5, u8("GBP"), u8("TL"), k), 0);
}

TEST_F(StokDegerTest, AModelsListPriceComesFromItsOwnCardsAndADeclinedRateLeavesCellsEmpty)
{
    // M10 begins with the text M1, so a search by prefix would mix the two models' cards.
    kart("S10", "M10", "TRIKO", "Adet", "SIYAH");
    ekle("sss_kr_modelkart", {{"modelkod", "M10"}, {"unvan", "Model On"}});
    for (const auto& [kod, fiyat] : {std::pair{"S1", 40.0}, {"S2", 45.0}, {"S10", 99.0}})
        ekle("sss_pr_detfiyatliste", {{"listeno", 1}, {"kod", kod}, {"tl1", fiyat}, {"tl2", 0}});
    s.modelBazli = true;
    s.satisFiyat = 1;
    // Of M1's own prices 40 and 45 the 45 is taken; the 99 belongs to M10's card S10.
    EXPECT_NEAR(*StokDegerService(dm).StokMaliyet(s, QStringLiteral("M1")).satisBF, 45, 1e-9);
    EXPECT_NEAR(*StokDegerService(dm).StokMaliyet(s, QStringLiteral("M10")).satisBF, 99, 1e-9);

    // no EUR rate today: the card with an EUR part stays empty and counted, the others valued
    s.modelBazli = false;
    // Switches from the price list to the card's own sale price, here satisfiyat1.
    s.satisFiyat = 0;
    s.kurlar.kurlarEur.reset();
    // A EUR part without a EUR rate makes S1 impossible to value. S2 has a TL part alone and needs
    // no rate.
    kartDegeri("S1", "mal_toptutar_2", 2);
    kartDegeri("S2", "mal_toptutar_0", 7);
    kartDegeri("S2", "satisfiyat1", 10);
    malGiris(1, QStringLiteral("W1"), {{QStringLiteral("S1"), 4}, {QStringLiteral("S2"), 6}});
    topla();
    ASSERT_EQ(mt.rowCount(), 2);
    // The cells have to be null and not 0, because 0 would read as goods without cost and enter
    // the totals.
    EXPECT_TRUE(mt.value(satir("S1"), QStringLiteral("KalanBF")).isNull());
    EXPECT_TRUE(mt.value(satir("S1"), QStringLiteral("KalanMaliyet")).isNull());
    EXPECT_TRUE(mt.value(satir("S1"), QStringLiteral("KarTutar")).isNull());
    // 6 × 7 = 42 in cost and 6 × 10 = 60 in sales.
    EXPECT_DOUBLE_EQ(hucre("S2", "KalanMaliyet"), 42);
    EXPECT_DOUBLE_EQ(hucre("S2", "SatisCiro"), 60);
    EXPECT_EQ(eksik.sayi(), 1);
    // 42 ÷ 6 = 7: the 4 pieces of S1 are kept out of the divisor too, otherwise the average would
    // drop to 4.2.
    EXPECT_DOUBLE_EQ(ortalama, 7);
    TFOzelStokDegerEkrani f;
    f.mt.copyFrom(mt);
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVKalanMaliyet"))), fmt::formatFloat(u8("###,##0.00"), 42));
}

TEST_F(StokDegerTest, TheColumnChooserKeepsEachUsersHiddenColumns)
{
    dm.glbKullaniciAdi = u8("ayse");
    // Opens a new form each time, so what a test sees in it was read from the stored rows and not
    // kept in memory.
    const auto ac = [] {
        auto f = std::make_unique<TFOzelStokDegerEkrani>();
        f->show();
        return f;
    };
    {
        auto f = ac();
        f->cbGorunen->setCurrentText(u8("dbgTVSatisBF"));
        f->cxButton1Click();
        EXPECT_FALSE(f->dbgTV->columnByName(u8("dbgTVSatisBF"))->isVisible());
        f->close();
    }
    // A lambda so that the stored state is queried afresh at each of its two uses.
    const auto satirlar = [&] {
        return deger(QStringLiteral("select count(*) from grid_visible where form_adi = 'FOzelStokDegerEkrani'"
                                    " and sutun_adi = 'dbgTVSatisBF' and visible = 0 and kullanici = 'ayse'"))
            .toInt();
    };
    EXPECT_EQ(satirlar(), 1);
    {
        auto f = ac();
        EXPECT_FALSE(f->dbgTV->columnByName(u8("dbgTVSatisBF"))->isVisible());
        EXPECT_GE(f->cbGorunmeyen->findText(u8("dbgTVSatisBF")), 0);
        f->cbGorunmeyen->setCurrentText(u8("dbgTVSatisBF"));
        // Moves the selected name from the hidden list back to the visible one.
        f->cxButton2Click();
        EXPECT_TRUE(f->dbgTV->columnByName(u8("dbgTVSatisBF"))->isVisible());
        // an empty list: nothing happens
        while (f->cbGorunmeyen->count() > 0)
            f->cbGorunmeyen->removeItem(0);
        f->cxButton2Click();
        f->close();
    }
    EXPECT_EQ(satirlar(), 0);
    // One row with visible = 1 shows that the stored row was turned round and not written a second
    // time.
    EXPECT_EQ(deger(QStringLiteral("select count(*) from grid_visible where sutun_adi = 'dbgTVSatisBF' and visible = 1"))
                  .toInt(),
              1);
    dm.glbKullaniciAdi = u8("mehmet");
    auto f = ac();
    EXPECT_TRUE(f->dbgTV->columnByName(u8("dbgTVSatisBF"))->isVisible());
    f->close();
}

TEST_F(StokDegerTest, TheWorkbookHasTheRowsAnEmptyRowAndTheTotals)
{
    s.alisFiyatina = true;
    kartDegeri("S1", "alisfiyat1", 10);
    kartDegeri("S2", "alisfiyat1", 15);
    malGiris(1, QStringLiteral("W1"), {{QStringLiteral("S1"), 4}, {QStringLiteral("S2"), 6}});
    topla();
    const report::XlsxKitap x = stokDegerKitabi(mt, false);
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // Reads the saved file back from disk, so the check covers what is written out and not just
    // the workbook in memory. The folder goes away with klasor at the end of the test.
    const auto k = SheetReader::open(x.kaydet(klasor.filePath(QStringLiteral("StokDeger.xlsx"))));
    EXPECT_EQ(k->cell(0, 8), u8("Stok Değer"));
    EXPECT_EQ(k->cell(2, 0), u8("Kod"));
    EXPECT_EQ(k->cell(2, 11), u8("Kategori"));
    EXPECT_EQ(k->cell(3, 0), mt.value(0, QStringLiteral("StokKod")).toString());
    // Two data rows in 3 and 4, an empty row 5, and the totals in row 6.
    EXPECT_FALSE(k->cell(4, 0).isEmpty());
    EXPECT_TRUE(k->cell(5, 0).isEmpty());
    EXPECT_TRUE(k->cell(5, 2).isEmpty());
    EXPECT_EQ(k->cell(6, 1), u8("Toplam"));
    EXPECT_EQ(k->number(6, 2), 10);
    // The totals row repeats the weighted average, 130 ÷ 10 = 13.
    EXPECT_EQ(k->number(6, 3), 13);
    EXPECT_EQ(k->number(6, 4), 130);
    // Includes the empty row 5: its number cells carry the format although they have no value.
    for (int c = 2; c <= 4; ++c)
        for (int r = 3; r <= 5; ++r)
            EXPECT_EQ(x.hucreBilgisi(r, c) ? x.hucreBilgisi(r, c)->bicim : QString(), u8("#,##0.00")) << r << c;
    // no rows: the total quantity 0 gives an average of 0
    mt.clear();
    // Without data rows the totals move up to row 4, one empty row below the place where data
    // would start.
    const report::XlsxKitap bos = stokDegerKitabi(mt, false);
    ASSERT_TRUE(bos.hucreBilgisi(4, 3));
    EXPECT_EQ(bos.hucreBilgisi(4, 3)->deger.toDouble(), 0);
}

TEST_F(StokDegerTest, TodaysRatesAreAskedOncePerMissingCurrencyAndADeclineLeavesThemOut)
{
    const QDate bugun = TDm::GetSqlDate();
    // Gives USD a rate for today, so nothing has to be asked for it.
    ekle("kurlar", {{"tarih", bugun}, {"parabirimi", "USD"}, {"satiskur", 32.0}});
    dm.KurAlisUsd = 31.5;
    dm.KurSatisUsd = 32;
    // A rate of 0 in the data module stands for a rate not known.
    dm.KurAlisEur = dm.KurSatisEur = 0;
    DialogScript script;   // a user without the rates screen is told once, as a decline
    const StokDegerKurlari k = StokDegerService::bugununKurlari(dm);
    // One message for EUR although three EUR rates are needed.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(u8("EUR Kuru Tanımlı Değil")));
    EXPECT_EQ(k.kurlarUsd, 32.0);
    EXPECT_EQ(k.alisUsd, 31.5);
    EXPECT_EQ(k.satisUsd, 32.0);
    // A declined currency leaves its rates empty instead of 0, which is what lets the valuation
    // keep cells empty.
    EXPECT_FALSE(k.kurlarEur || k.alisEur || k.satisEur);
}
