#include "administration/AdministrationScreens.h"

#include "administration/Guncelleme.h"
#include "administration/PerformansAyarlari.h"
#include "administration/ReferansGuncelle.h"
#include "administration/SistemTercihleri.h"
#include "administration/SistemTercihleriStok.h"
#include "shell/Screens.h"

namespace talvo {

void registerAdministrationScreens()
{
    Screens::add<TFSistemTercihleri>(QStringLiteral("TFSistemTercihleri"));
    Screens::add<TFSistemTercihleriStok>(QStringLiteral("TFSistemTercihleriStok"));
    Screens::add<TFReferansGuncelle>(QStringLiteral("TFReferansGuncelle"));
    Screens::add<TFPerformansAyarlari>(QStringLiteral("TFPerformansAyarlari"));
    Screens::add<TFGuncelleme>(QStringLiteral("TFGuncelleme"));
}

} // namespace talvo
