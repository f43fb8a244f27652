#pragma once
// What the price-list forms share: running a handler with the refusals
// shown plainly, and the neighbour a navigation button picks.
#include "shell/BaseHareket.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace talvo::fiyat {

// Runs fn: a FiyatListesiRet shows its text and focuses its control on `form`, Abort stops
// silently, any other error shows "<islem>\n<class> ... <message>". True when fn went through.
bool calistir(QWidget* form, const std::function<void()>& fn, const QString& islem);

enum class Yon { Ilk, Onceki, Sonraki, Son };
// The key a navigation button moves to from `simdiki` in the ordered `anahtarlar`; at either
// end the same key again; nothing when the list is empty or (Önceki, Sonraki) the current
// key is not in it.
std::optional<QString> komsu(const QStringList& anahtarlar, const QString& simdiki, Yon yon);

} // namespace talvo::fiyat
