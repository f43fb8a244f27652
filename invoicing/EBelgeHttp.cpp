/*
 * Sends one HTTP request through a libcurl handle and hands back status, body and transport error
 * in one HttpCevabi. httpGonder sets the options, topla gathers the answer into the result's body
 * while curl runs, and neden() later turns the outcome into text. Nothing is kept between
 * requests.
 */
#include "invoicing/EBelgeHttp.h"

#include "core/CurlEasy.h"

#include <QUrl>
#include <memory>

namespace talvo {

namespace {

constexpr qsizetype kEnCok = 64 * 1024 * 1024;

// Returning less than was offered makes curl stop with a write error, so an answer that would pass
// 64 MiB ends up in hata.
size_t topla(char* p, size_t size, size_t n, void* user)
{
    auto* b = static_cast<QByteArray*>(user);
    if (b->size() + qsizetype(size * n) > kEnCok)
        return 0;
    b->append(p, qsizetype(size * n));
    return size * n;
}

struct SlistSil {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

QString HttpCevabi::neden() const
{
    if (!hata.isEmpty())
        return hata;
    return QStringLiteral("HTTP %1").arg(durum);
}

// QUrl gives scheme and host in lower case, so the spelling of the address does not matter.
bool gizliIcinUygun(const QString& url)
{
    const QUrl u(url);
    const bool yerel = u.host() == QLatin1String("127.0.0.1") || u.host() == QLatin1String("localhost");
    return u.scheme() == QLatin1String("https") || (yerel && u.scheme() == QLatin1String("http"));
}

HttpCevabi httpGonder(const HttpIstegi& istek)
{
    HttpCevabi c;
    CurlEasy e;
    e.setUrl(istek.url.toUtf8(), istek.baglantiMs, istek.toplamMs);
    CURL* h = e.get();
    if (!h) {
        c.hata = QStringLiteral("curl_easy_init");
        return c;
    }
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &topla);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &c.govde);
    // curl does not copy the header list, so it must live until curl_easy_perform returns; append
    // gives back the list head, hence release and reset.
    std::unique_ptr<curl_slist, SlistSil> liste;
    for (const QByteArray& b : istek.basliklar)
        liste.reset(curl_slist_append(liste.release(), b.constData()));
    if (liste)
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, liste.get());
    const QByteArray kullanici = istek.kullanici.toUtf8(), parola = istek.parola.toUtf8();
    if (!istek.kullanici.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(h, CURLOPT_USERNAME, kullanici.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, parola.constData());
    }
    const QByteArray ca = istek.caDosyasi.toLocal8Bit();
    if (!istek.caDosyasi.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());
    // An empty body that is not null is still sent as a POST, and the explicit size lets it hold
    // zero bytes.
    if (!istek.govde.isNull()) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, istek.govde.constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(istek.govde.size()));
    }
    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        c.hata = QString::fromUtf8(curl_easy_strerror(rc));
        c.zamanAsimi = rc == CURLE_OPERATION_TIMEDOUT;
    }
    c.durum = e.responseCode();
    return c;
}

} // namespace talvo
