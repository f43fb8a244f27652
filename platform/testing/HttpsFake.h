#pragma once
// A small HTTPS/1.1 server on 127.0.0.1 for tests: a self-signed certificate for 127.0.0.1
// made at start (its PEM file for the client to trust), one request per connection, answered
// by a handler; it keeps what it received.
#include "platform/testing/HttpFake.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

typedef struct ssl_ctx_st SSL_CTX;

namespace talvo::testing {

// A TLS server context with a fresh certificate for 127.0.0.1 signed by its own key; the
// certificate is written to `pemFile` (PEM) for the client to trust.
SSL_CTX* makeLoopbackTlsContext(const QString& pemFile);

class FakeHttps {
public:
    explicit FakeHttps(FakeHttp::Handler handler);
    ~FakeHttps();
    int port() const { return m_server->port(); }
    // The certificate (PEM) a client must trust to reach the server.
    QString caFile() const { return m_caFile; }
    QList<FakeHttp::Request> requests() const;

private:
    void serve(int fd);

    FakeHttp::Handler m_handler;
    QTemporaryDir m_dir;
    QString m_caFile;
    SSL_CTX* m_ctx = nullptr;
    mutable std::mutex m_mutex;
    QList<FakeHttp::Request> m_requests;
    std::unique_ptr<LoopbackServer> m_server;   // made last, stopped first
};

} // namespace talvo::testing
