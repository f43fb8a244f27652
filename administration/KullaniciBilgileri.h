#pragma once
// "Kullanıcı Bilgileri": the logged-in user's mail and e-invoice accounts and the shared
// SMS, web and application-server settings. No title bar; opened modally by the menus.
#include "administration/KullaniciBilgileriService.h"
#include "shell/BaseForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace talvo {

class TFKullaniciBilgileri : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFKullaniciBilgileri(QWidget* parent = nullptr);

    void cxButton1Click();   // KAYDET
    void cxButton2Click();   // VAZGEÇ

    QTabWidget* cxPageControl1 = nullptr;
    QLineEdit *EdtKullanici = nullptr, *EdtEmail = nullptr, *EdtEmailSifre = nullptr;
    QComboBox *cbSunucu = nullptr, *cbFtFaturaTip = nullptr;
    QLineEdit *EdtFtUserName = nullptr, *EdtFtPassword = nullptr, *EdtFtPkAdres = nullptr, *EdtFtFaturaSeri = nullptr,
              *EdtFtArsivSeri = nullptr, *EdtFtIrsaliyeSeri = nullptr, *EdtFtIhracatSeri = nullptr, *EdtFtNot = nullptr;
    QLineEdit *EdtSmsKno = nullptr, *EdtSmsKadi = nullptr, *EdtSmsKsifre = nullptr, *EdtSmsBaslik = nullptr,
              *EdtSmsIptalLink = nullptr;
    QLineEdit *EdtWebHost = nullptr, *EdtWebUserName = nullptr, *EdtWebPassword = nullptr, *EdtWebVtName = nullptr,
              *EdtWebVtPassword = nullptr;
    QLineEdit* EdtDsSunucu = nullptr;
    QCheckBox* chbDsAktif = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;

protected:
    void FormShow() override;

private:
    void doldur(const KullaniciBilgileri& b);
    KullaniciBilgileri girilen() const;
};

} // namespace talvo
