#include "platform/testing/FtpFake.h"

#include "platform/testing/HttpsFake.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <utility>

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

// A socket, plain or upgraded to TLS.
class Channel {
public:
    explicit Channel(int fd) : m_fd(fd) {}
    ~Channel()
    {
        if (m_ssl) {
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    bool secure() const { return m_ssl != nullptr; }
    // The server side of the handshake; false when the client gave up.
    bool startTls(SSL_CTX* ctx)
    {
        // OpenSSL writes with plain write(): a client that already left must not end the tests
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        m_ssl = SSL_new(ctx);
        SSL_set_fd(m_ssl, m_fd);
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, 10000) > 0 && SSL_accept(m_ssl) > 0;
    }
    std::optional<QByteArray> readLine()
    {
        if (!m_ssl)
            return LoopbackServer::readLine(m_fd, m_buf);
        for (;;) {
            const qsizetype i = m_buf.indexOf("\r\n");
            if (i >= 0) {
                const QByteArray line = m_buf.left(i);
                m_buf.remove(0, i + 2);
                return line;
            }
            if (!readMore())
                return std::nullopt;
        }
    }
    void send(const QByteArray& s)
    {
        if (m_ssl)
            SSL_write(m_ssl, s.constData(), int(s.size()));
        else
            LoopbackServer::send(m_fd, s);
    }
    // Everything up to the peer's close.
    QByteArray readAll()
    {
        while (readMore()) {
        }
        return std::exchange(m_buf, {});
    }

private:
    bool readMore()
    {
        char tmp[16384];
        if (!m_ssl || SSL_pending(m_ssl) == 0) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0)
                return false;
        }
        const long n = m_ssl ? long(SSL_read(m_ssl, tmp, sizeof tmp)) : long(::recv(m_fd, tmp, sizeof tmp, 0));
        if (n <= 0)
            return false;
        m_buf.append(tmp, qsizetype(n));
        return true;
    }

    int m_fd;
    SSL* m_ssl = nullptr;
    QByteArray m_buf;
};

} // namespace

void FakeFtp::CtxFree::operator()(SSL_CTX* c) const
{
    SSL_CTX_free(c);
}

FakeFtp::FakeFtp(QByteArray user, QByteArray password, QStringList folders, Tls tls)
    : m_user(std::move(user)), m_password(std::move(password)), m_folders(std::move(folders)),
      m_caFile(tls == Tls::Explicit ? m_dir.filePath(QStringLiteral("ca.pem")) : QString()),
      m_ctx(tls == Tls::Explicit ? makeLoopbackTlsContext(m_caFile) : nullptr), m_server([this](int fd) { serve(fd); })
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

QStringList FakeFtp::clearCommands() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_clearCommands;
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
    Channel ctl(fd);
    bool protectData = false;
    QString cwd = QStringLiteral("/");
    QByteArray user;
    bool loggedIn = false;
    int passive = -1;
    auto closePassive = [&] {
        if (passive >= 0)
            ::close(passive);
        passive = -1;
    };
    ctl.send("220 fake FTP\r\n");
    while (auto line = ctl.readLine()) {
        const qsizetype sp = line->indexOf(' ');
        const QByteArray cmd = (sp < 0 ? *line : line->left(sp)).toUpper();
        const QString arg = sp < 0 ? QString() : QString::fromUtf8(line->mid(sp + 1));
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_commands << (cmd == "PASS" ? QStringLiteral("PASS ***") : QString::fromUtf8(*line));
            if (!ctl.secure())
                m_clearCommands << m_commands.last();
        }
        if (cmd == "USER") {
            user = arg.toUtf8();
            ctl.send("331 Password required\r\n");
        } else if (cmd == "PASS") {
            loggedIn = user == m_user && arg.toUtf8() == m_password;
            if (loggedIn)
                ++m_logins;
            ctl.send(loggedIn ? "230 Logged in\r\n" : "530 Login incorrect\r\n");
        } else if (cmd == "QUIT") {
            ctl.send("221 Bye\r\n");
            break;
        } else if (cmd == "AUTH" && m_ctx && !ctl.secure() && (arg == u"TLS" || arg == u"SSL")) {
            ctl.send("234 Proceed with negotiation\r\n");
            if (!ctl.startTls(m_ctx.get()))
                break;
        } else if (cmd == "AUTH") {
            ctl.send("504 Security mechanism not implemented\r\n");
        } else if (cmd == "PBSZ" && ctl.secure()) {
            ctl.send("200 PBSZ=0\r\n");
        } else if (cmd == "PROT" && ctl.secure() && (arg == u"P" || arg == u"C")) {
            protectData = arg == u"P";
            ctl.send("200 Protection level set\r\n");
        } else if (!loggedIn) {
            ctl.send("530 Not logged in\r\n");
        } else if (cmd == "PWD") {
            ctl.send("257 \"" + cwd.toUtf8() + "\"\r\n");
        } else if (cmd == "CWD") {
            const QString to = resolve(cwd, arg);
            if (m_folders.contains(to)) {
                cwd = to;
                ctl.send("250 OK\r\n");
            } else {
                ctl.send("550 No such folder\r\n");
            }
        } else if (cmd == "TYPE") {
            ctl.send("200 OK\r\n");
        } else if (cmd == "EPSV" || cmd == "PASV") {
            closePassive();
            int port = 0;
            passive = listenPassive(port);
            if (passive < 0)
                ctl.send("425 No data connection\r\n");
            else if (cmd == "EPSV")
                ctl.send("229 Entering Extended Passive Mode (|||" + QByteArray::number(port) + "|)\r\n");
            else
                ctl.send("227 Entering Passive Mode (127,0,0,1," + QByteArray::number(port / 256) + ','
                                + QByteArray::number(port % 256) + ")\r\n");
        } else if (cmd == "STOR") {
            if (m_refuseStore) {
                closePassive();
                ctl.send("553 Not allowed\r\n");
                continue;
            }
            if (m_ctx && !protectData) {
                closePassive();
                ctl.send("521 Data connections must be encrypted\r\n");
                continue;
            }
            if (passive < 0) {
                ctl.send("425 Use PASV first\r\n");
                continue;
            }
            ctl.send("150 Ok to send data\r\n");
            const int data = acceptWithin(passive, 10000);
            closePassive();
            if (data < 0) {
                ctl.send("425 No data connection\r\n");
                continue;
            }
            QByteArray content;
            bool received = true;
            {
                Channel channel(data);
                received = !protectData || channel.startTls(m_ctx.get());
                if (received)
                    content = channel.readAll();
            }
            ::close(data);
            if (!received) {
                ctl.send("425 TLS negotiation failed\r\n");
                continue;
            }
            {
                std::lock_guard<std::mutex> g(m_mutex);
                m_files.insert(resolve(cwd, arg), content);
            }
            ctl.send("226 Transfer complete\r\n");
        } else if (cmd == "DELE") {
            std::lock_guard<std::mutex> g(m_mutex);
            ctl.send(m_files.remove(resolve(cwd, arg)) ? "250 Deleted\r\n" : "550 No such file\r\n");
        } else {
            ctl.send("502 Not implemented\r\n");
        }
    }
    closePassive();
}

} // namespace talvo::testing
