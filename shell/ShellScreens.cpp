/*
 * Fills the screen registry with factories for the shell's tools. No window is built here; each
 * factory runs when its screen is opened. It has to run before the first of these screens is
 * requested, otherwise the user is told that the screen is not ready.
 */
#include "shell/ShellScreens.h"

#include "shell/Ajanda.h"
#include "shell/Arama.h"
#include "shell/AylikGrafik.h"
#include "shell/Kisayollar.h"
#include "shell/DilAktarim.h"
#include "shell/EvrakGirisi.h"
#include "shell/KullaniciTercihleri.h"
#include "shell/MiniMenu.h"
#include "shell/MonitorAyarlari.h"
#include "shell/Screens.h"
#include "shell/Temalar.h"

namespace talvo {

void registerShellScreens()
{
    Screens::add(QStringLiteral("TFKullaniciTercihleri"), [](QWidget* p) { return new TFKullaniciTercihleri(p); });
    Screens::add(QStringLiteral("TFArama"), [](QWidget* p) { return new TFArama(p); });
    Screens::add(QStringLiteral("TFTemalar"), [](QWidget* p) { return new TFTemalar(p); });
    Screens::add(QStringLiteral("TFMiniMenu"), [](QWidget* p) { return new TFMiniMenu(p); });
    Screens::add(QStringLiteral("TFMonitorAyarlari"), [](QWidget* p) { return new TFMonitorAyarlari(p); });
    Screens::add(QStringLiteral("TFDilAktarim"), [](QWidget* p) { return new TFDilAktarim(p); });
    Screens::add(QStringLiteral("TFEvrakGirisi"), [](QWidget* p) { return new TFEvrakGirisi(p); });
    // The template form stores the same `new T(parent)` factory as the lambdas above; the string
    // is the key callers must use exactly.
    Screens::add<TFKisayollar>(QStringLiteral("TFKisayollar"));
    Screens::add<TFAjanda>(QStringLiteral("TFAjanda"));
    registerGrafikler();
}

} // namespace talvo
