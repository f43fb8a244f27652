#pragma once
// A scanned code read as the line entries take it.
#include "core/TalvoBarcode.h"

namespace talvo {

// The reader's answer for `barkod`; a malformed line barcode finds no stock code (stokkod
// empty) rather than failing. Database errors reach the caller.
TTalvoBarcode barkoduOku(TDm* dm, const QString& barkod, TTalvoBarcode::Kip kip = TTalvoBarcode::Kip::Talvo);

} // namespace talvo
