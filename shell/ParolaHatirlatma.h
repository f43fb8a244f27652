#pragma once
// "Parola Hatırlatma Ekranı": a user who answers the recorded security question sets a new
// password.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFParolaHatirlatma : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFParolaHatirlatma(QWidget* parent = nullptr);

    QString pUser;   // preset by the opener
    QComboBox* cbGuvenlik;
    QLineEdit *EdtGuvenlik, *EdtYeniParola, *EdtYeniParolaTekrar;
    QPushButton *BtnTamam, *BtnVazgec;

    void DilCevir() override;
    void BtnTamamClick();
    void BtnVazgecClick();
};

} // namespace talvo
