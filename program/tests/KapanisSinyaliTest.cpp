// SIGTERM ends the running program as its exit does, also while a message box waits for an
// answer: exit code 0, nothing on stderr (no "invalid database handle", no error box text).
#include "platform/IniFile.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

using namespace talvo;

TEST(KapanisSinyaliTest, SigtermWithAMessageBoxOpenEndsTheProgramCleanly)
{
    for (const int sinyal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sinyal);
        QTemporaryDir veri;
        ASSERT_TRUE(veri.isValid());
        // a server that is not there: the login's connection says so in a message box
        IniFile(veri.filePath(QStringLiteral("Forms.ini")))
            .writeString(QStringLiteral("Baglanti"), QStringLiteral("Sunucu"), QStringLiteral("127.0.0.1/1"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TALVO_DATA_DIR"), veri.path());
        env.insert(QStringLiteral("TALVO_SETTINGS"), veri.filePath(QStringLiteral("Kurulum.ini")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), veri.path());
        env.remove(QStringLiteral("TALVO_DIALOGS"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TALVO_V4), {});
        ASSERT_TRUE(p.waitForStarted(10000));
        // the box waits for its answer: the program does not end by itself
        EXPECT_FALSE(p.waitForFinished(4000)) << p.readAllStandardError().constData();
        ASSERT_EQ(p.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(p.processId()), sinyal);
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        // the offscreen test platform's own remark is no text of the program
        QStringList satirlar = QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        satirlar.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
        EXPECT_EQ(satirlar.join(u'\n'), QString());
    }
}
