#pragma once
// Posting a stored cheque document again at its lines' current rates, without its form:
// the change and save of the kind (the moved-on and date-limit checks, then the save
// engine's one transaction), under the user's change right of the kind's form.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

// Empty when the bordro was posted again (or its kind has no form to post it), else why
// not, in the user's words.
QString bordroYenidenIsle(TDm& dm, int cekTip, qint64 bordroNo);

} // namespace talvo
