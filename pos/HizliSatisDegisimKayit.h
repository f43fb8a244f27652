#pragma once
// The goods an exchange takes back inside a sale, stored as a fast-sale return linked to
// the sale; written by the sale's save inside its transaction.
#include <QtGlobal>

namespace talvo {

class TDm;
class HizliSatisFisi;

// Writes the sale's exchange lines as a return with `satishareketno` = `satisNo` and
// returns its number. `eskiNo` is the return the sale had: rewritten under its own number and
// id, or marked deleted when the exchange was emptied (0 is returned then).
qint64 DegisimKayit(TDm& dm, const HizliSatisFisi& fis, qint64 satisNo, qint64 eskiNo);

} // namespace talvo
