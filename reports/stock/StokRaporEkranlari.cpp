/*
 * Enters the stock report screens in the shell's screen registry, each form class under a text key
 * spelled like the class. The compiler does not compare the two, so renaming a class leaves its
 * key as it was.
 */
#include "reports/stock/StokRaporEkranlari.h"

#include "reports/stock/Envanter.h"
#include "reports/stock/ModelStokListe.h"
#include "reports/stock/OzelStokDegerEkrani.h"
#include "reports/stock/OzelStokRenk.h"
#include "reports/stock/RafOmruEkrani.h"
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
    Screens::add<TFModelStokListe>(QStringLiteral("TFModelStokListe"));
    Screens::add<TFRafOmruEkrani>(QStringLiteral("TFRafOmruEkrani"));
    // OzelStokRenk brings its own registration function, so its keys are not listed here.
    registerOzelStokRenkAcicilari();
    Screens::add<TFEnvanter>(QStringLiteral("TFEnvanter"));
    Screens::add<TFOzelStokDegerEkrani>(QStringLiteral("TFOzelStokDegerEkrani"));
}

} // namespace talvo
