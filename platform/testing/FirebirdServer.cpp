/*
 * Runs a private Firebird server as a child process, with its own root folder, password and
 * loopback port. The first start builds the root, writes the configuration and launches the
 * server, then polls until a real attachment succeeds; a later start reuses root, password and
 * port. shared() keeps one server for the whole test program and remembers a failed attempt, and
 * Qt's post routine deletes it while the application object still exists. Each live server is also
 * in a list, from which a googletest listener prints the logs when a test fails.
 */
#include "platform/testing/FirebirdServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/prctl.h>

namespace talvo::testing {

namespace {

const QString kServerProgram = QStringLiteral("/usr/sbin/firebird");
// Debian's build writes the engine's log to a fixed place, not into the root.
const QString kSystemLog = QStringLiteral("/var/log/firebird/firebird3.0.log");

// Empty when neither name is on the PATH, which unavailableReason reports before a server is
// tried.
QString isqlProgram()
{
    QString p = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    return p.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("isql")) : p;
}

// The root must reach the server and its tools only, never this process (whose engine
// keeps the build's root); Firebird reads its configuration under the C locale only.
QProcessEnvironment childEnvironment(const QString& root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), QDir(root).filePath(QStringLiteral("lock")));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // A user or password set in the caller's shell would otherwise serve as the default for
    // Firebird's tools, and the other two could lead them to folders outside this root.
    for (const char* name : {"ISC_USER", "ISC_PASSWORD", "FIREBIRD_TMP", "FIREBIRD_MSG"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// Runs a program to its end and throws unless it exits normally with 0. Standard error is merged
// into the output, so the exception carries the tool's own message.
void runTool(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                const QByteArray& input)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        throw Error(QStringLiteral("%1 başlatılamadı: %2").arg(program, p.errorString()));
    p.write(input);
    // The end of input lets a tool that reads commands finish; with an empty input it keeps one
    // from waiting for more.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        throw Error(QStringLiteral("%1 bitmedi").arg(program));
    }
    const QString out = QString::fromLocal8Bit(p.readAll());
    // The exit status is tested as well because the exit code means nothing after a crash.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw Error(QStringLiteral("%1 başarısız (%2): %3").arg(program).arg(p.exitCode()).arg(out));
}

int freeLoopbackPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose a free one. It is free again once the probe closes, so the
    // number is a good guess and no reservation; start() tries again if it is lost.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw Error(QStringLiteral("Boş port bulunamadı: ") + probe.errorString());
    const int port = probe.serverPort();
    probe.close();
    return port;
}

// Whether process `pid` holds a listening TCP socket on `port`: another program may take
// the port between our probe and the server's bind, and Firebird then waits silently.
bool listensOn(qint64 pid, int port)
{
    // The kernel's table gives the port as four upper-case hex digits after the address, so port
    // 3050 is looked for as :0BEA.
    const std::string suffix = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0').toStdString();
    std::set<std::string> sockets;
    // Both tables are read, since a socket listening on IPv6 is listed only in the second even
    // when it takes IPv4 connections too.
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);   // header
        while (std::getline(in, line)) {
            const QList<QByteArray> f = QByteArray::fromStdString(line).simplified().split(' ');
            // sl local remote state ... inode: 0A is LISTEN
            if (f.size() > 9 && f[3] == "0A" && f[1].toStdString().ends_with(suffix))
                sockets.insert("socket:[" + f[9].toStdString() + "]");
        }
    }
    if (sockets.empty())
        return false;
    std::error_code ec;
    // A process's descriptors are links, and a socket's link reads socket:[inode], the form
    // collected above. With the error code, a folder that can't be opened gives an empty loop and
    // so false.
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code lec;
        const auto target = std::filesystem::read_symlink(fd.path(), lec);
        // A descriptor may close between the listing and the reading of its link, so a failed read
        // only skips that one.
        if (!lec && sockets.count(target.string()))
            return true;
    }
    return false;
}

