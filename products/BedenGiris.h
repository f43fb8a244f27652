#pragma once
// The per-size forms of a sewing instruction: TFOlcuBedenGiris (a measurement point's value
// per size) and TFVaryantBedenAdet (a variant value's pieces per size, "VARYANT BEDEN ADET").
// "TAMAM" replaces the instruction's rows of the key and closes, "ÇIKIŞ" closes.
#include "core/IleriBildirimler.h"
#include "products/BedenGirisService.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

class DikimTalimatiArayuzu;

class TFBedenGiris : public TFBaseForm {
    Q_OBJECT
public:
    void BtnTamamClick();

    QString CinsKod, ModelKod;
    GridView* dbgTV = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnExit = nullptr;
    MemTable* mt = nullptr;

protected:
    TFBedenGiris(bool adet, DikimTalimatiArayuzu& talimat, QWidget* parent);
    void FormShow() override;
    virtual BedenGirisAnahtari anahtar() const = 0;
    DikimTalimatiArayuzu& m_talimat;
    bool m_adet;
};

class TFOlcuBedenGiris : public TFBedenGiris {
    Q_OBJECT
public:
    explicit TFOlcuBedenGiris(DikimTalimatiArayuzu& talimat, QWidget* parent = nullptr);
    QString Olcu;

protected:
    BedenGirisAnahtari anahtar() const override;
};

class TFVaryantBedenAdet : public TFBedenGiris {
    Q_OBJECT
public:
    explicit TFVaryantBedenAdet(DikimTalimatiArayuzu& talimat, QWidget* parent = nullptr);
    QString Varyant, Renk;

protected:
    BedenGirisAnahtari anahtar() const override;
};

} // namespace talvo
