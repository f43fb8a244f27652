/*
 * Checks the life of a stock card in its form: adding, refusing, renaming, deleting, walking
 * between cards and attaching a picture. The fixture gives kind GOMLEK the ordered attributes RENK
 * and BEDEN; a test either fills the form through yeni and saves, or inserts a card directly and
 * loads it with KayitOku. The form joins the model code and attribute values into the stock code,
 * and glbDurum holds its mode, which the tests expect a refused save to keep. Results are judged
 * by the stored rows, the barcode counter, the scripted messages and that mode.
 */
#include "products/StokKart.h"
#include "products/tests/BarkodFixture.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QDir>

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::testing;

namespace {

class StokKartTest : public BarkodTest {
protected:
    void SetUp() override
    {
        BarkodTest::SetUp();
        if (HasFatalFailure())
            return;
        // The last argument is the position of the attribute in the kind. It decides both the box,
        // 1 being cbNitelik[0], and the place of the value in the stock code.
        nitelik(QStringLiteral("GOMLEK"), QStringLiteral("RENK"), 1);
        nitelik(QStringLiteral("GOMLEK"), QStringLiteral("BEDEN"), 2);
        for (const char* r : {"MAVI", "KIRMIZI"})
            veri(QStringLiteral("RENK"), QString::fromLatin1(r));
        for (const char* b : {"38", "42"})
            veri(QStringLiteral("BEDEN"), QString::fromLatin1(b));
    }
    void veri(const QString& nk, const QString& kod)
    {
        insert(QStringLiteral("sss_kr_cinsnitelikveri"), {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")},
                                                          {QStringLiteral("nitelikkod"), nk},
                                                          {QStringLiteral("verikod"), kod}});
    }
    std::unique_ptr<TFStokKart> ac()
    {
        auto f = std::make_unique<TFStokKart>();
        f->show();
        return f;
    }
    // findText() gives -1 for a text that is not in the list, which also clears the box. The
    // ASSERT then leaves this helper alone and the calling test goes on, so later failures may
    // follow from this one.
    void sec(QComboBox* c, const QString& t)
    {
        c->setCurrentIndex(c->findText(t));
        ASSERT_GE(c->currentIndex(), 0) << qPrintable(t);
    }
    // Ekle, the kind, the model code and name, and the attribute values.
    void yeni(TFStokKart& f, const QString& model, const QString& unvan, const QString& renk, const QString& beden)
    {
        // The handlers are called by hand because setting a value from code neither closes a popup
        // nor leaves a field. The order matters: closing the kind's popup proposes a model code
        // and fills the attribute boxes, so the model code is overwritten after it and the
        // attributes are picked last.
        f.BtnEkleClick();
        sec(f.cbCinsKod, QStringLiteral("GOMLEK"));
        f.edtModelKod->clear();
        f.cbCinsKodPropertiesCloseUp();
        f.edtModelKod->setText(model);
        f.edtModelKodExit();
        f.EdtModelUnvan->setText(unvan);
        f.EdtModelUnvanExit();
        sec(f.cbNitelik[0], renk);
        sec(f.cbNitelik[1], beden);
    }
    // A stored card with what a save leaves on it.
    void kart(const QString& kod, const QString& model, const QString& n1, const QString& n2, Satir diger = {})
    {
        // diger is a copy, so the caller's map stays as it was. The title is set to the code
        // itself, unlike the title a save builds from the model's name and the attribute values.
        diger.insert(QStringLiteral("modelkod"), model);
        diger.insert(QStringLiteral("nitelikveri1"), n1);
        diger.insert(QStringLiteral("nitelikveri2"), n2);
        diger.insert(QStringLiteral("unvan"), kod);
        diger.insert(QStringLiteral("tarih"), QDate(2026, 3, 2));
        diger.insert(QStringLiteral("saat"), QTime(10, 30));
        diger.insert(QStringLiteral("seriadet"), 1);
        stokKart(kod, QStringLiteral("GOMLEK"), diger);
    }
    // kod may be a model's code or a card's; price lines for both live in the same table, which
    // the deletion test depends on.
    void fiyat(const QString& kod)
    {
        insert(QStringLiteral("sss_pr_detfiyatliste"), {{QStringLiteral("listeno"), 1}, {QStringLiteral("kod"), kod}});
    }
};

TEST_F(StokKartTest, AddingBuildsTheCodeDrawsTheBarcodeCreatesTheModelAndShowsTheStoredCard)
{
    auto f = ac();
    yeni(*f, QStringLiteral("K200"), QStringLiteral("KAZAK"), QStringLiteral("MAVI"), QStringLiteral("42"));
    // Before the save the field shows the bare model code; K200-MAVI-42 is put together when the
    // card is stored.
    EXPECT_EQ(f->EdtStokKod->text(), QStringLiteral("K200"));
    f->BtnKaydet->click();
    // A successful save says nothing, so any text here is an error, and it is printed with the
    // failure.
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(u'|'));
    // The title is built like the code, from the model's name: KAZAK, MAVI, 42. coalesce accepts
    // null as well as an empty string for the third attribute, which this kind does not have.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where stokkod = 'K200-MAVI-42' and unvan = 'KAZAK-MAVI-42' "
                                 "and cinskod = 'GOMLEK' and modelkod = 'K200' and nitelikveri1 = 'MAVI' and "
                                 "nitelikveri2 = '42' and coalesce(nitelikveri3, '') = '' and seriadet = 1 and aktif = 1 "
                                 "and syskullanici = 'Talvo'")),
              1);
    // The counter equals the number just used, the 119 at the end of 901502000119. This differs
    // from the serial and assortment runs, which leave their counters one past the last number.
    EXPECT_EQ(sayac("sonbarkod"), 119);
    EXPECT_EQ(deger(QStringLiteral("select barkod from sss_kr_stokkart where stokkod = 'K200-MAVI-42'")).toString(),
              QStringLiteral("901502000119"));
    // K200 had no model card, so the save creates one along with the stock card and fills in its
    // unit and design date.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where modelkod = 'K200' and unvan = 'KAZAK' "
                                 "and cinskod = 'GOMLEK' and aktif = 1 and olcu_birimi = 'Adet' and tasarimtarihi is not null")),
              1);
    // the form shows the stored card, so a change edits that card
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f->EdtStokKod->text(), QStringLiteral("K200-MAVI-42"));
    EXPECT_EQ(f->EdtStokUnvan->text(), QStringLiteral("KAZAK-MAVI-42"));
    EXPECT_EQ(f->EdtBarkod->text(), QStringLiteral("901502000119"));

    // the same combination again: nothing stored, said so, the mode kept
    yeni(*f, QStringLiteral("K200"), QStringLiteral("KAZAK"), QStringLiteral("MAVI"), QStringLiteral("42"));
    // The refusal must come without using up a number: the counter is still 119 afterwards. The
    // form stays in add mode so that the entry can be altered and saved again.
    f->BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("K200-MAVI-42 Stok Kartı Zaten Var! Yeni Kart Kaydedilmedi."));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where modelkod = 'K200'")), 1);
    EXPECT_EQ(sayac("sonbarkod"), 119);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
}

