#pragma once
// Password change and password reminder on table kullanici: the checks in their order and
// the one-transaction update. Passwords and security answers are stored as salted hashes;
// a value still kept in clear text is compared as text and replaced when the row is written.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

namespace talvo {

class PasswordService {
public:
    explicit PasswordService(TDm& dm);

    // The security questions; the index is kullanici.gsoru (0: none).
    static QStringList sorular();
    // "Parola min:4 - mak:9 karakter olmalıdır!" for a new password outside 4..9 characters.
    static bool uzunlukUygun(const QString& parola);

    enum class Alan { Yok, EskiParola, YeniParola, YeniParolaTekrar, Guvenlik, GuvenlikCevap };
    // A refusal: its message and the box that gets the focus. Empty message: done.
    struct Sonuc {
        QString mesaj;
        Alan alan = Alan::Yok;
        bool tamam() const { return mesaj.isEmpty(); }
    };

    // Changes the password of `user` after the checks; records the question and answer.
    // A database failure throws after the rollback.
    Sonuc degistir(const QString& user, const QString& eski, const QString& yeni, const QString& tekrar, int gsoru,
                   const QString& gcevap);
    // Sets a new password of `user` when the recorded question and answer are given.
    Sonuc hatirlat(const QString& user, int gsoru, const QString& cevap, const QString& yeni, const QString& tekrar);

    static QString basariMesaji() { return QStringLiteral("Şifreniz Başarıyla Değiştirildi"); }

private:
    TDm& m_dm;
};

} // namespace talvo
