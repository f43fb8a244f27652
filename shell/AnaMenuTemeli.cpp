/*
 * Carries the common frame and life cycle of a main-menu window: menu bar, status bar, content
 * area, rate timer, helper programs and closing. The building steps are separate calls whose order
 * matters: durumCubugu fills m_status before durumYazilari writes to it, icerikKur makes the
 * parent that ajandaKur uses, and ortaklariKur creates the timer and companions needed later. The
 * first show leads to FormShow once. Closing goes through done, which asks FormClose and then sets
 * m_closing, so that a payment task still queued opens no screen.
 */
#include "shell/AnaMenuTemeli.h"

#include "core/Dm.h"
#include "core/LongWork.h"
#include "core/RateFeed.h"
#include "platform/ConnectionStatus.h"
#include "platform/Guard.h"
#include "shell/AnaMenuTuslari.h"
#include "shell/BaseForm.h"
#include "shell/FirmaBilgileriService.h"
#include "shell/GizliRapor.h"
#include "shell/ProgramStart.h"
#include "shell/Screens.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace talvo {

namespace {

QString talgadFallback()
{
#ifdef Q_OS_WIN
    return QStringLiteral("talhaber/Release/talgad.exe");
#else
    return QStringLiteral("talhaber/Release/talgad");
#endif
}

} // namespace

AnaMenuTemeli::AnaMenuTemeli(const QString& objectName, QWidget* parent) : QDialog(parent)
{
    TDm::TarihFormati();
    setObjectName(objectName);
    // a main window of the desktop, not a dialog: minimised, maximised, resized, never on top
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(kProgramBasligi);

    m_cerceve = new QVBoxLayout(this);
    m_cerceve->setContentsMargins(0, 0, 0, 0);
    mm1 = new QMenuBar(this);
    mm1->setObjectName(QStringLiteral("mm1"));
    m_cerceve->setMenuBar(mm1);
}

AnaMenuTemeli::~AnaMenuTemeli() = default;

void AnaMenuTemeli::durumCubugu()
{
    // The order of these three labels is the order durumYazilari fills: firm, user, database.
    dxStatusBar1 = new QStatusBar(this);
    dxStatusBar1->setObjectName(QStringLiteral("dxStatusBar1"));
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(dxStatusBar1);
        l->setObjectName(QStringLiteral("dxStatusBar1Panel%1").arg(i));
        dxStatusBar1->addWidget(l, 1);
        m_status << l;
    }
    m_cerceve->addWidget(dxStatusBar1);
    ConnectionStatus::attach(dxStatusBar1);
}

void AnaMenuTemeli::ortaklariKur()
{
    // The timer is only created and connected here, not started. FormClose stops it without a null
    // check, so this method must have run before the window closes.
    tmrKur = new QTimer(this);
    tmrKur->setObjectName(QStringLiteral("tmrKur"));
    connectGuarded(tmrKur, &QTimer::timeout, this, [this] { tmrKurTimer(); });
    m_companions = new CompanionPrograms(this);
    if (Dm)
        m_companions->attachTo(*Dm);
    // The runner asks for the date at the time of each call and through today(), so a date source
    // set in bugun later on also reaches it.
    m_runner.today = [this] { return today(); };
    m_runner.opener = this;
    m_runner.afterRatesShown = [this] { kurlariGoster(); };
    m_keys = new AnaMenuTuslari(this, [this](int key) { return ApplicationEvents1ShortCut(key); });
}

// A date source set in bugun wins; without one the date comes from TDm::GetSqlDate.
QDate AnaMenuTemeli::today() const
{
    return bugun ? bugun() : TDm::GetSqlDate();
}

void AnaMenuTemeli::listeleriYukle()
{
    // Dm is used without a check here and in the next three methods, so they may only be called
    // with a session. The user name must be set too, as the card rights are loaded for it.
    Dm->FillHesapPlani();
    Dm->FillTumHesapPlani();
    Dm->FillDepoList();
    Dm->FillFasoncuList();
    Dm->FillCinsList();
    Dm->FillYetki();
    Dm->FillKartYetkiList(Dm->glbKullaniciAdi);
    Dm->FillModelKodList();
    Dm->FillStokKodList();
}

void AnaMenuTemeli::yetkiFiltreleri()
{
    Dm->DepoYetkim = Dm->GetDepoKartFiltre(QStringLiteral("depokod"));
    Dm->CariYetkim = Dm->GetCariKartFiltre(QStringLiteral("kartno"));
    Dm->FiyatListesiYetkim = Dm->GetFiyatListesiKartFiltre(QStringLiteral("listeno"));
}

void AnaMenuTemeli::durumYazilari()
{
    m_status.at(0)->setText(Dm->glbFirmaadi);
    m_status.at(1)->setText(Dm->glbKullaniciAdi);
    // The window's own veritabani goes before the session's, as loginFirma and loginDonem do in
    // the messenger hand-over.
    m_status.at(2)->setText(veritabani.isEmpty() ? Dm->veritabani : veritabani);
    setWindowTitle(FirmaBilgileriService::anaMenuBasligi(*Dm));
}

void AnaMenuTemeli::mesajciyaDevret()
{
    writeMessengerHandOver(Dm->glbKullaniciAdi, Dm->DbYolu, loginFirma.isEmpty() ? Dm->glbFirmaadi : loginFirma,
                           loginDonem.isEmpty() ? Dm->glbFirmadonem : loginDonem);
}

void AnaMenuTemeli::yardimciProgramlariBaslat()
{
    m_companions->start(programCommand(QStringLiteral("talgad"), talgadFallback()));
}

