#pragma once
// The postings of an invoice from the invoice in memory: its vouchers (the first price
// component with VAT, discounts and the payment taken on the spot; the second price
// component) and the amounts its account-ledger rows carry, both from the same lines and
// rates, so the account statement and the books cannot tell different stories.
#include "core/MuhasebeKaydi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace talvo {

struct MhsFaturaSatiri {
    QString hesapNo, paraBirimi = QStringLiteral("TL"), iskontoHesapNo;
    double miktar = 0, birimFiyat = 0, tutar = 0, kdvOran = 0, kdvTutar = 0, iskontoTutar = 0, bcode = 0, tcode = 0;
};

// An invoice as its postings see it.
struct MhsFatura {
    qint64 sistemNo = 0;
    QString tip, faturaNo, aciklama, cariNo;
    QDate tarih;
    double kur[9] = {};   // Kur1 TL per USD, Kur2 per EUR, Kur3 per GBP, Kur4..9 copied
    bool etkilemesin = false;   // "not to count in pre-accounting": the first voucher's Drm is 3
    QString nakitKasaNo, nakitParaBirimi, kkIslemNo, kkPortfoyNo, kkParaBirimi;
    double nakitTutar = 0, nakitTutar2 = 0, kkTutar = 0;
    QList<MhsFaturaSatiri> satirlar;   // in the order they are stored
};

// The rates of an invoice in TL per unit: USD, EUR, GBP.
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

// What an invoice owes its account, in currency pb at the invoice's rates: the first price
// component (amount + VAT - discount of every line) and the second (TCode of every line).
// The account side of the invoice's vouchers is exactly this.
struct FaturaCariTutari {
    double resmi = 0, ikinci = 0;
};
FaturaCariTutari faturaCariTutari(const MhsFatura& f, const QString& pb);

// One invoice posting to the account ledger (type 3) with its match.
struct CariKayit {
    qint64 hareketNo = 0;
    QString cariNo;
    bool borc = true;              // the account's side
    double tutar = 0;              // below 0: posted on the other side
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
    QString fisDisi;               // see DefterSatiri
};
DefterSatiri faturaDefterSatiri(const TDm& dm, const CariKayit& k);

// The invoice's vouchers (none, one or two) built from it in memory; FisHatasi-free: a
// voucher that cannot be built throws Error naming the invoice.
QList<MuhasebeFisi> faturaFisleri(TDm& dm, const MhsFatura& f);

// The invoice as stored (header and lines read through the write connection).
MhsFatura faturaMuhasebesiOku(TDm& dm, qint64 sistemNo);

// Removes the invoice's earlier vouchers, writes the posting `k` (the invoice's ledger rows)
// with the invoice's vouchers built from `f`, and stores their numbers in the invoice's
// link. In the caller's write transaction; a refusal throws TDm::FisHatasi ("İşlem
// başarısız.") and the caller's rollback takes everything back.
void faturaMuhasebesiYaz(TDm& dm, MuhasebeKaydi& k, const MhsFatura& f);

} // namespace talvo
