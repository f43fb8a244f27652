#include "reports/stock/StokRaporEkranlari.h"

#include "reports/stock/StokEkstre.h"
#include "reports/stock/StokEkstreFiyatli.h"
#include "reports/stock/StokMizan.h"
#include "shell/Screens.h"

namespace talvo {

void registerStockReportScreens()
{
    Screens::add<TFStokMizanYeni>(QStringLiteral("TFStokMizanYeni"));
    Screens::add<TFrmStokEkstre>(QStringLiteral("TFrmStokEkstre"));
    Screens::add<TFStokEkstreFiyatli>(QStringLiteral("TFStokEkstreFiyatli"));
}

} // namespace talvo
