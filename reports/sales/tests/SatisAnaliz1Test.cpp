// Sales analysis 1: the currency groups per warehouse and their order, the output currency of
// the TL group, the collections of the stores whose card names the warehouse first (live
// documents, each store once), the store pick's hidden filters, the chart and the kept choice.
#include "platform/CheckCombo.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "reports/CubukGrafik.h"
#include "reports/sales/SatisAnaliz.h"
#include "reports/sales/tests/ModelAnalizFixture.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;

namespace {

// Seeds sales, returns, store cards and collections in four kinds (cash, card, cheque, transfer)
// and checks how the analysis joins them into one row per warehouse and currency. The helpers
// write documents that all carry the same day; calistir runs the service for that day, and
// satirlar turns the records into lines of text that can be compared whole. Amounts are converted
// with the rates set up here, 40 for USD and 50 for EUR, which a test can clear. The later tests
// run the form itself, with its chart, messages and store pick.
class SatisAnaliz1Test : public ModelAnalizEkraniTest {
protected:
    const QDate gun = TDm::GetSqlDate();

    void SetUp() override
    {
        ModelAnalizEkraniTest::SetUp();
        if (HasFatalFailure())
            return;
        // Rates for the headers that sevk and iade write; both helpers belong to the base fixture.
        // 1.000 TL thus count as 25 USD or 20 EUR.
        ekBaslik.insert(QStringLiteral("kur1"), 40.0);   // USD
        ekBaslik.insert(QStringLiteral("kur2"), 50.0);   // EUR
    }
    // A field may name several desks or warehouses parted by ";". With kullanicinin false the card
    // exists but the user has no row for the store.
    void magaza(const char* kod, const char* depo, const char* kasa, const char* cek = "", const char* kk = "",
                const char* banka = "", bool kullanicinin = true)
    {
        ekle("sss_kr_magaza", {{"magazakod", kod}, {"unvan", QStringLiteral("Mağaza %1").arg(QLatin1String(kod))},
                               {"depokod", depo}, {"kasa", kasa}, {"cek", cek}, {"kredikarti", kk}, {"banka", banka},
                               {"flgaktif", 1}});
        if (kullanicinin)
            ekle("sss_pr_magazakritik", {{"kullaniciadi", "ayse"}, {"magazakod", kod}});
    }
    // The defaults make a receipt that counts: not deleted and with drm "1". A test changes one of
    // the two to get a receipt that must be left out.
    void kasa(qint64 no, const char* hesap, double tutar, const char* pb = "TL", int silindi = 0, const char* drm = "1")
    {
        ekle("om_hr_baskasatahsil", {{"hareketno", no}, {"kasano", hesap}, {"tarih", gun}, {"parabirimi", pb},
                                     {"drm", drm}, {"silindi", silindi}});
        ekle("om_hr_detkasatahsil", {{"hareketno", no}, {"sirano", 1}, {"hesapno", "120.01.001"}, {"tutar", tutar}});
    }
    // The portfolio is written as the receiving side, gittigikartno, and type 0 is a cheque taken
    // in. Type 1 with the same portfolio must not count.
    void cek(qint64 no, const char* portfoy, double tutar, int tip = 0)
    {
        ekle("om_hr_bascek", {{"bordrono", no}, {"cektip", tip}, {"geldigikartno", "120.01.001"},
                              {"gittigikartno", portfoy}, {"tarih", gun}, {"parabirimi", "TL"}, {"drm", "1"},
                              {"silindi", 0}});
        ekle("om_hr_detcekgiris", {{"bordrono", no}, {"sirano", 1}, {"tutar", tutar}});
    }
    void kart(const char* no, const char* portfoy, double tutar)
    {
        ekle("om_hr_baskkodeme", {{"islemno", no}, {"kkportfoyno", portfoy}, {"tarih", gun}, {"parabirimi", "TL"}});
        ekle("om_hr_detkkodeme", {{"islemno", no}, {"tutar", tutar}});
    }
    void havale(qint64 no, const char* banka, double tutar, int silindi = 0)
    {
        ekle("om_hr_bashavaletahsil", {{"hareketno", no}, {"bankano", banka}, {"tarih", gun}, {"parabirimi", "TL"},
                                       {"drm", "2"}, {"silindi", silindi}});
        ekle("om_hr_dethavaletahsil", {{"hareketno", no}, {"sirano", 1}, {"tutar", tutar}});
    }
    // Returns the member sonuc, which the next call fills anew, so a result has to be used or
    // turned into text before another run.
    const MemTable& calistir(const QString& pb = QStringLiteral("TL"), SatisAnalizFiltresi f = {})
    {
        f.dokumPB = pb;
        f.tarihVar = true;
        f.ilk = f.son = gun;
        KurEksigi eksik;
        SatisAnalizService(dm).listele(f, sonuc, eksik);
        return sonuc;
    }
    // Kept in the fixture because calistir hands out a reference to it.
    MemTable sonuc;
    // "<DepoKod>| Miktar Ciro Iade NetCiro | Nakit KK Cek Havale Tahsilat" per record
    static QStringList satirlar(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r) {
            // DepoKod itself ends in a blank, as in "D1 (TL) ", which is why the expected texts
            // have one before the bar.
            QString s = mt.value(r, QStringLiteral("DepoKod")).toString() + u'|';
            int i = 0;
            for (const char* a : {"Miktar", "Ciro", "Iade", "NetCiro", "Nakit", "KK", "Cek", "Havale", "Tahsilat"}) {
                if (i++ == 4)
                    s += QStringLiteral(" |");
                const QVariant v = mt.value(r, QLatin1String(a));
                // An amount that could not be worked out has no valid value and shows as "-", so
                // it cannot be taken for a real 0.00.
                s += u' ' + (v.isValid() ? QString::number(v.toDouble(), 'f', 2) : QStringLiteral("-"));
            }
            l << s;
        }
        return l;
    }
};

