/*
 * Checks the settings file, the per-user values, the folder and file name helpers, the secret
 * encryption and the password hashing, using real files in a temporary folder. The SettingsTest
 * fixture gives each test its own folder and points TALVO_DATA_DIR into it, so default paths such
 * as the key file land there too. Settings and encryption meet in the key file: InstallSettings
 * names it, and SecretBox falls back on that name when it is given none. The test settings file,
 * the QSettings path and the fast hash switch are process-wide; the first two are put back after
 * use, while the hash tests leave the fast factors on.
 */
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "platform/testing/EnvVar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::EnvVar;

namespace {

// Replaces whatever the file held; the QFile destructor closes it, so the bytes can be read on
// return. The folder must already exist. A failed ASSERT leaves only this helper, not the test
// that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Turns the outcome into a string, so a call that wrongly succeeds shows up as "<no error>" in the
// failed comparison. Exceptions not derived from Error pass through.
QString throwsClass(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const Error& e) {
        return e.className();
    }
    return QStringLiteral("<no error>");
}

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() : m_dataDir("TALVO_DATA_DIR", m_dir.filePath(QStringLiteral("data")).toUtf8().constData()) {}
    // The file name is static and outlives the fixture. Without this reset a later test would
    // still be pointed at a file in a deleted folder.
    ~SettingsTest() override { InstallSettings::setFileForTests({}); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Must stay ahead of m_dataDir: members are built in declaration order, and the constructor
    // asks m_dir for the path it puts into the variable.
    QTemporaryDir m_dir;
    EnvVar m_dataDir;
};

// ---- InstallSettings ------------------------------------------------------------

