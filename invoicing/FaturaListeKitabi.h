#pragma once
// The invoice list's two workbooks, both "FaturaListe.xlsx" in the writable data folder: the
// list with its totals row, and the voucher-layout sheet of 41 columns.
#include "core/IleriBildirimler.h"
#include "shell/RaporKitabi.h"

#include <QString>

namespace talvo {

class FaturaListeKitabi {
public:
    // "<data folder>FaturaListe.xlsx".
    static QString dosyaYolu(const QString& veriYolu);
    // The kinds whose amounts stand on the debit side of the account.
    static bool borcTuru(const QString& tip);
    // The list: title, headers in row 3, records from row 4 and the totals row. The records
    // of mt in its order; returns the path written, or empty when adim cancelled (nothing
    // written, the old file stays).
    static QString listeYaz(const MemTable& mt, const QString& yol, const KitapAdimi& adim = {});
    // The voucher-layout sheet: 41 headers in row 3, records from row 4, the bold closing row.
    static QString mikroYaz(const MemTable& mt, const QString& yol, const KitapAdimi& adim = {});
};

} // namespace talvo
