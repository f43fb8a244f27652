// The terminal's login: the login memory of the operating-system account, the refusals, what
// a login leaves behind (and what it does not write), the rates it needs, and the themes
// before and after it.
#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/EnvVar.h"
#include "shell/Skins.h"
#include "store_terminal/BaseForm.h"
#include "store_terminal/SifreGiris.h"
#include "store_terminal/Tema.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace kaspo;
using namespace kaspo::testing;
using talvo::testing::EnvVar;
using K = TerminalKurulumu;

namespace {

const QString kSifreGiris = QStringLiteral("ŞifreGiriş");

QString bellek(const QString& anahtar)
{
    return talvo::IniFile(talvo::GirisBellegi::workstationIni()).readString(kSifreGiris, anahtar);
}

class SifreGirisTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        ac();
    }
    std::unique_ptr<TFrmSifreGiris> giris()
    {
        auto g = std::make_unique<TFrmSifreGiris>(*dm);
        g->anaMenuGoster = [this] {
            ++menuler;
            if (menuAcikken)
                menuAcikken();
        };
        g->show();
        return g;
    }
    static void yaz(TFrmSifreGiris& g, const QString& kullanici, const QString& parola)
    {
        g.EdtKullanici->setText(kullanici);
        g.EdtSifre->setText(parola);
    }
    int menuler = 0;
    std::function<void()> menuAcikken;
};

// Ticked: the password is kept protected under this account's key and comes back at the next
// start together with the remembered user's theme; another account's key cannot open it.
TEST_F(SifreGirisTest, RememberedPasswordOpensOnlyWithTheAccountsKey)
{
    EnvVar hesap("USERNAME", "kasiyer1");
    SifreGirisService::yaz({QStringLiteral("mehmet"), true, QStringLiteral("Mehmet.45")});
    const QString saklanan = bellek(QStringLiteral("Parola"));
    EXPECT_TRUE(talvo::SecretBox::isEncrypted(saklanan));
    EXPECT_FALSE(saklanan.contains(QStringLiteral("Mehmet.45")));

    auto g = giris();
    EXPECT_EQ(g->EdtKullanici->text(), QStringLiteral("mehmet"));
    EXPECT_TRUE(g->cbHatirla->isChecked());
    EXPECT_EQ(g->EdtSifre->text(), QStringLiteral("Mehmet.45"));
    EXPECT_EQ(g->focusWidget(), g->EdtSifre);
    EXPECT_EQ(g->property("Tema").toString(), QStringLiteral("Black"));
    EXPECT_EQ(dm->cbTema, QStringLiteral("Black"));

    // the same lines under another account: its own key does not open them
    const QString ilk = talvo::GirisBellegi::workstationIni();
    EnvVar baska("USERNAME", "kasiyer2");
    ASSERT_NE(talvo::GirisBellegi::workstationIni(), ilk);
    ASSERT_TRUE(QFile::copy(ilk, talvo::GirisBellegi::workstationIni()));
    auto g2 = giris();
    EXPECT_EQ(g2->EdtKullanici->text(), QStringLiteral("mehmet"));
    EXPECT_TRUE(g2->EdtSifre->text().isEmpty());
}

// Nothing remembered: empty fields and the theme of Forms.ini (the empty user's file).
TEST_F(SifreGirisTest, NothingRememberedTakesTheThemeOfFormsIni)
{
    talvo::IniFile(talvo::GirisBellegi::formsIni()).writeString(QStringLiteral("AnaMenu"), QStringLiteral("Tema"),
                                                                QStringLiteral("Caramel"));
    auto g = giris();
    EXPECT_TRUE(g->EdtKullanici->text().isEmpty());
    EXPECT_TRUE(g->EdtSifre->text().isEmpty());
    EXPECT_FALSE(g->cbHatirla->isChecked());
    EXPECT_EQ(g->property("Tema").toString(), QStringLiteral("Caramel"));
    EXPECT_EQ(g->styleSheet(), talvo::skinStyleSheet(QStringLiteral("Caramel")) + uygulamaStili());
}

