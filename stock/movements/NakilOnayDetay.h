#pragma once
// "Nakil Onay Detay": the lines of one transfer, opened from the approval list.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TFNakilOnayDetay : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFNakilOnayDetay(QWidget* parent = nullptr);
    ~TFNakilOnayDetay() override;

    int Tip = 1;
    qint64 HareketNo = 0;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;
};

} // namespace talvo
