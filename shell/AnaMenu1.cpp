/*
 * Builds the second main window and fits it to the user's rights, language and saved layout. The
 * constructor creates the widgets from the module and menu tables and gives them Tags; FormShow
 * then reads the preferences, loads the lists, runs the rights pass over the Tags and restores the
 * layout. A module's index in modulGruplari() is shared by its box, check box and close image, so
 * the three lists must be filled in table order. AutoEdit stays raised while the layout is read.
 * The close writes the layout back to the user's panels file.
 */
#include "shell/AnaMenu1.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/QtMetinleri.h"
#include "shell/AjandaGorunumu.h"
#include "shell/AnaMenu1Gruplar.h"
#include "shell/AnaMenuTuslari.h"
#include "shell/BaseForm.h"
#include "shell/DesktopPrograms.h"
#include "shell/MenuBar.h"
#include "shell/MenuEntries1.h"
#include "shell/MenuServicePrefs.h"
#include "shell/ProgramStart.h"
#include "shell/Screens.h"
#include "shell/Skins.h"
#include "shell/TiklanirResim.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Section of the panels file that holds the agenda's flag, places and widths; the module groups
// have sections of their own.
const QString kMenu = QStringLiteral("Menu");

} // namespace

// The rights pass: 0 never, 888888 always, any other number by the user's right.
bool TFrmAnaMenu1::hakVar(int tag)
{
    // Zero is ruled out first and 888888 passes without a session, so Dm is asked only about the
    // other numbers; without Dm those count as refused. kTagAlways gets no special treatment here,
    // so the passes that accept it test for it beside this call.
    return tag != 0 && (tag == kTagAlwaysShown || (Dm && Dm->GetYetkiList(tag)));
}

// The order of the calls counts: buildBottomBand creates cxGroupBox36 and buildSidePanel creates
// gbAjanda, and both pointers are null until then, so the builder must run before its widget goes
// into a layout.
TFrmAnaMenu1::TFrmAnaMenu1(QWidget* parent) : AnaMenuTemeli(QStringLiteral("FrmAnaMenu1"), parent)
{
    QHBoxLayout* row = icerikKur();
    auto* middle = new QVBoxLayout;
    // the groups are placed by hand (the user drags them), so their area has no layout
    pnlGruplar = new QWidget(cxGroupBox1);
    pnlGruplar->setObjectName(QStringLiteral("pnlGruplar"));
    middle->addWidget(pnlGruplar, 1);
    row->addLayout(middle, 1);
    cerceve()->addWidget(cxGroupBox1, 1);
    buildGroups();
    buildBottomBand();
    middle->addWidget(cxGroupBox36);
    buildSidePanel();
    row->addWidget(schListe);
    row->addWidget(gbAjanda);

    durumCubugu();
    buildMenu();
    ortaklariKur();

    // Single shot: it fires one second after FormShow starts it and then rests until the next
    // start. The close stops it, so a pending shot does not run on a closing window.
    tmpopup = new QTimer(this);
    tmpopup->setObjectName(QStringLiteral("tmpopup"));
    tmpopup->setInterval(1000);
    tmpopup->setSingleShot(true);
    connectGuarded(tmpopup, &QTimer::timeout, this, [this] { tmpopupTimer(); });
    setWindowState(Qt::WindowMaximized);
}

TFrmAnaMenu1::~TFrmAnaMenu1() = default;

// Keeps the entry actions that buildMenuBar returns, so entryAction can hand them out by index; a
// chosen entry comes back through the last lambda as the index that runEntry takes.
void TFrmAnaMenu1::buildMenu()
{
    // every sub-menu of this bar holds rows
    m_entryActions = buildMenuBar(mm1, menuGroups1(), menuEntries1(), QStringLiteral("mnu1"),
                                  [](const MenuEntry&) { return false; }, this, [this](int i) { runEntry(i); })
                         .entries;
}

