#pragma once
// "Hesap Düzeltmeleri": the four posting accounts of many models of one kind at once.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFHesapDuzeltmeleri : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFHesapDuzeltmeleri(QWidget* parent = nullptr);

    QComboBox* cbCinsKod = nullptr;
    QLineEdit* EdtSatisHesapNo = nullptr;
    QLineEdit* EdtSatisIskontoHesapNo = nullptr;
    QLineEdit* EdtAlisHesapNo = nullptr;
    QLineEdit* EdtAlisIskontoHesapNo = nullptr;
    QPushButton* BtnYukle = nullptr;
    QPushButton* BtnAktar = nullptr;
    QPushButton* BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt;

    void BtnYukleClick();
    void BtnAktarClick();
    // The lookups of the four fields (0 sales ... 3 purchase discount).
    void HesapAra(int alan);

protected:
    void FormShow() override;

private:
    QLineEdit* m_hesap[4] = {};
};

} // namespace talvo
