// The shelf-life report: the figures of a model in a depot from its entries, sale despatches
// and returns; the weighted average day; the depots and the warehouse rights; the detail by
// day and kind; the workbook; the column visibility of the screen and the screen's own paths.
#include "core/tests/StockFixture.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "reports/stock/RafOmruEkrani.h"
#include "reports/stock/RafOmruService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Builds a test date with the day first, defaulting to April 2024, so g(3) is 3 April 2024 while
// g(1, 1, 2020) is 1 January 2020.
QDate g(int gun, int ay = 4, int yil = 2024)
{
    return QDate(yil, ay, gun);
}

// Fixture for the service and the screens. SetUp writes depots, models and cards; a test then adds
// movements through giris, sevk and iade, which all end in hareket, and runs the service with the
// fixture's dm. The report reads what was inserted, so movements have to be written before yenile
// or detay is called.
class RafOmruTest : public talvo::testing::StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the inserts below would go on against a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // The service is handed dm directly, while the forms are built without one, so the global
        // pointer has to be set before a test creates a form.
        Dm = &dm;
        // With 1 the report covers the depots without looking at the rights list; the depot test
        // switches to 0 to make SLDepoKartYetki count.
        dm.DepoRoot = 1;
        // The codes leave gaps on purpose for range filters: "A arasında E" takes in A, D and E
        // but not Z.
        for (const char* d : {"A", "D", "E", "Z"})
            insert(QStringLiteral("sss_kr_depo"), {{QStringLiteral("depokod"), d}, {QStringLiteral("unvan"), d}});
        model("M", "Gömlek");
        kart("M-1", "M", 90);
        kart("M-2", "M", 90);
        model("N", "Pantolon");
        kart("N-1", "N", 90);
        model("P", "Etek");
        kart("P-1", "P", 0);   // no shelf life
    }
    // Takes the global pointer back so that it does not outlive the test it was set for.
    void TearDown() override { Dm = nullptr; }

    // The name goes through fromUtf8 because it holds Turkish letters, as in "Gömlek". The fixed
    // ok1 value is what the OK1 column is expected to show.
    void model(const char* kod, const char* unvan)
    {
        insert(QStringLiteral("sss_kr_modelkart"),
               {{QStringLiteral("modelkod"), kod}, {QStringLiteral("unvan"), QString::fromUtf8(unvan)},
                {QStringLiteral("ok1"), QStringLiteral("YAZ")}});
    }
    // A rafOmru of 0 stands for a card without a shelf life: it gets no report row of its own.
    void kart(const char* stok, const char* model, double rafOmru)
    {
        insert(QStringLiteral("sss_kr_stokkart"), {{QStringLiteral("stokkod"), stok},
                                                    {QStringLiteral("modelkod"), model},
                                                    {QStringLiteral("rafomru"), rafOmru}});
    }
    // One document of one line; the line carries its model as the documents write it.
    void hareket(const char* bas, const char* det, const char* depo, const QDate& tarih, const char* stok,
                 double miktar)
    {
        // The model code is read back from the stock card, so kart has to run before a movement of
        // that stock is written.
        const QString model = deger(QStringLiteral("select modelkod from sss_kr_stokkart where stokkod=:s"),
                                    {{QStringLiteral("s"), stok}})
                                  .toString();
        // The counter is raised before use, so the first document is number 101 and no two
        // movements of a test share a number, whichever tables they go to.
        belge(QLatin1String(bas), QLatin1String(det), ++m_no,
              {{QStringLiteral("depokod"), depo}, {QStringLiteral("tarih"), tarih}, {QStringLiteral("silindi"), 0}},
              {{{QStringLiteral("stokkod"), stok}, {QStringLiteral("modelkod"), model}, {QStringLiteral("miktar"), miktar}}});
    }
    // Entries, despatches and returns differ only in the header and line tables passed on;
    // quantities are given as positive numbers, also for sevk, and the report works out the
    // direction from the table.
    void giris(const char* depo, const QDate& t, const char* stok, double m)
    {
        hareket("sss_hr_basmalgiris", "sss_hr_detmalgiris", depo, t, stok, m);
    }
    void sevk(const char* depo, const QDate& t, const char* stok, double m)
    {
        hareket("sss_hr_bassevk", "sss_hr_detsevk", depo, t, stok, m);
    }
    // A return is taken off the despatched total: in nisan, 4 + 2 despatched and 1 returned make a
    // ToplamCikan of 5.
    void iade(const char* depo, const QDate& t, const char* stok, double m)
    {
        hareket("sss_hr_bassevkiade", "sss_hr_detsevkiade", depo, t, stok, m);
    }
    // The April movements of model M in depot D.
    void nisan()
    {
        // Entered 5 + 5 = 10, net despatched 4 + 2 - 1 = 5, so 5 remain. Several tests rely on
        // these days and quantities; changing one means recalculating their expected figures.
        giris("D", g(3), "M-1", 5);
        giris("D", g(8), "M-2", 5);
        sevk("D", g(10), "M-1", 4);
        sevk("D", g(20), "M-2", 2);
        iade("D", g(22), "M-1", 1);
    }
    // Gives the first row of the depot and model, or -1 when there is none. A model with two shelf
    // lives has two rows, so this lookup suits models whose cards share one shelf life.
    int satir(const MemTable& mt, const char* depo, const char* model) const
    {
        for (int r = 0; r < mt.rowCount(); ++r)
            if (mt.value(r, QStringLiteral("DepoKod")).toString() == QLatin1String(depo) &&
                mt.value(r, QStringLiteral("ModelKod")).toString() == QLatin1String(model))
                return r;
        return -1;
    }
    qint64 m_no = 100;
};

