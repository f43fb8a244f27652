#include "platform/testing/SmtpFake.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace talvo::testing {

LoopbackServer::LoopbackServer(std::function<void(int)> serve) : m_serve(std::move(serve))
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_listen, 4) != 0
        || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return;   // port() stays 0
    m_port = ntohs(a.sin_port);
    m_thread = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listen >= 0)
        ::close(m_listen);
}

std::optional<QByteArray> LoopbackServer::readLine(int fd, QByteArray& buf)
{
    for (;;) {
        const qsizetype i = buf.indexOf("\r\n");
        if (i >= 0) {
            const QByteArray line = buf.left(i);
            buf.remove(0, i + 2);
            return line;
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0)
            return std::nullopt;
        char tmp[4096];
        const ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
        if (n <= 0)
            return std::nullopt;
        buf.append(tmp, n);
    }
}

void LoopbackServer::send(int fd, const QByteArray& s)
{
    ::send(fd, s.constData(), size_t(s.size()), MSG_NOSIGNAL);
}

void LoopbackServer::run()
{
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            continue;
        m_serve(fd);
        ::close(fd);
    }
}

FakeSmtp::FakeSmtp() : m_server([this](int fd) { serve(fd); }) {}

QList<FakeSmtp::Mail> FakeSmtp::mails() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_mails;
}

void FakeSmtp::serve(int fd)
{
    using S = LoopbackServer;
    auto b64 = [](const QByteArray& s) { return QByteArray::fromBase64(s.trimmed()); };
    QByteArray buf;
    Mail cur;
    S::send(fd, "220 fake ESMTP\r\n");
    while (auto line = S::readLine(fd, buf)) {
        const QByteArray up = line->toUpper();
        if (up.startsWith("EHLO")) {
            S::send(fd, "250-fake\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n");
        } else if (up.startsWith("HELO") || up.startsWith("RSET") || up.startsWith("NOOP")) {
            S::send(fd, "250 OK\r\n");
        } else if (up.startsWith("AUTH PLAIN")) {
            QByteArray resp = line->mid(10).trimmed();
            if (resp.isEmpty()) {
                S::send(fd, "334 \r\n");
                resp = S::readLine(fd, buf).value_or(QByteArray());
            }
            const QList<QByteArray> parts = b64(resp).split('\0');
            cur.user = parts.value(1);
            cur.pass = parts.value(2);
            S::send(fd, "235 OK\r\n");
        } else if (up.startsWith("AUTH LOGIN")) {
            QByteArray u = line->mid(10).trimmed();
            if (u.isEmpty()) {
                S::send(fd, "334 VXNlcm5hbWU6\r\n");
                u = S::readLine(fd, buf).value_or(QByteArray());
            }
            S::send(fd, "334 UGFzc3dvcmQ6\r\n");
            cur.user = b64(u);
            cur.pass = b64(S::readLine(fd, buf).value_or(QByteArray()));
            S::send(fd, "235 OK\r\n");
        } else if (up.startsWith("MAIL FROM:")) {
            cur.from = line->mid(10).trimmed();
            S::send(fd, "250 OK\r\n");
        } else if (up.startsWith("RCPT TO:")) {
            if (m_reject == Reject::Recipient) {
                S::send(fd, "550 No such user\r\n");
            } else {
                cur.rcpt << line->mid(8).trimmed();
                S::send(fd, "250 OK\r\n");
            }
        } else if (up == "DATA") {
            S::send(fd, "354 Go ahead\r\n");
            QByteArray data;
            while (auto l = S::readLine(fd, buf)) {
                if (*l == ".")
                    break;
                data += (l->startsWith("..") ? l->mid(1) : *l) + "\r\n";
            }
            if (m_reject == Reject::Data) {
                S::send(fd, "554 Rejected\r\n");
            } else {
                cur.data = data;
                {
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_mails << cur;
                }
                S::send(fd, "250 Queued\r\n");
            }
            cur = Mail{};
        } else if (up == "QUIT") {
            S::send(fd, "221 Bye\r\n");
            return;
        } else {
            S::send(fd, "502 Unknown\r\n");
        }
    }
}

} // namespace talvo::testing
