#include "promissory_notes/PromissoryNoteScreens.h"

#include "cheques/ChequeScreens.h"
#include "promissory_notes/SenetAlim.h"
#include "promissory_notes/SenetIade.h"
#include "promissory_notes/SenetKesim.h"
#include "promissory_notes/SenetTurleri.h"
#include "shell/Screens.h"

namespace talvo {

void registerPromissoryNoteScreens()
{
    Screens::add<TFrmSenetAlim>(QString::fromLatin1(senetTuru(0)->sinif));
    Screens::add<TFSenetKesim>(QString::fromLatin1(senetTuru(9)->sinif));
    Screens::add<TFrmSenetIade>(QString::fromLatin1(senetTuru(3)->sinif));
    Screens::add<TFrmSenetCariIade>(QString::fromLatin1(senetTuru(8)->sinif));
    Screens::addAction(QStringLiteral("SenetBordroAc"), [](const QVariantMap& a) {
        const BordroTuru* t = a.contains(QStringLiteral("Sinif"))
                                  ? senetTuruSinif(a.value(QStringLiteral("Sinif")).toString())
                                  : senetTuru(a.value(QStringLiteral("SenetTip")).toInt());
        if (t)
            cekBordrosuAc(*t, bordroOnAyari(a));
    });
}

} // namespace talvo
