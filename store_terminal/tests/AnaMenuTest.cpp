// The terminal's main menu as a store clerk meets it: what its show loads, which buttons the
// rights leave, which screen each button opens and how, the BİLGİ pop-up and the way out.
#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/Screens.h"
#include "store_terminal/AnaMenu.h"
#include "store_terminal/Ekranlar.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace kaspo;
using namespace kaspo::testing;
using K = TerminalKurulumu;

namespace {

// A screen that fails while it is shown.
class HataliEkran : public TFBaseForm {
public:
    using TFBaseForm::TFBaseForm;
    static inline QPointer<QWidget> son;

protected:
    void FormShow() override
    {
        TFBaseForm::FormShow();
        son = this;
        throw talvo::Error(QStringLiteral("ekran açılamadı"));
    }
};

class AnaMenuTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        ac();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
    }
    void TearDown() override
    {
        menu.reset();
        TerminalTest::TearDown();
    }
    void yetki(const char* kullanici, int formNo, const char* deger)
    {
        kurulum->calistir(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki) values (:u, :f, :y)"),
                          {{QStringLiteral("u"), QString::fromUtf8(kullanici)}, {QStringLiteral("f"), formNo},
                           {QStringLiteral("y"), QString::fromLatin1(deger)}});
    }
    void goster()
    {
        menu = std::make_unique<TFrmAnaMenu>();
        menu->show();
        menu->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    }
    QStringList gorunenler() const
    {
        QStringList out;
        for (QPushButton* b : menu->dugmeler)
            if (b->isVisible())
                out << b->text();
        return out;
    }
    QPushButton* dugme(const char* ad) const { return cocuk<QPushButton>(menu.get(), ad); }
    // Presses a button as the keyboard does and reports the screen that opened.
    struct Acilan {
        QString ad;
        int tag = -1;
        bool buyuk = false;
        QPointer<QWidget> ekran;
    };
    Acilan bas(QPushButton* b)
    {
        Acilan a;
        acilinca([&a](QWidget* w) {
            a.ad = w->objectName();
            if (auto* f = qobject_cast<talvo::TFBaseForm*>(w))
                a.tag = f->Tag;
            a.buyuk = w->windowState().testFlag(Qt::WindowMaximized);
            a.ekran = w;
            w->close();
        });
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
        bekci.stop();
        return a;
    }
    void kisisel(const char* anahtar, const char* deger) const
    {
        talvo::IniFile(talvo::GirisBellegi::userIni(QStringLiteral("ayse")))
            .writeString(QStringLiteral("KisiselTercihler"), QLatin1String(anahtar), QString::fromUtf8(deger));
    }

    std::unique_ptr<TFrmAnaMenu> menu;
};

const QStringList kHerkese = {QStringLiteral("BİLGİ"), QStringLiteral("YAZICI"), QStringLiteral("ÇIKIŞ")};

} // namespace

