/*
 * Lets one dialog serve two user lists of a warehouse: Tip chooses the transfer list when it reads
 * "Nakil" in any letter case, and every other value falls back to the critical list.
 */
#include "stock/DepoKritikKullanicilari.h"

namespace talvo {

TFDepoKritikKullanicilari::TFDepoKritikKullanicilari(QWidget* parent) : TFKullaniciSecimi(parent)
{
    setObjectName(QStringLiteral("FDepoKritikKullanicilari"));
    setWindowTitle(QStringLiteral("Depo Kritik Kullanicilari"));
}

KullaniciListesi TFDepoKritikKullanicilari::liste() const
{
    return Tip.compare(QLatin1String("Nakil"), Qt::CaseInsensitive) == 0 ? KullaniciListesi::DepoNakil
                                                                         : KullaniciListesi::DepoKritik;
}

} // namespace talvo
