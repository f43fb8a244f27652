// The profitability screens: each sale counted once on the row of its own stock cards, the
// cost bases and their conversion at today's rates (a declined rate leaves the cells empty and
// counted), the warehouse rights of a run, the last receipt price, the remaining stock and the
// list's averages.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Settings.h"
#include "reports/OzelSatisOdeme.h"
#include "reports/sales/OzelKarlilik.h"
#include "reports/sales/Karlilik.h"
#include "reports/sales/OzelSatisKarlilik.h"
#include "reports/sales/tests/KarlilikFixture.h"
#include "shell/MenuServicePrefs.h"
#include "shell/RaporKitabi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Both builders return a fresh settings object by value, so a test can tick more options on its
// own copy without affecting the next run. The period runs from gun to bugun, so a despatch dated
// before gun falls outside it.
class KarlilikTest : public KarlilikFixture {
protected:
    // secenek picks the cost basis: 0 is the card cost, 1 the entries' average price, 2 the card
    // price of the model's greatest stock code. Options not set here keep the defaults of the
    // struct.
    SatisKarlilikAyari satisAyari(const char* pb = "TL", int secenek = 0) const
    {
        SatisKarlilikAyari a;
        a.ilk = gun;
        a.son = bugun;
        a.dokumPB = QLatin1String(pb);
        a.secenek = secenek;
        return a;
    }
    // Kept apart from satisAyari() because the two services take different settings types; the
    // period and the meaning of the arguments are the same.
    KarlilikAyari ayar(const char* pb = "TL", int secenek = 0) const
    {
        KarlilikAyari a;
        a.ilk = gun;
        a.son = bugun;
        a.dokumPB = QLatin1String(pb);
        a.secenek = secenek;
        return a;
    }
};

// The order of these names is the order of the figures in the expected strings, so a field added
// or moved here changes the lines compared through it. satir() joins the cells with spaces, writes
// numbers with two decimals and shows an empty cell as a dash.
const QStringList kSatisAlanlari{"DepoKod", "OK1", "ModelKod", "GirenMiktar", "GirenBF", "GirenTutar", "CikanMiktar",
                                 "CikanBF", "CikanTutar", "CikanMaliyet", "KarTutar"};