TEST_F(StokKartTest, AKindWithoutAttributesStoresNothingAndSaysSo)
{
    cins(QStringLiteral("DUZ"));
    auto f = ac();
    f->BtnEkleClick();
    sec(f->cbCinsKod, QStringLiteral("DUZ"));
    f->cbCinsKodPropertiesCloseUp();
    // GOMLEK's codes play no part here: a kind with no models yet gets the proposal 1.
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("1"));
    f->EdtModelUnvan->setText(QStringLiteral("Tek"));
    f->EdtModelUnvanExit();
    f->BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("DUZ Cinsinin Niteliği Tanımlı Değil! Stok Kartı Kaydedilmedi."));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart")), 0);
    // The model must not be left behind when the card is refused, although its code and name were
    // filled in.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where modelkod = '1'")), 0);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
}

TEST_F(StokKartTest, TheModelCodeProposalFollowsTheGreatestCodeOfTheKind)
{
    struct Durum {
        const char* kod;
        const char* oneri;
    } durumlar[] = {{"M099", "M100"}, {"AB12", "AB13"}, {"M009", "M10"}, {"9", "10"}, {"ABC", ""}};
    for (const Durum& d : durumlar)
        EXPECT_EQ(StokKartService::kodArttir(QString::fromLatin1(d.kod)), QString::fromLatin1(d.oneri)) << d.kod;
    // The greatest code is found by comparing text, where 9 comes after 7 and 7 after 12. The
    // proposal is therefore 9 + 1 = 10, not 13.
    for (const char* m : {"7", "12", "9"})
        model(QString::fromLatin1(m), QStringLiteral("GOMLEK"));
    auto f = ac();
    f->BtnEkleClick();
    sec(f->cbCinsKod, QStringLiteral("GOMLEK"));
    f->cbCinsKodPropertiesCloseUp();
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("10"));
    // the attributes of the kind, in their order, with their values
    EXPECT_EQ(f->LbNtlk[0]->text().trimmed(), QStringLiteral("RENK"));
    EXPECT_EQ(f->LbNtlk[1]->text().trimmed(), QStringLiteral("BEDEN"));
    EXPECT_FALSE(f->cbNitelik[1]->isHidden());
    // The kind has two attributes, so the third box stays hidden; isHidden() reads the widget's
    // own flag, whether or not its parents are shown.
    EXPECT_TRUE(f->cbNitelik[2]->isHidden());
    EXPECT_EQ(f->cbNitelik[1]->count(), 2);
}

