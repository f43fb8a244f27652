#pragma once
// The rates a document converts with (TL per one USD, EUR and GBP). Every screen that opens
// the rate dialog holds them through this base and hands itself to the dialog, which writes
// the user's rates into it; no screen reaches another through a global form variable. The
// fields are the shell's own, so the invoice forms and these screens answer the dialog alike.
#include "shell/IslemKurArayuzu.h"

namespace talvo {

using IslemKurHedefi = IslemKurAlanlari;

} // namespace talvo
