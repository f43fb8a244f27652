#pragma once
// A private Firebird server on loopback for tests: its own root, port, security database
// and a SYSDBA password made at start. The system's service, configuration and security
// database are never used; only the process started here is ever stopped.
#include "platform/Database.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvo::testing {

class FirebirdServer {
public:
    FirebirdServer();
    ~FirebirdServer();   // stops the server
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // Why no server can run on this machine; empty when the server program is there.
    static QString unavailableReason();
    // Under CI a missing server is a failure, not a skip.
    static bool required();

    // One server per test program, started on first use and stopped when the application
    // object goes. nullptr when it could not start; sharedError() says why.
    static FirebirdServer* shared();
    static QString sharedError();

    // Starts the server (again on the same port after stop() or kill()); throws Error.
    void start();
    // SIGTERM, then SIGKILL when it has not ended within 10 s.
    void stop();
    // SIGKILL at once: a server that died under its clients.
    void kill();
    bool isRunning() const;

    int port() const { return m_port; }
    const QString& root() const { return m_root; }
    // SYSDBA over TCP/IP to this server for a database file.
    ConnectionParams paramsFor(const QString& file) const;
    // The end of what the server wrote, for the report of a failed test.
    QString logTail(int lines = 40) const;

private:
    void prepareRoot();
    void writeConfig();
    bool launch(QString* why);   // false: the port was taken by another program

    QTemporaryDir m_dir;
    QString m_root;
    QString m_baseConfig;
    QString m_password;
    int m_port = 0;
    qint64 m_systemLogStart = -1;
    QProcess m_process;
};

} // namespace talvo::testing

// In SetUp or a test body: skips the test (fails it under CI) when no server can run here.
#define TALVO_REQUIRE_FIREBIRD_SERVER()                                                        \
    do {                                                                                       \
        const QString talvoWhy_ = ::talvo::testing::FirebirdServer::unavailableReason();       \
        if (!talvoWhy_.isEmpty()) {                                                            \
            if (::talvo::testing::FirebirdServer::required())                                  \
                FAIL() << qPrintable(talvoWhy_);                                               \
            GTEST_SKIP() << qPrintable(talvoWhy_);                                             \
        }                                                                                      \
    } while (0)
