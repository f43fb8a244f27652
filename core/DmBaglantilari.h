#pragma once
// Closing a session's two connections, for the data module and for the programs that wrap
// it: before they open again, and when an opening fails (a half-opened session is never used).
#include "core/IleriBildirimler.h"

namespace talvo {

void baglantilariKapat(TDm& dm);

} // namespace talvo
