/*
 * Converts one table row into sheet cells, letting the sheet's column type rather than the field's
 * decide each cell's form.
 */
#include "reports/sales/KitapSatiri.h"

#include "platform/MemTable.h"

namespace talvo {

QVariantList kitapSatiri(const RaporKitabi& k, const MemTable& mt, int row, const QList<int>& alanlar)
{
    QVariantList v;
    v.reserve(alanlar.size());
    for (qsizetype c = 0; c < alanlar.size(); ++c) {
        const QVariant d = mt.value(row, alanlar[c]);
        // k.sutunlar is indexed by the position in alanlar, so it needs at least as many columns.
        switch (k.sutunlar[c].tur) {
        case RaporKitabi::Tur::Metin:
            v << d.toString();
            break;
        case RaporKitabi::Tur::Sayi:
            v << (d.isNull() ? 0.0 : d.toDouble());
            break;
        case RaporKitabi::Tur::Tarih:
            v << (d.isNull() ? QVariant() : QVariant(d.toDateTime().date()));
            break;
        }
    }
    return v;
}

} // namespace talvo
