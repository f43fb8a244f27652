/*
 * Makes the account screens available by name through the Screens registry, one entry for each
 * form class.
 */
#include "accounts/HesapAraclari.h"

#include "accounts/CariBakiye.h"
#include "accounts/CariExcelAktarim.h"
#include "accounts/CariKartlar.h"
#include "accounts/CariOzet.h"
#include "accounts/DevirDuzeltmeleri.h"
#include "accounts/CariKontrol.h"
#include "accounts/CariVade.h"
#include "accounts/HesapDuzeltmeleri.h"
#include "accounts/OzelMahsupEkrani.h"
#include "shell/Screens.h"

namespace talvo {

// Each text repeats its class name exactly, and a screen can be found only under the text given
// here. TFCariToFis and TFFisToCari have no include named after them; they come in through one of
// the other headers.
void registerAccountToolsScreens()
{
    Screens::add<TFCariVade>(QStringLiteral("TFCariVade"));
    Screens::add<TFCariToFis>(QStringLiteral("TFCariToFis"));
    Screens::add<TFFisToCari>(QStringLiteral("TFFisToCari"));
    Screens::add<TFCariExcelAktarim>(QStringLiteral("TFCariExcelAktarim"));
    Screens::add<TFHesapDuzeltmeleri>(QStringLiteral("TFHesapDuzeltmeleri"));
    Screens::add<TFCariBakiye>(QStringLiteral("TFCariBakiye"));
    Screens::add<TFCariKartlar>(QStringLiteral("TFCariKartlar"));
    Screens::add<TFCariOzet>(QStringLiteral("TFCariOzet"));
    Screens::add<TFDevirDuzeltmeleri>(QStringLiteral("TFDevirDuzeltmeleri"));
    Screens::add<TFOzelMahsupEkrani>(QStringLiteral("TFOzelMahsupEkrani"));
}

} // namespace talvo