bool acceptsConnection(int port)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, quint16(port));
    const bool ok = s.waitForConnected(1000);
    s.abort();
    return ok;
}

// Returns the last lines of a file, counted from byte offset `from`. If the file is now shorter
// than the offset, it is read from its beginning. A file that can't be opened gives an empty text,
// which logTail leaves out.
QString tailOf(const QString& path, qint64 from, int lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    if (from > 0 && from <= f.size())
        f.seek(from);
    QStringList all = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'));
    while (!all.isEmpty() && all.last().trimmed().isEmpty())
        all.removeLast();
    // Blank lines at the end are already gone, so they don't use up the count. With 50 lines left
    // and 40 wanted, the result starts at index 10.
    return all.mid(qMax(0, int(all.size()) - lines)).join(QLatin1Char('\n'));
}

// Doubles each quote, so a path such as /tmp/it's becomes '/tmp/it''s' and can't end the literal
// early.
QString sqlLiteral(QString s)
{
    return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Live servers of this process, so a failed test can show what they logged.
std::vector<FirebirdServer*>& liveServers()
{
    static std::vector<FirebirdServer*> servers;
    return servers;
}

// Prints the logs at the first failure of a test only; m_printed is reset when the next test
// starts, so ten failed expectations don't repeat them ten times.
class LogOnFailure : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { m_printed = false; }
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.failed() || m_printed)
            return;
        m_printed = true;
        for (const FirebirdServer* s : liveServers())
            std::fprintf(stderr, "--- Firebird server on port %d (%s) ---\n%s\n--- end ---\n", s->port(),
                         qPrintable(s->root()), qPrintable(s->logTail()));
    }
    bool m_printed = false;
};

FirebirdServer* g_shared = nullptr;
QString g_sharedError;
// Stays true after a failure and after the shared server is deleted, so shared() makes a single
// attempt per process.
bool g_sharedTried = false;

} // namespace

FirebirdServer::FirebirdServer() : m_dir(QDir(QDir::tempPath()).filePath(QStringLiteral("talvo-fbserver-XXXXXX")))
{
    static bool listening = false;
    if (!listening) {
        // One listener serves all servers, since it goes through the list; googletest takes
        // ownership of it.
        listening = true;
        ::testing::UnitTest::GetInstance()->listeners().Append(new LogOnFailure);
    }
    liveServers().push_back(this);
}

FirebirdServer::~FirebirdServer()
{
    // The server has to end before the members go, because its root lies in the temporary folder
    // m_dir.
    stop();
    std::erase(liveServers(), this);
}

QString FirebirdServer::unavailableReason()
{
    if (!QFileInfo(kServerProgram).isExecutable())
        return QStringLiteral("Firebird sunucusu yok (%1): firebird3.0-server kurulmalı").arg(kServerProgram);
    if (isqlProgram().isEmpty())
        return QStringLiteral("isql-fb yok: firebird3.0-utils kurulmalı");
    return {};
}

