#include "core/StokCikisi.h"

#include "core/Dm.h"

#include <QHash>

namespace talvo {

void stokCikisKontrol(TDm& dm, const QList<StokCikisi>& cikislar, const QList<StokCikisi>& kayitli)
{
    bool depoda = false;
    const int anahtar = dm.StokEksiAnahtari(&depoda);
    if (anahtar < 0)
        return;
    const auto anahtarOf = [&](const StokCikisi& c) {
        const QString& kod = anahtar == 0 ? c.stokKod : anahtar == 1 ? c.partiNo : c.barkodNo;
        return depoda ? c.depoKod + QChar(0) + kod : kod;
    };
    QList<QString> sira;
    QHash<QString, std::pair<const StokCikisi*, double>> toplam;
    for (const StokCikisi& c : cikislar) {
        const QString key = anahtarOf(c);
        auto it = toplam.find(key);
        if (it == toplam.end()) {
            toplam.insert(key, {&c, c.miktar});
            sira << key;
        } else {
            it->second += c.miktar;
        }
    }
    // what the stored document took out is there again (its keys the change no longer has
    // need no check)
    for (const StokCikisi& c : kayitli) {
        auto it = toplam.find(anahtarOf(c));
        if (it != toplam.end())
            it->second -= c.miktar;
    }
    for (const QString& key : sira) {
        const auto& [c, miktar] = toplam.value(key);
        // a key the document takes out no more of than before cannot go further below zero,
        // even where other documents already drove it there
        if (miktar <= 0)
            continue;
        dm.KontrolStokEksi(c->stokKod, c->partiNo, c->barkodNo, c->depoKod, miktar);
    }
}

} // namespace talvo
