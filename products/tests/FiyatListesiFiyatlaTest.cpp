/*
 * Prices in-memory grids from card costs or from an existing list and compares TL2, USD and EUR
 * with hand-worked numbers. The set-up stores the costs and list 1, kur adds a day's rate, and
 * izgara builds the grid that the service then fills. The rates have to be in before pricing
 * starts, because a missing one raises a question and, when that is declined, an abort. The last
 * test takes the same path through the form's button and the dialog it opens.
 */
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "products/FiyatListesiFiyatla.h"
#include "products/GenelFiyatListesi.h"
#include "products/tests/FiyatListesiFixture.h"

using namespace talvo;
using namespace talvo::testing;
using Ayar = FiyatListesiFiyatlaService::Ayar;
using Taban = FiyatListesiFiyatlaService::Taban;
using Secenek = FiyatListesiFiyatlaService::Secenek;

namespace {

class FiyatListesiFiyatlaTest : public FiyatListesiTest {
protected:
    void SetUp() override
    {
        FiyatListesiTest::SetUp();
        if (HasFatalFailure())
            return;
        // Pricing by model code starts from this 100, pricing by stock code from the card's own
        // costs below.
        exec(QStringLiteral("update sss_kr_modelkart set mal_toptutar_0 = 100 where modelkod = 'M1'"));
        // The two columns are in different currencies: 40 TL and 2 USD make 40 + 2 * 30 = 100 TL
        // at the tests' USD rate of 30.
        exec(QStringLiteral("update sss_kr_stokkart set mal_toptutar_0 = 40, mal_toptutar_1 = 2 where stokkod = 'M1-S'"));
        liste(1);
        // Within M1 the highest TL2 (60, on M1-M) and the highest USD (2, on M1-S) sit on
        // different lines, so a model price shows that the maximum is taken per column.
        satir(1, QStringLiteral("M1-S"), 50, 2);
        satir(1, QStringLiteral("M1-M"), 60, 1);
        satir(1, QStringLiteral("M10-S"), 500, 9);
    }
    // Buying and selling get the same rate, so the expected prices do not depend on which of them
    // is read.
    void kur(const char* pb, double satis)
    {
        insert(QStringLiteral("kurlar"), {{QStringLiteral("tarih"), gun}, {QStringLiteral("parabirimi"), QString::fromLatin1(pb)},
                                          {QStringLiteral("aliskur"), satis}, {QStringLiteral("satiskur"), satis}});
    }
    // A grid of the given codes with TL1 = 7 in every row (never touched by the pricing).
    void izgara(MemTable& mt, const QStringList& kodlar)
    {
        // Lays out the columns, so it comes before the first row is filled.
        FiyatListesiService::tabloKur(mt);
        for (const QString& k : kodlar) {
            const int r = mt.appendRow();
            mt.setValue(r, QStringLiteral("Kod"), k);
            mt.setValue(r, QStringLiteral("TL1"), 7.0);
        }
    }
    static double v(const MemTable& mt, int r, const char* alan) { return mt.value(r, QString::fromLatin1(alan)).toDouble(); }
    QDate gun = QDate::currentDate();
};

TEST_F(FiyatListesiFiyatlaTest, PricesFromCostsAndFromAnotherList)
{
    kur("USD", 30);
    kur("EUR", 40);
    struct Durum {
        const char* ad;
        // Filled in this order: base, percentage or amount, by model code, source list, increase,
        // whether to decrease instead, decrease, rate date.
        Ayar ayar;
        QStringList kodlar;
        double tl2, usd, eur;   // of the first row
    };
    // Traced with USD 30 and EUR 40. The first case is 100 * 1.2 = 120 TL, then 120 / 30 = 4 and
    // 120 / 40 = 3. By model code from the list it is 60 + 10 = 70 TL, 2 + 10 / 30 USD and 0 + 10
    // / 40 = 0.25 EUR. With the decrease chosen, the increase of 50 is ignored, even when the
    // decrease is 0. A code without a source line starts from 0.
    const Durum durumlar[] = {
        {"model cost + 20 %", {Taban::Maliyet, Secenek::Yuzde, true, 0, 20, false, 0, gun}, {"M1"}, 120, 4, 3},
        {"stock cost in USD + 10 TL", {Taban::Maliyet, Secenek::Tutar, false, 0, 10, false, 0, gun}, {"M1-S"}, 110, 110.0 / 30, 2.75},
        {"list by model code + 10 TL", {Taban::Liste, Secenek::Tutar, true, 1, 10, false, 0, gun}, {"M1"}, 70, 2 + 10.0 / 30, 0.25},
        {"list - 10 %", {Taban::Liste, Secenek::Yuzde, false, 1, 50, true, 10, gun}, {"M1-M"}, 54, 0.9, 0},
        {"decrease of 0 keeps the base", {Taban::Liste, Secenek::Yuzde, false, 1, 50, true, 0, gun}, {"M1-M"}, 60, 1, 0},
        {"no source line", {Taban::Liste, Secenek::Tutar, false, 1, 30, false, 0, gun}, {"K1"}, 30, 1, 0.75},
    };
    for (const Durum& d : durumlar) {
        MemTable mt;
        izgara(mt, d.kodlar);
        FiyatListesiFiyatlaService(dm).fiyatla(mt, d.ayar);
        // From a cost, the currencies are converted from the TL result. From a list, each column
        // keeps its own base, so 10 % off gives 1 * 0.9 = 0.9 USD and not 54 / 30 = 1.8.
        EXPECT_DOUBLE_EQ(v(mt, 0, "TL2"), d.tl2) << d.ad;
        EXPECT_DOUBLE_EQ(v(mt, 0, "USD"), d.usd) << d.ad;
        EXPECT_DOUBLE_EQ(v(mt, 0, "EUR"), d.eur) << d.ad;
        EXPECT_EQ(v(mt, 0, "TL1"), 7.0) << d.ad;
    }
}

TEST_F(FiyatListesiFiyatlaTest, MissingRateOrCancelLeavesTheGridAsItWas)
{
    kur("USD", 30);
    MemTable mt;
    izgara(mt, {"M1", "M10"});
    // Pricing would turn this into 120, so a partly written grid would show.
    mt.setValue(0, QStringLiteral("TL2"), 11.0);
    script.answer(DlgButton::No);   // do not define the missing EUR rate now
    EXPECT_THROW(FiyatListesiFiyatlaService(dm).fiyatla(mt, {Taban::Maliyet, Secenek::Yuzde, true, 0, 20, false, 0, gun}),
                 Abort);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("EUR Kuru Tanımlı Değil."))) << script.lastShown().toStdString();
    EXPECT_EQ(v(mt, 0, "TL2"), 11.0);

    // With both rates in, the same call gets past the rate check and reaches the progress
    // callback.
    kur("EUR", 40);
    // Returning false cancels, here once the count reaches 2. The grid has two rows, so work has
    // been done by then, yet the 11 must still stand.
    const FiyatIlerleme iptal = [](int bitti, int) { return bitti < 2; };
    EXPECT_THROW(FiyatListesiFiyatlaService(dm).fiyatla(mt, {Taban::Maliyet, Secenek::Yuzde, true, 0, 20, false, 0, gun}, iptal),
                 Abort);
    EXPECT_EQ(v(mt, 0, "TL2"), 11.0);
}

