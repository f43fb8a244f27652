/*
 * Carries calls to the application server as HTTP GET requests and offers an in-process fake
 * behind the same command interface. DsParam packs the arguments as typed JSON values, open checks
 * the address and keeps the base URL, and prepare hands out a command whose execute builds the
 * URL, runs it and returns the raw answer. dsValue turns that answer into the C++ type the caller
 * wants. open must come before prepare, which throws without a connection. A command keeps a
 * reference to its transport, which must outlive it.
 */
#include "core/DsTransport.h"

#include "core/CurlEasy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUrl>
#include <type_traits>

namespace talvo {

namespace {

// Dates are both sent and parsed with this one format; a text without the milliseconds reads back
// as an invalid date.
const char* const kDateTimeFormat = "yyyy-MM-dd HH:mm:ss.zzz";

QJsonValue listValue(const QStringList& l)
{
    return QJsonArray::fromStringList(l);
}

QStringList stringsOf(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& item : v.toArray())
        out << (item.isString() ? item.toString() : item.toVariant().toString());
    return out;
}

} // namespace

QString dsTypeName(DsType t)
{
    switch (t) {
    case DsType::Text: return QStringLiteral("text");
    case DsType::Integer: return QStringLiteral("integer");
    case DsType::Double: return QStringLiteral("double");
    case DsType::Boolean: return QStringLiteral("Boolean");
    case DsType::DateTime: return QStringLiteral("date-time");
    case DsType::StringList: return QStringLiteral("string list");
    case DsType::StringLists: return QStringLiteral("list of string lists");
    }
    return {};
}

DsParam DsParam::dateTime(const QDateTime& v)
{
    // not an object: an empty date travels as an empty text, never as null
    return {DsType::DateTime, v.isValid() ? v.toString(QLatin1String(kDateTimeFormat)) : QString()};
}

// A missing list becomes null and an empty one []; dsValue keeps the same difference when reading.
DsParam DsParam::stringList(const DsStrings& v)
{
    return {DsType::StringList, v ? listValue(*v) : QJsonValue()};
}

DsParam DsParam::stringLists(const DsStringLists& v)
{
    if (!v)
        return {DsType::StringLists, QJsonValue()};
    QJsonArray a;
    for (const QStringList& l : *v)
        a.append(listValue(l));
    return {DsType::StringLists, a};
}

// Accepts native JSON and the same value written as text. An unparsable number gives 0, as does a
// fractional JSON number read as int; a text is true only when it spells "true", in upper or lower
// case.
template <class T>
T dsValue(const QJsonValue& v)
{
    if constexpr (std::is_same_v<T, QString>) {
        return v.isString() ? v.toString() : v.toVariant().toString();
    } else if constexpr (std::is_same_v<T, int>) {
        return v.isString() ? v.toString().toInt() : v.toInt();
    } else if constexpr (std::is_same_v<T, double>) {
        return v.isString() ? v.toString().toDouble() : v.toDouble();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (v.isString())
            return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        return v.toBool();
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return QDateTime::fromString(v.toString(), QLatin1String(kDateTimeFormat));
    } else if constexpr (std::is_same_v<T, DsStrings>) {
        if (!v.isArray())
            return std::nullopt;
        return stringsOf(v);
    } else {
        static_assert(std::is_same_v<T, DsStringLists>, "not a result type of the server interface");
        if (!v.isArray())
            return std::nullopt;
        QList<QStringList> out;
        for (const QJsonValue& item : v.toArray())
            out << stringsOf(item);
        return out;
    }
}

// The template body lives in this source, so each result type used elsewhere needs its
// instantiation here or linking fails.
template QString dsValue<QString>(const QJsonValue&);
template int dsValue<int>(const QJsonValue&);
template double dsValue<double>(const QJsonValue&);
template bool dsValue<bool>(const QJsonValue&);
template QDateTime dsValue<QDateTime>(const QJsonValue&);
template DsStrings dsValue<DsStrings>(const QJsonValue&);
template DsStringLists dsValue<DsStringLists>(const QJsonValue&);

// ---- HTTP ------------------------------------------------------------------------------

QString DsHttpTransport::baseUrlFor(const QString& address)
{
    const QString a = address.trimmed();
    if (a.isEmpty())
        return {};
    // Without a scheme QUrl would read "sunucu:8080" as the scheme "sunucu", so http is put in
    // front.
    const bool hasScheme = a.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                           || a.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const QUrl u(hasScheme ? a : QStringLiteral("http://") + a);
    if (!u.isValid() || u.host().isEmpty())
        return {};
    QString host = u.host();
    // QUrl::host returns an IPv6 address without brackets; they are needed again to keep it apart
    // from the port.
    if (host.contains(u':'))
        host = u'[' + host + u']';
    return QStringLiteral("%1://%2:%3/datasnap/rest/").arg(u.scheme().toLower(), host).arg(u.port(defaultPort));
}

QByteArray DsHttpTransport::encodeArg(const DsParam& p)
{
    const QJsonValue& v = p.value;
    QByteArray raw;
    switch (p.type) {
    case DsType::Text:
    case DsType::DateTime:
        // Null and empty text both give an empty segment, so the later arguments keep their
        // position in the path.
        raw = v.isNull() ? QByteArray() : v.toString().toUtf8();
        break;
    case DsType::Integer:
        raw = QByteArray::number(v.toInt());
        break;
    case DsType::Double:
        // The shortest text that reads back as the same double, with a decimal point whatever the
        // locale: 0.1 stays 0.1.
        raw = QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        break;
    case DsType::Boolean:
        raw = v.toBool() ? "true" : "false";
        break;
    case DsType::StringList:
    case DsType::StringLists:
        if (v.isNull())
            raw = "null";
        else
            raw = QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
        break;
    }
    // A slash becomes %2F, which keeps each argument one path segment.
    return QUrl::toPercentEncoding(QString::fromUtf8(raw));
}

