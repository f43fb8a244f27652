#pragma once
// "Asorti Barkod Kalıpları": the list of assortment templates; a double click opens the
// lines of one.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

class TFAsortiBarkodKaliplari : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFAsortiBarkodKaliplari(QWidget* parent = nullptr);

    void BtnKaydetClick();
    void BtnSilClick();
    void dbgTVDblClick(int row);

    GridView* dbgTV = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnSil = nullptr, *BtnCikis = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;

private:
    void listele();
};

} // namespace talvo
