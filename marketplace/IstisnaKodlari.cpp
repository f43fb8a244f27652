/*
 * Returns one fixed list of codes and their descriptions, built on the first call and handed out
 * by reference, so it stays valid until the program ends.
 */
#include "marketplace/IstisnaKodlari.h"

namespace talvo {

const QList<IstisnaKodu>& istisnaKodlari()
{
    static const QList<IstisnaKodu> liste = {
        {QStringLiteral("101"), QStringLiteral("ÖTV - İhracat İstisnası")},
        {QStringLiteral("151"), QStringLiteral("ÖTV - İstisna Olmayan Diğer")},
        {QStringLiteral("301"), QStringLiteral(" 11/1-a Mal İhracatı")},
        {QStringLiteral("302"), QStringLiteral("11/1-a Hizmet İhracatı")},
        {QStringLiteral("351"), QStringLiteral("KDV - İstisna Olmayan Diğer")},
    };
    return liste;
}

} // namespace talvo
