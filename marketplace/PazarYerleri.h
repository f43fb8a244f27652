#pragma once
// "Pazar Yerleri": ticks the marketplaces one model is offered on.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFPazarYerleri : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString ModelKod MEMBER ModelKod)
public:
    explicit TFPazarYerleri(QWidget* parent = nullptr);

    QString ModelKod;   // set by the opener
    GridView* dbgTV = nullptr;
    QPushButton* BtnKaydet = nullptr;
    MemTable mt;

    void BtnKaydetClick();

protected:
    void FormShow() override;
};

} // namespace talvo
