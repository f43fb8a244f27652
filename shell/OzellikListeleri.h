#pragma once
// The special-code, theme, season and category lists that the report screens share: filled
// from the definitions ordered by value, so the positions a screen keeps in its filter file
// go on naming the same values.
#include "core/IleriBildirimler.h"
#include "platform/CheckCombo.h"

namespace talvo {

// A null list is one the screen does not have. The queries end before a failure leaves.
void ozellikListeleriniDoldur(TDm& dm, CheckCombo* const ok[5], CheckCombo* tema, CheckCombo* sezon,
                              CheckCombo* kategori);

} // namespace talvo