// D1 in TL: 10 - 2 = 8 units, 1000 sold, 200 back, 800 net. In USD the same row reads 25, 5 and
// 20, each divided by 40, while its cash stays at 100 TL. EUR rows come above USD and USD above
// TL, and the GBP despatch makes no row.
TEST_F(SatisAnaliz1Test, EachCurrencyGroupIsARowNewestGroupFirstAndTheOutputCurrencyTurnsTheTlGroupOnly)
{
    sevk(10, "D1", gun, "M0001", 10, 100);            // 1.000 TL = 25 USD = 20 EUR
    iade(11, "D1", gun, "M0001", 2, 100);             // 200 TL back
    sevk(12, "D1", gun, "M0001", 3, 10, "USD");
    sevk(13, "D2", gun, "M0001", 1, 50, "TL");
    sevk(14, "D2", gun, "M0001", 4, 5, "EUR");
    sevk(15, "D2", gun, "M0001", 1, 7, "GBP");         // no group
    sevk(16, "D1", gun.addDays(-1), "M0001", 5, 100); // before the range
    magaza("S1", "D1", "100.01.001");
    kasa(1, "100.01.001", 100);

    const struct {
        const char* pb;
        QStringList beklenen;
    } durumlar[] = {
        {"TL",
         {"D2 (EUR) | 4.00 20.00 0.00 20.00 | 0.00 0.00 0.00 0.00 0.00",
          "D1 (USD) | 3.00 30.00 0.00 30.00 | 0.00 0.00 0.00 0.00 0.00",
          "D2 (TL) | 1.00 50.00 0.00 50.00 | 0.00 0.00 0.00 0.00 0.00",
          "D1 (TL) | 8.00 1000.00 200.00 800.00 | 100.00 0.00 0.00 0.00 100.00"}},
        // the TL group in USD, its cash still in TL; the USD and EUR groups as they were
        {"USD",
         {"D2 (EUR) | 4.00 20.00 0.00 20.00 | 0.00 0.00 0.00 0.00 0.00",
          "D1 (USD) | 3.00 30.00 0.00 30.00 | 0.00 0.00 0.00 0.00 0.00",
          "D2 (TL) | 1.00 1.25 0.00 1.25 | 0.00 0.00 0.00 0.00 0.00",
          "D1 (TL) | 8.00 25.00 5.00 20.00 | 100.00 0.00 0.00 0.00 100.00"}},
    };
    // The same documents serve both runs; only the output currency differs, so any difference
    // comes from the conversion.
    for (const auto& d : durumlar)
        EXPECT_EQ(satirlar(calistir(QLatin1String(d.pb))), d.beklenen) << d.pb;
}

