/*
 * Builds the main menu window and carries it from opening to close. The constructor lays out the
 * panels, the menu and the timer once; FormShow then brings in the user's preferences, language,
 * rights and stored layout, in an order its steps depend on. Activating the window leads to the
 * monthly control question and the task list, and a timer repeats the task check, with AktifGorev
 * holding a reminder until the list opens. The window placement and the panel state live in an ini
 * file chosen by user name, written at close and read back at the next start.
 */
#include "shell/AnaMenu.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "shell/AjandaGorunumu.h"
#include "shell/BaseForm.h"
#include "shell/MenuBar.h"
#include "shell/MenuEntries.h"
#include "shell/MenuServicePrefs.h"
#include "shell/ProgramStart.h"
#include "shell/Screens.h"
#include "shell/Skins.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Right numbers, checked before the monthly control question and before the task list opens.
constexpr int kAylikKontrolNo = 61;
constexpr int kGorevListesiNo = 60;
// 900000 ms are 15 minutes.
constexpr int kGorevAraligiMs = 900000;
// Ini key of the window geometry, shared by restoreWindowPlacement and writePanelLayout, which
// must agree on it.
const QString kPencere = QStringLiteral("Pencere");

} // namespace

// The rights pass: 0 never, 1 and 888888 always, any other number by the user's right.
bool TFrmAnaMenu::shownByTag(int tag)
{
    if (tag == 0)
        return false;
    if (tag == kTagAlways || tag == kTagAlwaysShown)
        return true;
    // Without a data module a numbered right counts as not granted.
    return Dm && Dm->GetYetkiList(tag);
}

// The tag makes the label take part in DilCevir, which skips labels without one; kTagAlways keeps
// it enabled for every user.
QLabel* TFrmAnaMenu::rateLabel(QWidget* parent, QLayout* layout, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    setTag(l, kTagAlways);
    layout->addWidget(l);
    return l;
}

// The task timer is only prepared here; FormActivate starts it after the first check.
TFrmAnaMenu::TFrmAnaMenu(QWidget* parent) : AnaMenuTemeli(QStringLiteral("FrmAnaMenu"), parent)
{
    buildPanels();
    cerceve()->addWidget(cxGroupBox1, 1);
    durumCubugu();
    buildMenu();
    buildSideIcons();
    ortaklariKur();

    tmAktifGorev = new QTimer(this);
    tmAktifGorev->setObjectName(QStringLiteral("tmAktifGorev"));
    tmAktifGorev->setInterval(kGorevAraligiMs);
    connectGuarded(tmAktifGorev, &QTimer::timeout, this, [this] { tmAktifGorevTimer(); });
    restoreWindowPlacement();
}

TFrmAnaMenu::~TFrmAnaMenu() = default;