TEST_F(RafOmruTest, TheFiguresOfAModelInADepot)
{
    nisan();
    giris("D", g(5), "N-1", 3);   // a model with no sale despatch
    MemTable mt;
    // The second argument is the day the report is made for, 30 April here, after the last
    // movement.
    ASSERT_TRUE(RafOmruService(dm).yenile(QStringLiteral("D"), g(30), mt));
    // M has two cards but both have a shelf life of 90, so they share one row; N adds the second
    // row although nothing of it was despatched.
    ASSERT_EQ(mt.rowCount(), 2);
    const int m = satir(mt, "D", "M");
    ASSERT_EQ(m, 0);   // model codes ascending
    const auto v = [&](int r, const char* f) { return mt.value(r, QLatin1String(f)); };
    EXPECT_EQ(v(m, "ModelUnvan").toString(), QStringLiteral("Gömlek"));
    EXPECT_EQ(v(m, "OK1").toString(), QStringLiteral("YAZ"));
    EXPECT_EQ(v(m, "IlkGirisTarih").toDate(), g(3));
    // The quantity of the first entry day alone, 5 on 3 April, in contrast to ToplamGiren, which
    // adds up both days to 10.
    EXPECT_DOUBLE_EQ(v(m, "GirenMiktar").toDouble(), 5);
    EXPECT_EQ(v(m, "SonGirisTarih").toDate(), g(8));
    EXPECT_DOUBLE_EQ(v(m, "SonGirenMiktar").toDouble(), 5);
    // The entry days weighted by quantity: (3 × 5 + 8 × 5) ÷ 10 = 5.5, rounded up to the 6th.
    EXPECT_EQ(v(m, "OrtGirisTarih").toDate(), g(6));
    // Despatches weigh in without the return: (10 × 4 + 20 × 2) ÷ 6 = 13.33, rounded to the 13th.
    // Counting the return of the 22nd would move the day.
    EXPECT_EQ(v(m, "OrtCikisTarih").toDate(), g(13));
    // The days between the two averages, 13 - 6 = 7.
    EXPECT_EQ(v(m, "KaldigiSure").toInt(), 7);
    EXPECT_EQ(v(m, "IlkCikisTarih").toDate(), g(10));
    EXPECT_DOUBLE_EQ(v(m, "CikanMiktar").toDouble(), 4);
    EXPECT_EQ(v(m, "SonCikisTarih").toDate(), g(20));
    EXPECT_EQ(v(m, "SatisSuresi").toInt(), 7);
    // 17 days, as from the first entry on the 3rd to the last despatch on the 20th.
    EXPECT_EQ(v(m, "SonSatisSuresi").toInt(), 17);
    EXPECT_EQ(v(m, "KalanSure").toInt(), 10);
    // Here the return does count: 4 + 2 - 1 = 5, which leaves 10 - 5 = 5 as KalanMiktar.
    EXPECT_DOUBLE_EQ(v(m, "ToplamCikan").toDouble(), 5);
    EXPECT_DOUBLE_EQ(v(m, "KalanMiktar").toDouble(), 5);
    EXPECT_DOUBLE_EQ(v(m, "ToplamGiren").toDouble(), 10);
    EXPECT_DOUBLE_EQ(v(m, "UMG").toDouble(), 10);
    EXPECT_DOUBLE_EQ(v(m, "RafOmru").toDouble(), 90);

    const int n = satir(mt, "D", "N");
    ASSERT_EQ(n, 1);
    // Without a despatch the dates and durations stay null instead of 0, since 0 would read as
    // sold on the day of entry. The despatched quantity below is a real 0.
    for (const char* f : {"IlkCikisTarih", "SonCikisTarih", "OrtCikisTarih", "SatisSuresi", "KalanSure",
                          "SonSatisSuresi", "KaldigiSure"})
        EXPECT_TRUE(v(n, f).isNull()) << f;
    EXPECT_DOUBLE_EQ(v(n, "CikanMiktar").toDouble(), 0);
    EXPECT_EQ(v(n, "OrtGirisTarih").toDate(), g(5));
}

