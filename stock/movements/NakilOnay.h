#pragma once
// "Nakil Onay": the transfers into the warehouses whose approval list holds the user; ticked
// ones are approved, or with "Onaylananlar" their approval is taken back.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TFNakilOnay : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFNakilOnay(QWidget* parent = nullptr);
    ~TFNakilOnay() override;

    QRadioButton *rbTarih = nullptr, *rbSon = nullptr, *rbSonAy = nullptr;
    QLineEdit *DTarih1 = nullptr, *DTarih2 = nullptr, *EdtGun = nullptr;
    QCheckBox* cbOnaylananlar = nullptr;
    QToolButton* BtnListele = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    void Listele();
    void BtnKaydetClick();
    void SecenekDegisti();
    // The lines of the row's transfer in the detail popup, modally.
    void DetayAc(int row);

protected:
    void FormShow() override;
};

} // namespace talvo
