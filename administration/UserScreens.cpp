/*
 * Registers five user administration screens with Screens, each under its class name; it has to
 * run before one of them is requested by that name.
 */
#include "administration/UserScreens.h"

#include "administration/Istek.h"
#include "administration/IstekOnay.h"
#include "administration/KullaniciBilgileri.h"
#include "administration/Kullanicilar.h"
#include "administration/OzelYetkilendirme.h"
#include "shell/Screens.h"

namespace talvo {

void registerUserScreens()
{
    // The compiler does not compare string and type, so renaming a class means changing both.
    Screens::add<TFrmKullanicilar>(QStringLiteral("TFrmKullanicilar"));
    Screens::add<TFOzelYetkilendirme>(QStringLiteral("TFOzelYetkilendirme"));
    Screens::add<TFKullaniciBilgileri>(QStringLiteral("TFKullaniciBilgileri"));
    Screens::add<TFIstek>(QStringLiteral("TFIstek"));
    Screens::add<TFIstekOnay>(QStringLiteral("TFIstekOnay"));
}

} // namespace talvo
