// The statistics dashboard: the period of each selector entry, the basket figures, the model
// lists and watch lists, the collections of "FİNANS", and the screen around them.
#include "reports/Istatistikler.h"
#include "reports/IstatistiklerService.h"
#include "reports/tests/RaporFixture.h"

#include "platform/GridView.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLabel>

namespace talvo::testing {
namespace {

class IstatistiklerTest : public RaporFixture {
protected:
    // Read once per test object, so the rows and the periods of a test are counted from the same
    // day.
    const QDate bugun = TDm::GetSqlDate();

    void SetUp() override
    {
        RaporFixture::SetUp();
        exec("insert into sss_kr_cins (cinskod, unvan, flg_satilabilir) values ('TRIKO', 'Triko', 1)");
        exec("insert into sss_kr_cins (cinskod, unvan, flg_satilabilir) values ('KUMAS', 'Kumaş', 0)");
        // Five models with one stock card each, named like M1-S. M5 alone is of the kind that is
        // not saleable, so a list that ignores that flag shows up by containing M5.
        for (const char* m : {"M1", "M2", "M3", "M4", "M5"})
            exec("insert into sss_kr_stokkart (stokkod, modelkod, cinskod, unvan, aktif) values (:s, :m, :c, :m, 1)",
                 {{"s", QStringLiteral("%1-S").arg(QLatin1String(m))}, {"m", m},
                  {"c", qstrcmp(m, "M5") == 0 ? "KUMAS" : "TRIKO"}});
    }
    // A stock document of one line of the model, `gun` days before today.
    void hareket(const char* bas, const char* det, qint64 no, int gun, const char* model, double miktar, double tutar = 0,
                 const char* cari = "120.01.00001", int silindi = 0)
    {
        // Table names cannot be bound as parameters, so they are put into the text. The UTF-8
        // buffer is a temporary, but it lives until the end of the whole statement, so the pointer
        // is still valid inside exec().
        exec(QStringLiteral("insert into %1 (hareketno, depokod, tarih, carino, parabirimi, silindi) values (:n, 'D1', :t, "
                            ":c, 'TL', :sil)")
                 .arg(QLatin1String(bas))
                 .toUtf8()
                 .constData(),
             {{"n", no}, {"t", bugun.addDays(-gun)}, {"c", cari}, {"sil", silindi}});
        const QString stok = QStringLiteral("%1-S").arg(QLatin1String(model));
        // The lira amount is written only when one is given; the column and its placeholder are
        // then added together, so both lists keep the same length. The unit price is derived from
        // it, for example 250 / 4 = 62.5, so a call with an amount needs a quantity other than 0.
        exec(QStringLiteral("insert into %1 (hareketno, sirano, stokkod, modelkod, miktar, birimfiyat, parabirimi%2) values "
                            "(:n, 1, :s, :m, :mk, :f, 'TL'%3)")
                 .arg(QLatin1String(det), tutar ? QStringLiteral(", tl_tutar") : QString(),
                      tutar ? QStringLiteral(", :tt") : QString())
                 .toUtf8()
                 .constData(),
             tutar ? QVariantMap{{"n", no}, {"s", stok}, {"m", model}, {"mk", miktar}, {"f", tutar / miktar}, {"tt", tutar}}
                   : QVariantMap{{"n", no}, {"s", stok}, {"m", model}, {"mk", miktar}, {"f", 0}});
    }
    void giris(qint64 no, int gun, const char* model, double miktar)
    {
        hareket("sss_hr_basmalgiris", "sss_hr_detmalgiris", no, gun, model, miktar);
    }
    void sevk(qint64 no, int gun, const char* model, double miktar, double tutar = 0, const char* cari = "120.01.00001",
              int silindi = 0)
    {
        hareket("sss_hr_bassevk", "sss_hr_detsevk", no, gun, model, miktar, tutar, cari, silindi);
    }
    // A map sorted by model, for comparing quantities without regard to row order. A model that
    // came twice would keep its last quantity, while modeller() shows both the order and any
    // repeats.
    static QMap<QString, double> satirlar(const MemTable& mt)
    {
        QMap<QString, double> m;
        for (int r = 0; r < mt.rowCount(); ++r)
            m.insert(mt.value(r, QStringLiteral("ModelKod")).toString(), mt.value(r, QStringLiteral("Miktar")).toDouble());
        return m;
    }
    static QStringList modeller(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << mt.value(r, QStringLiteral("ModelKod")).toString();
        return l;
    }
    // A new service for each call, so a result cannot depend on what an earlier call left behind
    // in the object.
    IstatistiklerService servis() { return IstatistiklerService(*dm); }
};

TEST_F(IstatistiklerTest, EachPeriodEndsTodayAndCountsItsFirstDay)
{
    // geri is the number of days to go back, one less than the length of the period because today
    // counts too. From 14 June, a week starts on 8 June and 30 days start on 16 May.
    const struct {
        const char* secenek;
        int geri;
    } cases[] = {{"Bugün", 0}, {"1 Hafta", 6}, {"15 Gün", 14}, {"30 Gün", 29}};
    const QDate gun(2025, 6, 14);
    for (const auto& c : cases) {
        const int i = IstatistiklerService::secenekler().indexOf(QString::fromUtf8(c.secenek));
        ASSERT_GE(i, 0) << c.secenek;
        const IstatistikAraligi a = IstatistiklerService::aralik(i, gun);
        EXPECT_EQ(a.ilk, gun.addDays(-c.geri)) << c.secenek;
        EXPECT_EQ(a.son, gun) << c.secenek;
    }
    // a despatch on the first day of "15 Gün" counts, one a day earlier does not
    sevk(1, 14, "M1", 2, 100);
    sevk(2, 15, "M1", 3, 300);
    MemTable mt;
    // Index 2 is the 15 day entry. Row 1 holds the turnover, which must be 100; with the despatch
    // of the day before the period it would be 400.
    servis().sepet(IstatistiklerService::aralik(2, bugun), mt);
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("MIKTAR")).toDouble(), 100);
}