TEST_F(StokKartTest, DeletingTheLastCardOfAModelAsksFirstAndRemovesOnlyThatModelsPriceLines)
{
    // A7 is the beginning of A70, so a deletion that matched price lines by prefix alone would
    // take A70's lines as well. The title matters less than this pair of codes.
    model(QStringLiteral("A7"), QStringLiteral("GOMLEK"), {{QStringLiteral("unvan"), QStringLiteral("Yedi")}});
    model(QStringLiteral("A70"), QStringLiteral("GOMLEK"));
    stokKart(QStringLiteral("A7-MAVI"), QStringLiteral("GOMLEK"), {{QStringLiteral("modelkod"), QStringLiteral("A7")}});
    stokKart(QStringLiteral("A7-KIRMIZI"), QStringLiteral("GOMLEK"), {{QStringLiteral("modelkod"), QStringLiteral("A7")}});
    stokKart(QStringLiteral("A70-MAVI"), QStringLiteral("GOMLEK"), {{QStringLiteral("modelkod"), QStringLiteral("A70")}});
    for (const char* k : {"A7", "A7-MAVI", "A7-KIRMIZI", "A70", "A70-MAVI"})
        fiyat(QString::fromLatin1(k));
    insert(QStringLiteral("sss_kr_modelkioks"), {{QStringLiteral("modelkod"), QStringLiteral("A7")},
                                                 {QStringLiteral("id"), 1},
                                                 {QStringLiteral("resimadi"), QStringLiteral("a7.jpg")}});
    const auto fiyatlar = [this] {
        return sutun(QStringLiteral("select kod from sss_pr_detfiyatliste order by kod"));
    };
    auto f = ac();
    // another card of the model remains: only this card's price line goes, no model question
    ASSERT_TRUE(f->KayitOku(QStringLiteral("A7-KIRMIZI")));
    // Answers are queued before the click that needs them. One is enough here, because A7-MAVI
    // still belongs to the model and the question about the model is not asked.
    script.answer(DlgButton::Yes);
    f->BtnSil->click();
    EXPECT_EQ(script.shown(), (QStringList{QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"),
                                           QStringLiteral("Silme İşlemi Başarıyla Tamamlandı")}));
    EXPECT_EQ(fiyatlar(), (QStringList{"A7", "A7-MAVI", "A70", "A70-MAVI"}));
    // the last card: the model question, then the model and every price line of A7, not of A70
    ASSERT_TRUE(f->KayitOku(QStringLiteral("A7-MAVI")));
    script.clearShown();
    // Two questions come this time: the first answer is for the card, the second for its model.
    script.answer(DlgButton::Yes);
    script.answer(DlgButton::Yes);
    f->BtnSil->click();
    // The model question is the second message. value(1) gives an empty string when there is no
    // such entry, so a short list fails the comparison instead of crashing.
    EXPECT_EQ(script.shown().value(1), QStringLiteral("Modele Ait Stok Kalmadı.Modeli de Silmek İster Misiniz?"));
    EXPECT_EQ(fiyatlar(), (QStringList{"A70", "A70-MAVI"}));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where modelkod = 'A7'")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkioks where modelkod = 'A7'")), 0);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_modelkart where modelkod = 'A70'")), 1);
    // With the card gone the form has nothing to show, so it goes to the empty mode and drops the
    // chosen kind.
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(f->cbCinsKod->currentIndex(), -1);
}