// Makes one box per module, one inner box per section and one line per shortcut, a picture
// followed by its text. The Tags set here are what GorunurlukDolas later works from, so a widget
// left without one would be passed over there.
void TFrmAnaMenu1::buildGroups()
{
    QFont bold = font();
    bold.setBold(true);
    int i = 0;
    for (const ModulGrubu& g : modulGruplari()) {
        const QString word = QString::fromLatin1(g.word);
        auto* box = new QGroupBox(QString::fromUtf8(g.caption), pnlGruplar);
        box->setObjectName(QStringLiteral("gbGiris") + word);
        box->setFont(bold);
        box->setFixedWidth(178);
        setTag(box, g.tag);
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(4, 4, 4, 4);
        for (const GrupBolumu& b : g.sections) {
            auto* sec = new QGroupBox(QString::fromUtf8(b.caption), box);
            // The tag keeps section names distinct where captions repeat: KARTLAR of Meta becomes
            // gbGirisMetaBolum151000.
            sec->setObjectName(box->objectName() + QStringLiteral("Bolum%1").arg(b.tag));
            sec->setStyleSheet(QStringLiteral("QGroupBox::title { color: red; }"));
            setTag(sec, b.tag);
            auto* lines = new QVBoxLayout(sec);
            lines->setContentsMargins(2, 2, 2, 2);
            lines->setSpacing(0);
            for (const KisayolEtiketi& k : b.labels) {
                auto* line = new QHBoxLayout;
                auto* pic = new TiklanirResim(sec);
                pic->setObjectName(QLatin1String(k.name) + QStringLiteral("Resim"));
                // The picture takes its label's name plus "Resim", and the property below is how
                // the rights pass tells pictures from texts, since both are the same class.
                pic->setProperty("talvoResim", true);
                setTag(pic, k.tag);
                line->addWidget(pic);
                auto* l = new TiklanirResim(QString::fromUtf8(k.caption), sec);
                l->setObjectName(QLatin1String(k.name));
                setTag(l, k.tag);
                l->installEventFilter(this);
                // The three retail labels share the tag 261000, so the object name and not the tag
                // tells them apart when the click is connected.
                if (l->objectName() == QLatin1String("lbGirisPerakendeDegisim"))
                    connectGuarded(l, &TiklanirResim::clicked, this, [this] { lbGirisPerakendeDegisimClick(); });
                else if (l->objectName() != QLatin1String("lbGirisPerakendeSatis")
                         && l->objectName() != QLatin1String("lbGirisPerakendeIade"))
                    connectGuarded(l, &TiklanirResim::clicked, this, [this, l] { etiketClick(l); });
                line->addWidget(l, 1);
                lines->addLayout(line);
            }
            col->addWidget(sec);
        }
        auto* close = new TiklanirResim(box);
        close->setObjectName(QLatin1String(g.closeImage));
        close->setFixedSize(24, 24);
        close->setPixmap(style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(24, 24));
        close->setProperty("talvoResim", true);
        // This tag makes the rights pass leave the close picture enabled with its own pixmap,
        // where the other pictures get the shortcut icon and are disabled.
        setTag(close, kTagAlways);
        // The index is captured by value, because i goes on counting while the connection must
        // keep this group's number.
        connectGuarded(close, &TiklanirResim::clicked, this, [this, i] { imgClick(i); });
        col->addWidget(close, 0, Qt::AlignRight | Qt::AlignBottom);
        // No layout sizes this box, so it has to fit itself to its contents. The width of 178
        // leaves 8 pixels to the next column, 186 further on. For i = 7 the place is column 2, row
        // 1: x = 8 + 2 * 186 = 380, y = 8 + 320 = 328.
        box->adjustSize();
        // the designed places: two rows of five, near the top left
        box->move(8 + (i % 5) * 186, 8 + (i / 5) * 320);
        box->installEventFilter(this);
        // Starts hidden; during FormShow the check boxes read by readLayout decide which boxes
        // show.
        box->hide();
        m_grupKutulari << box;
        m_kapatmaResimleri << close;
        ++i;
    }
}

