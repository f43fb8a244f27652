#pragma once
// The despatch sheet ("Excel"): the lines as they stand on the form, their totals, the return
// set against the despatch and the account's balance before and after, laid out cell by cell.
#include "sales/SatisBelgesi.h"

namespace talvo {

// What both sheets take from the form: the header as shown, the grid's footer sums, the
// extras, the return set against the despatch and the account's balance.
struct SayfaBasligi {
    QString hareketNo, tarih, depoKod, paraBirimi, cariNo, cariUnvan, aciklama;
    double toplamMiktar = 0, toplamTutar = 0, toplamKdv = 0, toplamTop = 0;
    double ekKdv = 0, iskonto = 0, iade = 0;
    double bakiye = 0;      // the account's ledger balance in the document currency
    bool faturali = false;  // invoiced: the balance already holds the sale
};

struct SatisSayfasi : SayfaBasligi {
    struct Satir {
        QString stokKod, unvan, renk, barkodNo;
        double miktar = 0, listeFiyat = 0, iskTutar = 0, bcode = 0, tutar = 0;
    };
    QList<Satir> satirlar;
};

// Writes the sheet to `yol` (".xls" becomes ".xlsx"); returns the file written.
QString satisSayfasiYaz(const SatisSayfasi& s, const QString& yol);

// One row of the slip sheet: the stored lines summed by model or by stock code.
struct FoySatiri {
    QString kod, unvan;
    double miktar = 0, listeFiyat = 0, iskonto = 0, bcode = 0, iskontoTutar = 0, tutar = 0;
};

// The slip sheet ("Föy(Excel)"): the header as shown, the stored lines, the summary.
struct FoySayfasi : SayfaBasligi {
    bool modelBazli = true;   // layout "MODELKOD"; any other groups by stock code
    QString tl, usd, eur, gbp;   // the document's totals as the form shows them
    QList<FoySatiri> satirlar;
};

QString foySayfasiYaz(const FoySayfasi& s, const QString& yol);

} // namespace talvo