// Each refusal: its message, the form left as it is (the password emptied and focused after
// a wrong one), nothing remembered, the program going on.
TEST_F(SifreGirisTest, RefusalsWriteNothing)
{
    struct Durum {
        QString kullanici, parola, mesaj;
        bool parolaBosaltilir;
    };
    const Durum durumlar[] = {
        {"", "Ayse.123", "Kullanıcı Adı Boş Olamaz", false},
        {"ayse", "", "Parola Boş Olamaz", false},
        {"ayse", "yanlis", "Kullanıcı Adı Veya Şifre Hatalı", true},
        {"yok", "Ayse.123", "Kullanıcı Adı Veya Şifre Hatalı", true},
        {"ayse' or '1'='1", "x' or '1'='1", "Kullanıcı Adı Veya Şifre Hatalı", true},
        {QString(60, QLatin1Char('a')), "Ayse.123", "Kullanıcı Adı Veya Şifre Hatalı", true},
    };
    auto g = giris();
    QSignalSpy bitti(g.get(), &TFrmSifreGiris::kapandi);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kullanici.toStdString());
        yaz(*g, d.kullanici, d.parola);
        g->cxButton1->click();
        EXPECT_EQ(dialogs->lastShown(), d.mesaj);
        EXPECT_EQ(g->EdtSifre->text(), d.parolaBosaltilir ? QString() : d.parola);
        if (d.parolaBosaltilir) {
            EXPECT_EQ(g->focusWidget(), g->EdtSifre);
        }
        EXPECT_TRUE(g->isVisible());
    }
    // Enter in the user name field is Tamam
    yaz(*g, QStringLiteral("ayse"), QString());
    dialogs->clearShown();
    emit g->EdtKullanici->returnPressed();
    EXPECT_EQ(dialogs->shown(), QStringList({QStringLiteral("Parola Boş Olamaz")}));
    EXPECT_FALSE(QFile::exists(talvo::GirisBellegi::workstationIni()));
    EXPECT_EQ(bitti.count(), 0);
    EXPECT_EQ(menuler, 0);
    EXPECT_TRUE(dm->glbKullaniciAdi.isEmpty());
}

// A login: the remembered user kept but the password dropped when the box is unticked, the
// user's discount limit, no row of kullanici or aktifkullanici written, the login out of
// sight, the main menu once, and the program ending after it. Every form afterwards, the
// shared lookup dialog too, takes the logged-in user's theme.
TEST_F(SifreGirisTest, LoginOpensTheMenuWithTheUsersTheme)
{
    SifreGirisService::yaz({QStringLiteral("mehmet"), true, QStringLiteral("Mehmet.45")});
    const QVariant parolaOnce = kurulum->deger(QStringLiteral("select parola from kullanici where kullaniciadi = 'ayse'"));
    const QVariant satirOnce = kurulum->deger(QStringLiteral("select count(*) from kullanici"));

    auto g = giris();
    EXPECT_EQ(g->property("Tema").toString(), QStringLiteral("Black"));
    QString formTemasi, aramaTemasi;
    menuAcikken = [&] {
        EXPECT_FALSE(g->isVisible());
        TFBaseRaporDialog f;
        f.show();
        formTemasi = f.property("Tema").toString();
        EXPECT_EQ(f.BtnYazdir->text(), QStringLiteral("Yazdır"));
        EXPECT_EQ(f.BtnDuzenle->text(), QStringLiteral("Düzenle"));
        EXPECT_EQ(f.BtnCikis->text(), QStringLiteral("Çıkış"));
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            aramaTemasi = w->property("Tema").toString();
            w->close();
        });
        dm->core().ArabulDev(QStringLiteral("select kullaniciadi from kullanici"), QStringLiteral("kullaniciadi"),
                             QStringLiteral("120"), QString());
    };
    QSignalSpy bitti(g.get(), &TFrmSifreGiris::kapandi);
    yaz(*g, QStringLiteral("ayse"), QStringLiteral("Ayse.123"));
    g->cbHatirla->setChecked(false);
    g->cxButton1->click();

    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(menuler, 1);
    EXPECT_EQ(bitti.count(), 1);
    EXPECT_EQ(dm->glbKullaniciAdi, QStringLiteral("ayse"));
    EXPECT_DOUBLE_EQ(dm->KullaniciIskonto, 12.5);
    EXPECT_EQ(formTemasi, QStringLiteral("Office2007Green"));
    EXPECT_EQ(aramaTemasi, QStringLiteral("Office2007Green"));
    EXPECT_EQ(dm->cbTema, QStringLiteral("Office2007Green"));

    EXPECT_EQ(bellek(QStringLiteral("Kullanici")), QStringLiteral("ayse"));
    EXPECT_EQ(bellek(QStringLiteral("Hatirla")), QStringLiteral("0"));
    EXPECT_TRUE(bellek(QStringLiteral("Parola")).isEmpty());

    EXPECT_EQ(kurulum->deger(QStringLiteral("select parola from kullanici where kullaniciadi = 'ayse'")), parolaOnce);
    EXPECT_EQ(kurulum->deger(QStringLiteral("select count(*) from kullanici")), satirOnce);
    EXPECT_EQ(kurulum->deger(QStringLiteral("select count(*) from aktifkullanici")).toInt(), 0);
}

