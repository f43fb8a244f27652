/*
 * Runs the messenger's main window: it admits the user, lists the senders with their message
 * counts, and raises an alert while something is unread. FormShow() has to come first, since it
 * starts the timer. From then on a timer tick or a closed conversation calls Mesajlasma(), which
 * queries the counts into m_mt, has tabloyuGoster() copy them to the grid, and picks icon and
 * alert from the sum of unread messages. The alert stops the timer until it is closed. m_uyari and
 * m_konusma are QPointers that turn null when their window is deleted, and a further one opens
 * only then.
 */
#include "messenger/AnaMenu.h"

#include "messenger/Dm.h"
#include "messenger/MesajForm.h"
#include "messenger/MesajService.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/QtMetinleri.h"
#include "platform/Settings.h"
#include "shell/BaseForm.h"
#include "shell/Skins.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QHBoxLayout>

namespace mesaj {

namespace {

const QString kBolum = QStringLiteral("FAnaMenu");

// the person picture of every list row
QIcon sahisResmi()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x6f, 0xb0));
    p.drawEllipse(QRectF(5, 1, 6, 6));
    p.drawRoundedRect(QRectF(2, 8, 12, 8), 3, 3);
    return QIcon(pm);
}

// The difference of the two centres is the top left corner: on a free area of 1920x1040 at 0,0 the
// 323x73 alert goes to 959-161, 519-36, that is 798,483. The widget must have its size already;
// without a screen it stays where it is.
void ortala(QWidget* w)
{
    if (const QScreen* s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

} // namespace

QString formsMesajIniPath()
{
    return talvo::Paths::dataFolder() + QStringLiteral("FormsMesaj.ini");
}

TFYeniMesajUyari::TFYeniMesajUyari(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("YeniMesajUyari"));
    setWindowTitle(QStringLiteral("Yeni Mesaj"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(6, 6, 6, 6);
    auto* resim = new QLabel(this);
    resim->setObjectName(QStringLiteral("Image1"));
    resim->setPixmap(QIcon(talvo::Paths::exeFolder() + QStringLiteral("Images/YeniMesaj.ico")).pixmap(32, 32));
    lay->addWidget(resim);
    lbYeniMesaj = new QPlainTextEdit(this);
    lbYeniMesaj->setObjectName(QStringLiteral("lbYeniMesaj"));
    lbYeniMesaj->setReadOnly(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    lbYeniMesaj->setFont(f);
    lay->addWidget(lbYeniMesaj, 1);
    setFixedSize(323, 73);
    ortala(this);
}

TFAnaMenu::TFAnaMenu(TDm& dm, QWidget* parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FAnaMenu"));
    setWindowTitle(QStringLiteral("talvo.mesaj"));
    resize(254, 433);

    m_mt.setObjectName(QStringLiteral("mtMesaj"));
    m_mt.addField(QStringLiteral("SahisResmi"));
    m_mt.addField(QStringLiteral("Gonderen"));
    m_mt.addField(QStringLiteral("Unvan"));
    m_mt.addField(QStringLiteral("YeniMesaj"), QMetaType(QMetaType::Int));
    m_mt.addField(QStringLiteral("ToplamMesaj"), QMetaType(QMetaType::Int));

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    gbAnaMenu = new QGroupBox(this);
    gbAnaMenu->setObjectName(QStringLiteral("gbAnaMenu"));
    lay->addWidget(gbAnaMenu);
    auto* gl = new QVBoxLayout(gbAnaMenu);
    gl->setContentsMargins(2, 2, 2, 2);
    dbgTVMesaj = new QTableWidget(0, 5, gbAnaMenu);
    dbgTVMesaj->setObjectName(QStringLiteral("dbgTVMesaj"));
    dbgTVMesaj->setHorizontalHeaderLabels({QString(), QStringLiteral("Gon."), QStringLiteral("YMsj"),
                                           QStringLiteral("TMsj"), QStringLiteral("Unvan")});
    // Hidden but needed: dbgTVMesajCellDblClick() reads the Unvan from this column.
    dbgTVMesaj->setColumnHidden(4, true);
    dbgTVMesaj->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgTVMesaj->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgTVMesaj->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgTVMesaj->verticalHeader()->hide();
    // Stretch is set for the whole header first; in the other order it would overwrite column 0's
    // own mode.
    dbgTVMesaj->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dbgTVMesaj->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    gl->addWidget(dbgTVMesaj);
    talvo::connectGuarded(dbgTVMesaj, &QTableWidget::cellDoubleClicked, this,
                          [this](int row) { dbgTVMesajCellDblClick(row); });

    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    // Set but not started: a user whom FormShow() refuses must cause no refresh.
    tmr1->setInterval(60000);
    talvo::connectGuarded(tmr1, &QTimer::timeout, this, [this] { Mesajlasma(); });
}

TFAnaMenu::~TFAnaMenu()
{
    // The conversation is created without a parent, so no parent deletes it. Deleting through an
    // empty QPointer does nothing.
    delete m_konusma;
    delete m_uyari;
}

bool TFAnaMenu::FormShow()
{
    MesajService servis(m_dm);
    m_dm.mesajroot = servis.mesajroot(m_dm.glbKullaniciAdi);
    // Any value but 1 ends here, before the timer, the skin or the window place is touched.
    if (m_dm.mesajroot != 1)
        return false;
    yerOku();
    talvo::qtMetinleriniTurkceYap();
    // the user's skin; a missing file or an unknown name keeps the default look
    m_dm.cbTema = talvo::IniFile(talvo::formsIniPath()).readString(QStringLiteral("AnaMenu"), QStringLiteral("Tema"), {});
    talvo::applySkin(this, m_dm.cbTema);
    simgeKoy(QStringLiteral("Images/Mesaj.ico"));
    // running from the start; an alert of the first refresh holds it
    tmr1->start();
    Mesajlasma();
    return true;
}

void TFAnaMenu::Mesajlasma()
{
    MesajService servis(m_dm);
    const QList<KullaniciOzeti> liste = servis.ozetler(m_dm.glbKullaniciAdi);
    // Cleared after the query has returned, so a query that throws leaves the last list standing.
    m_mt.clear();
    int yeni = 0;
    for (const KullaniciOzeti& o : liste) {
        m_mt.appendRow(QVariantList{QStringLiteral("SAHIS"), o.Gonderen, o.Unvan, o.YeniMesaj, o.ToplamMesaj});
        yeni += o.YeniMesaj;
    }
    tabloyuGoster();
    gbAnaMenu->setTitle(QStringLiteral("PANELLER (%1 Yeni Mesaj)").arg(yeni));
    if (yeni <= 0) {
        simgeKoy(QStringLiteral("Images/Mesaj.ico"));
        return;
    }
    simgeKoy(QStringLiteral("Images/YeniMesaj.ico"));
    // A refresh after a closed conversation does not come from the timer, so the stopped timer
    // alone would not rule out a second alert.
    if (m_uyari)
        return;
    // not exec(): the timer stays stopped until it closes, and nothing waits in a nested loop
    m_uyari = new TFYeniMesajUyari(this);
    talvo::applySkin(m_uyari, m_dm.cbTema);
    m_uyari->lbYeniMesaj->setPlainText(QStringLiteral("%1 Yeni Mesajınız Var!").arg(yeni));
    tmr1->stop();
    // The restart begins a full interval, so with messages still unread the next alert comes a
    // minute after this one is closed.
    connect(m_uyari, &QDialog::finished, this, [this] { tmr1->start(); });
    m_uyari->show();
}

void TFAnaMenu::tabloyuGoster()
{
    // Built at the first call and shared by the rows; a pixmap needs the running application, so
    // it cannot be made at file scope.
    static const QIcon resim = sahisResmi();
    // The selection is remembered by sender, since a new sender can shift the row numbers, and it
    // is read before setRowCount(0) destroys the items.
    const QString secili = dbgTVMesaj->currentRow() >= 0 && dbgTVMesaj->item(dbgTVMesaj->currentRow(), 1)
                               ? dbgTVMesaj->item(dbgTVMesaj->currentRow(), 1)->text()
                               : QString();
    // "Gon." ascending
    m_mt.sort(QStringLiteral("Gonderen"));
    dbgTVMesaj->setRowCount(0);
    dbgTVMesaj->setRowCount(m_mt.rowCount());
    int r = 0;
    for (int row = 0; row < m_mt.rowCount(); ++row) {
        const bool yeni = m_mt.value(row, QStringLiteral("YeniMesaj")).toInt() > 0;
        // In the order of the grid's columns, which differs from that of m_mt: Unvan comes last.
        const QStringList metinler{QString(), m_mt.value(row, QStringLiteral("Gonderen")).toString(),
                                   m_mt.value(row, QStringLiteral("YeniMesaj")).toString(),
                                   m_mt.value(row, QStringLiteral("ToplamMesaj")).toString(),
                                   m_mt.value(row, QStringLiteral("Unvan")).toString()};
        for (int c = 0; c < metinler.size(); ++c) {
            auto* it = new QTableWidgetItem(metinler.at(c));
            if (c == 0)
                it->setIcon(resim);
            if (c == 2 || c == 3)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (yeni) {
                // Both colours are set, because black on yellow stays readable under a skin with
                // light text.
                it->setBackground(QColor(Qt::yellow));
                it->setForeground(QColor(Qt::black));
            }
            dbgTVMesaj->setItem(r, c, it);
        }
        if (metinler.at(1) == secili)
            dbgTVMesaj->setCurrentCell(r, 1);
        ++r;
    }
}

void TFAnaMenu::dbgTVMesajCellDblClick(int row)
{
    // One conversation at a time; the range check also keeps item() below from returning null.
    if (row < 0 || row >= dbgTVMesaj->rowCount() || m_konusma)
        return;
    auto* f = new TFMesajForm(m_dm);
    talvo::applySkin(f, m_dm.cbTema);
    f->Gonderen = dbgTVMesaj->item(row, 1)->text();
    f->Gonderilen = m_dm.glbKullaniciAdi;
    f->Unvan = dbgTVMesaj->item(row, 4)->text();
    m_konusma = f;
    // modal without a nested loop: the list follows once it closes
    talvo::connectGuarded(f, &QDialog::finished, this, [this] { Mesajlasma(); });
    f->open();
    ortala(f);
}

void TFAnaMenu::simgeKoy(const QString& dosya)
{
    const QString yol = m_dm.ExeYolu + dosya;
    // a missing icon keeps the one there is; the list and the alert still come
    if (!QFileInfo::exists(yol))
        return;
    // Noted after the check, so simge() names a file that was found.
    m_simge = dosya;
    QApplication::setWindowIcon(QIcon(yol));
}

void TFAnaMenu::yerOku()
{
    const talvo::IniFile ini(formsMesajIniPath());
    bool ok = false;
    if (ini.readString(kBolum, QStringLiteral("Max"), QStringLiteral("0")) == QLatin1String("1")) {
        const auto sayi = [&](const QString& k) { return ini.readString(kBolum, k, QStringLiteral("0")).toInt(); };
        // This is the place the window returns to when it is no longer maximised, so it is set
        // before the state.
        setGeometry(sayi(QStringLiteral("Left")), sayi(QStringLiteral("Top")), sayi(QStringLiteral("Width")),
                    sayi(QStringLiteral("Height")));
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setWindowState(Qt::WindowNoState);
    // the place up to the first key that is missing or not a number
    const int left = ini.readString(kBolum, QStringLiteral("Left"), {}).toInt(&ok);
    if (!ok)
        return;
    // Each value takes effect as soon as it is read: with Left=100, Top=50 and Width=abc the
    // window moves to 100,50 and keeps its size.
    move(left, y());
    const int top = ini.readString(kBolum, QStringLiteral("Top"), {}).toInt(&ok);
    if (!ok)
        return;
    move(left, top);
    const int width = ini.readString(kBolum, QStringLiteral("Width"), {}).toInt(&ok);
    if (!ok || width <= 0)
        return;
    resize(width, height());
    // From here on the name height is this number and no longer the QWidget method, which the
    // resize above still calls.
    const int height = ini.readString(kBolum, QStringLiteral("Height"), {}).toInt(&ok);
    if (!ok || height <= 0)
        return;
    resize(width, height);
}

void TFAnaMenu::yerYaz()
{
    if (isMinimized())
        return;
    talvo::IniFile ini(formsMesajIniPath());
    if (isMaximized()) {
        // Left, Top, Width and Height keep their last normal values, which yerOku() needs behind
        // the maximised window.
        ini.writeString(kBolum, QStringLiteral("Max"), QStringLiteral("1"));
        return;
    }
    ini.writeString(kBolum, QStringLiteral("Max"), QStringLiteral("0"));
    // x() and y() include the window frame as move() does, width() and height() leave it out as
    // resize() does, so a window restored with those two does not creep.
    ini.writeString(kBolum, QStringLiteral("Left"), QString::number(x()));
    ini.writeString(kBolum, QStringLiteral("Top"), QString::number(y()));
    ini.writeString(kBolum, QStringLiteral("Width"), QString::number(width()));
    ini.writeString(kBolum, QStringLiteral("Height"), QString::number(height()));
}

void TFAnaMenu::closeEvent(QCloseEvent* e)
{
    tmr1->stop();
    // the place is a convenience: a file that cannot be written changes nothing
    try {
        // An exception must not escape from an event handler into Qt, hence the catch of
        // everything.
        yerYaz();
    } catch (...) {
    }
    e->accept();
}

} // namespace mesaj
