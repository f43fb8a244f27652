#pragma once
// The negative-stock check of what a despatch takes out of its warehouse. The balance is read
// committed, so it never holds the lines being saved: the document's quantities are summed per
// key of the active setting (stock code, lot or barcode) and each key is checked once.
#include <QList>
#include <QString>

namespace talvo {

class TDm;

struct StokCikisi {
    QString stokKod, partiNo, barkodNo;
    double miktar = 0;
};

// Asks or refuses through TDm::KontrolStokEksi (Abort on a refusal or No); before the
// save's transaction.
void stokCikisKontrol(TDm& dm, const QString& depoKod, const QList<StokCikisi>& cikislar);

} // namespace talvo
