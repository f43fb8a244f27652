/*
 * Drives the TFTopluBarkod form as a user would, against a test database, a temporary folder and
 * scripted message boxes. Each test opens the form, types or clicks, then checks the widgets, the
 * messages shown, the stored rows or the files. The fixture prepares model GM100, the filter
 * values, a size template and one label template, and replaces the global preview handler so that
 * printing ends in two counters instead of a window. A typed model code takes effect only when the
 * exit handler runs, so the tests call that handler after setting the text.
 */
#include "platform/CheckCombo.h"
#include "platform/GridView.h"
#include "products/EtiketOnizleme.h"
#include "products/ModelScreens.h"
#include "products/TopluBarkod.h"
#include "products/tests/EtiketFixture.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace talvo::testing {

// Shares one data set between the screen tests: three active GM100 cards, two values each for the
// theme and special code 2 filters, and the template SMLXL. It also holds the preview handler that
// was in force before, which has to go back after each test.
class TopluBarkodEkranTest : public EtiketTest {
protected:
    void SetUp() override
    {
        EtiketTest::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so without this check
        // the code below would run on a half-built database.
        if (HasFatalFailure())
            return;
        // The order of these two updates matters: all GM100 cards are switched on first, then
        // GM100-MAVI-38 is switched off, which leaves exactly three cards for the listing.
        exec(QStringLiteral("update sss_kr_stokkart set aktif = 1 where modelkod = 'GM100'"));
        exec(QStringLiteral("update sss_kr_stokkart set aktif = 0 where stokkod = 'GM100-MAVI-38'"));
        exec(QStringLiteral("update sss_kr_modelkart set tema = 'T', ok2 = 'Y', asortikalipno = 'A1', "
                            "yikamatalimati = 'YT1' where modelkod = 'GM100'"));
        for (const char* t : {"T", "U"})
            insert(QStringLiteral("sss_pr_tema"), {{QStringLiteral("unvan"), QString::fromLatin1(t)}});
        for (const char* d : {"X", "Y"})
            insert(QStringLiteral("sss_pr_ozelkod"), {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")},
                                                      {QStringLiteral("okno"), 2},
                                                      {QStringLiteral("deger"), QString::fromLatin1(d)}});
        // The quantities add up to 1 + 2 + 2 + 1 = 6, the number the series test expects, and the
        // four sizes give the label counts in the Tekleme test.
        kalip(QStringLiteral("SMLXL"), {{QStringLiteral("S"), 1}, {QStringLiteral("M"), 2}, {QStringLiteral("L"), 2},
                                        {QStringLiteral("XL"), 1}});
        dm.FillCinsList();
        QDir(klasor.path()).mkpath(QStringLiteral("barkod"));
        // QFile::copy does not create folders and fails if the target exists, so the barkod folder
        // is made first. The ASSERT stops the test here, since the label menu has nothing to offer
        // without a template.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_PRODUCTS_DIR "/Rapor/BarkodEtiket.trp"),
                                QDir(userPrefs().glbBarkodYolu).filePath(QStringLiteral("BarkodEtiket.trp"))));
        eskiOnizleyici = etiket::onizleyici();
        // onizleyici() gives a reference to a shared handler, so this assignment affects every
        // preview until TearDown. The page count is overwritten by each preview while the first
        // counter adds up, so a test can tell a second print from a repeated one.
        etiket::onizleyici() = [this](TFOnizleme& o) {
            ++onizleme;
            sayfalar = o.frxReport1.pageCount();
        };
        registerModelScreens();
    }
    void TearDown() override
    {
        // The lambda holds a pointer to this fixture, so the old handler must be back before the
        // fixture is destroyed; otherwise a later preview would call into a dead object.
        etiket::onizleyici() = eskiOnizleyici;
        EtiketTest::TearDown();
    }
    std::unique_ptr<TFTopluBarkod> ac()
    {
        auto f = std::make_unique<TFTopluBarkod>();
        f->show();
        return f;
    }
    // Setting the text from code does not move the focus, so the exit handler that loads the model
    // is called by hand.
    static void modelYaz(TFTopluBarkod& f, const QString& kod)
    {
        f.edtModelKod->setText(kod);
        f.edtModelKodExit();
    }

    etiket::Onizleyici eskiOnizleyici;
    int onizleme = 0, sayfalar = 0;
};

