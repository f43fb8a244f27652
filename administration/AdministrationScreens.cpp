/*
 * Makes the administration screens known to the shell by handing each screen type to Screens
 * together with a text key. The key repeats the class name as a hand-written string that the
 * compiler does not compare with the type, so a renamed class needs its key looked at too. No
 * state is kept here; what is registered lives in Screens.
 */
#include "administration/AdministrationScreens.h"

#include "administration/GorevTanim.h"
#include "administration/Guncelleme.h"
#include "administration/Note.h"
#include "administration/PerformansAyarlari.h"
#include "administration/PersonelListe.h"
#include "administration/PersonelSecenek.h"
#include "administration/PersonelTanim.h"
#include "administration/PlanlanmisGorevler.h"
#include "administration/ReferansGuncelle.h"
#include "administration/SistemTercihleri.h"
#include "administration/SistemTercihleriStok.h"
#include "administration/Ticket.h"
#include "administration/TopluMail.h"
#include "administration/TopluSms.h"
#include "shell/Screens.h"

namespace talvo {

// Run this before a screen is looked up by one of these keys. A new screen needs its header
// included above and its own line here.
void registerAdministrationScreens()
{
    Screens::add<TFSistemTercihleri>(QStringLiteral("TFSistemTercihleri"));
    Screens::add<TFSistemTercihleriStok>(QStringLiteral("TFSistemTercihleriStok"));
    Screens::add<TFReferansGuncelle>(QStringLiteral("TFReferansGuncelle"));
    Screens::add<TFPerformansAyarlari>(QStringLiteral("TFPerformansAyarlari"));
    Screens::add<TFGuncelleme>(QStringLiteral("TFGuncelleme"));
    Screens::add<TFPersonelTanim>(QStringLiteral("TFPersonelTanim"));
    Screens::add<TFPersonelListe>(QStringLiteral("TFPersonelListe"));
    Screens::add<TFPersonelKartTipi>(QStringLiteral("TFPersonelKartTipi"));
    Screens::add<TFPersonelGorev>(QStringLiteral("TFPersonelGorev"));
    Screens::add<TFPlanlanmisGorevler>(QStringLiteral("TFPlanlanmisGorevler"));
    Screens::add<TFPlanGorevYeni>(QStringLiteral("TFPlanGorevYeni"));
    Screens::add<TFNote>(QStringLiteral("TFNote"));
    Screens::add<TFGorevTanim>(QStringLiteral("TFGorevTanim"));
    Screens::add<TFTopluSms>(QStringLiteral("TFTopluSms"));
    Screens::add<TFTopluMail>(QStringLiteral("TFTopluMail"));
    Screens::add<TFTicket>(QStringLiteral("TFTicket"));
}

} // namespace talvo
