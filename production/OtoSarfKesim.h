#pragma once
// "Oto Sarf Kesim": cutting-station movements still without a consumption slip, or the
// consumption slips made for a model.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class TFOtoSarfKesim : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TFOtoSarfKesim(QWidget* parent = nullptr);
    ~TFOtoSarfKesim() override;

    QRadioButton *rbOlmayan = nullptr, *rbOlan = nullptr;
    QPushButton* BtnGetir = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    void BtnGetirClick();
};

} // namespace talvo