void DsHttpTransport::open(const QString& address)
{
    // Cleared first, so a failed open does not leave the earlier server's base in use.
    m_base.clear();
    const QString base = baseUrlFor(address);
    if (base.isEmpty())
        throw DsConnectionError(QStringLiteral("Geçersiz sunucu adresi: %1").arg(address));
    CurlEasy c;
    c.setUrl(base.toUtf8(), connectTimeoutMs, connectTimeoutMs);
    // Connects without sending a request: this proves that the host and port accept a connection,
    // not that the REST service answers.
    curl_easy_setopt(c.get(), CURLOPT_CONNECT_ONLY, 1L);
    const QString err = c.perform();
    if (!err.isEmpty())
        throw DsConnectionError(err);
    m_base = base;
}

namespace {

size_t collect(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<QByteArray*>(user);
    constexpr qsizetype kMaxAnswer = 64 * 1024 * 1024;
    const size_t n = size * count;
    // Returning fewer bytes than offered makes curl abort, so perform reports an answer above 64
    // MiB as an error.
    if (body->size() + qsizetype(n) > kMaxAnswer)
        return 0;
    body->append(data, qsizetype(n));
    return n;
}

// The base is copied at prepare time, so a later open does not redirect this command; the timeouts
// are read from the transport at each execute.
class DsHttpCommand : public DsCommand {
public:
    DsHttpCommand(const DsHttpTransport& t, QString base, const QString& methodText)
        : m_transport(t), m_base(std::move(base))
    {
        // "TServerMethods1.SetPrint" -> "TServerMethods1/SetPrint"
        const qsizetype dot = methodText.indexOf(u'.');
        m_path = QUrl::toPercentEncoding(methodText.left(dot)) + '/' + QUrl::toPercentEncoding(methodText.mid(dot + 1));
    }

    QJsonValue execute(const QList<DsParam>& args) override
    {
        QByteArray url = m_base.toUtf8() + m_path;
        for (const DsParam& p : args)
            url += '/' + DsHttpTransport::encodeArg(p);
        QByteArray body;
        CurlEasy c;
        c.setUrl(url, m_transport.connectTimeoutMs, m_transport.transferTimeoutMs);
        curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c.get(), CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &body);
        const QString err = c.perform();
        if (!err.isEmpty())
            throw DsConnectionError(err);
        const long status = c.responseCode();
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(body, &pe);
        const QJsonObject o = doc.object();
        // Checked before the status, because an error text in the body says more than the bare
        // HTTP code. An unparsable body gives an empty object here and is caught by the checks
        // that follow.
        if (o.contains(QLatin1String("error")))
            throw DsServerError(dsValue<QString>(o.value(QLatin1String("error"))));
        if (status < 200 || status >= 300)
            throw DsConnectionError(QStringLiteral("HTTP %1").arg(status));
        if (pe.error != QJsonParseError::NoError || !o.value(QLatin1String("result")).isArray())
            throw DsConnectionError(QStringLiteral("Sunucunun cevabı okunamadı."));
        const QJsonArray result = o.value(QLatin1String("result")).toArray();
        // The method's value is the first element; an empty result array becomes null.
        return result.isEmpty() ? QJsonValue() : result.at(0);
    }

private:
    const DsHttpTransport& m_transport;
    QString m_base;
    QByteArray m_path;
};

} // namespace

std::unique_ptr<DsCommand> DsHttpTransport::prepare(const QString& methodText)
{
    if (!connected())
        throw DsConnectionError(QStringLiteral("Uygulama sunucusu bağlantısı açık değil."));
    return std::make_unique<DsHttpCommand>(*this, m_base, methodText);
}

// ---- in-process fake ----------------------------------------------------------------------

class DsFakeCommand : public DsCommand {
public:
    DsFakeCommand(DsFakeTransport& t, QString method) : m_t(t), m_method(std::move(method)) {}
    QJsonValue execute(const QList<DsParam>& args) override
    {
        // Recorded before the handler runs, so a call whose handler throws is still listed. The
        // method's own handler goes first, then the default, then a null answer.
        m_t.calls.append({m_method, args});
        const auto it = m_t.m_handlers.constFind(m_method);
        if (it != m_t.m_handlers.constEnd())
            return (*it)(args);
        return m_t.m_default ? m_t.m_default(args) : QJsonValue();
    }

private:
    DsFakeTransport& m_t;
    QString m_method;
};

void DsFakeTransport::open(const QString& a)
{
    ++opens;
    address = a;
    // Set before the throw, so a failed open also ends an earlier connection.
    m_open = reachable;
    if (!reachable)
        throw DsConnectionError(QStringLiteral("Connection refused"));
}

std::unique_ptr<DsCommand> DsFakeTransport::prepare(const QString& methodText)
{
    if (!m_open)
        throw DsConnectionError(QStringLiteral("Uygulama sunucusu bağlantısı açık değil."));
    // A refused prepare is not counted; executions show up in calls, not here.
    ++prepared[methodText];
    return std::make_unique<DsFakeCommand>(*this, methodText);
}

} // namespace talvo
