#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/report/ReportEditor.h"
#include "products/BarkodYazdirFromModelKart.h"
#include "products/EtiketOnizleme.h"
#include "products/ModelKartBarkod.h"
#include "products/ModelScreens.h"
#include "products/tests/EtiketFixture.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace talvo::testing {

class BarkodYazdirTest : public EtiketTest {
protected:
    void SetUp() override
    {
        EtiketTest::SetUp();
        if (HasFatalFailure())
            return;
        // The folders come first, as QFile::copy does not create the folder it copies into.
        QDir(klasor.path()).mkpath(QStringLiteral("barkod"));
        QDir(klasor.path()).mkpath(QStringLiteral("yikama"));
        kopyala(QStringLiteral("BarkodEtiket.trp"), userPrefs().glbBarkodYolu);
        kopyala(QStringLiteral("YikamaEtiket.trp"), userPrefs().glbYikamaYolu);
        eskiOnizleyici = etiket::onizleyici();
        eskiDuzenleyici = TFOnizleme::duzenleyici();
        // Takes the place of the preview window and reads the report while it still exists. A
        // report may have no pages, as with a grid without quantities, so the text is asked for
        // only when there is a first page. The onizlerken hook lets a single test do more with the
        // open report.
        etiket::onizleyici() = [this](TFOnizleme& o) {
            ++onizleme;
            sayfalar = o.frxReport1.pageCount();
            metin = o.frxReport1.pageCount() ? o.frxReport1.pageText(0) : QString();
            if (onizlerken)
                onizlerken(o);
        };
        // Texts remembered by an earlier run would otherwise turn up in the screen's edit fields.
        QFile::remove(formsIniPath());
    }
    void TearDown() override
    {
        // The function set in SetUp holds this fixture by pointer; left in place, it would be
        // called after the fixture is gone.
        etiket::onizleyici() = eskiOnizleyici;
        TFOnizleme::duzenleyici() = eskiDuzenleyici;
        QFile::remove(formsIniPath());
        EtiketTest::TearDown();
    }
    static void kopyala(const QString& ad, const QString& klasor)
    {
        // QFile::copy does not overwrite and returns false when the target exists, so a template
        // left in the folder fails here too.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_PRODUCTS_DIR "/Rapor/") + ad, QDir(klasor).filePath(ad)));
    }
    // The screen as the model card hands it over, shown.
    std::unique_ptr<TFRBarkodYazdirFromModelKart> ekran(const QString& tip, const QString& asortikalip = {})
    {
        auto f = std::make_unique<TFRBarkodYazdirFromModelKart>();
        for (const auto& [ad, deger] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"cinskod", QStringLiteral("GOMLEK")},
                 {"modelkod", QStringLiteral("GM100")},
                 {"tip", tip},
                 {"asortikalip", asortikalip},
                 {"Tema", QStringLiteral("KLASIK")},
                 {"ok1", QStringLiteral("O1")},
                 {"NumuneKod", QStringLiteral("NM-7")}})
            f->setProperty(ad, deger);
        f->show();
        // A fixed order makes row numbers mean the same card in each test: row 1 is
        // GM100-BEYAZ-38, which the washing label test relies on.
        f->dbgTVTable.sort(QStringLiteral("StokKod"));
        return f;
    }
    // The menu item of a template after the button that fills the menu.
    static QAction* oge(QMenu* menu, const QString& dosya)
    {
        for (QAction* a : menu->actions())
            if (a->text() == dosya)
                return a;
        // Null when the menu holds no such template, for example before a button has filled it.
        return nullptr;
    }

    etiket::Onizleyici eskiOnizleyici;
    TFOnizleme::Duzenleyici eskiDuzenleyici;
    // Optional and empty by default; a test sets it before it triggers a menu item.
    std::function<void(TFOnizleme&)> onizlerken;
    int onizleme = 0, sayfalar = 0;
    QString metin;
};

