// The attribute-stock wizard opened from the model card through the screen registry: it
// takes the card's current edits and in-memory cost and station tables, not the stored model.
#include "products/ModelScreens.h"
#include "products/YeniNitelikStok.h"
#include "products/tests/ModelKartFixture.h"
#include "shell/Screens.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

TEST_F(ModelKartTest, WizardOverTheOpenModelCardTakesItsEditsAndTables)
{
    // The names must be registered before Screens::create can find the wizard. The kind's counter
    // is set to 41 and its barkodayrac to 3 so that the barcode expected below can be worked out.
    registerModelScreens();
    exec(QStringLiteral("update sss_kr_cins set barkodayrac = 3, sonbarkod = 41 where cinskod = 'GOMLEK'"));
    dm.glbBarkodTipi = QStringLiteral("CODE128");
    dm.glbFirmaKodu = QStringLiteral("007");
    nitelik(QStringLiteral("GOMLEK"), QStringLiteral("RENK"), 1);
    insert(QStringLiteral("sss_kr_cinsnitelikveri"), {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")},
                                                      {QStringLiteral("nitelikkod"), QStringLiteral("RENK")},
                                                      {QStringLiteral("verikod"), QStringLiteral("BEYAZ")}});
    model(QStringLiteral("GM5"), QStringLiteral("GOMLEK"),
          {{QStringLiteral("unvan"), QStringLiteral("Keten")}, {QStringLiteral("satisfiyat1"), 100.0},
           {QStringLiteral("mal_toptutar_0"), 50.0}, {QStringLiteral("seriadet"), QStringLiteral("1")},
           {QStringLiteral("tasarimtarihi"), QDate(2026, 11, 2)}});
    insert(QStringLiteral("sss_kr_modelmaliyet"),
           {{QStringLiteral("modelkod"), QStringLiteral("GM5")}, {QStringLiteral("unsur"), u8("Kumaş")},
            {QStringLiteral("kod"), QStringLiteral("KT01")}, {QStringLiteral("miktar"), 1.5}, {QStringLiteral("bf"), 3.0},
            {QStringLiteral("pb"), QStringLiteral("USD")}, {QStringLiteral("oncelik"), 1}});
    auto kart = ac();
    // Loads the stored sales price of 100 into the card; the next lines then change widgets
    // without saving, which makes the stored and the displayed values differ.
    ASSERT_TRUE(kart->KayitOku(QStringLiteral("GM5")));
    // what the card shows now, not what is stored
    kart->EdtSatisFiyat[0]->setText(QStringLiteral("125,5"));
    // A run stops at an empty account, so the four of them are filled here, again on the card
    // alone.
    kart->EdtSatisHesapNo->setText(QStringLiteral("600.07.00007"));
    kart->EdtSatisIskontoHesapNo->setText(QStringLiteral("610.07.00007"));
    kart->EdtAlisHesapNo->setText(QStringLiteral("153.07.00007"));
    kart->EdtAlisIskontoHesapNo->setText(QStringLiteral("153.08.00007"));

    // Declared after kart and therefore destroyed first, so the wizard never outlives the card it
    // was created over.
    std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFrmYeniRenkStok"), kart.get()));
    auto* f = qobject_cast<TFrmYeniRenkStok*>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Girdi.modelKod, QStringLiteral("GM5"));
    EXPECT_EQ(f->Girdi.modelUnvan, QStringLiteral("Keten"));
    EXPECT_DOUBLE_EQ(f->Girdi.satisFiyat[0], 125.5);
    EXPECT_DOUBLE_EQ(f->Girdi.malTopTutar[0], 50);
    // The stored Kumaş line has come through the card's table into the raw material list; without
    // it the cost check after the run would have nothing to find.
    ASSERT_FALSE(f->Girdi.hamMadde.isEmpty());
    f->show();
    EXPECT_EQ(f->EdtSatisHesapNo->text(), QStringLiteral("600.07.00007"));
    EXPECT_EQ(f->EdtSatisFiyat[0]->text(), QStringLiteral("125,5"));
    f->ClbNtlk[0]->item(0)->setCheckState(Qt::Checked);
    f->cxButton1->click();
    EXPECT_TRUE(dm.AraOk) << qPrintable(script.shown().join(u'|'));
    // The code is the model code and the ticked value. The barcode is 9, company 007, barkodayrac
    // as 03 and the number in six digits: 41 + 2 = 43, because a run skips one number.
    EXPECT_EQ(deger(QStringLiteral("select barkod from sss_kr_stokkart where stokkod = 'GM5-BEYAZ'")).toString(),
              QStringLiteral("900703000043"));
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select satisfiyat1 from sss_kr_stokkart where stokkod = 'GM5-BEYAZ'")).toDouble(), 125.5);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokmaliyet where stokkod = 'GM5-BEYAZ' and kod = 'KT01' "
                                 "and oncelik = 1")),
              1);
    // The run also writes the edited price back to the model row, which held 100 until now,
    // although the card itself was never saved.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select satisfiyat1 from sss_kr_modelkart where modelkod = 'GM5'")).toDouble(), 125.5);
    // The registry is reached through static calls and is not part of the fixture, so the name is
    // taken out again here.
    Screens::remove(QStringLiteral("TFrmYeniRenkStok"));
}

} // namespace
