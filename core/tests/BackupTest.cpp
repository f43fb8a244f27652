/*
 * Runs the daily database backup against a temporary company database, a temporary data folder and
 * a fake FTP server, and checks what is left in each place and which messages appear. The fixture
 * writes a fresh settings file and points the program at it; a test then bends one condition, such
 * as the password, the port, the database path or the progress callback, and starts the backup.
 * Several tests run it again for the same day, because an archive left by one run decides what the
 * next one does.
 */
#include "core/tests/DmFixture.h"
#include "platform/Dialogs.h"
#include "platform/FbBackup.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/EnvVar.h"
#include "platform/testing/FtpFake.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zlib.h>

using namespace talvo;
using talvo::testing::EnvVar;
using talvo::testing::FakeFtp;

namespace {

// A one-digit day, so that kArsivAdi also shows the missing leading zero. kArsivAdi depends on
// this date and on the company and period set in SetUp; they must change together.
const QDate kGun(2025, 11, 9);
const QString kArsivAdi = QStringLiteral("ABC_2024_9_11_2025.FDB.gz");
const QString kTamam = QStringLiteral("Aktarım Başarıyla Tamamlandı!");

// Returns the unpacked bytes, or nothing when the file cannot be opened. gzread gives 0 at the end
// and -1 on an error; both end the loop, so a damaged archive yields only the part read before the
// damage.
QByteArray gunzip(const QString& path)
{
    QByteArray out;
    gzFile f = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!f)
        return out;
    char buf[65536];
    int n = 0;
    while ((n = gzread(f, buf, sizeof buf)) > 0)
        out.append(buf, n);
    gzclose(f);
    return out;
}

class BackupTest : public talvo::testing::DmTest {
protected:
    void SetUp() override
    {
        talvo::testing::DmTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so a failure in the base SetUp
        // has to be checked here before its database is used.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(dir.isValid());
        ASSERT_GT(ftp.port(), 0);
        dm.glbFirmaadi = QStringLiteral("ABC");
        dm.glbFirmadonem = QStringLiteral("2024");
        ini = dir.filePath(QStringLiteral("Kurulum.ini"));
        IniFile f(ini);
        f.writeString(QStringLiteral("Anahtar"), QStringLiteral("KeyFile"), dir.filePath(QStringLiteral("talvo.key")));
        // ayarla below reloads the settings, so this file must be the current one by then.
        InstallSettings::setFileForTests(ini);
        ayarla(ftp.port(), QStringLiteral("yedek-parola"));
        exec(QStringLiteral("insert into ayarlar (ayar, deger) values ('yedek.deneme', 'ABC firması')"));
    }
    // The path lies in a temporary folder that goes with the fixture, so the settings must not
    // keep it for the next test.
    void TearDown() override { InstallSettings::setFileForTests({}); }

    // Writes the server entries again and reloads, so a test can change port, password or TLS
    // between two runs. The password is stored encrypted, the form the program reads.
    void ayarla(int port, const QString& parola, const QString& tls = QStringLiteral("0"))
    {
        IniFile f(ini);
        f.writeString(QStringLiteral("Yedek"), QStringLiteral("FtpSunucu"), QStringLiteral("127.0.0.1:%1").arg(port));
        f.writeString(QStringLiteral("Yedek"), QStringLiteral("FtpKullanici"), QStringLiteral("yedekci"));
        f.writeString(QStringLiteral("Yedek"), QStringLiteral("FtpParola"), SecretBox::encrypt(parola));
        f.writeString(QStringLiteral("Yedek"), QStringLiteral("FtpTls"), tls);
        InstallSettings::reload();
    }
    QString arsiv() const { return dataDir.filePath(kArsivAdi); }
    // the success message names the archive
    QString tamam() const { return kTamam + u'\n' + arsiv(); }
    QStringList yerelDosyalar() const { return QDir(dataDir.path()).entryList(QDir::Files); }

    // Members are built in declaration order: dataDir must stand before data, which puts its path
    // into TALVO_DATA_DIR.
    QTemporaryDir dir, dataDir;
    EnvVar data{"TALVO_DATA_DIR", dataDir.path().toUtf8().constData()};
    // Knows one user, one password and one folder; the tests make an upload fail by asking for
    // another.
    FakeFtp ftp{"yedekci", "yedek-parola", {QStringLiteral("/firmayedekler")}};
    QString ini;
    DialogScript script;
};

} // namespace

