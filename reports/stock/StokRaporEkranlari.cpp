#include "reports/stock/StokRaporEkranlari.h"

#include "reports/stock/Envanter.h"
#include "reports/stock/OzelStokDegerEkrani.h"
#include "reports/stock/StokMizan.h"
#include "shell/Screens.h"

namespace talvo {

void registerStockReportScreens()
{
    Screens::add<TFStokMizanYeni>(QStringLiteral("TFStokMizanYeni"));
    Screens::add<TFEnvanter>(QStringLiteral("TFEnvanter"));
    Screens::add<TFOzelStokDegerEkrani>(QStringLiteral("TFOzelStokDegerEkrani"));
}

} // namespace talvo
