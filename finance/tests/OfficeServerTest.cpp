// The office route: scripts/server.sh serves a demo installation over TCP/IP, two program
// processes log in to the demo company through it, one saves a cash receipt that the other
// then reads, and "stop" leaves no server behind. The workstations are this test program
// started again as a worker.
#include "core/Dm.h"
#include "finance/KasaBelgesi.h"
#include "platform/Settings.h"
#include "platform/testing/EnvVar.h"
#include "platform/testing/FirebirdServer.h"
#include "shell/LoginService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

using namespace talvo;
using talvo::testing::FirebirdServer;

namespace {

// This variable decides which side a process plays: unset means the suite itself, "kaydet" a
// worker that saves, and another value a worker that reads.
const char* kRole = "TALVO_OFFICE_WORKER";

// Listening on port 0 makes the system pick an unused port. The socket closes when s goes out of
// scope, which frees the number for the server script to bind.
int freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::Any, 0);
    return s.serverPort();
}

struct Outcome {
    // Stays -1 when the program did not start, was killed or crashed, so a check for 0 covers
    // those cases too.
    int code = -1;
    QString out;
};

Outcome run(const QString& program, const QStringList& args, const QProcessEnvironment& env, int ms = 120000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    // Error output is merged into the same text, so a worker's exception message appears in the
    // failure output of the parent test.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Outcome r;
    if (!p.waitForStarted(10000))
        return r;
    // A program that overruns its time is killed and then waited for briefly, so that its output
    // can still be read and no child is left running.
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(5000);
    }
    r.out = QString::fromUtf8(p.readAll());
    // An exit code has meaning only after a normal exit, so a crash or a kill is reported as -1.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

// A workstation: logs in as the program does (companies database on the server, the period,
// the user's password), then saves or reads. Prints "belge <n>" or "okundu <amount>|<text>".
int workstation()
{
    const QString role = qEnvironmentVariable(kRole);
    const QString server = qEnvironmentVariable("TALVO_OFFICE_SERVER");
    const QString folder = qEnvironmentVariable("TALVO_OFFICE_DATA") + QLatin1Char('/');
    const QString year = QString::number(QDate::currentDate().year());
    TDm dm;
    Dm = &dm;
    LoginService login(dm);
    // The host number from the environment gives each worker its own workstation identity, 1 for
    // the one that saves and 2 for the one that reads.
    login.workstation = [] { return QStringLiteral("10.0.0.%1").arg(qEnvironmentVariable("TALVO_OFFICE_HOST")); };
    login.DbYolu = folder + QStringLiteral("FIRMALAR.FDB");
    login.Files = folder;
    login.connectCompanies(server);
    login.openPeriod(QStringLiteral("DEMO"), year);
    // A refused login is thrown as an Error, which the worker test turns into a failure and thus a
    // nonzero exit code for the parent to see.
    if (!login.checkPassword(QStringLiteral("Talvo"), QStringLiteral("talvo")))
        throw Error(QStringLiteral("parola kabul edilmedi"));
    // Asked before claimActive, so the answer concerns other sessions and not the claim this one
    // is about to make.
    if (login.activeElsewhere(QStringLiteral("Talvo")))
        throw Error(QStringLiteral("Giriş Yapılan Kullanıcı Aktif!"));
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    login.loadSession(QStringLiteral("Talvo"));
    login.claimActive(QStringLiteral("Talvo"));
    if (role == QLatin1String("kaydet")) {
        KasaBelgesi b;
        b.kasaNo = QStringLiteral("100.01.00001");
        b.tarih = QDate::currentDate();
        b.saat = QTime::currentTime();
        b.paraBirimi = QStringLiteral("TL");
        b.aciklama = QStringLiteral("Sunucu üzerinden tahsilat");
        b.drm = QStringLiteral("1");
        b.kurUsd = 40;
        b.kurEur = 45;
        b.kurGbp = 52;
        KasaSatiri s;
        s.siraNo = 1;
        s.hesapNo = QStringLiteral("M0001");
        s.tutar = 1234.5;
        s.karsiliksiz = QStringLiteral("Cari");
        s.cariPb = QStringLiteral("TL");
        b.satirlar << s;
        const qint64 no = KasaBelgesiService(dm, kasaTahsil()).kaydet(b, true);
        // Standard output is the only way back to the parent, which picks the digits after "belge"
        // and hands them to the reading worker.
        std::printf("belge %lld\n", no);
    } else {
        const auto b = KasaBelgesiService(dm, kasaTahsil()).oku(qEnvironmentVariable("TALVO_OFFICE_DOC").toLongLong());
        // The line list is tested as well because first() below needs at least one element.
        if (!b || b->satirlar.isEmpty())
            throw Error(QStringLiteral("belge okunamadı"));
        // Two decimals are fixed here, so the saved 1234.5 comes out as 1234.50, the form the
        // parent looks for.
        std::printf("okundu %.2f|%s\n", b->satirlar.first().tutar, qPrintable(b->aciklama));
    }
    // Logging out comes before the global pointer is cleared and while dm is alive, so the session
    // ends over a working connection.
    login.logout();
    Dm = nullptr;
    return 0;
}

} // namespace

// Runs only as a started workstation; skipped in the suite itself.
TEST(OfficeServerWorker, Run)
{
    if (qEnvironmentVariableIsEmpty(kRole))
        GTEST_SKIP() << "started by OfficeServerTest";
    try {
        ASSERT_EQ(workstation(), 0);
    } catch (const Error& e) {
        // Class and message go to the error stream, which run() merges into the captured output.
        // The FAIL that follows makes the process exit with a nonzero code.
        std::fprintf(stderr, "%s: %s\n", qPrintable(e.className()), qPrintable(e.message()));
        FAIL();
    }
}