// Puts four parts side by side in a band of fixed height: module check boxes, personal menu,
// warnings grid and rate grid. The grids are only set up here; their rows come later, for the
// rates from KurIzgarasi.
void TFrmAnaMenu1::buildBottomBand()
{
    cxGroupBox36 = new QGroupBox(cxGroupBox1);
    cxGroupBox36->setObjectName(QStringLiteral("cxGroupBox36"));
    setTag(cxGroupBox36, kTagAlwaysShown);
    cxGroupBox36->setFixedHeight(142);
    auto* row = new QHBoxLayout(cxGroupBox36);
    row->setContentsMargins(2, 2, 2, 2);

    cxGroupBox35 = new QGroupBox(QStringLiteral("Kısayollar"), cxGroupBox36);
    cxGroupBox35->setObjectName(QStringLiteral("cxGroupBox35"));
    // The tag makes the rights pass visit this box, which keeps it visible and gets its title
    // translated.
    setTag(cxGroupBox35, kTagAlwaysShown);
    cxGroupBox35->setFixedWidth(310);
    auto* grid = new QGridLayout(cxGroupBox35);
    int i = 0;
    for (const ModulGrubu& g : modulGruplari()) {
        auto* cb = new QCheckBox(QString::fromUtf8(g.caption), cxGroupBox35);
        cb->setObjectName(QStringLiteral("cbGiris") + QLatin1String(g.word));
        // Filled down the columns, five to each: i = 6 lands in row 1, column 1. The module boxes
        // above run along the rows instead.
        grid->addWidget(cb, i % 5, i / 5);
        // toggled also fires when code sets the box, not just on a click, which is why readLayout
        // raises AutoEdit before it ticks anything.
        connectGuarded(cb, &QCheckBox::toggled, this, [this] { cbGirisUretimClick(); });
        m_grupKutucuklari << cb;
        ++i;
    }
    row->addWidget(cxGroupBox35);

    DbTrKisisel = new QTreeWidget(cxGroupBox36);
    DbTrKisisel->setObjectName(QStringLiteral("DbTrKisisel"));
    setTag(DbTrKisisel, kTagAlways);
    DbTrKisisel->setHeaderHidden(true);
    DbTrKisisel->setRootIsDecorated(false);
    DbTrKisisel->setFixedWidth(248);
    // Without this policy Qt does not emit customContextMenuRequested, and the menu below would
    // not open.
    DbTrKisisel->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(DbTrKisisel, &QTreeWidget::itemDoubleClicked, this, [this] { DbTrKisiselDblClick(); });
    pmKisiselMenu = new QMenu(this);
    pmKisiselMenu->setObjectName(QStringLiteral("pmKisiselMenu"));
    QAction* ekle = pmKisiselMenu->addAction(QStringLiteral("Ekle"));
    ekle->setObjectName(QStringLiteral("Ekle1"));
    setTag(ekle, kTagAlwaysShown);
    connectGuarded(ekle, &QAction::triggered, this, [this] { KisiselEkle(); });
    QAction* cikart = pmKisiselMenu->addAction(QStringLiteral("Çıkart"));
    cikart->setObjectName(QStringLiteral("Cikart1"));
    setTag(cikart, kTagAlwaysShown);
    connectGuarded(cikart, &QAction::triggered, this, [this] { KisiselCikart(); });
    // For a scrolling widget such as this tree the signal's position is in viewport coordinates,
    // so the viewport and not the tree must map it to the screen.
    connectGuarded(DbTrKisisel, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& pos) { pmKisiselMenu->popup(DbTrKisisel->viewport()->mapToGlobal(pos)); });
    row->addWidget(DbTrKisisel);

    mtUyari = new MemTable(this);
    mtUyari->setObjectName(QStringLiteral("mtUyari"));
    mtUyari->addField(QStringLiteral("Tip"));
    mtUyari->addField(QStringLiteral("Metin"));
    // This field has no column: its value stays in the row without being displayed.
    mtUyari->addField(QStringLiteral("Not"));
    dbgUyari = new GridView(cxGroupBox36, QStringLiteral("dbgUyari"));
    dbgUyari->setTable(mtUyari);
    dbgUyari->addColumn(QStringLiteral("dbgTVUyariTip"), QStringLiteral("Tip"), QStringLiteral("Tip"), 70)->setReadOnly(true);
    dbgUyari->addColumn(QStringLiteral("dbgTVUyariMetin"), QStringLiteral("Metin"), QStringLiteral("Metin"), 220)->setReadOnly(true);
    dbgUyari->setEditable(false);
    dbgUyari->setFixedWidth(304);
    // the full text of a long warning as the cell's hint
    dbgUyari->view()->viewport()->installEventFilter(this);
    connectGuarded(dbgUyari, &GridView::rowDoubleClicked, this, [this](int r) { dbgTVUyariCellDblClick(r); });
    row->addWidget(dbgUyari);

    mt = new MemTable(this);
    mt->setObjectName(QStringLiteral("mt"));
    mt->addField(QStringLiteral("PB"));
    // The three rates are doubles with one shared format, so a change to kPariteBicimi alters the
    // buying, selling and parity columns together.
    for (const char* f : {"AlisKur", "SatisKur", "Parite"})
        mt->addField(QLatin1String(f), QMetaType(QMetaType::Double), kPariteBicimi);
    // Unlike the warnings grid, this one is passed to Dm->LoadGrid in readLayout and to
    // Dm->SaveGrid in writeLayout.
    dbg = new GridView(cxGroupBox36, QStringLiteral("dbg"));
    dbg->setTable(mt);
    dbg->addColumn(QStringLiteral("dbgTVPB"), QStringLiteral("PB"), QStringLiteral("PB"), 50)->setReadOnly(true);
    dbg->addColumn(QStringLiteral("dbgTVAlis"), QStringLiteral("AlisKur"), QStringLiteral("Alis"), 85)->setReadOnly(true);
    dbg->addColumn(QStringLiteral("dbgTVSatis"), QStringLiteral("SatisKur"), QStringLiteral("Satis"), 85)->setReadOnly(true);
    dbg->addColumn(QStringLiteral("dbgTVParite"), QStringLiteral("Parite"), QStringLiteral("Parite"), 85)->setReadOnly(true);
    dbg->setEditable(false);
    dbg->setFixedWidth(311);
    QFont big = dbg->font();
    big.setBold(true);
    big.setPixelSize(16);
    dbg->view()->setFont(big);
    connectGuarded(dbg, &GridView::rowDoubleClicked, this, [this] { dbgTVCellDblClick(); });
    row->addWidget(dbg);
    row->addStretch(1);
}

