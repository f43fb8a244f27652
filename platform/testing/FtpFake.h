#pragma once
// A small FTP server on 127.0.0.1 for tests: one account, a set of folders, passive
// transfers (EPSV and PASV), STOR and DELE. Plain by default (AUTH is refused); with
// Tls::Explicit it takes "AUTH TLS" (a self-signed certificate, its PEM in caFile()),
// PBSZ 0 and PROT P, and then stores only over TLS data connections.
#include "platform/testing/SmtpFake.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>

typedef struct ssl_ctx_st SSL_CTX;

namespace talvo::testing {

class FakeFtp {
public:
    enum class Tls { None, Explicit };
    // `folders`: the folders that exist besides "/".
    FakeFtp(QByteArray user, QByteArray password, QStringList folders, Tls tls = Tls::None);
    int port() const { return m_server.port(); }
    // Stored files by full path ("/firmayedekler/a.gz").
    QMap<QString, QByteArray> files() const;
    int logins() const { return m_logins; }          // accepted logins
    // Every STOR is answered "553" and nothing is stored.
    void setRefuseStore(bool refuse) { m_refuseStore = refuse; }
    QStringList commands() const;                    // every command received, passwords hidden
    QStringList clearCommands() const;               // those received before the channel turned TLS
    // The certificate (PEM) a client must trust; empty without TLS.
    QString caFile() const { return m_caFile; }

private:
    void serve(int fd);
    QString resolve(const QString& cwd, const QString& path) const;

    QByteArray m_user, m_password;
    QStringList m_folders;
    mutable std::mutex m_mutex;
    QMap<QString, QByteArray> m_files;
    QStringList m_commands;
    std::atomic<int> m_logins{0};
    std::atomic<bool> m_refuseStore{false};
    QStringList m_clearCommands;
    QTemporaryDir m_dir;
    QString m_caFile;
    struct CtxFree {
        void operator()(SSL_CTX* c) const;
    };
    std::unique_ptr<SSL_CTX, CtxFree> m_ctx;
    LoopbackServer m_server;   // last: stopped before the members it uses go
};

} // namespace talvo::testing
