#pragma once
// "Görev Tanım Listesi": the task templates that production's task lists offer, with their
// station, responsible user and whether every new task list takes them at once.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFGorevTanim : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFGorevTanim(QWidget* parent = nullptr);
    ~TFGorevTanim() override;

    MemTable mt;   // Unsur, Istasyon, Kullanici, Otomatik
    GridView* dbg = nullptr;
    QPushButton* BtnKaydet = nullptr;

    void BtnKaydetClick();

protected:
    void FormShow() override;
};

} // namespace talvo
