/*
 * Keeps stock cards and model pictures by code, so a code seen before is answered without a query
 * until unut empties both maps.
 */
#include "sales/SatirKartBellegi.h"

#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "shell/MenuServicePrefs.h"

#include <QDir>
#include <QFileInfo>

namespace talvo {

// The reference points into the hash, so use it before the next call that inserts a card or unut.
const SatisSatirService::KartOzeti& SatirKartBellegi::kart(TDm& dm, const QString& stokKod)
{
    auto it = m_kartlar.constFind(stokKod);
    if (it == m_kartlar.cend())
        it = m_kartlar.insert(stokKod, SatisSatirService(dm).kartOzeti(stokKod, userPrefs().SatisFiyatListe));
    return *it;
}

// The key is the model alone, so the first successful call's varOlmali decides the path later
// calls get.
QString SatirKartBellegi::modelResmi(TDm& dm, const QString& modelKod, bool varOlmali)
{
    const auto it = m_modelResimleri.constFind(modelKod);
    if (it != m_modelResimleri.cend())
        return *it;
    QString yol = ResimServisi::bosResim(dm.ExeYolu);
    try {
        const QString ad = ResimServisi::dosyaAdi(dm.GetModelResimList(modelKod).trimmed());
        const QString klasor = userPrefs().glbResimYolu;
        if (!ad.isEmpty() && !klasor.isEmpty()) {
            const QString dosya = QDir(klasor).filePath(ad);
            if (!varOlmali || QFileInfo::exists(dosya))
                yol = dosya;
        }
    } catch (const Error&) {
        return yol;
    }
    m_modelResimleri.insert(modelKod, yol);
    return yol;
}

void SatirKartBellegi::unut()
{
    m_kartlar.clear();
    m_modelResimleri.clear();
}

} // namespace talvo