// Every warehouse gets one equal sale, so the rows differ only in what was collected. D4 and D9
// show that a warehouse which no store names first gets no collections.
TEST_F(SatisAnaliz1Test, CollectionsAreTheLiveOnesOfTheStoresThatNameTheWarehouseFirst)
{
    for (const char* d : {"D1", "D2", "D3", "D4", "D9"})
        sevk(QByteArray(d).mid(1).toInt() + 20, d, gun, "M0001", 1, 10);
    magaza("S1", "D1", "100.01.001", "101.01.001", "108.01.001", "102.01.001");
    magaza("S2", "D2", "100.01.002");
    magaza("S3", "D3;D4", "100.01.003;100.01.004", "", "", "", false);   // not the user's: counts all the same
    kasa(1, "100.01.001", 100);
    kasa(2, "100.01.001", 50, "TL", 1);        // deleted
    kasa(3, "100.01.001", 30, "TL", 0, "3");   // not live
    kasa(4, "100.01.002", 70);
    kasa(5, "100.01.004", 40);                 // the second desk of S3: on D3, the store's first warehouse
    kasa(6, "100.01.009", 500);                // on no store card
    kasa(7, "100.01.001", 11, "USD");          // D1 has no USD row
    cek(1, "101.01.001", 250);
    cek(2, "101.01.001", 90, 1);               // given to an account, not received
    // This portfolio stands on no store card, so the cheque goes to no warehouse.
    cek(3, "101.01.002", 60);
    kart("K1", "108.01.001", 35);
    havale(1, "102.01.001", 15);
    havale(2, "102.01.001", 5, 1);
    // D1 adds up to 100 + 35 + 250 + 15 = 400. The USD receipt is dropped, not moved to the TL
    // row, because collections only join a row of their own currency.
    EXPECT_EQ(satirlar(calistir()), (QStringList{"D9 (TL) | 1.00 10.00 0.00 10.00 | 0.00 0.00 0.00 0.00 0.00",
                                                 "D4 (TL) | 1.00 10.00 0.00 10.00 | 0.00 0.00 0.00 0.00 0.00",
                                                 "D3 (TL) | 1.00 10.00 0.00 10.00 | 40.00 0.00 0.00 0.00 40.00",
                                                 "D2 (TL) | 1.00 10.00 0.00 10.00 | 70.00 0.00 0.00 0.00 70.00",
                                                 "D1 (TL) | 1.00 10.00 0.00 10.00 | 100.00 35.00 250.00 15.00 400.00"}));

    // the store pick's filters narrow sales and collections alike
    SatisAnalizFiltresi f;
    f.depoVar = true;
    f.depo = QStringLiteral("D1,D2");
    f.kasaVar = true;
    // Narrows the cash alone: D1 loses its 100 but keeps card, cheque and transfer, 35 + 250 + 15
    // = 300, while D2 keeps its 70.
    f.kasa = QStringLiteral("100.01.002");
    EXPECT_EQ(satirlar(calistir(QStringLiteral("TL"), f)),
              (QStringList{"D2 (TL) | 1.00 10.00 0.00 10.00 | 70.00 0.00 0.00 0.00 70.00",
                           "D1 (TL) | 1.00 10.00 0.00 10.00 | 0.00 35.00 250.00 15.00 300.00"}));
}

// Calls the service itself because calistir keeps the record of missing rates to itself, and that
// count is what is wanted here.
TEST_F(SatisAnaliz1Test, AMovementWithoutARateLeavesItsAmountsEmptyAndCounted)
{
    ekBaslik.clear();
    sevk(10, "D1", gun, "M0001", 2, 10, "USD");   // no document rate, no day's rate
    sevk(11, "D1", gun, "M0001", 1, 30);
    MemTable mt;
    KurEksigi eksik;
    SatisAnalizFiltresi f;
    f.dokumPB = QStringLiteral("EUR");
    f.tarihVar = true;
    f.ilk = f.son = gun;
    SatisAnalizService(dm).listele(f, mt, eksik);
    // The USD row needs no rate and keeps its 20. The TL sale cannot be turned into EUR, so
    // turnover and net are empty, yet the quantity stays and the return column is 0 because
    // nothing came back.
    EXPECT_EQ(satirlar(mt), (QStringList{"D1 (USD) | 2.00 20.00 0.00 20.00 | 0.00 0.00 0.00 0.00 0.00",
                                         "D1 (TL) | 1.00 - 0.00 - | 0.00 0.00 0.00 0.00 0.00"}));
    EXPECT_EQ(eksik.sayi(), 1);
}

