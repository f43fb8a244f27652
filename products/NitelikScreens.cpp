// The screens of kinds, attributes and definition lists in the screen registry.
#include "products/NitelikScreens.h"

#include "products/CinsNitelikleri.h"
#include "products/NitelikTanimlamaVeri.h"
#include "products/NitelikTanimlamaYeni.h"
#include "products/OzelKodAyrinti.h"
#include "products/StandartRenkler.h"
#include "products/TanimListesi.h"
#include "products/Tanimlar.h"
#include "shell/Screens.h"

namespace talvo {

namespace {

// Hands Screens a factory, not a widget: the lambda captures nothing and builds a T on the given
// parent when it is called, so T needs a constructor taking a QWidget*.
template <class T>
void ekle(const char* ad)
{
    Screens::add(QString::fromLatin1(ad), [](QWidget* parent) -> QWidget* { return new T(parent); });
}

} // namespace

void registerAttributeScreens()
{
    // Name and class are typed separately and the compiler does not compare them, so renaming a
    // class means changing its string too.
    ekle<TFrmNitelikTanimlamaYeni>("TFrmNitelikTanimlamaYeni");
    ekle<TFrmNitelikTanimlamaVeri>("TFrmNitelikTanimlamaVeri");
    ekle<TFrmOzelKodAyrinti>("TFrmOzelKodAyrinti");
    ekle<TFStandartRenkler>("TFStandartRenkler");
    ekle<TFCinsNitelikleri>("TFCinsNitelikleri");
    ekle<TFSezonTanim>("TFSezonTanim");
    ekle<TFKategoriTanim>("TFKategoriTanim");
    ekle<TFTemaTanim>("TFTemaTanim");
    ekle<TFTanimlar>("TFTanimlar");
}

} // namespace talvo