TEST_F(RafOmruTest, EachShelfLifeOfAModelIsARowWithTheModelsMovements)
{
    model("Q", "Ceket");
    kart("Q-1", "Q", 90);
    kart("Q-2", "Q", 30);
    kart("Q-3", "Q", 0);   // counts in the movement columns, not in the remaining quantity
    // All three entries fall on one day, so the first-day quantity is the whole 5 + 3 + 2 = 10.
    // The remaining quantity is split by shelf life instead: 5 for 90 and 3 for 30, with the 2 of
    // Q-3 in neither row.
    giris("D", g(3), "Q-1", 5);
    giris("D", g(3), "Q-2", 3);
    giris("D", g(3), "Q-3", 2);
    MemTable mt;
    RafOmruService(dm).yenile(QStringLiteral("D"), g(30), mt);
    ASSERT_EQ(mt.rowCount(), 2);
    // Keyed by shelf life so that the check does not depend on the order of the two rows.
    QMap<double, double> kalan;
    for (int r = 0; r < 2; ++r) {
        kalan.insert(mt.value(r, QStringLiteral("RafOmru")).toDouble(), mt.value(r, QStringLiteral("KalanMiktar")).toDouble());
        EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("UMG")).toDouble(), 10);
        EXPECT_DOUBLE_EQ(mt.value(r, QStringLiteral("GirenMiktar")).toDouble(), 10);
    }
    EXPECT_EQ(kalan, (QMap<double, double>{{30, 3}, {90, 5}}));
}

