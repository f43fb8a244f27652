/*
 * Builds the theme dialog, fills it from the current preferences the first time it is shown, and
 * writes the choices back to the forms ini file and to the copies held by Dm and userPrefs(). A
 * skin or panel pick is written at once through one shared method, while the menu version is
 * written once, in done(). Both buttons only call close(), which Qt leads through reject() to
 * done() for a visible dialog.
 */
#include "shell/Temalar.h"

#include "core/Dm.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "shell/GirisOrtak.h"
#include "shell/MenuLauncher.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Skins.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace talvo {

namespace {

const QString kAnaMenu = QStringLiteral("AnaMenu");

QComboBox* box(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    // QComboBox selects the first item added to an empty box; clearing that keeps the box blank
    // until FormShow finds a stored value.
    c->setCurrentIndex(-1);
    return c;
}

// The entry equal to text, no selection when there is none (an empty text selects the
// empty entry only where the list has one).
void select(QComboBox* c, const QString& text)
{
    c->setCurrentIndex(c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

TFTemalar::TFTemalar(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FTemalar"));
    setWindowTitle(QStringLiteral("TEMALAR"));
    resize(224, 158);
    auto* layout = new QGridLayout(this);
    auto* group = new QGroupBox(QStringLiteral("TEMALAR"), this);
    group->setObjectName(QStringLiteral("cxGroupBox1"));
    auto* form = new QGridLayout(group);
    cbTema = box(group, "cbTema", skinNames());
    cbPanel = box(group, "cbPanel", {QStringLiteral("Klasik"), QStringLiteral("Crm")});
    EdtVersiyon = box(group, "EdtVersiyon", {QStringLiteral("v2"), QStringLiteral("v4")});
    // home-page colour: carried through, not offered
    cbAnaSayfa = box(group, "cbAnaSayfa",
                     {QStringLiteral("Varsayılan"), QStringLiteral("Mavi"), QStringLiteral("Gri"), QStringLiteral("Beyaz")});
    // The hidden box still holds the stored index, because cbTemaPropertiesCloseUp writes it back
    // along with the skin and the panel.
    cbAnaSayfa->hide();
    const char* captions[] = {"FORMLAR", "PANEL", "VERSİYON"};
    QComboBox* boxes[] = {cbTema, cbPanel, EdtVersiyon};
    for (int i = 0; i < 3; ++i) {
        // The captions are UTF-8 bytes, and the dotted capital in the third one would be garbled
        // by a Latin-1 conversion.
        auto* l = new QLabel(QString::fromUtf8(captions[i]), group);
        l->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
        form->addWidget(l, i, 0);
        form->addWidget(boxes[i], i, 1);
    }
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), group);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), group);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    form->addWidget(BtnTamam, 3, 0);
    form->addWidget(BtnCikis, 3, 1);
    layout->addWidget(group, 0, 0);

    // only the user's own choices count: the selection made when showing is no change
    connectGuarded(cbTema, &QComboBox::activated, this, [this] { cbTemaPropertiesCloseUp(); });
    connectGuarded(cbPanel, &QComboBox::activated, this, [this] { cbPanelPropertiesCloseUp(); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFTemalar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, for example when a minimised window is
    // restored. Filling the boxes again then would discard a version that was picked but not yet
    // stored.
    if (!m_shown && !e->spontaneous()) {
        m_shown = true;
        guarded([this] { FormShow(); });
    }
}

void TFTemalar::FormShow()
{
    ekranOrtasina(this);
    if (!Dm)
        return;
    select(cbTema, Dm->cbTema);
    select(cbPanel, userPrefs().cbPanel);
    select(EdtVersiyon, Dm->AnaMenuVersion);
    // An index past the end selects nothing: with these four entries 3 picks the last one and 4
    // becomes -1.
    cbAnaSayfa->setCurrentIndex(userPrefs().cbAnaSayfa < cbAnaSayfa->count() ? userPrefs().cbAnaSayfa : -1);
    oDil = QStringLiteral("TR");
    DilCevir();
    monitoreTasi(this, Dm->glbMonitorForm);
}

// Stores skin, panel and home-page index together, whichever box was changed. The ini writes come
// first, so a write that throws leaves Dm, userPrefs() and the open menu untouched.
void TFTemalar::cbTemaPropertiesCloseUp()
{
    if (!Dm)
        return;
    // a skin that cannot be applied or stored leaves everything as it was, silently
    try {
        const QString tema = cbTema->currentText();
        const QString panel = cbPanel->currentText();
        IniFile ini(formsIniPath());
        ini.writeString(kAnaMenu, QStringLiteral("Tema"), tema);
        ini.writeString(kAnaMenu, QStringLiteral("Panel"), panel);
        ini.writeString(kAnaMenu, QStringLiteral("AnaSayfa"), QString::number(cbAnaSayfa->currentIndex()));
        Dm->cbTema = tema;
        userPrefs().cbPanel = panel;
        if (QWidget* menu = openMainMenu())
            applySkin(menu, tema);
    } catch (...) {
    }
}

// A panel pick takes the same path as a skin pick, so it also applies the current skin to the open
// main menu again.
void TFTemalar::cbPanelPropertiesCloseUp()
{
    cbTemaPropertiesCloseUp();
}

void TFTemalar::DilCevir()
{
    oDil = captionsCevir(this, oDil);
}

// m_closed limits the version write to the first call, should done() be reached again. Dm takes
// the new version only after the ini write went through.
void TFTemalar::done(int r)
{
    if (!m_closed) {
        m_closed = true;
        // the layout changes at the next login; the window closes even when this fails
        const QString version = EdtVersiyon->currentText();
        try {
            IniFile(formsIniPath()).writeString(kAnaMenu, QStringLiteral("Version"), version);
            if (Dm)
                Dm->AnaMenuVersion = version;
        } catch (...) {
        }
    }
    QDialog::done(r);
}

} // namespace talvo
