/*
 * Checks the model card from its code and price rules up to complete saves and reloads. The first
 * tests call static helpers with plain values, while the others open the form on the fixture's
 * database. Choosing a kind builds the cost and station rows, edits in those in-memory tables
 * recalculate line amounts and currency totals, and a save writes the result to the model and its
 * stock cards. Loading runs the other way, building the kind's rows first and then laying the
 * stored lines over them. Dialogs are answered by a script, so an answer must be queued before the
 * action that asks.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/MaliyetSayfasi.h"
#include "products/ModelKart.h"
#include "products/ModelKartService.h"
#include "products/tests/ModelKartFixture.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <cmath>

using namespace talvo;
using namespace talvo::testing;


// Digits 1 to 9 are removed, zeros are kept, and then the last remaining character is dropped.
// T100 becomes T00 and then T0, AB12 becomes AB and then A, and KZ-07 becomes KZ-0 and then KZ-.
// With one character or none remaining, the prefix is empty, as for T9.
TEST(ModelKartKod, PrefixTakesEverythingButNonZeroDigitsAndDropsTheLast)
{
    const struct {
        const char* kod;
        const char* onek;
    } durumlar[] = {{"AB12", "A"}, {"T100", "T0"}, {"T9", ""}, {"T", ""}, {"", ""}, {"KZ-07", "KZ-"}};
    for (const auto& d : durumlar)
        EXPECT_EQ(ModelKartService::kodOneki(QString::fromLatin1(d.kod)), QString::fromLatin1(d.onek)) << d.kod;
}

// Values are joined with a dash up to the first gap, so in RED, empty, XL the XL is lost. If the
// first value is already empty, the text is STD whatever follows.
TEST(ModelKartKod, VariantTextStopsAtTheFirstEmptyValue)
{
    EXPECT_EQ(ModelKartService::varyantMetni({"RED", "", "", "", ""}), QStringLiteral("RED"));
    EXPECT_EQ(ModelKartService::varyantMetni({"RED", "", "XL", "", ""}), QStringLiteral("RED"));
    EXPECT_EQ(ModelKartService::varyantMetni({"RED", "XL", "A", "", ""}), QStringLiteral("RED-XL-A"));
    EXPECT_EQ(ModelKartService::varyantMetni({"", "XL", "", "", ""}), QStringLiteral("STD"));
}

TEST(ModelKartMaliyet, CurrencyConversionsAndMissingRates)
{
    // The rates are USD 30 and EUR 36 in TL, and a change between two foreign currencies goes
    // through TL: 3 EUR is 108 TL, which is 3.6 USD. An empty or unknown currency on either side
    // leaves the price as it is, so 5 GBP to TL stays 5.
    const struct {
        double bf;
        const char *eski, *yeni;
        double beklenen;
    } durumlar[] = {{3, "EUR", "USD", 3.6},      {2, "USD", "EUR", 2 / (36.0 / 30)}, {36, "TL", "EUR", 1},
                    {30, "TL", "USD", 1},        {2, "USD", "TL", 60},               {2, "EUR", "TL", 72},
                    {5, "", "USD", 5},           {5, "GBP", "TL", 5},                {5, "TL", "TL", 5}};
    for (const auto& d : durumlar)
        EXPECT_NEAR(MaliyetSayfasi::pbDonustur(d.bf, QString::fromLatin1(d.eski), QString::fromLatin1(d.yeni), 30, 36),
                    d.beklenen, 1e-9)
            << d.eski << "->" << d.yeni;
    // a rate of 0 never divides: the price stays and the missing rate is named
    EXPECT_EQ(MaliyetSayfasi::pbDonustur(3, QStringLiteral("TL"), QStringLiteral("EUR"), 30, 0), 3);
    // Only the currencies taking part are checked. USD to EUR with no USD rate names USD, while TL
    // to USD gives an empty text although the EUR rate is 0.
    EXPECT_EQ(MaliyetSayfasi::eksikKur(QStringLiteral("TL"), QStringLiteral("EUR"), 30, 0), QStringLiteral("EUR"));
    EXPECT_EQ(MaliyetSayfasi::eksikKur(QStringLiteral("USD"), QStringLiteral("EUR"), 0, 36), QStringLiteral("USD"));
    EXPECT_EQ(MaliyetSayfasi::eksikKur(QStringLiteral("TL"), QStringLiteral("USD"), 30, 0), QString());

    double bf = 0;
    // The three amounts are in TL, USD and EUR. In TL they add up to 10 + 1 x 30 + 1 x 33 = 73.
    // The USD case below divides the TL part by the rate: 30 / 30 + 1 = 2.
    EXPECT_TRUE(MaliyetSayfasi::modeldenBF({10, 1, 1}, QStringLiteral("TL"), 30, 33, &bf));
    EXPECT_DOUBLE_EQ(bf, 73);
    EXPECT_TRUE(MaliyetSayfasi::modeldenBF({30, 1, 0}, QStringLiteral("USD"), 30, 33, &bf));
    EXPECT_DOUBLE_EQ(bf, 2);
    EXPECT_FALSE(MaliyetSayfasi::modeldenBF({0, 0, 1}, QStringLiteral("TL"), 30, 0, &bf)) << "no EUR buying rate";
    EXPECT_TRUE(MaliyetSayfasi::modeldenBF({5, 0, 0}, QStringLiteral("TL"), 0, 0, &bf)) << "TL alone needs no rate";
    // A target currency outside TL, USD and EUR is refused even though the amount itself needs no
    // rate.
    EXPECT_FALSE(MaliyetSayfasi::modeldenBF({5, 0, 0}, QStringLiteral("GBP"), 30, 33, &bf));
}

// The proposal is the prefix of an existing model's code, or the kind's first letter if there is
// none, followed by the counter plus one. Each step replaces the stored model, so the prefix has a
// single source.
TEST_F(ModelKartTest, KindChoiceProposesTheCodeFromPrefixAndCounter)
{
    dm.SiraliModelKod = 1;
    cins(QStringLiteral("TSHIRT"));
    // The list is refilled after the kind is inserted. Otherwise findText could return -1 and no
    // kind would be selected.
    dm.FillCinsList();
    // The counter row is keyed by the kind's code and holds the last number used, so 41 leads to a
    // proposal ending in 42.
    exec(QStringLiteral("insert into referanslar (tabloadi, referans, aciklama) values ('TSHIRT', 41, '')"));
    auto f = ac();
    f->BtnEkleClick();
    const auto sec = [&] {
        f->cbCinsKod->setCurrentIndex(f->cbCinsKod->findText(QStringLiteral("TSHIRT")));
        f->cbCinsKodPropertiesCloseUp();
        return f->edtModelKod->text();
    };
    EXPECT_EQ(sec(), QStringLiteral("T42")) << "no model yet: the kind's first letter";
    model(QStringLiteral("T9"), QStringLiteral("TSHIRT"));
    // T9 yields an empty prefix, so the result is the same as with no model at all.
    EXPECT_EQ(sec(), QStringLiteral("T42"));
    exec(QStringLiteral("delete from sss_kr_modelkart"));
    model(QStringLiteral("AB12"), QStringLiteral("TSHIRT"));
    EXPECT_EQ(sec(), QStringLiteral("A42"));
    exec(QStringLiteral("delete from sss_kr_modelkart"));
    // T100 gives the prefix T0, and the counter is appended without padding: T0 and 42 make T042.
    model(QStringLiteral("T100"), QStringLiteral("TSHIRT"));
    EXPECT_EQ(sec(), QStringLiteral("T042"));
    EXPECT_EQ(deger(QStringLiteral("select referans from referanslar where tabloadi = 'TSHIRT'")).toInt(), 41)
        << "a proposal reserves nothing";

    dm.SiraliModelKod = 0;
    f->edtModelKod->setText(QStringLiteral("ELLE"));
    EXPECT_EQ(sec(), QStringLiteral("ELLE")) << "without sequential codes the field stays";
}

TEST_F(ModelKartTest, KindChoicePreparesCostGridsStationsSpecialCodesAndQuality)
{
    // Four names are stored but oksayisi is 3, so the fourth name must not bring up a fourth box.
    insert(QStringLiteral("ozel_kod"), {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")}, {QStringLiteral("oksayisi"), 3},
                                        {QStringLiteral("ok1"), QStringLiteral("Yaka")}, {QStringLiteral("ok2"), QStringLiteral("Kol")},
                                        {QStringLiteral("ok3"), QStringLiteral("Kalıp")}, {QStringLiteral("ok4"), QStringLiteral("X")}});
    // okno counts from 1 while CbOk counts from 0, so this value belongs to CbOk[1].
    insert(QStringLiteral("sss_pr_ozelkod"), {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")}, {QStringLiteral("okno"), 2},
                                              {QStringLiteral("deger"), QStringLiteral("Uzun")}});
    // Both rows share the code K1. They are two measurements of one quality choice, so the box
    // below offers K1 once.
    for (int i = 1; i <= 2; ++i)
        insert(QStringLiteral("sss_kr_cinskalitekalip"),
               {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")}, {QStringLiteral("kalipkod"), QStringLiteral("K1")},
                {QStringLiteral("sirano"), i}, {QStringLiteral("unsur"), QStringLiteral("Ölçü %1").arg(i)},
                {QStringLiteral("default_deger"), i}, {QStringLiteral("birim"), QStringLiteral("Metre")},
                {QStringLiteral("zorunlu"), 1}, {QStringLiteral("default_min"), 0}, {QStringLiteral("default_max"), 5}});
    auto f = yeniKart();

    // isVisibleTo asks whether the box would show if the form did, so the check also works when
    // the form itself is not on screen.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f->CbOk[i]->isVisibleTo(f.get()), i < 3) << i;
    EXPECT_EQ(f->LbOk[2]->text().trimmed(), u8("Kalıp"));
    EXPECT_EQ(f->CbOk[1]->findText(QStringLiteral("Uzun")), 0);

    MaliyetSayfasi* m = f->maliyet;
    ASSERT_EQ(m->mtHamMadde->rowCount(), 2);
    const int astar = satir(m->mtHamMadde, QStringLiteral("Astar"));
    EXPECT_EQ(m->mtHamMadde->value(astar, QStringLiteral("PB")).toString(), QStringLiteral("TL")) << "no default currency";
    // 1.2 x 80 = 96, the amount calculated from the defaults as soon as the row is built.
    EXPECT_DOUBLE_EQ(m->mtHamMadde->value(satir(m->mtHamMadde, u8("Kumaş")), QStringLiteral("Tutar")).toDouble(), 96);
    EXPECT_EQ(m->mtYardimci->rowCount(), 2);
    EXPECT_EQ(m->mtYardimci->value(0, QStringLiteral("Unsur")).toString(), QString()) << "auxiliary rows start blank";
    // The pick list starts with an empty entry, so a chosen element can be cleared again.
    EXPECT_EQ(f->dbgYardimciDBTV->columnByField(QStringLiteral("Unsur"))->pickList(),
              (QStringList{QString(), u8("Düğme"), QStringLiteral("Etiket")}));
    EXPECT_EQ(m->mtGenelGider->rowCount(), 1);
    ASSERT_EQ(m->mtIstasyon->rowCount(), 3);
    EXPECT_EQ(m->mtIstasyon->value(2, QStringLiteral("SiraNo")).toInt(), 3);
    EXPECT_EQ(m->mtIstasyon->value(2, QStringLiteral("Istasyon")).toString(), QString()) << "stations are left empty";
    EXPECT_EQ(f->dbgTVIstasyon->columnByField(QStringLiteral("Istasyon"))->pickList(),
              (QStringList{QString(), QStringLiteral("KESIM"), QStringLiteral("DIKIM"), QStringLiteral("UTU")}));

    // choosing an auxiliary element fills its defaults
    m->mtYardimci->setValue(0, QStringLiteral("Unsur"), u8("Düğme"));
    // The element brings quantity 8 and unit price 0.5 with it, and the line amount follows: 8 x
    // 0.5 = 4.
    EXPECT_DOUBLE_EQ(m->mtYardimci->value(0, QStringLiteral("Miktar")).toDouble(), 8);
    EXPECT_DOUBLE_EQ(m->mtYardimci->value(0, QStringLiteral("Tutar")).toDouble(), 4);

    // One blank entry plus K1. The blank one is current at first, so no quality is taken without a
    // choice.
    EXPECT_EQ(f->cbKalite->count(), 2);
    EXPECT_EQ(f->cbKalite->currentText(), QString());
    f->cbKalite->setCurrentIndex(1);
    // Closing the list is what loads the measurements, one row for each stored sirano, so the
    // handler has to run after the index is set.
    f->cbKalitePropertiesCloseUp();
    ASSERT_EQ(f->mtKK->rowCount(), 2);
    EXPECT_EQ(f->mtKK->value(1, QStringLiteral("UnsurAdi")).toString(), u8("Ölçü 2"));
    EXPECT_TRUE(f->mtKK->value(1, QStringLiteral("Zorunlu")).toBool());
}

// Both rights are granted step by step to the same user, and the form is opened anew after each
// grant so that its columns are set up with the rights held at that moment.
TEST_F(ModelKartTest, AmountsAndUnitPricesNeedTheirRights)
{
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    // Lists the visible price and amount columns as grid.field, plus the totals box. The box is
    // tested with isHidden because that reports an explicit hide, whereas isVisible would also be
    // false while the form itself is not shown.
    const auto gorunur = [](TFModelKart* f) {
        QStringList l;
        for (GridView* g : {f->dbgHamMaddeDBTV, f->dbgYardimciDBTV, f->dbgAmbalajDBTV, f->dbgGenelGiderDBTV, f->dbgTVIstasyon})
            for (GridColumn* c : g->columns())
                if (c->isVisible() && (c->fieldName() == QLatin1String("Tutar") || c->fieldName() == QLatin1String("BF")))
                    l << g->objectName() + QLatin1Char('.') + c->fieldName();
        if (!f->findChild<QWidget*>(QStringLiteral("gbTutarlar"))->isHidden())
            l << QStringLiteral("Tutarlar");
        return l;
    };
    {
        auto f = ac();
        EXPECT_EQ(gorunur(f.get()), QStringList());
    }
    yetki(273000);
    {
        auto f = ac();
        // This right opens the unit prices of the four cost grids. Amounts and the totals box stay
        // hidden.
        EXPECT_EQ(gorunur(f.get()).join(u' '), QStringLiteral("dbgHamMaddeDBTV.BF dbgYardimciDBTV.BF dbgAmbalajDBTV.BF "
                                                              "dbgGenelGiderDBTV.BF"));
    }
    yetki(271000);
    {
        auto f = ac();
        // Ten entries: the four unit prices from before, five amount columns including the one for
        // stations, and the totals box.
        EXPECT_EQ(gorunur(f.get()).size(), 10);
        EXPECT_TRUE(gorunur(f.get()).contains(QStringLiteral("Tutarlar")));
    }
}

TEST_F(ModelKartTest, LineAmountsTotalsAndCurrencyChange)
{
    // The kind's own template lines are replaced by three neutral ones, so the totals consist of
    // nothing but the figures entered below.
    exec(QStringLiteral("delete from sss_kr_cinsmaliyet"));
    for (const char* u : {"A", "B", "C"})
        sablon(QString::fromLatin1(u), QStringLiteral("H"), QStringLiteral("KUMAS"), 0, 0, QStringLiteral("TL"));
    auto f = yeniKart();
    MaliyetSayfasi* m = f->maliyet;
    m->KurSatisUsd = 32;
    m->KurSatisEur = 35;
    MemTable* hm = m->mtHamMadde;
    // The currency is written before the price because changing PB converts the price already in
    // the row. A price written last stays as given. OncekiPB is set to the same currency so that a
    // later change converts from the right one.
    const auto yaz = [&](const char* u, double miktar, double bf, const char* pb) {
        const int r = satir(hm, QString::fromLatin1(u));
        hm->setValue(r, QStringLiteral("PB"), QString::fromLatin1(pb));
        hm->setValue(r, QStringLiteral("OncekiPB"), QString::fromLatin1(pb));
        hm->setValue(r, QStringLiteral("Miktar"), miktar);
        hm->setValue(r, QStringLiteral("BF"), bf);
    };
    yaz("A", 1, 10, "TL");
    yaz("B", 3, 2, "USD");
    yaz("C", 2, 1, "EUR");
    MemTable* t = m->mtToplam;
    // Rows 0, 1 and 2 of the totals are TL, USD and EUR. Tutar is in the row's own currency and
    // DTutar is its value in TL at the selling rate: 6 x 32 = 192 and 2 x 35 = 70.
    EXPECT_DOUBLE_EQ(t->value(0, QStringLiteral("Tutar")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(t->value(1, QStringLiteral("Tutar")).toDouble(), 6);
    EXPECT_DOUBLE_EQ(t->value(1, QStringLiteral("DTutar")).toDouble(), 192);
    EXPECT_DOUBLE_EQ(t->value(2, QStringLiteral("Tutar")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(t->value(2, QStringLiteral("DTutar")).toDouble(), 70);
    // The footer adds the TL values, 10 + 192 + 70 = 272, and prints them with a decimal comma.
    EXPECT_EQ(f->dbgTVToplam->footerText(f->dbgTVToplam->columnByField(QStringLiteral("DTutar"))), QStringLiteral("272,00"));
    EXPECT_DOUBLE_EQ(m->mal_toptutar[1], 6);

    // a hand-entered total stands until a line is edited again
    t->setValue(1, QStringLiteral("Tutar"), 7.0);
    EXPECT_DOUBLE_EQ(m->mal_toptutar[1], 7);
    // The TL value follows the hand-entered total: 7 x 32 = 224.
    EXPECT_DOUBLE_EQ(t->value(1, QStringLiteral("DTutar")).toDouble(), 224);

    // EUR 3 changed to USD with selling rates USD 30, EUR 36
    m->KurSatisUsd = 30;
    m->KurSatisEur = 36;
    yaz("C", 2, 3, "EUR");
    // The new price is 3 x 36 / 30 = 3.6 and the line amount 2 x 3.6 = 7.2.
    hm->setValue(satir(hm, QStringLiteral("C")), QStringLiteral("PB"), QStringLiteral("USD"));
    EXPECT_NEAR(hm->value(satir(hm, QStringLiteral("C")), QStringLiteral("BF")).toDouble(), 3.6, 1e-12);
    EXPECT_NEAR(hm->value(satir(hm, QStringLiteral("C")), QStringLiteral("Tutar")).toDouble(), 7.2, 1e-12);
    // The edit rebuilds the USD total from the lines, 6 from B and 7.2 from C, so the hand-entered
    // 7 is gone.
    EXPECT_NEAR(m->mal_toptutar[1], 6 + 7.2, 1e-12);
    // The form remembers the currency the line had before the change.
    EXPECT_EQ(f->OncekiHmdPb, QStringLiteral("EUR"));
}

TEST_F(ModelKartTest, AMissingRateAsksAndNoLeavesTheLine)
{
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    yetki(173100);   // may define rates: gets the question
    auto f = yeniKart();
    MaliyetSayfasi* m = f->maliyet;
    m->KurSatisUsd = 30;
    m->KurSatisEur = 0;
    MemTable* hm = m->mtHamMadde;
    const int r = satir(hm, u8("Kumaş"));
    script.answer(DlgButton::No);
    // With a EUR rate of 0 there is nothing to convert with, so the change asks first. After a No
    // the currency must go back to TL and the price must stay at 80. A row left in EUR with the TL
    // price would inflate the cost.
    hm->setValue(r, QStringLiteral("PB"), QStringLiteral("EUR"));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("EUR Kuru Tanımlı Değil."))) << qPrintable(script.lastShown());
    EXPECT_EQ(hm->value(r, QStringLiteral("PB")).toString(), QStringLiteral("TL"));
    EXPECT_DOUBLE_EQ(hm->value(r, QStringLiteral("BF")).toDouble(), 80);
    EXPECT_EQ(m->KurSatisEur, 0);

    // a rate stored meanwhile is taken without a question
    script.clearShown();
    // The stored rate is looked up again when the one in memory is 0. Selling and buying rates
    // differ on purpose: 80 / 40 = 2 shows that the selling rate is used.
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, satiskur, aliskur) values (:t, 'EUR', 40, 39)"),
         {{QStringLiteral("t"), TDm::GetSqlDate()}});
    hm->setValue(r, QStringLiteral("PB"), QStringLiteral("EUR"));
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    EXPECT_DOUBLE_EQ(hm->value(r, QStringLiteral("BF")).toDouble(), 2);
    EXPECT_EQ(m->KurSatisEur, 40);
}

TEST_F(ModelKartTest, SavingWritesTheSameLinesAndStationsForTheModelAndEveryStockCard)
{
    // Two cards belong to GM100, one with two variant values and one with none. The third belongs
    // to GM1000, whose code begins with GM100, and must stay untouched.
    stokKart(QStringLiteral("GM100-BEYAZ-M"), QStringLiteral("GOMLEK"),
             {{QStringLiteral("modelkod"), QStringLiteral("GM100")}, {QStringLiteral("nitelikveri1"), QStringLiteral("BEYAZ")},
              {QStringLiteral("nitelikveri2"), QStringLiteral("M")}, {QStringLiteral("barkod"), QStringLiteral("869001")}});
    stokKart(QStringLiteral("GM100-STD"), QStringLiteral("GOMLEK"), {{QStringLiteral("modelkod"), QStringLiteral("GM100")}});
    stokKart(QStringLiteral("GM1000-X"), QStringLiteral("GOMLEK"), {{QStringLiteral("modelkod"), QStringLiteral("GM1000")}});
    auto f = yeniKart();
    MaliyetSayfasi* m = f->maliyet;
    m->mtYardimci->setValue(0, QStringLiteral("Unsur"), u8("Düğme"));   // the second one stays empty
    // Rows 0 and 2 get a station and row 1 stays empty. The gap shows that places are stored with
    // their own number and not renumbered.
    m->mtIstasyon->setValue(0, QStringLiteral("Istasyon"), QStringLiteral("KESIM"));
    m->mtIstasyon->setValue(0, QStringLiteral("Tutar"), 1.5);
    m->mtIstasyon->setValue(2, QStringLiteral("Istasyon"), QStringLiteral("UTU"));
    m->mtIstasyon->setValue(2, QStringLiteral("Tutar"), 0.75);
    m->mtIstasyon->setValue(2, QStringLiteral("VFason"), QStringLiteral("F01"));
    f->EdtSatisFiyat[0]->setText(QStringLiteral("249,90"));
    f->cbAktif->setChecked(true);
    script.answer(DlgButton::No);   // no stock-card wizard
    f->BtnKaydetClick();
    EXPECT_EQ(script.shown(), QStringList{u8("Stok Kartı Oluşturmak İster Misiniz?")});
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);

    // Turns each cost line into one text, so the model's lines and those of a stock card can be
    // compared as whole lists. Sorting by element keeps the comparison independent of storage
    // order. Table and key column names cannot be bound as parameters and are put into the SQL
    // text, while the code is bound.
    const auto satirlar = [&](const QString& tablo, const QString& sahip, const QString& kod) {
        QStringList l;
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral("select unsur, kod, miktar, bf, pb, oncelik from %1 where %2 = :k "
                                                        "order by unsur").arg(tablo, sahip));
        q.bind(QStringLiteral("k"), kod).exec();
        while (q.next())
            l << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                             q.value(4).toString(), q.value(5).toString()}.join(u'|');
        return l;
    };
    const QStringList modelSatir = satirlar(QStringLiteral("sss_kr_modelmaliyet"), QStringLiteral("modelkod"), QStringLiteral("GM100"));
    EXPECT_EQ(modelSatir.size(), 4) << "two raw materials, one auxiliary, one overhead; not the packaging row without element";
    EXPECT_FALSE(modelSatir.join(u' ').contains(QStringLiteral("Etiket")));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelmaliyet where unsur is null or unsur = ''")), 0)
        << "a line with an empty element is written nowhere";
    for (const QString& stok : {QStringLiteral("GM100-BEYAZ-M"), QStringLiteral("GM100-STD")})
        EXPECT_EQ(satirlar(QStringLiteral("sss_kr_stokmaliyet"), QStringLiteral("stokkod"), stok), modelSatir) << qPrintable(stok);
    // The card of GM1000 would have cost lines here if cards were picked by the start of the code.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokmaliyet where stokkod = 'GM1000-X'")), 0);

    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelistasyon where modelkod = 'GM100'")), 2)
        << "a row without station is not stored for the model";
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokistasyon where stokkod = 'GM100-STD'")), 3)
        << "but for every stock card";
    // The subcontractor entered in the third row is found at place 3, not at 2, although the row
    // before it has no station.
    EXPECT_EQ(deger(QStringLiteral("select vfason from sss_kr_stokistasyon where stokkod = 'GM100-BEYAZ-M' and sirano = 3")).toString(),
              QStringLiteral("F01"));
    // The empty row is present on the stock card at place 2, with an empty station code and an
    // amount of 0.
    EXPECT_EQ(deger(QStringLiteral("select istasyonkod from sss_kr_stokistasyon where stokkod = 'GM100-STD' and sirano = 2"))
                  .toString(),
              QString());
    EXPECT_EQ(deger(QStringLiteral("select tutar from sss_kr_stokistasyon where stokkod = 'GM100-STD' and sirano = 2")).toDouble(), 0);

    // A card's title is the model's name, a dash and the variant text. With no variant values the
    // text is STD.
    EXPECT_EQ(deger(QStringLiteral("select unvan from sss_kr_stokkart where stokkod = 'GM100-BEYAZ-M'")).toString(),
              u8("Oxford Gömlek-BEYAZ-M"));
    EXPECT_EQ(deger(QStringLiteral("select unvan from sss_kr_stokkart where stokkod = 'GM100-STD'")).toString(),
              u8("Oxford Gömlek-STD"));
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select satisfiyat1 from sss_kr_stokkart where stokkod = 'GM100-STD'")).toDouble(), 249.9);
    // Fabric 96, button 4, another 2, and the stations 1.5 and 0.75 make 104.25. Station amounts
    // therefore count towards the TL total, which is stored alike on the model and its stock
    // cards.
    const double tl = 1.2 * 80 + 8 * 0.5 + 2 + 1.5 + 0.75;
    EXPECT_NEAR(deger(QStringLiteral("select mal_toptutar_0 from sss_kr_stokkart where stokkod = 'GM100-STD'")).toDouble(), tl, 1e-9);
    EXPECT_NEAR(deger(QStringLiteral("select mal_toptutar_0 from sss_kr_modelkart where modelkod = 'GM100'")).toDouble(), tl, 1e-9);
    EXPECT_EQ(deger(QStringLiteral("select barkod from sss_kr_stokkart where stokkod = 'GM100-BEYAZ-M'")).toString(),
              QStringLiteral("869001"))
        << "the stock card's own columns stay";
    EXPECT_EQ(deger(QStringLiteral("select unvan from sss_kr_stokkart where stokkod = 'GM1000-X'")).toString(), QString())
        << "another model's card with a longer code is not touched";

    script.clearShown();
    // the reload shows what was stored
    EXPECT_EQ(m->mtYardimci->value(0, QStringLiteral("Unsur")).toString(), u8("Düğme"));
    // the stored stations fill the kind's rows in turn; the row left over takes a free place
    EXPECT_EQ(m->mtIstasyon->value(1, QStringLiteral("VFason")).toString(), QStringLiteral("F01"));
    // The stored places 1 and 3 fill rows 0 and 1. Row 2 would normally have number 3, which is
    // now taken, so it gets 4.
    EXPECT_EQ(m->mtIstasyon->value(1, QStringLiteral("SiraNo")).toInt(), 3);
    EXPECT_EQ(m->mtIstasyon->value(2, QStringLiteral("SiraNo")).toInt(), 4);
    // The price is formatted from the stored number, so the trailing zero that was typed is not
    // kept.
    EXPECT_EQ(f->EdtSatisFiyat[0]->text(), QStringLiteral("249,9"));
    EXPECT_NEAR(m->mal_toptutar[0], tl, 1e-9);

    // saved again unchanged: the same rows, no place taken twice
    f->BtnDegistirClick();
    // A save returns the form to browsing, so edit mode has to be entered again before this one.
    // It asks nothing, unlike the save of the new model.
    f->BtnKaydetClick();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    // The places are now 1, 3 and 4. If the second save left the old row at place 2 behind, the
    // count would be 4.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokistasyon where stokkod = 'GM100-STD'")), 3);
    EXPECT_EQ(satirlar(QStringLiteral("sss_kr_modelmaliyet"), QStringLiteral("modelkod"), QStringLiteral("GM100")), modelSatir);
}

TEST_F(ModelKartTest, RefusedSavesWriteNothing)
{
    // This model exists so that its code can be refused as taken. It also explains why the count
    // of models below is 1 and not 0.
    model(QStringLiteral("GM7"), QStringLiteral("GOMLEK"));
    struct Durum {
        const char* ad;
        // Spoils one thing on an otherwise valid new card, so the message seen can come from that
        // one check.
        std::function<void(TFModelKart*)> hazirla;
        QString mesaj;
    };
    // Numbers are read with a decimal comma, so 12.5 is refused with a message instead of being
    // taken for some other price. The message counts price fields from 1, so index 1 appears as
    // number 2.
    const QList<Durum> durumlar{
        {"no code", [](TFModelKart* f) { f->edtModelKod->clear(); }, QStringLiteral("ModelKod Giriniz!")},
        {"no name", [](TFModelKart* f) { f->EdtModelUnvan->clear(); }, QStringLiteral("ModelUnvan Giriniz!")},
        {"no date", [](TFModelKart* f) { f->EdtTarih->clear(); }, QStringLiteral("Tarih Giriniz!")},
        {"blank series", [](TFModelKart* f) { f->EdtSeri->setText(QStringLiteral(" ")); }, QStringLiteral("Seri Giriniz!")},
        {"series not a number", [](TFModelKart* f) { f->EdtSeri->setText(QStringLiteral("2A")); },
         GridView::invalidValueText(QStringLiteral("Seri"), QStringLiteral("2A"))},
        {"price with a decimal point", [](TFModelKart* f) { f->EdtSatisFiyat[1]->setText(QStringLiteral("12.5")); },
         GridView::invalidValueText(u8("Satış Fiyat 2"), QStringLiteral("12.5"))},
        {"duplicate station",
         [](TFModelKart* f) {
             f->maliyet->mtIstasyon->setValue(0, QStringLiteral("Istasyon"), QStringLiteral("UTU"));
             // The repeated station is two rows away from the first, so comparing neighbours alone
             // would not find it.
             f->maliyet->mtIstasyon->setValue(2, QStringLiteral("Istasyon"), QStringLiteral("UTU"));
         },
         u8("UTU istasyonu mükerrer!")},
        {"taken code", [](TFModelKart* f) { f->edtModelKod->setText(QStringLiteral("GM7")); },
         u8("Bu ModelKod Daha Önce Kullanılmış!")},
    };
    // A new form for each case keeps one case's damage out of the next. After a refusal the form
    // must still be in insert mode, so the entry can be corrected and saved again, and no table
    // may have gained a row.
    for (const Durum& d : durumlar) {
        auto f = yeniKart();
        d.hazirla(f.get());
        script.clearShown();
        f->BtnKaydetClick();
        EXPECT_EQ(script.lastShown(), d.mesaj) << d.ad;
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle) << d.ad;
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart")), 1) << d.ad;
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelmaliyet")), 0) << d.ad;
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelistasyon")), 0) << d.ad;
    }
    // two empty station rows are no duplicate
    auto f = yeniKart();
    script.clearShown();
    script.answer(DlgButton::No);
    f->BtnKaydetClick();
    // Reaching the stock card question shows that the save went through, even with station rows
    // left blank.
    EXPECT_EQ(script.shown(), QStringList{u8("Stok Kartı Oluşturmak İster Misiniz?")});
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where modelkod = 'GM100'")), 1);
}

TEST_F(ModelKartTest, LoadingRebuildsTheKindAndFillsStoredLinesOnItsRows)
{
    // The stored totals, 50 TL and 2 USD, deliberately disagree with the lines below. The checks
    // can then tell whether a load shows the stored totals or calculates new ones.
    model(QStringLiteral("GM5"), QStringLiteral("GOMLEK"),
          {{QStringLiteral("unvan"), QStringLiteral("Keten")}, {QStringLiteral("mal_toptutar_0"), 50.0},
           {QStringLiteral("mal_toptutar_1"), 2.0}});
    // The element goes through u8 because names such as Kumaş contain letters outside Latin-1. The
    // code and currency passed here are plain ASCII.
    const auto cizgi = [&](const char* unsur, const char* kod, double miktar, double bf, const char* pb) {
        insert(QStringLiteral("sss_kr_modelmaliyet"),
               {{QStringLiteral("modelkod"), QStringLiteral("GM5")}, {QStringLiteral("unsur"), u8(unsur)},
                {QStringLiteral("kod"), QString::fromLatin1(kod)}, {QStringLiteral("miktar"), miktar},
                {QStringLiteral("bf"), bf}, {QStringLiteral("pb"), QString::fromLatin1(pb)}, {QStringLiteral("oncelik"), 1}});
    };
    cizgi("Kumaş", "KT01", 1.5, 3, "USD");
    cizgi("Etiket", "", 2, 0.1, "");
    cizgi("Etiket", "", 1, 0.2, "TL");
    cizgi("Etiket", "", 1, 0.3, "TL");   // more lines than the kind offers rows
    insert(QStringLiteral("sss_kr_modelistasyon"), {{QStringLiteral("modelkod"), QStringLiteral("GM5")}, {QStringLiteral("sirano"), 2},
                                                    {QStringLiteral("istasyonkod"), QStringLiteral("UTU")}, {QStringLiteral("tutar"), 1.0},
                                                    {QStringLiteral("pb"), QStringLiteral("USD")}});
    auto f = ac();
    // The rates must be in place before the load, because the TL figures checked below are worked
    // out with them.
    f->maliyet->KurSatisUsd = 30;
    f->maliyet->KurSatisEur = 33;
    ASSERT_TRUE(f->KayitOku(QStringLiteral("GM5")));
    MaliyetSayfasi* m = f->maliyet;
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f->EdtModelUnvan->text(), QStringLiteral("Keten"));
    const int kumas = satir(m->mtHamMadde, u8("Kumaş")), astar = satir(m->mtHamMadde, QStringLiteral("Astar"));
    EXPECT_EQ(m->mtHamMadde->value(kumas, QStringLiteral("PB")).toString(), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(m->mtHamMadde->value(kumas, QStringLiteral("Tutar")).toDouble(), 4.5);
    EXPECT_TRUE(m->mtHamMadde->value(kumas, QStringLiteral("Oncelik")).toBool());
    EXPECT_DOUBLE_EQ(m->mtHamMadde->value(astar, QStringLiteral("Miktar")).toDouble(), 0) << "no stored line: cleared, not defaults";
    // The kind offers two auxiliary rows but three Etiket lines are stored, so a row is added
    // rather than a line dropped.
    ASSERT_EQ(m->mtYardimci->rowCount(), 3);
    EXPECT_EQ(m->mtYardimci->value(0, QStringLiteral("PB")).toString(), QStringLiteral("TL")) << "stored without currency";
    EXPECT_EQ(m->mtIstasyon->value(0, QStringLiteral("Istasyon")).toString(), QStringLiteral("UTU"));
    // The station lands in the first row but keeps its stored place 2, so a later save does not
    // move it.
    EXPECT_EQ(m->mtIstasyon->value(0, QStringLiteral("SiraNo")).toInt(), 2);
    EXPECT_DOUBLE_EQ(m->mtToplam->value(1, QStringLiteral("DTutar")).toDouble(), 60) << "totals as stored";
    // Made from the stored totals: 50 TL + 2 USD x 30 = 110.
    EXPECT_DOUBLE_EQ(m->hafizatutar, 110);
    // Made from the fabric line: 1.5 x 3 USD x 30 = 135 TL.
    EXPECT_DOUBLE_EQ(m->hafizaHamMaddeTL, 135);
    EXPECT_EQ(m->mtHM->rowCount(), 1) << "only lines with a quantity are kept";

    EXPECT_FALSE(f->KayitOku(QStringLiteral("YOK")));
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("GM5")) << "an unknown code changes nothing";
}

// One card can hold several places without a station, so the table's key must include sirano and
// must not rest on the station code. Otherwise the second insert would collide with the first.
TEST_F(ModelKartTest, StockStationsAreKeyedByTheirPlace)
{
    exec(QStringLiteral("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod, tutar) values ('S1', 1, '', 0)"));
    exec(QStringLiteral("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod, tutar) values ('S1', 2, '', 0)"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokistasyon where stokkod = 'S1'")), 2)
        << "two rows without station on one card";
}

TEST_F(ModelKartTest, LaterScreensAndAStationlessSubcontractorSaySo)
{
    auto f = yeniKart();
    MemTable* hm = f->maliyet->mtHamMadde;
    f->dbgHamMaddeDBTV->setCurrentRow(0);
    // The quantity is noted beforehand because a calculation screen that does not open must not
    // alter the line.
    const double miktar = hm->value(0, QStringLiteral("Miktar")).toDouble();
    f->findChild<QToolButton*>(QStringLiteral("BtnGramaj"))->click();
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(QStringLiteral("Gramaj Hesaplama")));
    EXPECT_EQ(hm->value(0, QStringLiteral("Miktar")).toDouble(), miktar);
    f->BtnSarf->click();
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(QStringLiteral("Sarf Malzemeleri")));

    // The subcontractor search needs a station to search by, and the first row of a new card has
    // none, so the button answers with a message.
    f->dbgTVIstasyon->setCurrentRow(0);
    f->findChild<QToolButton*>(QStringLiteral("BtnVFason"))->click();
    EXPECT_EQ(script.lastShown(), u8("Lütfen İstasyon Seçiniz!"));
    // The apostrophe in UT'U is doubled, which keeps it inside the SQL literal instead of ending
    // it.
    EXPECT_EQ(ModelKartService(dm).fasoncuAramaSql(QStringLiteral("UT'U"), QStringLiteral("GOMLEK")),
              QStringLiteral("select paketcikod, unvan from sss_kr_paketci where aktif = 1 and paketcikod in "
                             "(select paketcikod from sss_pr_paketcistasyon where istasyonkod = 'UT''U' and cinskod = 'GOMLEK')"));
}

TEST_F(ModelKartTest, ARowAppendedInTheGridConvertsFromTL)
{
    auto f = yeniKart();
    f->maliyet->KurSatisUsd = 40;
    MemTable* am = f->maliyet->mtAmbalaj;
    // Added through the grid, not taken from the kind's template, so the row starts without a
    // previous currency to convert from.
    const int r = f->dbgAmbalajDBTV->insertRow();
    ASSERT_GE(r, 0);
    am->setValue(r, QStringLiteral("Unsur"), u8("Poşet"));
    // The price goes in before the currency, so the change to USD has something to convert. A
    // missing previous currency counts as TL: 8 / 40 = 0.2, and 2 x 0.2 gives a USD total of 0.4.
    am->setValue(r, QStringLiteral("BF"), 8.0);
    am->setValue(r, QStringLiteral("Miktar"), 2.0);
    am->setValue(r, QStringLiteral("PB"), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(am->value(r, QStringLiteral("BF")).toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(f->maliyet->mal_toptutar[1], 0.4);
}

TEST_F(ModelKartTest, TabLeavesTheModelCodeForTheNextFieldAndTheLookupOpensOnlyOnItsKey)
{
    cins(QStringLiteral("TSHIRT"));
    dm.FillCinsList();
    auto f = ac();
    f->activateWindow();
    // Focus moves reliably only in an active window, and focusWidget() may be null without one, so
    // the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->BtnEkleClick();
    int lookups = 0;
    TDm::onArabulPenceresi = [&lookups](int) -> TDm::ArabulPencere* {
        ++lookups;
        return nullptr;   // counted; the data module says the dialog is missing
    };
    // The hook is static and its lambda refers to the local counter, so it must be cleared when
    // the test is left by any return.
    const auto geri = qScopeGuard([] { TDm::onArabulPenceresi = nullptr; });
    DialogScript ds;
    f->edtModelKod->setFocus();
    QTest::keyClicks(f->edtModelKod, QStringLiteral("T77"));
    QTest::keyClick(f->edtModelKod, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), f->BtnModelKodAra) << "the lookup button takes no Tab";
    EXPECT_NE(QApplication::focusWidget(), f->edtModelKod);
    // Space presses a focused button. Had Tab stopped on the lookup button, this key would open
    // the lookup and raise the counter.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(lookups, 0) << "a Space typed in the next field opens nothing";
    EXPECT_FALSE(f->BtnModelKodAra->icon().isNull());
    QTest::keyClick(f->edtModelKod, Qt::Key_F4);
    EXPECT_EQ(lookups, 1) << "F4 in the field opens its lookup";
}