// Without a rate row of today the program ends after the message; the login memory of the
// user is already written.
TEST_F(SifreGirisTest, NoRatesTodayEndsTheProgram)
{
    kurulum->calistir(QStringLiteral("delete from kurlar"));
    auto g = giris();
    QSignalSpy bitti(g.get(), &TFrmSifreGiris::kapandi);
    yaz(*g, QStringLiteral("mehmet"), QStringLiteral("Mehmet.45"));
    g->cbHatirla->setChecked(true);
    g->cxButton1->click();
    EXPECT_EQ(dialogs->shown(), QStringList({QStringLiteral("Kurlar Tanımlı Degil!Tanımlamaları Yapıp Tekrar Deneyiniz!")}));
    EXPECT_EQ(bitti.count(), 1);
    EXPECT_EQ(menuler, 0);
    EXPECT_EQ(bellek(QStringLiteral("Kullanici")), QStringLiteral("mehmet"));
    EXPECT_EQ(talvo::GirisBellegi::coz(bellek(QStringLiteral("Parola"))), QStringLiteral("Mehmet.45"));
}

// The discount limit of each user: the stored rate, 0 when none is stored.
TEST_F(SifreGirisTest, DiscountLimitOfEachUser)
{
    SifreGirisService s(*dm);
    for (const TestKullanici& k : K::kullanicilar())
        EXPECT_DOUBLE_EQ(s.iskontoOrani(k.ad), k.iskonto.toDouble()) << k.ad.toStdString();
}

// A user name with a quote and a slash logs in (the name is bound) and names no file
// outside the data folder; its theme is read from the file made safe.
TEST_F(SifreGirisTest, AUserNameWithAQuoteAndASlash)
{
    const QString ad = QStringLiteral("o'zel/1");
    talvo::IniFile(talvo::GirisBellegi::userIni(ad)).writeString(QStringLiteral("AnaMenu"), QStringLiteral("Tema"),
                                                                   QStringLiteral("Blue"));
    QString formTemasi;
    menuAcikken = [&] {
        TFBaseForm f;
        f.show();
        formTemasi = f.property("Tema").toString();
    };
    auto g = giris();
    yaz(*g, ad, QStringLiteral("Ozel.1"));
    g->cxButton1->click();
    EXPECT_EQ(menuler, 1);
    EXPECT_EQ(dm->glbKullaniciAdi, ad);
    EXPECT_EQ(formTemasi, QStringLiteral("Blue"));
    EXPECT_EQ(QFileInfo(talvo::GirisBellegi::userIni(ad)).absolutePath() + QLatin1Char('/'), talvo::Paths::dataFolder());
    EXPECT_FALSE(QDir(talvo::Paths::dataFolder() + QStringLiteral("Formso'zel")).exists());
}

// A theme name without a look of its own: the default look with the terminal's style. The
// terminal's forms keep no window place and mark no open form.
TEST_F(SifreGirisTest, AnUnknownThemeGivesTheDefaultLook)
{
    const QString dosya = talvo::GirisBellegi::userIni(QStringLiteral("ayse"));
    talvo::IniFile(dosya).writeString(QStringLiteral("AnaMenu"), QStringLiteral("Tema"),
                                      QStringLiteral("BoyleBirTemaYok"));
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    TFBaseForm f;
    f.setObjectName(QStringLiteral("FDeneme"));
    f.show();
    EXPECT_EQ(f.property("Tema").toString(), QStringLiteral("BoyleBirTemaYok"));
    EXPECT_EQ(f.styleSheet(), uygulamaStili());
    EXPECT_EQ(dm->core().AcikForm, 0);
    f.close();
    EXPECT_FALSE(talvo::IniFile(dosya).sectionExists(QStringLiteral("FDeneme")));
}

} // namespace
