/*
 * Takes the user from the first window to the main menu and back out. The first show runs
 * FormShow, which connects to the server and restores the remembered company, period, user and
 * password boxes. ImgGirisClick then checks connection, period, user and password in that order,
 * loads the session, claims the user and opens the menu. The form is hidden meanwhile, not closed,
 * because the end of the menu closes it and FormClose logs the user out. The handlers share
 * m_servis for the connection and the login, and m_dm for the values of the session.
 */
#include "shell/Giris.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/DonemEkle.h"
#include "shell/FirmaBilgileri.h"
#include "shell/FirmaBilgileriService.h"
#include "shell/FirmaDonem.h"
#include "shell/GirisOrtak.h"
#include "shell/ParolaDegistir.h"
#include "shell/ParolaHatirlatma.h"
#include "shell/Screens.h"
#include "shell/Yukleniyor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

namespace talvo {

// Null until a form has been built; the destructor clears it only if no newer form has taken it
// over.
TFGiris* FGiris = nullptr;

namespace {

// Section of the forms ini that baglantiYaz writes and that FormShow and BtnBaglantiClick read
// back, so the three must agree on it.
const QString kBaglanti = QStringLiteral("Baglanti");
const QString kBaglan = QStringLiteral("BAĞLAN!");
const QString kBasarili = QStringLiteral("BAĞLANTI BAŞARILI!");
const QString kBasarisiz = QStringLiteral("BAĞLANTI BAŞARISIZ!");
const QString kAnaMenu = QStringLiteral("AnaMenu");

QString surum()
{
    QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    QList<int> n;
    for (const QString& p : parts)
        n << p.toInt();
    // The return below reads n[0] to n[3], so a shorter list must be padded first.
    while (n.size() < 4)
        n << 0;
    return QStringLiteral("%1.%2.%3.%4").arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]);
}

// Selects the entry equal to text, or the first entry when there is none. In the company and
// period lists the first entry is blank, so a remembered name that is gone reads as no choice; in
// the language list it is TR.
void secMetin(QComboBox* cb, const QString& text)
{
    const int i = cb->findText(text, Qt::MatchExactly);
    cb->setCurrentIndex(i < 0 ? 0 : i);
}

} // namespace

// Each factory makes a new form under the parent it is given. The string is the key a screen is
// looked up by, so it has to match the name callers ask Screens for.
void registerLoginScreens()
{
    Screens::add(QStringLiteral("TFYukleniyor"), [](QWidget* p) { return new TFYukleniyor(p); });
    Screens::add(QStringLiteral("TFFirmaDonem"), [](QWidget* p) { return new TFFirmaDonem(p); });
    Screens::add(QStringLiteral("TFDonemEkle"), [](QWidget* p) { return new TFDonemEkle(p); });
    Screens::add(QStringLiteral("TFrmFirmaBilgileri"), [](QWidget* p) { return new TFrmFirmaBilgileri(p); });
    Screens::add(QStringLiteral("TFrmParoladegistir"), [](QWidget* p) { return new TFrmParoladegistir(p); });
    Screens::add(QStringLiteral("TFParolaHatirlatma"), [](QWidget* p) { return new TFParolaHatirlatma(p); });
}

namespace {
// The comma operator runs the registration as part of initialising this constant. That happens
// during static initialisation, before a QApplication exists, so the factories may only describe
// how a widget is made.
const bool kKayitli = (registerLoginScreens(), true);
}