void TFrmAnaMenu::buildPanels()
{
    QHBoxLayout* row = icerikKur();

    // left strip: the side icons come here
    pnlSol = new QWidget(cxGroupBox1);
    pnlSol->setObjectName(QStringLiteral("pnlSol"));
    pnlSol->setFixedWidth(65);
    row->addWidget(pnlSol);

    // shortcut panels and, at the bottom, the warnings panel with its toggle
    pnl1 = new QWidget(cxGroupBox1);
    pnl1->setObjectName(QStringLiteral("pnl1"));
    auto* col = new QVBoxLayout(pnl1);
    col->setContentsMargins(0, 0, 0, 0);
    pnlBaslik = new QWidget(pnl1);
    pnlBaslik->setObjectName(QStringLiteral("pnlBaslik"));
    col->addWidget(pnlBaslik);
    // six shortcut columns side by side, two under each group title (130 wide, 20 apart)
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    // Six columns of 65 make three pairs of 130. The gap follows columns 2 and 4 only, so the row
    // takes 6 * 65 + 2 * 20 = 430 pixels. In pnlPanels the index is one lower than the number in
    // the object name.
    for (int i = 1; i <= 6; ++i) {
        auto* p = new QWidget(pnl1);
        p->setObjectName(QStringLiteral("pnlPanel%1").arg(i));
        p->setFixedWidth(65);
        columns->addWidget(p);
        if (i == 2 || i == 4)
            columns->addSpacing(20);
        pnlPanels << p;
    }
    columns->addStretch(1);
    col->addLayout(columns, 1);
    Panel5 = new QWidget(pnl1);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto* warn = new QHBoxLayout(Panel5);
    warn->setContentsMargins(0, 0, 0, 0);
    pnlUyari = new QWidget(Panel5);
    pnlUyari->setObjectName(QStringLiteral("pnlUyari"));
    auto* halves = new QVBoxLayout(pnlUyari);
    halves->setContentsMargins(0, 0, 0, 0);
    pnlUyariUst = new QWidget(pnlUyari);
    pnlUyariUst->setObjectName(QStringLiteral("pnlUyariUst"));
    pnlUyariAlt = new QWidget(pnlUyari);
    pnlUyariAlt->setObjectName(QStringLiteral("pnlUyariAlt"));
    halves->addWidget(pnlUyariUst);
    halves->addWidget(pnlUyariAlt);
    warn->addWidget(pnlUyari, 1);
    // The caption is also the state of the warnings panel: "<<" means open, ">>" closed.
    // toggleWarnings and writePanelLayout read it back, so another caption would break both.
    btn1 = new QPushButton(QStringLiteral("<<"), Panel5);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setFixedWidth(31);
    warn->addWidget(btn1);
    connectGuarded(btn1, &QPushButton::clicked, this, [this] { toggleWarnings(); });
    col->addWidget(Panel5);
    row->addWidget(pnl1);

    // the agenda takes the middle when the user has it
    ajandaKur(5);
    row->addWidget(schListe, 1);
    // While the agenda is hidden this stretch fills the middle and keeps the right strip at the
    // edge.
    row->addStretch(1);

    // right strip: agenda button and the rates
    gbAjanda = new QWidget(cxGroupBox1);
    gbAjanda->setObjectName(QStringLiteral("gbAjanda"));
    auto* right = new QVBoxLayout(gbAjanda);
    BtnAjanda = new QToolButton(gbAjanda);
    BtnAjanda->setObjectName(QStringLiteral("BtnAjanda"));
    BtnAjanda->setText(QStringLiteral("Ajanda"));
    BtnAjanda->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtnAjanda->setIconSize(QSize(32, 32));
    BtnAjanda->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    BtnAjanda->setAutoRaise(true);
    // Stays off until ajandaAc has checked the user's rights.
    BtnAjanda->setEnabled(false);
    connectGuarded(BtnAjanda, &QToolButton::clicked, this, [this] { BtnAjandaClick(); });
    right->addWidget(BtnAjanda);
    // Headings go through rateLabel to get the tag as well, but no member is kept for them,
    // because only the value labels are rewritten later.
    const auto heading = [&](const char* name, const char* text) {
        auto* l = rateLabel(gbAjanda, right, name);
        l->setText(QLatin1String(text));
    };
    heading("LbUsd", "USD");
    LbUsdAlis = rateLabel(gbAjanda, right, "LbUsdAlis");
    LbUsdSatis = rateLabel(gbAjanda, right, "LbUsdSatis");
    LbUsdParite = rateLabel(gbAjanda, right, "LbUsdParite");
    heading("LbEur", "EUR");
    LbEurAlis = rateLabel(gbAjanda, right, "LbEurAlis");
    LbEurSatis = rateLabel(gbAjanda, right, "LbEurSatis");
    LbEurParite = rateLabel(gbAjanda, right, "LbEurParite");
    heading("LbGbp", "GBP");
    LbGbpAlis = rateLabel(gbAjanda, right, "LbGbpAlis");
    LbGbpSatis = rateLabel(gbAjanda, right, "LbGbpSatis");
    LbGbpParite = rateLabel(gbAjanda, right, "LbGbpParite");
    right->addStretch(1);
    row->addWidget(gbAjanda);

    ppAnaMenu = new QMenu(this);
    ppAnaMenu->setObjectName(QStringLiteral("ppAnaMenu"));
    QAction* kisayollar = ppAnaMenu->addAction(QStringLiteral("Kısayollar"));
    kisayollar->setObjectName(QStringLiteral("Ksayolla1"));
    setTag(kisayollar, kTagAlwaysShown);
    connectGuarded(kisayollar, &QAction::triggered, this,
                   [] { openModalScreen(QStringLiteral("TFKisayollar"), QStringLiteral("Kısayollar")); });
    // Qt emits customContextMenuRequested only under this policy. The position arrives in the
    // coordinates of cxGroupBox1, while popup expects global ones.
    cxGroupBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(cxGroupBox1, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& pos) { ppAnaMenu->popup(cxGroupBox1->mapToGlobal(pos)); });
}

