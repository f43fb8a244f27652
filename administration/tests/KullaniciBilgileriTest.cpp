/*
 * Tests of the form on which a user keeps mail, SMS, web and invoice service settings. The values
 * come from the session, held partly in dm and partly in the global glbOturum, and a save writes
 * them to ayarlar and kullanicibilgileri in one transaction before it updates the session.
 * Passwords are stored encrypted. The failure cases check that neither the tables nor the session
 * change.
 */
#include "administration/KullaniciBilgileri.h"
#include "administration/KullaniciBilgileriService.h"
#include "administration/tests/AdminFixture.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "shell/LoginService.h"

using namespace talvo;
using talvo::testing::AdminTest;

namespace {

class KullaniciBilgileriTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // The session settings are global to the process, so they are reset here and again in
        // TearDown to keep tests from seeing each other's values.
        glbOturum = OturumAyarlari{};
        dm->glbEmail = QStringLiteral("talvo@example.com");
        // a password stored before encryption is read as it stands
        dm->glbEmailSifre = QStringLiteral("eski");
        // Not an entry of the server list, so the form has to cope with a stored word it does not
        // know.
        dm->glbEmailSunucu = QStringLiteral("outlook");
        glbOturum.glbFtFaturaTip = QStringLiteral("TICARIFATURA");
        glbOturum.glbDsAktif = 1;
    }
    void TearDown() override
    {
        glbOturum = OturumAyarlari{};
        AdminTest::TearDown();
    }
    // A missing key reads as an empty string, just like an empty value, so tests that need the
    // difference count the rows.
    QString ayar(const char* k)
    {
        return dm->DbBaglanti.scalar(QStringLiteral("select deger from ayarlar where ayar = :a"),
                                     {{QStringLiteral("a"), QLatin1String(k)}}).toString();
    }
};

} // namespace

// The mail password is left as it is on the form, while three service passwords are newly entered.
// This covers both the conversion of an old plain value and the storing of new ones.
TEST_F(KullaniciBilgileriTest, ShowsTheSessionAndSavesServicePasswordsEncrypted)
{
    DialogScript script;
    TFKullaniciBilgileri f;
    f.show();
    EXPECT_EQ(f.EdtKullanici->text(), QStringLiteral("Talvo"));
    EXPECT_EQ(f.EdtEmailSifre->text(), QStringLiteral("eski"));
    EXPECT_EQ(f.EdtEmailSifre->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.cbSunucu->currentIndex(), -1) << "a word not in the list selects nothing";
    EXPECT_EQ(f.cbFtFaturaTip->currentText(), QStringLiteral("TICARIFATURA"));
    EXPECT_TRUE(f.chbDsAktif->isChecked());

    f.EdtSmsKsifre->setText(QStringLiteral("s3cr&t"));
    f.EdtWebPassword->setText(QStringLiteral("w3b"));
    f.EdtFtPassword->setText(QStringLiteral("ft!"));
    f.chbDsAktif->setChecked(false);
    f.cxButton1->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Kayıt Tamamlandı!")});
    EXPECT_FALSE(f.isVisible());

    const QString saklanan = ayar("sms.ksifre");
    EXPECT_NE(saklanan, QStringLiteral("s3cr&t"));
    EXPECT_TRUE(SecretBox::isEncrypted(saklanan));
    EXPECT_EQ(ayar("ds.aktif"), QStringLiteral("0"));
    const QString emailsifre =
        dm->DbBaglanti.scalar(QStringLiteral("select emailsifre from kullanicibilgileri where kullaniciadi = 'Talvo'"))
            .toString();
    EXPECT_TRUE(SecretBox::isEncrypted(emailsifre)) << "written encrypted at the next save";
    // The two parts of the session differ: dm keeps the mail password encrypted, so readers must
    // decrypt it, while glbOturum holds the service passwords in plain form.
    EXPECT_EQ(dm->glbEmailSifre, emailsifre) << "the session keeps the stored form";
    EXPECT_EQ(glbOturum.glbSmsKsifre, QStringLiteral("s3cr&t"));
    EXPECT_EQ(glbOturum.glbDsAktif, 0);

    // a new login reads the same
    glbOturum = OturumAyarlari{};
    // The settings were cleared just before, so what is read now can come only from the database.
    LoginService(*dm).loadSession(QStringLiteral("Talvo"));
    EXPECT_EQ(glbOturum.glbSmsKsifre, QStringLiteral("s3cr&t"));
    EXPECT_EQ(glbOturum.glbWebPassword, QStringLiteral("w3b"));
    EXPECT_EQ(glbOturum.glbFtPassword, QStringLiteral("ft!"));
    EXPECT_EQ(SecretBox::decrypt(dm->glbEmailSifre), QStringLiteral("eski"));
}

TEST_F(KullaniciBilgileriTest, MissingKeyOrMailStopsTheSaveWithNothingStored)
{
    // A save updates existing keys and does not insert missing ones, so one absent row makes the
    // whole save fail.
    yaz(QStringLiteral("delete from ayarlar where ayar = 'web.vtname'"));
    DialogScript script;
    TFKullaniciBilgileri f;
    f.show();
    f.EdtSmsKno->setText(QStringLiteral("42"));
    f.cxButton1->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown().first().contains(QStringLiteral("web.vtname"))) << script.shown().first().toStdString();
    EXPECT_EQ(ayar("sms.kno"), QString()) << "rolled back";
    // The user's own row is part of the same transaction and is missing as well.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from kullanicibilgileri")), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from ayarlar where ayar = 'web.vtname'")), 0) << "never inserted";
    EXPECT_EQ(glbOturum.glbSmsKno, QString()) << "the session changes only after a commit";
    EXPECT_TRUE(f.isVisible());

    // only SMS values changed, but the mail entries are required
    for (const auto& [alan, mesaj] : {std::pair{"EdtEmail", "eMail Boş Olamaz!"},
                                      std::pair{"EdtEmailSifre", "eMailŞifre Boş Olamaz!"}}) {
        script.clearShown();
        TFKullaniciBilgileri g;
        g.show();
        // The field is found by its object name, which therefore has to match the name used in the
        // list of cases.
        g.findChild<QLineEdit*>(QLatin1String(alan))->clear();
        g.EdtSmsKno->setText(QStringLiteral("43"));
        g.cxButton1->click();
        // The web.vtname row is still missing, yet the message is about the mail entry, so that
        // check comes before the writing of keys.
        EXPECT_EQ(script.shown(), QStringList{QString::fromUtf8(mesaj)});
        EXPECT_EQ(g.focusWidget() ? g.focusWidget()->objectName() : QString(), QLatin1String(alan));
        EXPECT_EQ(ayar("sms.kno"), QString());
        // the service alone refuses the same
        KullaniciBilgileri b = KullaniciBilgileriService(*dm).oturumdan();
        (QLatin1String(alan) == QLatin1String("EdtEmail") ? b.email : b.emailsifre).clear();
        try {
            KullaniciBilgileriService(*dm).kaydet(b);
            ADD_FAILURE() << "saved";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(mesaj));
        }
        EXPECT_EQ(sayi(QStringLiteral("select count(*) from kullanicibilgileri")), 0);
    }
}