TFGiris::TFGiris(TDm& dm, QWidget* parent)
    // a normal frame: moved and closed like any window of the desktop
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_dm(dm), m_servis(dm)
{
    (void)kKayitli;
    // the number and date formats of the whole run
    TDm::TarihFormati();
    setObjectName(QStringLiteral("FGiris"));
    setWindowTitle(QStringLiteral("Giriş"));
    setFixedSize(456, 273);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 16, 8);
    const auto etiket = [this](const char* text, const char* name) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };

    EdtSunucu = new QLineEdit(this);
    EdtSunucu->setObjectName(QStringLiteral("EdtSunucu"));
    // Masked on the screen only: text() still gives the typed name, which connectedTo and
    // connectCompanies work with.
    EdtSunucu->setEchoMode(QLineEdit::Password);
    BtnBaglanti = new QPushButton(kBaglan, this);
    BtnBaglanti->setObjectName(QStringLiteral("BtnBaglanti"));
    BtnBaglanti->setAutoDefault(false);
    grid->addWidget(etiket("Sunucu", "LbSunucu"), 0, 0);
    grid->addWidget(EdtSunucu, 0, 1);
    grid->addWidget(BtnBaglanti, 0, 2);

    cbFirma = new QComboBox(this);
    cbFirma->setObjectName(QStringLiteral("cbFirma"));
    grid->addWidget(etiket("Firma", "LbFirma"), 1, 0);
    grid->addWidget(cbFirma, 1, 1, 1, 2);

    cbDonem = new QComboBox(this);
    cbDonem->setObjectName(QStringLiteral("cbDonem"));
    cbDil = new QComboBox(this);
    cbDil->setObjectName(QStringLiteral("cbDil"));
    cbDil->addItems({QStringLiteral("TR"), QStringLiteral("ENG"), QStringLiteral("FRA")});
    // These entries are codes that go into m_dm.cbDil and the remembered settings, so a translated
    // entry would change the stored value.
    setTag(cbDil, kTagNeverTranslate);
    grid->addWidget(etiket("Dönem", "LbDonem"), 2, 0);
    grid->addWidget(cbDonem, 2, 1);
    grid->addWidget(cbDil, 2, 2);

    EdtKullanici = new QLineEdit(this);
    EdtKullanici->setObjectName(QStringLiteral("EdtKullanici"));
    EdtKullanici->setEchoMode(QLineEdit::Password);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("?"));
    SpeedButton1->setAutoRaise(true);
    grid->addWidget(etiket("Kullanıcı", "LbKullanici"), 3, 0);
    grid->addWidget(EdtKullanici, 3, 1);
    grid->addWidget(SpeedButton1, 3, 2);

    auto* kutular = new QHBoxLayout;
    kutular->setSpacing(2);
    for (int i = 0; i < 9; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("EdtSifre%1").arg(i + 1));
        // One character per box limits the password to nine characters; parola() joins them again.
        e->setMaxLength(1);
        e->setEchoMode(QLineEdit::Password);
        e->setFixedWidth(24);
        e->setAlignment(Qt::AlignCenter);
        // Hidden until EdtKullaniciExit finds the user. Other handlers test isHidden(), which
        // tells this explicit state even while the form itself is not on the screen.
        e->setVisible(false);
        kutular->addWidget(e);
        EdtSifre[size_t(i)] = e;
    }
    kutular->addStretch();
    grid->addWidget(etiket("Parola", "LbParola"), 4, 0);
    grid->addLayout(kutular, 4, 1, 1, 2);

    CbHatirla = new QCheckBox(QStringLiteral("Hatırla"), this);
    CbHatirla->setObjectName(QStringLiteral("CbHatirla"));
    CbHatirla->setToolTip(QStringLiteral("Bilgileri Hatırla"));
    ImgGiris = new QToolButton(this);
    ImgGiris->setObjectName(QStringLiteral("ImgGiris"));
    ImgGiris->setText(QStringLiteral("Giriş"));
    ImgGiris->setToolTip(QStringLiteral("Giriş"));
    ImgCikis = new QToolButton(this);
    ImgCikis->setObjectName(QStringLiteral("ImgCikis"));
    ImgCikis->setText(QStringLiteral("Çıkış"));
    ImgCikis->setToolTip(QStringLiteral("Çıkış"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(CbHatirla);
    alt->addStretch();
    alt->addWidget(ImgGiris);
    alt->addWidget(ImgCikis);
    grid->addLayout(alt, 5, 0, 1, 3);

    LbVersion = new QLabel(surum(), this);
    LbVersion->setObjectName(QStringLiteral("LbVersion"));
    setTag(LbVersion, kTagNeverTranslate);
    grid->addWidget(LbVersion, 6, 0, 1, 3, Qt::AlignRight);

    connectGuarded(BtnBaglanti, &QPushButton::clicked, this, [this] { BtnBaglantiClick(); });
    // activated comes from the user's choice and not from clear() or setCurrentIndex(), so code
    // that restores a choice has to call these handlers itself, as BtnBaglantiClick does.
    connectGuarded(cbFirma, &QComboBox::activated, this, [this] { cbFirmaPropertiesCloseUp(); });
    connectGuarded(cbDonem, &QComboBox::activated, this, [this] { cbDonemPropertiesCloseUp(); });
    connectGuarded(cbDil, &QComboBox::activated, this, [this] { cbDilPropertiesCloseUp(); });
    // the caption speaks of the server it connected to, not of a name typed since
    connectGuarded(EdtSunucu, &QLineEdit::textEdited, this, [this] {
        BtnBaglanti->setText(m_servis.connectedTo(EdtSunucu->text()) ? kBasarili : kBaglan);
    });
    connectGuarded(EdtKullanici, &QLineEdit::editingFinished, this, [this] { EdtKullaniciExit(); });
    connectGuarded(EdtKullanici, &QLineEdit::returnPressed, this, [this] {
        // The lookup comes first because it is what shows the boxes; the focus can move only to a
        // box that is no longer hidden.
        EdtKullaniciExit();
        if (!EdtSifre[0]->isHidden())
            EdtSifre[0]->setFocus();
    });
    // textChanged also fires when code fills or clears a box, which is why AutoEdit exists. The
    // handler counts boxes from 1, like the object names, hence i + 1.
    for (int i = 0; i < 9; ++i) {
        connectGuarded(EdtSifre[size_t(i)], &QLineEdit::textChanged, this,
                       [this, i] { EdtSifrePropertiesChange(i + 1); });
        connectGuarded(EdtSifre[size_t(i)], &QLineEdit::returnPressed, this, [this] { ImgGirisClick(); });
    }
    connectGuarded(ImgGiris, &QToolButton::clicked, this, [this] { ImgGirisClick(); });
    connectGuarded(ImgCikis, &QToolButton::clicked, this, [this] { ImgCikisClick(); });
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    // Published at the end, when the widgets exist, so that forms reaching in through FGiris find
    // them built.
    FGiris = this;
    LoginService::setCurrent(&m_servis);
}

TFGiris::~TFGiris()
{
    if (FGiris == this)
        FGiris = nullptr;
    // A menu that is still open must not outlive the form, since the commands of geciciAnaMenu use
    // this and m_servis. It is disconnected first because its destroyed signal would otherwise
    // call close() on a form already being destroyed.
    if (m_anaMenu) {
        m_anaMenu->disconnect(this);
        delete m_anaMenu.data();
    }
}

// An empty box adds nothing, so a gap closes up: "1", empty, "2" gives "12".
QString TFGiris::parola() const
{
    QString p;
    for (const QLineEdit* e : EdtSifre)
        p += e->text();
    return p;
}

void TFGiris::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and must not start the form again. The flag is set before FormShow so that a show
    // event arriving during it cannot start it a second time.
    if (!m_gosterildi && !e->spontaneous()) {
        m_gosterildi = true;
        ekranOrtasina(this);
        guarded([this] { FormShow(); });
    }
}

