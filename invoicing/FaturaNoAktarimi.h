#pragma once
// "Fatura Upd": the invoice's current number carried into the descriptions of its ledger rows
// and voucher lines, each row keeping the rest of its own text.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>

namespace talvo {

// The description with every occurrence of its first word (the text before its first blank,
// all of it without one), case ignored, replaced by `yeni`. An empty description stays empty.
QString ilkKelimeyiDegistir(const QString& aciklama, const QString& yeni);

// "15,16," -> 15, 16; an element that is not a whole number throws ConvertError.
QList<qint64> numaraListesi(const QString& liste);

// One write transaction over the account's listed ledger rows and the lines of the listed
// vouchers. Throws on any error, nothing written.
void faturaNoAktar(TDm& dm, const QString& faturaNo, const QString& cariNo, const QString& cariHareketNolar,
                   const QString& mahsupFisNolar);

} // namespace talvo
