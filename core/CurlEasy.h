#pragma once
// One libcurl transfer: global set-up done once, the handle freed with the object, the
// error text kept, loopback never sent through a proxy.
#include <QByteArray>
#include <QString>
#include <curl/curl.h>

namespace talvo {

class CurlEasy {
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* get() const { return m_curl; }
    // Sets the URL and the time-outs (0: none).
    void setUrl(const QByteArray& url, int connectTimeoutMs, int transferTimeoutMs);
    // Runs the transfer; the error text on failure, empty on success.
    QString perform();
    long responseCode() const;

private:
    CURL* m_curl = nullptr;
    QByteArray m_url, m_noProxy;
    char m_error[CURL_ERROR_SIZE] = {};
};

} // namespace talvo
