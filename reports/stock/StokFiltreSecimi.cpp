#include "reports/stock/StokFiltreSecimi.h"

#include "core/Dm.h"

namespace talvo {

QString stokDepoAramaSql()
{
    const QString yetki = !Dm                       ? QStringLiteral(" (1=0) ")
                          : Dm->DepoYetkim.isEmpty() ? Dm->GetDepoKartFiltre(QStringLiteral("DepoKod"))
                                                     : Dm->DepoYetkim;
    return QStringLiteral("select DepoKod From sss_kr_depo where 1=1 and ") + yetki;
}

} // namespace talvo
