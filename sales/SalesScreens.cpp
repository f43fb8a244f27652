#include "sales/SalesScreens.h"

#include "sales/IndirimYap.h"
#include "sales/Satis.h"
#include "sales/SatisSiparisEkranlari.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAlicisi.h"

namespace talvo {

void registerSalesScreens()
{
    Screens::add<TFrmSatis>(QStringLiteral("TFrmSatis"));
    Screens::add<TFIndirimYap>(QStringLiteral("TFIndirimYap"));
    stokSatirAlicisiEkle(QStringLiteral("SATIS"), []() -> StokSatirAlicisi* {
        return dynamic_cast<TFrmSatis*>(Screens::instance(QStringLiteral("TFrmSatis")));
    });
    registerSatisSiparisScreens();
}

} // namespace talvo
