// The sales payments screen: the payments of a despatch in its own currency (kinds in order,
// deleted ones out, a missing rate left empty and counted), the model cost of all four parts,
// the warehouse rights, the workbook, and the double click into the sales form.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "reports/OzelSatisOdeme.h"
#include "reports/tests/RaporFixture.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QPushButton>
#include <QTimer>

using namespace talvo;
using namespace talvo::testing;

namespace {

// One day for both the rates and the despatches made by sevk, so listing from kGun to kGun takes
// them all in.
const QDate kGun(2025, 6, 10);

class OzelSatisOdemeTest : public RaporFixture {
protected:
    void SetUp() override
    {
        RaporFixture::SetUp();
        // Rates are TL for one unit of the currency, so 880 TL at the EUR rate of 44 make 20 EUR.
        // TL itself has no row, and neither has CHF, which a test below uses as a currency without
        // a rate.
        for (const auto& [pb, k] : {std::pair{"USD", 40.0}, {"EUR", 44.0}, {"GBP", 55.0}})
            exec("insert into kurlar (tarih, parabirimi, satiskur) values (:t, :pb, :k)", {{"t", kGun}, {"pb", pb}, {"k", k}});
        // The despatches carry carino 'M001', and the last test expects this card's unvan as their
        // CariUnvan.
        exec("insert into om_kr_mskart (kebir, kartno, unvan, mstip) values ('120', '001', 'ASYA TEKSTİL', 'TOPTAN')");
    }
    void TearDown() override
    {
        // The last test registers a factory that holds a reference to one of its local variables,
        // so the entry must not outlive that test.
        Screens::remove(QStringLiteral("TFrmSatis"));
        RaporFixture::TearDown();
    }

