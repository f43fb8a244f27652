/*
 * Builds a tabbed settings dialog from two tables, kSayfalar for the pages and kAlanlar for the
 * fields, and uses kAlanlar again to fill the editors and to read them back. FormShow() takes the
 * values from the session through KullaniciBilgileriService and doldur() shows them. KAYDET
 * collects them with girilen(), checks them, saves them and only then updates the session; VAZGEÇ
 * closes without writing.
 */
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

// The editor has no parent yet: the layout gives it one once it belongs to a widget, for
// EdtKullanici at gl->addLayout(ust).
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
    // findText gives -1 for an unknown word, which clears the selection. For cbFtFaturaTip, a
    // stored word other than TEMELFATURA or TICARIFATURA does this, and girilen() then reads the
    // list as an empty string.
    c->setCurrentIndex(c->findText(kelime, Qt::MatchExactly));
}

using Form = TFKullaniciBilgileri;
using Bilgi = KullaniciBilgileri;

// The pages' text values in the order they stand: a line edit, or a list of the words
// (`secenekler`, comma separated) it may hold. The data snap page ends with its check box.
struct Alan {
    // Must equal a name in kSayfalar; otherwise the editor is never built, its form pointer stays
    // null and doldur() would dereference it.
    const char* sayfa;
    const char* ad;
    const char* baslik;
    // The field of the record this editor shows and fills, reached by member pointer so that one
    // loop serves all rows.
    QString Bilgi::*deger;
    // Set either this or liste: the loops test edit and otherwise use liste without a null check.
    QLineEdit* Form::*edit = nullptr;
    bool gizli = false;
    QComboBox* Form::*liste = nullptr;
    // Needed with liste; split at commas and read as Latin-1, so keep other characters out.
    const char* secenekler = nullptr;
};

// Rows appear on their page in this order. A new entry is built, filled and read back by the
// loops, but saving it is the service's work and needs its own change there.
const Alan kAlanlar[] = {
    {"tsMail", "EdtEmail", "eMail", &Bilgi::email, &Form::EdtEmail},
    {"tsMail", "EdtEmailSifre", "eMail Şifre", &Bilgi::emailsifre, &Form::EdtEmailSifre, true},
    {"tsMail", "cbSunucu", "Sunucu", &Bilgi::emailsunucu, nullptr, false, &Form::cbSunucu, "gmail,hotmail,yandex"},
    {"tsConnect", "EdtFtUserName", "User Name", &Bilgi::ftusername, &Form::EdtFtUserName},
    {"tsConnect", "EdtFtPassword", "Password", &Bilgi::ftpassword, &Form::EdtFtPassword, true},
    {"tsConnect", "EdtFtPkAdres", "Pk Adres", &Bilgi::ftpkadres, &Form::EdtFtPkAdres},
    {"tsConnect", "EdtFtFaturaSeri", "E-Fatura Seri", &Bilgi::ftfaturaseri, &Form::EdtFtFaturaSeri},
    {"tsConnect", "cbFtFaturaTip", "Fatura Tipi", &Bilgi::ftfaturatip, nullptr, false, &Form::cbFtFaturaTip,
     "TEMELFATURA,TICARIFATURA"},
    {"tsConnect", "EdtFtArsivSeri", "E-Arşiv Seri", &Bilgi::ftarsivseri, &Form::EdtFtArsivSeri},
    {"tsConnect", "EdtFtIrsaliyeSeri", "E-İrsaliye Seri", &Bilgi::ftirsaliyeseri, &Form::EdtFtIrsaliyeSeri},
    {"tsConnect", "EdtFtIhracatSeri", "E-İhracat Seri", &Bilgi::ftihracatseri, &Form::EdtFtIhracatSeri},
    {"tsConnect", "EdtFtNot", "Sabit Not", &Bilgi::ftnot, &Form::EdtFtNot},
    {"tsSms", "EdtSmsKno", "K. No", &Bilgi::smsKno, &Form::EdtSmsKno},
    {"tsSms", "EdtSmsKadi", "K. Adı", &Bilgi::smsKadi, &Form::EdtSmsKadi},
    {"tsSms", "EdtSmsKsifre", "K. Şifre", &Bilgi::smsKsifre, &Form::EdtSmsKsifre, true},
    {"tsSms", "EdtSmsBaslik", "Başlık", &Bilgi::smsBaslik, &Form::EdtSmsBaslik},
    {"tsSms", "EdtSmsIptalLink", "İptal Linki", &Bilgi::smsIptalLink, &Form::EdtSmsIptalLink},
    {"tsWeb", "EdtWebHost", "Host", &Bilgi::webHost, &Form::EdtWebHost},
    {"tsWeb", "EdtWebUserName", "UserName", &Bilgi::webUsername, &Form::EdtWebUserName},
    {"tsWeb", "EdtWebPassword", "Password", &Bilgi::webPassword, &Form::EdtWebPassword, true},
    {"tsWeb", "EdtWebVtName", "Vt Name", &Bilgi::webVtName, &Form::EdtWebVtName, true},
    {"tsWeb", "EdtWebVtPassword", "Vt Password", &Bilgi::webVtPassword, &Form::EdtWebVtPassword, true},
    {"tsDataSnap", "EdtDsSunucu", "Sunucu Ip", &Bilgi::dsSunucu, &Form::EdtDsSunucu},
};

