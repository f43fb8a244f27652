#pragma once
// The picture strip beside a till's lines and on the customer display: one row per line,
// its line number and the model picture; a missing or unreadable file leaves the cell empty.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

// Rebuilds the strip from `mtResim` (ResimYolu, SiraNo); nothing happens when it is empty.
void resimSeridiDoldur(QListWidget* serit, const MemTable& mtResim);
// Whether row i of the strip shows a picture.
bool seritResmiVar(const QListWidget* serit, int i);

} // namespace talvo