// Compared without regard to case; an unset CI counts as not required.
bool FirebirdServer::required()
{
    return qEnvironmentVariable("CI").compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

// Returns null when no server can be had, with the reason in sharedError(). Later calls give the
// same answer without trying again.
FirebirdServer* FirebirdServer::shared()
{
    if (!g_sharedTried) {
        g_sharedTried = true;
        g_sharedError = unavailableReason();
        if (g_sharedError.isEmpty()) {
            // The unique_ptr keeps ownership until start() has succeeded, so a server that fails
            // to start is destroyed and leaves the live list.
            auto server = std::make_unique<FirebirdServer>();
            try {
                server->start();
                g_shared = server.release();
                // while the application object still exists: QProcess needs it to stop
                qAddPostRoutine([] {
                    delete g_shared;
                    g_shared = nullptr;
                });
            } catch (const Error& e) {
                g_sharedError = e.message();
            }
        }
    }
    return g_shared;
}

// Has a meaning only after shared() has been called; before that it is empty.
QString FirebirdServer::sharedError()
{
    return g_sharedError;
}

// Makes everything a restart can reuse: the root folder, the base configuration, the password and
// the security database. It runs before the first launch, because the server needs SYSDBA to exist
// for the attachment that launch() tries.
void FirebirdServer::prepareRoot()
{
    if (!m_dir.isValid())
        throw Error(QStringLiteral("Geçici klasör açılamadı: ") + m_dir.errorString());
    m_root = QDir(m_dir.path()).filePath(QStringLiteral("root"));
    const QProcessEnvironment env = childEnvironment(m_root);
    runTool(QStringLiteral("/bin/bash"), {QStringLiteral(TALVO_SOURCE_DIR "/scripts/fbroot.sh"), m_root}, env, {});
    QFile conf(QDir(m_root).filePath(QStringLiteral("firebird.conf")));
    if (!conf.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("firebird.conf okunamadı: ") + conf.fileName());
    // Kept as the script left it, so that writeConfig can build the file afresh for each port.
    m_baseConfig = QString::fromUtf8(conf.readAll());

    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    m_password.clear();
    // sizeof counts the closing zero byte and bounded() excludes its upper limit, so the index
    // stays on the 57 characters. None of them is a quote.
    for (int i = 0; i < 20; ++i)
        m_password += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);

    // The security database through the embedded engine of a child that sees the root;
    // the password goes on standard input, never on a command line.
    const QString secDb = QDir(m_root).filePath(QStringLiteral("security3.fdb"));
    const QString script = QStringLiteral("CREATE DATABASE %1;\n"
                                          "CREATE OR ALTER USER SYSDBA PASSWORD %2 USING PLUGIN Srp;\n"
                                          "COMMIT;\n")
                               .arg(sqlLiteral(secDb), sqlLiteral(m_password));
    // With -b isql stops at the first failing statement and reports it in its exit code, which
    // runTool turns into an exception.
    runTool(isqlProgram(), {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-user"), QStringLiteral("SYSDBA")},
            env, script.toUtf8());
}

void FirebirdServer::writeConfig()
{
    QFile conf(QDir(m_root).filePath(QStringLiteral("firebird.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(QStringLiteral("firebird.conf yazılamadı: ") + conf.fileName());
    // Starts again from the base text, so a second attempt replaces the port and doesn't add
    // another RemoteServicePort line. Srp matches the plugin that SYSDBA was created with.
    conf.write(m_baseConfig.toUtf8());
    conf.write(QStringLiteral("RemoteServicePort = %1\n"
                              "AuthServer = Srp\n"
                              "UserManager = Srp\n"
                              "WireCrypt = Enabled\n")
                   .arg(m_port)
                   .toUtf8());
}

void FirebirdServer::start()
{
    if (isRunning())
        return;
    // A port is set only after prepareRoot has succeeded, so a nonzero one means that the root can
    // be used again. Keeping the port leaves connection parameters handed out earlier valid.
    const bool restart = m_port != 0;
    if (!restart)
        prepareRoot();
    for (int attempt = 1;; ++attempt) {
        if (!restart) {
            m_port = freeLoopbackPort();
            writeConfig();
        }
        QString why;
        if (launch(&why))
            return;
        // A first start gets three attempts, each with a new port. A restart gets one, because its
        // port is fixed. An exception from launch(), when the program can't even be started, isn't
        // retried.
        if (restart || attempt == 3)
            throw Error(why + QLatin1Char('\n') + logTail());
    }
}

// Returns false with the reason in `why` when this attempt failed and the server has ended or been
// killed.
bool FirebirdServer::launch(QString* why)
{
    const QString out = QDir(m_root).filePath(QStringLiteral("server.out"));
    // Taken before the start, so logTail can pass over older entries of this shared log; a file
    // that doesn't exist counts as 0.
    m_systemLogStart = QFileInfo(kSystemLog).size();
    m_process.setProgram(kServerProgram);
    m_process.setArguments({});
    m_process.setProcessEnvironment(childEnvironment(m_root));
    m_process.setWorkingDirectory(m_root);
    m_process.setStandardInputFile(QProcess::nullDevice());
    // Appending keeps the output of earlier attempts and of the time before a restart.
    m_process.setStandardOutputFile(out, QIODevice::Append);
    m_process.setStandardErrorFile(out, QIODevice::Append);
    // a test program that dies must not leave its server behind
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start();
    if (!m_process.waitForStarted(10000))
        throw Error(QStringLiteral("Firebird sunucusu başlatılamadı: ") + m_process.errorString());
    const qint64 pid = m_process.processId();

    // Ready when the port is ours, accepts a connection and a real attachment works: the
    // server listens before it has checked its security database and armed its shutdown.
    const ConnectionParams probe = paramsFor(QDir(m_root).filePath(QStringLiteral("security3.fdb")));
    QString lastError;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        // also notices a server that ended at once
        if (m_process.waitForFinished(20)) {
            *why = QStringLiteral("Firebird sunucusu kapandı (çıkış kodu %1)").arg(m_process.exitCode());
            return false;
        }
        if (!listensOn(pid, m_port)) {
            // For the first 3 seconds a missing listener is taken as a server still starting.
            // After that, a port that answers though our process doesn't hold it belongs to
            // another program, and waiting longer is no use.
            if (clock.elapsed() > 3000 && acceptsConnection(m_port)) {
                *why = QStringLiteral("Port %1 başka bir programda").arg(m_port);
                kill();
                return false;
            }
            continue;
        }
        if (!acceptsConnection(m_port))
            continue;
        try {
            DbConnection conn(QStringLiteral("server-probe"));
            conn.open(probe);
            return true;
        } catch (const DbError& e) {
            // Not final, as the server may still be starting; the last message goes into the
            // timeout text.
            lastError = e.message();
        }
    }
    *why = QStringLiteral("Firebird sunucusu 15 sn içinde hazır olmadı (port %1): %2").arg(m_port).arg(lastError);
    kill();
    return false;
}

// Asks first and forces later, so it can block for up to 15 seconds. It does nothing when the
// process isn't running, so calling it twice is fine.
void FirebirdServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Firebird 3 sometimes loses its SIGTERM handling at start (its shutdown thread ends
    // before it is armed); such a server only goes with SIGKILL.
    m_process.terminate();   // SIGTERM to our own child only
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

// For launches that failed: goes straight to SIGKILL and spares the 10 seconds stop() allows for
// an orderly end.
void FirebirdServer::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

bool FirebirdServer::isRunning() const
{
    // A process that is still starting counts as running too.
    return m_process.state() != QProcess::NotRunning;
}

// The password and port exist only after start(). The path is made absolute here because the
// server works in its own root folder, not in the caller's.
ConnectionParams FirebirdServer::paramsFor(const QString& file) const
{
    ConnectionParams p;
    p.server = QStringLiteral("127.0.0.1/%1").arg(m_port);
    p.database = QFileInfo(file).absoluteFilePath();
    p.user = QStringLiteral("SYSDBA");
    p.password = m_password;
    return p;
}

QString FirebirdServer::logTail(int lines) const
{
    QStringList parts;
    const auto add = [&](const QString& title, const QString& text) {
        if (!text.isEmpty())
            parts << QStringLiteral("[%1]\n").arg(title) + text;
    };
    add(QStringLiteral("server.out"), tailOf(QDir(m_root).filePath(QStringLiteral("server.out")), 0, lines));
    add(QStringLiteral("firebird.log"), tailOf(QDir(m_root).filePath(QStringLiteral("firebird.log")), 0, lines));
    // The last argument differs from the two logs above: this file starts at the size noted by
    // launch(), the others at 0.
    if (m_systemLogStart >= 0)
        add(kSystemLog + QStringLiteral(" since start; other programs write there too"),
            tailOf(kSystemLog, m_systemLogStart, lines));
    return parts.isEmpty() ? QStringLiteral("(nothing logged)") : parts.join(QLatin1Char('\n'));
}

} // namespace talvo::testing
