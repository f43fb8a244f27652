#pragma once
// "Parola Degistir": the logged-in user changes the password and records a security
// question and answer.
#include "core/IleriBildirimler.h"

#include <QDialog>

namespace talvo {

class TFrmParoladegistir : public QDialog {
    Q_OBJECT
public:
    explicit TFrmParoladegistir(QWidget* parent = nullptr);

    QString oDil = QStringLiteral("TR");
    QLineEdit *EdtEskiParola, *EdtYeniParola, *EdtYeniParolaTekrar, *EdtGuvenlik;
    QComboBox* cbGuvenlik;
    QPushButton *cxButton1, *cxButton2;

    void DilCevir();
    void cxButton1Click();
    void cxButton2Click();

protected:
    void showEvent(QShowEvent* e) override;
    void FormShow();
};

} // namespace talvo
