#pragma once
// The despatch sheet ("Excel"): the lines as they stand on the form, their totals, the return
// set against the despatch and the account's balance before and after, laid out cell by cell.
#include "sales/SatisBelgesi.h"

namespace talvo {

struct SatisSayfasi {
    QString hareketNo, tarih, depoKod, paraBirimi, cariNo, cariUnvan, aciklama;
    struct Satir {
        QString stokKod, unvan, renk, barkodNo;
        double miktar = 0, listeFiyat = 0, iskTutar = 0, bcode = 0, tutar = 0;
    };
    QList<Satir> satirlar;
    // the grid's footer sums: Tutar, KdvTutar, TopTutar
    double toplamTutar = 0, toplamKdv = 0, toplamTop = 0;
    double ekKdv = 0, iskonto = 0, iade = 0;
    double bakiye = 0;      // the account's ledger balance in the document currency
    bool faturali = false;  // invoiced: the balance already holds the sale
};

// Writes the sheet to `yol` (".xls" becomes ".xlsx"); returns the file written.
QString satisSayfasiYaz(const SatisSayfasi& s, const QString& yol);

} // namespace talvo
