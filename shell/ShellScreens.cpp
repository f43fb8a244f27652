#include "shell/ShellScreens.h"

#include "shell/Arama.h"
#include "shell/EvrakGirisi.h"
#include "shell/MiniMenu.h"
#include "shell/MonitorAyarlari.h"
#include "shell/Screens.h"
#include "shell/Temalar.h"

namespace talvo {

void registerShellScreens()
{
    Screens::add(QStringLiteral("TFArama"), [](QWidget* p) { return new TFArama(p); });
    Screens::add(QStringLiteral("TFTemalar"), [](QWidget* p) { return new TFTemalar(p); });
    Screens::add(QStringLiteral("TFMiniMenu"), [](QWidget* p) { return new TFMiniMenu(p); });
    Screens::add(QStringLiteral("TFMonitorAyarlari"), [](QWidget* p) { return new TFMonitorAyarlari(p); });
    Screens::add(QStringLiteral("TFEvrakGirisi"), [](QWidget* p) { return new TFEvrakGirisi(p); });
}

} // namespace talvo
