#pragma once
// Reading, numbering, saving and deleting the account cards of one ledger class ("120"
// customers, "320" suppliers), with the card's sub-account in the chart of accounts and the
// saving user's card right. Values travel as column -> value maps (see CariKartAlanlari).
#include "core/IleriBildirimler.h"
#include "products/TanimKartOrtak.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace talvo {

struct CrmSayilari {
    int magaza = 0, firma = 0, distributor = 0;
};

class CariKartService {
public:
    CariKartService(TDm& dm, QString kebir) : m_dm(dm), m_kebir(std::move(kebir)) {}

    const QString& kebir() const { return m_kebir; }
    // "M" for class "120", "S" for "320", empty otherwise.
    static QString onek(const QString& kebir);
    // The account code of a bare card number: the class's letter and the number.
    static QString hesapKodu(const QString& kebir, const QString& kartNo) { return onek(kebir) + kartNo; }
    // Six digits with leading zeros; a longer number is kept whole, never cut.
    static QString kartNoMetni(qint64 no);
    // class + ".01." + the last five characters of the number, padded with "0" to five.
    static QString altHesapOnerisi(const QString& kebir, const QString& kartNo);
    // The card-rights condition over `kolon` for this class and the session's user:
    // "(1=1)" for the administrator, else two pairs of brackets around the terms.
    static QString kartFiltresi(const TDm& dm, const QString& kebir, const QString& kolon);

    // The next number of the class: the textually greatest number that is neither "KAPALI"
    // nor a store card, plus one; 1 for an empty class. On the read connection, or on the
    // write connection when a write transaction is open there.
    qint64 siradakiNo();

    // One card of the class that `filtre` admits; nothing when there is none.
    std::optional<QVariantMap> oku(const QString& kartNo, const QString& filtre);
    // Card numbers of the class that `filtre` admits, by number.
    QStringList numaralar(const QString& filtre);
    CrmSayilari crmSayilari(const QString& kartNo);
    // An active posting account with this number exists.
    bool altHesapVar(const QString& hesapNo);
    // The account has ledger rows that are not deleted.
    bool hareketVar(const QString& kartNo);

    // The checks that come before any transaction: number, title and type given, a number
    // other than "KAPALI" an integer. Throws TanimRet.
    static void denetle(const QVariantMap& kart);

    struct Kayit {
        QVariantMap kart;            // column -> value, "kartno" and "onmhshesapno" included
        bool yeni = false;
        bool oneriKorundu = false;   // the number is the proposal Ekle showed
        QString onerilenAltHesap;    // the sub-account Ekle proposed with it
        bool altHesapAc = false;     // a new card: the user agreed to open the sub-account
    };
    struct Sonuc {
        QString kartNo, hesapNo;
    };
    // One write transaction: the card row, its chart row and the user's card right. A kept
    // proposal is drawn again inside it; a typed number that is taken, or a sub-account of
    // another card, is refused with nothing written.
    Sonuc kaydet(const Kayit& k);
    // Removes the card and, unless vouchers post to it, its chart row; refused while the
    // account has live ledger rows.
    void sil(const QString& kartNo, const QString& hesapNo);

private:
    void altHesapYaz(const QString& hesapNo, const QString& unvan);
    TDm& m_dm;
    QString m_kebir;
};

} // namespace talvo
