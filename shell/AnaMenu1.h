#pragma once
// The second main-menu layout ("[AnaMenu] Version" v2): ten movable module groups of
// one-click shortcuts, module check boxes, the personal menu, the warnings grid and the
// rate grid, the menu bar of fourteen modules, and the layout kept per user in
// <user>Panels.ini.
#include "shell/AjandaGorunumu.h"
#include "shell/AnaMenu1Service.h"
#include "shell/MenuService.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace talvo {


class AjandaService;
class GridView;
class MemTable;
class TiklanirResim;

class TFrmAnaMenu1 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString veritabani MEMBER veritabani)
    Q_PROPERTY(QString sunucu MEMBER sunucu)
    Q_PROPERTY(QString loginFirma MEMBER loginFirma)
    Q_PROPERTY(QString loginDonem MEMBER loginDonem)
public:
    explicit TFrmAnaMenu1(QWidget* parent = nullptr);
    ~TFrmAnaMenu1() override;

    // Set by the login: the open database (status bar), the typed server, and the company
    // and period texts of its boxes (handed to the messenger).
    QString veritabani, sunucu, loginFirma, loginDonem;
    // Holds the module check-box handler off while the layout is restored.
    bool AutoEdit = false;
    int msnsayac = 0;
    // The workstation date; tests set another.
    std::function<QDate()> bugun;

    static constexpr int kGrupSayisi = 10;

    // ---- frame (AnaMenu1.cpp) ----
    void FormShow();
    // Asks before closing; false keeps the window.
    bool FormClose();
    // Menu items, labels, pictures, group boxes, tree and agenda by their Tag and the user's
    // rights; captions translated before the labels get their leading blanks.
    void GorunurlukDolas();

    // ---- module groups (AnaMenu1Gruplar.cpp) ----
    QGroupBox* grupKutusu(int g) const { return m_grupKutulari.value(g); }
    QCheckBox* grupKutucugu(int g) const { return m_grupKutucuklari.value(g); }
    TiklanirResim* kapatmaResmi(int g) const { return m_kapatmaResimleri.value(g); }
    // The ten check boxes' handler: boxes shown as ticked, the ten Giris written, the ticked
    // groups moved to their saved places.
    void cbGirisUretimClick();
    void imgClick(int g);
    // After a drag: that group's Giris, Left and Top only.
    void grupTasindi(int g);
    void etiketClick(QLabel* label);
    void lbGirisPerakendeDegisimClick();
    void DbTrKisiselDblClick();

    // ---- warnings, rates, keys and commands (AnaMenu1Uyari.cpp, AnaMenu1Komut.cpp) ----
    void tmpopupTimer();
    void myMsnPopup();
    QList<UyariGridSatiri> uyarilar() const { return m_uyarilar; }
    void dbgTVUyariCellDblClick(int row);
    void tmrKurTimer();
    // Empties the rate grid and appends the USD and EUR rows from the session's rates.
    void KurIzgarasi();
    void dbgTVCellDblClick();
    bool ApplicationEvents1ShortCut(int key);
    void BtnAjandaClick();
    AjandaGorunumu* ajanda() const { return m_ajandaGorunumu; }
    AjandaService* ajandaService() const { return m_ajandaGorunumu->service(); }

    void runEntry(int index);
    // Runs the first entry (menu order) of the number; false when none has it.
    bool runFormNo(int formNo);
    QAction* entryAction(int index) const { return m_entryActions.value(index); }
    void CekTarihce(const QString& belgeNo);
    void SenetTarihce(const QString& belgeNo);
    // The personal menu's "Ekle" (through the mini menu's picker) and "Çıkart".
    void KisiselEkle();
    void KisiselCikart();
    void kisiselMenuYukle();

    static QString Yasla(const QString& pString, int pLength, QChar pYonelim) { return yasla(pString, pLength, pYonelim); }
    static QString Karakter(const QString& pString, int adet) { return adet <= 0 ? QString() : pString.repeated(adet); }

    CompanionPrograms& companions() { return *m_companions; }
    QLabel* statusPanel(int i) const { return m_status.value(i); }

    QMenuBar* mm1 = nullptr;
    QWidget *cxGroupBox1 = nullptr, *pnlGruplar = nullptr;
    QGroupBox *cxGroupBox36 = nullptr, *cxGroupBox35 = nullptr;
    QTreeWidget* DbTrKisisel = nullptr;
    QMenu* pmKisiselMenu = nullptr;
    GridView *dbgUyari = nullptr, *dbg = nullptr;
    MemTable *mtUyari = nullptr, *mt = nullptr;
    // The agenda's day view (206000) and the side panel.
    QWidget *schListe = nullptr, *gbAjanda = nullptr;
    QToolButton *BtnAjanda = nullptr, *cxImage93 = nullptr, *cxImage94 = nullptr;
    QStatusBar* dxStatusBar1 = nullptr;
    QTimer *tmrKur = nullptr, *tmpopup = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void buildMenu();
    void buildGroups();
    void buildBottomBand();
    void buildSidePanel();
    void adim(const std::function<void()>& step);
    void ajandaAc();
    void loadLists();
    void readLayout();
    void writeLayout();
    void writeGroupPosition(int g);
    QDate today() const;

    MenuRunner m_runner;
    QList<QAction*> m_entryActions;
    QList<QGroupBox*> m_grupKutulari;
    QList<QCheckBox*> m_grupKutucuklari;
    QList<TiklanirResim*> m_kapatmaResimleri;
    QList<QLabel*> m_status;
    QList<UyariGridSatiri> m_uyarilar;
    CompanionPrograms* m_companions = nullptr;
    AjandaGorunumu* m_ajandaGorunumu = nullptr;
    QObject* m_keys = nullptr;
    bool m_shown = false;
    bool m_closing = false;
    int m_surukle = -1;   // the group being dragged
    QPoint m_surukleFark;
};

// Registers the window with the screen registry under "TFrmAnaMenu1".
void registerAnaMenu1();

} // namespace talvo
