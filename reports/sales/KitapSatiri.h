#pragma once
// A list's row as the analyses' sheets take it.
#include "core/IleriBildirimler.h"
#include "shell/RaporKitabi.h"

#include <QList>
#include <QVariantList>

namespace talvo {

// Row `row` of mt under the sheet's columns, column c from field alanlar[c]: a text column the
// value as text, a number column the value with a missing number 0, a date column the day
// (a missing date an empty cell).
QVariantList kitapSatiri(const RaporKitabi& k, const MemTable& mt, int row, const QList<int>& alanlar);

} // namespace talvo