TEST_F(BarkodYazdirTest, PrintedLabelShowsModelPriceAndADecodableBarcode)
{
    {
        // The inner block ends this object before the screen opens and reads the same file.
        IniFile ini(formsIniPath());
        ini.writeString(QStringLiteral("Barkod"), QStringLiteral("EkKarakter"), QStringLiteral("MADE IN TR"));
    }
    // With these two values the QR code holds the K followed by the model code, KGM100, which is
    // checked at the end.
    dm.glbKareKodSecenek = QStringLiteral("0");
    dm.glbKareKodDeger = QStringLiteral("K");
    auto f = ekran(QStringLiteral("Stok"), QStringLiteral("A1"));
    ASSERT_EQ(f->dbgTVTable.rowCount(), 4);
    EXPECT_EQ(f->EdtEkKarakter->text(), QStringLiteral("MADE IN TR"));
    // The quantity is the number of labels: 2 here and none in the other rows gives two pages and
    // two rows in mt.
    f->dbgTVTable.setValue(0, QStringLiteral("Miktar"), 2);
    const QString barkod = f->dbgTVTable.value(0, QStringLiteral("BarkodNo")).toString();

    f->BtnYazdir->click();
    // The click only fills the menu with the templates of the folder; printing waits for the item.
    EXPECT_EQ(f->pmBarkod->actions().size(), 1);
    QAction* a = oge(f->pmBarkod, QStringLiteral("BarkodEtiket.trp"));
    ASSERT_TRUE(a);
    QString png;
    // The picture and the PDF are made inside the hook, because the report belongs to the preview
    // object and is within reach only during the call.
    onizlerken = [&](TFOnizleme& o) {
        png = klasor.filePath(QStringLiteral("etiket.png"));
        o.frxReport1.renderPage(0, 400).save(png);
        o.frxReport1.exportPdf(klasor.filePath(QStringLiteral("etiket.pdf")));
    };
    a->trigger();
    EXPECT_EQ(script.shown(), QStringList());
    ASSERT_EQ(onizleme, 1);
    EXPECT_EQ(sayfalar, 2) << "one page per label";
    EXPECT_EQ(f->mt.rowCount(), 2);
    EXPECT_EQ(f->totalmemo, 5);
    EXPECT_TRUE(metin.contains(QStringLiteral("GM100"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("101,00"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("MADE IN TR"))) << "MemEkKarakter";
    // The sizes of pattern A1 stand side by side, each padded to six characters.
    EXPECT_TRUE(metin.contains(QStringLiteral("36    38    "))) << "MemBeden";
    EXPECT_TRUE(QFile::exists(klasor.filePath(QStringLiteral("etiket.pdf"))));

    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    // The checks above have already run by now, so without the tool just the decoding is left out.
    if (zbar.isEmpty())
        GTEST_SKIP() << "zbarimg is not installed: the barcode is not decoded";
    QProcess p;
    p.start(zbar, {QStringLiteral("--quiet"), png});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString okunan = QString::fromLatin1(p.readAllStandardOutput());
    // zbarimg puts the kind of code before its content, so this checks the symbology together with
    // the number in the grid.
    EXPECT_TRUE(okunan.contains(QStringLiteral("EAN-13:") + barkod)) << okunan.toStdString();
    EXPECT_TRUE(okunan.contains(QStringLiteral("QR-Code:KGM100"))) << okunan.toStdString();
}

TEST_F(BarkodYazdirTest, UnreadableTemplateOrFailingLookupShowsTheErrorAndNoPreview)
{
    QFile bozuk(QDir(userPrefs().glbBarkodYolu).filePath(QStringLiteral("Bozuk.trp")));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    // Cut off inside a tag, so it cannot be read as XML.
    bozuk.write("<report><page><band");
    bozuk.close();
    auto f = ekran(QStringLiteral("Stok"));
    f->dbgTVTable.setValue(0, QStringLiteral("Miktar"), 1);
    f->BtnYazdir->click();
    // The folder is read at the click, so the file added above is listed beside the copied
    // template.
    EXPECT_EQ(f->pmBarkod->actions().size(), 2);
    oge(f->pmBarkod, QStringLiteral("Bozuk.trp"))->trigger();
    EXPECT_EQ(onizleme, 0);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Etiket yazdırılamadı: Bozuk.trp")))
        << script.lastShown().toStdString();

    // a price look-up that fails says so instead of printing 0
    script.clearShown();
    // The price settings below lead the look-up to this column, so its query fails in the
    // database.
    exec(QStringLiteral("alter table sss_pr_detfiyatliste drop tl2"));
    userPrefs().SatisFiyat = 1;
    userPrefs().SatisFiyatListe = QStringLiteral("1");
    oge(f->pmBarkod, QStringLiteral("BarkodEtiket.trp"))->trigger();
    EXPECT_EQ(onizleme, 0);
    EXPECT_EQ(script.shown().size(), 1);

    // an empty folder: an empty menu; an all-empty grid: an empty preview
    userPrefs().glbBarkodYolu = klasor.filePath(QStringLiteral("yok"));
    f->BtnYazdir->click();
    EXPECT_TRUE(f->pmBarkod->actions().isEmpty());
    // The column is still gone; with the price left on, the calls below would stop at the look-up
    // and not reach what they test.
    userPrefs().SatisFiyat = 0;
    f->dbgTVTable.setValue(0, QStringLiteral("Miktar"), QVariant());
    // Called directly because the menu is empty and has no item to trigger.
    f->BarkodYazdir(QStringLiteral("BarkodEtiket.trp"));
    EXPECT_EQ(onizleme, 0) << "the file is looked up only inside the set folder";
    // One message from the failed price look-up and one from this call.
    EXPECT_EQ(script.shown().size(), 2);
    userPrefs().glbBarkodYolu = klasor.filePath(QStringLiteral("barkod")) + QLatin1Char('/');
    f->BarkodYazdir(QStringLiteral("BarkodEtiket.trp"));
    // The preview does open for zero labels, so an empty grid is not treated as an error.
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(f->mt.rowCount(), 0);
}

TEST_F(BarkodYazdirTest, DesignOpensTheChosenTemplateAndSavingWritesThatFile)
{
    auto f = ekran(QStringLiteral("Stok"));
    QString acilan;
    // Stands in for the designer: it notes which file was loaded, changes a caption in the
    // template text and saves through the real ReportEditor, so the write to disk is tested as
    // well.
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget* parent) {
        acilan = r.fileName();
        report::ReportEditor e(r, parent);
        QString t = e.editor()->toPlainText();
        t.replace(QStringLiteral("Renk: "), QStringLiteral("Renk/Color: "));
        e.editor()->setPlainText(t);
        EXPECT_TRUE(e.save());
    };
    // Fills the same menu as the print button, but its items now lead to the designer.
    f->Barkod1->trigger();
    oge(f->pmBarkod, QStringLiteral("BarkodEtiket.trp"))->trigger();
    const QString yol = QDir(userPrefs().glbBarkodYolu).filePath(QStringLiteral("BarkodEtiket.trp"));
    // Canonical paths are compared because one file can be reached by differently written paths,
    // through a symbolic link for instance.
    EXPECT_EQ(QFileInfo(acilan).canonicalFilePath(), QFileInfo(yol).canonicalFilePath());
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(dosya.readAll()).contains(QStringLiteral("Renk/Color: ")));

    // Cleared so that the name from the first half cannot stand in for the second.
    acilan.clear();
    f->Yikama1->trigger();
    oge(f->pmYikama, QStringLiteral("YikamaEtiket.trp"))->trigger();
    EXPECT_TRUE(acilan.endsWith(QStringLiteral("yikama/YikamaEtiket.trp"))) << acilan.toStdString();
    EXPECT_EQ(script.shown(), QStringList());
}