    // A despatch of one line per (stock code, quantity) at `birim` each.
    void sevk(qint64 no, const char* pb, const char* depo, const QList<std::pair<const char*, double>>& satirlar,
              double birim = 10, int silindi = 0)
    {
        // The header alone carries the deleted mark and the customer; the lines below are tied to
        // it by hareketno.
        exec("insert into sss_hr_bassevk (hareketno, tarih, depokod, carino, parabirimi, silindi) values (:n, :t, :d, "
             "'M001', :pb, :s)",
             {{"n", no}, {"t", kGun}, {"d", depo}, {"pb", pb}, {"s", silindi}});
        int sira = 0;
        // The discount is 1 a piece, not 1 a line: two pieces at 30 give SatisTutar 60, Isk 2 and
        // Tutar 62. modelkod is the stock code up to its first dash, so "MOD1-1" belongs to
        // "MOD1".
        for (const auto& [stok, miktar] : satirlar)
            exec("insert into sss_hr_detsevk (hareketno, sirano, stokkod, modelkod, depokod, miktar, iskontotutar, "
                 "toptutar, parabirimi) values (:n, :s, :k, :mk, :d, :m, 1, :t, :pb)",
                 {{"n", no}, {"s", ++sira}, {"k", stok}, {"mk", QString::fromLatin1(stok).section(u'-', 0, 0)},
                  {"d", depo}, {"m", miktar}, {"t", miktar * birim}, {"pb", pb}});
    }
    // Adds a model with its cost split over four currencies, and the stock card that leads to it.
    // The card's code is the model code plus "-1", so a despatch line must use exactly that code
    // to get a cost.
    void model(const char* modelkod, const char* ad, double tl, double usd = 0, double eur = 0, double gbp = 0)
    {
        exec("insert into sss_kr_modelkart (modelkod, unvan, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2, "
             "mal_toptutar_3) values (:m, :a, :t0, :t1, :t2, :t3)",
             {{"m", modelkod}, {"a", ad}, {"t0", tl}, {"t1", usd}, {"t2", eur}, {"t3", gbp}});
        exec("insert into sss_kr_stokkart (stokkod, modelkod) values (:s, :m)",
             {{"s", QString::fromLatin1(modelkod) + QStringLiteral("-1")}, {"m", modelkod}});
    }
    // A payment header of kind `bas` for despatch `shn` with one line.
    void odeme(const char* bas, const char* det, const char* bag, qint64 no, qint64 shn, const char* pb, double tutar,
               int silindi = 0, bool silindiVar = true)
    {
        // Table and column names cannot be bound, so they are put into the text while the values
        // stay bound. Without silindiVar the column, its placeholder and its value must all drop
        // out together, or the statement and its bindings no longer match.
        dm->DbWrite.exec(QStringLiteral("insert into %1 (%2, ht, shn, parabirimi, tarih%3) values (:n, 1, :shn, :pb, :t%4)")
                             .arg(QLatin1String(bas), QLatin1String(bag), silindiVar ? QStringLiteral(", silindi") : QString(),
                                  silindiVar ? QStringLiteral(", :s") : QString()),
                         silindiVar ? QVariantMap{{QStringLiteral("n"), no}, {QStringLiteral("shn"), shn},
                                                  {QStringLiteral("pb"), QLatin1String(pb)}, {QStringLiteral("t"), kGun},
                                                  {QStringLiteral("s"), silindi}}
                                    : QVariantMap{{QStringLiteral("n"), no}, {QStringLiteral("shn"), shn},
                                                  {QStringLiteral("pb"), QLatin1String(pb)}, {QStringLiteral("t"), kGun}});
        // The detail table of the card payments gets no sirano, the others get 1. Wrapping both
        // sides in QLatin1String compares the text; two bare const char* would compare addresses.
        const bool sirali = QLatin1String(det) != QLatin1String("om_hr_detkkodeme");
        // The amount stands on the detail line and the currency on the header; both rows share the
        // key column named by `bag` and the number `no`.
        dm->DbWrite.exec(QStringLiteral("insert into %1 (%2, tutar%3) values (:n, :t%4)")
                             .arg(QLatin1String(det), QLatin1String(bag), sirali ? QStringLiteral(", sirano") : QString(),
                                  sirali ? QStringLiteral(", 1") : QString()),
                         {{QStringLiteral("n"), no}, {QStringLiteral("t"), tutar}});
    }
    // Lists the single day kGun. A second call on the same table replaces its rows, which the
    // tests rely on when they list again after a change. The result is 0 as long as no needed rate
    // is missing.
    int listele(MemTable& mt) { return OzelSatisOdemeService(*dm).listele(kGun, kGun, mt); }
    // Puts ten fields of a row into one string, so that one comparison checks them together and a
    // failure shows the whole row.
    static QString satir(const MemTable& mt, int r)
    {
        QStringList l;
        for (const char* a : {"HareketNo", "ParaBirimi", "SatisMiktar", "SatisTutar", "OdemeTuru", "OdemeTutar",
                              "MaliyetTutar", "KarTutar", "Isk", "Tutar"}) {
            const QVariant v = mt.value(r, QLatin1String(a));
            l << (v.isNull() ? QStringLiteral("-")
                  : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2)
                                                      : v.toString());
        }
        return l.join(u' ');
    }
};

