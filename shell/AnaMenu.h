#pragma once
// The default main window of the desktop: the menu of every screen, the user's preferences and list
// caches loaded when it opens, the exchange-rate panel with its timer, the monthly control
// and open-task checks on activation, and the close that ends the session.
#include "shell/AjandaGorunumu.h"
#include "shell/MenuService.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace talvo {


class AjandaService;

class TFrmAnaMenu : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString veritabani MEMBER veritabani)
    Q_PROPERTY(QString loginFirma MEMBER loginFirma)
    Q_PROPERTY(QString loginDonem MEMBER loginDonem)
public:
    explicit TFrmAnaMenu(QWidget* parent = nullptr);
    ~TFrmAnaMenu() override;

    // Set by the login before showing (fields or properties of the same names): the
    // database shown in the status bar, and the company and period texts of the login's
    // boxes (handed to the messenger). Empty: taken from the data module.
    QString veritabani, loginFirma, loginDonem;
    QString panelisim;
    QString oDil = QStringLiteral("TR");
    int msnsayac = 0;
    bool AutoEdit = false;
    bool AktifGorev = false;
    bool AylikKontrol = false;

    // The workstation date; tests set another.
    std::function<QDate()> bugun;

    // Handlers (guarded by their callers).
    void FormShow();
    void FormActivate();
    // Asks before closing; false keeps the window.
    bool FormClose();
    // Visibility by rights and translation of every caption into the login language.
    void DilCevir();
    // The nine rate labels from the session's rates.
    void KurEtiketleri();
    void tmrKurTimer();
    void tmAktifGorevTimer();
    // The rate timer from the rate source and its hours (off for anything but "FOREX").
    void armRateTimer();
    // Runs the chosen entry (menu, shortcut, search: only that one).
    void runEntry(int index);
    // The task list, when the user may see it.
    void openTaskList();

    // ---- shortcut panels (AnaMenuKisayol.cpp) ----
    // The three group titles and the user's active shortcuts in the six columns.
    void Kisayollar();
    // A shortcut icon: runs the entry of its catalogue row, else the first entry of its
    // number, with that entry's right asked at the click.
    void KisayolClick(QWidget* icon);
    // Whether the top menu group that holds screen S is visible to the user.
    bool KisayolClick1(int S);
    // Renames a group title: the name is asked first, then stored in one short transaction;
    // an empty answer removes the stored name (the title keeps its text until next start).
    void BaslikClick(QLabel* title);
    // The side picture "Picture/<name>.png" of the program folder, when there is one.
    void PanelIsimYukle(const QString& name);

    // ---- warnings panel (AnaMenuUyari.cpp) ----
    // Builds the warning icons: steps msnsayac+1 .. 16, one icon per pending matter the
    // user may see. Without a user it does nothing; a failing query is shown and the icons
    // built before it stay.
    void myMsnPopup();
    void UyariPanelClick(QWidget* icon);
    void btn1Click() { toggleWarnings(); }

    // ---- side icons, keys, history calls (AnaMenuYan.cpp) ----
    void CekTarihce(const QString& belgeNo);
    void SenetTarihce(const QString& belgeNo);
    // F1 help, F9 form search, F10 minimise (only while no document form is open); true
    // when the key was taken.
    bool ApplicationEvents1ShortCut(int key);
    QToolButton* sideIcon(const QString& name) const;

    // ---- agenda ----
    // Shows the agenda at half the screen width less the side strips, or hides it.
    void BtnAjandaClick();
    AjandaGorunumu* ajanda() const { return m_ajandaGorunumu; }
    AjandaService* ajandaService() const { return m_ajandaGorunumu->service(); }

    QAction* entryAction(int index) const { return m_entryActions.value(index); }
    QMenu* groupMenu(int index) const { return m_groupMenus.value(index); }
    QLabel* statusPanel(int i) const { return m_status.value(i); }
    CompanionPrograms& companions() { return *m_companions; }

    static QString Yasla(const QString& pString, int pLength, QChar pYonelim) { return yasla(pString, pLength, pYonelim); }
    static QString Karakter(const QString& pString, int adet) { return adet <= 0 ? QString() : pString.repeated(adet); }

    // Parts of the window (object names as the fields).
    QMenuBar* mm1 = nullptr;
    QMenu* ppAnaMenu = nullptr;
    QWidget *cxGroupBox1 = nullptr, *pnlSol = nullptr, *pnl1 = nullptr, *pnlBaslik = nullptr;
    QList<QWidget*> pnlPanels;   // pnlPanel1 .. pnlPanel6
    QWidget *Panel5 = nullptr, *pnlUyari = nullptr, *pnlUyariUst = nullptr, *pnlUyariAlt = nullptr;
    QPushButton* btn1 = nullptr;
    QWidget *schListe = nullptr, *gbAjanda = nullptr;
    QToolButton* BtnAjanda = nullptr;
    QLabel *LbUsdAlis = nullptr, *LbUsdSatis = nullptr, *LbUsdParite = nullptr;
    QLabel *LbEurAlis = nullptr, *LbEurSatis = nullptr, *LbEurParite = nullptr;
    QLabel *LbGbpAlis = nullptr, *LbGbpSatis = nullptr, *LbGbpParite = nullptr;
    QStatusBar* dxStatusBar1 = nullptr;
    QTimer *tmrKur = nullptr, *tmAktifGorev = nullptr;
    QLabel* cxImage6 = nullptr;   // the side picture of the right strip

protected:
    void showEvent(QShowEvent* e) override;
    // Esc never closes the main window; closing is its close button and the menu's.
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void done(int r) override;

private:
    void buildMenu();
    void buildPanels();
    void readPreferences();
    void loadLists();
    void readPanelLayout();
    void writePanelLayout();
    // Maximised on the first start, then as the user left it ([Menu] Pencere).
    void restoreWindowPlacement();
    void toggleWarnings();
    QDate today() const;
    void buildSideIcons();
    void sideIconClicked(const QString& name);
    // Opens the user's agenda when he may see it; the agenda button follows.
    void ajandaAc();

    MenuRunner m_runner;
    QList<QAction*> m_entryActions;
    QList<QMenu*> m_groupMenus;
    QList<QLabel*> m_status;
    CompanionPrograms* m_companions = nullptr;
    bool m_shown = false;
    bool m_activating = false;
    bool m_closing = false;
    bool m_taskCheckDone = false;
    QObject* m_keys = nullptr;   // the application-wide key filter
    AjandaGorunumu* m_ajandaGorunumu = nullptr;
};

// Registers the window with the screen registry under "TFrmAnaMenu".
void registerAnaMenu();

} // namespace talvo
