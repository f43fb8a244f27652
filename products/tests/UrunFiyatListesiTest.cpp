/*
 * Tests the two price entry forms, one working by model and one by stock code, against the stored
 * price lines. Both follow the same path: start an entry, type the code, leave the field to load
 * one grid row per price list, switch to edit, change cells and save. The form's state moves with
 * these calls, so the tests keep to this order. The checks look at which lines and costs were
 * written and at those that had to stay as they were.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/GenelFiyatListesiModelBazli.h"
#include "products/GenelFiyatListesiStokBazli.h"
#include "products/tests/FiyatListesiFixture.h"

#include <memory>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Starting prices are 40 and 60 for the two M1 cards and 70 for M10-S in list 1, 80 for M10-M in
// list 2, and nothing in list 3. The code M10 begins with M1, so a search by prefix instead of the
// whole code would show up in the results.
class UrunFiyatListesiTest : public FiyatListesiTest {
protected:
    void SetUp() override
    {
        FiyatListesiTest::SetUp();
        if (HasFatalFailure())
            return;
        liste(1, QStringLiteral("PERAKENDE"));
        liste(2, QStringLiteral("TOPTAN"));
        liste(3, QStringLiteral("OUTLET"));
        satir(1, QStringLiteral("M1-S"), 40);
        satir(1, QStringLiteral("M1-M"), 60);
        satir(1, QStringLiteral("M10-S"), 70);
        satir(2, QStringLiteral("M10-M"), 80);
        // The forms check typed codes against these lists held in dm. They must be filled after
        // the data exists, and again when a test adds a model.
        dm.FillModelKodList();
        dm.FillStokKodList();
    }
    template <class F>
    std::unique_ptr<F> ac()
    {
        auto f = std::make_unique<F>();
        f->show();
        return f;
    }
    // Finds a row by its list number, so the tests do not depend on the order of the grid.
    static int satirOf(UrunFiyatFormu& f, int liste)
    {
        return f.mt->locate(QStringLiteral("ListeNo"), QString::number(liste));
    }
};

TEST_F(UrunFiyatListesiTest, ModelEntryWritesOnlyTheChangedListsOfThatModel)
{
    auto f = ac<TFGenelFiyatListesi_ModelBazli>();
    f->BtnEkleClick();
    f->EdtModelKod->setText(QStringLiteral("M1"));
    f->AnahtarCikis();
    // Once a valid code is loaded the form leaves the insert state and goes to browsing; editing
    // starts only with BtnDegistirClick.
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f->LbModelUnvan->text(), QStringLiteral("M1 Gömlek"));
    ASSERT_EQ(f->mt->rowCount(), 3);
    // One grid row stands for all cards of the model: (40 + 60) / 2 = 50. A list without lines for
    // the model is still shown, with 0.
    EXPECT_EQ(f->mt->value(satirOf(*f, 1), QStringLiteral("TL2")).toDouble(), 50.0);   // the average
    EXPECT_EQ(f->mt->value(satirOf(*f, 2), QStringLiteral("TL2")).toDouble(), 0.0);

    f->BtnDegistirClick();
    f->mt->setValue(satirOf(*f, 1), QStringLiteral("TL2"), 100.0);
    // List 2 has no line for M1 yet, so saving has to insert lines there, while in list 1 it
    // changes the existing ones.
    f->mt->setValue(satirOf(*f, 2), QStringLiteral("TL2"), 100.0);
    f->BtnKaydetClick();
    EXPECT_EQ(script.shown().join(u'|'), QString());
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    for (const char* s : {"M1-S", "M1-M"}) {
        // The entered price replaces the separate prices of both cards, so 40 and 60 both become
        // 100. The helper tl2 gives -1 where no line exists.
        EXPECT_EQ(tl2(1, QString::fromLatin1(s)), 100.0) << s;
        EXPECT_EQ(tl2(2, QString::fromLatin1(s)), 100.0) << s;
        EXPECT_EQ(tl2(3, QString::fromLatin1(s)), -1.0) << s;   // nothing entered: no line
    }
    EXPECT_EQ(tl2(1, QStringLiteral("M10-S")), 70.0);
    EXPECT_EQ(tl2(2, QStringLiteral("M10-M")), 80.0);
    EXPECT_EQ(tl2(2, QStringLiteral("M10-S")), -1.0);
    // Exactly one line is created for the card, with its code in both kod and stokkod.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_detfiyatliste where listeno = 2 and kod = 'M1-S' "
                                 "and stokkod = 'M1-S'")),
              1);
}

TEST_F(UrunFiyatListesiTest, EditedCostBecomesTheWholeTlCost)
{
    // The cost is split by currency: 100 in TL plus 2 in USD. With today's rate of 30 the form
    // shows 100 + 2 x 30 = 160.
    exec(QStringLiteral("update sss_kr_modelkart set mal_toptutar_0 = 100, mal_toptutar_1 = 2 where modelkod = 'M1'"));
    exec(QStringLiteral("update sss_kr_stokkart set mal_toptutar_0 = 100, mal_toptutar_1 = 2 where modelkod = 'M1'"));
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date, 'USD', 30, 30)"));
    auto f = ac<TFGenelFiyatListesi_ModelBazli>();
    ASSERT_TRUE(f->EdtMaliyet->isVisible());
    f->BtnEkleClick();
    f->EdtModelKod->setText(QStringLiteral("M1"));
    f->AnahtarCikis();
    EXPECT_EQ(f->EdtMaliyet->text(), QStringLiteral("160,00"));
    f->BtnDegistirClick();
    f->EdtMaliyet->setText(QStringLiteral("175,50"));
    f->BtnKaydetClick();
    EXPECT_EQ(script.shown().join(u'|'), QString());
    // The edited figure is already a total in TL, so the currency parts must become 0. If the 2
    // USD stayed, the next load would show 175,50 + 60 = 235,50.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where modelkod = 'M1' and mal_toptutar_0 = 175.5 "
                                 "and mal_toptutar_1 = 0 and mal_toptutar_2 = 0")),
              1);
    // Both cards of M1 get the same cost as the model.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where modelkod = 'M1' and mal_toptutar_0 = 175.5 "
                                 "and mal_toptutar_1 = 0")),
              2);
    EXPECT_EQ(f->EdtMaliyet->text(), QStringLiteral("175,50"));
    // A change of cost alone must not create price lines in a list that had none.
    EXPECT_EQ(satirSayisi(3), 0);
}

TEST_F(UrunFiyatListesiTest, WithoutTheCostRightNoCostIsShownOrWritten)
{
    exec(QStringLiteral("update sss_kr_modelkart set mal_toptutar_0 = 100 where modelkod = 'M1'"));
    sinirliKullanici(QStringLiteral("ayse"), {1, 2, 3});
    auto f = ac<TFGenelFiyatListesi_ModelBazli>();
    EXPECT_FALSE(f->EdtMaliyet->isVisible());
    f->BtnEkleClick();
    f->EdtModelKod->setText(QStringLiteral("M1"));
    f->AnahtarCikis();
    ASSERT_EQ(f->mt->rowCount(), 3) << script.shown().join(u'|').toStdString();
    f->BtnDegistirClick();
    // The field is hidden but can still be set from code. This shows that saving checks the right
    // itself and does not rely on the field being out of reach.
    f->EdtMaliyet->setText(QStringLiteral("1,00"));
    // A real change in the grid is needed, because a save without one is refused and would prove
    // nothing about the cost.
    f->mt->setValue(satirOf(*f, 3), QStringLiteral("KdvOran"), 10.0);
    f->BtnKaydetClick();
    EXPECT_EQ(script.shown().join(u'|'), QString());
    EXPECT_EQ(deger(QStringLiteral("select mal_toptutar_0 from sss_kr_modelkart where modelkod = 'M1'")).toDouble(), 100.0);
    // List 3 had no lines, so the changed rate creates one for each of the two M1 cards.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_detfiyatliste where listeno = 3 and kdvoran = 10")), 2);
}

TEST_F(UrunFiyatListesiTest, RefusalsAndTheListRights)
{
    stokKart(QStringLiteral("X-1"), QStringLiteral("GOMLEK"));
    // A model without any stock card: its code is valid, but there is nothing to price.
    insert(QStringLiteral("sss_kr_modelkart"), {{QStringLiteral("modelkod"), QStringLiteral("BOS")},
                                                {QStringLiteral("cinskod"), QStringLiteral("GOMLEK")},
                                                {QStringLiteral("unvan"), QStringLiteral("Kartsız")}});
    dm.FillModelKodList();
    auto f = ac<TFGenelFiyatListesi_ModelBazli>();
    f->BtnEkleClick();
    f->EdtModelKod->setText(QStringLiteral("YOK"));
    f->AnahtarCikis();
    f->EdtModelKod->setText(QStringLiteral("BOS"));
    f->AnahtarCikis();
    EXPECT_EQ(script.shown(), (QStringList{QStringLiteral("ModelKod Geçerli Değil"),
                                           QStringLiteral("Bu model kartına bağlı stokkod bulunamadı")}));
    // After a refused code the form stays in the insert state with an empty grid, so the user can
    // type another code at once.
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f->mt->rowCount(), 0);

    // a user limited to list 1 sees and writes only list 1
    script.clearShown();
    sinirliKullanici(QStringLiteral("ayse"), {1});
    auto s = ac<TFGenelFiyatListesi_StokBazli>();
    s->BtnEkleClick();
    s->EdtStokKod->setText(QStringLiteral("M10-S"));
    s->AnahtarCikis();
    ASSERT_EQ(s->mt->rowCount(), 1);
    EXPECT_EQ(s->mt->value(0, QStringLiteral("ListeNo")).toString(), QStringLiteral("1"));
    s->BtnDegistirClick();
    s->mt->setValue(0, QStringLiteral("USD"), 2.5);
    s->BtnKaydetClick();
    EXPECT_EQ(script.shown().join(u'|'), QString());
    EXPECT_EQ(deger(QStringLiteral("select usd from sss_pr_detfiyatliste where listeno = 1 and kod = 'M10-S'")).toDouble(), 2.5);
    // Saving USD leaves the TL price of the same line alone.
    EXPECT_EQ(tl2(1, QStringLiteral("M10-S")), 70.0);

    // an untouched save has nothing to write
    s->BtnDegistirClick();
    // The save above has become the new starting point, so editing again without a change counts
    // as no entry and is refused.
    s->BtnKaydetClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Herhangi Bir Giriş Yapmadınız.Kayıt Yapılamaz."));
}

TEST_F(UrunFiyatListesiTest, StockEntryShowsOnlyListsHoldingTheCode)
{
    auto f = ac<TFGenelFiyatListesi_StokBazli>();
    f->BtnEkleClick();
    f->EdtStokKod->setText(QStringLiteral("NE"));
    f->AnahtarCikis();
    EXPECT_EQ(script.lastShown(), QStringLiteral("StokKod Geçerli Değil"));
    f->EdtStokKod->setText(QStringLiteral("M10-M"));
    f->AnahtarCikis();
    // M10-M has a line only in list 2, so there is one row. The model form differs here: it shows
    // all three lists, even those without a line.
    ASSERT_EQ(f->mt->rowCount(), 1);
    EXPECT_EQ(f->mt->value(0, QStringLiteral("ListeNo")).toString(), QStringLiteral("2"));
    EXPECT_EQ(f->LbStokUnvan->text(), QStringLiteral("M10-M"));
    // Moves to the next stock code and reloads the grid for it; M10-S has its only line in list 1,
    // so there is again one row.
    f->Gez(UrunFiyatFormu::Sonraki);
    EXPECT_EQ(f->EdtStokKod->text(), QStringLiteral("M10-S"));
    EXPECT_EQ(f->mt->rowCount(), 1);
}

} // namespace
