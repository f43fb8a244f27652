#pragma once
// The values the free-format and voucher prints of the general invoice put into their memos:
// the total in three currencies, the balances by side, and the TL total of the voucher.
#include <QList>
#include <QString>

namespace talvo {

struct UcParaBirimi {
    bool var = false;   // a currency outside TL, USD, EUR and GBP sets none
    double tl = 0, usd = 0, eur = 0;
};

struct BaskiKurlari {
    double gunUsd = 0, gunEur = 0;                   // the day's selling rates of the invoice date
    double islemUsd = 0, islemEur = 0, islemGbp = 0;   // the invoice's own rates
};

// The invoice total of the first line's currency in TL, USD and EUR ("EdTL", "EdUSD",
// "EdEUR"); a rate the conversion needs that is 0 throws Error instead of dividing by it.
UcParaBirimi ucParaBirimi(const QString& pb, double toplam, const BaskiKurlari& k);

// The balance before the invoice: the kinds that debit the account ("SF", "AI", "NS", "FRN")
// added to it, the others took from it.
double faturaOncesiBakiye(const QString& tip, double bakiye, double toplam);

// Walk-in and closed accounts and exchange-difference invoices print no balance.
bool faturaBakiyeGizli(const QString& cariNo, const QString& cariUnvan, const QString& aciklama);

struct MahsupBaskiSatiri {
    QString pb;
    double tutar = 0, kdvTutar = 0;
};
// The voucher's TL total: each line's amount with VAT at the invoice's rate of its currency;
// a line in another currency adds nothing.
double mahsupTlToplami(const QList<MahsupBaskiSatiri>& satirlar, const BaskiKurlari& k);
// "lb_yaziTL": the TL total in words when it is above 0 and the print is not in TL; empty hides it.
QString mahsupYaziTl(double tlToplam, const QString& baskiPb);

} // namespace talvo
