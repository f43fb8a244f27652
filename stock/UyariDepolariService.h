#pragma once
// The company-wide list of negative-stock warning warehouses (sss_pr_uyaridepolari).
#include "core/IleriBildirimler.h"

#include <QStringList>

namespace talvo {

class UyariDepolariService {
public:
    explicit UyariDepolariService(TDm& dm) : m_dm(dm) {}

    // Every warehouse code, active or not.
    QStringList depolar();
    QStringList uyariDepolari();
    // Rewrites the whole list in one write transaction, in list order.
    void kaydet(const QStringList& depolar);

private:
    TDm& m_dm;
};

} // namespace talvo