TEST_F(BackupTest, TheNameIsCompanyPeriodAndDateWithoutLeadingZerosMadeSafe)
{
    const std::tuple<QDate, const char*> days[] = {
        {kGun, "ABC_2024_9_11_2025.FDB"},
        {QDate(2025, 12, 31), "ABC_2024_31_12_2025.FDB"},
        {QDate(2024, 3, 5), "ABC_2024_5_3_2024.FDB"},
    };
    for (const auto& [gun, ad] : days)
        EXPECT_EQ(dm.YedekAdi(gun), QString::fromLatin1(ad));

    // a company name with path characters stays inside the data folder
    dm.glbFirmaadi = QStringLiteral("../../etc/A:B");
    const QString ad = dm.YedekAdi(kGun);
    EXPECT_FALSE(ad.contains(u'/') || ad.contains(u'\\') || ad.contains(u':')) << ad.toStdString();
    EXPECT_TRUE(ad.endsWith(QStringLiteral("_2024_9_11_2025.FDB")));
}

TEST_F(BackupTest, TheArchiveRestoresWithTheRowsAndIsStoredOnTheServerBeforeTheSuccessMessage)
{
    DbConnection other(QStringLiteral("baska"));
    other.open(company.params());
    int calls = 0;
    QStringList shownDuring;
    // The callback runs in the middle of the backup. Its first call commits a row on a second
    // connection, and the checks after it show that this neither stops nor spoils the backup.
    dm.VeritabaniYedekle(kGun, [&](int, const QString&) {
        if (calls++ == 0) {
            // another workstation saves while the backup runs
            other.startTransaction();
            other.exec(QStringLiteral("insert into ayarlar (ayar, deger) values ('yedek.sirasinda', 'x')"));
            other.commit();
        }
        // Overwritten at each call, so it ends up with what had been shown by the last progress
        // report.
        shownDuring = script.shown();
        return true;
    });
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(shownDuring.isEmpty()) << "nothing is shown before the transfer ended";
    EXPECT_EQ(script.shown(), QStringList{tamam()}) << script.shown().join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(arsiv()));

    QFile local(arsiv());
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    const auto stored = ftp.files();
    ASSERT_EQ(stored.keys(), QStringList{QStringLiteral("/firmayedekler/") + kArsivAdi});
    EXPECT_EQ(stored.first(), local.readAll());

    // unpack and restore into a new database
    const QString fbk = dir.filePath(QStringLiteral("geri.fbk"));
    QFile out(fbk);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(gunzip(arsiv()));
    out.close();
    ConnectionParams target = company.params();
    target.database = dir.filePath(QStringLiteral("GERI.FDB"));
    restoreBackup(fbk, target);
    DbConnection restored(QStringLiteral("geri"));
    restored.open(target);
    EXPECT_EQ(restored.scalar(QStringLiteral("select deger from ayarlar where ayar = 'yedek.deneme'")).toString(),
              QStringLiteral("ABC firması"));
    EXPECT_GT(restored.scalar(QStringLiteral("select count(*) from sispar2")).toInt(), 0);

    // the day is done: a second run does nothing
    script.clearShown();
    // The first run has logged in already, so the count is compared with its earlier value and not
    // with zero.
    const int logins = ftp.logins();
    dm.VeritabaniYedekle(kGun, {});
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(ftp.logins(), logins);
}

TEST_F(BackupTest, AFailedUploadIsShownKeepsTheArchiveAndTheNextRunUploadsIt)
{
    ayarla(ftp.port(), QStringLiteral("yanlis"));
    dm.VeritabaniYedekle(kGun, {});
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Yedek sunucuya aktarılamadı!\nEFtpError ... ")))
        << script.lastShown().toStdString();
    EXPECT_FALSE(script.lastShown().contains(QStringLiteral("yanlis"))) << "no password in the message";
    EXPECT_TRUE(ftp.files().isEmpty());
    ASSERT_TRUE(QFile::exists(arsiv()));
    QFile f(arsiv());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray archive = f.readAll();

    // the next run of the day uploads that archive; the database is not read again
    script.clearShown();
    ayarla(ftp.port(), QStringLiteral("yedek-parola"));
    // The path now names no file. A run that read the database would report it missing, so the
    // success message proves that the kept archive was sent.
    dm.DbYolu = dir.filePath(QStringLiteral("YOK.FDB"));
    dm.VeritabaniYedekle(kGun, {});
    EXPECT_EQ(script.shown(), QStringList{tamam()});
    EXPECT_EQ(ftp.files().value(QStringLiteral("/firmayedekler/") + kArsivAdi), archive);
}