// The menu hands back only an index into menuEntries(). runEntry fetches the list again to resolve
// it, so the list must keep its order while the window lives.
void TFrmAnaMenu::buildMenu()
{
    const BuiltMenuBar built = buildMenuBar(mm1, menuGroups(), menuEntries(), QStringLiteral("mnu"), isEmptySubMenu,
                                            this, [this](int i) { runEntry(i); });
    m_groupMenus = built.groups;
    m_entryActions = built.entries;
}

void TFrmAnaMenu::runEntry(int index)
{
    const auto entries = menuEntries();
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    m_runner.run(entries[size_t(index)]);
}

// ---- show ------------------------------------------------------------------------------

void TFrmAnaMenu::readPreferences()
{
    // a file that cannot be read leaves the preferences as they were
    try {
        const IniFile ini(formsIniPath());
        readUserPrefs(ini, userPrefs(), *Dm);
    } catch (...) {
    }
}

void TFrmAnaMenu::loadLists()
{
    listeleriYukle();
    Dm->FillNumuneKodList();
    yetkiFiltreleri();
}

// Preferences come first, since the skin and the language are taken from them. DilCevir must run
// before ajandaAc, which reads the agenda's visibility as the user's right, and ajandaAc before
// readPanelLayout, which reopens the agenda only when its button is enabled.
void TFrmAnaMenu::FormShow()
{
    if (!Dm)
        return;
    readPreferences();

    durumYazilari();
    // the user's skin; screens opened from the window inherit it
    applySkin(this, Dm->cbTema);

    loadLists();
    KurEtiketleri();

    schListe->hide();
    BtnAjanda->setEnabled(false);
    // oDil names the language the captions are in now, and DilCevir translates from it. The
    // captions were built in Turkish.
    oDil = QStringLiteral("TR");
    DilCevir();
    ajandaAc();

    readPanelLayout();

    try {
        mesajciyaDevret();
    } catch (...) {
        // the messenger then keeps its earlier keys; the menu works without it
    }
    yardimciProgramlariBaslat();

    msnsayac = 0;
    myMsnPopup();

    // Half the screen width, rounded up, less the left strip: 1920 gives 960 - 65 = 895.
    if (QScreen* s = screen())
        pnl1->setFixedWidth(std::max(0, (s->geometry().width() + 1) / 2 - pnlSol->width()));
    guarded([this] { Kisayollar(); });
    odemeGoreviniSonraAc(
        [] { return findMenuEntry(QStringLiteral("8 - Finans › 2 - Hareketler"), QStringLiteral("6 - Serbest Fiş")); });
    ekranaTasi();

    armRateTimer();
}

// Stopping first makes sure that an earlier interval does not run on when the settings now give
// none; an interval of 0 or less leaves the timer off.
void TFrmAnaMenu::armRateTimer()
{
    tmrKur->stop();
    if (!Dm)
        return;
    const int ms = rateTimerInterval(Dm->glbKurSirket, Dm->glbKurSaat);
    if (ms > 0) {
        tmrKur->setInterval(ms);
        tmrKur->start();
    }
}