void TFrmAnaMenu1::buildSidePanel()
{
    ajandaKur(3);

    // A plain widget without a Tag, so the rights pass, which looks at labels and group boxes,
    // does not change its visibility.
    gbAjanda = new QWidget(cxGroupBox1);
    gbAjanda->setObjectName(QStringLiteral("gbAjanda"));
    gbAjanda->setFixedWidth(65);
    auto* col = new QVBoxLayout(gbAjanda);
    col->setContentsMargins(0, 0, 0, 0);
    // Adds a picture button with its caption below to the strip and returns the button, so that
    // the caller can connect the click. The references it captures are good only inside this
    // method.
    const auto button = [&](const char* name, const char* caption, QStyle::StandardPixmap pic) {
        auto* b = new QToolButton(gbAjanda);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(pic));
        b->setIconSize(QSize(32, 32));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(caption));
        setTag(b, kTagAlways);
        auto* l = new QLabel(QString::fromUtf8(caption), gbAjanda);
        l->setObjectName(QLatin1String(name) + QStringLiteral("Lbl"));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTag(l, kTagAlways);
        col->addWidget(b, 0, Qt::AlignHCenter);
        col->addWidget(l);
        return b;
    };
    BtnAjanda = button("BtnAjanda", "Ajanda", QStyle::SP_FileDialogDetailedView);
    cxImage93 = button("cxImage93", "Hesap", QStyle::SP_ComputerIcon);
    cxImage94 = button("cxImage94", "Yardım", QStyle::SP_DialogHelpButton);
    col->addStretch(1);
    connectGuarded(BtnAjanda, &QToolButton::clicked, this, [this] { BtnAjandaClick(); });
    connectGuarded(cxImage93, &QToolButton::clicked, this, [] { DesktopPrograms::runCalculator(); });
    connectGuarded(cxImage94, &QToolButton::clicked, this, [] { DesktopPrograms::openHelp(); });
}

