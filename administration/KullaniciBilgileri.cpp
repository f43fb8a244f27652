#include "administration/KullaniciBilgileri.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/FormAraclari.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

namespace {

QLineEdit* alan(QFormLayout* f, const char* name, const QString& caption, bool gizli = false)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    if (gizli)
        e->setEchoMode(QLineEdit::Password);
    f->addRow(caption, e);
    return e;
}

QFormLayout* sayfa(QTabWidget* tabs, const char* name, const QString& caption)
{
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(name));
    tabs->addTab(w, caption);
    return new QFormLayout(w);
}

// The item equal to the stored word, none when it is not in the list.
void sec(QComboBox* c, const QString& kelime)
{
    c->setCurrentIndex(c->findText(kelime, Qt::MatchExactly));
}

} // namespace

TFKullaniciBilgileri::TFKullaniciBilgileri(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FKullaniciBilgileri"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* grup = new QGroupBox(QStringLiteral("Kullanıcı Bilgileri"), cxGroupBox1);
    grup->setObjectName(QStringLiteral("cxGroupBox2"));
    auto* gl = new QVBoxLayout(grup);
    auto* ust = new QFormLayout;
    EdtKullanici = alan(ust, "EdtKullanici", QStringLiteral("Kullanıcı"));
    EdtKullanici->setReadOnly(true);
    gl->addLayout(ust);
    cxPageControl1 = new QTabWidget(grup);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));

    QFormLayout* f = sayfa(cxPageControl1, "tsMail", QStringLiteral("Mail"));
    EdtEmail = alan(f, "EdtEmail", QStringLiteral("eMail"));
    EdtEmailSifre = alan(f, "EdtEmailSifre", QStringLiteral("eMail Şifre"), true);
    cbSunucu = new QComboBox;
    cbSunucu->setObjectName(QStringLiteral("cbSunucu"));
    cbSunucu->addItems({QStringLiteral("gmail"), QStringLiteral("hotmail"), QStringLiteral("yandex")});
    f->addRow(QStringLiteral("Sunucu"), cbSunucu);

    f = sayfa(cxPageControl1, "tsConnect", QStringLiteral("Connect"));
    EdtFtUserName = alan(f, "EdtFtUserName", QStringLiteral("User Name"));
    EdtFtPassword = alan(f, "EdtFtPassword", QStringLiteral("Password"), true);
    EdtFtPkAdres = alan(f, "EdtFtPkAdres", QStringLiteral("Pk Adres"));
    EdtFtFaturaSeri = alan(f, "EdtFtFaturaSeri", QStringLiteral("E-Fatura Seri"));
    cbFtFaturaTip = new QComboBox;
    cbFtFaturaTip->setObjectName(QStringLiteral("cbFtFaturaTip"));
    cbFtFaturaTip->addItems({QStringLiteral("TEMELFATURA"), QStringLiteral("TICARIFATURA")});
    f->addRow(QStringLiteral("Fatura Tipi"), cbFtFaturaTip);
    EdtFtArsivSeri = alan(f, "EdtFtArsivSeri", QStringLiteral("E-Arşiv Seri"));
    EdtFtIrsaliyeSeri = alan(f, "EdtFtIrsaliyeSeri", QStringLiteral("E-İrsaliye Seri"));
    EdtFtIhracatSeri = alan(f, "EdtFtIhracatSeri", QStringLiteral("E-İhracat Seri"));
    EdtFtNot = alan(f, "EdtFtNot", QStringLiteral("Sabit Not"));

    f = sayfa(cxPageControl1, "tsSms", QStringLiteral("Sms"));
    EdtSmsKno = alan(f, "EdtSmsKno", QStringLiteral("K. No"));
    EdtSmsKadi = alan(f, "EdtSmsKadi", QStringLiteral("K. Adı"));
    EdtSmsKsifre = alan(f, "EdtSmsKsifre", QStringLiteral("K. Şifre"), true);
    EdtSmsBaslik = alan(f, "EdtSmsBaslik", QStringLiteral("Başlık"));
    EdtSmsIptalLink = alan(f, "EdtSmsIptalLink", QStringLiteral("İptal Linki"));

    f = sayfa(cxPageControl1, "tsWeb", QStringLiteral("Web"));
    EdtWebHost = alan(f, "EdtWebHost", QStringLiteral("Host"));
    EdtWebUserName = alan(f, "EdtWebUserName", QStringLiteral("UserName"));
    EdtWebPassword = alan(f, "EdtWebPassword", QStringLiteral("Password"), true);
    EdtWebVtName = alan(f, "EdtWebVtName", QStringLiteral("Vt Name"), true);
    EdtWebVtPassword = alan(f, "EdtWebVtPassword", QStringLiteral("Vt Password"), true);

    f = sayfa(cxPageControl1, "tsDataSnap", QStringLiteral("Data Snap"));
    EdtDsSunucu = alan(f, "EdtDsSunucu", QStringLiteral("Sunucu Ip"));
    chbDsAktif = new QCheckBox(QStringLiteral("Sunucu Aktif"));
    chbDsAktif->setObjectName(QStringLiteral("chbDsAktif"));
    f->addRow(QString(), chbDsAktif);
    gl->addWidget(cxPageControl1, 1);

    auto* alt = new QHBoxLayout;
    cxButton1 = new QPushButton(QStringLiteral("KAYDET"), grup);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("VAZGEÇ"), grup);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    alt->addStretch(1);
    alt->addWidget(cxButton1);
    alt->addWidget(cxButton2);
    gl->addLayout(alt);
    root->addWidget(grup);

    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
}