TEST_F(IstatistiklerTest, BasketFiguresOfLiveDespatchesAndOfAPeriodWithoutAny)
{
    MemTable mt;
    // Runs the basket query for today into the same table each time, so the second comparison also
    // shows that the rows of the first run are replaced and not added to.
    const auto figurler = [&] {
        servis().sepet(IstatistiklerService::aralik(0, bugun), mt);
        QList<std::tuple<int, QString, double>> l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << std::tuple{mt.value(r, QStringLiteral("ID")).toInt(), mt.value(r, QStringLiteral("UNVAN")).toString(),
                            mt.value(r, QStringLiteral("MIKTAR")).toDouble()};
        return l;
    };
    using F = QList<std::tuple<int, QString, double>>;
    // Without a despatch all five rows are still there. The basket count then stands at 1, not 0,
    // and the average per basket is 0.
    EXPECT_EQ(figurler(), (F{{1, u"Müşteri Sayısı"_qs, 0}, {2, u"Ciro"_qs, 0}, {3, u"Sepet Adedi"_qs, 1},
                             {4, u"Sepet Ort"_qs, 0}, {5, u"Ürün Adedi"_qs, 0}}));

    sevk(1, 0, "M1", 2, 100);
    sevk(2, 0, "M2", 4, 250);
    sevk(3, 0, "M1", 3, 120, "120.01.00002");
    sevk(4, 0, "M1", 50, 5000, "120.01.00003", 1);   // deleted: in no figure
    sevk(5, 1, "M1", 50, 5000, "120.01.00004");      // yesterday
    // Two different customers bought for 100 + 250 + 120 = 470 in three despatches. These hold 2 +
    // 4 + 3 = 9 pieces, so the average basket is 9 / 3 = 3 pieces.
    EXPECT_EQ(figurler(), (F{{1, u"Müşteri Sayısı"_qs, 2}, {2, u"Ciro"_qs, 470}, {3, u"Sepet Adedi"_qs, 3},
                             {4, u"Sepet Ort"_qs, 3}, {5, u"Ürün Adedi"_qs, 9}}));
}

