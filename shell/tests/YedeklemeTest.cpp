// The menu's backup command run to its end as the administrator meets it: the progress
// window is gone before the result box, the box names the archive or what failed, and Enter
// closes it, leaving no window behind.
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/EnvVar.h"
#include "platform/testing/FtpFake.h"
#include "shell/Screens.h"
#include "shell/Yedekleme.h"
#include "shell/tests/SessionFixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace talvo;
using namespace talvo::testing;

namespace {

QList<QWidget*> acikPencereler()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QDialog*>(w))
            out << w;
    return out;
}

// What the user met: the result box's text, whether a progress window was still shown with
// it, and whether Enter closed it.
struct Sonuc {
    QString metin;
    bool ilerlemeGorunur = false;
    int kutular = 0;
};

class YedeklemeTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(ayarKlasoru.isValid());
        dm.glbFirmaadi = QStringLiteral("DEMO");
        dm.glbFirmadonem = QStringLiteral("2025");
        ini = ayarKlasoru.filePath(QStringLiteral("Kurulum.ini"));
        IniFile(ini).writeString(QStringLiteral("Anahtar"), QStringLiteral("KeyFile"),
                                 ayarKlasoru.filePath(QStringLiteral("talvo.key")));
        InstallSettings::setFileForTests(ini);
        registerBackupCommand();
    }
    void TearDown() override
    {
        InstallSettings::setFileForTests({});
        SessionTest::TearDown();
    }
    void sunucu(const QString& adres, const QString& parola)
    {
        IniFile f(ini);
        f.writeString(QStringLiteral("Yedek"), QStringLiteral("FtpSunucu"), adres);
        f.writeString(QStringLiteral("Yedek"), QStringLiteral("FtpKullanici"), QStringLiteral("yedekci"));
        f.writeString(QStringLiteral("Yedek"), QStringLiteral("FtpParola"), SecretBox::encrypt(parola));
        InstallSettings::reload();
    }
    // Runs the menu command; every result box is answered with Enter.
    Sonuc calistir()
    {
        Sonuc s;
        QTimer bak;
        bak.setInterval(10);
        QObject::connect(&bak, &QTimer::timeout, [&s] {
            auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!kutu || !kutu->isVisible())
                return;
            ++s.kutular;
            s.metin = kutu->text();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QProgressDialog*>(w) && w->isVisible())
                    s.ilerlemeGorunur = true;
            QTest::keyClick(kutu, Qt::Key_Return);
        });
        QTimer bekci;   // a box Enter did not close must not hang the test
        bekci.setSingleShot(true);
        QObject::connect(&bekci, &QTimer::timeout, [] {
            ADD_FAILURE() << "a window stayed open";
            while (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        bak.start();
        bekci.start(60000);
        EXPECT_TRUE(Screens::runAction(QStringLiteral("TDm.VeritabaniYedekle")));
        return s;
    }

    QTemporaryDir ayarKlasoru;
    QString ini;
};

TEST_F(YedeklemeTest, TheResultShowsAfterTheProgressIsGoneAndEnterClosesIt)
{
    FakeFtp ftp{"yedekci", "yedek-parola", {QStringLiteral("/firmayedekler")}};
    ASSERT_GT(ftp.port(), 0);
    const QString sunucusuz, dogru = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    struct Case {
        const char* name;
        QString adres;
        const char* parola;
        bool yazilamaz;       // the archive cannot be made in the data folder
        const char* basi;     // the box's first line
        const char* neden;    // the start of its second line; nullptr: the archive's path
    } cases[] = {
        {"no backup server: the archive stays here", sunucusuz, "", false,
         "Yedek sunucusu tanımlı olmadığı için yedek bu bilgisayarda kaldı:", nullptr},
        {"stored on the server", dogru, "yedek-parola", false, "Aktarım Başarıyla Tamamlandı!", nullptr},
        {"the server refuses the login", dogru, "yanlis", false, "Yedek sunucuya aktarılamadı!", "EFtpError ... "},
        {"the archive cannot be written", dogru, "yedek-parola", true, "Yedekleme Yapılamadı!",
         "Yedek dosyası oluşturulamadı: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir veri;
        EnvVar veriKlasoru("TALVO_DATA_DIR", veri.path().toUtf8().constData());
        sunucu(c.adres, QString::fromLatin1(c.parola));
        const QString arsiv = veri.filePath(dm.YedekAdi(QDate::currentDate()) + QStringLiteral(".gz"));
        // a folder where the archive's part file goes: no file can be made there
        if (c.yazilamaz) {
            ASSERT_TRUE(QDir().mkpath(arsiv + QStringLiteral(".part")));
        }

        const Sonuc s = calistir();
        EXPECT_EQ(s.kutular, 1);
        EXPECT_FALSE(s.ilerlemeGorunur) << "the progress window is closed before the result shows";
        const QStringList satirlar = s.metin.split(u'\n');
        EXPECT_EQ(satirlar.value(0), QString::fromUtf8(c.basi)) << s.metin.toStdString();
        if (c.neden) {
            const QString neden = QString::fromUtf8(c.neden);
            EXPECT_TRUE(satirlar.value(1).startsWith(neden)) << s.metin.toStdString();
            EXPECT_GT(satirlar.value(1).size(), neden.size() + 1) << "says what failed";
        } else {
            EXPECT_EQ(satirlar.value(1), arsiv) << "names the archive";
        }
        EXPECT_EQ(QFile::exists(arsiv), !c.yazilamaz);
        EXPECT_TRUE(acikPencereler().isEmpty()) << "no window left open";
    }
    EXPECT_EQ(ftp.files().size(), 1);
}

} // namespace
