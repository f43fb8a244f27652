#pragma once
// The one posting path of the books: a document's account-ledger rows and its
// pre-accounting vouchers are built in memory from the same document, checked together and
// written in the save's own transaction. Nothing else inserts into om_hr_carihareket.
//
// The checks, before anything is written: every account exists (a posting account of the
// chart, or an account card), every currency has a rate, every voucher balances, and the
// account side of the vouchers equals the ledger rows of each card in every currency column
// to the kuruş (a row kept in cents may differ by half a kuruş).
#include "core/Dm.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace talvo {

// One ledger row and its open-item match.
struct DefterSatiri {
    TDm::CariHareketRow satir;   // HareketNo 0: the next number of "CariHareket" when written
    bool eslesme = true;         // with its om_hr_detcarihareket row
    bool sifirdaBorc = true;     // the match's side when the row's amounts are both 0
    bool eslesmeTutariVar = false;
    double eslesmeTutari = 0;    // the match's amount when set; else the row's own amount
    // Why this row posts without a voucher counterpart, named by its document's rules
    // (the despatch's extra VAT and discount); empty: the voucher carries it.
    QString fisDisi;
    // Already in the ledger (a voucher rebuilt for a stored document): checked, not written.
    bool yazili = false;

    void eslesmeTutariKoy(double t)
    {
        eslesmeTutari = t;
        eslesmeTutariVar = true;
    }
};

struct MuhasebeFisSatiri {
    TDm::DetFisRow satir;   // SiraNo 0: numbered by its place in the voucher
    // The card whose ledger side this line carries (its pre-accounting account is the line's
    // account); empty for every other line.
    QString cariNo;
};

struct MuhasebeFisi {
    TDm::BasFisRow baslik;   // HareketNo 0: the next number of "OnMhsFis"; GunlukFisNo < 0: the day's highest + 1
    bool kurlu = true;       // the header with Kur1..Kur9 (qinsBasFisTarvenli)
    bool gbpSutunu = true;   // the lines fill the GBP columns
    // A currency conversion balances in TL only: its other columns carry the conversion's own rate.
    bool yalnizTlDengesi = false;
    QList<MuhasebeFisSatiri> satirlar;

    MuhasebeFisSatiri& ekle(const TDm::DetFisRow& r, const QString& cariNo = QString())
    {
        satirlar.append({r, cariNo});
        return satirlar.last();
    }
};

// Everything one document posts.
struct MuhasebeKaydi {
    QString belge;   // names the document in a refusal ("12 nolu fatura")
    QList<DefterSatiri> defter;
    QList<MuhasebeFisi> fisler;

    DefterSatiri& ekle(const TDm::CariHareketRow& r)
    {
        DefterSatiri d;
        d.satir = r;
        defter.append(d);
        return defter.last();
    }
};

// A posting refused by its checks; nothing of it was written.
class MuhasebeHatasi : public Error {
public:
    explicit MuhasebeHatasi(QString message) : Error(std::move(message), QStringLiteral("EMuhasebeHatasi")) {}
};

// The account part of the checks, for a form that wants to refuse before its transaction:
// each must be a posting account of the chart or an account card; else "Hesap bulunamadı: <no>".
void hesaplariDenetle(TDm& dm, const QStringList& hesaplar);
// The checks above; throws MuhasebeHatasi. Reads through the write connection inside a save.
void muhasebeKontrol(TDm& dm, const MuhasebeKaydi& k);
// Checks, then writes the rows in the caller's write transaction (refused outside one),
// drawing the numbers left 0. The numbers written are filled into `k`.
void muhasebeYaz(TDm& dm, MuhasebeKaydi& k);

// The columns of one side of a row: the amount in its own currency, then TL, USD, EUR, GBP.
template <typename Satir>
struct TarafSutunlari {
    double Satir::*alanlar[5];
    void operator()(Satir& r, double tutar, double tl, double usd, double eur, double gbp) const
    {
        const double degerler[] = {tutar, tl, usd, eur, gbp};
        for (int i = 0; i < 5; ++i)
            r.*alanlar[i] = degerler[i];
    }
};
// The debit and credit sides of a voucher line and of a ledger row.
extern const TarafSutunlari<TDm::DetFisRow> fisBorcu, fisAlacagi;
extern const TarafSutunlari<TDm::CariHareketRow> defterBorcu, defterAlacagi;

// ---- taking back and correcting what the path wrote ------------------------------------------
// Marks the listed ledger rows deleted (live rows only; only the card's rows when `cariNo` is
// given: carry-over rows share their numbers) and, with `eslesmeler`, drops their matchings.
// Stamped with `an`, or now. In the caller's write transaction; returns the rows marked.
int defterSatirlariniSil(TDm& dm, const QList<qint64>& numaralar, const QString& cariNo = QString(),
                         bool eslesmeler = true, const QDateTime& an = QDateTime());

// A carry-over row of a card corrected in place. Carry-over rows post nothing to the vouchers:
// its amounts, rates and currency columns, and the one matching row of the side that carries
// the whole amount.
struct DevirDuzeltmesi {
    QString cariNo;
    qint64 hareketNo = 0;
    double borc = 0, alacak = 0, kurUsd = 0, kurEur = 0, kurGbp = 0;
    double dBorc[4] = {}, dAlacak[4] = {};   // TL, USD, EUR, GBP
};
void devirDuzelt(TDm& dm, const DevirDuzeltmesi& d);

// The descriptions of the card's listed ledger rows and of the lines of the listed vouchers,
// each rewritten by `yeni` (a row whose text does not change is not written).
void aciklamalariYaz(TDm& dm, const QString& cariNo, const QList<qint64>& hareketler, const QList<qint64>& fisler,
                     const std::function<QString(const QString&)>& yeni);

} // namespace talvo