// Applies language and rights in one pass. Captions go from oDil to the user's language, and oDil
// is then moved on, so the next call starts from what is on screen: with "EN" chosen the texts go
// from TR to EN, and a later empty setting takes them from EN back to TR.
void TFrmAnaMenu::DilCevir()
{
    if (!Dm)
        return;
    const QString to = Dm->cbDil.isEmpty() ? QStringLiteral("TR") : Dm->cbDil;
    const auto tr = [&](const QString& text) { return cevir(to, oDil, text); };

    QList<QAction*> actions;
    eylemleriTopla(mm1->actions(), actions);
    eylemleriTopla(ppAnaMenu->actions(), actions);
    for (QAction* a : std::as_const(actions)) {
        // Separators have no caption and keep their visibility.
        if (a->isSeparator())
            continue;
        // An entry without the right disappears, whereas a label below is only disabled.
        a->setVisible(shownByTag(tagOf(a)));
        a->setText(tr(a->text()));
    }

    const QList<QLabel*> labels = findChildren<QLabel*>();
    for (QLabel* l : labels) {
        // findChildren goes down through nested widgets too, so labels that do not belong to the
        // rights pass turn up here; the missing Tag property tells them apart.
        if (!l->property("Tag").isValid())
            continue;
        const int tag = tagOf(l);
        l->setEnabled(shownByTag(tag));
        etiketCevir(l, tag, tr);
    }

    const QList<QGroupBox*> boxes = findChildren<QGroupBox*>();
    for (QGroupBox* g : boxes) {
        if (!g->property("Tag").isValid())
            continue;
        g->setVisible(shownByTag(tagOf(g)));
        g->setTitle(tr(g->title()));
    }

    // ajandaAc takes this visibility as its answer on whether the agenda may be opened at all.
    schListe->setVisible(shownByTag(tagOf(schListe)));
    oDil = to;
}

void TFrmAnaMenu::KurEtiketleri()
{
    if (!Dm)
        return;
    // Texts and labels are paired by position, three to a currency: texts 3 to 5 belong to EUR.
    // Reordering one side alone would show a rate under the wrong heading.
    const std::array<QString, 9> texts = rateLabelTexts(*Dm);
    QLabel* const labels[9] = {LbUsdAlis, LbUsdSatis, LbUsdParite, LbEurAlis, LbEurSatis,
                               LbEurParite, LbGbpAlis, LbGbpSatis, LbGbpParite};
    for (int i = 0; i < 9; ++i) {
        labels[i]->setText(texts[size_t(i)]);
        labels[i]->setProperty("talvoCaption", texts[size_t(i)]);
    }
}

// ---- window --------------------------------------------------------------------------------

void TFrmAnaMenu::restoreWindowPlacement()
{
    // Without a data module, a stored value or a readable file the placement stays empty and the
    // window opens maximized. The geometry is binary, hence the Base64 text in the ini file.
    QByteArray placement;
    try {
        if (Dm)
            placement = QByteArray::fromBase64(
                IniFile(panelsIniPath(Dm->glbKullaniciAdi)).readString(QStringLiteral("Menu"), kPencere).toLatin1());
    } catch (...) {
    }
    // restoreGeometry keeps a window that no longer fits any screen on one
    if (placement.isEmpty() || !restoreGeometry(placement))
        setWindowState(Qt::WindowMaximized);
}

// ---- agenda -------------------------------------------------------------------------------

void TFrmAnaMenu::ajandaAc()
{
    // the rights pass of DilCevir showed the agenda only to users who may see it; the
    // others never open its database
    const bool goster = !schListe->isHidden();
    // Called even when the agenda may not be shown, because this also lets go of one opened
    // earlier.
    m_ajandaGorunumu->veritabaniAc(*Dm, goster, today());
    BtnAjanda->setEnabled(goster && Dm->GetYetkiList(kAjandaNo));
    // BtnAjandaClick is a toggle, so the agenda must be hidden here for the call to take its
    // opening branch. It is hidden again afterwards, and readPanelLayout decides whether it starts
    // open.
    schListe->hide();
    if (BtnAjanda->isEnabled())
        BtnAjandaClick();   // gives the agenda its width for the stored layout
    schListe->hide();
}

