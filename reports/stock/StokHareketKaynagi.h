#pragma once
// The one place the stock reports name where they read stock movements from: the movement
// view, one row per stock line with its kinds, accounts, prices and amounts. A narrower
// source for the same columns replaces it here for every report at once.
#include <QString>

namespace talvo {

// The table expression of the movements, without alias.
inline QString stokHareketKaynagi()
{
    return QStringLiteral("SSS_V_STOKEKSTRE");
}

} // namespace talvo
