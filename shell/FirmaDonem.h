#pragma once
// "FİRMA / DÖNEM": every company period of the companies database; adds periods.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

namespace talvo {

class LoginService;

class TFFirmaDonem : public TFBaseForm {
    Q_OBJECT
public:
    // login: the login window's service (the companies connections); nullptr takes the
    // current one.
    explicit TFFirmaDonem(QWidget* parent = nullptr, LoginService* login = nullptr);

    GridView* dbgFirma;
    MemTable* mtFirma;
    QPushButton *BtnKaydet, *BtnCikis;

    void DilCevir() override;
    void Yenile();
    void BtnKaydetClick();
    void BtnCikisClick();

protected:
    void FormShow() override;

private:
    LoginService* m_login;
};

} // namespace talvo
