#pragma once
// The account-ledger side of an invoice: one om_hr_carihareket row and its open-item match
// per posting, through the data module's shared inserts, inside the caller's write
// transaction; and the currency conversions the invoice savers use ("as written": the
// formulas of the invoice tables, evaluated in their order).
#include <QDate>
#include <QString>
#include <QTime>

namespace talvo {

class TDm;

struct IslemKurlariUcu {
    double usd = 0, eur = 0, gbp = 0;
};

// An amount in the invoice currency pb as TL, USD, EUR and GBP.
struct DortPara {
    double tl = 0, usd = 0, eur = 0, gbp = 0;
};
DortPara dortParaya(double tutar, const QString& pb, const IslemKurlariUcu& k);

// A line amount from the line currency into the invoice currency.
double faturaParasina(double tutar, const QString& satirPb, const QString& faturaPb, const IslemKurlariUcu& k);

// The rate of the invoice currency (1 for TL).
double faturaKuru(const QString& pb, const IslemKurlariUcu& k);

struct CariKayit {
    qint64 hareketNo = 0;
    QString cariNo;
    bool borc = true;              // the account's side
    double tutar = 0;
    double eslesmeTutari = 0;      // the match's amount
    QString pb;
    IslemKurlariUcu kur;
    QString drm;
    QString aciklama;
    QDate tarih;
    QTime saat;
    QDate vade;
    QString originTablo;
    qint64 sistemNo = 0;
    bool gbpKuruYazilir = true;    // Kur3 of the row (the GBP column is converted either way)
};

// Writes the row and its match; the caller's write transaction holds them.
void cariKayitYaz(TDm& dm, const CariKayit& k);

} // namespace talvo
