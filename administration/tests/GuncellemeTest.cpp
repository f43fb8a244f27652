/*
 * Tests of the screen and service that carry the statements stored in vt_update over to another
 * company database. A target is a firmalar row whose date and last statement text mark the point
 * it has reached. Choosing it on the screen loads the rows past that point, and the update button
 * runs them on the target and then moves the point. Tests that run statements use a second
 * database on the loopback server, and its password must be in the settings file before the target
 * is chosen. The others need no server and work on the rows, the messages or the connection values
 * alone.
 */
#include "administration/Guncelleme.h"
#include "administration/tests/AdminFixture.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/testing/FirebirdServer.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace talvo;
using talvo::testing::AdminTest;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

namespace {

// The fixture holds the settings file and the second database as members, so they outlive the form
// and the control connection, which are locals of a test body.
class GuncellemeTest : public AdminTest {
protected:
    void TearDown() override
    {
        // The file override is static and would outlive the test, leaving later tests with a path
        // into a temporary directory that is deleted with this fixture.
        InstallSettings::setFileForTests({});
        AdminTest::TearDown();
    }
    // Writes the password to the ini file first and only then points the settings at it, so the
    // file is complete when it is first read through them.
    void ayarlar(const QString& parola)
    {
        ini = dir.filePath(QStringLiteral("Kurulum.ini"));
        IniFile(ini).writeString(QStringLiteral("Guncelleme"), QStringLiteral("Parola"), parola);
        InstallSettings::setFileForTests(ini);
    }
    // A second company database on the loopback server, reached with the setting's password.
    ConnectionParams sunucudaHedef()
    {
        // Without a server the empty parameters go back to the test, which stops on the empty
        // server name and prints the shared error.
        FirebirdServer* server = FirebirdServer::shared();
        if (!server)
            return {};
        hedefDb = std::make_unique<TempCompanyDb>();
        const ConnectionParams p = server->paramsFor(hedefDb->path());
        // The firmalar row written by hedefEkle carries no password, so the service has to find
        // the server's password in the settings.
        ayarlar(p.password);
        return p;
    }
    // Adds one statement to the update list. The id is given by the caller and may repeat: the
    // ordering test stores two rows with id 5.
    void satir(int id, const char* eylem, const QDateTime& tarih, const QString& text)
    {
        exec(QStringLiteral("insert into vt_update (id, eylem, tarih, text) values (:i, :e, :t, :x)"),
             {{QStringLiteral("i"), id}, {QStringLiteral("e"), QString::fromLatin1(eylem)},
              {QStringLiteral("t"), tarih}, {QStringLiteral("x"), text}});
    }
    // Adds a target. The date and text together are its point: the date up to which it has
    // received updates and the last statement recorded for it.
    void hedefEkle(const QString& isim, const QString& ip, const QString& yol, const QDateTime& tarih, const QString& text)
    {
        exec(QStringLiteral("insert into firmalar (isim, firmaip, firmavtyol, firmaupdtarih, firmaupdtext) "
                            "values (:i, :ip, :y, :t, :x)"),
             {{QStringLiteral("i"), isim}, {QStringLiteral("ip"), ip}, {QStringLiteral("y"), yol},
              {QStringLiteral("t"), tarih}, {QStringLiteral("x"), text}});
    }
    // Setting the text in code opens no popup, so the close-up handler that loads the pending rows
    // is called by hand. Calling it again for the same name reloads the list.
    void sec(TFGuncelleme& f, const QString& isim)
    {
        f.cbFirmalar->setCurrentText(isim);
        f.cbFirmalarPropertiesCloseUp();
    }

    QTemporaryDir dir;
    QString ini;
    std::unique_ptr<TempCompanyDb> hedefDb;
};

// The starting point of the targets; kT1 and kT2 follow it in that order, so rows dated with them
// are pending.
const QDateTime kNokta(QDate(2026, 1, 1), QTime(0, 0));
const QDateTime kT1(QDate(2026, 2, 1), QTime(10, 0));
const QDateTime kT2(QDate(2026, 2, 2), QTime(10, 0));

} // namespace