// The two stock cards share model M but differ in OK1, so they must come out as two rows. A
// despatch counted once per stock card of the model, and not once in all, would double the sales
// figures below.
TEST_F(KarlilikTest, TheEntriesListingCountsEachSaleOnceOnTheRowOfItsOwnStockCards)
{
    model("M", 16);
    stok("M-1", "M", "A", 6);
    stok("M-2", "M", "B", 7);
    giris(1, "MG2", gun.addDays(-30), "M-1", 10, 5);   // entries count whatever their date
    giris(2, "MG2", gun, "M-2", 10, 5);
    sevk(3, "MG2", gun, "M-1", 3, 20);
    sevk(4, "MG2", bugun, "M-2", 5, 20);
    sevk(5, "MG2", gun.addDays(-2), "M-2", 9, 20);     // before the period

    MemTable mt;
    EXPECT_EQ(OzelSatisKarlilikService(*dm).listele(satisAyari(), mt), 0);
    ASSERT_EQ(mt.rowCount(), 2);
    // 10 x 16 = 160 received; 3 x 20 = 60 sold at a cost of 3 x 16 = 48, which leaves 12. Row B
    // shows 5 sold and not 14, because the 9 pieces of despatch 5 are dated before gun.
    EXPECT_EQ(satir(mt, 0, kSatisAlanlari).toStdString(), "MG2 A M 10.00 16.00 160.00 3.00 20.00 60.00 48.00 12.00");
    EXPECT_EQ(satir(mt, 1, kSatisAlanlari).toStdString(), "MG2 B M 10.00 16.00 160.00 5.00 20.00 100.00 80.00 20.00");

    // a return reduces its own row's sales
    iade(6, "MG2", bugun, "M-2", 1, 20);
    OzelSatisKarlilikService(*dm).listele(satisAyari(), mt);
    // 5 - 1 = 4 pieces: 4 x 20 = 80 sold, 4 x 16 = 64 cost, 16 profit. The receipts stay at 10, so
    // a return lowers the sales and does not count as an entry.
    EXPECT_EQ(satir(mt, 1, kSatisAlanlari).toStdString(), "MG2 B M 10.00 16.00 160.00 4.00 20.00 80.00 64.00 16.00");

    // the three cost bases: the card cost, the entries' average price, the greatest stock
    // code's card price (its column by the sales-price preference)
    userPrefs().SatisFiyat = 0;
    // Selects the price column that holds the 6 and 7 given to stok() above.
    userPrefs().SatisFiyatListe = QStringLiteral("2");
    // Basis 2 gives 7.00 on both rows: M-2 is the greatest stock code of the model, so its card
    // price also values row A, whose own card M-1 says 6.
    const struct {
        int secenek;
        const char* a;
        const char* b;
    } tabanlar[] = {
        {0, "16.00 160.00", "16.00 160.00"},
        {1, "5.00 50.00", "5.00 50.00"},
        {2, "7.00 70.00", "7.00 70.00"},
    };
    for (const auto& t : tabanlar) {
        OzelSatisKarlilikService(*dm).listele(satisAyari("TL", t.secenek), mt);
        EXPECT_EQ(satir(mt, 0, {"GirenBF", "GirenTutar"}), QLatin1String(t.a)) << t.secenek;
        EXPECT_EQ(satir(mt, 1, {"GirenBF", "GirenTutar"}), QLatin1String(t.b)) << t.secenek;
    }

    // "Giriş - Çıkış Aktif" leaves out a pair whose despatches net to nothing in the period
    // (a return alone is no sale); "Girişlerde Tarih Baz Alınsın" counts only the period's
    // entries, and a pair without them is not listed
    stok("M-3", "M", "C");
    giris(7, "MG2", gun, "M-3", 4, 5);
    iade(8, "MG2", bugun, "M-3", 1, 20);
    SatisKarlilikAyari a = satisAyari();
    OzelSatisKarlilikService(*dm).listele(a, mt);
    ASSERT_EQ(mt.rowCount(), 3);
    // A net sale of -1 gets no unit price, but the amounts keep their sign: -1 x 20 = -20
    // turnover, -1 x 16 = -16 cost, and -20 + 16 = -4 profit.
    EXPECT_EQ(satir(mt, 2, kSatisAlanlari).toStdString(), "MG2 C M 4.00 16.00 64.00 -1.00 0.00 -20.00 -16.00 -4.00");
    a.cikislar = true;
    OzelSatisKarlilikService(*dm).listele(a, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    // Row 1 is still B, so the pair left out is C, whose only movement besides the receipt is a
    // return.
    EXPECT_EQ(mt.value(1, QStringLiteral("OK1")).toString(), QStringLiteral("B"));
    a = satisAyari();
    a.girisTarih = true;
    OzelSatisKarlilikService(*dm).listele(a, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    // Row A is gone because its only receipt lies 30 days before gun; its despatch within the
    // period does not bring it back.
    EXPECT_EQ(satir(mt, 0, kSatisAlanlari).toStdString(), "MG2 B M 10.00 16.00 160.00 4.00 20.00 80.00 64.00 16.00");
    EXPECT_EQ(mt.value(1, QStringLiteral("OK1")).toString(), QStringLiteral("C"));

    // the sales-only listing: what sold in the period, the cost by the basis
    a = satisAyari("TL", 1);
    a.cikis = true;
    OzelSatisKarlilikService(*dm).listele(a, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    // The return of M-2 is not deducted in this listing: B shows 5 sold where the full listing
    // shows 4. The receipt cells and the cost are 0, so the profit equals the turnover, and C,
    // which has only a return, gets no row.
    EXPECT_EQ(satir(mt, 0, kSatisAlanlari).toStdString(), "MG2 A M 0.00 0.00 0.00 3.00 20.00 60.00 0.00 60.00");
    EXPECT_EQ(satir(mt, 1, kSatisAlanlari).toStdString(), "MG2 B M 0.00 0.00 0.00 5.00 20.00 100.00 0.00 100.00");
}

TEST_F(KarlilikTest, CardCostsAndCardPricesConvertAtTodaysRatesAndADeclinedRateLeavesTheCellsEmpty)
{
    model("M", 16, 2, 1);        // 16 TL + 2 USD + 1 EUR
    model("N", 0, 0, 0, "USD");  // its second price column is in USD
    stok("M-1", "M");
    stok("N-1", "N", "", 5);
    giris(1, "MG2", gun, "M-1", 2, 1);
    giris(2, "MG2", gun, "N-1", 2, 1);
    sevk(3, "MG2", bugun, "M-1", 1, 400);
    userPrefs().SatisFiyat = 0;
    userPrefs().SatisFiyatListe = QStringLiteral("2");
    // With USD at 40 and EUR at 44, M costs 16 + 2 x 40 + 44 = 140 TL, or 3.50 USD; its sale of
    // 400 TL is 10 USD, so the profit is 6.50. On basis 2 M-1 has no card price, so the cost is 0
    // and the whole sale is profit, while N-1's 5 USD become 200 TL.
    const struct {
        const char* pb;
        int secenek;
        const char* m;
        const char* n;
    } durumlar[] = {
        {"TL", 0, "140.00 280.00 140.00 260.00", "0.00 0.00 0.00 0.00"},
        {"USD", 0, "3.50 7.00 3.50 6.50", "0.00 0.00 0.00 0.00"},
        {"TL", 2, "0.00 0.00 0.00 400.00", "200.00 400.00 0.00 0.00"},
        {"USD", 2, "0.00 0.00 0.00 10.00", "5.00 10.00 0.00 0.00"},
    };
    const QStringList alanlar{"GirenBF", "GirenTutar", "CikanMaliyet", "KarTutar"};
    MemTable mt;
    for (const auto& d : durumlar) {
        // The return value counts what could not be converted, so 0 means each rate needed was
        // found.
        EXPECT_EQ(OzelSatisKarlilikService(*dm).listele(satisAyari(d.pb, d.secenek), mt), 0);
        ASSERT_EQ(mt.rowCount(), 2);
        EXPECT_EQ(satir(mt, 0, alanlar), QLatin1String(d.m)) << d.pb << d.secenek;
        EXPECT_EQ(satir(mt, 1, alanlar), QLatin1String(d.n)) << d.pb << d.secenek;
    }

    // no EUR rate today, the question declined once: M's cost cells are empty and counted,
    // its sales and the other row stay
    exec("delete from kurlar where parabirimi = 'EUR'");
    // The script has to be in place before the listing runs, because the question about the rate
    // comes up inside listele().
    DialogScript script;
    script.answer(DlgButton::No);
    EXPECT_EQ(OzelSatisKarlilikService(*dm).listele(satisAyari(), mt), 1);
    EXPECT_EQ(script.shown().size(), 1);
    ASSERT_EQ(mt.rowCount(), 2);
    // A dash is an empty cell, not a zero. The turnover is in TL and needs no EUR, but the profit
    // depends on the missing cost and so is empty as well.
    EXPECT_EQ(satir(mt, 0, {"GirenBF", "GirenTutar", "CikanTutar", "CikanMaliyet", "KarTutar"}).toStdString(),
              "- - 400.00 - -");
    // N's card cost has no EUR part, so the missing rate does not reach its row.
    EXPECT_EQ(satir(mt, 1, alanlar).toStdString(), "0.00 0.00 0.00 0.00");
}

TEST_F(KarlilikTest, AUserSeesOnlyTheWarehousesGrantedToHimWhileTheAdministratorTheGeneralAccountAndTheRootFlagSeeAll)
{
    const QString ini = klasor.filePath(QStringLiteral("Kurulum.ini"));
    {
        // The inner block destroys the QFile, which flushes and closes it before the settings are
        // pointed at the file.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Sistem]\nGenelHesap=ORTAK\n");
    }
    InstallSettings::setFileForTests(ini);
    model("M", 10);
    stok("M-1", "M");
    giris(1, "MG2", gun, "M-1", 10, 5);
    giris(2, "MG5", gun, "M-1", 7, 5);
    sevk(3, "MG2", bugun, "M-1", 2, 20);
    sevk(4, "MG5", bugun, "M-1", 1, 20);
    kullanici("AYSE");
    depoHakki("AYSE", "MG2", 1);
    // A right card with the value 0 is no grant, so MG5 must stay out of this user's figures.
    depoHakki("AYSE", "MG5", 0);
    kullanici("ORTAK");
    // Differs from the general account only in case and has no right cards. The name is compared
    // exactly, so this user sees nothing.
    kullanici("ortak");
    kullanici("KOK", 1);
    // The sales listing has a row per warehouse, the other one merges the warehouses of a model.
    // Full sight is therefore 2 rows in the first, and one row of 10 + 7 = 17 in, 2 + 1 = 3 out
    // and 14 left in the second. AYSE gets 1 row and 10 - 2 = 8 left.
    const struct {
        const char* kim;
        int satisSatiri;
        const char* karlilik;   // GirenMiktar CikanMiktar KalanMiktar
        int sevkler;
    } durumlar[] = {
        {"AYSE", 1, "10.00 2.00 8.00", 1},  {"Talvo", 2, "17.00 3.00 14.00", 2}, {"ORTAK", 2, "17.00 3.00 14.00", 2},
        {"KOK", 2, "17.00 3.00 14.00", 2},  {"ortak", 0, "-", 0},
    };
    for (const auto& d : durumlar) {
        dm->glbKullaniciAdi = QLatin1String(d.kim);
        // the root flag and the granted cards as the login reads them
        dm->DepoRoot = dm->DbBaglanti
                           .scalar(QStringLiteral("select deporoot from kullanici where kullaniciadi = :k"),
                                   {{QStringLiteral("k"), dm->glbKullaniciAdi}})
                           .toInt();
        dm->FillKartYetkiList(dm->glbKullaniciAdi);
        MemTable mt;
        OzelSatisKarlilikService(*dm).listele(satisAyari(), mt);
        ASSERT_EQ(mt.rowCount(), d.satisSatiri) << d.kim;
        if (d.satisSatiri == 1) {
            EXPECT_EQ(mt.value(0, QStringLiteral("DepoKod")).toString(), QStringLiteral("MG2"));
        }
        OzelKarlilikService(*dm).listele(ayar(), mt);
        // mt is reused and now holds the second listing. The dash stands for an empty result,
        // since there is no row 0 to read then.
        EXPECT_EQ(mt.rowCount() ? satir(mt, 0, {"GirenMiktar", "CikanMiktar", "KalanMiktar"}) : QStringLiteral("-"),
                  QLatin1String(d.karlilik))
            << d.kim;
        MemTable sevkler;
        OzelSatisOdemeService(*dm).listele(bugun, bugun, sevkler);
        // Both despatches are dated bugun, so the count equals the number of warehouses the user
        // may see.
        EXPECT_EQ(sevkler.rowCount(), d.sevkler) << d.kim;
    }
}

TEST_F(KarlilikTest, TheLastReceiptPriceValuesEntriesSalesAndTheRemainingStockByStockCode)
{
    model("M", 30);
    // The 33 differs from the model's 30 on purpose: the run by model further down must show 30,
    // which tells the two cards apart.
    stok("S-1", "M", "", 0, 33);
    stok("S-9", "M");
    // Two receipts at different prices keep the last price apart from the average: the last is 45,
    // the average would be (12 x 40 + 8 x 45) / 20 = 42.
    giris(1, "MG2", QDate(bugun.year() - 1, 2, 1), "S-1", 12, 40);
    giris(2, "MG2", QDate(bugun.year() - 1, 3, 1), "S-1", 8, 45);
    sevk(3, "MG2", bugun, "S-1", 6, 70);
    sevk(4, "MG2", bugun, "S-9", 1, 50);   // sold, never received
    KarlilikAyari a = ayar();
    // Lists by stock code: the ModelKod column then carries the stock code and ModelUnvan the
    // title of the stock card.
    a.stok = true;
    a.enSonGiris = true;
    MemTable mt;
    const OzelKarlilikService::Sonuc s = OzelKarlilikService(*dm).listele(a, mt);
    EXPECT_EQ(s.eksik, 0);
    ASSERT_EQ(mt.rowCount(), 2);
    const QStringList alanlar{"ModelKod",     "GirenMiktar", "GirenBF",     "GirenMaliyet", "CikanBF",     "CikanMaliyet",
                              "KarTutar",     "KalanMiktar", "KalanMaliyet", "KalanCiro"};
    // 20 x 45 = 900 received. The 6 sold cost 6 x 45 = 270 and earn 420 - 270 = 150. The 14 left
    // are worth 14 x 45 = 630 at cost and 14 x 70 = 980 at the sales price.
    EXPECT_EQ(satir(mt, 0, alanlar).toStdString(), "S-1 20.00 45.00 900.00 70.00 270.00 150.00 14.00 630.00 980.00");
    // Without a receipt the cost is 0 and the sale of 50 is all profit. The stock may go below
    // zero, and its turnover follows: -1 x 50 = -50.
    EXPECT_EQ(satir(mt, 1, alanlar).toStdString(), "S-9 0.00 0.00 0.00 50.00 0.00 50.00 -1.00 0.00 -50.00");
    EXPECT_EQ(mt.value(0, QStringLiteral("ModelUnvan")).toString(), QStringLiteral("STOK S-1"));

    // by model, the card cost: the model card's, not the stock card's
    a.stok = false;
    a.enSonGiris = false;
    OzelKarlilikService(*dm).listele(a, mt);
    ASSERT_EQ(mt.rowCount(), 1);
    // Both stock codes merge into their model: 6 + 1 = 7 out, 20 - 7 = 13 left.
    EXPECT_EQ(satir(mt, 0, {"ModelKod", "GirenMiktar", "GirenBF", "CikanMiktar", "KalanMiktar"}).toStdString(),
              "M 20.00 30.00 7.00 13.00");

    // the sales-only listing: a sale netting to nothing or less has no price and no turnover
    iade(5, "MG2", bugun, "S-9", 2, 50);
    a.stok = true;
    a.cikis = true;
    OzelKarlilikService(*dm).listele(a, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    // 1 - 2 = -1 piece and 50 - 100 = -50 turnover. The return puts one piece back into stock, but
    // with no unit price its turnover is 0.
    EXPECT_EQ(satir(mt, 1, {"ModelKod", "CikanMiktar", "CikanBF", "CikanTutar", "KalanMiktar", "KalanCiro"}).toStdString(),
              "S-9 -1.00 0.00 -50.00 1.00 0.00");
}

TEST_F(KarlilikTest, TheListsAveragesShowUnderTheUnitPricesAndInTheBoxesAndAreClearedByTheNextRun)
{
    model("A1", 0);
    model("A2", 0);
    stok("A1-1", "A1");
    stok("A2-1", "A2");
    // The quantities are uneven so that a weighted mean shows: (10 x 30 + 30 x 10) / 40 = 15,
    // where the plain mean of the two prices would be 20.
    giris(1, "MG2", gun, "A1-1", 10, 30);
    giris(2, "MG2", gun, "A2-1", 30, 10);
    TFOzelKarlilikEkrani f;
    f.show();
    f.chb_Secenek->setCurrentIndex(1);   // "Alış Fiyatına Göre"
    f.BtnGosterClick();
    ASSERT_EQ(f.mt.rowCount(), 2);
    EXPECT_EQ(f.EdtOrtMaliyet->text(), QStringLiteral("15,00"));
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByField(QStringLiteral("GirenBF"))), QStringLiteral("15,00"));
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByField(QStringLiteral("GirenMaliyet"))), QStringLiteral("600,00"));
    // Nothing was sold, so there is no average sales price and the box stays empty instead of
    // showing zero.
    EXPECT_EQ(f.EdtOrtBf->text(), QString());
    // "EXCEL": the grid as shown, its footers as the totals row
    const RaporKitabi k = OzelKarlilikService::kitap(*f.dbgTV);
    ASSERT_EQ(k.sutunlar.size(), 18);   // RecId stays hidden
    EXPECT_EQ(k.sutunlar[0].baslik, QStringLiteral("ModelKod"));
    EXPECT_EQ(k.sutunlar[10].baslik, QStringLiteral("ÇıkanMiktar"));
    ASSERT_EQ(k.satirlar.size(), 2);
    EXPECT_EQ(k.satirlar[1][0].toString(), QStringLiteral("A2"));
    // The totals row comes ready made from the grid's footers; a column without a footer, such as
    // index 1, stays empty in it.
    ASSERT_EQ(k.hazirToplamlar.size(), 1);
    EXPECT_DOUBLE_EQ(k.hazirToplamlar[0][8].toDouble(), 15);     // under GirenBF
    EXPECT_DOUBLE_EQ(k.hazirToplamlar[0][9].toDouble(), 600);    // GirenMaliyet
    EXPECT_EQ(k.hazirToplamlar[0][1].toString(), QString());

    // a ticked warehouse box without a code matches nothing, and the averages go with the rows
    f.chb_DepoKod->setChecked(true);
    f.BtnGosterClick();
    EXPECT_EQ(f.mt.rowCount(), 0);
    EXPECT_EQ(f.EdtOrtMaliyet->text(), QString());

    // a date that is none: a message, no run
    DialogScript script;
    f.donem.EdtTarih1->setText(QStringLiteral("31.02.2025"));
    f.BtnGosterClick();
    EXPECT_EQ(script.shown().size(), 1);
    f.close();
}