void TFKullaniciBilgileri::FormShow()
{
    TFBaseForm::FormShow();
    try {
        doldur(KullaniciBilgileriService(*Dm).oturumdan());
    } catch (const Error&) {
        // a value that cannot be shown leaves its editor empty; the user types it again
    }
}

void TFKullaniciBilgileri::doldur(const KullaniciBilgileri& b)
{
    EdtKullanici->setText(b.kullanici);
    EdtEmail->setText(b.email);
    EdtEmailSifre->setText(b.emailsifre);
    sec(cbSunucu, b.emailsunucu);
    EdtFtUserName->setText(b.ftusername);
    EdtFtPassword->setText(b.ftpassword);
    EdtFtPkAdres->setText(b.ftpkadres);
    EdtFtFaturaSeri->setText(b.ftfaturaseri);
    sec(cbFtFaturaTip, b.ftfaturatip);
    EdtFtArsivSeri->setText(b.ftarsivseri);
    EdtFtIrsaliyeSeri->setText(b.ftirsaliyeseri);
    EdtFtIhracatSeri->setText(b.ftihracatseri);
    EdtFtNot->setText(b.ftnot);
    EdtSmsKno->setText(b.smsKno);
    EdtSmsKadi->setText(b.smsKadi);
    EdtSmsKsifre->setText(b.smsKsifre);
    EdtSmsBaslik->setText(b.smsBaslik);
    EdtSmsIptalLink->setText(b.smsIptalLink);
    EdtWebHost->setText(b.webHost);
    EdtWebUserName->setText(b.webUsername);
    EdtWebPassword->setText(b.webPassword);
    EdtWebVtName->setText(b.webVtName);
    EdtWebVtPassword->setText(b.webVtPassword);
    EdtDsSunucu->setText(b.dsSunucu);
    chbDsAktif->setChecked(b.dsAktif);
}

KullaniciBilgileri TFKullaniciBilgileri::girilen() const
{
    KullaniciBilgileri b;
    b.kullanici = EdtKullanici->text();
    b.email = EdtEmail->text();
    b.emailsifre = EdtEmailSifre->text();
    b.emailsunucu = cbSunucu->currentIndex() >= 0 ? cbSunucu->currentText() : QString();
    b.ftusername = EdtFtUserName->text();
    b.ftpassword = EdtFtPassword->text();
    b.ftpkadres = EdtFtPkAdres->text();
    b.ftfaturaseri = EdtFtFaturaSeri->text();
    b.ftfaturatip = cbFtFaturaTip->currentIndex() >= 0 ? cbFtFaturaTip->currentText() : QString();
    b.ftarsivseri = EdtFtArsivSeri->text();
    b.ftirsaliyeseri = EdtFtIrsaliyeSeri->text();
    b.ftihracatseri = EdtFtIhracatSeri->text();
    b.ftnot = EdtFtNot->text();
    b.smsKno = EdtSmsKno->text();
    b.smsKadi = EdtSmsKadi->text();
    b.smsKsifre = EdtSmsKsifre->text();
    b.smsBaslik = EdtSmsBaslik->text();
    b.smsIptalLink = EdtSmsIptalLink->text();
    b.webHost = EdtWebHost->text();
    b.webUsername = EdtWebUserName->text();
    b.webPassword = EdtWebPassword->text();
    b.webVtName = EdtWebVtName->text();
    b.webVtPassword = EdtWebVtPassword->text();
    b.dsSunucu = EdtDsSunucu->text();
    b.dsAktif = chbDsAktif->isChecked();
    return b;
}

void TFKullaniciBilgileri::cxButton1Click()
{
    Dm->ReConn_to_DB();
    const KullaniciBilgileri b = girilen();
    const KullaniciBilgileriService::Kontrol c = KullaniciBilgileriService::kontrol(b);
    if (!c.mesaj.isEmpty()) {
        Dialogs::showMessage(c.mesaj);
        (c.alan == KullaniciBilgileriService::Alan::Email ? EdtEmail : EdtEmailSifre)->setFocus();
        return;
    }
    KullaniciBilgileriService s(*Dm);
    QString saklanan;
    if (!kayitYap<AyarEksik>([&] { saklanan = s.kaydet(b); }, {}))
        return;
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı!"));
    s.oturumaYaz(b, saklanan);
    accept();
}

void TFKullaniciBilgileri::cxButton2Click()
{
    reject();
}

} // namespace talvo
