#pragma once
// The lists of sales representatives, cashiers and customer representatives: one grid
// edited freely, "TAMAM" replaces the stored list and closes, "ÇIKIŞ" closes.
#include "core/IleriBildirimler.h"
#include "products/KisiListesiService.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

class TFKisiListesiTanim : public TFBaseForm {
    Q_OBJECT
public:
    TFKisiListesiTanim(KisiListesi liste, QWidget* parent);

    void BtnTamamClick();

    GridView* Grid = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;

private:
    KisiListesi m_liste;
};

class TFPlasiyerTanim : public TFKisiListesiTanim {
    Q_OBJECT
public:
    explicit TFPlasiyerTanim(QWidget* parent = nullptr);
};

class TFKasiyerTanim : public TFKisiListesiTanim {
    Q_OBJECT
public:
    explicit TFKasiyerTanim(QWidget* parent = nullptr);
};

class TFMusteriTemsilcisi : public TFKisiListesiTanim {
    Q_OBJECT
public:
    explicit TFMusteriTemsilcisi(QWidget* parent = nullptr);
};

} // namespace talvo
