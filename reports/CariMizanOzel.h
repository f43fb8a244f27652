#pragma once
// TFCariMizanOzel: the collections or payments of the accounts by cash, transfer and cheque
// with the balances before and after (reports/CariMizanService.h), opened from the account
// trial balance; a double click opens the account hub.
#include "reports/CariMizanService.h"
#include "reports/FinansRaporTaban.h"

namespace talvo {

class TFCariMizanOzel : public TFFinansIzgaraEkrani {
    Q_OBJECT
public:
    explicit TFCariMizanOzel(QWidget* parent = nullptr);
    ~TFCariMizanOzel() override;

    QComboBox* cbTip = nullptr;            // "TAHSİL", "TEDİYE"
    QComboBox* cbGorunen = nullptr;        // "GÖRÜNEN ALANLAR"
    QComboBox* cbGorunmeyen = nullptr;     // "GÖRÜNMEYEN ALANLAR"
    QPushButton* cxButton1 = nullptr;      // ">>>"
    QPushButton* cxButton2 = nullptr;      // "<<<"

    void dbgTVCellDblClick();

protected:
    void FormShow() override;
    void goster() override;
    std::optional<RaporKitabi> kitap() const override;
};

} // namespace talvo