TEST_F(KarlilikTest, TheSalesScreenTotalsItsRowsAndKeepsItsOptions)
{
    model("M", 16);
    stok("M-1", "M", "A");
    stok("M-2", "M", "B");
    giris(1, "MG2", gun, "M-1", 10, 5);
    giris(2, "MG2", gun, "M-2", 10, 5);
    sevk(3, "MG2", bugun, "M-1", 3, 20);
    sevk(4, "MG2", bugun, "M-2", 5, 20);
    {
        // The inner block closes and destroys this screen before the second one is built, so that
        // g can only show options that were stored in between.
        TFOzelSatisKarlilikEkrani f;
        f.show();
        EXPECT_FALSE(f.BtnDuzenle->isVisible());
        EXPECT_FALSE(f.EdtDepoNo->isEnabled());
        f.donem.EdtTarih1->setText(gun.toString(QStringLiteral("dd.MM.yyyy")));
        f.BtnGosterClick();
        ASSERT_EQ(f.mt.rowCount(), 2);
        // 3 + 5 = 8. Adding up unit prices would mean nothing, so the GirenBF column must have no
        // sum.
        EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByField(QStringLiteral("CikanMiktar"))), QStringLiteral("8,00"));
        EXPECT_FALSE(f.dbgTV->columnByField(QStringLiteral("GirenBF"))->hasFooterSum());
        // one warehouse by the box
        f.chb_DepoKod->setChecked(true);
        EXPECT_TRUE(f.EdtDepoNo->isEnabled());
        // No document of this test is at MG5, so the filter empties the grid; MG2 then brings both
        // rows back.
        f.EdtDepoNo->setText(QStringLiteral("MG5"));
        f.BtnGosterClick();
        EXPECT_EQ(f.mt.rowCount(), 0);
        f.EdtDepoNo->setText(QStringLiteral("MG2"));
        f.BtnGosterClick();
        EXPECT_EQ(f.mt.rowCount(), 2);
        f.cb_DokumPB->setCurrentIndex(2);
        f.chb_Secenek->setCurrentIndex(1);
        f.close();
    }
    TFOzelSatisKarlilikEkrani g;
    g.show();
    EXPECT_EQ(g.cb_DokumPB->currentText(), QStringLiteral("EUR"));
    EXPECT_EQ(g.chb_Secenek->currentIndex(), 1);
    // The warehouse box was ticked when f closed, yet g starts without it: the filter is not among
    // the options kept, unlike the currency and the cost basis.
    EXPECT_FALSE(g.chb_DepoKod->isChecked());
    g.close();
}