// Opening gives the agenda at least half the screen less the two side strips: on a 1920 wide
// screen with a right strip of 120 that is 960 - 120 - 65 = 775. The width never goes below 0.
void TFrmAnaMenu::BtnAjandaClick()
{
    // isHidden reports the widget's own flag. isVisible would also be false while the window
    // itself is not on screen yet, and the toggle would then go the wrong way.
    if (!schListe->isHidden()) {
        schListe->hide();
        return;
    }
    const QScreen* s = screen();
    const int ekran = s ? s->geometry().width() : width();
    schListe->setMaximumWidth(QWIDGETSIZE_MAX);
    schListe->setMinimumWidth(std::max(0, (ekran + 1) / 2 - gbAjanda->width() - pnlSol->width()));
    schListe->show();
}

// ---- panels -------------------------------------------------------------------------------

void TFrmAnaMenu::toggleWarnings()
{
    const bool open = btn1->text() == QLatin1String("<<");
    pnlUyari->setVisible(!open);
    btn1->setText(open ? QStringLiteral(">>") : QStringLiteral("<<"));
}

void TFrmAnaMenu::readPanelLayout()
{
    // Marks the time in which sizes are being restored; the guard clears the flag on every way
    // out, also after an exception.
    AutoEdit = true;
    const auto done = qScopeGuard([this] { AutoEdit = false; });
    try {
        const IniFile ini(panelsIniPath(Dm->glbKullaniciAdi));
        const QString s = QStringLiteral("Menu");
        // A stored "1" counts only while the user still has the agenda, as the button is enabled
        // by ajandaAc alone.
        if (BtnAjanda->isEnabled() && ini.readString(s, QStringLiteral("Ajanda"), QStringLiteral("0")) == QLatin1String("1")) {
            gbAjanda->hide();
            schListe->show();
            const int schWidth = ini.readInteger(s, QStringLiteral("AjandaSchWidth"), -1);
            // A missing or non-positive width keeps the one BtnAjandaClick has set.
            if (schWidth > 0)
                schListe->setMinimumWidth(schWidth);
            const int panelWidth = ini.readInteger(s, QStringLiteral("AjandaPanelWidth"), -1);
            if (panelWidth > 0)
                gbAjanda->setMinimumWidth(panelWidth);
            gbAjanda->show();
        }
        // A missing key reads as "0", so the warnings start closed for a new user. A value other
        // than "0" or "1" leaves the panel as it is.
        const QString uyari = ini.readString(s, QStringLiteral("Uyari"), QStringLiteral("0"));
        if (uyari == QLatin1String("1")) {
            pnlUyari->show();
            btn1->setText(QStringLiteral("<<"));
        } else if (uyari == QLatin1String("0")) {
            pnlUyari->hide();
            btn1->setText(QStringLiteral(">>"));
        }
    } catch (...) {
    }
}

void TFrmAnaMenu::writePanelLayout()
{
    try {
        IniFile ini(panelsIniPath(Dm ? Dm->glbKullaniciAdi : QString()));
        const QString s = QStringLiteral("Menu");
        // The widths are written only while the agenda is open. Closing the window with it hidden
        // therefore keeps the widths of the last time it was open.
        if (!schListe->isHidden()) {
            ini.writeString(s, QStringLiteral("Ajanda"), QStringLiteral("1"));
            ini.writeInteger(s, QStringLiteral("AjandaSchLeft"), schListe->x());
            ini.writeInteger(s, QStringLiteral("AjandaSchWidth"), schListe->width());
            ini.writeInteger(s, QStringLiteral("AjandaPanelLeft"), gbAjanda->x());
            ini.writeInteger(s, QStringLiteral("AjandaPanelWidth"), gbAjanda->width());
        } else {
            ini.writeString(s, QStringLiteral("Ajanda"), QStringLiteral("0"));
        }
        ini.writeString(s, QStringLiteral("Uyari"),
                        btn1->text() == QLatin1String("<<") ? QStringLiteral("1") : QStringLiteral("0"));
        ini.writeString(s, kPencere, QString::fromLatin1(saveGeometry().toBase64()));
    } catch (...) {
    }
}

// ---- activation -----------------------------------------------------------------------------

bool TFrmAnaMenu::event(QEvent* e)
{
    // Activations before the window has been shown or during its closing do not reach
    // FormActivate. The event goes on to the base class in any case.
    if (e->type() == QEvent::WindowActivate && m_shown && !m_closing)
        guarded([this] { FormActivate(); });
    return AnaMenuTemeli::event(e);
}

