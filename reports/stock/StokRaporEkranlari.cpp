#include "reports/stock/StokRaporEkranlari.h"

#include "reports/stock/StokMizan.h"
#include "shell/Screens.h"

namespace talvo {

void registerStockReportScreens()
{
    Screens::add<TFStokMizanYeni>(QStringLiteral("TFStokMizanYeni"));
}

} // namespace talvo
