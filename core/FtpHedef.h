#pragma once
// An FTP target for libcurl: host, port, folder and account. The account goes to curl as
// user name and password options, never into the URL; "ftps://" asks for TLS.
#include "core/CurlEasy.h"

#include <QString>

namespace talvo {

struct FtpHedef {
    QString host;
    int port = 21;
    bool tls = false;
    QString klasor;
    QString kullanici, parola;
    QString caDosyasi;   // a PEM file of the host's certificate authority besides the system's

    // "host", "host:port", "ftp://host" or "ftps://host" (TLS required); a trailing "/" is dropped.
    static FtpHedef adresten(const QString& adres, int varsayilanPort = 21);
    // "ftp://host:port/%2Ffolder/name": the folder is taken from the root, not from the
    // login's home folder.
    QByteArray url(const QString& dosyaAdi) const;
    void ayarla(CurlEasy& c) const;
    // Stores the local file under `uzakAd` in the folder, replacing a file of that name.
    // Empty on success, else what failed.
    QString gonder(const QString& yerelDosya, const QString& uzakAd, int baglantiMs = 10000) const;
};

} // namespace talvo
