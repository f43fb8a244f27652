#pragma once
// The company's standard colours, from which an attribute's value list is filled in one step.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

class TFStandartRenkler : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFStandartRenkler(QWidget* parent = nullptr);

    void BtnTamamClick();
    bool RenkSil(int row);

    GridView* dbgRenk = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnExit = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;
};

} // namespace talvo
