#pragma once
// "DÖNEM EKLE": a new period of a company (new or listed) with its database.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

namespace talvo {

class LoginService;

class TFDonemEkle : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFDonemEkle(QWidget* parent = nullptr, LoginService* login = nullptr);

    QString Firma;    // preset by the opener
    QString DbYolu;   // folder of the period databases
    QComboBox* cbFirma;
    QSpinBox* EdtDonem;
    QPushButton* BtnTamam;

    void DilCevir() override;
    void Yol();
    void BtnTamamClick();

protected:
    void FormShow() override;

private:
    LoginService* m_login;
};

} // namespace talvo