TEST_F(TopluBarkodEkranTest, ShowWithoutModelWarnsAndListsActiveCards)
{
    EXPECT_TRUE(Screens::has(QStringLiteral("TFTopluBarkod"))) << "the menu entry 155800 opens it by name";
    auto f = ac();
    EXPECT_EQ(f->CbCins->currentText(), QStringLiteral("GOMLEK"));
    f->BtnGoster->click();
    // The two messages are warnings only: the rows are listed all the same, as the next check
    // shows.
    EXPECT_EQ(script.shown(), (QStringList{"Asorti Seçilmedi!", "Yıkama Talimatı Seçilmedi!"}));
    EXPECT_EQ(sutunu(f->mtT, "StokKod"), (QStringList{"GM100-BEYAZ-36", "GM100-BEYAZ-38", "GM100-MAVI-36"}));

    // a filter list is usable only while its box is ticked
    EXPECT_FALSE(f->filtreListeleri[0]->isEnabled());
    f->filtreKutulari[0]->setChecked(true);
    EXPECT_TRUE(f->filtreListeleri[0]->isEnabled());
    // Index 0 is the theme filter, filled with T and U from SetUp; index 4 below is special code
    // 2, filled with X and Y.
    EXPECT_EQ(f->filtreListeleri[0]->entryCount(), 2);
    EXPECT_EQ(f->filtreListeleri[4]->entryCount(), 2) << "special code 2 of the kind";
}

TEST_F(TopluBarkodEkranTest, LoadingAModelTicksItsValuesAndAnUnknownCodeTicksNothing)
{
    auto f = ac();
    modelYaz(*f, QStringLiteral("YOK"));
    // An unknown code gives no message here; model.var is what tells the form that no model is
    // loaded.
    EXPECT_FALSE(f->model.var);
    for (QCheckBox* k : f->filtreKutulari)
        EXPECT_FALSE(k->isChecked());
    EXPECT_TRUE(f->EdtAsorti->text().isEmpty());

    modelYaz(*f, QStringLiteral("GM100"));
    EXPECT_EQ(f->EdtAsorti->text(), QStringLiteral("A1"));
    EXPECT_EQ(f->EdtYikama->text(), QStringLiteral("YT1"));
    EXPECT_TRUE(f->filtreKutulari[0]->isChecked());
    // The list offers T and U, but only the model's own value is ticked. Box 1 stays clear below
    // because loading ticks a box only for a filter in which the model has a value.
    EXPECT_EQ(f->filtreListeleri[0]->checkedCodes(), QStringList{"T"});
    EXPECT_TRUE(f->filtreKutulari[4]->isChecked());
    EXPECT_EQ(f->filtreListeleri[4]->checkedCodes(), QStringList{"Y"});
    EXPECT_FALSE(f->filtreKutulari[1]->isChecked());
    f->EdtAsorti->setText(QStringLiteral("SMLXL"));
    // Leaving the template field recomputes the series quantity from the template lines: 1 + 2 + 2
    // + 1 gives the text 6.
    f->EdtAsortiExit();
    EXPECT_EQ(f->seri, QStringLiteral("6"));
}

TEST_F(TopluBarkodEkranTest, UpdateStoresOneValuePerFilterAndRefusesTwo)
{
    auto f = ac();
    modelYaz(*f, QStringLiteral("GM100"));
    f->filtreKutulari[4]->setChecked(false);   // special code 2 unticked: stored empty
    f->BtnGuncelle->click();
    EXPECT_EQ(script.shown(), QStringList());
    // The query takes every GM100 card, the inactive one too, and "distinct" returns a single row
    // only if all of them hold the same pair. The empty part after the bar shows that the unticked
    // filter cleared ok2.
    EXPECT_EQ(sutun(QStringLiteral("select distinct tema || '|' || coalesce(ok2, '') from sss_kr_stokkart "
                                   "where modelkod = 'GM100'")),
              QStringList{"T|"});
    EXPECT_EQ(sutun(QStringLiteral("select tema || '|' || coalesce(ok2, '') from sss_kr_modelkart where modelkod = 'GM100'")),
              QStringList{"T|"});

    // T is still ticked from loading the model, so this makes two themes. The template is changed
    // in the same step to leave a trace that the count below would find if anything were written
    // before the refusal.
    f->filtreListeleri[0]->setChecked(QStringLiteral("U"), true);
    f->EdtAsorti->setText(QStringLiteral("SMLXL"));
    f->BtnGuncelle->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Tema için yalnızca bir değer seçilebilir; 2 değer seçili. Kayıt yapılmadı."));
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_kr_stokkart where asortikalipno = 'SMLXL'")), 0);
}

TEST_F(TopluBarkodEkranTest, BarcodeLabelsOfTickedRowsSeriBeforeTekleme)
{
    auto f = ac();
    // Both fields are filled so that the listing gives no warnings and the message list can be
    // expected empty after printing.
    f->EdtAsorti->setText(QStringLiteral("SMLXL"));
    f->EdtYikama->setText(QStringLiteral("YT1"));
    f->BtnGoster->click();
    ASSERT_EQ(f->mtT.rowCount(), 3);
    f->mtT.setValue(0, QStringLiteral("Onay"), true);
    f->mtT.setValue(0, QStringLiteral("Miktar"), 2);
    f->chbSeri->setChecked(true);
    f->chbTekleme->setChecked(true);
    f->BtnBarkod->click();
    ASSERT_EQ(f->pmBarkod->actions().size(), 1);
    // The menu action prints with the check boxes as they stand when it is triggered, which is why
    // the second print below needs no new click on BtnBarkod.
    f->pmBarkod->actions().constFirst()->trigger();
    EXPECT_EQ(script.shown(), QStringList());
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(sayfalar, 2) << "Seri: two labels with the breakdown";

    f->chbSeri->setChecked(false);
    f->pmBarkod->actions().constFirst()->trigger();
    // Tekleme prints Miktar labels for each size line of the template, 4 sizes x 2 copies = 8. The
    // template's own quantities play no part: M has 2 there and S has 1, yet both get two labels.
    EXPECT_EQ(sayfalar, 8) << "Tekleme: two per size S, M, L, XL";
    EXPECT_EQ(sutunu(f->mt, "MEkKarakter"), (QStringList{"S", "S", "M", "M", "L", "L", "XL", "XL"}));
}

