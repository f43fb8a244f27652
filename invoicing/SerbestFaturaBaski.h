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

// A print or footer currency the four do not include ("CHF" typed by hand) counts as TL.
QString toplamParaBirimi(const QString& pb);
// The currency the totals of lines in `satirPblari` are added in: a document whose lines are
// all in one currency keeps it (its totals as they stand); lines of several currencies are
// added in `baskiPb`.
QString toplamParaBirimi(const QStringList& satirPblari, const QString& baskiPb);
// A line amount in the line's currency as the total's currency `pb` takes it, at the
// invoice's own rates (TL per USD, EUR, GBP): the lines of several currencies make one total,
// each converted line to the kuruş as the invoice list adds them; a line already in `pb` is
// taken as it stands. A rate the conversion needs that is 0 throws Error instead of dividing.
double toplamParasina(double tutar, const QString& satirPb, const QString& pb, const BaskiKurlari& k);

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