// ---- start-up ---------------------------------------------------------------------------

// A start-up step: its failure is shown and the next step runs, so the window opens.
void TFrmAnaMenu1::adim(const std::function<void()>& step)
{
    // Only Error becomes a message; an exception of another type passes through to the caller of
    // FormShow, and the later steps do not run.
    try {
        step();
    } catch (const Error& e) {
        Dialogs::showError(QString(), e);
    }
}

// The order of the steps matters. Preferences come before the skin and the translation, which use
// the theme and language held in Dm. GorunurlukDolas must run before ajandaAc, which reads the
// agenda right from the day view's visibility, and readLayout must follow both, because the saved
// ticks and the saved agenda flag have the last word on what is shown.
void TFrmAnaMenu1::FormShow()
{
    if (!Dm)
        return;
    qtMetinleriniTurkceYap();
    // a preference that does not read ends the reading quietly; the rest keep their values
    try {
        const IniFile ini(formsIniPath());
        readUserPrefs(ini, userPrefs(), *Dm, true);
    } catch (...) {
    }
    applySkin(this, Dm->cbTema);

    durumYazilari();

    adim([] { listeleriYukle(); });
    adim([] { yetkiFiltreleri(); });
    KurIzgarasi();
    GorunurlukDolas();
    ajandaAc();
    adim([this] { kisiselMenuYukle(); });
    readLayout();
    adim([this] { mesajciyaDevret(); });
    yardimciProgramlariBaslat();
    tmpopup->start();
    // The entry is found by its menu path and caption when the function is called, so renaming
    // that row in the menu table means changing these two texts as well.
    odemeGoreviniSonraAc(
        [] { return findMenuEntry1(QStringLiteral("8 - Finans › 2 - Hareketler"), QStringLiteral("6 - Serbest Fiş")); });
    ekranaTasi();
}

void TFrmAnaMenu1::GorunurlukDolas()
{
    if (!Dm)
        return;
    // An empty language counts as Turkish, and for Turkish the captions are returned as they are,
    // without a lookup.
    const QString to = Dm->cbDil.isEmpty() ? QStringLiteral("TR") : Dm->cbDil;
    // The text now on the widget is taken as the Turkish source, so the pass expects captions that
    // have not been translated yet.
    const auto tr = [&](const QString& text) {
        return to == QLatin1String("TR") ? text : cevir(to, QStringLiteral("TR"), text);
    };
    schListe->hide();
    QList<QAction*> actions;
    eylemleriTopla(mm1->actions(), actions);
    eylemleriTopla(pmKisiselMenu->actions(), actions);
    for (QAction* a : std::as_const(actions)) {
        if (a->isSeparator())
            continue;
        // An action with tag 0 is hidden for everybody, while the two items of the personal menu
        // carry 888888 and stay. Items without the right vanish here, whereas labels are only
        // greyed.
        a->setVisible(hakVar(tagOf(a)));
        a->setText(tr(a->text()));
    }
    // Loaded once for all the pictures. If the file is missing the pixmap is null and the pictures
    // stay blank.
    const QPixmap kisayol(Dm->ExeYolu + QStringLiteral("Images/kisayolicon.png"));
    for (QLabel* l : findChildren<QLabel*>()) {
        // Labels without a Tag take no part in rights or translation, and those directly on the
        // status bar are left with the texts they have.
        if (!l->property("Tag").isValid() || l->parent() == dxStatusBar1)
            continue;
        const int tag = tagOf(l);
        if (l->property("talvoResim").toBool()) {
            if (tag == kTagAlways) {
                l->setEnabled(true);
                continue;
            }
            l->setPixmap(kisayol);
            l->setScaledContents(true);
            l->setFixedSize(36, 20);
            // A disabled widget gets no mouse clicks, so the shortcut is run from the text label
            // beside the picture.
            l->setEnabled(false);
            continue;
        }
        // A label without the right is greyed and keeps its line, so the groups have the same
        // shape for all users.
        l->setEnabled(hakVar(tag) || tag == kTagAlways);
        l->setFixedHeight(22);
        etiketCevir(l, tag, tr);
        QFont f = l->font();
        f.setPointSize(8);
        l->setFont(f);
    }
    for (QGroupBox* g : findChildren<QGroupBox*>()) {
        if (!g->property("Tag").isValid())
            continue;
        const int tag = tagOf(g);
        // For the module boxes this is provisional, as readLayout sets them again from the check
        // boxes. For the sections inside it stands: a user without 152000 does not see HAREKETLER
        // in Meta even when Meta is ticked.
        g->setVisible(tag == kTagAlways || hakVar(tag));
        g->setTitle(tr(g->title()));
    }
    DbTrKisisel->setVisible(tagOf(DbTrKisisel) != 0);
    schListe->setVisible(hakVar(tagOf(schListe)));
}