TEST_F(IstatistiklerTest, SoldAndUnsoldModelsOfThePeriod)
{
    // The week is today and the six days before it. M1 sells 10 + 5 = 15 in it, and M2 counts as
    // sold with 30 although it was never received.
    giris(1, 3, "M1", 100);
    sevk(2, 2, "M1", 10);
    sevk(3, 1, "M1", 5);
    sevk(4, 2, "M2", 30);
    giris(5, 4, "M3", 20);    // received, not sold: unsold
    giris(6, 4, "M5", 20);    // not a saleable kind
    giris(7, 9, "M4", 20);    // received before the period
    sevk(8, 9, "M3", 1);      // a sale before the period does not make M3 sold
    MemTable mt;
    const IstatistikAraligi hafta = IstatistiklerService::aralik(1, bugun);
    servis().satilanlar(hafta, mt);
    EXPECT_EQ(modeller(mt), (QStringList{u"M2"_qs, u"M1"_qs})) << "by quantity, highest first";
    EXPECT_EQ(satirlar(mt), (QMap<QString, double>{{u"M1"_qs, 15}, {u"M2"_qs, 30}}));
    servis().satilmayanlar(hafta, mt);
    // M3 alone is left: M1 was sold, M5 is not saleable, and M4 came in before the week. The row
    // has the quantity 0, as the older sale of M3 does not count here.
    EXPECT_EQ(satirlar(mt), (QMap<QString, double>{{u"M3"_qs, 0}}));
}

TEST_F(IstatistiklerTest, WatchListsOfNewlyReceivedModels)
{
    // fast: received in the last three days, at most 30 left over all movements
    giris(1, 2, "M1", 40);
    sevk(2, 20, "M1", 15);    // an old sale still lowers the stock: 25 left
    giris(3, 0, "M2", 31);
    giris(4, 3, "M3", 5);     // received four days ago: too old for the fast list
    giris(5, 1, "M5", 5);     // not saleable
    giris(6, 1, "M4", 30);
    MemTable mt;
    servis().hizliSatilanlar(bugun, mt);
    EXPECT_EQ(modeller(mt), (QStringList{u"M4"_qs, u"M1"_qs}));
    EXPECT_EQ(satirlar(mt), (QMap<QString, double>{{u"M1"_qs, 25}, {u"M4"_qs, 30}}));

    // slow: received in the last five days, sold at most 20 in them; no sale, no row
    sevk(7, 1, "M1", 20);
    sevk(8, 0, "M2", 21);
    sevk(9, 4, "M3", 3);
    sevk(10, 5, "M3", 30);    // a day before the five
    servis().yavasSatilanlar(bugun, mt);
    EXPECT_EQ(modeller(mt), (QStringList{u"M1"_qs, u"M3"_qs}));
    // M1 is exactly on the limit of 20 and stays, M2 is over it with 21, and M4 has no sale at
    // all. For M3 the 3 pieces count and the 30 do not, as the five days reach back four days from
    // today.
    EXPECT_EQ(satirlar(mt), (QMap<QString, double>{{u"M1"_qs, 20}, {u"M3"_qs, 3}}));
}

