#pragma once
// "Pazar Yeri Tanım": the list of marketplaces, edited in a grid and stored as a whole.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFPazarYeriTanim : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFPazarYeriTanim(QWidget* parent = nullptr);

    GridView* dbgTV = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnCikis = nullptr;
    MemTable mt;

    void BtnKaydetClick();
    void BtnCikisClick();

protected:
    void FormShow() override;
};

} // namespace talvo