TEST_F(KarlilikTest, TheTrialBalancesCostSourcesGiveAUnitCostInTheOutputCurrency)
{
    maliyetKaynaklari();
    using K = KarlilikCekirdegi::Kaynak;
    // The rates are again 40 and 44: 10 / 40 = 0.25 USD and 100 / 40 = 2.5 USD. The transfer
    // source gives 25 for the single warehouse D1, but 0 when no warehouse or a list of two is
    // named. An unknown code costs 0 as well.
    const struct {
        K kaynak;
        const char* pb;
        const char* kod;
        bool stokKod;
        const char* depo;
        double beklenen;
    } durumlar[] = {
        {K::SatinAlma, "TL", "M", false, "", 16},   {K::SatinAlma, "TL", "M-1", true, "", 16},
        {K::SatinAlma, "TL", "YOK", false, "", 0},  {K::Uretim, "TL", "M", false, "", 10},
        {K::Uretim, "USD", "M", false, "", 0.25},   {K::Uretim, "TL", "M-1", true, "", 10},
        {K::Nakil, "TL", "M", false, "D1", 25},     {K::Nakil, "TL", "M", false, "", 0},
        {K::Nakil, "TL", "M", false, "D1,D2", 0},   {K::OnMaliyet, "TL", "M", false, "", 100},
        {K::OnMaliyet, "USD", "M-1", true, "", 2.5}, {K::OnMaliyet, "EUR", "M", false, "", 100.0 / 44},
    };
    for (const auto& d : durumlar) {
        KarlilikCekirdegi c(*dm, QLatin1String(d.pb));
        const std::optional<double> v = c.birimMaliyet(d.kaynak, QLatin1String(d.kod), d.stokKod, QLatin1String(d.depo));
        // Zero is a value here; the empty optional is kept for a missing rate. So even the unknown
        // code must return a value.
        ASSERT_TRUE(v.has_value()) << int(d.kaynak) << d.pb << d.kod;
        // Compared with a tolerance because 100 / 44 has no exact binary form.
        EXPECT_NEAR(*v, d.beklenen, 1e-9) << int(d.kaynak) << d.pb << d.kod << d.depo;
    }
    // a closing in EUR for a report in TL needs today's EUR rate: declined, the cost is empty
    exec("insert into tek_hr_basuretimemrikapatma (kokueno, modelkod, sirano, dpb, tutar, bmiktar) values (3, 'M', 9, "
         "'EUR', 10, 1)");
    exec("delete from kurlar where parabirimi = 'EUR'");
    DialogScript script;
    script.answer(DlgButton::No);
    // A new object after the rate is deleted, so nothing held by the ones in the loop can answer
    // for it.
    KarlilikCekirdegi c(*dm, QStringLiteral("TL"));
    EXPECT_FALSE(c.uretimMaliyeti(QStringLiteral("M")).has_value());
    // An output currency that cannot be used is refused by the constructor, before a cost is asked
    // for.
    EXPECT_THROW(KarlilikCekirdegi(*dm, QStringLiteral("XYZ")), Error);
}