// Tab order. tsDataSnap must stay last, because chbDsAktif is added to the page whose layout the
// loop leaves in f.
const std::pair<const char*, const char*> kSayfalar[] = {
    {"tsMail", "Mail"}, {"tsConnect", "Connect"}, {"tsSms", "Sms"}, {"tsWeb", "Web"}, {"tsDataSnap", "Data Snap"}};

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

    QFormLayout* f = nullptr;
    for (const auto& [sayfaAdi, sayfaBasligi] : kSayfalar) {
        f = sayfa(cxPageControl1, sayfaAdi, QString::fromUtf8(sayfaBasligi));
        for (const Alan& a : kAlanlar) {
            // Compares the text, since equal literals need not share an address.
            if (qstrcmp(a.sayfa, sayfaAdi) != 0)
                continue;
            const QString baslik = QString::fromUtf8(a.baslik);
            if (a.edit) {
                this->*a.edit = alan(f, a.ad, baslik, a.gizli);
            } else {
                this->*a.liste = adliSecim(nullptr, a.ad, QString::fromLatin1(a.secenekler).split(u','));
                f->addRow(baslik, this->*a.liste);
            }
        }
    }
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
    for (const Alan& a : kAlanlar) {
        if (a.edit)
            (this->*a.edit)->setText(b.*a.deger);
        else
            sec(this->*a.liste, b.*a.deger);
    }
    chbDsAktif->setChecked(b.dsAktif);
}

KullaniciBilgileri TFKullaniciBilgileri::girilen() const
{
    // The inverse of doldur(): a list with nothing selected gives an empty string.
    KullaniciBilgileri b;
    b.kullanici = EdtKullanici->text();
    for (const Alan& a : kAlanlar) {
        if (a.edit) {
            b.*a.deger = (this->*a.edit)->text();
        } else {
            const QComboBox* c = this->*a.liste;
            b.*a.deger = c->currentIndex() >= 0 ? c->currentText() : QString();
        }
    }
    b.dsAktif = chbDsAktif->isChecked();
    return b;
}

void TFKullaniciBilgileri::cxButton1Click()
{
    Dm->ReConn_to_DB();
    const KullaniciBilgileri b = girilen();
    // Checked here first to learn which field to focus; kaydet() repeats the check and throws.
    const KullaniciBilgileriService::Kontrol c = KullaniciBilgileriService::kontrol(b);
    if (!c.mesaj.isEmpty()) {
        Dialogs::showMessage(c.mesaj);
        (c.alan == KullaniciBilgileriService::Alan::Email ? EdtEmail : EdtEmailSifre)->setFocus();
        return;
    }
    KullaniciBilgileriService s(*Dm);
    // Receives the encrypted mail password from kaydet(), the form in which the session keeps it.
    QString saklanan;
    // A false result leaves the dialog open with the typed values and the session untouched.
    // AyarEksik is what kaydet() throws when a settings row is missing.
    if (!kayitYap<AyarEksik>([&] { saklanan = s.kaydet(b); }, {}))
        return;
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı!"));
    // Comes after the save, so a failed one can't leave the session holding values the database
    // lacks.
    s.oturumaYaz(b, saklanan);
    accept();
}

void TFKullaniciBilgileri::cxButton2Click()
{
    reject();
}

} // namespace talvo
