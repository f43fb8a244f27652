#pragma once
// The order line a stock line was taken from, as its member columns keep it (0 when none).
#include "stock/movements/StokBelgesi.h"

namespace talvo {

inline qint64 siparisNo(const StokSatiri& s)
{
    return s.ek.value(QStringLiteral("siparisno")).toLongLong();
}

inline int sipSNo(const StokSatiri& s)
{
    return s.ek.value(QStringLiteral("sipsno")).toInt();
}

} // namespace talvo