TEST_F(StokKartTest, RefusalsSayWhyAndWriteNothing)
{
    model(QStringLiteral("A7"), QStringLiteral("GOMLEK"), {{QStringLiteral("unvan"), QStringLiteral("Yedi")}});
    // The two cards differ in colour alone, so changing one attribute of the first leads straight
    // to the code of the second.
    kart(QStringLiteral("A7-MAVI-38"), QStringLiteral("A7"), QStringLiteral("MAVI"), QStringLiteral("38"));
    kart(QStringLiteral("A7-KIRMIZI-38"), QStringLiteral("A7"), QStringLiteral("KIRMIZI"), QStringLiteral("38"));
    auto f = ac();
    // the series: empty or one blank
    for (const char* seri : {"", " "}) {
        yeni(*f, QStringLiteral("B1"), QStringLiteral("Bir"), QStringLiteral("MAVI"), QStringLiteral("38"));
        f->EdtSeri->setText(QString::fromLatin1(seri));
        f->BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), QStringLiteral("Seri Giriniz!"));
    }
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where modelkod = 'B1'")), 0);

    // a change to a code another card holds
    ASSERT_TRUE(f->KayitOku(QStringLiteral("A7-MAVI-38")));
    f->BtnDegistirClick();
    // The new code would be A7-KIRMIZI-38, which is taken. The old row must survive and the form
    // must stay in edit mode, as the next step goes on from this same edit.
    sec(f->cbNitelik[0], QStringLiteral("KIRMIZI"));
    f->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("A7-KIRMIZI-38 Kodlu Stok Kartı Zaten Var!")))
        << qPrintable(script.lastShown());
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where stokkod = 'A7-MAVI-38'")), 1);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Degistir);

    // a card with movements keeps its code and cannot be deleted
    malGiris(1, QStringLiteral("D1"), {{QStringLiteral("A7-MAVI-38"), 5}});
    // KIRMIZI is still selected, so the code becomes A7-KIRMIZI-42, which is free. The refusal can
    // then come from the goods receipt alone and not from a duplicate.
    sec(f->cbNitelik[1], QStringLiteral("42"));
    f->BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("StokKod ile İşlemler Var! Kod Değiştirilemez!")));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where stokkod = 'A7-MAVI-38'")), 1);
    // Leaves the edit first, so that the card is loaded again with its stored values before the
    // deletion is tried.
    f->BtnVazgecClick();
    ASSERT_TRUE(f->KayitOku(QStringLiteral("A7-MAVI-38")));
    script.clearShown();
    f->BtnSil->click();
    // The refusal is the sole message: movements are checked before the user is asked to confirm,
    // which is why no answer is queued.
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("StokKod ile İşlemler Var!Silemezsiniz!")});
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where stokkod = 'A7-MAVI-38'")), 1);
}

TEST_F(StokKartTest, ChangingTheAttributesRenamesACardWithoutMovementsAndNavigationWalksTheKind)
{
    model(QStringLiteral("M100"), QStringLiteral("GOMLEK"), {{QStringLiteral("unvan"), QStringLiteral("SHIRT")}});
    kart(QStringLiteral("M100-MAVI-38"), QStringLiteral("M100"), QStringLiteral("MAVI"), QStringLiteral("38"),
         {{QStringLiteral("barkod"), QStringLiteral("B1")}});
    kart(QStringLiteral("M100-MAVI-42"), QStringLiteral("M100"), QStringLiteral("MAVI"), QStringLiteral("42"));
    auto f = ac();
    ASSERT_TRUE(f->KayitOku(QStringLiteral("M100-MAVI-38")));
    f->BtnDegistirClick();
    sec(f->cbNitelik[0], QStringLiteral("KIRMIZI"));
    f->EdtAlternatif->setText(QStringLiteral("ALT-1"));
    f->BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(u'|'));
    // A rename rebuilds the title from the model's SHIRT and the new values, but keeps the barcode
    // B1; a new one is not drawn.
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where stokkod = 'M100-KIRMIZI-38' and "
                                 "unvan = 'SHIRT-KIRMIZI-38' and alternatifbarkod = 'ALT-1' and barkod = 'B1'")),
              1);
    EXPECT_EQ(f->EdtStokKod->text(), QStringLiteral("M100-KIRMIZI-38"));
    // The renamed card now comes before M100-MAVI-42. The first button stays on it, the third
    // moves on and then stays at the last card, and the fourth comes back.
    f->dxBarLargeButton1->click();
    EXPECT_EQ(f->EdtStokKod->text(), QStringLiteral("M100-KIRMIZI-38"));
    f->dxBarLargeButton3->click();
    EXPECT_EQ(f->EdtStokKod->text(), QStringLiteral("M100-MAVI-42"));
    f->dxBarLargeButton3->click();
    EXPECT_EQ(f->EdtStokKod->text(), QStringLiteral("M100-MAVI-42"));
    f->dxBarLargeButton4->click();
    EXPECT_EQ(f->EdtStokKod->text(), QStringLiteral("M100-KIRMIZI-38"));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f->StoktaVar(QStringLiteral("M100-MAVI-42")), QStringLiteral("Var"));
    // The old code is free again after the rename, which shows that the row was changed and not
    // copied.
    EXPECT_EQ(f->StoktaVar(QStringLiteral("M100-MAVI-38")), QStringLiteral("Yok"));
}

} // namespace