// kapandi follows FormClose, so its listeners hear of the end after the logout has been tried. A
// second close emits it again, although FormClose does its work once.
void TFGiris::closeEvent(QCloseEvent* e)
{
    guarded([this] { FormClose(); });
    e->accept();
    emit kapandi();
}

// ---- start ------------------------------------------------------------------------------

void TFGiris::FormShow()
{
    m_dm.Yol();
    // The box must be filled before BtnBaglantiClick, which connects to the server it names and
    // also restores company and period.
    EdtSunucu->setText(IniFile(LoginService::formsIni()).readString(kBaglanti, QStringLiteral("Sunucu")));
    BtnBaglantiClick();

    const HatirlananGiris h = LoginService::readRemembered();
    // The user comes after the connection, because EdtKullaniciExit does nothing while no period
    // is open; the password boxes then stay hidden.
    EdtKullanici->setText(h.kullanici);
    EdtKullaniciExit();
    secMetin(cbDil, h.dil);
    // Taken from the box and not from h.dil, so a remembered language that is not in the list
    // becomes TR here too.
    m_dm.cbDil = cbDil->currentText();
    CbHatirla->setChecked(h.hatirla);
    // Keeps EdtSifrePropertiesChange from stepping back as boxes 2 to 8 are emptied. value() gives
    // an empty text for a box beyond the end of the remembered list.
    AutoEdit = true;
    for (size_t i = 0; i < EdtSifre.size(); ++i)
        EdtSifre[i]->setText(h.hatirla ? h.parola.value(int(i)) : QString());
    AutoEdit = false;
    // Must follow the loop, because a box that is filled still hands the focus on to the next
    // visible one, AutoEdit or not.
    if (!EdtSifre[0]->isHidden())
        EdtSifre[0]->setFocus();

    // These are the settings of the remembered user; ImgGirisClick reads them again for the user
    // who logs in.
    kullaniciAyarlari(EdtKullanici->text());
    DilCevir();
}

