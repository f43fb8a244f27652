#pragma once
// The retail customer cards (om_kr_musteri): numbers "P" + six digits from the counter
// "MusteriKartNo", each with its own pre-accounting account "125.01." + five digits.
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct MusteriKarti {
    QString kartNo;   // six digits, without "P"
    QDate tarih;
    QString ad, soyad, tcNo, vergiNo, vergiDairesi, cep, tel, mail, adres, il, ilce, ulke, resim;
};

// A refusal found inside the save's transaction: shown alone after the rollback.
class MusteriRed : public Error {
public:
    explicit MusteriRed(QString mesaj) : Error(std::move(mesaj), QStringLiteral("MusteriRed")) {}
};

class HizliSatisMusteriService {
public:
    explicit HizliSatisMusteriService(TDm& dm) : m_dm(dm) {}

    QStringList ulkeler();
    QStringList sehirler();
    // Towns of the city at position `sehirSirasi` (from 1) of the city list; none for 0.
    QStringList ilceler(int sehirSirasi);
    std::optional<MusteriKarti> oku(const QString& kartNo);

    // The next card number as shown before the save (nothing is reserved).
    qint64 siradakiNo();
    // Six digits of a counter value; a value of seven digits or more throws MusteriRed.
    static QString kartNoYazi(qint64 no);
    // "125.01." + the last five digits of the card number.
    static QString hesapNo(const QString& kartNo);
    // The refusal for the account of a new card number, empty when it may be used.
    QString hesapEngeli(const QString& kartNo);
    bool hesapVar(const QString& hesapNo);

    // A new card: draws its number in the save's transaction, refuses a number of seven
    // digits or an account another card holds (MusteriRed), opens the account when `hesapAc`
    // (replacing any row of that number), and returns the six digits. Without `hesapAc` a
    // missing account throws MusteriRed ("Ön Muhasebe Hesabı boş olamaz").
    QString ekle(MusteriKarti& k, bool hesapAc);
    // An existing card: number, date, ledger group, active flag and account stay. No such
    // card throws MusteriRed.
    void guncelle(const MusteriKarti& k);

private:
    TDm& m_dm;
};

} // namespace talvo
