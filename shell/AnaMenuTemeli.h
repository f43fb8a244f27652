#pragma once
// What both main-menu layouts share: the frame (menu bar, content, three status panels), the
// login's hand-over fields, the show and close steps, the rate timer that waits for long work,
// the keys, the agenda view and the companion programs. Each layout builds its own panels and
// says how it shows the rates and what it keeps at close.
#include "core/IleriBildirimler.h"
#include "shell/AjandaGorunumu.h"
#include "shell/MenuService.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

namespace talvo {

class AjandaService;

class AnaMenuTemeli : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString veritabani MEMBER veritabani)
    Q_PROPERTY(QString loginFirma MEMBER loginFirma)
    Q_PROPERTY(QString loginDonem MEMBER loginDonem)
public:
    ~AnaMenuTemeli() override;

    // Set by the login before showing (fields or properties of the same names): the
    // database shown in the status bar, and the company and period texts of the login's
    // boxes (handed to the messenger). Empty: taken from the data module.
    QString veritabani, loginFirma, loginDonem;
    int msnsayac = 0;
    // The workstation date; tests set another.
    std::function<QDate()> bugun;

    virtual void FormShow() = 0;
    // Asks before closing; false keeps the window.
    bool FormClose();
    // The rates from the feed when the timer fires (not over an import, a save or another
    // write transaction: then at its end or the next tick).
    void tmrKurTimer();
    virtual void runEntry(int index) = 0;

    void CekTarihce(const QString& belgeNo);
    void SenetTarihce(const QString& belgeNo);
    // F1 help, F9 form search, F10 minimise (only while no document form is open); true
    // when the key was taken.
    bool ApplicationEvents1ShortCut(int key);

    AjandaGorunumu* ajanda() const { return m_ajandaGorunumu; }
    AjandaService* ajandaService() const { return m_ajandaGorunumu->service(); }
    QLabel* statusPanel(int i) const { return m_status.value(i); }
    CompanionPrograms& companions() { return *m_companions; }

    static QString Yasla(const QString& pString, int pLength, QChar pYonelim) { return yasla(pString, pLength, pYonelim); }
    static QString Karakter(const QString& pString, int adet) { return adet <= 0 ? QString() : pString.repeated(adet); }

    QMenuBar* mm1 = nullptr;
    QWidget* cxGroupBox1 = nullptr;   // the content area under the menu bar
    QWidget* schListe = nullptr;      // the agenda view
    QStatusBar* dxStatusBar1 = nullptr;
    QTimer* tmrKur = nullptr;

protected:
    // Rights tags: 1 and 888888 are shown to everyone; the agenda's own right.
    static constexpr int kTagAlways = 1;
    static constexpr int kTagAlwaysShown = 888888;
    static constexpr int kAjandaNo = 206000;

    // The window with its menu bar; the layout takes the content, then durumCubugu().
    AnaMenuTemeli(const QString& objectName, QWidget* parent);
    QVBoxLayout* cerceve() const { return m_cerceve; }
    // The content area `cxGroupBox1` in the frame, with its row of panels returned.
    QHBoxLayout* icerikKur();
    // The agenda view `schListe` over `days` days on the content area, hidden until asked for.
    void ajandaKur(int days);
    // `text` from language `from` into `to`; the text itself when there is no translation.
    static QString cevir(const QString& to, const QString& from, const QString& text);
    // A shortcut label's caption translated, then padded unless shown to everyone; the bare
    // caption is kept so a second pass translates it again instead of the padded text.
    static void etiketCevir(QLabel* l, int tag, const std::function<QString(const QString&)>& tr);
    void durumCubugu();
    // Timer, companions, the runner and the keys, once the panels are built.
    void ortaklariKur();

    virtual void kurlariGoster() = 0;
    // What the layout keeps and stops at close, after the user said yes.
    virtual void kapanirken() = 0;

    QDate today() const;
    // The pick lists of the screens (kinds, warehouses, subcontractors, models and stock
    // codes) read once into the data module's caches, and the user's card filters.
    static void listeleriYukle();
    static void yetkiFiltreleri();
    // Company, user and database in the status bar; the window title.
    void durumYazilari();
    void mesajciyaDevret();
    void yardimciProgramlariBaslat();
    // A payment task due today opens the free voucher once the window is on the screen.
    void odemeGoreviniSonraAc(const std::function<int()>& serbestFis);
    void ekranaTasi();
    // An import or a save is running: the timer's work comes again when it is over.
    bool uzunIsBekliyor(const QString& key, const std::function<void()>& again);
    static void eylemleriTopla(const QList<QAction*>& in, QList<QAction*>& out);

    void showEvent(QShowEvent* e) override;
    // Esc never closes the main window; closing is its close button and the menu's.
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

    MenuRunner m_runner;
    QList<QLabel*> m_status;
    CompanionPrograms* m_companions = nullptr;
    AjandaGorunumu* m_ajandaGorunumu = nullptr;
    QObject* m_keys = nullptr;   // the application-wide key filter
    bool m_shown = false;
    bool m_closing = false;

private:
    QVBoxLayout* m_cerceve = nullptr;
};

} // namespace talvo
