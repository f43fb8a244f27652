#pragma once
// The values of one attribute of a kind. Typed codes turn upper case; codes with Turkish
// capitals are refused and can be corrected in one step.
#include "core/IleriBildirimler.h"
#include "products/NitelikOrtak.h"

#include <QPushButton>

namespace talvo {

class TFrmNitelikTanimlamaVeri : public SadeForm {
    Q_OBJECT
public:
    explicit TFrmNitelikTanimlamaVeri(QWidget* parent = nullptr);

    // set by the opener before it shows the form
    QString CinsAdi, NitelikAdi;

    void BtnStandartClick();
    // Saves and closes; Turkish capitals or a repeated code stop it with a message.
    void cxButton1Click();
    // Sorts, corrects the Turkish capitals and drops rows that became repeats (asking each).
    void KarakterDuzenle();
    // Deleting a grid row: question, then the stored value goes at once.
    bool VeriSil(int row);

    GridView* dbgVeri = nullptr;
    QPushButton *BtnStandart = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;

private:
    bool m_yukleniyor = false;
};

} // namespace talvo
