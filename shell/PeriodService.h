#pragma once
// Company periods in FIRMALAR.FDB and their databases: the list, and a new period made from
// the template TALVO0.FDB of the period folder. Works through the login's companies
// connections.
#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

class LoginService;

class PeriodService {
public:
    explicit PeriodService(LoginService& login);

    struct Donem {
        QString firma, donem, veritabani;
    };
    // Every company period, by company then period.
    QList<Donem> liste();
    // The companies, each once, in order.
    QStringList firmalar();

    // Company name made safe for a file name + "_" + the year in four digits + ".FDB".
    static QString dosyaAdi(const QString& firma, int donem);
    // The folder of the period databases (where the template lies).
    QString klasor() const;

    enum class Sonuc { Eklendi, Mevcut };
    // The database file is made first (template copy brought up to date), the firmalar row
    // inserted last; an existing period changes nothing. Any failure leaves neither the row
    // nor a new file, and throws.
    Sonuc ekle(const QString& firma, int donem);

private:
    LoginService& m_login;
};

} // namespace talvo
