#pragma once
// Card numbers drawn from a named counter where the table may already hold the next numbers
// (cards typed in by hand, rows brought over from another program, a counter set back by an
// old backup): the proposal and the draw pass over the taken numbers, so "Ekle" never offers
// a number in use and a save never stops on one.
#include "core/IleriBildirimler.h"

#include <QString>
#include <functional>

namespace talvo {

// Whether a number is taken, asked on the connection the caller reads with.
using NumaraDolu = std::function<bool(qint64)>;

// The first free number after the counter's value, read without reserving anything.
qint64 ilkBosNumara(TDm& dm, const QString& sayac, const NumaraDolu& dolu);

// Draws numbers inside the caller's write transaction until a free one comes; the counter
// ends at that number. Stops after a bound of taken numbers in a row (an error), never loops.
qint64 bosNumaraAl(TDm& dm, const QString& sayac, const NumaraDolu& dolu);

} // namespace talvo
