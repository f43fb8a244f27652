#pragma once
// The terminal's picker dialogs (the slips to merge, a model's cards): "Tamam" and "Çıkış"
// in a row above the descendant's grid dbgTV on its table mt. What "Tamam" takes and what
// "Çıkış" leaves are the descendant's.
#include "core/IleriBildirimler.h"
#include "store_terminal/BaseForm.h"

#include <memory>

namespace talvo {
}

namespace kaspo {

class TFSecimFormu : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFSecimFormu(QWidget* parent = nullptr);
    ~TFSecimFormu() override;

    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;
    talvo::GridView* dbgTV = nullptr;
    talvo::MemTable* mt = nullptr;

    virtual void BtnTamamClick() = 0;

protected:
    QVBoxLayout* kok = nullptr;   // cxGroupBox1: the button row, then the descendant's grid
    QHBoxLayout* ust = nullptr;   // the button row; the descendant adds its own after the buttons

private:
    std::unique_ptr<talvo::MemTable> m_mt;
};

} // namespace kaspo
