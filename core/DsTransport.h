#pragma once
// The wire under the application-server client: a transport prepares one command per
// server method and runs it with positional arguments. The HTTP transport follows the
// server's REST convention; the in-process fake answers from handlers for unit tests.
#include "platform/Errors.h"

#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace talvo {

// Object values of the server interface: an absent list travels as null.
using DsStrings = std::optional<QStringList>;
using DsStringLists = std::optional<QList<QStringList>>;

enum class DsType { Text, Integer, Double, Boolean, DateTime, StringList, StringLists };
QString dsTypeName(DsType t);   // "text", "integer", ... as the method table writes them

// One positional argument with its wire type; a null value is an absent object.
struct DsParam {
    DsType type = DsType::Text;
    QJsonValue value;

    static DsParam text(const QString& v) { return {DsType::Text, v}; }
    static DsParam integer(int v) { return {DsType::Integer, v}; }
    static DsParam real(double v) { return {DsType::Double, v}; }
    static DsParam boolean(bool v) { return {DsType::Boolean, v}; }
    static DsParam dateTime(const QDateTime& v);
    static DsParam stringList(const DsStrings& v);
    static DsParam stringLists(const DsStringLists& v);
};

// A result read back from the JSON value of the answer as the method's result type: QString,
// int, double, bool, QDateTime, DsStrings or DsStringLists (a null object: no object).
template <class T>
T dsValue(const QJsonValue& v);

// An error the server reported for a method (as opposed to a failing connection).
class DsServerError : public Error {
public:
    explicit DsServerError(QString message) : Error(std::move(message), QStringLiteral("EDSRestException")) {}
};
// The server could not be reached or answered with something that is not the protocol.
class DsConnectionError : public Error {
public:
    explicit DsConnectionError(QString message) : Error(std::move(message), QStringLiteral("EIdSocketError")) {}
};

class DsCommand {
public:
    virtual ~DsCommand() = default;
    // One round trip. The result value (null for a method without result or a null object).
    virtual QJsonValue execute(const QList<DsParam>& args) = 0;
};

// The connection to the application server. Commands are prepared on an open transport.
class DsTransport {
public:
    virtual ~DsTransport() = default;
    // Connects to `address` (the server setting); throws DsConnectionError.
    virtual void open(const QString& address) = 0;
    virtual void close() = 0;
    virtual bool connected() const = 0;
    // A command for "TServerMethods1.<method>"; throws when the transport is not open.
    virtual std::unique_ptr<DsCommand> prepare(const QString& methodText) = 0;
};

// The application server over HTTP(S), REST convention: GET <scheme>://<host>:<port>/
// datasnap/rest/TServerMethods1/<method>/<args...>, answer {"result":[...]} or {"error":"..."}.
class DsHttpTransport : public DsTransport {
public:
    static constexpr int defaultPort = 55630;

    // The base of every request for a server setting ("host", "host:port", or a URL with
    // http/https), e.g. "http://srv:55630/datasnap/rest/"; empty for an empty setting.
    static QString baseUrlFor(const QString& address);
    // The path segment of one argument (percent-encoded).
    static QByteArray encodeArg(const DsParam& p);

    // Short time-outs: a slip must not hold the user for long.
    int connectTimeoutMs = 3000;
    int transferTimeoutMs = 15000;

    // Opening checks that the server accepts a connection at all.
    void open(const QString& address) override;
    void close() override { m_base.clear(); }
    bool connected() const override { return !m_base.isEmpty(); }
    std::unique_ptr<DsCommand> prepare(const QString& methodText) override;

private:
    QString m_base;
};

// In-process stand-in for tests: handlers by method name, counts of prepares and calls.
class DsFakeTransport : public DsTransport {
public:
    using Handler = std::function<QJsonValue(const QList<DsParam>& args)>;
    bool reachable = true;   // whether open() succeeds
    struct Call {
        QString method;   // "TServerMethods1.<name>"
        QList<DsParam> args;
    };

    void on(const QString& method, Handler h) { m_handlers.insert(method, std::move(h)); }
    // Handler for methods without their own (default: a null result).
    void otherwise(Handler h) { m_default = std::move(h); }

    void open(const QString& address) override;
    void close() override { m_open = false; }
    bool connected() const override { return m_open; }
    std::unique_ptr<DsCommand> prepare(const QString& methodText) override;

    int opens = 0;
    QString address;   // of the last open
    QHash<QString, int> prepared;   // by command text
    QList<Call> calls;

private:
    friend class DsFakeCommand;
    QHash<QString, Handler> m_handlers;
    Handler m_default;
    bool m_open = false;
};

} // namespace talvo
