#include "platform/testing/HttpsFake.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <poll.h>
#include <stdexcept>

namespace talvo::testing {

SSL_CTX* makeLoopbackTlsContext(const QString& pemFile)
{
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!ctx || !key || !cert)
        throw std::runtime_error("certificate");
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX v3;
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                     {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());
    SSL_CTX_use_certificate(ctx, cert);
    SSL_CTX_use_PrivateKey(ctx, key);
    BIO* bio = BIO_new_file(pemFile.toLocal8Bit().constData(), "w");
    PEM_write_bio_X509(bio, cert);
    BIO_free(bio);
    X509_free(cert);
    EVP_PKEY_free(key);
    return ctx;
}

namespace {

bool readMore(SSL* ssl, QByteArray& buf)
{
    char tmp[4096];
    const int n = SSL_read(ssl, tmp, sizeof tmp);
    if (n <= 0)
        return false;
    buf.append(tmp, n);
    return true;
}

} // namespace

FakeHttps::FakeHttps(FakeHttp::Handler handler) : m_handler(std::move(handler))
{
    m_caFile = m_dir.filePath(QStringLiteral("ca.pem"));
    m_ctx = makeLoopbackTlsContext(m_caFile);
    m_server = std::make_unique<LoopbackServer>([this](int fd) { serve(fd); });
}

FakeHttps::~FakeHttps()
{
    m_server.reset();
    SSL_CTX_free(m_ctx);
}

QList<FakeHttp::Request> FakeHttps::requests() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_requests;
}

void FakeHttps::serve(int fd)
{
    SSL* ssl = SSL_new(m_ctx);
    SSL_set_fd(ssl, fd);
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0 || SSL_accept(ssl) <= 0) {   // a client that refused the certificate
        SSL_free(ssl);
        return;
    }
    QByteArray buf;
    qsizetype end = -1;
    while ((end = buf.indexOf("\r\n\r\n")) < 0)
        if (!readMore(ssl, buf)) {
            SSL_free(ssl);
            return;
        }
    const QList<QByteArray> lines = buf.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    FakeHttp::Request r{first.value(0), first.value(1), {}, {}};
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray h = lines.at(i).trimmed();
        r.headers << h;
        if (h.toLower().startsWith("content-length:"))
            length = h.mid(15).trimmed().toLongLong();
    }
    buf = buf.mid(end + 4);
    while (buf.size() < length && readMore(ssl, buf)) {
    }
    r.body = buf.left(length);
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_requests << r;
    }
    const FakeHttp::Response resp = m_handler ? m_handler(r) : FakeHttp::Response{404, {}};
    const QByteArray out = "HTTP/1.1 " + QByteArray::number(resp.status) + " X\r\nContent-Type: text/xml\r\nContent-Length: " +
                           QByteArray::number(resp.body.size()) + "\r\nConnection: close\r\n\r\n" + resp.body;
    SSL_write(ssl, out.constData(), int(out.size()));
    SSL_shutdown(ssl);
    SSL_free(ssl);
}

} // namespace talvo::testing
