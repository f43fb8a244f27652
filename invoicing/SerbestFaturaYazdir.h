#pragma once
// The three prints of the general invoice: the user's invoice template ("Matris" memos or the
// "Lazer" header dataset "DbBaslik"), the free format ("FaturaSerbest", query "satis") and the
// voucher ("SerbestMahsup", query "Mahsup"). They fill a report from what the form shows; the
// preview is the shared one.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

namespace report {
class Report;
}

struct FaturaBaskiSatiri {
    double listeFiyat = 0, birimFiyat = 0, miktar = 0, tutar = 0, kdvOran = 0, kdvTutar = 0, topTutar = 0;
    double iskontoTutar = 0, tCode = 0;
    QString paraBirimi;
};

// What the form shows, as the prints take it.
struct FaturaBaskiGirdisi {
    qint64 sistemNo = 0;
    QString tip;                       // kind code ("SF", "AI" ...)
    QString cariNo, cariUnvan;
    QString tarih, saat;               // "dd.mm.yyyy", "hh:mm:ss"
    // the "Müşteri Bilgileri" tab; used instead of the card when the buyer's name is filled
    QString musteri, adres, vergiDairesi, vergiNo, semt, il;
    QString baskiPb;                   // the print currency box, as typed
    bool drm3 = false;                 // "Ön Muhasebe Hesaplarını Etkilemesin"
    QString aciklama;
    double kurUsd = 0, kurEur = 0, kurGbp = 0;
    QString mahsupFisNo;
    QList<FaturaBaskiSatiri> satirlar;
};

class SerbestFaturaYazdir {
public:
    explicit SerbestFaturaYazdir(TDm& dm);

    // The user's template (else ours of the printer kind) and the other two of the program.
    QString faturaSablonu() const;
    QString serbestSablonu() const;
    QString mahsupSablonu() const;

    // "Yazdır" / "Fatura Tasarım": buyer, sums, the lines of "fatura", header memos or
    // "DbBaslik", the fifteen lists, the balance and the page the footer goes on.
    void fatura(report::Report& r, const FaturaBaskiGirdisi& g);
    // "Serbest Tasarım": balances by side, the total in three currencies.
    void serbest(report::Report& r, const FaturaBaskiGirdisi& g);
    // "Mahsup Tasarım": the voucher in words and its TL total.
    void mahsup(report::Report& r, const FaturaBaskiGirdisi& g);

    // The page of the footer: every line counts as one page when the lines-per-page
    // preference is not a positive whole number.
    static int sonSayfa(int satirSayisi, const QString& kalemAdet);

    // The state of the last print of the user's template.
    int SatirSayisi = 0;
    QStringList SLDeger[15];
    MemTable mtBaslik;
    // The grouped lines' query of the template, by whether the invoice has a discount.
    static QString faturaSorgusu(bool iskontolu);

private:
    TDm& m_dm;
};

} // namespace talvo
