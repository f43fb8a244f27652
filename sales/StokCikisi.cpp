/*
 * Sums a despatch's outgoing quantities per stock key and asks TDm about each sum once, so two
 * lines of 3 and 4 are checked as 7 and not separately against the same balance.
 */
#include "sales/StokCikisi.h"

#include "core/Dm.h"

#include <QHash>

namespace talvo {

void stokCikisKontrol(TDm& dm, const QString& depoKod, const QList<StokCikisi>& cikislar)
{
    const int anahtar = dm.StokEksiAnahtari();
    // A negative setting turns the check off.
    if (anahtar < 0)
        return;
    QList<QString> sira;
    QHash<QString, std::pair<const StokCikisi*, double>> toplam;
    for (const StokCikisi& c : cikislar) {
        const QString key = anahtar == 0 ? c.stokKod : anahtar == 1 ? c.partiNo : c.barkodNo;
        auto it = toplam.find(key);
        if (it == toplam.end()) {
            toplam.insert(key, {&c, c.miktar});
            sira << key;
        } else {
            it->second += c.miktar;
        }
    }
    for (const QString& key : sira) {
        const auto& [c, miktar] = toplam.value(key);
        dm.KontrolStokEksi(c->stokKod, c->partiNo, c->barkodNo, depoKod, miktar);
    }
}

} // namespace talvo
