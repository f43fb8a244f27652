#pragma once
// The terminal's login "kaspo.v2", its main window: the user's name and password checked
// against the period database, the login remembered for the operating-system account,
// today's rates required, then the main menu for the rest of the run. However it closes,
// the program ends (kapandi).
#include "core/IleriBildirimler.h"
#include "store_terminal/SifreGirisService.h"

#include <QWidget>
#include <functional>

namespace kaspo {

class TDm;

class TFrmSifreGiris : public QWidget {
    Q_OBJECT
public:
    explicit TFrmSifreGiris(TDm& dm, QWidget* parent = nullptr);

    QGroupBox* GrpGiris = nullptr;   // "Kullanıcı Giriş"
    QLineEdit* EdtKullanici = nullptr;
    QLineEdit* EdtSifre = nullptr;
    QCheckBox* cbHatirla = nullptr;
    QPushButton* cxButton1 = nullptr;   // "Tamam"
    QPushButton* cxButton2 = nullptr;   // "Çıkış"

    // Shows the main menu modally; the program ends when it returns. Set by the start-up.
    std::function<void()> anaMenuGoster;

    void cxButton1Click();
    void cxButton2Click();

signals:
    // The program ends now.
    void kapandi();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormShow();
    void bitir();
    TDm& m_dm;
    SifreGirisService m_servis;
    bool m_bitti = false;
};

} // namespace kaspo
