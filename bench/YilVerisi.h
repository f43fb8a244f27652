#pragma once
// A company grown to a year of data: stock cards with critical levels, customer and supplier
// accounts, despatches, receipts and returns with their lines, invoices with their lines,
// ledger rows of the invoices and of payments, cheque bordros. Added set-wise on top of what
// the company holds (the demo company, as a rule), numbered after its own rows, dated over
// the year up to today; the counters the saves draw are moved past the new numbers.
#include "platform/Database.h"

namespace talvo {
class TDm;
}

namespace talvo::bench {

struct YilOlcusu {
    int stokKarti = 3000, cari = 20000, defter = 200000, hareketSatiri = 1000000, cek = 20000, fatura = 50000;
    // every size times `olcek` (at least 1 each)
    static YilOlcusu olcekli(double olcek);
};

// The warehouse the critical levels and most movements use (the company's first).
QString yilDeposu(DbConnection& db);

// Writes the rows, a transaction per table; refreshes the index statistics at the end.
// Leaves no helper table behind.
void yilVerisiYaz(DbConnection& db, const YilOlcusu& o);

// The demo company's rows on the company `db` opens (a fresh copy of the template), then a
// year of data at `olcek` on top; prints the sizes and how long it took.
void demoyuBuyut(DbConnection& db, double olcek);

// What a bench opens: the grown company `hazir` when given (a file talvo_yil_verisi made),
// else the fresh template copy `bos` grown at `olcek`. Opens `dm` on it.
void yilSirketiniAc(TDm& dm, const QString& hazir, const QString& bos, double olcek);

} // namespace talvo::bench
