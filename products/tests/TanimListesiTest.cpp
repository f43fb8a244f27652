/*
 * Checks the screens that keep simple definition lists and the picker that leads to an attribute's
 * values. A list screen loads its table into a grid, and saving replaces the stored rows with the
 * grid's rows in grid order, then closes; an empty grid is refused and the screen stays. The
 * picker fills its combo box from the attributes of one kind and opens the value screen for the
 * chosen one. The fixture's script collects messages, while acilinca and acilan catch the dialogs
 * that are opened.
 */
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/NitelikScreens.h"
#include "products/NitelikTanimlamaVeri.h"
#include "products/TanimListesi.h"
#include "products/Tanimlar.h"
#include "products/tests/NitelikFixture.h"
#include "shell/Screens.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class TanimListesiTest : public NitelikTest {};

} // namespace

TEST_F(TanimListesiTest, EachListIsReplacedInGridOrderAndAnEmptyGridWritesNothing)
{
    for (auto liste : {TanimListesiService::Liste::Sezon, TanimListesiService::Liste::Kategori,
                       TanimListesiService::Liste::Tema}) {
        const QString tablo = TanimListesiService::tablo(liste);
        script.clearShown();
        exec(QStringLiteral("insert into %1 (unvan) values ('ESKI')").arg(tablo));
        {
            TFTanimListesi f(liste);
            f.show();
            ASSERT_EQ(f.mt->rowCount(), 1) << qPrintable(tablo);
            f.mt->setValue(0, QStringLiteral("Unvan"), QStringLiteral("2026 YAZ"));
            f.mt->appendRow(QVariantList{QString()});
            f.mt->appendRow(QVariantList{QStringLiteral("2026 KIS")});
            f.BtnKaydet->click();
            EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
            EXPECT_FALSE(f.isVisible());
        }
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral("select unvan from %1").arg(tablo));
        q.exec();
        QStringList l;
        // NULL is turned into a visible mark, since an empty QString compares equal to a null one
        // and the test expects the blank row to be stored as empty text.
        while (q.next())
            l << (q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString());
        EXPECT_EQ(l, (QStringList{QStringLiteral("2026 YAZ"), QString(), QStringLiteral("2026 KIS")})) << qPrintable(tablo);

        TFTanimListesi bos(liste);
        bos.show();
        bos.mt->clear();
        bos.BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), u8("Liste boş; kayıtlı liste değiştirilmedi."));
        EXPECT_TRUE(bos.isVisible()) << "a save that stores nothing keeps the screen";
        // The three rows saved above, blank one included, must survive the refused save.
        EXPECT_EQ(say(QStringLiteral("select count(*) from %1").arg(tablo)), 3) << "the stored list stays";
    }
}

TEST_F(TanimListesiTest, TheScreensAreRegisteredUnderTheirClassNames)
{
    registerAttributeScreens();
    for (const char* ad : {"TFrmNitelikTanimlamaYeni", "TFrmNitelikTanimlamaVeri", "TFrmOzelKodAyrinti",
                           "TFStandartRenkler", "TFCinsNitelikleri", "TFSezonTanim", "TFKategoriTanim", "TFTemaTanim",
                           "TFTanimlar"})
        EXPECT_TRUE(Screens::has(QString::fromLatin1(ad))) << ad;
    std::unique_ptr<QWidget> tema(Screens::create(QStringLiteral("TFTemaTanim")));
    EXPECT_EQ(tema->windowTitle(), u8("Tema Tanım"));
}

TEST_F(TanimListesiTest, ThePickerOffersTheKindsAttributesAndOpensTheirValues)
{
    cins(QStringLiteral("GOMLEK"));
    cins(QStringLiteral("ETEK"));
    nitelik(QStringLiteral("GOMLEK"), QStringLiteral("RENK"), 1);
    nitelik(QStringLiteral("GOMLEK"), QStringLiteral("BEDEN"), 2);
    nitelik(QStringLiteral("ETEK"), QStringLiteral("BOY"), 3);
    TFTanimlar f;
    f.Tip = QStringLiteral("Nitelik");
    f.CinsKod = QStringLiteral("GOMLEK");
    f.show();
    // BOY belongs to ETEK and must be left out, so two of the three attributes remain, with RENK
    // (1) before BEDEN (2).
    ASSERT_EQ(f.cbNitelik->count(), 2);
    EXPECT_EQ(f.cbNitelik->currentText(), QStringLiteral("RENK"));
    QString acilanNitelik;
    acilinca = [&](QDialog* d) { acilanNitelik = qobject_cast<TFrmNitelikTanimlamaVeri*>(d)->NitelikAdi; };
    f.cbNitelik->setCurrentIndex(1);
    f.BtnTamam->click();
    EXPECT_EQ(acilanNitelik, QStringLiteral("BEDEN"));
    EXPECT_TRUE(f.isVisible()) << "the picker stays open for the next attribute";

    TFTanimlar baska;
    baska.Tip = QStringLiteral("Sezon");
    baska.CinsKod = QStringLiteral("GOMLEK");
    baska.show();
    EXPECT_EQ(baska.cbNitelik->count(), 0);
    baska.BtnTamam->click();
    // Still the one dialog from the first picker: with Tip other than Nitelik the box is empty and
    // BtnTamam opens nothing.
    EXPECT_EQ(acilan.size(), 1);
}
