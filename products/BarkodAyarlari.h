#pragma once
// "Barkod Ayarları": the barcode type, country code and company code of the company, opened
// from the stock page of the system preferences.
#include "shell/RaporDialog.h"

#include <QComboBox>
#include <QLineEdit>

namespace talvo {

class TFBarkodAyarlari : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFBarkodAyarlari(QWidget* parent = nullptr);

    QComboBox* cb_barkodtipi = nullptr;
    QLineEdit* ed_counrtycode = nullptr;
    QLineEdit* ed_company_code = nullptr;

    void BtnYazdirClick();

protected:
    void FormShow() override;
};

} // namespace talvo
