#pragma once
// The movement kinds of the stock movement view (its column tabloadi): code, caption in the
// choice lists, direction and the groups the reports sum. Every report and document takes
// them from here rather than spelling the codes again.
#include <QString>
#include <QStringList>
#include <vector>

namespace talvo {

enum class StokYon { Giris, Cikis };

struct StokHareketTuru {
    QString kod;        // tabloadi
    QString baslik;     // caption in the movement-type lists; empty: not offered there
    StokYon yon;
    QString basTablo;   // header table of the documents that make it, in capitals
};

// Every kind, the offered ones first in the order of the lists. PD rows are the goods an
// exchange gives; the goods it takes back appear as its return's PI rows.
const std::vector<StokHareketTuru>& stokHareketTurleri();
// The kind with this code (letter case ignored), or nullptr.
const StokHareketTuru* stokHareketTuru(const QString& kod);
// Codes of the movement-type choice list; the priced statement offers the first twelve.
QStringList stokHareketSecimKodlari(bool fiyatliEkstre = false);

enum class StokGrup {
    Alislar,         // UMG, MG, AI: net receipts from outside
    Girisler,        // MG, UMG, NG, NFG, SFG: gross receipts
    Nakiller,        // NG, NC, NFG, NFC
    SayimFarklari,   // SFG, SFC
    Satislar,        // SV, SI: counted as cikanmiktar - girenmiktar
    AlisMaliyeti,    // MG: the rows that price a stock at its purchase cost
};
QStringList stokGrupKodlari(StokGrup grup);
// " (<column> in ('MG','UMG',...))"; the column passes the name whitelist.
QString stokGrupKosulu(StokGrup grup, const QString& kolon);

// The suffix of the stock views' amount columns (girentutar…, cikantutar…) of an output
// currency: "TL" gives "ytl", "USD", "EUR" and "GBP" their own codes in lower case; any other
// text throws Error, so no typed currency reaches a column name.
QString stokTutarSoneki(const QString& pb);

} // namespace talvo
