#pragma once
// What a click on a warning opens, shared by both main-menu layouts: the hidden cheque and
// critical-stock runs, and which stock-invoice row (with its own refusal text) a warning
// kind opens.
#include <QDate>
#include <QString>

namespace talvo {

// The cheque status list of the cheques due from 15 days before to 15 days after today,
// written to a sheet; no right is asked.
void uyariCekDurumu(const QDate& bugun);
// The critical-stock report for one target warehouse (below its critical level); no right
// is asked.
void uyariKritikStok(const QString& depo);

// The stock-invoice kinds a warning opens, by the warning's kind word ("Satis", "Alis" ...).
struct FaturaUyarisi {
    const char* tip;
    const char* menuCaption;   // the row under "7 - Fatura › 2 - Stok" of both menus
    const char* refusal;       // "" for the common text
};
const FaturaUyarisi* faturaUyarisi(const QString& tip);

} // namespace talvo