// The user's theme, menu layout and monitors ([AnaMenu] of Forms<user>.ini, table monitor).
void TFGiris::kullaniciAyarlari(const QString& user)
{
    try {
        const IniFile ini(LoginService::userIni(user));
        m_dm.cbTema = ini.readString(kAnaMenu, QStringLiteral("Tema"));
        m_dm.AnaMenuVersion = ini.readString(kAnaMenu, QStringLiteral("Version"));
        m_dm.glbEkranAyarlari = ini.readString(kAnaMenu, QStringLiteral("EkranAyarlari"));
    } catch (const Error&) {
    }
    // another user's monitors never carry over
    for (int* m : {&m_dm.glbMonitorGiris, &m_dm.glbMonitorForm, &m_dm.glbMonitorHareket, &m_dm.glbMonitorRapor,
                   &m_dm.glbMonitorEkran2})
        *m = -1;
    // The table counts only when the ini says "1" and a period is open. Otherwise the monitors
    // stay -1, and monitoreTasi leaves the form where it is.
    if (m_dm.glbEkranAyarlari == QLatin1String("1") && m_dm.DbBaglanti.isOpen()) {
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
            "select giris, form, hareket, rapor, ekran2 from monitor where kullaniciadi=:kullaniciadi"));
        q.bind(QStringLiteral("kullaniciadi"), user).exec();
        // Without a row the values stay -1; with several rows the last one wins.
        while (q.next()) {
            m_dm.glbMonitorGiris = q.value(0).toInt();
            m_dm.glbMonitorForm = q.value(1).toInt();
            m_dm.glbMonitorHareket = q.value(2).toInt();
            m_dm.glbMonitorRapor = q.value(3).toInt();
            m_dm.glbMonitorEkran2 = q.value(4).toInt();
        }
    }
    // Indexes start at 0: with two screens, 1 moves the form to the second one and 2 does nothing.
    monitoreTasi(this, m_dm.glbMonitorGiris);
}

// oDil holds the language the captions are in now, from which the next translation starts. With no
// period open it comes back unchanged, so a later call still starts from the right language.
void TFGiris::DilCevir()
{
    oDil = captionsCevir(this, oDil);
}

// ---- connection, company, period --------------------------------------------------------