TEST(OfficeServerTest, TwoWorkstationsShareTheDemoCompanyAndStopLeavesNoServer)
{
    // A worker process carries the role variable and must not start servers and workers of its
    // own.
    if (!qEnvironmentVariableIsEmpty(kRole))
        GTEST_SKIP();
    const QString missing = FirebirdServer::unavailableReason();
    if (!missing.isEmpty()) {
        // Where the server is required, its absence fails the test. Elsewhere it only skips.
        if (FirebirdServer::required())
            FAIL() << missing.toStdString();
        GTEST_SKIP() << missing.toStdString();
    }
    // Declared before the stop guard and therefore destroyed after it, so the server is stopped
    // before its directory is removed.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString data = tmp.filePath(QStringLiteral("db"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // the installation of this test only: its settings, its server state, its data
    env.insert(QStringLiteral("TALVO_BUILD"), QStringLiteral(TALVO_OFFICE_BUILD));
    env.insert(QStringLiteral("TALVO_SETTINGS"), tmp.filePath(QStringLiteral("Kurulum.ini")));
    env.insert(QStringLiteral("TALVO_SERVER_DIR"), tmp.filePath(QStringLiteral("sunucu")));
    env.insert(QStringLiteral("TALVO_FIREBIRD_ROOT"), QStringLiteral(TALVO_OFFICE_BUILD "/bin/firebird"));

    // Building the demo data gets 240 seconds, twice the default limit of run().
    const Outcome demo = run(QStringLiteral(TALVO_DBTOOL), {QStringLiteral("demo"), data, QStringLiteral(TALVO_OFFICE_TEMPLATE)}, env, 240000);
    ASSERT_EQ(demo.code, 0) << demo.out.toStdString();

    const QString script = QStringLiteral(TALVO_SOURCE_DIR "/scripts/server.sh");
    const int port = freePort();
    const Outcome start = run(QStringLiteral("/bin/bash"),
                          {script, QStringLiteral("--port"), QString::number(port), QStringLiteral("--data"), data}, env);
    ASSERT_EQ(start.code, 0) << start.out.toStdString();
    // Stops the server even when an ASSERT leaves the test early. On the full path the script has
    // already been told to stop further down, and the result of this second call is ignored.
    const auto stop = qScopeGuard([&] { run(QStringLiteral("/bin/bash"), {script, QStringLiteral("stop")}, env); });
    // Slash and newline enclose the number, so port 4021 is not found inside 40210.
    EXPECT_TRUE(start.out.contains(QStringLiteral("/%1\n").arg(port))) << "the server field's line: " << start.out.toStdString();
    // generated once, in an owner-only settings file
    QFile ini(tmp.filePath(QStringLiteral("Kurulum.ini")));
    // Masks out the group and other bits for reading and writing. The result is 0 only when none
    // of the four is set.
    EXPECT_EQ(ini.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
    // Read while the server runs, because the file is expected to be gone after the stop. A file
    // that cannot be opened gives an empty string, which the next check rejects.
    const QString pid = [&] {
        QFile f(tmp.filePath(QStringLiteral("sunucu/server.pid")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
    }();
    ASSERT_FALSE(pid.isEmpty());
    // A second start on the same installation has to report the running server.
    const Outcome again = run(QStringLiteral("/bin/bash"), {script, QStringLiteral("--data"), data}, env);
    EXPECT_TRUE(again.out.contains(QStringLiteral("zaten çalışıyor"))) << again.out.toStdString();

    // Copied from env, so the workers use this test's settings file and server directory and not
    // those of the machine.
    QProcessEnvironment ws = env;
    ws.insert(QStringLiteral("TALVO_OFFICE_SERVER"), QStringLiteral("127.0.0.1/%1").arg(port));
    ws.insert(QStringLiteral("TALVO_OFFICE_DATA"), data);
    // The offscreen platform lets the workers start on a machine without a display.
    ws.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QStringList worker{QStringLiteral("--gtest_filter=OfficeServerWorker.Run")};

    ws.insert(QLatin1String(kRole), QStringLiteral("kaydet"));
    ws.insert(QStringLiteral("TALVO_OFFICE_HOST"), QStringLiteral("1"));
    // run() waits for the process to end, so the first workstation has logged out and exited
    // before the second starts. What the second reads can only have come from the database.
    const Outcome saved = run(QCoreApplication::applicationFilePath(), worker, ws);
    ASSERT_EQ(saved.code, 0) << saved.out.toStdString();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("belge (\\d+)")).match(saved.out);
    ASSERT_TRUE(m.hasMatch()) << saved.out.toStdString();

    ws.insert(QLatin1String(kRole), QStringLiteral("oku"));
    ws.insert(QStringLiteral("TALVO_OFFICE_HOST"), QStringLiteral("2"));
    ws.insert(QStringLiteral("TALVO_OFFICE_DOC"), m.captured(1));
    const Outcome read = run(QCoreApplication::applicationFilePath(), worker, ws);
    ASSERT_EQ(read.code, 0) << read.out.toStdString();
    EXPECT_TRUE(read.out.contains(QStringLiteral("okundu 1234.50|Sunucu üzerinden tahsilat"))) << read.out.toStdString();

    // The explicit stop exists for its exit code, which the scope guard would throw away.
    const Outcome stopped = run(QStringLiteral("/bin/bash"), {script, QStringLiteral("stop")}, env);
    EXPECT_EQ(stopped.code, 0) << stopped.out.toStdString();
    // On Linux a process has its directory under /proc for as long as it exists, so the missing
    // path shows that the process has ended.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/") + pid)) << "the server process is gone";
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("sunucu/server.pid"))));
}
