#pragma once
// A small FTP server on 127.0.0.1 for tests: one account, a set of folders, passive
// transfers (EPSV and PASV), STOR and DELE. No TLS: AUTH is refused.
#include "platform/testing/SmtpFake.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

namespace talvo::testing {

class FakeFtp {
public:
    // `folders`: the folders that exist besides "/".
    FakeFtp(QByteArray user, QByteArray password, QStringList folders);
    int port() const { return m_server.port(); }
    // Stored files by full path ("/firmayedekler/a.gz").
    QMap<QString, QByteArray> files() const;
    int logins() const { return m_logins; }          // accepted logins
    // Every STOR is answered "553" and nothing is stored.
    void setRefuseStore(bool refuse) { m_refuseStore = refuse; }
    QStringList commands() const;                    // every command received, passwords hidden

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
    LoopbackServer m_server;   // last: stopped before the members it uses go
};

} // namespace talvo::testing