void TFGiris::BtnBaglantiClick()
{
    // the lists of an earlier connection never stay on the form
    cbFirma->clear();
    cbDonem->clear();
    m_servis.locate();
    try {
        m_servis.connectCompanies(EdtSunucu->text());
    } catch (const Error&) {
        BtnBaglanti->setText(kBasarisiz);
        Dialogs::showMessage(QStringLiteral("RO açılırken problem"));
        return;
    }
    // This refusal shows only on the button, while a thrown error above also brings a message.
    if (!m_servis.companiesOpen()) {
        BtnBaglanti->setText(kBasarisiz);
        return;
    }
    BtnBaglanti->setText(kBasarili);
    // the rest restores the last choice and says nothing when it cannot
    try {
        const QStringList firmalar = m_servis.firmalar();
        // The blank first entry stands for no choice; secMetin falls back to it.
        cbFirma->addItem(QString());
        cbFirma->addItems(firmalar);
        const IniFile ini(LoginService::formsIni());
        QString firma = ini.readString(kBaglanti, QStringLiteral("Firma"));
        // nothing remembered: the only company, and its period of this year
        if (firma.isEmpty() && firmalar.size() == 1)
            firma = firmalar.first();
        secMetin(cbFirma, firma);
        // Ends here when several companies leave nothing to preselect or when the remembered one
        // is no longer listed.
        if (cbFirma->currentText().isEmpty())
            return;
        // Fills cbDonem, so it has to run before a period can be selected there.
        cbFirmaPropertiesCloseUp();
        QString donem = ini.readString(kBaglanti, QStringLiteral("Donem"));
        if (donem.isEmpty())
            donem = QString::number(TDm::GetSqlDate().year());
        // A period that is not in the list leaves the blank entry selected, and then none is
        // opened.
        secMetin(cbDonem, donem);
        if (!cbDonem->currentText().isEmpty())
            cbDonemPropertiesCloseUp();
    } catch (const Error&) {
    }
}

// Leaves the new list on its blank entry, so a period of the previous company cannot stay selected
// beside the new one. Choosing a company opens no period by itself; that takes the period's own
// choice or ImgGirisClick.
void TFGiris::cbFirmaPropertiesCloseUp()
{
    if (!m_servis.companiesOpen() || cbFirma->currentText().isEmpty())
        return;
    cbDonem->clear();
    cbDonem->addItem(QString());
    cbDonem->addItems(m_servis.donemler(cbFirma->currentText()));
}

void TFGiris::cbDonemPropertiesCloseUp()
{
    if (!m_servis.companiesOpen() || cbDonem->currentText().isEmpty())
        return;
    m_servis.openPeriod(cbFirma->currentText(), cbDonem->currentText());
    // Captions cannot be translated before a period is open, so a language chosen earlier takes
    // effect here.
    DilCevir();
}

// The choice is kept in m_dm even when no period is open and DilCevir can change nothing yet.
void TFGiris::cbDilPropertiesCloseUp()
{
    m_dm.cbDil = cbDil->currentText();
    DilCevir();
}

// ---- user and password boxes ------------------------------------------------------------

void TFGiris::EdtKullaniciExit()
{
    if (!m_dm.DbBaglanti.isOpen())
        return;
    // Boxes once shown stay shown when a later name is unknown; checkPassword decides at the
    // login.
    if (m_servis.userExists(EdtKullanici->text()))
        for (QLineEdit* e : EdtSifre)
            e->setVisible(true);
}

// Moves the focus along as boxes fill and empty: a character in box 3 leads to box 4, emptying box
// 3 leads back to box 2. kutu counts from 1 and the array from 0, so EdtSifre[kutu] is the next
// box, kutu - 1 this one and kutu - 2 the previous one.
void TFGiris::EdtSifrePropertiesChange(int kutu)
{
    if (kutu < 1 || kutu > 9)
        return;
    QLineEdit* const e = EdtSifre[size_t(kutu - 1)];
    if (!e->text().isEmpty()) {
        // Box 9 has no next box, and the focus stays put when the next one is hidden.
        if (kutu <= 8 && !EdtSifre[size_t(kutu)]->isHidden())
            EdtSifre[size_t(kutu)]->setFocus();
        return;
    }
    // Box 9 steps back to box 8 even under AutoEdit. Box 1 has no previous box and keeps the
    // focus.
    if (kutu == 9)
        EdtSifre[7]->setFocus();
    else if (kutu >= 2 && !AutoEdit)
        EdtSifre[size_t(kutu - 2)]->setFocus();
}

