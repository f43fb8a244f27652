#pragma once
// Small servers on 127.0.0.1 for tests that talk to outside services: a listening socket
// that serves one connection at a time, and a plain SMTP responder on top of it.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace talvo::testing {

// A listening socket on 127.0.0.1 that hands each connection to `serve` on its own thread,
// one connection at a time, until the object goes.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(int)> serve);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    int port() const { return m_port; }

    // A line ending in CRLF, without it; empty optional when the peer closed or stayed
    // silent for 10 seconds.
    static std::optional<QByteArray> readLine(int fd, QByteArray& buf);
    static void send(int fd, const QByteArray& s);

private:
    void run();

    std::function<void(int)> m_serve;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// A minimal SMTP responder (plain, with AUTH PLAIN and LOGIN) that keeps what it received.
// Only a message it answered with 250 after DATA is kept.
class FakeSmtp {
public:
    enum class Reject { None, Recipient, Data };
    struct Mail {
        QByteArray from;
        QList<QByteArray> rcpt;
        QByteArray data;   // the message as received, dot-stuffing undone
        QByteArray user, pass;
    };

    FakeSmtp();
    int port() const { return m_server.port(); }
    void setReject(Reject r) { m_reject = r; }
    QList<Mail> mails() const;

private:
    void serve(int fd);

    std::atomic<Reject> m_reject{Reject::None};
    mutable std::mutex m_mutex;
    QList<Mail> m_mails;
    LoopbackServer m_server;   // last: stopped before the members it uses go
};

// The parts of a received MIME message.
struct MimeIleti {
    QString subject, to;
    QString html;
    QMap<QString, QByteArray> attachments;   // file name -> content
    QStringList names;                       // the Content-Type names of the attachments
};
MimeIleti mimeCoz(const QByteArray& data);

} // namespace talvo::testing
