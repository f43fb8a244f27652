#include "platform/testing/FtpFake.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace talvo::testing {

namespace {

// A passive-mode listener on 127.0.0.1; -1 when it cannot be made.
int listenPassive(int& port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 1) != 0
        || ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (s >= 0)
            ::close(s);
        return -1;
    }
    port = ntohs(a.sin_port);
    return s;
}

int acceptWithin(int listener, int ms)
{
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return -1;
    return ::accept(listener, nullptr, nullptr);
}

QByteArray readAll(int fd)
{
    QByteArray out;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0)
            break;
        char tmp[16384];
        const ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
        if (n <= 0)
            break;
        out.append(tmp, n);
    }
    return out;
}

} // namespace

FakeFtp::FakeFtp(QByteArray user, QByteArray password, QStringList folders)
    : m_user(std::move(user)), m_password(std::move(password)), m_folders(std::move(folders)),
      m_server([this](int fd) { serve(fd); })
{
    m_folders << QStringLiteral("/");
}

QMap<QString, QByteArray> FakeFtp::files() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_files;
}

QStringList FakeFtp::commands() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_commands;
}

QString FakeFtp::resolve(const QString& cwd, const QString& path) const
{
    QString p = path.startsWith(u'/') ? path : (cwd.endsWith(u'/') ? cwd : cwd + u'/') + path;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p;
}

void FakeFtp::serve(int fd)
{
    using S = LoopbackServer;
    QByteArray buf;
    QString cwd = QStringLiteral("/");
    QByteArray user;
    bool loggedIn = false;
    int passive = -1;
    auto closePassive = [&] {
        if (passive >= 0)
            ::close(passive);
        passive = -1;
    };
    S::send(fd, "220 fake FTP\r\n");
    while (auto line = S::readLine(fd, buf)) {
        const qsizetype sp = line->indexOf(' ');
        const QByteArray cmd = (sp < 0 ? *line : line->left(sp)).toUpper();
        const QString arg = sp < 0 ? QString() : QString::fromUtf8(line->mid(sp + 1));
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_commands << (cmd == "PASS" ? QStringLiteral("PASS ***") : QString::fromUtf8(*line));
        }
        if (cmd == "USER") {
            user = arg.toUtf8();
            S::send(fd, "331 Password required\r\n");
        } else if (cmd == "PASS") {
            loggedIn = user == m_user && arg.toUtf8() == m_password;
            if (loggedIn)
                ++m_logins;
            S::send(fd, loggedIn ? "230 Logged in\r\n" : "530 Login incorrect\r\n");
        } else if (cmd == "QUIT") {
            S::send(fd, "221 Bye\r\n");
            break;
        } else if (cmd == "AUTH") {
            S::send(fd, "504 Security mechanism not implemented\r\n");
        } else if (!loggedIn) {
            S::send(fd, "530 Not logged in\r\n");
        } else if (cmd == "PWD") {
            S::send(fd, "257 \"" + cwd.toUtf8() + "\"\r\n");
        } else if (cmd == "CWD") {
            const QString to = resolve(cwd, arg);
            if (m_folders.contains(to)) {
                cwd = to;
                S::send(fd, "250 OK\r\n");
            } else {
                S::send(fd, "550 No such folder\r\n");
            }
        } else if (cmd == "TYPE") {
            S::send(fd, "200 OK\r\n");
        } else if (cmd == "EPSV" || cmd == "PASV") {
            closePassive();
            int port = 0;
            passive = listenPassive(port);
            if (passive < 0)
                S::send(fd, "425 No data connection\r\n");
            else if (cmd == "EPSV")
                S::send(fd, "229 Entering Extended Passive Mode (|||" + QByteArray::number(port) + "|)\r\n");
            else
                S::send(fd, "227 Entering Passive Mode (127,0,0,1," + QByteArray::number(port / 256) + ','
                                + QByteArray::number(port % 256) + ")\r\n");
        } else if (cmd == "STOR") {
            if (m_refuseStore) {
                closePassive();
                S::send(fd, "553 Not allowed\r\n");
                continue;
            }
            if (passive < 0) {
                S::send(fd, "425 Use PASV first\r\n");
                continue;
            }
            S::send(fd, "150 Ok to send data\r\n");
            const int data = acceptWithin(passive, 10000);
            closePassive();
            if (data < 0) {
                S::send(fd, "425 No data connection\r\n");
                continue;
            }
            const QByteArray content = readAll(data);
            ::close(data);
            {
                std::lock_guard<std::mutex> g(m_mutex);
                m_files.insert(resolve(cwd, arg), content);
            }
            S::send(fd, "226 Transfer complete\r\n");
        } else if (cmd == "DELE") {
            std::lock_guard<std::mutex> g(m_mutex);
            S::send(fd, m_files.remove(resolve(cwd, arg)) ? "250 Deleted\r\n" : "550 No such file\r\n");
        } else {
            S::send(fd, "502 Not implemented\r\n");
        }
    }
    closePassive();
}

} // namespace talvo::testing