// Waits for the event loop, so the caller finishes before a screen opens. serbestFis is copied
// into the lambda because it runs after this method has returned; it gives a row of the menu
// table, and a negative one opens nothing. With this as the timer's context, the call is dropped
// if the window is destroyed first.
void AnaMenuTemeli::odemeGoreviniSonraAc(const std::function<int()>& serbestFis)
{
    QTimer::singleShot(0, this, [this, serbestFis] {
        guarded([this, serbestFis] {
            if (Dm && !m_closing && Dm->PlanGorev(1)) {
                const int i = serbestFis();
                if (i >= 0)
                    runEntry(i);
            }
        });
    });
}

void AnaMenuTemeli::ekranaTasi()
{
    // glbMonitorGiris counts from 0: with two screens, 1 moves the window to the top left of the
    // second and 2 leaves it where it is. A single screen never causes a move.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (Dm && screens.size() > 1 && Dm->glbMonitorGiris >= 0 && Dm->glbMonitorGiris < screens.size())
        move(screens.at(Dm->glbMonitorGiris)->geometry().topLeft());
}

// True means the work was put off and the caller must return at once; again then runs after the
// long work, registered under key.
bool AnaMenuTemeli::uzunIsBekliyor(const QString& key, const std::function<void()>& again)
{
    if (!LongWork::running())
        return false;
    LongWork::afterwards(this, key, [again] { guarded(again); });
    return true;
}

QHBoxLayout* AnaMenuTemeli::icerikKur()
{
    cxGroupBox1 = new QWidget(this);
    cxGroupBox1->setObjectName(QStringLiteral("cxGroupBox1"));
    setTag(cxGroupBox1, kTagAlways);
    auto* row = new QHBoxLayout(cxGroupBox1);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

void AnaMenuTemeli::ajandaKur(int days)
{
    m_ajandaGorunumu = new AjandaGorunumu(days, cxGroupBox1);
    schListe = m_ajandaGorunumu;
    schListe->setObjectName(QStringLiteral("schListe"));
    setTag(schListe, kAjandaNo);
    schListe->hide();
}

QString AnaMenuTemeli::cevir(const QString& to, const QString& from, const QString& text)
{
    if (text.isEmpty() || !Dm)
        return text;
    // An empty translation falls back to the source text, so a caption is not blanked.
    const QString t = Dm->Ceviri(to, from, text);
    return t.isEmpty() ? text : t;
}

void AnaMenuTemeli::etiketCevir(QLabel* l, int tag, const std::function<QString(const QString&)>& tr)
{
    // The caption without its indent is kept in a property. Reading l->text() on a second call
    // would pass the three spaces to tr and add three more: "Stok" becomes "   Stok" on each call,
    // not "      Stok".
    const QVariant kept = l->property("talvoCaption");
    const QString bare = tr(kept.isValid() ? kept.toString() : l->text());
    l->setProperty("talvoCaption", bare);
    l->setText(tag != kTagAlways ? QStringLiteral("   ") + bare : bare);
}

// Each action comes before those of its submenu, at any depth, so out follows the menu from top to
// bottom. It is appended to, not cleared.
void AnaMenuTemeli::eylemleriTopla(const QList<QAction*>& in, QList<QAction*>& out)
{
    for (QAction* a : in) {
        out << a;
        if (QMenu* m = a->menu())
            eylemleriTopla(m->actions(), out);
    }
}

void AnaMenuTemeli::tmrKurTimer()
{
    // a transaction open without long work (no save of ours) waits for the next tick
    if (!Dm || uzunIsBekliyor(QStringLiteral("tmrKur"), [this] { tmrKurTimer(); }) || Dm->DbWrite.inTransaction())
        return;
    // the feed is read first; today's rows are replaced only after a good read
    RateFeed::refreshAtTimer(*Dm, today());
    // Skipped when the refresh throws, which leaves the rates shown before.
    kurlariGoster();
}

void AnaMenuTemeli::CekTarihce(const QString& belgeNo)
{
    belgeTarihcesi(TarihceTuru::Cek, belgeNo);
}

void AnaMenuTemeli::SenetTarihce(const QString& belgeNo)
{
    belgeTarihcesi(TarihceTuru::Senet, belgeNo);
}

bool AnaMenuTemeli::ApplicationEvents1ShortCut(int key)
{
    return anaMenuTusu(this, key);
}

void AnaMenuTemeli::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and do
    // not count. The flag is set before FormShow, so a show event raised during it cannot start it
    // again.
    if (!m_shown && !e->spontaneous()) {
        m_shown = true;
        guarded([this] { FormShow(); });
    }
}

void AnaMenuTemeli::keyPressEvent(QKeyEvent* e)
{
    // QDialog would take Escape as reject and start closing the main window.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// False keeps the window open, and nothing has been stopped by then. After a yes, kapanirken runs
// while the timer and the helper programs are still there.
bool AnaMenuTemeli::FormClose()
{
    if (!askToCloseMainWindow())
        return false;
    kapanirken();
    tmrKur->stop();
    if (Dm) {
        stopCompanionPrograms(*Dm);
        guarded([] { markUserInactive(*Dm, Dm->glbKullaniciAdi); });
    }
    return true;
}

void AnaMenuTemeli::done(int r)
{
    if (!m_closing) {
        // Starts as false, so a FormClose that throws before returning leaves the window open.
        bool close = false;
        guarded([&] { close = FormClose(); });
        if (!close)
            return;
        // Set before QDialog::done, so a further call passes straight through without asking the
        // user again.
        m_closing = true;
    }
    QDialog::done(r);
}

} // namespace talvo
