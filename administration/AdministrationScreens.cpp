#include "administration/AdministrationScreens.h"

#include "administration/Guncelleme.h"
#include "administration/PerformansAyarlari.h"
#include "administration/ReferansGuncelle.h"
#include "administration/SistemTercihleri.h"
#include "administration/SistemTercihleriStok.h"
#include "shell/Screens.h"

namespace talvo {

namespace {

template <class T>
void ekle(const char* cls)
{
    Screens::add(QString::fromLatin1(cls), [](QWidget* parent) -> QWidget* { return new T(parent); });
}

} // namespace

void registerAdministrationScreens()
{
    ekle<TFSistemTercihleri>("TFSistemTercihleri");
    ekle<TFSistemTercihleriStok>("TFSistemTercihleriStok");
    ekle<TFReferansGuncelle>("TFReferansGuncelle");
    ekle<TFPerformansAyarlari>("TFPerformansAyarlari");
    ekle<TFGuncelleme>("TFGuncelleme");
}

} // namespace talvo
