#pragma once
// "Pazar Yeri Tanım": the list of marketplaces, edited in a grid and stored as a whole.
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

class QPushButton;

namespace talvo {

class GridView;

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
