/*
 * Turns a typed server address into host, port and TLS flag, and uploads one local file there
 * through libcurl. An upload builds its URL from the parsed fields, applies the account, TLS and
 * stall settings to a fresh handle, then streams the open file through a read callback. Problems
 * come back as message text rather than exceptions, and an empty host or an unreadable file ends
 * the call before curl is used.
 */
#include "core/FtpHedef.h"

#include <QFile>
#include <QStringList>
#include <QUrl>

namespace talvo {

namespace {

// Returning 0 tells curl the file has ended, so a read error (-1) must become the abort code;
// otherwise a truncated upload would look complete.
size_t dosyadanOku(char* buf, size_t size, size_t count, void* user)
{
    const qint64 n = static_cast<QFile*>(user)->read(buf, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

} // namespace

FtpHedef FtpHedef::adresten(const QString& adres, int varsayilanPort)
{
    FtpHedef h;
    QString host = adres.trimmed();
    if (host.startsWith(QLatin1String("ftps://"), Qt::CaseInsensitive)) {
        h.tls = true;
        host = host.mid(7);
    } else if (host.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive)) {
        host = host.mid(6);
    }
    while (host.endsWith(u'/'))
        host.chop(1);
    const QUrl u(QStringLiteral("ftp://") + host);
    h.host = u.host();
    h.port = u.port(varsayilanPort);
    return h;
}

QByteArray FtpHedef::url(const QString& dosyaAdi) const
{
    // "%2F" is an encoded slash that makes the server change to its root first. Folder "a/b c" and
    // name "x.txt" give "/%2Fa/b%20c/x.txt"; each part is encoded separately so that the
    // separators survive.
    QByteArray path = "/%2F";
    const QStringList parts = klasor.split(u'/', Qt::SkipEmptyParts);
    for (const QString& p : parts)
        path += QUrl::toPercentEncoding(p) + '/';
    if (parts.isEmpty())
        path = "/%2F/";
    // QUrl::host() hands back an IPv6 address without its brackets, and they are needed again
    // before ":port" is appended.
    const QString h = host.contains(u':') ? u'[' + host + u']' : host;
    return "ftp://" + h.toUtf8() + ':' + QByteArray::number(port) + path + QUrl::toPercentEncoding(dosyaAdi);
}

void FtpHedef::ayarla(CurlEasy& c) const
{
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "ftp");
    // The URL scheme stays "ftp" even with TLS: CURLUSESSL_ALL upgrades the connection and fails
    // the transfer if the server refuses. The temporary byte arrays below are fine because curl
    // copies string options.
    curl_easy_setopt(c.get(), CURLOPT_USE_SSL, long(tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(c.get(), CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(c.get(), CURLOPT_USERNAME, kullanici.toUtf8().constData());
    curl_easy_setopt(c.get(), CURLOPT_PASSWORD, parola.toUtf8().constData());
    curl_easy_setopt(c.get(), CURLOPT_TRANSFERTEXT, 0L);   // image mode
    if (!caDosyasi.isEmpty())
        curl_easy_setopt(c.get(), CURLOPT_CAINFO, caDosyasi.toLocal8Bit().constData());
    // a stalled server ends the transfer instead of holding the user
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_TIME, 60L);
}

QString FtpHedef::gonder(const QString& yerelDosya, const QString& uzakAd, int baglantiMs) const
{
    if (host.isEmpty())
        return QStringLiteral("Sunucu tanımlı değil.");
    QFile f(yerelDosya);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 açılamadı: %2").arg(yerelDosya, f.errorString());
    CurlEasy c;
    c.setUrl(url(uzakAd), baglantiMs, 0);
    ayarla(c);
    curl_easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c.get(), CURLOPT_READFUNCTION, &dosyadanOku);
    curl_easy_setopt(c.get(), CURLOPT_READDATA, &f);
    // curl takes this option as a variadic argument, so the cast to curl_off_t is required. Both f
    // and c must live until perform() returns, since the callback reads from f.
    curl_easy_setopt(c.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
    return c.perform();
}

} // namespace talvo
