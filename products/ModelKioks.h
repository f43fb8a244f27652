#pragma once
// The kiosk pictures of one model: an ordered list of picture file names, numbered as rows
// are appended and stored as a whole by "YÜKLE".
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

class TFModelKioks : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFModelKioks(QWidget* parent = nullptr);

    QString ModelKod;
    int Id = 0;              // the last number handed out
    bool AutoEdit = false;   // rows are being loaded

    MemTable* mt;
    GridView* dbgTV = nullptr;
    QPushButton* BtnYukle = nullptr;

    void FormActivate();
    void BtnYukleClick();

protected:
    void FormShow() override;

private:
    void mtAfterInsert(int first, int last);
};

} // namespace talvo
