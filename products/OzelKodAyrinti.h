#pragma once
// The allowed values of one special code of one kind.
#include "core/IleriBildirimler.h"
#include "products/NitelikOrtak.h"

#include <QPushButton>

namespace talvo {

class TFrmOzelKodAyrinti : public SadeForm {
    Q_OBJECT
public:
    explicit TFrmOzelKodAyrinti(QWidget* parent = nullptr);

    // set by the opener
    int okno = 0;
    QString cinskod;

    void cxButton1Click();   // TAMAM: save and close

    GridView* dbgDeger = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton7 = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;
};

} // namespace talvo
