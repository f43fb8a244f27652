/*
 * Reads the warehouse codes and the chosen warning warehouses, and replaces the chosen set as a
 * whole.
 */
#include "stock/UyariDepolariService.h"

#include "core/Dm.h"
#include "products/TanimKartOrtak.h"

namespace talvo {

QStringList UyariDepolariService::depolar()
{
    return anahtarListesiOku(m_dm.DbBaglanti, QStringLiteral("select depokod from sss_kr_depo"));
}

QStringList UyariDepolariService::uyariDepolari()
{
    return anahtarListesiOku(m_dm.DbBaglanti, QStringLiteral("select depokod from sss_pr_uyaridepolari"));
}

void UyariDepolariService::kaydet(const QStringList& depolar)
{
    // Delete and inserts share one transaction, so a failed insert does not leave a half-written
    // list. An empty list leaves the table empty.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_pr_uyaridepolari"));
        for (const QString& d : depolar)
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_pr_uyaridepolari (depokod) values (:depokod)"),
                              {{QStringLiteral("depokod"), d}});
    });
}

} // namespace talvo