void TFrmAnaMenu1::ajandaAc()
{
    // the rights pass showed the day view only to users with 206000; the others never
    // open the agenda's database and see an empty day if they show it
    const bool goster = !schListe->isHidden();
    // The state is read with isHidden and not isVisible, since isVisible is also false for a shown
    // child whose window is not on screen yet.
    m_ajandaGorunumu->veritabaniAc(*Dm, goster, today());
    schListe->hide();
}

// ---- layout -------------------------------------------------------------------------------

void TFrmAnaMenu1::readLayout()
{
    // Raised before any box is ticked; otherwise the check-box handler would write the ten Giris
    // values back while they are still being read.
    AutoEdit = true;
    // Runs however the method is left, so after a failed read the boxes still match the ticks set
    // so far and the handler is released again.
    const auto done = qScopeGuard([this] {
        // a ticked group shows whatever its right; an unticked one never
        for (int g = 0; g < kGrupSayisi; ++g)
            m_grupKutulari[g]->setVisible(m_grupKutucuklari[g]->isChecked());
        AutoEdit = false;
    });
    const auto groups = modulGruplari();
    try {
        const IniFile ini(panelsIniPath(Dm->glbKullaniciAdi));
        // Only the exact text 1 ticks a box. A missing key reads as 0, so a new user starts with
        // no group shown.
        for (int g = 0; g < kGrupSayisi; ++g)
            m_grupKutucuklari[g]->setChecked(
                ini.readString(QLatin1String(groups[size_t(g)].word), QStringLiteral("Giris"), QStringLiteral("0"))
                == QLatin1String("1"));
        // Moves a box only when both numbers can be read: Left "380" with an empty Top gives okY
        // false, and the box keeps its designed place.
        const auto place = [&](int g) {
            const QString s = QStringLiteral("GirisGrup") + QLatin1String(groups[size_t(g)].word);
            bool okX = false, okY = false;
            const int x = ini.readString(s, QStringLiteral("Left")).trimmed().toInt(&okX);
            const int y = ini.readString(s, QStringLiteral("Top")).trimmed().toInt(&okY);
            if (!okX || !okY)
                return false;
            m_grupKutulari[g]->move(x, y);
            return true;
        };
        // The first ticked group without a readable place ends the loop: the groups after it keep
        // their designed places and the agenda stays hidden. Unticked groups are not placed here.
        bool ok = true;
        for (int g = 0; g < kGrupSayisi && ok; ++g)
            if (m_grupKutucuklari[g]->isChecked())
                ok = place(g);
        if (ok && !gbAjanda->isHidden()) {
            if (ini.readString(kMenu, QStringLiteral("Ajanda"), QStringLiteral("0")) == QLatin1String("1")) {
                // A missing or garbled width converts to 0 and is ignored, which leaves the day
                // view at its built width.
                const int w = ini.readString(kMenu, QStringLiteral("AjandaSchWidth")).toInt();
                if (w > 0)
                    schListe->setFixedWidth(w);
                schListe->show();
            }
        }
    } catch (...) {
        // a missing or garbled file: the designed layout
    }
    // Outside the try, so the boxes get their skin and the rate grid its settings even when the
    // panels file could not be read.
    for (QGroupBox* g : std::as_const(m_grupKutulari))
        applySkin(g, Dm->cbTema);
    Dm->LoadGrid(QString(), QStringLiteral("AnaMenu"), this, dbg);
}