TEST_F(FiyatListesiFiyatlaTest, FiyatlaButtonPricesTheOpenListsGrid)
{
    kur("USD", 30);
    kur("EUR", 40);
    TFrmGenelFiyatListesi f;
    f.show();
    // Ticked before the list is loaded, so the grid gets one row per model: two rows instead of
    // four.
    f.chbModelGrup->setChecked(true);
    f.BtnEkleClick();
    f.EdtListeNo->setText(QStringLiteral("2"));
    f.EdtListeNoExit();
    ASSERT_EQ(f.mt->rowCount(), 2);
    // Has to be in place before the click that opens the dialog.
    acilinca = [](QDialog* d) {
        auto* p = qobject_cast<TFFiyatListesiFiyatla*>(d);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Tip, QStringLiteral("Genel"));
        EXPECT_TRUE(p->ModelStok);
        p->show();
        // Index 1 takes the prices from a list, whose number goes into EdtFL below. The kind of
        // change is left as the dialog opens with it, and the 10 then counts as a percentage.
        p->cbFiyat->setCurrentIndex(1);
        p->cbFiyatChange();
        EXPECT_EQ(p->EdtMiktarEksi->toPlainText(), QStringLiteral("0"));
        p->EdtFL->setPlainText(QStringLiteral("1"));
        p->EdtMiktar->setPlainText(QStringLiteral("10"));
        p->BtnTamamClick();
    };
    f.BtnFiyatlaClick();
    // The checks inside the hook run when a dialog opens, so without this count the test could
    // miss that they were skipped.
    ASSERT_EQ(acilan.size(), 1);
    // The highest line of each model in list 1 plus 10 %: 60 * 1.1 = 66 and 500 * 1.1 = 550.
    EXPECT_DOUBLE_EQ(f.mt->value(f.mt->locate(QStringLiteral("Kod"), QStringLiteral("M1")), QStringLiteral("TL2")).toDouble(), 66.0);
    EXPECT_DOUBLE_EQ(f.mt->value(f.mt->locate(QStringLiteral("Kod"), QStringLiteral("M10")), QStringLiteral("TL2")).toDouble(), 550.0);
}

} // namespace