TEST_F(KarlilikTest, TheFullListingKeepsToTheSellableKindsAndCentralIssuesCountOnlyAmongTheSalesOnlyListing)
{
    model("K", 10);
    model("H", 10);
    exec("update sss_kr_modelkart set cinskod = iif(modelkod = 'K', 'KAZAK', 'KUMAS')");
    // The two lists run in parallel: a flag belongs to the kind at the same index, so KAZAK is
    // sellable and KUMAS is not.
    dm->SLCinsList_Kod = {QStringLiteral("KAZAK"), QStringLiteral("KUMAS")};
    dm->SLCinsList_FlgSatilabilir = {QStringLiteral("1"), QStringLiteral("0")};
    stok("K-1", "K");
    stok("H-1", "H");
    giris(1, "MG2", gun, "K-1", 10, 5);
    giris(2, "MG2", gun, "H-1", 10, 5);
    sevk(3, "MG2", bugun, "K-1", 3, 20);
    sevk(4, "MG2", bugun, "H-1", 1, 20);
    // a priced transfer of 2 K-1 from MG2 to MG5: an issue at MG2, a receipt at MG5
    exec("insert into sss_hr_basnakilfiyatli (hareketno, tarih, gittigidepokod, geldigidepokod, silindi) values (5, :t, "
         "'MG5', 'MG2', 0)",
         {{"t", bugun}});
    exec("insert into sss_hr_detnakilfiyatli (hareketno, sirano, stokkod, miktar, birimfiyat, parabirimi) values (5, 1, "
         "'K-1', 2, 30, 'TL')");
    MemTable mt;
    OzelKarlilikService(*dm).listele(ayar(), mt);
    ASSERT_EQ(mt.rowCount(), 1);   // only the sellable kind
    // With no warehouse chosen the transfer moves nothing in or out of the company, so K stays at
    // 10 received and 3 sold.
    EXPECT_EQ(satir(mt, 0, {"ModelKod", "GirenMiktar", "CikanMiktar"}).toStdString(), "K 10.00 3.00");

    KarlilikAyari a = ayar();
    a.cikis = true;
    a.depoKod = true;
    a.depoNo = QStringLiteral("MG2");
    OzelKarlilikService(*dm).listele(a, mt);
    ASSERT_EQ(mt.rowCount(), 2);   // the sales-only listing ignores the kinds
    // H comes first, so K is row 1. For MG2 alone the transfer is taken off the receipts, 10 - 2 =
    // 8, and 8 - 3 = 5 remain.
    EXPECT_EQ(satir(mt, 1, {"ModelKod", "GirenMiktar", "CikanMiktar", "CikanTutar", "KalanMiktar"}).toStdString(),
              "K 8.00 3.00 60.00 5.00");
    a.merkez = true;
    OzelKarlilikService(*dm).listele(a, mt);
    // merkez counts the transfer among the sales: 3 + 2 = 5 pieces and 60 + 2 x 30 = 120. The
    // remaining stock stays 5, because those 2 pieces are already off the 8 received.
    EXPECT_EQ(satir(mt, 1, {"ModelKod", "GirenMiktar", "CikanMiktar", "CikanTutar", "KalanMiktar"}).toStdString(),
              "K 8.00 5.00 120.00 5.00");
}

} // namespace