TEST_F(TopluBarkodEkranTest, PicturesKeepDifferentFilesOfTheSameNameApart)
{
    QDir d(klasor.path());
    d.mkpath(QStringLiteral("resim"));
    d.mkpath(QStringLiteral("bir"));
    d.mkpath(QStringLiteral("iki"));
    userPrefs().glbResimYolu = d.filePath(QStringLiteral("resim"));
    // Two pictures with one file name but different colours let the pixel checks below tell which
    // file ended up under which name. PNG is lossless, so the colours can be compared exactly.
    QImage kirmizi(8, 8, QImage::Format_RGB32), mavi(8, 8, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    mavi.fill(Qt::blue);
    ASSERT_TRUE(kirmizi.save(d.filePath(QStringLiteral("bir/a.png"))));
    ASSERT_TRUE(mavi.save(d.filePath(QStringLiteral("iki/a.png"))));

    auto f = ac();
    QString secilen;
    // Replaces the file choice with a variable captured by reference, so each change of secilen
    // decides what the next ResimYukle call receives.
    f->resimSec = [&] { return secilen; };
    secilen = d.filePath(QStringLiteral("bir/a.png"));
    f->ResimYukle(0);
    secilen = d.filePath(QStringLiteral("iki/a.png"));
    // The name a.png is taken by the red picture, so the blue one is stored as a_1.png.
    // Overwriting would change the picture of slot 0 and of any card that already names the file.
    f->ResimYukle(1);
    f->ResimYukle(2);   // the same file again: the copy already there is used
    EXPECT_EQ(f->resimAdlari[0], QStringLiteral("a.png"));
    EXPECT_EQ(f->resimAdlari[1], QStringLiteral("a_1.png"));
    EXPECT_EQ(f->resimAdlari[2], QStringLiteral("a_1.png"));
    EXPECT_EQ(QImage(d.filePath(QStringLiteral("resim/a.png"))).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QImage(d.filePath(QStringLiteral("resim/a_1.png"))).pixelColor(0, 0), QColor(Qt::blue));

    // Only the name in the slot is cleared. Slot 2 still points to the same a_1.png, so deleting
    // the file would break it.
    f->ResimSil(1);
    EXPECT_TRUE(f->resimAdlari[1].isEmpty());
    EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("resim/a_1.png")))) << "no file is deleted";
}

TEST_F(TopluBarkodEkranTest, WizardAndTemplateCardsOpenThroughTheRegistry)
{
    auto f = ac();
    f->BtnStokOlustur->click();
    EXPECT_EQ(script.shown(), QStringList()) << "no model: nothing happens";
    modelYaz(*f, QStringLiteral("GM100"));
    // the wizard runs over the stored model with the accounts shown on this screen
    QVariantMap verilen;
    Screens::addAction(QStringLiteral("YeniNitelikStok"), [&](const QVariantMap& a) { verilen = a; });
    f->BtnStokOlustur->click();
    // The action writes into a local variable, so it must leave the registry before this test
    // ends.
    Screens::removeAction(QStringLiteral("YeniNitelikStok"));
    EXPECT_EQ(verilen.value(QStringLiteral("ModelKod")).toString(), QStringLiteral("GM100"));
    EXPECT_TRUE(verilen.contains(QStringLiteral("DefaultSatisHesapNo")));
    QStringList gorulen;

    gorulen.clear();
    // The hook gets each dialog as it opens and notes its object name, which shows which form the
    // registry created without naming the class here.
    acilinca = [&](QDialog* d) { gorulen << d->objectName(); };
    f->dbgTVAsortiKalipButton->click();
    EXPECT_EQ(gorulen, QStringList{"FAsortiBarkodKaliplari"});
    // the template card opens with its form number, without a rights check
    gorulen.clear();
    int tag = 0;
    acilinca = [&](QDialog* d) {
        gorulen << d->objectName();
        tag = d->property("Tag").toInt();
    };
    f->dbgTVYikTalButton->click();
    EXPECT_EQ(gorulen, QStringList{"FYTKalipKart"});
    EXPECT_EQ(tag, 153600);
}

} // namespace talvo::testing
