#pragma once
// The monthly line chart of an account card: per month of the document date, the amount in
// the chart's currency and the quantity of the account's despatches (customers) or goods
// receipts (suppliers) that are not deleted and not dated after today.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvo {

struct AylikNokta {
    int ay = 0;          // x: 1..12 (months of different years fall together)
    double deger = 0;    // y: the month's sum, drawn at its absolute value
    QString etiket;      // the month's name
};

struct AylikGrafik {
    QString pb;                      // "TL", "USD", "EUR" or "GBP"
    QList<AylikNokta> tutar, miktar;
    double tutarToplam = 0, miktarToplam = 0;   // signed sums
    QString tutarBasligi() const;    // "Tutar(290,00)"
    QString miktarBasligi() const;   // "Miktar(12)"
    QString baslik() const;          // "Satış Raporları(Aylık) - TL"
};

class CariGrafikService {
public:
    explicit CariGrafikService(TDm& dm) : m_dm(dm) {}
    // pbSirasi: the position of the card's default currency (0 "TL" .. 3 "GBP"); any other
    // position has no amount column and is refused.
    AylikGrafik aylik(const QString& kebir, const QString& hesapKodu, int pbSirasi, const QDate& bugun);

private:
    TDm& m_dm;
};

} // namespace talvo
