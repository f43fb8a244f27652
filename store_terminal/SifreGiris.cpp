/*
 * Shows the login window, checks the user and password, and carries the run from login to its end.
 * Each showing refills the fields from the remembered login; a correct login hides the window,
 * loads the user's discount limit and calls the main menu hook. Both a finished login and a closed
 * window end in bitir, which emits kapandi once.
 */
#include "store_terminal/SifreGiris.h"

#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "store_terminal/Dm.h"
#include "store_terminal/Tema.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kaspo {

TFrmSifreGiris::TFrmSifreGiris(TDm& dm, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_dm(dm), m_servis(dm)
{
    setObjectName(QStringLiteral("FrmSifreGiris"));
    setWindowTitle(QStringLiteral("kaspo.v2"));
    auto* dis = new QVBoxLayout(this);
    GrpGiris = new QGroupBox(QStringLiteral("Kullanıcı Giriş"), this);
    GrpGiris->setObjectName(QStringLiteral("GrpGiris"));
    dis->addWidget(GrpGiris);
    auto* grid = new QGridLayout(GrpGiris);
    auto* lblKullanici = new QLabel(QStringLiteral("Kullanıcı        :"), GrpGiris);
    lblKullanici->setObjectName(QStringLiteral("LblKullanici"));
    auto* lblSifre = new QLabel(QStringLiteral("Şifre              :"), GrpGiris);
    lblSifre->setObjectName(QStringLiteral("LblSifre"));
    EdtKullanici = new QLineEdit(GrpGiris);
    EdtKullanici->setObjectName(QStringLiteral("EdtKullanici"));
    EdtSifre = new QLineEdit(GrpGiris);
    EdtSifre->setObjectName(QStringLiteral("EdtSifre"));
    EdtSifre->setEchoMode(QLineEdit::Password);
    cbHatirla = new QCheckBox(GrpGiris);
    cbHatirla->setObjectName(QStringLiteral("cbHatirla"));
    cxButton1 = new QPushButton(QStringLiteral("Tamam"), GrpGiris);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("Çıkış"), GrpGiris);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    grid->addWidget(lblKullanici, 0, 0);
    grid->addWidget(EdtKullanici, 0, 1, 1, 2);
    grid->addWidget(lblSifre, 1, 0);
    grid->addWidget(EdtSifre, 1, 1, 1, 2);
    grid->addWidget(cbHatirla, 1, 3);
    grid->addWidget(cxButton1, 2, 1);
    grid->addWidget(cxButton2, 2, 2);
    // The chain starts at the password box, where FormShow puts the focus, and reaches the user
    // name only after both buttons.
    setTabOrder(EdtSifre, cxButton1);
    setTabOrder(cxButton1, cxButton2);
    setTabOrder(cxButton2, EdtKullanici);
    setTabOrder(EdtKullanici, cbHatirla);

    // Enter in either field is Tamam
    talvo::connectGuarded(EdtKullanici, &QLineEdit::returnPressed, this, [this] { cxButton1Click(); });
    talvo::connectGuarded(EdtSifre, &QLineEdit::returnPressed, this, [this] { cxButton1Click(); });
    talvo::connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    talvo::connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
}

void TFrmSifreGiris::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // running FormShow on them would overwrite what the user has typed.
    if (!e->spontaneous())
        talvo::guarded([this] { FormShow(); });
}

void TFrmSifreGiris::FormShow()
{
    move(0, 0);
    const GirisBellegiKaydi k = SifreGirisService::oku();
    EdtKullanici->setText(k.Kullanici);
    cbHatirla->setChecked(k.Hatirla);
    // The name is filled in either way, the password only when the remember box was ticked.
    EdtSifre->setText(k.Hatirla ? k.Parola : QString());
    // the main window takes the keyboard at once, also where no window manager hands it over
    raise();
    activateWindow();
    EdtSifre->setFocus();
    // the theme of the user now in the field, not yet of the one who logs in
    m_dm.cbTema = kullaniciTemasi(EdtKullanici->text());
    temaUygula(this, m_dm.cbTema);
}

void TFrmSifreGiris::cxButton1Click()
{
    const QString kullanici = EdtKullanici->text();
    const QString parola = EdtSifre->text();
    if (kullanici.isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Kullanıcı Adı Boş Olamaz"));
        return;
    }
    if (parola.isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Parola Boş Olamaz"));
        return;
    }
    // On a wrong login the name stays and only the password is cleared for another try.
    if (!m_servis.kimlikDogru(kullanici, parola)) {
        talvo::Dialogs::showMessage(QStringLiteral("Kullanıcı Adı Veya Şifre Hatalı"));
        EdtSifre->clear();
        EdtSifre->setFocus();
        return;
    }
    // Stored only after the check succeeded, so a failed attempt does not replace the remembered
    // login.
    SifreGirisService::yaz({kullanici, cbHatirla->isChecked(), parola});
    m_dm.glbKullaniciAdi = kullanici;
    // the login stays the main window, out of sight, for the rest of the run
    hide();
    // from here every way, a failing read too, ends the program
    bool devam = false;
    // `devam` is set last, so a missing exchange rate for today or an error in either read leaves
    // it false and the menu is skipped.
    talvo::guarded([&] {
        if (m_servis.bugunkuKurSayisi() == 0) {
            talvo::Dialogs::showMessage(QStringLiteral("Kurlar Tanımlı Degil!Tanımlamaları Yapıp Tekrar Deneyiniz!"));
            return;
        }
        m_dm.KullaniciIskonto = m_servis.iskontoOrani(kullanici);
        devam = true;
    });
    if (devam && anaMenuGoster)
        talvo::guarded(anaMenuGoster);
    // Runs as soon as the menu hook returns or fails, so the hook has to hold on until the menu is
    // finished.
    bitir();
}

void TFrmSifreGiris::cxButton2Click()
{
    close();
}

// The exit button arrives here too, through close(), so leaving without a login also emits
// kapandi.
void TFrmSifreGiris::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    bitir();
}

void TFrmSifreGiris::bitir()
{
    if (m_bitti)
        return;
    // Set before the signal, so a receiver that closes this window comes back through closeEvent
    // without a second kapandi.
    m_bitti = true;
    emit kapandi();
}

} // namespace kaspo
