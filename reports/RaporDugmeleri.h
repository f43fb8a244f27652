#pragma once
// The pieces of the printing dialogs that tell their outputs apart by the Tag of the button
// pressed: the output buttons on top and the status line's note of amounts left out for want
// of a rate.
#include "core/IleriBildirimler.h"

#include <initializer_list>

namespace talvo {

class TFBaseRaporDialog;

struct CiktiDugmesi {
    QPushButton** dugme;
    const char* ad;
    const char* metin;
    int tag;
    const char* ipucu = nullptr;
};

// "Yazdır" (Tag 0), "Düzenle" and "Çıkış" named, and the further outputs placed after
// "Yazdır" in the order given.
void ciktiDugmeleri(TFBaseRaporDialog& d, std::initializer_list<CiktiDugmesi> ekler);

// lbKurEksik, empty, on the status bar.
QLabel* kurEksikEtiketi(QStatusBar* bar, int esneme = 0);

} // namespace talvo
