#pragma once
// Bulk mail: the company's sending account (table toplumail, the password under the
// installation key), the customers with an address and one mail of the run.
#include "core/Dm.h"

#include <QString>
#include <vector>

namespace talvo {

class TopluMailService {
public:
    struct Hesap {
        QString mailadres, mailsifre, baslik, ekdosya, mesaj;   // mailsifre in clear, in memory only
    };
    struct Musteri {
        QString unvan, email;
    };

    explicit TopluMailService(TDm& dm) : m_dm(dm) {}

    // The company's row (the last of several); a stored clear password is taken as it stands.
    Hesap oku(const QString& firma);
    // Replaces the company's row in one transaction, the password encrypted.
    void yaz(const QString& firma, const Hesap& h);
    // Customers (kebir 120) with an address, by card number.
    std::vector<Musteri> musteriler();

    // The body: the message, then the unsubscribe link when a base address is set.
    static QString govde(const QString& mesaj, const QString& alici, const QString& iptalAdresi);
    // The server of the address's provider, implicit TLS on 465 unless the setting names its own.
    static TDm::SmtpSunucu sunucu(const QString& adres);
    // One mail to `alici`; false with *hata saying why. An unreadable attachment is left out.
    static bool gonder(const Hesap& h, const QString& alici, QString* hata);

private:
    TDm& m_dm;
};

} // namespace talvo