// The show: the caption with company and period, the terminal settings with one copy per
// slip when none is set, the personal preferences up to the first that is not a number,
// the caches, the opening date; then maximised.
TEST_F(AnaMenuTest, TheShowLoadsSettingsPreferencesAndCaches)
{
    for (const auto& [k, v] : {std::pair{"ResimYolu", "/resimler"}, std::pair{"SatisFiyat", "1"},
                               std::pair{"SatisFiyatListe", "4"}, std::pair{"SatinAlmaFiyatListeEUR", "7"},
                               std::pair{"MGFoyKalem", "x"}, std::pair{"SVFoyKalem", "2"}})
        kisisel(k, v);
    talvo::IniFile ayar(talvo::GirisBellegi::userIni(QStringLiteral("ayse")));
    ayar.writeString(QStringLiteral("Sistem"), QStringLiteral("YeniSatis"), QStringLiteral("1"));
    ayar.writeString(QStringLiteral("Sistem"), QStringLiteral("DataSnapSunucu"), QStringLiteral("sunucu1"));
    kurulum->calistir(QStringLiteral("insert into sss_kr_depo (depokod, unvan) values ('D1', 'MERKEZ')"));
    dm->SVFoyKalem = 0;
    goster();

    EXPECT_EQ(menu->windowTitle(), QStringLiteral("kaspo.v2 ORNEK TEKSTIL-") + K::yil());
    EXPECT_EQ(dm->glbResimYolu, QStringLiteral("/resimler"));
    EXPECT_EQ(dm->SatisFiyat, 1);
    EXPECT_EQ(dm->SatisFiyatListe, QStringLiteral("4"));
    EXPECT_EQ(dm->SatinAlmaFiyatListeEUR, QStringLiteral("7"));
    EXPECT_EQ(dm->MGFoyKalem, 0);
    EXPECT_EQ(dm->SVFoyKalem, 0) << "the reading stopped at MGFoyKalem";
    EXPECT_EQ(dm->YazdirmaAdedi, QStringLiteral("1"));
    EXPECT_EQ(dm->glbYeniSatis, QStringLiteral("1"));
    EXPECT_EQ(dm->glbDataSnapSunucu, QStringLiteral("sunucu1"));
    EXPECT_EQ(dm->SLDepoList_KartNo, QStringList{QStringLiteral("D1")});
    EXPECT_EQ(dm->AcilisTarih, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(menu->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(menu->property("Tema").toString(), QStringLiteral("Office2007Green"));

    // a good value later: the numbers read on to the end
    kisisel("MGFoyKalem", "");
    kisisel("NGCFoyKalem", "3");
    goster();
    EXPECT_EQ(dm->SVFoyKalem, 2);
    EXPECT_EQ(dm->NGCFoyKalem, 3);
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(QLatin1Char('|')).toStdString();
}

// Only the rights rows decide: no name is special, "0" is no right, the buttons that the
// old layout hid appear with their right, 888888 is open to all.
TEST_F(AnaMenuTest, TheRightsDecideWhichButtonsShow)
{
    const QString yonetici = talvo::InstallSettings::instance().administrator();
    yetki("ayse", 230500, "1");
    yetki("ayse", 152920, "1");
    yetki("ayse", 241000, "0");
    yetki("mehmet", 152300, "1");
    yetki("mehmet", 152800, "1");
    yetki("mehmet", 152200, "1");
    yetki("mehmet", 132300, "1");
    struct Durum {
        QString kullanici;
        QStringList gorunen;
    };
    const Durum durumlar[] = {
        {yonetici, kHerkese},
        {QStringLiteral("o'zel/1"), kHerkese},
        {QStringLiteral("ayse"), QStringList{QStringLiteral("SATIŞ İADE"), QStringLiteral("NAKİL(FİYATLI)")} + kHerkese},
        {QStringLiteral("mehmet"),
         QStringList{QStringLiteral("MAL GİRİŞ"), QStringLiteral("ALIŞ İADE"), QStringLiteral("UMG"), QStringLiteral("İSTASYON")} +
             kHerkese},
    };
    for (const Durum& d : durumlar) {
        dm->glbKullaniciAdi = d.kullanici;
        goster();
        EXPECT_EQ(gorunenler(), d.gorunen) << d.kullanici.toStdString();
    }
}

// Each button opens its screen through the registry with its form number, İSTASYON
// maximised; SATIŞ chooses the sales screen by the setting at each press; a right missing
// at the show opens nothing, whatever the database says later.
TEST_F(AnaMenuTest, ButtonsOpenTheirScreensWithTheirFormNumbers)
{
    for (int formNo : {230100, 230500, 132300, 152610})
        yetki("ayse", formNo, "1");
    goster();
    struct Durum {
        const char* dugme;
        const char* yeniSatis;
        const char* ekran;
        int tag;
        bool buyuk;
    };
    const Durum durumlar[] = {
        {"BtnSatis", "1", "FSatis", 230100, true},   // the sales screens maximise themselves too
        {"BtnSatis", "0", "FS", 230100, true},
        {"BtnSatis", "", "FS", 230100, true},
        {"BtnSatisIade", "", "FSatisIade", 230500, true},
        {"BtnIstasyon", "", "FIstasyon", 132300, true},
        {"BtnSayimFisi", "", "FSayimFisi", 152610, true},   // a stock document maximises itself when shown
        {"cxButton3", "", "FYaziciSecimi", 0, true},
    };
    for (const Durum& d : durumlar) {
        dm->glbYeniSatis = QString::fromLatin1(d.yeniSatis);
        const Acilan a = bas(dugme(d.dugme));
        EXPECT_EQ(a.ad, QLatin1String(d.ekran)) << d.dugme << ' ' << d.yeniSatis;
        EXPECT_EQ(a.tag, d.tag) << d.dugme;
        EXPECT_EQ(a.buyuk, d.buyuk) << d.dugme;
        EXPECT_TRUE(a.ekran.isNull()) << d.dugme << ": freed when it closed";
    }
    EXPECT_EQ(talvo::Screens::instance(QStringLiteral("kaspo::TFIstasyon")), nullptr);

    // the right was taken away after the show, or never held: the click opens nothing
    kurulum->calistir(QStringLiteral("delete from yetkiler"));
    yetki("ayse", 152500, "1");
    int acilan = 0;
    talvo::Screens::add(QStringLiteral("kaspo::TFNakil"), [&acilan](QWidget* p) {
        ++acilan;
        return new TFGelecekEkran(QStringLiteral("kaspo::TFNakil"), QStringLiteral("Nakil"), p);
    });
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    menu->dugmeClick(8);   // NAKİL, hidden at the show
    QApplication::processEvents();
    EXPECT_EQ(acilan, 0);
    EXPECT_EQ(bas(dugme("BtnSayimFisi")).ad, QStringLiteral("FSayimFisi")) << "the rights of the show";
    talvo::Screens::remove(QStringLiteral("kaspo::TFNakil"));
    ekranlariKaydet();
}

// A screen that fails while shown is freed all the same and the menu stays usable.
TEST_F(AnaMenuTest, AFailingScreenIsFreedAndTheMenuGoesOn)
{
    yetki("ayse", 152400, "1");
    goster();
    talvo::Screens::add(QStringLiteral("kaspo::TFSevk"), [](QWidget* p) { return new HataliEkran(p); });
    const Acilan a = bas(dugme("BtnSevk"));
    EXPECT_TRUE(a.ekran.isNull());
    EXPECT_TRUE(HataliEkran::son.isNull());
    EXPECT_TRUE(dialogs->lastShown().contains(QStringLiteral("ekran açılamadı"))) << dialogs->lastShown().toStdString();
    talvo::Screens::remove(QStringLiteral("kaspo::TFSevk"));
    ekranlariKaydet();
    EXPECT_EQ(bas(dugme("BtnSevk")).ad, QStringLiteral("FSevk"));
}

// BİLGİ, open to every user: the pop-up at its fixed place, its items open the information
// screens; the arrow keys walk the two columns; ÇIKIŞ ends the menu's run.
TEST_F(AnaMenuTest, InformationPopupKeyboardAndExit)
{
    yetki("ayse", 230500, "1");
    yetki("ayse", 152920, "1");
    goster();
    // SATIŞ İADE  NAKİL(FİYATLI) / BİLGİ  YAZICI / ÇIKIŞ
    QPushButton* iade = dugme("BtnSatisIade");
    EXPECT_TRUE(iade->hasFocus()) << "the first button the user may press";
    QTest::keyClick(iade, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), dugme("cxButton1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), dugme("cxButton3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), dugme("cxButton1"));

    QTest::keyClick(dugme("cxButton1"), Qt::Key_Space);
    ASSERT_TRUE(menu->pm1->isVisible());
    EXPECT_EQ(menu->pm1->pos(), QPoint(50, 200));
    QStringList ogeler;
    for (QAction* a : menu->pm1->actions())
        ogeler << a->text();
    EXPECT_EQ(ogeler, (QStringList{QStringLiteral("Bilgi Model"), QStringLiteral("Bilgi Cari"), QStringLiteral("Bilgi Mt")}));
    menu->pm1->hide();

    QString acilan;
    acilinca([&acilan](QWidget* w) {
        acilan = w->objectName();
        w->close();
    });
    menu->BilgiCari1->trigger();
    EXPECT_EQ(acilan, QStringLiteral("FBilgiCari"));

    QTimer::singleShot(0, [this] { QTest::keyClick(dugme("cxButton4"), Qt::Key_Space); });
    menu->hide();
    EXPECT_EQ(menu->exec(), QDialog::Accepted);
    EXPECT_FALSE(menu->isVisible());
}