void TFrmAnaMenu1::writeLayout()
{
    // A failed write is swallowed, so an unwritable file does not hold up the close. Without a
    // session the user name in the path is empty.
    try {
        IniFile ini(panelsIniPath(Dm ? Dm->glbKullaniciAdi : QString()));
        const auto groups = modulGruplari();
        for (int g = 0; g < kGrupSayisi; ++g)
            ini.writeString(QLatin1String(groups[size_t(g)].word), QStringLiteral("Giris"),
                            m_grupKutucuklari[g]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        if (!schListe->isHidden()) {
            ini.writeString(kMenu, QStringLiteral("Ajanda"), QStringLiteral("1"));
            ini.writeInteger(kMenu, QStringLiteral("AjandaSchLeft"), schListe->x());
            ini.writeInteger(kMenu, QStringLiteral("AjandaSchWidth"), schListe->width());
            ini.writeInteger(kMenu, QStringLiteral("AjandaPanelLeft"), gbAjanda->x());
            ini.writeInteger(kMenu, QStringLiteral("AjandaPanelWidth"), gbAjanda->width());
        } else {
            // Only the flag is written, so places and widths from an earlier close stay in the
            // file.
            ini.writeString(kMenu, QStringLiteral("Ajanda"), QStringLiteral("0"));
        }
        // Hidden groups are written too, so a group ticked again later has a place to return to.
        for (int g = 0; g < kGrupSayisi; ++g) {
            const QString s = QStringLiteral("GirisGrup") + QLatin1String(groups[size_t(g)].word);
            ini.writeInteger(s, QStringLiteral("Left"), m_grupKutulari[g]->x());
            ini.writeInteger(s, QStringLiteral("Top"), m_grupKutulari[g]->y());
        }
    } catch (...) {
    }
    if (Dm)
        Dm->SaveGrid(QString(), QStringLiteral("AnaMenu"), dbg);
}

void TFrmAnaMenu1::writeGroupPosition(int g)
{
    // Touches one group and leaves the stored values of the others alone. The keys must match
    // those readLayout uses: for g = 1, Giris goes to section Meta, and Left and Top go to
    // GirisGrupMeta. The lists are indexed unchecked, so g must lie between 0 and 9.
    try {
        IniFile ini(panelsIniPath(Dm ? Dm->glbKullaniciAdi : QString()));
        const QString word = QLatin1String(modulGruplari()[size_t(g)].word);
        ini.writeString(word, QStringLiteral("Giris"),
                        m_grupKutucuklari[g]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        ini.writeInteger(QStringLiteral("GirisGrup") + word, QStringLiteral("Left"), m_grupKutulari[g]->x());
        ini.writeInteger(QStringLiteral("GirisGrup") + word, QStringLiteral("Top"), m_grupKutulari[g]->y());
    } catch (...) {
    }
}

// ---- close ---------------------------------------------------------------------------------

void TFrmAnaMenu1::kapanirken()
{
    // Saved first, while the boxes, ticks and day view still hold the state the user left.
    writeLayout();
    tmpopup->stop();
}

void registerAnaMenu1()
{
    Screens::add(QStringLiteral("TFrmAnaMenu1"), [](QWidget* parent) { return new TFrmAnaMenu1(parent); });
}

namespace {
// Registers the screen during static initialisation; the comma expression only turns the void call
// into a value for the constant. Screens::add must therefore work before main runs.
const bool kRegistered = (registerAnaMenu1(), true);
}

} // namespace talvo
