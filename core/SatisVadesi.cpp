/*
 * Splits a stored sales term into method number and day text, and joins the two again.
 */
#include "core/SatisVadesi.h"

namespace talvo {

SatisVadesi satisVadesiCoz(const QString& v)
{
    const bool a = v.startsWith(QLatin1Char('A'));
    const bool z = v.endsWith(QLatin1Char('Z'));
    // Tested before the single letters, else "A30Z" would become method 3 with days "30Z".
    if (a && z && v.size() >= 2)
        return {2, v.mid(1, v.size() - 2)};
    if (a)
        return {3, v.mid(1)};
    if (z)
        return {0, v.left(v.size() - 1)};
    return {1, v};
}

QString satisVadesiYaz(int usul, const QString& gun)
{
    switch (usul) {
    case 0: return gun + QLatin1Char('Z');
    case 2: return QLatin1Char('A') + gun + QLatin1Char('Z');
    case 3: return QLatin1Char('A') + gun;
    default: return gun;
    }
}

} // namespace talvo