TEST_F(SettingsTest, MissingFileGivesDefaults)
{
    // The file is never written; every getter must still answer.
    InstallSettings s(path(QStringLiteral("Kurulum.ini")));
    EXPECT_EQ(s.dbUser(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(s.dbPassword(), QStringLiteral("masterkey"));
    EXPECT_EQ(s.administrator(), QStringLiteral("Talvo"));
    EXPECT_EQ(s.demoPassword(), QStringLiteral("talvo"));
    EXPECT_EQ(s.smtpHost(QStringLiteral("gmail")), QStringLiteral("smtp.gmail.com"));
    EXPECT_EQ(s.smtpHost(QStringLiteral("hotmail")), QStringLiteral("smtp-mail.outlook.com"));
    EXPECT_EQ(s.smtpHost(QStringLiteral("yandex")), QStringLiteral("smtp.yandex.com.tr"));
    EXPECT_EQ(s.ipLookupUrl(), QString());
    EXPECT_EQ(s.rateArchiveUrl(), QStringLiteral("https://www.tcmb.gov.tr/kurlar/"));
    EXPECT_EQ(s.ftpHost(), QString());
    EXPECT_EQ(s.ftpUser(), QString());
    EXPECT_EQ(s.ftpPassword(), QString());
    EXPECT_EQ(s.keyFile(), Paths::dataFolder() + QStringLiteral("talvo.key"));
    // Shows that the data folder came from TALVO_DATA_DIR and not from the real user's profile.
    EXPECT_TRUE(s.keyFile().startsWith(m_dir.path()));
}

TEST_F(SettingsTest, FileValuesOverrideDefaults)
{
    const QString key = path(QStringLiteral("keys/site.key"));
    // Done first because the cipher text goes into the settings file below. The call also creates
    // the key file, together with its keys folder.
    const QString ftpPass = SecretBox::encrypt(QStringLiteral("ftp-gizli"), key);
    // DemoParola and hotmail are present but blank, to show that a blank entry counts as missing
    // and yields the default.
    writeFile(path(QStringLiteral("Kurulum.ini")),
              "[Veritabani]\nKullanici=talvo_app\nParola=plain-pass\n"
              "[Sistem]\nYonetici=Müdür\nDemoParola=\n"
              "[Mail]\nGmail=smtp.example.test\nhotmail=\n"
              "[Servis]\nIpAdresi=http://127.0.0.1:8080/ip\n"
              "[Yedek]\nFtpSunucu=ftp.firma.test\nFtpKullanici=yedek\nFtpParola="
                  + ftpPass.toUtf8() + "\n"
              "[Anahtar]\nKeyFile=keys/site.key\n");
    InstallSettings s(path(QStringLiteral("Kurulum.ini")));

    EXPECT_EQ(s.dbUser(), QStringLiteral("talvo_app"));
    EXPECT_EQ(s.dbPassword(), QStringLiteral("plain-pass"));   // not encrypted: taken as it stands
    EXPECT_EQ(s.administrator(), QStringLiteral("Müdür"));
    EXPECT_EQ(s.demoPassword(), QStringLiteral("talvo"));      // blank: default
    EXPECT_EQ(s.smtpHost(QStringLiteral("gmail")), QStringLiteral("smtp.example.test"));
    EXPECT_EQ(s.smtpHost(QStringLiteral("hotmail")), QStringLiteral("smtp-mail.outlook.com"));
    EXPECT_EQ(s.ipLookupUrl(), QStringLiteral("http://127.0.0.1:8080/ip"));
    EXPECT_EQ(s.ftpHost(), QStringLiteral("ftp.firma.test"));
    EXPECT_EQ(s.ftpUser(), QStringLiteral("yedek"));
    EXPECT_EQ(s.keyFile(), key);   // relative to the settings file
    // Ties the two parts together: the encrypted value is opened with the key file that the same
    // settings file names.
    EXPECT_EQ(s.ftpPassword(), QStringLiteral("ftp-gizli"));

    // Provider words are matched exactly, in lower case.
    for (const char* word : {"Gmail", "GMAIL", "outlook", "", "Mail"})
        EXPECT_EQ(s.smtpHost(QString::fromUtf8(word)), QString()) << word;
}

TEST_F(SettingsTest, InstanceFollowsTestFileAndReload)
{
    const QString file = path(QStringLiteral("a.ini"));
    writeFile(file, "[Sistem]\nYonetici=Birinci\n");
    InstallSettings::setFileForTests(file);
    // This reference is kept through the reload and the change of file below, and has to show the
    // new values each time.
    const InstallSettings& s = InstallSettings::instance();
    EXPECT_EQ(s.fileName(), file);
    EXPECT_EQ(s.administrator(), QStringLiteral("Birinci"));

    writeFile(file, "[Sistem]\nYonetici=İkinci\n");
    InstallSettings::reload();
    EXPECT_EQ(s.administrator(), QStringLiteral("İkinci"));   // the kept reference sees it

    // No reload() is needed after switching files. The new file does not exist, so the default
    // returns and nothing of the earlier file lingers.
    InstallSettings::setFileForTests(path(QStringLiteral("none.ini")));
    EXPECT_EQ(s.administrator(), QStringLiteral("Talvo"));
}

TEST_F(SettingsTest, DefaultFileIsInTheProgramFolderOrNamedByEnvironment)
{
    {
        // The inner block ends this override before the next one starts, so the two do not nest.
        EnvVar env("TALVO_SETTINGS", nullptr);
        EXPECT_EQ(InstallSettings::defaultFileName(), Paths::exeFolder() + QStringLiteral("Kurulum.ini"));
    }
    EnvVar env("TALVO_SETTINGS", "/etc/talvo/site.ini");
    // The variable gives the complete file name; it is not joined to the program folder.
    EXPECT_EQ(InstallSettings::defaultFileName(), QStringLiteral("/etc/talvo/site.ini"));
}

// ---- MakerRegistry --------------------------------------------------------------

TEST_F(SettingsTest, MakerRegistryKeepsValues)
{
    // Redirects user settings into the temporary folder. It has to come before the first
    // setValue(), since setPath() does not affect QSettings objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path(QStringLiteral("config")));
    MakerRegistry::setValue(QStringLiteral("DbPath"), QStringLiteral("C:\\Talvo\\Şirket.fdb"));
    MakerRegistry::setValue(QStringLiteral("Path"), QStringLiteral("/opt/talvo"));
    // Backslashes and the Turkish letter must survive being written and read back.
    EXPECT_EQ(MakerRegistry::value(QStringLiteral("DbPath")), QStringLiteral("C:\\Talvo\\Şirket.fdb"));
    EXPECT_EQ(MakerRegistry::value(QStringLiteral("Path")), QStringLiteral("/opt/talvo"));
    EXPECT_EQ(MakerRegistry::value(QStringLiteral("DownloadPath")), QString());
#ifndef Q_OS_WIN
    // Proves that the redirect took effect. On Windows the native format is the registry, so there
    // is no file to look for.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("config/Orn/Talvo.v4.conf"))));
#endif
    // The path is process-wide; left alone, later settings would go to a folder that is deleted
    // with the fixture.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// ---- Paths ----------------------------------------------------------------------

TEST_F(SettingsTest, FoldersEndWithSeparator)
{
    // Callers append a file name directly to these folders, so the closing separator is part of
    // the contract.
    EXPECT_EQ(Paths::exeFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    const QString data = Paths::dataFolder();
    // The variable was set without a trailing slash, and one is added.
    EXPECT_EQ(data, path(QStringLiteral("data")) + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(data).isDir());   // created on demand
}

TEST(PathsTest, SafeFileName)
{
    struct Case { QString in; QString out; };
    const Case cases[] = {
        {QStringLiteral("Ahmet Yılmaz"), QStringLiteral("Ahmet Yılmaz")},
        {QStringLiteral("FormsŞükrü.ini"), QStringLiteral("FormsŞükrü.ini")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("etcpasswd")},
        {QStringLiteral("..\\..\\Windows\\win.ini"), QStringLiteral("Windowswin.ini")},
        {QStringLiteral("a..b"), QStringLiteral("ab")},
        {QStringLiteral("A/B:C*D?E\"F<G>H|I"), QStringLiteral("ABCDEFGHI")},
        {QStringLiteral("tab\there\nnew\x01"), QStringLiteral("tabherenew")},
        {QStringLiteral("  .gizli. "), QStringLiteral("gizli")},
        {QStringLiteral("C:\\Talvo\\x.txt"), QStringLiteral("CTalvox.txt")},
        {QStringLiteral("CON"), QStringLiteral("_CON")},
        {QStringLiteral("nul.ini"), QStringLiteral("_nul.ini")},
        {QStringLiteral("com1"), QStringLiteral("_com1")},
        {QStringLiteral("CONSOLE"), QStringLiteral("CONSOLE")},
        {QString(), QStringLiteral("_")},
        {QStringLiteral(".."), QStringLiteral("_")},
        {QStringLiteral("/\\ . "), QStringLiteral("_")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Paths::safeFileName(c.in), c.out) << c.in.toStdString();
}

// ---- SecretBox ------------------------------------------------------------------

TEST_F(SettingsTest, SecretBoxRoundTripUnderTheInstallationKey)
{
    // Neither the folder k nor the key exists yet; the first encrypt() makes both.
    const QString key = path(QStringLiteral("k/talvo.key"));
    const QString plain = QStringLiteral("Şifre: çok gizli 123!");
    const QString a = SecretBox::encrypt(plain, key);
    const QString b = SecretBox::encrypt(plain, key);
    EXPECT_TRUE(a.startsWith(QStringLiteral("enc1:")));
    EXPECT_FALSE(a.contains(QStringLiteral("gizli")));
    EXPECT_NE(a, b);   // fresh nonce each time
    EXPECT_EQ(SecretBox::decrypt(a, key), plain);
    EXPECT_EQ(SecretBox::decrypt(b, key), plain);
    // An empty value stays empty and gets no prefix.
    EXPECT_EQ(SecretBox::encrypt(QString(), key), QString());

    QFile keyFile(key);
    EXPECT_EQ(keyFile.size(), 32);
    // Only the group and other bits are masked in, and none may be set: the key is for its owner
    // alone.
    EXPECT_EQ(keyFile.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    // The key comes from the file, not from memory: a copy decrypts, a fresh key does not.
    ASSERT_TRUE(QFile::copy(key, path(QStringLiteral("copy.key"))));
    EXPECT_EQ(SecretBox::decrypt(a, path(QStringLiteral("copy.key"))), plain);
    EXPECT_EQ(throwsClass([&] { SecretBox::decrypt(a, path(QStringLiteral("other.key"))); }),
              QStringLiteral("Exception"));

    // Without a key file argument the installation's key file is used.
    writeFile(path(QStringLiteral("inst.ini")), "[Anahtar]\nKeyFile=k/talvo.key\n");
    // The relative KeyFile resolves beside inst.ini to the same k/talvo.key, so the text encrypted
    // earlier still opens.
    InstallSettings::setFileForTests(path(QStringLiteral("inst.ini")));
    EXPECT_EQ(SecretBox::decrypt(a), plain);
    EXPECT_EQ(SecretBox::decrypt(SecretBox::encrypt(QStringLiteral("x"))), QStringLiteral("x"));
}

TEST_F(SettingsTest, SecretBoxTakesPlainValuesAndRefusesDamagedOnes)
{
    const QString key = path(QStringLiteral("talvo.key"));
    // Only the exact prefix "enc1:" at the very start marks an encrypted value. Another number,
    // capitals or a leading space make it plain text, returned unchanged.
    for (const char* plain : {"", "masterkey", "enc0:abc", "ENC1:abc", " enc1:"})
        EXPECT_EQ(SecretBox::decrypt(QString::fromUtf8(plain), key), QString::fromUtf8(plain)) << plain;

    QString flipped = SecretBox::encrypt(QStringLiteral("parola"), key);
    // Skips the five characters of "enc1:" to reach the Base64 body.
    QByteArray raw = QByteArray::fromBase64(flipped.mid(5).toLatin1());
    // Flips one bit of the last byte. The value is still proper Base64 of the right length, so
    // only an integrity check can notice the change.
    raw[raw.size() - 1] = static_cast<char>(raw[raw.size() - 1] ^ 1);
    flipped = QStringLiteral("enc1:") + QString::fromLatin1(raw.toBase64());

    // In turn: no body, a body that is not Base64, 39 arbitrary bytes, and the altered text. Each
    // must throw rather than come back as plain text.
    for (const QString& bad : {QStringLiteral("enc1:"), QStringLiteral("enc1:not base64!"),
                               QStringLiteral("enc1:") + QString::fromLatin1(QByteArray(39, 'x').toBase64()),
                               flipped})
        EXPECT_EQ(throwsClass([&] { SecretBox::decrypt(bad, key); }), QStringLiteral("Exception")) << bad.toStdString();

    // Nine bytes instead of 32. A missing key file is created, but an existing one of the wrong
    // size is refused.
    writeFile(path(QStringLiteral("short.key")), "too short");
    EXPECT_EQ(throwsClass([&] { SecretBox::encrypt(QStringLiteral("x"), path(QStringLiteral("short.key"))); }),
              QStringLiteral("Exception"));
}

// ---- PasswordHash ---------------------------------------------------------------

TEST(PasswordHashTest, HashesAreSaltedAndVerify)
{
    // Set explicitly because the switch is static and the order of tests should not matter.
    PasswordHash::setFastForTests(true);
    const QString h1 = PasswordHash::hash(QStringLiteral("Gizli Şifre"));
    const QString h2 = PasswordHash::hash(QStringLiteral("Gizli Şifre"));

    EXPECT_TRUE(h1.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(PasswordHash::isHash(h1));
    EXPECT_NE(h1, h2);
    EXPECT_TRUE(PasswordHash::verify(h1, QStringLiteral("Gizli Şifre")));
    EXPECT_TRUE(PasswordHash::verify(h2, QStringLiteral("Gizli Şifre")));
    // Letter case, a missing cedilla, an empty entry and a trailing space all count: the typed
    // password is neither folded nor trimmed.
    for (const char* wrong : {"gizli şifre", "Gizli Sifre", "", "Gizli Şifre "})
        EXPECT_FALSE(PasswordHash::verify(h1, QString::fromUtf8(wrong))) << wrong;
    // A stored hash cut short by two characters gives false even for the right password, without
    // throwing.
    EXPECT_FALSE(PasswordHash::verify(h1.left(h1.size() - 2), QStringLiteral("Gizli Şifre")));
}

// The fast work factors are a switch of the test programs; the old environment variable
// cannot put a program into them.
TEST(PasswordHashTest, TheEnvironmentCannotWeakenTheHashes)
{
    // Stays set for the whole test, so the strong hash below is made with the variable present.
    const talvo::testing::EnvVar env("TALVO_FAST_HASH", "1");
    PasswordHash::setFastForTests(false);
    const QString strong = PasswordHash::hash(QStringLiteral("Gizli"));
    // Switched only after the strong hash is made; it also leaves the fast factors on for later
    // tests.
    PasswordHash::setFastForTests(true);
    const QString weak = PasswordHash::hash(QStringLiteral("Gizli"));
    // The work factors are readable in the hash itself: m is memory in KiB, so 65536 is 64 MiB,
    // and t is the number of passes. The fast setting drops to 8 KiB and one pass.
    EXPECT_TRUE(strong.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,"))) << strong.toStdString();
    EXPECT_TRUE(weak.startsWith(QStringLiteral("$argon2id$v=19$m=8,t=1,"))) << weak.toStdString();
    // The fast factors are on here, yet the strong hash still verifies, because the factors are
    // taken from the stored string and not from the switch.
    EXPECT_TRUE(PasswordHash::verify(strong, QStringLiteral("Gizli")));
}

TEST(PasswordHashTest, OldPlainValuesCompareExactly)
{
    struct Case { const char* stored; const char* typed; bool ok; };
    // A stored value that is not a hash is compared character by character. "$argon" only
    // resembles the start of a hash and is treated as plain, and an empty stored value matches
    // only an empty entry.
    const Case cases[] = {
        {"1234", "1234", true}, {"1234", "12345", false}, {"Abc", "abc", false},
        {"", "", true},         {"", "x", false},         {"$argon", "$argon", true},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(PasswordHash::isHash(QString::fromUtf8(c.stored))) << c.stored;
        EXPECT_EQ(PasswordHash::verify(QString::fromUtf8(c.stored), QString::fromUtf8(c.typed)), c.ok) << c.stored;
    }
}

} // namespace
