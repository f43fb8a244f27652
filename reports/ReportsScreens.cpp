/*
 * Fills the screen registry with the finance report screens, pairing each screen class with a text
 * key that has the same spelling as the class name.
 */
#include "reports/ReportsScreens.h"

#include "reports/AylikKontrol.h"
#include "reports/Bilanco.h"
#include "reports/CekDurum.h"
#include "reports/CekKarneleri.h"
#include "reports/CekSenetTarihce.h"
#include "reports/FinansAnaliz.h"
#include "reports/FisRaporlari.h"
#include "reports/GunSonuSatis.h"
#include "reports/Istatistikler.h"
#include "reports/KasaBankaRapor.h"
#include "reports/KasaOzet.h"
#include "reports/KullaniciIslemleri.h"
#include "reports/MuhasebeRaporlar.h"
#include "reports/OzelCekSenetEkrani.h"
#include "reports/OzelFisEkrani.h"
#include "reports/OzelHesapEkrani.h"
#include "reports/OzelIcmalEkrani.h"
#include "reports/OzelIcmalHareket.h"
#include "reports/OzelIcmalListeleri.h"
#include "reports/OzelSatisOdeme.h"
#include "reports/SenetDurum.h"
#include "shell/Screens.h"

namespace talvo {

// Each class is used as a template argument, so its header has to be among the includes above. A
// new report screen therefore needs both an include and a line here.
void registerReportsScreens()
{
    // The key is plain text that the compiler can't compare with the class beside it. A misspelled
    // key still builds and shows up only when something asks the registry for the screen by its
    // name.
    Screens::add<TFKasaRapor>(QStringLiteral("TFKasaRapor"));
    Screens::add<TFBankaRapor>(QStringLiteral("TFBankaRapor"));
    Screens::add<TFOzelKasaEkrani>(QStringLiteral("TFOzelKasaEkrani"));
    Screens::add<TFOzelBankaEkrani>(QStringLiteral("TFOzelBankaEkrani"));
    Screens::add<TFGunSonuSatis>(QStringLiteral("TFGunSonuSatis"));
    Screens::add<TFKasaOzet>(QStringLiteral("TFKasaOzet"));
    Screens::add<TFFisEkstre>(QStringLiteral("TFFisEkstre"));
    Screens::add<TFFisMizan>(QStringLiteral("TFFisMizan"));
    Screens::add<TFOzelFisEkrani>(QStringLiteral("TFOzelFisEkrani"));
    Screens::add<TFOzelIcmalEkrani>(QStringLiteral("TFOzelIcmalEkrani"));
    Screens::add<TFOzelIcmalCari>(QStringLiteral("TFOzelIcmalCari"));
    Screens::add<TFOzelIcmalStok>(QStringLiteral("TFOzelIcmalStok"));
    Screens::add<TFOzelIcmalStokAyrinti>(QStringLiteral("TFOzelIcmalStokAyrinti"));
    Screens::add<TFOzelIcmalKK>(QStringLiteral("TFOzelIcmalKK"));
    Screens::add<TFOzelIcmalHareket>(QStringLiteral("TFOzelIcmalHareket"));
    Screens::add<TFOzelIcmalHareketDetay>(QStringLiteral("TFOzelIcmalHareketDetay"));
    Screens::add<TFCekKarneleri>(QStringLiteral("TFCekKarneleri"));
    Screens::add<TFCekTarihce>(QStringLiteral("TFCekTarihce"));
    Screens::add<TFSenetTarihce>(QStringLiteral("TFSenetTarihce"));
    Screens::add<TFCekDurum>(QStringLiteral("TFCekDurum"));
    Screens::add<TFBilanco>(QStringLiteral("TFBilanco"));
    Screens::add<TFGelirTablosu>(QStringLiteral("TFGelirTablosu"));
    Screens::add<TFMuhasebeRaporlar>(QStringLiteral("TFMuhasebeRaporlar"));
    // The destructor of TFSenetDurum releases its instance under this same text. If the key
    // changes here it has to change there too, or the release would name a screen the registry
    // doesn't have under that key.
    Screens::add<TFSenetDurum>(QStringLiteral("TFSenetDurum"));
    Screens::add<TFOzelCekEkrani>(QStringLiteral("TFOzelCekEkrani"));
    Screens::add<TFOzelSenetEkrani>(QStringLiteral("TFOzelSenetEkrani"));
    Screens::add<TFOzelSatisOdemeEkrani>(QStringLiteral("TFOzelSatisOdemeEkrani"));
    Screens::add<TFAylikKontrol>(QStringLiteral("TFAylikKontrol"));
    Screens::add<TFKullaniciIslemleri>(QStringLiteral("TFKullaniciIslemleri"));
    Screens::add<TFFinansAnaliz>(QStringLiteral("TFFinansAnaliz"));
    Screens::add<TFIstatistikler>(QStringLiteral("TFIstatistikler"));
}

} // namespace talvo
