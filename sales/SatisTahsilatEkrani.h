#pragma once
// A receipt screen (cash, card, cheque, bill, transfer) opened for a sale: the question asked
// when the sale has receipts already, and what the screen is shown of the sale.
#include "core/IleriBildirimler.h"

#include <QStringList>
#include <optional>

class QDate;

namespace talvo {

// "Bu Satışa Dair Tahsilat Yapılmıştır. ...": true for the recorded receipt ("No"), false for
// a new one ("Yes"), nullopt when the user leaves.
std::optional<bool> kayitliTahsilatSorusu();
// The account's balance up to `tarih` in `pb` (a failing query is an error, never a balance of
// 0) and the amounts still open per currency, TL, USD, EUR and where given GBP, shown on `w`;
// then `w` runs when it is a dialog.
void tahsilatEkraniniAc(QWidget* w, const QString& cariNo, const QDate& tarih, const QString& pb,
                        const QStringList& kalanlar);

} // namespace talvo