// After a wrong password the user types it again from the first box.
void TFGiris::sifreleriBosalt()
{
    AutoEdit = true;
    for (QLineEdit* e : EdtSifre)
        e->clear();
    AutoEdit = false;
    // Comes after the loop, because clearing a filled box 9 has moved the focus to box 8.
    EdtSifre[0]->setFocus();
}

// ---- the login ----------------------------------------------------------------------------

void TFGiris::baglantiYaz()
{
    // only a server that answered is remembered, with the choice made on it
    if (!m_servis.companiesOpen())
        return;
    IniFile ini(LoginService::formsIni());
    // The server comes from m_servis, since the box may hold a name typed after the connection was
    // made.
    ini.writeString(kBaglanti, QStringLiteral("Sunucu"), m_servis.sunucu);
    ini.writeString(kBaglanti, QStringLiteral("Firma"), cbFirma->currentText());
    ini.writeString(kBaglanti, QStringLiteral("Donem"), cbDonem->currentText());
}

// Each refusal returns with the form still open for another try. The session's values are touched
// only after the password has been accepted and the user is not found active elsewhere.
void TFGiris::ImgGirisClick()
{
    // never a login on another connection than the server box names: a server typed since
    // is connected first, and one that cannot be reached refuses with the connection's message
    if (!m_servis.connectedTo(EdtSunucu->text())) {
        BtnBaglantiClick();
        // BtnBaglantiClick returns no result, so the connection is asked for again.
        if (!m_servis.connectedTo(EdtSunucu->text()))
            return;
    }
    // Read after a possible reconnection, which refills both lists and restores the saved choice.
    const QString firma = cbFirma->currentText();
    const QString donem = cbDonem->currentText();
    // the session must be the chosen period, fully opened
    if (!m_servis.isOpen(firma, donem)) {
        if (firma.isEmpty()) {
            Dialogs::showMessage(QStringLiteral("Firma Seçiniz!"));
            cbFirma->setFocus();
            return;
        }
        if (donem.isEmpty()) {
            Dialogs::showMessage(QStringLiteral("Dönem Seçiniz!"));
            cbDonem->setFocus();
            return;
        }
        // Reached when the selected pair is not the open one, for instance after an earlier
        // attempt to open it failed. An error thrown here ends the login.
        m_servis.openPeriod(firma, donem);
        DilCevir();
    }

    const QString user = EdtKullanici->text();
    if (user.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Kullanıcı Adı Boş Olamaz!"));
        EdtKullanici->setFocus();
        return;
    }
    // The first box stands for the whole password: if it is empty the login is refused, even with
    // later boxes filled.
    if (EdtSifre[0]->text().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Parola Boş Olamaz!"));
        EdtSifre[0]->setFocus();
        return;
    }
    // Written before the password check, so server, company and period are remembered even when
    // the login is refused.
    baglantiYaz();

    const QString sifre = parola();
    if (!m_servis.checkPassword(user, sifre)) {
        Dialogs::showMessage(QStringLiteral("Kullanıcı Adı Veya Şifre Hatalı!"));
        sifreleriBosalt();
        return;
    }
    // An early answer that saves loading the session. It does not replace claimActive below,
    // because the same user may log in elsewhere in between.
    if (m_servis.activeElsewhere(user)) {
        Dialogs::showMessage(QStringLiteral("Giriş Yapılan Kullanıcı Aktif!"));
        return;
    }

    // Comes after the password check, so a mistyped name or password does not replace what
    // FormShow restores.
    HatirlananGiris h;
    h.kullanici = user;
    h.dil = cbDil->currentText();
    h.hatirla = CbHatirla->isChecked();
    // Empty boxes are added too, so the list has nine entries and FormShow can put each back by
    // its index.
    for (const QLineEdit* e : EdtSifre)
        h.parola << e->text();
    LoginService::writeRemembered(h);

    bool aktif = false;
    try {
        // Rights are asked for under this name, so both failure paths below empty it again.
        m_dm.glbKullaniciAdi = user;
        m_servis.loadSession(user);
        kullaniciAyarlari(user);
        kurlariGetir();
        // A user without a layout gets v4, which anaMenuAc opens as TFrmAnaMenu. If it cannot be
        // written, this run still uses it and the next login sets it again.
        if (m_dm.AnaMenuVersion.isEmpty()) {
            m_dm.AnaMenuVersion = QStringLiteral("v4");
            try {
                IniFile(LoginService::userIni(user)).writeString(kAnaMenu, QStringLiteral("Version"), m_dm.AnaMenuVersion);
            } catch (const Error&) {
            }
        }
        // Last of the steps, so that an error in an earlier one does not leave the user claimed.
        aktif = m_servis.claimActive(user);
    } catch (...) {
        // Catches every exception, not just Error, so that no failure leaves the name set, and
        // then passes it on.
        m_dm.glbKullaniciAdi.clear();
        throw;
    }
    if (!aktif) {
        m_dm.glbKullaniciAdi.clear();
        Dialogs::showMessage(QStringLiteral("Giriş Yapılan Kullanıcı Aktif!"));
        return;
    }
    try {
        m_servis.upgradePassword(user, sifre);
    } catch (const Error&) {
        // the clear value stays and is replaced at the next login
    }

    // Closing instead of hiding would run FormClose and log the user out before the menu opens.
    hide();
    anaMenuAc();
}