// The net is negative on purpose: 1 unit out and 3 back make -2 units and -200 TL. The grid shows
// the sign, the bars only the size, 2 and 200.
TEST_F(SatisAnaliz1Test, TheScreenRunsAtOpeningKeepsItsCurrencyAndDrawsAbsoluteBars)
{
    sevk(10, "D1", gun, "M0001", 1, 100);
    iade(11, "D1", gun, "M0001", 3, 100);   // more back than out
    magaza("S1", "D1", "100.01.001");
    kasa(1, "100.01.001", 100);
    {
        // The block destroys this form before the second one opens, so the USD found there comes
        // from what was kept and not from a form still alive.
        TFSatisAnaliz f;
        f.show();
        EXPECT_TRUE(f.chbTarih->isChecked());
        EXPECT_TRUE(f.EdtTarih1->isEnabled());
        EXPECT_EQ(f.cb_DokumPB->currentText(), QStringLiteral("TL"));
        EXPECT_EQ(satirlar(f.mt), QStringList{"D1 (TL) | -2.00 100.00 300.00 -200.00 | 100.00 0.00 0.00 0.00 100.00"});
        EXPECT_EQ(f.dbgTV->columnByField(QStringLiteral("NetCiro"))->displayText(f.mt.value(0, QStringLiteral("NetCiro"))),
                  QStringLiteral("-200,00"));
        QBarSeries* s = cubukSerileri(f.cht1);
        ASSERT_NE(s, nullptr);
        QStringList seriler;
        for (QBarSet* b : s->barSets())
            seriler << b->label() + u' ' + b->color().name() + u' ' + QString::number(b->at(0));
        EXPECT_EQ(seriler, (QStringList{u"Miktar #ff0000 2"_qs, u"Net Ciro #0000ff 200"_qs, u"Nakit #ff00ff 100"_qs,
                                        u"KK #008000 0"_qs, u"Çek #ffff00 0"_qs, u"Havale #808080 0"_qs}));
        auto* x = qobject_cast<QBarCategoryAxis*>(f.cht1->chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->categories(), QStringList{u"D1 (TL) "_qs});

        // an invalid date: its message, the records as they were
        f.EdtTarih1->setText(QStringLiteral("31.02.2024"));
        f.BtnGoster->click();
        EXPECT_TRUE(script.lastShown().startsWith(u"Geçersiz tarih"_qs)) << script.lastShown().toStdString();
        // A refused date leaves the records of the last run in place; the date is set right again
        // before the next one.
        EXPECT_EQ(f.mt.rowCount(), 1);

        f.EdtTarih1->setText(fmt::dateToStr(gun));
        f.cb_DokumPB->setCurrentIndex(1);
        // Qt sends activated only when a user picks an entry, so setting the index by code needs
        // the signal sent by hand.
        emit f.cb_DokumPB->activated(1);   // the list closes on "USD": a new run
        // 100 / 40 = 2.50, 300 / 40 = 7.50 and the net -5.00; the cash is still 100 TL.
        EXPECT_EQ(satirlar(f.mt), QStringList{"D1 (TL) | -2.00 2.50 7.50 -5.00 | 100.00 0.00 0.00 0.00 100.00"});
        f.close();
    }
    TFSatisAnaliz g;
    g.show();
    EXPECT_EQ(g.cb_DokumPB->currentText(), QStringLiteral("USD"));
    g.close();
}

// The pick only fills the filter fields, which stay hidden, and it works when its list closes.
// Nothing is read again until the button is pressed.
TEST_F(SatisAnaliz1Test, TheStorePickFillsTheHiddenFiltersWithoutARunAndKeepsWhatALaterStoreLacks)
{
    sevk(10, "D1", gun, "M0001", 1, 10);
    sevk(11, "D2", gun, "M0001", 1, 10);
    magaza("S1", "D1", "100.01.001", "101.01.001");
    magaza("S2", "D2", "100.01.002;100.01.003");
    TFSatisAnaliz f;
    f.show();
    ASSERT_EQ(f.chbMagazaKod->entryCount(), 2);
    EXPECT_FALSE(f.EdtDepoKodu->isVisible());
    EXPECT_EQ(f.mt.rowCount(), 2);

    f.chbMagazaKod->setChecked(QStringLiteral("S1"), true);
    // Ticking in code does not close the list, so the signal is sent here. This first pick leaves
    // S1's values for the second to replace or keep.
    emit f.chbMagazaKod->closedUp();
    f.chbMagazaKod->setChecked(QStringLiteral("S1"), false);
    f.chbMagazaKod->setChecked(QStringLiteral("S2"), true);
    emit f.chbMagazaKod->closedUp();
    EXPECT_EQ(f.mt.rowCount(), 2) << "the pick does not run the analysis";
    const auto durum = [](QCheckBox* k, QLineEdit* e) { return (k->isChecked() ? u"1 "_qs : u"0 "_qs) + e->text(); };
    EXPECT_EQ(durum(f.ChDepoKod, f.EdtDepoKodu), u"1 D2"_qs);
    // The store card parts its desks with ";", the filter with ",". S1's desk is replaced, not
    // added to.
    EXPECT_EQ(durum(f.chKasa, f.EdtKasaNo), u"1 100.01.002,100.01.003"_qs);
    EXPECT_EQ(durum(f.chCek, f.EdtCekPortfoy), u"1 101.01.001"_qs) << "S2 has no cheque portfolio: S1's stays";
    // Neither store has a bank account on its card, so this filter was never switched on.
    EXPECT_EQ(durum(f.chBanka, f.EdtBankaNo), u"0 "_qs);

    f.BtnGoster->click();
    // The warehouse filter now holds D2 alone, so the run drops D1's row.
    ASSERT_EQ(f.mt.rowCount(), 1);
    EXPECT_EQ(f.mt.value(0, QStringLiteral("DepoKod")).toString(), u"D2 (TL) "_qs);
    f.close();
}

} // namespace