void TFrmAnaMenu::FormActivate()
{
    // the question and the screens it opens take the activation away and give it back
    if (m_activating || !Dm)
        return;
    m_activating = true;
    const auto done = qScopeGuard([this] { m_activating = false; });
    const QString user = Dm->glbKullaniciAdi;
    PanelIsimYukle(panelisim);

    // Without the right the flag stays unset, so the right is looked up again at the next
    // activation.
    if (!AylikKontrol && Dm->YetkisiVarmi(user, kAylikKontrolNo)) {
        AylikKontrol = true;   // once per run, also when reading fails
        const QDate last = lastMonthlyControl(*Dm);
        // An empty result means that no control is due, and the question is not asked.
        if (const auto period = monthlyControlDue(last, today())) {
            if (Dialogs::messageDlg(kAylikKontrolSorusu, DlgType::Confirmation, {DlgButton::Yes, DlgButton::No},
                                    QStringLiteral("Uyarı Mesajı"))
                == DlgButton::Yes)
                MenuRunner::openMonthlyControl(period->first, period->last);
        }
    }

    // on the first activation only: the task list's own close activates the window
    // again, and the timer reminds every 15 minutes
    if (!m_taskCheckDone) {
        m_taskCheckDone = true;
        // The flag is only raised here, so a reminder already pending opens the list even when
        // this check finds nothing.
        if (hasOpenTask(*Dm, user))
            AktifGorev = true;
        if (AktifGorev)
            openTaskList();
    }
    // Starting a running timer would begin its 15 minutes anew, and a user who often switches
    // windows would then never be reminded.
    if (!tmAktifGorev->isActive())
        tmAktifGorev->start();
}

// Without the right it returns before AktifGorev is cleared, so the reminder stays pending. The
// flag is cleared before the list opens, so one raised meanwhile is kept for the next check.
void TFrmAnaMenu::openTaskList()
{
    if (!Dm || !Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kGorevListesiNo))
        return;
    AktifGorev = false;
    // no reminder while the list is open
    const bool wasActive = tmAktifGorev->isActive();
    // The guard restarts the timer only if it was running, and with a full interval from the
    // closing of the list. On the first activation it is not running yet, and FormActivate starts
    // it afterwards.
    tmAktifGorev->stop();
    const auto restart = qScopeGuard([this, wasActive] {
        if (wasActive)
            tmAktifGorev->start();
    });
    openModalScreen(QStringLiteral("TFGorevListesi"), QStringLiteral("Görev Listesi"));
}

// A tick that falls into an open transaction of DbWrite is dropped. The timer runs on, so the next
// check comes 15 minutes later.
void TFrmAnaMenu::tmAktifGorevTimer()
{
    // no reminder dialog over an import or a save
    if (!Dm || uzunIsBekliyor(QStringLiteral("tmAktifGorev"), [this] { tmAktifGorevTimer(); })
        || Dm->DbWrite.inTransaction())
        return;
    if (hasOpenTask(*Dm, Dm->glbKullaniciAdi))
        AktifGorev = true;
    if (AktifGorev)
        openTaskList();
}

// ---- close ---------------------------------------------------------------------------------

void TFrmAnaMenu::kapanirken()
{
    // Comes first, while the visibility and widths of the panels are still as the user left them.
    writePanelLayout();
    tmAktifGorev->stop();
    // Closes the second sales screen only if it exists; sharedForm may give none.
    if (QWidget* ekran2 = sharedForm(QStringLiteral("TFHizliSatisEkran2")))
        ekran2->close();
}

// Registers a factory under the class name; the window itself is built only when the factory is
// called.
void registerAnaMenu()
{
    Screens::add(QStringLiteral("TFrmAnaMenu"), [](QWidget* parent) { return new TFrmAnaMenu(parent); });
}

namespace {
// Initialising this constant runs the registration when the program loads, before main. The comma
// expression is there only to give the constant a value.
const bool kRegistered = (registerAnaMenu(), true);
}

} // namespace talvo