// The progress window appears with the first progress report, so a call that reports none shows
// nothing. A window that FYukleniyor() already offers is reused; otherwise kendi owns a new one
// and deletes it on return.
void TFGiris::kurlariGetir()
{
    TFYukleniyor* splash = FYukleniyor();
    std::unique_ptr<TFYukleniyor> kendi;
    bool gosterildi = false;
    // The callback holds these locals by reference, so it is valid only for the duration of this
    // call.
    m_servis.ensureTodaysRates([&](int konum) {
        if (!gosterildi) {
            if (!splash) {
                kendi = std::make_unique<TFYukleniyor>();
                splash = kendi.get();
            }
            splash->basla(RateFeed::yukleniyorText());
            gosterildi = true;
        }
        splash->ilerle(konum);
    });
    // Hidden and not deleted, because a reused window is not owned here.
    if (gosterildi)
        splash->hide();
}

// Layout v2 opens TFrmAnaMenu1, any other value TFrmAnaMenu. The window may come from
// anaMenuYarat, the registry or geciciAnaMenu, so beyond this point it is handled as a plain
// QWidget: by properties, by a timer found by name and by its destruction.
void TFGiris::anaMenuAc()
{
    const QString sinif = m_dm.AnaMenuVersion == QLatin1String("v2") ? QStringLiteral("TFrmAnaMenu1")
                                                                     : QStringLiteral("TFrmAnaMenu");
    QWidget* menu = anaMenuYarat ? anaMenuYarat(sinif) : Screens::create(sinif, nullptr);
    if (!menu)
        menu = geciciAnaMenu();
    menu->setProperty("veritabani", m_servis.veritabani);
    menu->setProperty("sunucu", m_servis.sunucu);
    menu->setProperty("loginFirma", cbFirma->currentText());
    menu->setProperty("loginDonem", cbDonem->currentText());
    if (auto* tmrKur = menu->findChild<QTimer*>(QStringLiteral("tmrKur"))) {
        // Stopped first, so that a timer the menu started itself goes on only under the conditions
        // below.
        tmrKur->stop();
        if (m_dm.glbKurSirket.trimmed().toUpper() == QLatin1String("FOREX")) {
            bool ok = false;
            const int saat = m_dm.glbKurSaat.trimmed().toInt(&ok);
            // an hour count that is no whole number leaves the timer off
            if (ok && saat > 0 && saat <= 24 * 7) {
                // Hours to milliseconds: 4 gives 14400000, and the limit of 168 hours gives
                // 604800000, which still fits an int.
                tmrKur->setInterval(saat * 3600000);
                tmrKur->start();
            }
        }
    }
    m_anaMenu = menu;
    // A dialog blocks in exec() until it ends, so the login form can be closed right after it.
    // Another window returns from show() at once and closes the form later through destroyed.
    if (auto* dialog = qobject_cast<QDialog*>(menu)) {
        dialog->exec();
        // Deleted through the QPointer, which is null if the dialog was destroyed while exec()
        // ran.
        delete m_anaMenu.data();
        close();
        return;
    }
    // Closing the menu has to destroy it, because destroyed is what closes this form; a menu
    // merely hidden would leave the user logged in with no window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connectGuarded(menu, &QObject::destroyed, this, [this] { close(); });
    menu->show();
}

