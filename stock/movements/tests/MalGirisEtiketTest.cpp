/*
 * Checks the barcode labels of a goods receipt, from rounding a quantity to a label count up to
 * the printed pages. The first tests call the label functions on tables in memory, and the last
 * one goes through the form's template menu with a receipt in the database. The fixture points the
 * global label folder at a temporary directory and replaces the global preview hook with one that
 * records pages and text. Both globals are put back in TearDown, because other tests in the
 * process share them.
 */
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/EtiketOnizleme.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "stock/movements/MalGiris.h"
#include "stock/movements/MalGirisEtiket.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

class MalGirisEtiketTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        // The attributes differ between the two cards, so a label shows which card it was built
        // from.
        exec("update sss_kr_stokkart set nitelikveri1='LACIVERT', nitelikveri2='M' where stokkod='X'");
        exec("update sss_kr_stokkart set nitelikveri1='EKRU', nitelikveri2='L' where stokkod='Y'");
        eskiYol = userPrefs().glbBarkodYolu;
        userPrefs().glbBarkodYolu = klasor.path() + QLatin1Char('/');
        eskiOnizleyici = etiket::onizleyici();
        // Takes the place of the preview window and only records what would be shown. It captures
        // this, so it must not stay installed after the fixture is gone.
        etiket::onizleyici() = [this](TFOnizleme& o) {
            ++onizleme;
            sayfalar = o.frxReport1.pageCount();
            // Page 0 can be read only if the report has pages; otherwise the text is emptied, so
            // nothing remains from an earlier preview.
            metin = sayfalar ? o.frxReport1.pageText(0) : QString();
        };
        // Label settings live in this file; removing it before and after keeps one test's settings
        // out of the next.
        QFile::remove(formsIniPath());
    }
    void TearDown() override
    {
        etiket::onizleyici() = eskiOnizleyici;
        userPrefs().glbBarkodYolu = eskiYol;
        QFile::remove(formsIniPath());
        // The base goes last, after this class has put back what it changed on top of it.
        StokOrtami::TearDown();
    }
    // Receipt lines as the form holds them.
    static void satirlar(MemTable& t, const QList<std::pair<const char*, double>>& l)
    {
        for (const char* f : {"StokKod", "Unvan", "ModelKod", "BarkodNo"})
            t.addField(QLatin1String(f));
        t.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double));
        for (const auto& [stok, miktar] : l)
            t.appendRow({{QStringLiteral("StokKod"), QLatin1String(stok)},
                         {QStringLiteral("Unvan"), QStringLiteral("Kazak")},
                         {QStringLiteral("ModelKod"), QStringLiteral("KZK")},
                         {QStringLiteral("BarkodNo"), QStringLiteral("SATIR-") + QLatin1String(stok)},
                         {QStringLiteral("Miktar"), miktar}});
    }

    // Deletes the folder and the templates in it when the fixture is destroyed.
    QTemporaryDir klasor;
    QString eskiYol;
    etiket::Onizleyici eskiOnizleyici;
    int onizleme = 0, sayfalar = 0;
    QString metin;
};

TEST_F(MalGirisEtiketTest, AdetYarimdaCifteYuvarlanir)
{
    // Halves go to the even neighbour: 4.5 gives 4 but 5.5 gives 6, and 0.5 gives 0. Other
    // fractions go to the nearest whole number, so 1.6 gives 2, and a negative quantity gives no
    // label.
    const QList<std::pair<double, int>> durumlar{{4.5, 4}, {5.5, 6}, {2.5, 2}, {3.5, 4}, {0.4, 0}, {0.5, 0},
                                                 {1, 1},   {0, 0},   {-2, 0},  {1.6, 2}};
    for (const auto& [miktar, adet] : durumlar)
        EXPECT_EQ(malgiris::etiketAdedi(miktar), adet) << miktar;
}

