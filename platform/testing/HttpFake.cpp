#include "platform/testing/HttpFake.h"

#include <poll.h>
#include <sys/socket.h>

namespace talvo::testing {

FakeHttp::FakeHttp(Handler handler) : m_handler(std::move(handler)), m_server([this](int fd) { serve(fd); }) {}

QList<FakeHttp::Request> FakeHttp::requests() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_requests;
}

void FakeHttp::serve(int fd)
{
    using S = LoopbackServer;
    QByteArray buf;
    const auto first = S::readLine(fd, buf);
    if (!first)
        return;
    const QList<QByteArray> parts = first->split(' ');
    Request r{parts.value(0), parts.value(1), {}, {}};
    qsizetype length = 0;
    while (auto line = S::readLine(fd, buf)) {
        if (line->isEmpty())
            break;
        r.headers << *line;
        if (line->toLower().startsWith("content-length:"))
            length = line->mid(15).trimmed().toLongLong();
    }
    while (buf.size() < length) {
        pollfd p{fd, POLLIN, 0};
        char tmp[4096];
        if (::poll(&p, 1, 10000) <= 0)
            break;
        const ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
        if (n <= 0)
            break;
        buf.append(tmp, n);
    }
    r.body = buf.left(length);
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_requests << r;
    }
    const Response resp = m_handler ? m_handler(r) : Response{404, {}};
    // the handler's own headers, and JSON unless it names another type
    QByteArray head;
    bool type = false;
    for (const QByteArray& h : resp.headers) {
        head += h + "\r\n";
        type = type || h.toLower().startsWith("content-type:");
    }
    if (!type)
        head += "Content-Type: application/json\r\n";
    S::send(fd, "HTTP/1.1 " + QByteArray::number(resp.status) + " X\r\n" + head + "Content-Length: "
                    + QByteArray::number(resp.body.size()) + "\r\nConnection: close\r\n\r\n" + resp.body);
}

} // namespace talvo::testing
