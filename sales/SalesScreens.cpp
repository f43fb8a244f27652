/*
 * Registers the sales screens by class name and, for several of them, a receiver under a caller
 * code through which other screens add stock lines. A receiver looks its form up at each call
 * rather than at registration, and gives null when the registry has no such form.
 */
#include "sales/SalesScreens.h"

#include "sales/IndirimYap.h"
#include "sales/PerakendeDegisim.h"
#include "sales/Satis.h"
#include "sales/SatisIadesi.h"
#include "sales/SatisSiparisEkranlari.h"
#include "sales/Sevk.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAlicisi.h"

namespace talvo {

void registerSalesScreens()
{
    Screens::add<TFrmSatis>(QStringLiteral("TFrmSatis"));
    Screens::add<TFIndirimYap>(QStringLiteral("TFIndirimYap"));
    Screens::add<TFPerakendeDegisim>(QStringLiteral("TFPerakendeDegisim"));
    // One exchange form serves both codes: PD asks it for side 0, PDI for side 1. The side is
    // copied into the lambda, which outlives the loop.
    for (const auto& [kod, taraf] : {std::pair{"PD", 0}, std::pair{"PDI", 1}})
        stokSatirAlicisiEkle(QLatin1String(kod), [t = taraf]() -> StokSatirAlicisi* {
            auto* f = dynamic_cast<TFPerakendeDegisim*>(Screens::instance(QStringLiteral("TFPerakendeDegisim")));
            return f ? f->alici(t) : nullptr;
        });
    stokSatirAlicisiEkle(QStringLiteral("SATIS"), []() -> StokSatirAlicisi* {
        return dynamic_cast<TFrmSatis*>(Screens::instance(QStringLiteral("TFrmSatis")));
    });
    Screens::add<TFrmsevk>(QStringLiteral("TFrmsevk"));
    stokSatirAlicisiEkle(QStringLiteral("SV"), []() -> StokSatirAlicisi* {
        return dynamic_cast<TFrmsevk*>(Screens::instance(QStringLiteral("TFrmsevk")));
    });
    Screens::add<TFrmSatisIadesi>(QStringLiteral("TFrmSatisIadesi"));
    stokSatirAlicisiEkle(QStringLiteral("SATIS_IADE"), []() -> StokSatirAlicisi* {
        return dynamic_cast<TFrmSatisIadesi*>(Screens::instance(QStringLiteral("TFrmSatisIadesi")));
    });
    registerSatisSiparisScreens();
}

} // namespace talvo
