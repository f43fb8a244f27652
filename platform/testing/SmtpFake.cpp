#include "platform/testing/SmtpFake.h"

#include <QRegularExpression>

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

namespace {


// A header value as a reader sees it: encoded words (the blanks between them dropped) or text.
QString decodeHeader(const QByteArray& v)
{
    static const QRegularExpression words(QStringLiteral("^(\\s*=\\?UTF-8\\?B\\?[^?]*\\?=)+\\s*$"));
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="));
    const QString text = QString::fromLatin1(v);
    if (!words.match(text).hasMatch())
        return QString::fromUtf8(v);
    QString out;
    for (auto it = word.globalMatch(text); it.hasNext();)
        out += QString::fromUtf8(QByteArray::fromBase64(it.next().captured(1).toLatin1()));
    return out;
}

// A parameter of a MIME header: its RFC 2231 numbered parts when there are any, else the
// quoted value; empty when it is missing.
QString parameter(const QByteArray& heads, const QString& name)
{
    const QString text = QString::fromLatin1(heads);
    const QRegularExpression parts(name + QStringLiteral("\\*(\\d+)\\*=([^;\\s]+)"));
    QMap<int, QString> numbered;
    for (auto it = parts.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        numbered.insert(m.captured(1).toInt(), m.captured(2));
    }
    if (!numbered.isEmpty()) {
        QString joined = numbered.values().join(QString());
        if (joined.startsWith(QStringLiteral("UTF-8''")))
            joined = joined.mid(7);
        return QString::fromUtf8(QByteArray::fromPercentEncoding(joined.toLatin1()));
    }
    const QRegularExpression quoted(QStringLiteral("(?:^|[;\\s])") + name + QStringLiteral("=\"([^\"]*)\""));
    const auto m = quoted.match(text);
    return m.hasMatch() ? decodeHeader(m.captured(1).toLatin1()) : QString();
}

// Folded header lines joined again.
QByteArray unfolded(QByteArray heads)
{
    return heads.replace("\r\n ", " ").replace("\r\n\t", " ");
}

} // namespace

MimeIleti mimeCoz(const QByteArray& data)
{
    MimeIleti p;
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    QByteArray boundary;
    for (const QByteArray& h : unfolded(data.left(headEnd)).split('\n')) {
        const QByteArray line = h.trimmed();
        if (line.startsWith("Subject: "))
            p.subject = decodeHeader(line.mid(9));
        else if (line.startsWith("To: "))
            p.to = QString::fromUtf8(line.mid(4));
        else if (line.startsWith("Content-Type: multipart/mixed; boundary=\""))
            boundary = line.mid(41).chopped(1);
    }
    QList<QByteArray> parts;
    const QByteArray sep = "--" + boundary;
    for (qsizetype from = headEnd;;) {
        const qsizetype at = data.indexOf(sep, from);
        parts << data.mid(from, at < 0 ? -1 : at - from);
        if (at < 0)
            break;
        from = at + sep.size();
    }
    for (const QByteArray& part : parts) {
        const qsizetype e = part.indexOf("\r\n\r\n");
        if (e < 0)
            continue;
        const QByteArray heads = unfolded(part.left(e));
        const QByteArray body = QByteArray::fromBase64(part.mid(e + 4).replace("\r\n", ""));
        const QString file = parameter(heads, QStringLiteral("filename"));
        if (!file.isEmpty()) {
            p.attachments.insert(file, body);
            p.names << parameter(heads, QStringLiteral("name"));
        } else if (heads.contains("text/html"))
            p.html = QString::fromUtf8(body);
    }
    return p;
}


} // namespace talvo::testing