TEST_F(BackupTest, UnreachableOrRefusingServersShowTheFailureAndKeepTheArchive)
{
    int closed = 0;
    {
        talvo::testing::LoopbackServer s([](int) {});
        // The server is destroyed at the end of the block, which leaves a port number where nobody
        // listens.
        closed = s.port();
    }
    struct Case {
        const char* name;
        int port;
        const char* tls;
        const char* folder;
    } cases[] = {
        {"nobody listens", closed, "0", nullptr},
        {"TLS asked, server without TLS", ftp.port(), "1", nullptr},
        {"folder missing", ftp.port(), "0", "/yok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script.clearShown();
        ayarla(c.port, QStringLiteral("yedek-parola"), QString::fromLatin1(c.tls));
        // Written in every round, so the folder of one case does not carry over to another.
        IniFile(ini).writeString(QStringLiteral("Yedek"), QStringLiteral("FtpKlasor"),
                                 c.folder ? QString::fromLatin1(c.folder) : QString());
        InstallSettings::reload();
        dm.VeritabaniYedekle(kGun, {});
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Yedek sunucuya aktarılamadı!\n")));
        EXPECT_TRUE(QFile::exists(arsiv()));
        EXPECT_TRUE(ftp.files().isEmpty());
    }
}

TEST_F(BackupTest, TlsRequiredNeverSendsThePasswordInClear)
{
    ayarla(ftp.port(), QStringLiteral("yedek-parola"), QStringLiteral("1"));
    dm.VeritabaniYedekle(kGun, {});
    const QStringList cmds = ftp.commands();
    ASSERT_FALSE(cmds.isEmpty());
    EXPECT_TRUE(cmds.first().startsWith(QStringLiteral("AUTH"))) << cmds.join(u'|').toStdString();
    // The fake server lists a password command with its argument masked, hence this text.
    EXPECT_FALSE(cmds.contains(QStringLiteral("PASS ***")));
    EXPECT_EQ(ftp.logins(), 0);
}

TEST_F(BackupTest, CancellingLeavesNoArchiveAndUploadsNothing)
{
    // Refusing at the first report ends the run before the server is contacted, and without a
    // message.
    dm.VeritabaniYedekle(kGun, [](int, const QString&) { return false; });
    EXPECT_TRUE(yerelDosyalar().isEmpty()) << yerelDosyalar().join(u',').toStdString();
    EXPECT_TRUE(ftp.commands().isEmpty());
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();

    // cancelled while uploading: the new archive goes and nothing stays on the server
    dm.VeritabaniYedekle(kGun,
                         [](int, const QString& metin) { return !metin.contains(QStringLiteral("aktarılıyor")); });
    // The archive was finished when the upload began, yet a cancelled upload removes it, while a
    // failed one keeps it for the next run.
    EXPECT_TRUE(yerelDosyalar().isEmpty()) << yerelDosyalar().join(u',').toStdString();
    EXPECT_TRUE(ftp.files().isEmpty());
    EXPECT_TRUE(script.shown().isEmpty());

    // the next run makes the backup as usual
    dm.VeritabaniYedekle(kGun, {});
    EXPECT_EQ(script.shown(), QStringList{tamam()});
}

TEST_F(BackupTest, AMissingDatabaseOrAMissingServerSettingSaysSo)
{
    const QString open = dm.DbYolu;
    dm.DbYolu = dir.filePath(QStringLiteral("YOK.FDB"));
    dm.VeritabaniYedekle(kGun, {});
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(
        script.lastShown().startsWith(QStringLiteral("Yedekleme Yapılamadı!\nVeritabanı dosyası bulunamadı: ")));
    EXPECT_TRUE(yerelDosyalar().isEmpty());
    EXPECT_TRUE(ftp.commands().isEmpty());

    // no backup server: the archive is made and stays on this computer
    script.clearShown();
    dm.DbYolu = open;
    IniFile(ini).writeString(QStringLiteral("Yedek"), QStringLiteral("FtpSunucu"), QString());
    InstallSettings::reload();
    dm.VeritabaniYedekle(kGun, {});
    const QString yerel = QStringLiteral("Yedek sunucusu tanımlı olmadığı için yedek bu bilgisayarda kaldı:\n");
    EXPECT_EQ(script.shown(), QStringList{yerel + arsiv()});
    EXPECT_TRUE(QFile::exists(arsiv()));
}

TEST_F(BackupTest, AnArchiveThatCannotBeWrittenSaysWhereAndWhy)
{
    // a folder where the archive's part file goes: no file can be opened there
    const QString yarim = arsiv() + QStringLiteral(".part");
    ASSERT_TRUE(QDir().mkpath(yarim));
    // YedekAl returns its outcome in place of showing it, so the text is read from s.metin.
    const TDm::YedekSonucu s = dm.YedekAl(kGun, {});
    EXPECT_TRUE(s.hata);
    const QString basi = QStringLiteral("Yedekleme Yapılamadı!\nYedek dosyası oluşturulamadı: ") + yarim + QStringLiteral(" (");
    EXPECT_TRUE(s.metin.startsWith(basi)) << s.metin.toStdString();
    // After the opening bracket more than one character must follow, so a closing bracket alone
    // would not pass.
    EXPECT_GT(s.metin.size(), basi.size() + 1) << "the reason follows the path";
    EXPECT_TRUE(script.shown().isEmpty()) << "the run itself shows nothing";
    EXPECT_FALSE(QFile::exists(arsiv()));
    EXPECT_TRUE(ftp.commands().isEmpty());
}