TEST_F(BarkodYazdirTest, WashingLabelsTakeTheCardsCompositionAndTheTemplateSymbols)
{
    insert(QStringLiteral("urt_kr_kalipyikamatal"),
           {{QStringLiteral("kalipkod"), QStringLiteral("YT1")}, {QStringLiteral("simge"), QStringLiteral("abt,&A0")}});
    auto f = ekran(QStringLiteral("Stok"));
    // Set after the screen is shown and still printed, so the composition texts are read when the
    // labels are made.
    f->setProperty("HamMadde", QStringLiteral("%70 Pamuk %30 Keten"));
    f->setProperty("HamMaddeEng", QStringLiteral("70% Cotton 30% Linen"));
    // Three labels of the second row, hence three pages that carry its stock code.
    f->dbgTVTable.setValue(1, QStringLiteral("Miktar"), 3);
    f->BtnYikama->click();
    oge(f->pmYikama, QStringLiteral("YikamaEtiket.trp"))->trigger();
    EXPECT_EQ(script.shown(), QStringList());
    ASSERT_EQ(onizleme, 1);
    EXPECT_EQ(sayfalar, 3);
    EXPECT_TRUE(metin.contains(QStringLiteral("%70 Pamuk %30 Keten"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("70% Cotton 30% Linen")));
    EXPECT_TRUE(metin.contains(QStringLiteral("abt,&A"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("GM100-BEYAZ-38")));
}

TEST_F(BarkodYazdirTest, ExitRemembersTheTextsAndTheModelCardOpensTheScreen)
{
    auto f = ekran(QStringLiteral("Stok"));
    f->EdtEkKarakter->setText(QStringLiteral("EK"));
    f->EdtKareKod->setText(QStringLiteral("https://ornek.com.tr/k"));
    f->BtnCikis->click();
    // Opened after the exit click, as that click is what writes the texts.
    const IniFile ini(formsIniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("Barkod"), QStringLiteral("EkKarakter")), QStringLiteral("EK"));
    EXPECT_EQ(ini.readString(QStringLiteral("Barkod"), QStringLiteral("KareKod")), QStringLiteral("https://ornek.com.tr/k"));
    EXPECT_FALSE(f->isVisible());

    // the model card's print item opens the registered screen with its composition texts
    registerModelScreens();
    auto kart = ac();
    ASSERT_TRUE(kart->KayitOku(QStringLiteral("GM100")));
    // Changed in the field and not saved, so the text expected below can come only from the open
    // card.
    kart->mmo_HamMadde->setPlainText(QStringLiteral("Keten"));
    QStringList gorulen;
    // Runs on the dialog that the trigger opens. The cast gives null for a dialog of another
    // class, and should the hook not run at all, gorulen stays empty and the last comparison
    // fails.
    acilinca = [&](QDialog* d) {
        auto* e = qobject_cast<TFRBarkodYazdirFromModelKart*>(d);
        ASSERT_TRUE(e);
        gorulen << e->tip << e->modelkod << e->property("HamMadde").toString();
    };
    ModelKartBarkod::of(kart.get())->StokBarkodYazdr1->trigger();
    EXPECT_EQ(gorulen, (QStringList{"Stok", "GM100", "Keten"}));
}

} // namespace talvo::testing
