/*
 * Wraps one libcurl easy handle: the constructor sets the options shared by its transfers, setUrl
 * gives the target and time-outs, perform runs the transfer and responseCode reads the status
 * afterwards. Without a handle setUrl does nothing and perform reports the failed creation as its
 * error text.
 */
#include "core/CurlEasy.h"

#include <mutex>

namespace talvo {

CurlEasy::CurlEasy()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_curl = curl_easy_init();
    if (!m_curl)
        return;
    m_noProxy = qgetenv("no_proxy");
    if (m_noProxy.isEmpty())
        m_noProxy = qgetenv("NO_PROXY");
    m_noProxy += m_noProxy.isEmpty() ? "localhost,127.0.0.1,::1" : ",localhost,127.0.0.1,::1";
    curl_easy_setopt(m_curl, CURLOPT_NOPROXY, m_noProxy.constData());
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(m_curl, CURLOPT_USERAGENT, "Talvo");
}

CurlEasy::~CurlEasy()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
}

void CurlEasy::setUrl(const QByteArray& url, int connectTimeoutMs, int transferTimeoutMs)
{
    m_url = url;
    if (!m_curl)
        return;
    curl_easy_setopt(m_curl, CURLOPT_URL, m_url.constData());
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeoutMs));
    curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, long(transferTimeoutMs));
}

QString CurlEasy::perform()
{
    if (!m_curl)
        return QStringLiteral("curl_easy_init");
    // libcurl can fail without writing the buffer; clearing it keeps an earlier transfer's text
    // from being reported.
    m_error[0] = 0;
    const CURLcode rc = curl_easy_perform(m_curl);
    if (rc == CURLE_OK)
        return {};
    return QString::fromUtf8(m_error[0] ? m_error : curl_easy_strerror(rc));
}

long CurlEasy::responseCode() const
{
    long code = 0;
    if (m_curl)
        curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

} // namespace talvo