TEST_F(RafOmruTest, DepotsComeFromTheBoxWithinTheRights)
{
    for (const char* d : {"A", "D", "E", "Z"})
        giris(d, g(3), "M-1", 2);
    // If P were listed, D would appear twice in the depot lists compared below.
    giris("D", g(3), "P-1", 7);   // a card without a shelf life lists nothing
    struct Durum {
        const char* kutu;
        QStringList yetki;   // empty: every warehouse
        QStringList depolar;
    };
    // The cases cover a single code, a comma list, a range with "arasında", and a range cut down
    // by the rights, where A to Z meets the rights D and Z and leaves those two. The last one
    // shows that a quote is taken as part of a code and % does not act as a wildcard: no depot has
    // such a code, so nothing is listed.
    const Durum durumlar[] = {
        {"D", {}, {QStringLiteral("D")}},
        {"A,E", {}, {QStringLiteral("A"), QStringLiteral("E")}},
        {"A arasında E", {}, {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("E")}},
        {"A arasında Z", {QStringLiteral("D"), QStringLiteral("Z")}, {QStringLiteral("D"), QStringLiteral("Z")}},
        {"A'B,%", {}, {}},
    };
    for (const Durum& d : durumlar) {
        // An empty rights list in the table means unrestricted, which the data module expresses
        // through DepoRoot; the list itself is read when DepoRoot is 0.
        dm.DepoRoot = d.yetki.isEmpty() ? 1 : 0;
        dm.SLDepoKartYetki = d.yetki;
        MemTable mt;
        RafOmruService(dm).yenile(QString::fromUtf8(d.kutu), g(30), mt);
        QStringList depolar;
        for (int r = 0; r < mt.rowCount(); ++r)
            depolar << mt.value(r, QStringLiteral("DepoKod")).toString();
        // Sorted because the case checks which depots come out, not the order of the rows.
        depolar.sort();
        EXPECT_EQ(depolar, d.depolar) << d.kutu;
    }
}

TEST_F(RafOmruTest, WeightedAverageDayAndDayCounts)
{
    using L = QList<std::pair<QDate, double>>;
    EXPECT_EQ(RafOmruService::agirlikliOrtalama(L{{g(15), 10}, {g(20), 10}}), g(18));   // 16.5 -> 17
    EXPECT_EQ(RafOmruService::agirlikliOrtalama(L{{g(9), 4}}), g(9));
    // No entries give an invalid date, which the caller can tell from a real day.
    EXPECT_FALSE(RafOmruService::agirlikliOrtalama(L{}).isValid());
    // Quantities of 2 and -2 add up to 0, so there is no weight to divide by and the result is an
    // invalid date as well.
    EXPECT_FALSE(RafOmruService::agirlikliOrtalama(L{{g(3), 2}, {g(9), -2}}).isValid());
    // over years: offsets far above 999 days
    EXPECT_EQ(RafOmruService::agirlikliOrtalama(L{{g(1, 1, 2020), 1}, {g(1, 1, 2024), 1}}), g(1, 1, 2022));   // 730.5 -> 731 days
    // The later day comes first: 20 - 3 = 17. The same day twice gives a real 0, whereas a missing
    // date gives a result that tests false.
    EXPECT_EQ(RafOmruService::gunFarki(g(20), g(3)), 17);
    EXPECT_EQ(RafOmruService::gunFarki(g(3), g(3)), 0);
    EXPECT_FALSE(RafOmruService::gunFarki(QDate(), g(3)));
}

