#pragma once
// "Kesim Takip Formu Seçim": the open main cutting documents; "TAMAM" or a double click
// hands the chosen document's number back in `hno`.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TFKesimTakipFormuSecim : public TFBaseRaporDialog {
    Q_OBJECT
    Q_PROPERTY(QString hno MEMBER hno)
public:
    explicit TFKesimTakipFormuSecim(QWidget* parent = nullptr);
    ~TFKesimTakipFormuSecim() override;

    QString hno;   // empty until a document is chosen
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    void Yukle();
    void BtnTamamClick();

protected:
    void FormShow() override;
};

} // namespace talvo
