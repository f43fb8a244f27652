#pragma once
// The goods an exchange takes back inside a sale, stored as a fast-sale return linked to
// the sale; written by the sale's save inside its transaction.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class HizliSatisFisi;

// Writes the sale's exchange lines as a return with `satishareketno` = `satisNo` and
// returns its number. `eskiNo` is the return the sale had: rewritten under its own number and
// id, or marked deleted when the exchange was emptied (0 is returned then).
qint64 DegisimKayit(TDm& dm, const HizliSatisFisi& fis, qint64 satisNo, qint64 eskiNo, const QString& satisId = {});

// The store exchange's taken-back goods: a return under the exchange's own number `no` and
// id, marked as written by the exchange (262000), not tied to a sale. Returns `no`, or 0 when
// nothing was taken back.
qint64 PerakendeDegisimIadesi(TDm& dm, const HizliSatisFisi& fis, qint64 no, qint64 eskiNo, const QString& id);
inline constexpr int kPerakendeDegisimFormu = 262000;

} // namespace talvo
