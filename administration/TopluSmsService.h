#pragma once
// Bulk SMS: the company's gateway account (table toplusms, the password under the
// installation key), the customers' mobile numbers, the gateway's send and report requests
// and the answers kept in toplusmsgonderim.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace talvo {

class TopluSmsService {
public:
    struct Hesap {
        QString kno, kadi, ksifre, baslik, mesaj;   // ksifre in clear, in memory only
    };
    struct Musteri {
        QString unvan, cep1, cep2;
    };
    struct Gonderim {
        QString ozelkod;
        QDate tarih;
    };

    explicit TopluSmsService(TDm& dm) : m_dm(dm) {}

    // The company's row (the last of several); a stored clear password is taken as it stands.
    Hesap oku(const QString& firma);
    // Replaces the company's row in one transaction, the password encrypted.
    void yaz(const QString& firma, const Hesap& h);
    // Customers (kebir 120) by card number: `Cep` and `Tel2`.
    std::vector<Musteri> musteriler();
    // One row per answer line, dated `tarih`, in one transaction.
    void gonderimKaydet(const QStringList& satirlar, const QDate& tarih);
    // The sends of `tarih` and later.
    std::vector<Gonderim> gonderimler(const QDate& tarih);
    // The report lines: name, surname and number of every number the answer marks delivered.
    QStringList MusteriUnvan(const QString& rapor);

    // A masked number in dialling form: "+" → "00", "(", ")" and "." dropped, first three gone.
    static QString NoTemizle(const QString& maskeli);
    // Whether a masked field holds a number (not empty, all zeros or the empty mask).
    static bool numaraVar(const QString& maskeli);
    // The first usable number of a customer in dialling form; empty when neither is.
    static QString gonderimNumarasi(const Musteri& m);
    static QString xmlKacis(const QString& s);
    static QString gonderXml(const Hesap& h, const QStringList& numaralar);
    static QString raporXml(const Hesap& h, const QString& ozelkod);
    // The report key of a report list row: 8 characters from the third on.
    static QString OzelKodTemizle(const QString& satir);
    // The numbers marked delivered, formatted as the cards keep them ("+90(555)111.22.33").
    static QStringList raporNumaralari(const QString& rapor);

    // Posts the XML as the form field "data" to the gateway path; the answer's body, or
    // throws Error saying what failed (no gateway address, transport, HTTP status).
    static QString post(const QString& yol, const QString& xml);

private:
    TDm& m_dm;
};

} // namespace talvo
