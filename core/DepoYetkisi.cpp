#include "core/DepoYetkisi.h"

#include "core/Dm.h"
#include "platform/Settings.h"

namespace talvo {

bool genelHesapMi(const QString& kullanici)
{
    const QString genel = InstallSettings::instance().generalAccount();
    return !genel.isEmpty() && kullanici == genel;
}

QString depoYetkisiOku(TDm& dm, const QString& kolon)
{
    // the session's own warehouse filter (only "1" grants; administrator and root flag see
    // all), with the installation's general account unrestricted besides
    if (genelHesapMi(dm.glbKullaniciAdi))
        return QStringLiteral(" (1=1) ");
    return dm.GetDepoKartFiltre(kolon);
}

} // namespace talvo
