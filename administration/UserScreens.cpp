#include "administration/UserScreens.h"

#include "administration/Istek.h"
#include "administration/IstekOnay.h"
#include "administration/KullaniciBilgileri.h"
#include "administration/Kullanicilar.h"
#include "administration/OzelYetkilendirme.h"
#include "shell/Screens.h"

namespace talvo {

namespace {

template <class T>
void ekle(const char* cls)
{
    Screens::add(QString::fromLatin1(cls), [](QWidget* parent) -> QWidget* { return new T(parent); });
}

} // namespace

void registerUserScreens()
{
    ekle<TFrmKullanicilar>("TFrmKullanicilar");
    ekle<TFOzelYetkilendirme>("TFOzelYetkilendirme");
    ekle<TFKullaniciBilgileri>("TFKullaniciBilgileri");
    ekle<TFIstek>("TFIstek");
    ekle<TFIstekOnay>("TFIstekOnay");
}

} // namespace talvo
