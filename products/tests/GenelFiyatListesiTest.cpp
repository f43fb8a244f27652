/*
 * Works the price-list form as a user would and checks the tables, the form's state and the
 * messages. After BtnEkleClick, leaving the number field decides the path: an existing list is
 * loaded in Gozat, an unknown number stays in Ekle with the sellable cards as candidate rows.
 * BtnDegistirClick leads from Gozat to Degistir, and BtnKaydetClick writes header and lines and
 * returns to Gozat. A refused or cancelled save keeps the state and leaves the tables as they
 * were. A delete, or moving when there are no lists, ends in Bos.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/GenelFiyatListesi.h"
#include "products/tests/FiyatListesiFixture.h"

#include <memory>

using namespace talvo;
using namespace talvo::testing;

namespace {

class GenelFiyatListesiTest : public FiyatListesiTest {
protected:
    std::unique_ptr<TFrmGenelFiyatListesi> ac()
    {
        auto f = std::make_unique<TFrmGenelFiyatListesi>();
        f->show();
        return f;
    }
    // Looks the row up by code, so the tests do not rely on row order. Kod holds a stock code, or
    // a model code while chbModelGrup is ticked.
    static int satirOf(TFrmGenelFiyatListesi& f, const QString& kod)
    {
        return f.mt->locate(QStringLiteral("Kod"), kod);
    }
};

TEST_F(GenelFiyatListesiTest, NewListWritesHeaderLinesAndTheSaversRight)
{
    // The user starts without a right to a list, so the right to list 7 checked at the end must
    // come from the save.
    sinirliKullanici(QStringLiteral("ayse"), {});
    // Leaves M1-S and M1-M as the sellable cards.
    exec(QStringLiteral("delete from sss_kr_stokkart where modelkod = 'M10'"));
    auto f = ac();
    f->BtnEkleClick();
    EXPECT_TRUE(f->DSaat->text().endsWith(QStringLiteral(":00")));
    f->EdtListeNo->setText(QStringLiteral("7"));
    // Called by hand, because setText moves no focus and so triggers no leaving of the field.
    f->EdtListeNoExit();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    // only the sellable kind's two stock cards are candidates
    ASSERT_EQ(f->mt->rowCount(), 2);
    f->mt->setValue(satirOf(*f, QStringLiteral("M1-S")), QStringLiteral("TL2"), 45.0);
    f->EdtAciklama->setPlainText(QStringLiteral("Yaz"));
    f->chb_ParaBirimi->setCurrentIndex(f->chb_ParaBirimi->findText(QStringLiteral("USD")));
    f->BtnKaydetClick();
    // Joined into one string, an unexpected message is printed in full when the check fails; empty
    // means that none was shown.
    EXPECT_EQ(script.shown().join(u'|').toStdString(), "");
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_basfiyatliste where listeno = 7 and parabirimi = 'USD' "
                                 "and aciklama = 'Yaz' and syskullanici = 'ayse'")),
              1);
    EXPECT_EQ(satirSayisi(7), 2);
    EXPECT_EQ(tl2(7, QStringLiteral("M1-S")), 45.0);
    // M1-M was not priced but still gets a line: 0 here, where a missing line would give -1.
    EXPECT_EQ(tl2(7, QStringLiteral("M1-M")), 0.0);
    EXPECT_EQ(dm.KartYetkiVarMi(QStringLiteral("ayse"), QStringLiteral("FIYATLISTESI"), QStringLiteral("7")), 1);
    // The rights text held in dm has to follow the new table row, or the saver would not get at
    // the list just written.
    EXPECT_TRUE(dm.FiyatListesiYetkim.contains(QStringLiteral("'7'")));
}

TEST_F(GenelFiyatListesiTest, GroupedRowShowsTheHighestAndAnUntouchedSaveKeepsEachVariant)
{
    liste(1);
    satir(1, QStringLiteral("M1-S"), 45);
    satir(1, QStringLiteral("M1-M"), 55);
    satir(1, QStringLiteral("M10-S"), 70);
    satir(1, QStringLiteral("K1"), 5);   // a kind not sellable: not shown, not removed
    auto f = ac();
    f->chbModelGrup->setChecked(true);
    f->BtnEkleClick();
    f->EdtListeNo->setText(QStringLiteral("1"));
    f->EdtListeNoExit();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    // One row per model, with K1 left out. The text after the check names the third row if there
    // is one.
    ASSERT_EQ(f->mt->rowCount(), 2) << f->mt->value(2, QStringLiteral("Kod")).toString().toStdString();
    const int m1 = satirOf(*f, QStringLiteral("M1"));
    // The model row shows the higher of 45 and 55.
    EXPECT_EQ(f->mt->value(m1, QStringLiteral("TL2")).toDouble(), 55.0);
    EXPECT_EQ(f->mt->value(m1, QStringLiteral("Ok1")).toString(), QStringLiteral("YAZ"));
    EXPECT_EQ(f->DSaat->text(), QStringLiteral("10:15:00"));

    f->BtnDegistirClick();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Degistir);
    // The M1 row shows 55 for both variants. Writing the shown value back would raise M1-S from 45
    // to 55, so a row that was not changed must leave its lines alone.
    f->BtnKaydetClick();
    EXPECT_EQ(script.shown().join(u'|').toStdString(), "");
    EXPECT_EQ(tl2(1, QStringLiteral("M1-S")), 45.0);
    EXPECT_EQ(tl2(1, QStringLiteral("M1-M")), 55.0);
    EXPECT_EQ(tl2(1, QStringLiteral("K1")), 5.0);
    // M10-M had no line before, and an untouched save does not add one.
    EXPECT_EQ(tl2(1, QStringLiteral("M10-M")), -1.0);
    // The stored 10:15:42 has lost its seconds, as the save writes the time the form shows.
    EXPECT_EQ(deger(QStringLiteral("select saat from sss_pr_basfiyatliste where listeno = 1")).toTime(), QTime(10, 15));

    // a changed model row goes to every stock card of the model, only in that column
    f->BtnDegistirClick();
    // M10-S has a line, so it keeps its 70 and takes the 3.5 in usd alone. M10-M has none, so its
    // line is created from the row, with 70 in tl2.
    f->mt->setValue(satirOf(*f, QStringLiteral("M10")), QStringLiteral("USD"), 3.5);
    f->BtnKaydetClick();
    EXPECT_EQ(tl2(1, QStringLiteral("M10-S")), 70.0);
    EXPECT_EQ(tl2(1, QStringLiteral("M10-M")), 70.0);   // a new line takes the whole row
    EXPECT_EQ(deger(QStringLiteral("select usd from sss_pr_detfiyatliste where listeno = 1 and kod = 'M10-S'")).toDouble(), 3.5);
    // M1 was not changed in this save either, so its variants still differ.
    EXPECT_EQ(tl2(1, QStringLiteral("M1-S")), 45.0);
}

TEST_F(GenelFiyatListesiTest, CardRightsRefuseTypedNumbersAndCopyTargets)
{
    liste(3);
    liste(5);
    satir(5, QStringLiteral("M1-S"), 99);
    // List 5 exists but is outside this user's rights; list 3 is the one permitted.
    sinirliKullanici(QStringLiteral("ayse"), {3});
    auto f = ac();
    f->BtnEkleClick();
    f->EdtListeNo->setText(QStringLiteral("5"));
    f->EdtListeNoExit();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("5 numaralı fiyat listesine yetkiniz yok.")});
    // The refusal comes before the loading, so the grid stays empty and the form still waits in
    // Ekle for another number.
    EXPECT_EQ(f->mt->rowCount(), 0);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);

    // a copy of list 3 onto list 5 is refused and writes nothing
    script.clearShown();
    f->EdtListeNo->setText(QStringLiteral("3"));
    f->EdtListeNoExit();
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    f->BtnDegistirClick();
    // The exit handler is not called here, so the refusal has to come from the save's own check of
    // the number.
    f->EdtListeNo->setText(QStringLiteral("5"));
    f->BtnKaydetClick();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("5 numaralı fiyat listesine yetkiniz yok.")});
    // Staying in Degistir lets the user correct the number and save again.
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(tl2(5, QStringLiteral("M1-S")), 99.0);
}

TEST_F(GenelFiyatListesiTest, CopyOntoAnotherListCarriesEachVariantAndKeepsTheSource)
{
    liste(1);
    liste(2);
    satir(1, QStringLiteral("M1-S"), 45);
    satir(1, QStringLiteral("M1-M"), 55);
    // The target has a line for a model that the source does not price.
    satir(2, QStringLiteral("M10-S"), 8);
    auto f = ac();
    f->chbModelGrup->setChecked(true);
    f->BtnEkleClick();
    f->EdtListeNo->setText(QStringLiteral("1"));
    f->EdtListeNoExit();
    f->BtnDegistirClick();
    // Changing the number while in Degistir turns the save into a copy onto that list.
    f->EdtListeNo->setText(QStringLiteral("2"));
    f->BtnKaydetClick();
    EXPECT_EQ(script.shown().join(u'|').toStdString(), "");
    // The grouped M1 row shows 55, but the copy takes each variant's own price from the source: 45
    // and 55.
    EXPECT_EQ(tl2(2, QStringLiteral("M1-S")), 45.0);
    EXPECT_EQ(tl2(2, QStringLiteral("M1-M")), 55.0);
    // The M10 row has no price from list 1, and the copy does not put that over the 8 in list 2.
    EXPECT_EQ(tl2(2, QStringLiteral("M10-S")), 8.0);
    EXPECT_EQ(satirSayisi(1), 2);
}

TEST_F(GenelFiyatListesiTest, BadInputIsRefusedBeforeAnythingIsWritten)
{
    struct Durum {
        const char* liste;
        const char* bas;
        const char* mesaj;
    };
    // Each case leaves one field empty and expects one message, so the checks stop at the first
    // failure.
    const Durum durumlar[] = {
        {"", "01.01.2026", "ListeNo Giriniz!"},
        {"8", "", "Başlangıç Tarihi Giriniz!"},
    };
    for (const Durum& d : durumlar) {
        script.clearShown();
        auto f = ac();
        f->BtnEkleClick();
        f->EdtListeNo->setText(QString::fromUtf8(d.liste));
        f->DBasTarih->setText(QString::fromUtf8(d.bas));
        f->BtnKaydetClick();
        EXPECT_EQ(script.shown(), QStringList{QString::fromUtf8(d.mesaj)}) << d.mesaj;
        EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    }
    // a number that is not whole fails its conversion
    auto f = ac();
    f->BtnEkleClick();
    f->EdtListeNo->setText(QStringLiteral("7a"));
    // The handler is called directly, so its exception reaches the test.
    EXPECT_THROW(f->EdtListeNoExit(), ConvertError);
    // Counts headers of whatever number, so it covers the two refused saves as well.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_basfiyatliste")), 0);
}

TEST_F(GenelFiyatListesiTest, CancelledSaveWritesNothing)
{
    auto f = ac();
    f->BtnEkleClick();
    f->EdtListeNo->setText(QStringLiteral("9"));
    f->EdtListeNoExit();
    // The four cards of M1 and M10; K1 is not sellable and is left out.
    ASSERT_EQ(f->mt->rowCount(), 4);
    // the cancel is pressed while the rows are written
    QObject::connect(f->pb, &QProgressBar::valueChanged, f.get(), [&](int v) {
        if (v == 2)
            f->iptalEt();
    });
    f->BtnKaydetClick();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    // The header must be gone along with the lines, so a cancel undoes the save as a whole.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_basfiyatliste")), 0);
    EXPECT_EQ(satirSayisi(9), 0);

    // a cancelled load shows no half list
    liste(5);
    // Three lines, so the load is not yet finished when the bar reaches 2.
    satir(5, QStringLiteral("M1-S"), 1);
    satir(5, QStringLiteral("M1-M"), 2);
    satir(5, QStringLiteral("M10-S"), 3);
    f->BtnEkleClick();
    f->EdtListeNo->setText(QStringLiteral("5"));
    f->EdtListeNoExit();
    EXPECT_EQ(f->mt->rowCount(), 0);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    // Neither the cancelled save nor the cancelled load shows a message.
    EXPECT_EQ(script.shown().join(u'|').toStdString(), "");
}

TEST_F(GenelFiyatListesiTest, NavigationAndDelete)
{
    auto f = ac();
    f->Gez(TFrmGenelFiyatListesi::Ilk);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    liste(2, QStringLiteral("B"));
    liste(4, QStringLiteral("D"));
    satir(4, QStringLiteral("M1-S"), 1);
    f->Gez(TFrmGenelFiyatListesi::Ilk);
    EXPECT_EQ(f->EdtListeNo->text(), QStringLiteral("2"));
    // Goes to the next existing number, from 2 to 4, since there is no list 3.
    f->Gez(TFrmGenelFiyatListesi::Sonraki);
    EXPECT_EQ(f->EdtListeNo->text(), QStringLiteral("4"));
    // On the last list a further step stays where it is.
    f->Gez(TFrmGenelFiyatListesi::Sonraki);
    EXPECT_EQ(f->EdtListeNo->text(), QStringLiteral("4"));
    EXPECT_EQ(f->EdtAciklama->toPlainText(), QStringLiteral("D"));
    // Queued before the click, because the delete asks for confirmation.
    script.answer(DlgButton::Yes);
    f->BtnSilClick();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_basfiyatliste where listeno = 4")), 0);
    // The lines go with the header; left behind, they would turn up under a new list 4.
    EXPECT_EQ(satirSayisi(4), 0);
}

} // namespace