TEST_F(MalGirisEtiketTest, HerParcayaKartinBarkoduVeNitelikleriyleBirEtiket)
{
    MemTable t, kayitlar;
    satirlar(t, {{"X", 4.5}, {"Y", 5.5}, {"X", 0.4}, {"Y", 1}});
    ASSERT_TRUE(malgiris::etiketKayitlari(*dm, t, kayitlar, false));
    // The lines give 4, 6, 0 and 1 labels, 11 together. Rows 0 to 3 belong to X, 4 to 9 to Y, the
    // 0.4 line leaves nothing, and row 10 is the last Y.
    ASSERT_EQ(kayitlar.rowCount(), 11);
    const auto alan = [&](int r, const char* f) { return kayitlar.value(r, QLatin1String(f)).toString(); };
    EXPECT_EQ(alan(0, "BarkodNo"), QStringLiteral("8690000000011"));
    EXPECT_EQ(alan(0, "NitelikVeri1"), QStringLiteral("LACIVERT"));
    EXPECT_EQ(alan(3, "NitelikVeri2"), QStringLiteral("M"));
    EXPECT_EQ(alan(4, "BarkodNo"), QStringLiteral("8690000000028"));
    EXPECT_EQ(alan(9, "NitelikVeri1"), QStringLiteral("EKRU"));
    EXPECT_EQ(alan(10, "StokKod"), QStringLiteral("Y"));
    EXPECT_DOUBLE_EQ(kayitlar.value(10, QStringLiteral("Miktar")).toDouble(), 1);

    // priced labels keep the line's own barcode
    ASSERT_TRUE(malgiris::etiketKayitlari(*dm, t, kayitlar, true));
    // The same table is passed again and still ends with 11 rows, so a call replaces the old
    // labels and does not add to them.
    ASSERT_EQ(kayitlar.rowCount(), 11);
    EXPECT_EQ(alan(0, "BarkodNo"), QStringLiteral("SATIR-X"));
    EXPECT_EQ(alan(0, "NitelikVeri1"), QStringLiteral("LACIVERT"));
}

TEST_F(MalGirisEtiketTest, KlasorunSablonlariMenudeSecilenEtiketleriBasar)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_STOCK_MOVEMENTS_DIR "/Rapor/MalGirisEtiket.trp"),
                            QDir(klasor.path()).filePath(QStringLiteral("MalGirisEtiket.trp"))));
    // A subfolder, which must not turn up in the menu.
    QDir(klasor.path()).mkpath(QStringLiteral("alt"));
    {
        // The inner block closes the file, so its content is on disk before the form reads it.
        QFile bozuk(QDir(klasor.path()).filePath(QStringLiteral("Bozuk.trp")));
        ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
        bozuk.write("<report><page");
    }
    // The character is expected in the printed label text further down.
    IniFile(formsIniPath()).writeString(QStringLiteral("Barkod"), QStringLiteral("EkKarakter"), QStringLiteral("*"));
    exec("insert into sss_hr_basmalgiris (hareketno, carino, depokod, tarih, silindi) "
         "values (40, 'S0001', 'D1', current_date, 0)");
    int sira = 0;
    // The same quantities as in the test above, now read from the database, so 11 labels are
    // expected again.
    for (const auto& [stok, miktar] : QList<std::pair<const char*, double>>{{"X", 4.5}, {"Y", 5.5}, {"X", 0.4}, {"Y", 1}})
        exec("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, modelkod, miktar, siparisno) "
             "values (40, :s, :k, 'KZK', :m, 0)",
             {{"s", ++sira}, {"k", stok}, {"m", miktar}});

    DialogScript d;
    TFrmMalGiris f;
    f.show();
    f.BtnBarkodYazdirClick();
    EXPECT_TRUE(f.pmBarkod->actions().isEmpty()) << "only in browse mode";
    f.Gezin(3);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    f.BtnBarkodYazdir->click();
    QStringList adlar;
    for (QAction* a : f.pmBarkod->actions())
        adlar << a->text();
    // A folder listing has no order the test should depend on. The broken template is listed too,
    // since the menu does not look into the files.
    adlar.sort();
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("Bozuk.trp"), QStringLiteral("MalGirisEtiket.trp")}));

    f.BarkodMenuClick(QStringLiteral("MalGirisEtiket.trp"));
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    ASSERT_EQ(onizleme, 1);
    EXPECT_EQ(f.mtBarkod->rowCount(), 11);
    // One page for each label, all within a single preview.
    EXPECT_EQ(sayfalar, 11);
    EXPECT_TRUE(metin.contains(QStringLiteral("*"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("LACIVERT"))) << metin.toStdString();

    // a template that cannot be read says so and prints nothing; a name leaving the folder too
    f.BarkodMenuClick(QStringLiteral("Bozuk.trp"));
    EXPECT_EQ(onizleme, 1);
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("Bozuk.trp"))) << d.lastShown().toStdString();
    d.clearShown();
    f.BarkodMenuClick(QStringLiteral("../x.trp"));
    EXPECT_EQ(onizleme, 1);
    EXPECT_FALSE(d.shown().isEmpty());

    // an empty folder gives an empty menu
    QTemporaryDir bos;
    userPrefs().glbBarkodYolu = bos.path() + QLatin1Char('/');
    // The menu held two entries from the first folder, so this click has to rebuild it from the
    // present path.
    f.BtnBarkodYazdir->click();
    EXPECT_TRUE(f.pmBarkod->actions().isEmpty());
}

} // namespace