// Until a main menu is registered: a plain window saying what is open, with the
// company, period and password commands.
QWidget* TFGiris::geciciAnaMenu()
{
    // Has no parent: anaMenuAc makes it delete itself on closing, and the destructor deletes one
    // that is still open.
    auto* w = new QMainWindow;
    w->setObjectName(QStringLiteral("FrmAnaMenu"));
    w->setWindowTitle(FirmaBilgileriService::anaMenuBasligi(m_dm));
    auto* label = new QLabel(w);
    label->setObjectName(QStringLiteral("LblDurum"));
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(40);
    label->setText(QStringLiteral("Firma: %1\nDönem: %2\nKullanıcı: %3\n%4")
                       .arg(cbFirma->currentText(), cbDonem->currentText(), m_dm.glbKullaniciAdi, m_dm.DbYolu));
    w->setCentralWidget(label);
    QMenu* sistem = w->menuBar()->addMenu(QStringLiteral("Sistem"));
    QAction* firmaDonem = sistem->addAction(QStringLiteral("1 - Firma / Dönem Açma"));
    // With w as context the connection ends with the window. The right is asked at each click,
    // under the same number the dialog then carries as its Tag.
    connectGuarded(firmaDonem, &QAction::triggered, w, [this, w] {
        if (!m_dm.YetkisiVarmi(m_dm.glbKullaniciAdi, 204100)) {
            Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
            return;
        }
        TFFirmaDonem f(w, &m_servis);
        f.Tag = 204100;
        f.exec();
    });
    QAction* bilgiler = sistem->addAction(QStringLiteral("1 - Firma Bilgileri"));
    connectGuarded(bilgiler, &QAction::triggered, w, [w] {
        TFrmFirmaBilgileri f(w);
        f.exec();
    });
    QAction* parola = sistem->addAction(QStringLiteral("2 - Parola Değiştir"));
    connectGuarded(parola, &QAction::triggered, w, [w] {
        TFrmParoladegistir f(w);
        f.exec();
    });
    w->resize(640, 260);
    return w;
}

void TFGiris::ImgCikisClick()
{
    close();
}

void TFGiris::SpeedButton1Click()
{
    if (EdtKullanici->text().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Kullanıcı Adı Giriniz!"));
        EdtKullanici->setFocus();
        return;
    }
    // The reminder is opened only with a user name and an open period; whichever is missing gets a
    // message and the focus.
    if (!m_dm.Acik()) {
        Dialogs::showMessage(QStringLiteral("Dönem Seçiniz!"));
        cbDonem->setFocus();
        return;
    }
    // The dialog is a child of this form and may be destroyed with it while exec() runs; the
    // QPointer then makes the delete below harmless.
    QPointer<TFParolaHatirlatma> f = new TFParolaHatirlatma(this);
    f->pUser = EdtKullanici->text();
    f->exec();
    delete f.data();
    if (!EdtSifre[0]->isHidden())
        EdtSifre[0]->setFocus();
}

// ---- close ------------------------------------------------------------------------------

void TFGiris::FormClose()
{
    if (m_kapandi)
        return;
    // Set before the work, so that another close arriving during it does not repeat it.
    m_kapandi = true;
    // A failed write must not keep logout() from running, or the user would stay marked active.
    try {
        baglantiYaz();
    } catch (const Error&) {
    }
    m_servis.logout();
}

} // namespace talvo
