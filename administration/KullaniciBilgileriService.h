#pragma once
// The logged-in user's mail and e-invoice accounts (kullanicibilgileri) and the shared
// SMS, web and application-server settings (ayarlar): read from the session, saved in one
// transaction with the service passwords encrypted, copied back into the session after
// the commit.
#include "core/IleriBildirimler.h"
#include "core/KayitKontrolu.h"
#include "platform/Errors.h"

#include <QString>

namespace talvo {

struct KullaniciBilgileri {
    QString kullanici;
    QString email, emailsifre, emailsunucu;   // passwords here in clear
    QString ftusername, ftpassword, ftpkadres, ftfaturaseri, ftfaturatip, ftarsivseri, ftirsaliyeseri,
        ftihracatseri, ftnot;
    QString smsKno, smsKadi, smsKsifre, smsBaslik, smsIptalLink;
    QString webHost, webUsername, webPassword, webVtName, webVtPassword;
    QString dsSunucu;
    bool dsAktif = false;
};

// A settings key whose row is missing: the save stops and names it.
class AyarEksik : public Error {
public:
    explicit AyarEksik(const QString& anahtar)
        : Error(QStringLiteral("\"%1\" ayarı veritabanında bulunamadı. Kayıt yapılmadı.").arg(anahtar)) {}
};

class KullaniciBilgileriService {
public:
    explicit KullaniciBilgileriService(TDm& dm);

    // The session's values, passwords decrypted.
    KullaniciBilgileri oturumdan() const;

    enum class Alan { Yok, Email, EmailSifre };
    using Kontrol = KayitKontrolu<Alan>;
    static Kontrol kontrol(const KullaniciBilgileri& b);

    // The user's row replaced and the twelve keys updated in one transaction, after the
    // check above; throws after the rollback (AyarEksik for a key without a row). Returns the
    // stored mail password.
    QString kaydet(const KullaniciBilgileri& b);
    // After the commit: the saved values into the session as the login sets them.
    void oturumaYaz(const KullaniciBilgileri& b, const QString& saklananEmailSifre);

private:
    TDm& m_dm;
};

} // namespace talvo