TEST_F(IstatistiklerTest, FinanceSumsTheReceivedCollectionsPerKindAndCurrencyInTl)
{
    const KasaTuru& tahsil = kasaTahsil();
    const QString cari = QStringLiteral("120.01.00001");
    belge({tahsil, 1, kKasa1, bugun, "TL", 0, 0, 0, {{cari, 100}, {kKasa2, 70}}});   // a desk's transfer left out
    // The document's own rate is used: 10.005 USD at 30 gives 300.15. The amount has three
    // decimals, so rounding it to 10.01 first would show as 300.3.
    belge({tahsil, 2, kKasa1, bugun, "USD", 30, 0, 0, {{cari, 10.005}}});
    belge({tahsil, 3, kKasa1, bugun, "TL", 0, 0, 0, {{cari, 500}}, "1", 1});   // deleted
    belge({tahsil, 4, kKasa1, bugun, "TL", 0, 0, 0, {{cari, 900}}, "3"});      // another state
    belge({tahsil, 5, kKasa1, bugun.addDays(-1), "TL", 0, 0, 0, {{cari, 800}}});
    // An amount without a rate keeps its row in its own currency, but its lira column stays empty
    // and it is counted as a missing rate.
    belge({tahsil, 6, kKasa1, bugun, "EUR", 0, 0, 0, {{cari, 5}}});            // no rate for it
    belge({havaleTahsil(), 7, kBanka1, bugun, "TL", 0, 0, 0, {{cari, 40}}});
    belge({havaleTahsil(), 8, kBanka1, bugun, "TL", 0, 0, 0, {{kBanka1, 60}}});   // from a bank: left out
    exec("insert into om_hr_baskkodeme (islemno, kkportfoyno, tarih, parabirimi, drm) values ('K1', 'P1', :t, 'TL', '2')",
         {{"t", bugun}});
    exec("insert into om_hr_detkkodeme (islemno, tutar) values ('K1', 25)");
    // Both cheques have the same amount and differ only in type. The received one gives 2 EUR at
    // 35, which is 70 in lira; with the given one the row would show 4.
    for (const auto& [no, tip] : {std::pair{1, 0}, {2, 1}}) {   // a received and a given cheque
        exec("insert into om_hr_bascek (bordrono, cektip, tarih, parabirimi, drm, silindi, kur2) values "
             "(:n, :c, :t, 'EUR', '1', 0, 35)",
             {{"n", no}, {"c", tip}, {"t", bugun}});
        exec("insert into om_hr_detcekgiris (bordrono, sirano, tutar) values (:n, 1, 2)", {{"n", no}});
    }

    MemTable mt;
    KurEksigi eksik;
    servis().finans(IstatistiklerService::aralik(0, bugun), mt, eksik);
    QStringList l;
    for (int r = 0; r < mt.rowCount(); ++r) {
        // An invalid value is written as a dash, which keeps a missing conversion apart from a
        // real 0.
        const QVariant d = mt.value(r, QStringLiteral("DTutar"));
        l << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(mt.value(r, QStringLiteral("Tip")).toString(), mt.value(r, QStringLiteral("Unvan")).toString(),
                      mt.value(r, QStringLiteral("ParaBirimi")).toString())
                 .arg(mt.value(r, QStringLiteral("Tutar")).toDouble())
                 .arg(d.isValid() ? QString::number(d.toDouble()) : QStringLiteral("-"));
    }
    EXPECT_EQ(l, (QStringList{u"1 Nakit EUR 5 -"_qs, u"1 Nakit TL 100 100"_qs, u"1 Nakit USD 10.005 300.15"_qs,
                              u"2 K.Kartı TL 25 25"_qs, u"3 Havale/Eft TL 40 40"_qs, u"4 Çek EUR 2 70"_qs}));
    EXPECT_EQ(eksik.sayi(), 1);
}

