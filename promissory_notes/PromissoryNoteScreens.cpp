/*
 * Registers the eleven note documents as screens and one action that opens any of them by kind.
 * Screen names are read from the sinif field of the kind table, so the registry and a lookup by
 * class name agree. The number on each line must be the kind that form's constructor uses.
 */
#include "promissory_notes/PromissoryNoteScreens.h"

#include "cheques/ChequeScreens.h"
#include "promissory_notes/SenetAlim.h"
#include "promissory_notes/SenetHareketleri.h"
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
    Screens::add<TFrmSenetCiro>(QString::fromLatin1(senetTuru(1)->sinif));
    Screens::add<TFrmSenetPortfoyNakil>(QString::fromLatin1(senetTuru(2)->sinif));
    Screens::add<TFrmDirekKasaya>(QString::fromLatin1(senetTuru(4)->sinif));
    Screens::add<TFrmSenetBankayaVerme>(QString::fromLatin1(senetTuru(5)->sinif));
    Screens::add<TFrmBankaTahsil>(QString::fromLatin1(senetTuru(6)->sinif));
    Screens::add<TFrmSenetBankaIade>(QString::fromLatin1(senetTuru(7)->sinif));
    Screens::add<TFSenetOdeme>(QString::fromLatin1(senetTuru(10)->sinif));
    Screens::addAction(QStringLiteral("SenetBordroAc"), [](const QVariantMap& a) {
        // Sinif wins when present, even if it matches no row; SenetTip is then not tried. With
        // neither key, toInt gives 0 and the note receipt opens.
        const BordroTuru* t = a.contains(QStringLiteral("Sinif"))
                                  ? senetTuruSinif(a.value(QStringLiteral("Sinif")).toString())
                                  : senetTuru(a.value(QStringLiteral("SenetTip")).toInt());
        // An unknown kind opens nothing and gives no message.
        if (t)
            cekBordrosuAc(*t, bordroOnAyari(a));
    });
}

} // namespace talvo