TEST_F(RafOmruTest, TheDetailListsEachDayAndKindWithoutDespatches)
{
    nisan();
    giris("D", g(3), "M-2", 1);   // a second entry on the same day joins the first
    MemTable mt;
    RafOmruService(dm).detay(QStringLiteral("D"), QStringLiteral("M"), mt);
    // One row for 3 April with 5 + 1 = 6 and one for 8 April with 5, 11 together. Neither the two
    // despatches nor the return of the 22nd adds a row.
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(mt.value(0, QStringLiteral("TabloAdi")).toString(), QStringLiteral("MG"));
    EXPECT_EQ(mt.value(0, QStringLiteral("Tarih")).toDate(), g(3));
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Miktar")).toDouble(), 6);
    EXPECT_DOUBLE_EQ(mt.sum(QStringLiteral("Miktar")), 11);
    for (int r = 0; r < mt.rowCount(); ++r)
        EXPECT_NE(mt.value(r, QStringLiteral("TabloAdi")).toString(), QStringLiteral("SV"));

    // the window reads it at its show, its footer the net total
    DialogScript script;
    // The depot and model have to be set before show, because that is when the window fetches its
    // rows.
    TFRafOmruDetay d;
    d.DepoKod = QStringLiteral("D");
    d.ModelKod = QStringLiteral("M");
    d.show();
    EXPECT_EQ(d.mt.rowCount(), 2);
    EXPECT_EQ(d.dbgDBTV->footerText(d.dbgDBTV->columnByField(QStringLiteral("Miktar"))), QStringLiteral("11,00"));
    EXPECT_TRUE(script.shown().isEmpty());
    d.close();
}

TEST_F(RafOmruTest, TheWorkbookHasItsHeadersAndTypedCells)
{
    nisan();
    MemTable mt;
    RafOmruService(dm).yenile(QStringLiteral("D"), g(30), mt);
    // The April movements hold no transfer, so a fraction is put in by hand to see how column T
    // writes a decimal.
    mt.setValue(0, QStringLiteral("NAKIL"), 2.5);
    const report::XlsxKitap k = RafOmruService::kitap(mt);
    // Fatal because the next line dereferences the cell, and hucreBilgisi gives null for a cell
    // that was not written.
    ASSERT_NE(k.hucreBilgisi(0, 3), nullptr);
    EXPECT_EQ(k.hucreBilgisi(0, 3)->deger.toString(), QStringLiteral("ENVANTER"));
    const QStringList& b = RafOmruService::kitapBasliklari();
    ASSERT_EQ(b.size(), 31);
    // Rows count from 0: the title is in row 0, the headers in row 2 and the data starts in row 3.
    // Column 30 is therefore AE, the last of the 31.
    for (int c = 0; c < 31; ++c)
        EXPECT_EQ(k.hucreBilgisi(2, c)->deger.toString(), b.at(c));
    EXPECT_EQ(b.at(30), QStringLiteral("SonGirenMiktar"));   // AE
    // dates in C, E, N, W, X and AD
    for (int c : {2, 4, 13, 22, 23, 29})
        EXPECT_EQ(k.hucreBilgisi(3, c)->deger.typeId(), QMetaType::QDate) << c;
    // T and V as text in the session format
    EXPECT_EQ(k.hucreBilgisi(3, 19)->deger, QVariant(QStringLiteral("2,5")));
    EXPECT_EQ(k.hucreBilgisi(3, 21)->deger, QVariant(QStringLiteral("0")));
    // Column R stays a number, unlike T and V, so it is compared as a double.
    EXPECT_EQ(k.hucreBilgisi(3, 17)->deger.toDouble(), 5);
    // an empty result: title and headers alone
    MemTable bos;
    // alanlar creates the fields without a row, which is the state of a report that found nothing.
    RafOmruService::alanlar(bos);
    const report::XlsxKitap e = RafOmruService::kitap(bos);
    EXPECT_NE(e.hucreBilgisi(2, 30), nullptr);
    EXPECT_EQ(e.hucreBilgisi(3, 0), nullptr);
}

