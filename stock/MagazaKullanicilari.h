#pragma once
// The users who work for one store.
#include "stock/KullaniciSecimi.h"

namespace talvo {

class TFMagazaKullanicilari : public TFKullaniciSecimi {
    Q_OBJECT
public:
    explicit TFMagazaKullanicilari(QWidget* parent = nullptr);
    QString MagazaKod;

protected:
    KullaniciListesi liste() const override { return KullaniciListesi::Magaza; }
    QString kod() const override { return MagazaKod; }
};

} // namespace talvo
