#pragma once
// The list of currency conversions of a period: one row per document, the source side in
// the Giden… columns and the target side in the Gelen… columns, sums per currency, printed
// as the grid stands. It only reads.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TFOzelDovizCevirim : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFOzelDovizCevirim(QWidget* parent = nullptr);
    ~TFOzelDovizCevirim() override;

    QRadioButton *rb_Aralik = nullptr, *rb_gun = nullptr, *rb_ay = nullptr;
    QLineEdit *Ed_Trh1 = nullptr, *Ed_Trh2 = nullptr;
    QSpinBox* Ed_Gun = nullptr;
    QPushButton* BtnGoster = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    void rb_AralikClick();
    void Ed_GunChange();
    // Fills the list for Ed_Trh1 … Ed_Trh2; a date that is not one says so and lists nothing.
    void BtnGosterClick();
    void BtnYazdirClick();

protected:
    void FormShow() override;
};

} // namespace talvo
