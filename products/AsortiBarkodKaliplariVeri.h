#pragma once
// "Asorti Barkod Kaliplari Veri": the sizes and pieces of one assortment template.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

class TFAsortiBarkodKaliplariVeri : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFAsortiBarkodKaliplariVeri(QWidget* parent = nullptr);

    QString KalipKod;   // set by the opener

    void BtnKaydetClick();

    GridView* dbgTV = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnCikis = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;
};

} // namespace talvo
