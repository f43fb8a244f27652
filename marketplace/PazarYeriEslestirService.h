#pragma once
// The candidates of the matching dialog and the account condition the import screen's
// lookups share: sales and purchase accounts only.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

namespace talvo {

namespace PazarYeriEslestirService {

// "Stok": active stock codes whose model code contains `kod` (or, `tam`, equals it);
// "Hesap": active chart accounts the same way. Sorted by code; empty for an empty kod.
QStringList adaylar(TDm& dm, const QString& tip, const QString& kod, bool tam);

// The list the ellipsis offers: active models, or the sales and purchase accounts.
QString secimSql(const TDm& dm, const QString& tip);

// The condition on `kartno` of the accounts under the sales or purchase roots.
QString satisAlisKosulu(const TDm& dm);

} // namespace PazarYeriEslestirService

} // namespace talvo
