#pragma once
// The login form of the main program and its main form: server, company, period, language,
// user and password; opens the main menu of the user's layout.
#include "core/IleriBildirimler.h"
#include "shell/LoginService.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

namespace talvo {

class TFGiris : public QWidget {
    Q_OBJECT
public:
    explicit TFGiris(TDm& dm, QWidget* parent = nullptr);
    ~TFGiris() override;

    LoginService& servis() { return m_servis; }

    QLineEdit* EdtSunucu;
    QComboBox* cbFirma;
    QComboBox* cbDonem;
    QComboBox* cbDil;
    QPushButton* BtnBaglanti;
    QLineEdit* EdtKullanici;
    std::array<QLineEdit*, 9> EdtSifre{};
    QCheckBox* CbHatirla;
    QToolButton* ImgGiris;
    QToolButton* ImgCikis;
    QToolButton* SpeedButton1;
    QLabel* LbVersion;

    QString oDil = QStringLiteral("TR");
    bool AutoEdit = false;   // set while the program itself clears password boxes

    // Makes the main window of a class ("TFrmAnaMenu", "TFrmAnaMenu1"); by default the
    // screen registry. Tests put their own here. nullptr: a plain window is shown instead.
    std::function<QWidget*(const QString&)> anaMenuYarat;
    QWidget* anaMenu() const { return m_anaMenu; }

    // The typed password: the nine boxes in order.
    QString parola() const;

    void FormShow();
    void DilCevir();
    void BtnBaglantiClick();
    void cbFirmaPropertiesCloseUp();
    void cbDonemPropertiesCloseUp();
    void cbDilPropertiesCloseUp();
    void EdtKullaniciExit();
    void EdtSifrePropertiesChange(int kutu);   // 1..9
    void ImgGirisClick();
    void ImgCikisClick();
    void SpeedButton1Click();
    // Remembers the choices and marks the user of this run inactive; runs once.
    void FormClose();

signals:
    // The close sequence ran: the program ends.
    void kapandi();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void kullaniciAyarlari(const QString& user);
    void baglantiYaz();
    void sifreleriBosalt();
    void kurlariGetir();
    void anaMenuAc();
    QWidget* geciciAnaMenu();

    TDm& m_dm;
    LoginService m_servis;
    QPointer<QWidget> m_anaMenu;
    bool m_gosterildi = false;
    bool m_kapandi = false;
};

// The login form while it lives (other forms read its language and places).
extern TFGiris* FGiris;

// Registers the login's neighbouring screens by class name (also done at load time).
void registerLoginScreens();

} // namespace talvo
