#pragma once
// "DÖNEM EKLE": a new period of a company (new or listed) with its database.
#include "shell/BaseForm.h"

class QComboBox;
class QPushButton;
class QSpinBox;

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