// The payments go in as HAVALE, CEK, KK but are expected as KK#CEK#HAVALE#, so the order of the
// kinds does not come from the order of entry.
TEST_F(OzelSatisOdemeTest, PaymentsAndCostConvertIntoTheDespatchCurrencyAtItsDaysRates)
{
    model("MOD1", "BLUZ", 16, 2, 1);   // 16 TL + 2 USD + 1 EUR a piece
    sevk(1, "EUR", "MG2", {{"MOD1-1", 2}}, 30);
    odeme("om_hr_bashavaletahsil", "om_hr_dethavaletahsil", "hareketno", 11, 1, "TL", 880);
    odeme("om_hr_bascek", "om_hr_detcekgiris", "bordrono", 12, 1, "USD", 10);
    // The card payment header is written without a silindi column, hence the false at the end.
    odeme("om_hr_baskkodeme", "om_hr_detkkodeme", "islemno", 13, 1, "GBP", 10, 0, false);
    // If this payment were counted, 500 would be added to OdemeTutar and NAKIT would appear among
    // the kinds of despatch 1.
    odeme("om_hr_baskasatahsil", "om_hr_detkasatahsil", "hareketno", 14, 1, "EUR", 500, 1);   // deleted
    sevk(2, "TL", "MG2", {{"YOK-1", 1}});                                                     // no stock card: no cost
    odeme("om_hr_baskasatahsil", "om_hr_detkasatahsil", "hareketno", 15, 2, "TL", 4);
    odeme("om_hr_baskkodeme", "om_hr_detkkodeme", "islemno", 16, 2, "CHF", 3, 0, false);      // listed, not counted
    // It has the same day and warehouse as the other two, so nothing but its silindi flag keeps it
    // out of the list.
    sevk(3, "TL", "MG2", {{"MOD1-1", 1}}, 10, 1);                                             // a deleted despatch

    MemTable mt;
    // The CHF payment has no rate, yet it does not raise this count: its kind KK is shown and its
    // 3 is left out of the 4.00 paid.
    EXPECT_EQ(listele(mt), 0);
    ASSERT_EQ(mt.rowCount(), 2);
    // 880 / 44 + 10 × 40 / 44 + 10 × 55 / 44 = 41.59; cost 2 × (16 / 44 + 2 × 40 / 44 + 1) = 6.36
    EXPECT_EQ(satir(mt, 0).toStdString(), "1 EUR 2.00 60.00 KK#CEK#HAVALE# 41.59 6.36 53.64 2.00 62.00");
    // A stock code without a card costs 0.00 rather than "-", so the profit is the full sale of
    // 10.
    EXPECT_EQ(satir(mt, 1).toStdString(), "2 TL 1.00 10.00 NAKIT#KK# 4.00 0.00 10.00 1.00 11.00");

    // a day without the EUR rate: the EUR despatch's payments and cost stay empty, counted
    exec("delete from kurlar where parabirimi = 'EUR'");
    // The sales figures and the payment kinds need no rate and stay. The profit goes empty with
    // the cost, since it is 60 less that cost. The TL row is unchanged.
    EXPECT_EQ(listele(mt), 2);
    EXPECT_EQ(satir(mt, 0).toStdString(), "1 EUR 2.00 60.00 KK#CEK#HAVALE# - - - 2.00 62.00");
    EXPECT_EQ(satir(mt, 1).toStdString(), "2 TL 1.00 10.00 NAKIT#KK# 4.00 0.00 10.00 1.00 11.00");
}

// Both despatches share day, customer and currency, so the warehouse right alone decides which one
// is listed.
TEST_F(OzelSatisOdemeTest, OnlyTheWarehousesAUserHoldsAreListed)
{
    sevk(1, "TL", "MG2", {{"A-1", 1}});
    sevk(2, "TL", "MG5", {{"A-1", 1}});
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', 'MG2', 'AYSE', 1)");
    // A rights row with yetki 0 grants nothing; having a row for the warehouse is not enough.
    exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', 'MG5', 'AYSE', 0)");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    // The rights rows must be in place before this call, which loads them for the user.
    dm->FillKartYetkiList(QStringLiteral("AYSE"));
    MemTable mt;
    listele(mt);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(mt.value(0, QStringLiteral("DepoKod")).toString(), QStringLiteral("MG2"));
    dm->DepoRoot = 1;   // the warehouse root flag sees every warehouse
    // The rights list is not filled again, so the root flag has to work at once and override the 0
    // for MG5.
    listele(mt);
    EXPECT_EQ(mt.rowCount(), 2);
}