TEST_F(RafOmruTest, ColumnVisibilityIsSeededOnceAndMovesAreKept)
{
    DialogScript script;
    {
        TFRafOmruEkrani f;
        f.show();
        // The first show writes one row with visible=1 per grid column for the current user, which
        // the fixture has as 'ayse'.
        EXPECT_EQ(deger(QStringLiteral("select count(*) from grid_visible where form_adi='FRafOmruEkrani' and "
                                       "kullanici='ayse' and visible=1"))
                      .toInt(),
                  f.dbgTV->columnCount());
        EXPECT_EQ(f.cbGorunen->count(), f.dbgTV->columnCount());
        EXPECT_GE(f.cbGorunen->findText(QStringLiteral("dbgTVRecId")), 0);
        f.cbGorunen->setCurrentIndex(f.cbGorunen->findText(QStringLiteral("dbgTVKalanSure")));
        // Moves the name selected in cbGorunen over to the hidden list, hides the grid column and
        // stores the change at once.
        f.cxButton1->click();
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVKalanSure"))->isVisible());
        f.close();
    }
    EXPECT_EQ(deger(QStringLiteral("select visible from grid_visible where form_adi='FRafOmruEkrani' and "
                                   "sutun_adi='dbgTVKalanSure' and kullanici='ayse'"))
                  .toInt(),
              0);
    // a column whose row another workstation removed gets it back by a move
    exec(QStringLiteral("delete from grid_visible where sutun_adi='dbgTVOK5'"));
    {
        TFRafOmruEkrani f;
        f.show();
        // The second form takes the hidden state from the table; the seeding does not set it back
        // to visible.
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVKalanSure"))->isVisible());
        EXPECT_EQ(f.cbGorunmeyen->findText(QStringLiteral("dbgTVKalanSure")), 0);
        // Other rows of this user still exist, so the seeding is not repeated for the one deleted
        // row and the column is offered in neither way until it is stored again.
        EXPECT_EQ(f.cbGorunen->findText(QStringLiteral("dbgTVOK5")), -1);
        // Puts the name back into the list by hand, so that the move meets a column without a
        // stored row and has to create one.
        f.cbGorunen->addItem(QStringLiteral("dbgTVOK5"));
        f.cbGorunen->setCurrentIndex(f.cbGorunen->findText(QStringLiteral("dbgTVOK5")));
        f.cxButton1->click();
        f.close();
    }
    EXPECT_EQ(deger(QStringLiteral("select visible from grid_visible where sutun_adi='dbgTVOK5'")).toInt(), 0);
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
}

TEST_F(RafOmruTest, AnEmptyDepotBoxAsksForOneAndKeepsTheGrid)
{
    DialogScript script;
    nisan();
    TFRafOmruEkrani f;
    f.show();
    f.chb_DepoKod->setChecked(true);
    f.EdtDepoNo->setText(QStringLiteral("D"));
    f.chb_DepoKod->setChecked(false);   // an unticked box with depots still filters
    f.BtnGoster->click();
    EXPECT_EQ(f.mt.rowCount(), 1);
    // With neither a tick nor a depot the run is refused: the message appears, the box is ticked
    // and its field opened for typing, and the grid keeps the one row of the earlier run.
    f.EdtDepoNo->clear();
    f.BtnGoster->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("DepoKod Seçiniz!")});
    EXPECT_TRUE(f.chb_DepoKod->isChecked());
    EXPECT_TRUE(f.EdtDepoNo->isEnabled());
    EXPECT_EQ(f.mt.rowCount(), 1);
    // ">>>" with every column hidden fails like any other store
    while (f.cbGorunen->count() > 0)
        f.cxButton1->click();
    // Drops the depot message so that the count below covers the next click alone.
    script.clearShown();
    f.cxButton1->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n")));
    f.close();
}

TEST_F(RafOmruTest, AFailingStoreOnShowLeavesTheListsEmpty)
{
    DialogScript script;
    dm.glbKullaniciAdi = QString(200, u'x');   // longer than the column: the seeding fails
    TFRafOmruEkrani f;
    f.show();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n")));
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral(" ... ")));
    // After the failed seeding both lists stay empty and no row is left in grid_visible, so a
    // later show starts from nothing stored.
    EXPECT_EQ(f.cbGorunen->count(), 0);
    EXPECT_EQ(f.cbGorunmeyen->count(), 0);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from grid_visible")).toInt(), 0);
    f.close();
}

} // namespace