// Row 1 inserts into T1, which row 2 creates, so the run can succeed only if statements other than
// UPDATE go first, against the order of the ids. Row 3 has the highest id but an earlier date than
// the point, which shows that the date decides what is pending.
TEST_F(GuncellemeTest, RunsTheOtherStatementsFirstThenTheUpdatesAndRecordsThePoint)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    const ConnectionParams p = sunucudaHedef();
    ASSERT_FALSE(p.server.isEmpty()) << qPrintable(FirebirdServer::sharedError());
    hedefEkle(QStringLiteral("ŞUBE"), p.server, p.database, kNokta, QString());
    satir(1, "UPDATE", kT1, QStringLiteral("INSERT INTO T1 (A) VALUES (7)"));
    satir(2, "CREATE", kT2, QStringLiteral("CREATE TABLE T1 (A INTEGER)"));
    satir(3, "CREATE", QDateTime(QDate(2025, 12, 31), QTime(9, 0)), QStringLiteral("CREATE TABLE ESKI (A INTEGER)"));

    TFGuncelleme f;
    ASSERT_TRUE(ac(f));
    // One blank entry plus the single target; the blank one stands first so that no company is
    // chosen at the start.
    EXPECT_EQ(f.cbFirmalar->count(), 2);
    EXPECT_TRUE(f.cbFirmalar->itemText(0).isEmpty());
    DialogScript script;
    sec(f, QStringLiteral("ŞUBE"));
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
    EXPECT_EQ(f.LblUpdTarih->text(), QStringLiteral("01.01.2026"));
    ASSERT_EQ(f.bekleyen->rowCount(), 2) << "a row before the point is not listed";
    // The list is in id order, not in the order of execution: the UPDATE row is first here
    // although it runs last.
    EXPECT_EQ(f.bekleyen->value(0, QStringLiteral("Id")).toInt(), 1);

    f.BtnGuncelle->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Güncelleme Başarılı!")});
    // A separate connection sees only what the update has committed.
    DbConnection hedef(QStringLiteral("kontrol"));
    hedef.open(p);
    EXPECT_EQ(hedef.scalar(QStringLiteral("select a from t1")).toInt(), 7);
    // The recorded point is that of row 2, the later date, although row 1 was executed after it.
    // Taking the last executed statement instead would give kT1 and list row 2 again.
    EXPECT_EQ(scalar(QStringLiteral("select firmaupdtext from firmalar")).toString(), QStringLiteral("CREATE TABLE T1 (A INTEGER)"));
    EXPECT_EQ(scalar(QStringLiteral("select firmaupdtarih from firmalar")).toDateTime(), kT2);
    EXPECT_EQ(f.bekleyen->rowCount(), 0) << "chosen again with its new point";
}

// The text 'yedi' cannot be converted for the INTEGER column, so the insert fails after the CREATE
// phase has been committed.
TEST_F(GuncellemeTest, AFailingUpdateKeepsTheFirstPhaseAndThePoint)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    const ConnectionParams p = sunucudaHedef();
    ASSERT_FALSE(p.server.isEmpty()) << qPrintable(FirebirdServer::sharedError());
    // A text that differs from both statements makes any change of the recorded point visible.
    hedefEkle(QStringLiteral("ŞUBE"), p.server, p.database, kNokta, QStringLiteral("ilk"));
    satir(1, "UPDATE", kT1, QStringLiteral("INSERT INTO T1 (A) VALUES ('yedi')"));
    satir(2, "CREATE", kT2, QStringLiteral("CREATE TABLE T1 (A INTEGER)"));

    TFGuncelleme f;
    ASSERT_TRUE(ac(f));
    DialogScript script;
    sec(f, QStringLiteral("ŞUBE"));
    f.BtnGuncelle->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Güncelleme Tamamlanamadı!\n"))) << qPrintable(script.lastShown());
    DbConnection hedef(QStringLiteral("kontrol"));
    hedef.open(p);
    // The count also proves that the table exists, since the query could not be prepared without
    // it.
    EXPECT_EQ(hedef.scalar(QStringLiteral("select count(*) from t1")).toInt(), 0) << "T1 exists, empty";
    EXPECT_EQ(scalar(QStringLiteral("select firmaupdtext from firmalar")).toString(), QStringLiteral("ilk"));
    sec(f, QStringLiteral("ŞUBE"));
    // The list follows the point alone. As that did not move, both rows are pending again,
    // including the CREATE that took effect.
    EXPECT_EQ(f.bekleyen->rowCount(), 2);
}