namespace {

TEST_F(StokKartTest, ThePictureIsCopiedUnderAFreeNameAndShownOnLoadOrThePlaceholder)
{
    // Three separate folders: the program's own with the placeholder, the picture store, and the
    // place the user picks from. They are deleted when the test ends.
    QTemporaryDir program, klasor, disari;
    QDir(program.path()).mkpath(QStringLiteral("resimler"));
    const auto resim = [](const QString& yol, int w, int h, Qt::GlobalColor renk) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(renk);
        ASSERT_TRUE(img.save(yol, "JPEG"));
    };
    // Each picture has its own size, so a later check can tell from the size alone which one was
    // used.
    resim(program.filePath(QStringLiteral("resimler/bos.jpg")), 20, 20, Qt::white);
    resim(klasor.filePath(QStringLiteral("k.jpg")), 100, 100, Qt::blue);
    resim(disari.filePath(QStringLiteral("k.jpg")), 400, 480, Qt::red);
    dm.ExeYolu = program.path() + u'/';
    userPrefs().glbResimYolu = klasor.path();
    // Takes the place of the file chooser. It is static, so it holds for any form in the process,
    // and it captures a local folder by reference, so it must be reset before the test ends.
    TFStokKart::resimSec = [&] { return disari.filePath(QStringLiteral("k.jpg")); };
    auto f = ac();
    yeni(*f, QStringLiteral("K200"), QStringLiteral("KAZAK"), QStringLiteral("MAVI"), QStringLiteral("42"));
    f->BtnResim->click();
    EXPECT_EQ(f->EdtResim->text(), QStringLiteral("k_1.jpg"));
    // k.jpg is already in the store, so the copy is named k_1.jpg; a width of 100 and not 400
    // proves that the existing file was not overwritten.
    EXPECT_EQ(QImage(klasor.filePath(QStringLiteral("k.jpg"))).width(), 100);
    f->BtnKaydet->click();
    EXPECT_EQ(deger(QStringLiteral("select resim from sss_kr_stokkart where stokkod = 'K200-MAVI-42'")).toString(),
              QStringLiteral("k_1.jpg"));
    EXPECT_EQ(f->Resim->pixmap().size(), QSize(200, 240));   // 480 / 240 = 2
    // The update needs no condition because the table holds a single card. The store has no
    // yok.jpg, so loading the card falls back to the 20 by 20 placeholder.
    exec(QStringLiteral("update sss_kr_stokkart set resim = 'yok.jpg'"));
    ASSERT_TRUE(f->KayitOku(QStringLiteral("K200-MAVI-42")));
    EXPECT_EQ(f->Resim->pixmap().size(), QSize(20, 20));
    // the label screen is not there yet: the registry says so
    f->BtnBarkod->click();
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(QStringLiteral("Barkod Yazdır")));
    TFStokKart::resimSec = nullptr;
    // The preferences are shared beyond this form, and the folder they name is about to be
    // deleted.
    userPrefs().glbResimYolu.clear();
}

} // namespace