TEST_F(IstatistiklerTest, TheScreenLaysOutItsPanelsAndKeepsTheWatchListsAcrossPeriods)
{
    // The two outer columns have equal widths and the middle one takes the rest, 1000 - 2 x 329 =
    // 342. Of the odd height 601 the upper row gets the extra pixel, and the lower row starts
    // right below it at 301.
    const QList<QRect> y = TFIstatistikler::panelYerleri(QSize(1000, 601));
    EXPECT_EQ(y.at(0), QRect(0, 0, 329, 301));
    EXPECT_EQ(y.at(1), QRect(329, 0, 342, 301));
    EXPECT_EQ(y.at(2), QRect(671, 0, 329, 301));
    EXPECT_EQ(y.at(4), QRect(329, 301, 342, 300));

    giris(1, 1, "M1", 10);
    // Three days back lies outside the period the screen opens with but inside the week, so the
    // sold list is empty at first and fills when the selector changes.
    sevk(2, 3, "M2", 2, 50);
    TFIstatistikler f;
    f.show();
    EXPECT_EQ(f.cbSecenek->currentText(), QStringLiteral("Bugün"));
    EXPECT_EQ(f.pnlSatis->geometry(), TFIstatistikler::panelYerleri(f.pnlGovde->size()).at(1));
    EXPECT_EQ(f.qSatilan.rowCount(), 0);
    EXPECT_EQ(modeller(f.qHizliSatilan), QStringList{u"M1"_qs});
    // M3 would qualify for the fast list if it were queried again, so its absence after the period
    // change shows that the watch lists were not reloaded.
    giris(3, 0, "M3", 10);   // newer receipts do not reach a watch list already filled
    f.cbSecenek->setCurrentIndex(1);
    // The query hangs on the closing of the drop-down list, so the handler is called directly
    // after the index is set.
    f.cbSecenekPropertiesCloseUp();
    EXPECT_EQ(modeller(f.qSatilan), QStringList{u"M2"_qs});
    EXPECT_DOUBLE_EQ(f.mt.value(1, QStringLiteral("MIKTAR")).toDouble(), 50);
    EXPECT_EQ(modeller(f.qHizliSatilan), QStringList{u"M1"_qs});
    EXPECT_EQ(f.dbgTVSepet->columnByField(QStringLiteral("MIKTAR"))->displayText(f.mt.value(1, QStringLiteral("MIKTAR"))),
              QStringLiteral("50,00"));
    // each grid's layout comes back under its own section
    f.dbgTVFinans->columnByField(QStringLiteral("Unvan"))->setWidth(77);
    f.dbgTVYavasSatilan->columnByField(QStringLiteral("Miktar"))->setWidth(66);
    f.close();
    TFIstatistikler g;
    g.show();
    EXPECT_EQ(g.dbgTVFinans->columnByField(QStringLiteral("Unvan"))->width(), 77);
    EXPECT_EQ(g.dbgTVYavasSatilan->columnByField(QStringLiteral("Miktar"))->width(), 66);
    // This grid has a Miktar column too. It keeps its width of 90, so the 66 was stored for the
    // other grid and not under the shared field name.
    EXPECT_EQ(g.dbgTVSatis->columnByField(QStringLiteral("Miktar"))->width(), 90);
    g.close();
}

TEST_F(IstatistiklerTest, ADoubleClickOpensTheModelAnalysisOnlyOnAModelAndWithTheRight)
{
    QStringList acilan;
    // Puts a recorder in place of the model analysis screen. It holds a reference to the local
    // list, so it must be removed before the test ends.
    Screens::addAction(QStringLiteral("ModelAnaliziAc"),
                       [&](const QVariantMap& a) { acilan << a.value(QStringLiteral("ModelKod")).toString(); });
    DialogScript script;
    kisitliKullanici({192000});
    TFIstatistikler f;
    f.show();
    // Without a row there is no model to open, and the call ends silently: no action is run and no
    // message is shown.
    f.modelAnaliziAc(f.dbgTVSatis);   // an empty grid
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_TRUE(script.shown().isEmpty());

    sevk(1, 0, "M2", 2, 50);
    // Reloads the period so that the new sale gets into the grid; the row must then be made
    // current, since the model is taken from it.
    f.cbSecenekPropertiesCloseUp();
    f.dbgTVSatis->setCurrentRow(0);
    f.modelAnaliziAc(f.dbgTVSatis);
    EXPECT_EQ(acilan, QStringList{u"M2"_qs});
    // The right is taken away while the screen is open. The refusal that follows shows that it is
    // checked at each opening and not just once when the screen starts.
    exec("delete from yetkiler where formno = 192000");
    f.modelAnaliziAc(f.dbgTVSatis);
    EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
    EXPECT_EQ(acilan.size(), 1);
    f.close();
    Screens::removeAction(QStringLiteral("ModelAnaliziAc"));
}

} // namespace
} // namespace talvo::testing