// Both rows are CREATE and so belong to the same phase; the cancel at the second must also take
// back the first.
TEST_F(GuncellemeTest, ACancelRollsTheOpenPhaseBackAndRecordsNoPoint)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    const ConnectionParams p = sunucudaHedef();
    ASSERT_FALSE(p.server.isEmpty()) << qPrintable(FirebirdServer::sharedError());
    hedefEkle(QStringLiteral("ŞUBE"), p.server, p.database, kNokta, QString());
    satir(1, "CREATE", kT1, QStringLiteral("CREATE TABLE T1 (A INTEGER)"));
    satir(2, "CREATE", kT2, QStringLiteral("CREATE TABLE T2 (A INTEGER)"));

    TFGuncelleme f;
    ASSERT_TRUE(ac(f));
    DialogScript script;
    sec(f, QStringLiteral("ŞUBE"));
    // Returning false cancels: the call with 1 gives true and goes on, the call with 2 gives
    // false.
    f.ilerleme = [](int yapilan, int) { return yapilan < 2; };   // the user cancels at the second row
    f.BtnGuncelle->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Güncelleme iptal edildi."));
    DbConnection hedef(QStringLiteral("kontrol"));
    hedef.open(p);
    // Firebird stores unquoted names in upper case, hence 'T1'. Table creation is part of the
    // transaction there, so a rollback removes it.
    EXPECT_EQ(hedef.scalar(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'T1'")).toInt(), 0);
    EXPECT_TRUE(scalar(QStringLiteral("select firmaupdtext from firmalar")).toString().isEmpty());
}

TEST_F(GuncellemeTest, TargetsThatCannotBeReachedOrAreNotChosen)
{
    // Points at a port and a path where no database answers, so this test needs no server.
    hedefEkle(QStringLiteral("KAPALI"), QStringLiteral("127.0.0.1/1"), QStringLiteral("/yok/TALVO.FDB"), kNokta, QString());
    TFGuncelleme f;
    ASSERT_TRUE(ac(f));
    DialogScript script;
    // Clicked while the blank entry is still current: the failure text comes first and the reason
    // is appended at its end.
    f.BtnGuncelle->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Güncelleme Tamamlanamadı!\n")));
    EXPECT_TRUE(script.lastShown().endsWith(QStringLiteral(" ... Güncellenecek firma seçilmedi."))) << qPrintable(script.lastShown());
    sec(f, QStringLiteral("KAPALI"));
    // The connection is already tried when the company is chosen, before any click on the update
    // button, and the list stays empty.
    EXPECT_EQ(script.lastShown(), QStringLiteral("RO açılırken problem"));
    EXPECT_EQ(f.bekleyen->rowCount(), 0);
}

// With the point at kNokta, the ALTER row falls out because its date is equal and not later, and
// SON KOMUT because its text is the recorded one, although its date is later. The two rows with id
// 5 remain; they share the date too, so the kind puts CREATE before UPDATE.
TEST_F(GuncellemeTest, PendingRowsAreLaterThanThePointAndNotItsLastStatement)
{
    satir(5, "UPDATE", kT1, QStringLiteral("UPDATE A SET B = 1"));
    satir(5, "CREATE", kT1, QStringLiteral("CREATE TABLE A (B INTEGER)"));
    satir(4, "UPDATE", kT2, QStringLiteral("SON KOMUT"));
    satir(3, "ALTER", kNokta, QStringLiteral("ALTER TABLE A ADD C INTEGER"));   // at the point: received
    MemTable mt;
    GuncellemeHedefi h;
    h.tarih = kNokta;
    h.text = QStringLiteral("SON KOMUT");
    GuncellemeService(*dm).bekleyenler(h, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(mt.value(0, QStringLiteral("Eylem")).toString(), QStringLiteral("CREATE")) << "equal ids by date, then kind";
    EXPECT_EQ(mt.value(1, QStringLiteral("Eylem")).toString(), QStringLiteral("UPDATE"));
    // The same table is filled again: 4 rows and not 6 show that the earlier content is replaced.
    GuncellemeService(*dm).bekleyenler(GuncellemeHedefi{}, mt);
    EXPECT_EQ(mt.rowCount(), 4) << "a target without a point receives everything";
}

// No company is chosen either, yet the only message is the one about the right, so the right is
// checked first.
TEST_F(GuncellemeTest, RunningNeedsTheScreensRight)
{
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    TFGuncelleme f;
    ASSERT_TRUE(ac(f));
    DialogScript script;
    f.BtnGuncelle->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
}

TEST_F(GuncellemeTest, ThePasswordComesFromTheSettingElseTheDefault)
{
    GuncellemeHedefi h;
    h.ip = QStringLiteral("sube.local");
    h.vtYol = QStringLiteral("/data/SUBE.FDB");
    // Asked before ayarlar has written a setting, so the built-in default applies.
    EXPECT_EQ(GuncellemeService::baglanti(h).password, QStringLiteral("plumbogin"));
    EXPECT_EQ(GuncellemeService::baglanti(h).user, QStringLiteral("sysdba"));
    ayarlar(QStringLiteral("gizli"));
    // The second call sees the new setting at once, so the password is not kept from the first
    // one.
    const ConnectionParams p = GuncellemeService::baglanti(h);
    EXPECT_EQ(p.password, QStringLiteral("gizli"));
    EXPECT_EQ(p.server, QStringLiteral("sube.local"));
    EXPECT_EQ(p.database, QStringLiteral("/data/SUBE.FDB"));
}

// The answers are consumed in the order of the questions: name, server, database path, text. The
// date is not asked for; it becomes today at midnight.
TEST_F(GuncellemeTest, AddingATargetAsksFourQuestionsFirst)
{
    TFGuncelleme f;
    ASSERT_TRUE(ac(f));
    DialogScript script;
    script.answerText(QStringLiteral("MAĞAZA"));
    script.answerText(QStringLiteral("10.0.0.5"));
    script.answerText(std::nullopt);   // a cancelled prompt answers empty
    script.answerText(QStringLiteral("son"));
    f.BtnFirmaEkle->click();
    // Nothing left over means that the cancelled third prompt did not end the sequence.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.shown(), (QStringList{QStringLiteral("İsim Giriniz : "), QStringLiteral("İp Giriniz : "),
                                           QStringLiteral("Vt Yol Giriniz : "), QStringLiteral("Text Giriniz : ")}));
    const GuncellemeHedefi h = GuncellemeService(*dm).hedef(QStringLiteral("MAĞAZA"));
    ASSERT_TRUE(h.bulundu);
    EXPECT_EQ(h.ip, QStringLiteral("10.0.0.5"));
    EXPECT_TRUE(h.vtYol.isEmpty());
    EXPECT_EQ(h.text, QStringLiteral("son"));
    EXPECT_EQ(h.tarih, QDateTime(QDate::currentDate(), QTime(0, 0)));
    // The blank entry and the new target: the box is refilled after the insert.
    EXPECT_EQ(f.cbFirmalar->count(), 2);
}
