/*
 * Tests the card form, the picker, the service and the drawn symbols of the templates kept in
 * urt_kr_kalipyikamatal. Double-clicks in six category palettes set the symbols of a card; a save
 * joins them into one string in which the position stands for the category, and a load splits that
 * string again. So d in category 0 and * in category 2 are stored as "d *   0" but displayed as
 * "d*". Rows come from the form itself or from direct inserts, and results are checked both on the
 * widgets and by SQL.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/BakimSimgeleri.h"
#include "products/YTKalipKart.h"
#include "products/YTKalipSecim.h"
#include "products/YTKalipService.h"
#include "products/tests/NitelikFixture.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTableWidget>

using namespace talvo;
using namespace talvo::testing;

namespace {

class YTKalipTest : public NitelikTest {
protected:
    void SetUp() override
    {
        NitelikTest::SetUp();
        dm.SLCinsList_Kod = {QStringLiteral("K"), QStringLiteral("T")};
        dm.glbKullaniciAdi = QStringLiteral("Talvo");
    }
    // Inserts past the form and the service, so simge must already have the stored layout: one
    // character per category, a blank where the category has none, then a closing 0. "  ,   0" is
    // a comma in category 2.
    void kalip(const char* kod, const char* cins, const char* simge)
    {
        insert(QStringLiteral("urt_kr_kalipyikamatal"), {{QStringLiteral("kalipkod"), QLatin1String(kod)},
                                                         {QStringLiteral("unvan"), QStringLiteral("Kalıp ") + QLatin1String(kod)},
                                                         {QStringLiteral("cinskod"), QLatin1String(cins)},
                                                         {QStringLiteral("simge"), QLatin1String(simge)}});
    }
    // Double-clicks the symbol `s` in the palette of category `k`.
    void sec(TFYTKalipKart& f, int k, QChar s)
    {
        // The symbol must occur exactly once in that palette. A failed ASSERT leaves only this
        // helper, not the calling test, so the test goes on without the double-click.
        const QList<QTableWidgetItem*> bul = f.paletler[k]->findItems(QString(s), Qt::MatchExactly);
        ASSERT_EQ(bul.size(), 1);
        emit f.paletler[k]->cellDoubleClicked(bul.first()->row(), 0);
    }
    QStringList etiketler(const TFYTKalipKart& f)
    {
        QStringList out;
        for (const auto* e : f.etiketler)
            out << e->text();
        return out;
    }
};

TEST_F(YTKalipTest, ATemplateIsStoredByPositionAndLoadsBackIntoItsCategories)
{
    DialogScript d;
    TFYTKalipKart f;
    f.show();
    f.BtnEkleClick();
    f.cbCinsKod->setCurrentText(QStringLiteral("K"));
    f.ed_KalipKod->setText(QStringLiteral("Y7"));
    f.ed_Unvan->setText(QStringLiteral("Elde yıkama, telde kurutma"));
    sec(f, 0, u'd');
    sec(f, 2, u'*');
    EXPECT_EQ(f.ed_Simge->text(), QStringLiteral("d*"));
    f.BtnKaydetClick();
    ASSERT_EQ(d.shown(), QStringList{});
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The brackets make blanks visible in a failure message. Positions 1, 3, 4 and 5 are blank
    // because those categories were left without a symbol.
    EXPECT_EQ(sutun(QStringLiteral("select '[' || simge || ']' || cinskod from urt_kr_kalipyikamatal")),
              QStringList{QStringLiteral("[d *   0]K")});

    // typing the existing code in add mode loads it (browse mode), each symbol in its own category
    f.BtnVazgecClick();
    f.BtnEkleClick();
    EXPECT_EQ(etiketler(f), QStringList(6)) << "a new template starts without symbols";
    f.ed_KalipKod->setText(QStringLiteral("Y7"));
    f.ed_KalipKodExit();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(etiketler(f), (QStringList{QStringLiteral("d"), {}, QStringLiteral("*"), {}, {}, {}}));
    EXPECT_EQ(f.paletler[2]->currentItem()->text(), QStringLiteral("*"));
    EXPECT_EQ(f.cbCinsKod->currentText(), QStringLiteral("K"));

    // change mode: code and kind locked; the same symbol again clears its category
    f.BtnDegistirClick();
    EXPECT_TRUE(f.ed_KalipKod->isReadOnly());
    EXPECT_FALSE(f.ed_Unvan->isReadOnly());
    // Category 2 still holds * from the load, so this double-click takes it away, while # goes
    // into the empty category 4. The stored string changes from "d *   0" to "d   # 0".
    sec(f, 2, u'*');
    sec(f, 4, u'#');
    EXPECT_EQ(etiketler(f), (QStringList{QStringLiteral("d"), {}, {}, {}, QStringLiteral("#"), {}}));
    f.BtnKaydetClick();
    EXPECT_EQ(sutun(QStringLiteral("select '[' || simge || ']' from urt_kr_kalipyikamatal")),
              QStringList{QStringLiteral("[d   # 0]")});

    // a second template under an existing code is refused
    f.BtnEkleClick();
    // ed_KalipKodExit is not called here, so the existing template is not loaded and the form
    // stays in add mode until the save meets the duplicate code.
    f.ed_KalipKod->setText(QStringLiteral("Y7"));
    sec(f, 0, u'u');
    f.BtnKaydetClick();
    ASSERT_EQ(d.shown().size(), 1);
    EXPECT_TRUE(d.shown().at(0).startsWith(QStringLiteral("İşlem başarısız.\n"))) << d.shown().at(0).toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // One row with the old symbols proves both that no second row was added and that the refused
    // save did not overwrite the first.
    EXPECT_EQ(sutun(QStringLiteral("select simge from urt_kr_kalipyikamatal")), QStringList{QStringLiteral("d   # 0")});
}

TEST_F(YTKalipTest, TheRequiredFieldsStopTheSave)
{
    struct Durum {
        const char* kod;
        bool simge;
        const char* mesaj;
    };
    // Each case leaves one field empty and fills the other, so the expected message can come from
    // just one rule.
    for (const Durum& c : {Durum{"", true, "Kalıp kodu alanına değer girmek mecburidir."},
                           Durum{"Y1", false, "Simge alanına değer girmek mecburidir."}}) {
        DialogScript d;
        TFYTKalipKart f;
        f.show();
        f.BtnEkleClick();
        f.ed_KalipKod->setText(QLatin1String(c.kod));
        if (c.simge)
            sec(f, 0, u'u');
        f.BtnKaydetClick();
        EXPECT_EQ(d.shown(), QStringList{QString::fromUtf8(c.mesaj)});
        // the service refuses the same on its own
        const YTKalip k{QLatin1String(c.kod), {}, {},
                        YTKalipService::birlestir(c.simge ? QStringList{QStringLiteral("u")} : QStringList{})};
        // ADD_FAILURE does not throw, so a save that wrongly succeeds is reported there and never
        // reaches the catch block.
        try {
            YTKalipService(dm).kaydet(k, true);
            ADD_FAILURE() << "saved";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mesaj));
        }
    }
    EXPECT_EQ(say(QStringLiteral("select count(*) from urt_kr_kalipyikamatal")), 0);
}

TEST_F(YTKalipTest, NavigationTakesTheSameTemplateAgainAtEitherEnd)
{
    kalip("A1", "K", "u     0");
    kalip("B2", "K", "  ,   0");
    DialogScript d;
    TFYTKalipKart f;
    f.show();
    // From a fresh form, 1 lands on B2, the higher code. 2 then finds nothing beyond it and stays,
    // 3 steps down to A1, and a second 3 stays there.
    f.Gez(1);
    EXPECT_EQ(f.ed_KalipKod->text(), QStringLiteral("B2"));
    EXPECT_EQ(etiketler(f), (QStringList{{}, {}, QStringLiteral(","), {}, {}, {}}));
    f.Gez(2);
    EXPECT_EQ(f.ed_KalipKod->text(), QStringLiteral("B2"));
    f.Gez(3);
    EXPECT_EQ(f.ed_KalipKod->text(), QStringLiteral("A1"));
    EXPECT_EQ(etiketler(f).at(0), QStringLiteral("u"));
    f.Gez(3);
    EXPECT_EQ(f.ed_KalipKod->text(), QStringLiteral("A1"));
}

TEST_F(YTKalipTest, ThePickerReturnsARowOnlyWhenOneIsChosen)
{
    kalip("Y7", "K", "d *   0");
    kalip("Y17", "K", "u   &  0");
    kalip("X1", "K", "u     0");
    kalip("Y70", "T", "u     0");
    DialogScript d;
    {
        TFYTKalipSecim s;
        s.setProperty("gcinsKod", QStringLiteral("K"));
        s.setProperty("KalipKod", QStringLiteral("7"));
        s.show();
        // Y7 and Y17 match the kind K and the text 7. X1 has no 7 and Y70 belongs to kind T. Y17
        // comes first because codes sort as text.
        ASSERT_EQ(s.mt_Kalip->rowCount(), 2);
        EXPECT_EQ(s.mt_Kalip->value(0, QStringLiteral("KalipKod")).toString(), QStringLiteral("Y17"));
        EXPECT_EQ(s.mt_Kalip->value(1, QStringLiteral("Simge")).toString(), QStringLiteral("d*"));
        s.dbgTV->setCurrentRow(1);
        s.reject();   // the close box
        // A current row alone is no choice. KalipKod, which carried the filter 7 in, also reads
        // empty after the rejection, so a caller cannot take the filter for a result.
        EXPECT_EQ(s.secilenKod, QString());
        EXPECT_EQ(s.property("mt_KalipKalipKod").toString(), QString());
        EXPECT_EQ(s.property("KalipKod").toString(), QString());
    }
    TFYTKalipSecim s;
    s.gcinsKod = QStringLiteral("K");
    s.KalipKod = QStringLiteral("7");
    s.show();
    s.dbgTV->setCurrentRow(1);
    emit s.dbgTV->rowDoubleClicked(1);
    EXPECT_EQ(s.result(), QDialog::Accepted);
    EXPECT_EQ(s.property("mt_KalipKalipKod").toString(), QStringLiteral("Y7"));
    EXPECT_EQ(s.property("mt_KalipUnvan").toString(), QStringLiteral("Kalıp Y7"));
    EXPECT_EQ(s.property("mt_KalipSimge").toString(), QStringLiteral("d*"));
    EXPECT_EQ(s.property("Simge").toString(), QStringLiteral("d*"));
}

TEST_F(YTKalipTest, EverySymbolOfThePalettesHasItsOwnDrawing)
{
    // rendered at both sizes, no two codes give the same picture and none is empty
    for (const int boyut : {27, 20}) {
        QSet<QByteArray> goruntuler;
        int adet = 0;
        for (const BakimKategorisi& k : bakimKategorileri())
            for (const char c : QByteArray(k.simgeler)) {
                QImage img(boyut, boyut, QImage::Format_ARGB32);
                img.fill(Qt::white);
                QPainter p(&img);
                p.setPen(Qt::black);
                bakimSimgesiCiz(p, QRectF(0, 0, boyut, boyut), QLatin1Char(c));
                p.end();
                // White fill is opaque, so a zero pixel would mean that the drawing had erased the
                // background to transparent.
                EXPECT_NE(img.pixel(0, 0), 0u);
                bool bos = true;
                // Both loops end at the first pixel that is not white, since bos is part of each
                // condition.
                for (int y = 0; y < boyut && bos; ++y)
                    for (int x = 0; x < boyut && bos; ++x)
                        bos = img.pixel(x, y) == QColor(Qt::white).rgb();
                EXPECT_FALSE(bos) << c;
                // ARGB32 takes four bytes a pixel and needs no padding at the line ends, so equal
                // pictures give equal bytes: 27 x 27 x 4 = 2916 of them at the larger size. A
                // duplicate would leave the set smaller than adet.
                goruntuler.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
                ++adet;
            }
        EXPECT_EQ(adet, 9 + 3 + 12 + 1 + 6 + 8);
        EXPECT_EQ(goruntuler.size(), adet) << "at " << boyut << " px";
    }
    // A string shorter than six positions is accepted, and the categories beyond its end come back
    // empty.
    EXPECT_EQ(YTKalipService::konumlar(QStringLiteral("u   &")),
              (QStringList{QStringLiteral("u"), {}, {}, {}, QStringLiteral("&"), {}}));
    EXPECT_EQ(YTKalipService::gosterim(QStringLiteral("u   & 0")), QStringLiteral("u&"));
}

} // namespace
