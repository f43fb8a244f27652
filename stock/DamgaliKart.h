#pragma once
// Base of the warehouse, store and consumption-centre cards: the name, creation date and time
// and active flag all three carry, laid out, shown, started and collected alike.
#include "products/TanimKart.h"
#include "stock/StokOrtak.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTimeEdit>

class QFormLayout;

namespace talvo {

class TFDamgaliKart : public TFTanimKart {
    Q_OBJECT
public:
    // The card's form name, caption and rights number.
    TFDamgaliKart(QWidget* parent, const QString& ad, const QString& baslik, int tag);

    QLineEdit* EdtUnvan = nullptr;
    QDateEdit* DOlusturulmaTarih = nullptr;
    QTimeEdit* DOlusturulmaSaat = nullptr;
    QCheckBox* CbAktif = nullptr;

    // A new card is active and made now.
    void BtnEkleClick() override;

protected:
    // "Unvan" (200 characters), then the creation row captioned `tarihBasligi` and "Aktif",
    // or with `aktifOnce` "Aktif" before the creation row.
    void damgaSatirlari(QFormLayout* form, const QString& tarihBasligi, bool aktifOnce = false);

    template <class Kayit>
    void damgaGoster(const Kayit& k)
    {
        EdtUnvan->setText(k.unvan);
        olusturmaYaz(DOlusturulmaTarih, DOlusturulmaSaat, k.tarih, k.saat);
        CbAktif->setChecked(k.aktif);
    }
    template <class Kayit>
    void damgaTopla(Kayit& k) const
    {
        k.unvan = EdtUnvan->text();
        k.tarih = olusturmaTarihi(DOlusturulmaTarih);
        k.saat = olusturmaSaati(DOlusturulmaSaat);
        k.aktif = CbAktif->isChecked();
    }
};

} // namespace talvo