TEST_F(OzelSatisOdemeTest, TheWorkbookNamesSixModelsAndTotalsEachCurrencyApart)
{
    // Seven names for six product columns, not in alphabetical order. Sorted, GÖMLEK comes last
    // and is the one left out, although it is the first line of the despatch.
    const char* adlar[] = {"GÖMLEK", "ATLET", "BLUZ", "CEKET", "ETEK", "FULAR", "DERİ"};
    QList<std::pair<const char*, double>> satirlar;
    QList<QByteArray> kodlar;
    for (int i = 0; i < 7; ++i) {
        kodlar << QByteArray("M") + QByteArray::number(i);
        model(kodlar.last().constData(), adlar[i], 1);
    }
    // satirlar keeps bare pointers into these byte arrays, so the list must be complete before
    // they are taken and must live until sevk has run.
    QList<QByteArray> stoklar;
    for (const QByteArray& k : kodlar)
        stoklar << k + "-1";
    // Quantities run from 1 to 7 with the index, which ties each name to its own number: DERİ at
    // index 6 must show 7.
    for (int i = 0; i < 7; ++i)
        satirlar << std::pair{stoklar[i].constData(), double(i + 1)};
    sevk(1, "TL", "MG2", satirlar);
    sevk(2, "EUR", "MG2", {{"M0-1", 1}});
    sevk(3, "TL", "MG2", {{"M1-1", 1}});
    MemTable mt;
    listele(mt);
    // The workbook is made from the table listele has filled, so the listing comes first.
    const RaporKitabi k = OzelSatisOdemeService(*dm).kitap(mt);
    EXPECT_EQ(k.baslik, QStringLiteral("OZEL SATIS ÖDEME EKRANI"));
    ASSERT_EQ(k.sutunlar.size(), 20);
    EXPECT_EQ(k.sutunlar.first().baslik, QStringLiteral("Tarih"));
    EXPECT_EQ(k.sutunlar.last().baslik, QStringLiteral("KarTutar"));
    ASSERT_EQ(k.satirlar.size(), 3);
    QStringList urunler;
    // Columns 12 to 17 hold the products. Each cell is name, quantity and "Adet" with a trailing
    // space, which is part of the expected text.
    for (int c = 12; c < 18; ++c)
        urunler << k.satirlar[0][c].toString();
    EXPECT_EQ(urunler, (QStringList{"ATLET 2 Adet ", "BLUZ 3 Adet ", "CEKET 4 Adet ", "DERİ 7 Adet ", "ETEK 5 Adet ",
                                    "FULAR 6 Adet "}));
    // This despatch has one model, so its second product cell is empty text.
    EXPECT_EQ(k.satirlar[1][13].toString(), QString());
    EXPECT_TRUE(k.toplamlar);
    // Column 6 is the currency the totals are split by; without it the EUR despatch would be added
    // to the TL ones.
    EXPECT_EQ(k.paraBirimiSutunu, 6);
}

TEST_F(OzelSatisOdemeTest, TheScreenOpensOnTodayAndADoubleClickNeedsTheSalesRight)
{
    // The day comes from the database, not from the local clock, and sevk cannot be used here
    // because it writes kGun.
    const QDate bugun = TDm::GetSqlDate();
    exec("insert into sss_hr_bassevk (hareketno, tarih, depokod, carino, parabirimi, silindi) values (7, :t, 'MG2', "
         "'M001', 'TL', 0)",
         {{"t", bugun}});
    exec("insert into sss_hr_detsevk (hareketno, sirano, stokkod, miktar, iskontotutar, toptutar, parabirimi) values "
         "(7, 1, 'A-1', 2, 0, 50, 'TL')");
    QString acilan;
    Screens::add(QStringLiteral("TFrmSatis"), [&](QWidget*) {
        auto* d = new QDialog;
        // records what the sales form was given and closes at once
        QTimer::singleShot(0, d, [d, &acilan] {
            // The property is read once the event loop runs, since the caller can set it only
            // after the factory has returned the dialog.
            acilan = d->property("DefaultHareketNo").toString();
            d->reject();
        });
        return d;
    });
    DialogScript script;
    TFOzelSatisOdemeEkrani f;
    f.show();
    // No button was pressed: showing the screen alone has to list today's despatch. The assertion
    // also guards the row the double click uses.
    ASSERT_EQ(f.mt.rowCount(), 1);
    EXPECT_EQ(f.mt.value(0, QStringLiteral("CariUnvan")).toString(), QStringLiteral("ASYA TEKSTİL"));
    f.dbgTVCellDblClick(0);
    EXPECT_EQ(acilan, QStringLiteral("7"));

    // The new user gets no rights rows at all, so the sales right is missing rather than refused.
    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    // Without this the "7" of the first double click would remain and hide whether the form opened
    // again.
    acilan.clear();
    f.dbgTVCellDblClick(0);
    EXPECT_EQ(acilan, QString());
    // The script has watched since before the first double click, so a single message also proves
    // that the permitted one raised none.
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Satış Ekranına Yetkiniz Bulunmamaktadır.")});
    f.close();
}

} // namespace
