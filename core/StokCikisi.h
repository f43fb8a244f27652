#pragma once
// The negative-stock check of what a whole document takes out. The balance is read committed,
// so it never holds the lines being saved: the document's quantities are summed per key of
// the deciding setting (stock code, lot or barcode; with the line's warehouse for the
// warehouse levels) and each key is checked once. A changed document's stored lines count
// as available again.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>

namespace talvo {

struct StokCikisi {
    QString stokKod, partiNo, barkodNo;
    double miktar = 0;
    QString depoKod;   // the warehouse the line leaves
};

// Asks or refuses through TDm::KontrolStokEksi (Abort on a refusal or No); before the save's
// transaction. `kayitli`: the stored lines of the document being changed.
void stokCikisKontrol(TDm& dm, const QList<StokCikisi>& cikislar, const QList<StokCikisi>& kayitli = {});

} // namespace talvo
