#pragma once
// One HTTP request to an outside e-document party (integrator, web host, SMS gateway): short
// time-outs, the body kept in memory, the account only as curl options.
#include <QByteArray>
#include <QList>
#include <QString>

namespace talvo {

struct HttpIstegi {
    QString url;
    QByteArray govde;               // sent as POST when not null
    QList<QByteArray> basliklar;    // "Name: value"
    QString kullanici, parola;      // basic authentication when the user is set
    QString caDosyasi;              // certificates to trust besides the system's; empty: the system's
    int baglantiMs = 10000, toplamMs = 30000;
};

struct HttpCevabi {
    long durum = 0;
    QByteArray govde;
    QString hata;   // transport failure (connect, TLS, time-out); empty when an answer came
    bool zamanAsimi = false;   // the request went out and no answer came in time
    bool basarili() const { return hata.isEmpty() && durum >= 200 && durum < 300; }
    // what failed, for the user: the transport error or the status
    QString neden() const;
};

HttpCevabi httpGonder(const HttpIstegi& istek);

// Whether an address may carry an account or a password: HTTPS, or plain HTTP to this machine.
bool gizliIcinUygun(const QString& url);

} // namespace talvo
