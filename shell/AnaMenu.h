#pragma once
// The default main window of the desktop: the menu of every screen, the user's preferences and list
// caches loaded when it opens, the exchange-rate panel with its timer, the monthly control
// and open-task checks on activation, and the close that ends the session.
#include "core/IleriBildirimler.h"
#include "shell/AnaMenuTemeli.h"

#include <QList>
#include <QString>
#include <memory>

namespace talvo {

class AjandaService;

class TFrmAnaMenu : public AnaMenuTemeli {
    Q_OBJECT
public:
    explicit TFrmAnaMenu(QWidget* parent = nullptr);
    ~TFrmAnaMenu() override;

    QString panelisim;
    QString oDil = QStringLiteral("TR");
    bool AutoEdit = false;
    bool AktifGorev = false;
    bool AylikKontrol = false;

    // Handlers (guarded by their callers).
    void FormShow() override;
    void FormActivate();
    // Visibility by rights and translation of every caption into the login language.
    void DilCevir();
    // The nine rate labels from the session's rates.
    void KurEtiketleri();
    void tmAktifGorevTimer();
    // The rate timer from the rate source and its hours (off for anything but "FOREX").
    void armRateTimer();
    // Runs the chosen entry (menu, shortcut, search: only that one).
    void runEntry(int index) override;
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
    QToolButton* sideIcon(const QString& name) const;

    // ---- agenda ----
    // Shows the agenda at half the screen width less the side strips, or hides it.
    void BtnAjandaClick();

    QAction* entryAction(int index) const { return m_entryActions.value(index); }
    QMenu* groupMenu(int index) const { return m_groupMenus.value(index); }

    // Parts of the window (object names as the fields).
    QMenu* ppAnaMenu = nullptr;
    QWidget *pnlSol = nullptr, *pnl1 = nullptr, *pnlBaslik = nullptr;
    QList<QWidget*> pnlPanels;   // pnlPanel1 .. pnlPanel6
    QWidget *Panel5 = nullptr, *pnlUyari = nullptr, *pnlUyariUst = nullptr, *pnlUyariAlt = nullptr;
    QPushButton* btn1 = nullptr;
    QWidget* gbAjanda = nullptr;
    QToolButton* BtnAjanda = nullptr;
    QLabel *LbUsdAlis = nullptr, *LbUsdSatis = nullptr, *LbUsdParite = nullptr;
    QLabel *LbEurAlis = nullptr, *LbEurSatis = nullptr, *LbEurParite = nullptr;
    QLabel *LbGbpAlis = nullptr, *LbGbpSatis = nullptr, *LbGbpParite = nullptr;
    QTimer* tmAktifGorev = nullptr;
    QLabel* cxImage6 = nullptr;   // the side picture of the right strip

protected:
    bool event(QEvent* e) override;
    void kurlariGoster() override { KurEtiketleri(); }
    void kapanirken() override;

private:
    static bool shownByTag(int tag);
    static QLabel* rateLabel(QWidget* parent, QLayout* layout, const char* name);
    void buildMenu();
    void buildPanels();
    void readPreferences();
    void loadLists();
    void readPanelLayout();
    void writePanelLayout();
    // Maximised on the first start, then as the user left it ([Menu] Pencere).
    void restoreWindowPlacement();
    void toggleWarnings();
    void buildSideIcons();
    void sideIconClicked(const QString& name);
    // Opens the user's agenda when he may see it; the agenda button follows.
    void ajandaAc();

    QList<QAction*> m_entryActions;
    QList<QMenu*> m_groupMenus;
    bool m_activating = false;
    bool m_taskCheckDone = false;
};

// Registers the window with the screen registry under "TFrmAnaMenu".
void registerAnaMenu();

} // namespace talvo
