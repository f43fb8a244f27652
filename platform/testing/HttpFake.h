#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: one request per connection, answered by
// a handler; it keeps what it received.
#include "platform/testing/SmtpFake.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <mutex>

namespace talvo::testing {

class FakeHttp {
public:
    struct Request {
        QByteArray method;
        QByteArray path;   // as sent, still percent-encoded
        QByteArray body;
        QList<QByteArray> headers;   // "Name: value" lines as received
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QByteArray> headers;   // "Name: value" lines sent before Content-Length
    };
    using Handler = std::function<Response(const Request&)>;

    explicit FakeHttp(Handler handler);
    int port() const { return m_server.port(); }
    QList<Request> requests() const;

private:
    void serve(int fd);

    Handler m_handler;
    mutable std::mutex m_mutex;
    QList<Request> m_requests;
    LoopbackServer m_server;   // last: stopped before the members it uses go
};

} // namespace talvo::testing
