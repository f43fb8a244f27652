// A session on a Firebird server that is killed and started again: the actions in between
// fail with the Turkish connection message (never the statement), the forms' status bars say
// the connection is being opened again, and after the restart the next read and the next
// save work without the program being restarted.
#include "core/Dm.h"
#include "platform/ConnectionStatus.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"
#include "shell/BaseHareket.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

TEST(ReconnectTest, SessionSurvivesAServerRestart)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    FirebirdServer server;   // its own: this one is killed
    server.start();
    TempCompanyDb company;
    const ConnectionParams params = server.paramsFor(company.path());
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kurulum.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Veritabani]\nKullanici=SYSDBA\nParola=" + params.password.toUtf8() + '\n');
    }
    InstallSettings::setFileForTests(ini);
    struct Restore {
        ~Restore()
        {
            InstallSettings::setFileForTests(QString());
            Dm = nullptr;
        }
    } restore;

    TDm dm;
    dm.DbYolu = params.database;
    dm.DbServerYolu = params.server;
    dm.Acilis();
    ASSERT_TRUE(dm.Acik());
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    Dm = &dm;
    TFBaseHareket form;
    const QString key = QStringLiteral("DenemeNo");
    const auto save = [&] { dm.writeTransaction([&] { dm.HareketNoAl(key); }); };
    const auto read = [&] { return dm.HareketNoOku(key); };

    server.kill();
    {
        DialogScript script;
        guarded(save, QStringLiteral("Kayıt Tamamlanamadı!"));
        guarded([&] { read(); }, QStringLiteral("Okunamadı"));
        const QString lost = DbError::kindText(DbErrorKind::LostConnection);
        EXPECT_EQ(script.shown(), (QStringList{QStringLiteral("Kayıt Tamamlanamadı!\nEDatabaseError ... ") + lost,
                                               QStringLiteral("Okunamadı\nEDatabaseError ... ") + lost}));
        EXPECT_EQ(form.dxStatusBar1->currentMessage(), QStringLiteral("Sunucu bağlantısı koptu, yeniden bağlanılıyor..."));
        // the actions that reconnect on purpose keep their own words
        script.clearShown();
        EXPECT_THROW(dm.ReConn_to_DB(), Abort);
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("RO Açılırken Problem")});
    }

    server.start();
    EXPECT_EQ(read(), QStringLiteral("1"));
    save();
    EXPECT_EQ(read(), QStringLiteral("2"));
    EXPECT_EQ(form.dxStatusBar1->currentMessage(), QString());
    EXPECT_FALSE(ConnectionStatus::instance().anyLost());

    // a save cut off in its middle by the server's death says so and leaves nothing
    {
        DialogScript script;
        const auto cutSave = [&] {
            dm.writeTransaction([&] {
                dm.HareketNoAl(key);
                server.kill();
                dm.HareketNoAl(key);
            });
        };
        guarded(cutSave, QStringLiteral("Kayıt Tamamlanamadı!"));
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Kayıt Tamamlanamadı!\nEDatabaseError ... ") +
                                              DbError::kindText(DbErrorKind::LostConnection)});
    }
    server.start();
    EXPECT_EQ(read(), QStringLiteral("2"));
    save();
    EXPECT_EQ(read(), QStringLiteral("3"));
}
