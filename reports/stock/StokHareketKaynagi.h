#pragma once
// The one place the stock reports name where they read stock movements from. The same rows
// come in four widths; a report takes the narrowest that has its columns, since every
// column of a movement view is computed for every row it reads:
//   stokMiktarKaynagi         warehouse, stock code, batch, barcode, quantity in and out;
//   stokHareketMiktarKaynagi  the same with kind (tabloadi), document, date and model;
//   stokTutarKaynagi          kind, document, date, warehouse, stock code, model, account,
//                             quantities, currency, prices, the line's rate (kur) and the
//                             sixteen amount columns;
//   stokHareketKaynagi        every column: also time, note, store, kind of stock, the
//                             account's country, province and region, staff, nine rates.
// An amount whose rate is unknown is NULL in each: the report leaves it empty and counts it.
#include <QString>

namespace talvo {

// The table expressions, without alias.
inline QString stokMiktarKaynagi()
{
    return QStringLiteral("SSS_V_STOKMIKTAR");
}

inline QString stokHareketMiktarKaynagi()
{
    return QStringLiteral("SSS_V_STOKHAREKET");
}

inline QString stokTutarKaynagi()
{
    return QStringLiteral("SSS_V_STOKTUTAR");
}

inline QString stokHareketKaynagi()
{
    return QStringLiteral("SSS_V_STOKEKSTRE");
}

} // namespace talvo
