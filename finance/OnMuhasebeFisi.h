#pragma once
// Removing a pre-accounting voucher a money document posted: its header and its lines, in
// the caller's write transaction.
#include <QtGlobal>

namespace talvo {

class TDm;

// Nothing for a number of 0 or below (a document without a voucher).
void onMuhasebeFisiSil(TDm& dm, qint64 no);

} // namespace talvo
