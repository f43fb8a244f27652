#pragma once
// The account balances list: per account and currency ("Hepsi") or converted into one
// display currency through GetDokumKur; the band filter and the four currency totals.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct CariBakiyeKosul {
    QStringList paraBirimleri;       // ticked currencies; empty: no currency condition
    bool faturali = true;            // state "F": drm 1 or 2; otherwise 1 or 3
    QString kartTipi;                // LIKE on the card type; empty: none
    QString secenek;                 // "M", "S" or empty: the account number's first letter
    std::optional<QDate> tarih;      // movements on or before
    QString karsiliksiz = QStringLiteral("0");
    QString dokumPB = QStringLiteral("Hepsi");   // "Hepsi" or the display currency
    std::optional<std::pair<double, double>> haricBant;   // balances strictly inside are left out
};

struct CariBakiyeToplam {
    double tl = 0, usd = 0, eur = 0, gbp = 0;
};

class CariBakiyeService {
public:
    explicit CariBakiyeService(TDm& dm) : m_dm(dm) {}

    static const QStringList& dokumParaBirimleri();   // "Hepsi", "TL", "USD", "EUR", "GBP"
    // The list's fields: CariNo, CariUnvan, Bakiye, iL, Tel, ParaBirimi, MsTip.
    static void alanlar(MemTable& mt);
    // Reads the balances into `mt` and returns the totals. The query is read to its end before
    // `mt` changes; a converted list with a movement lacking a rate throws talvo::Error naming
    // the currency and the date, and leaves `mt` as it was.
    CariBakiyeToplam yenile(const CariBakiyeKosul& k, MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
