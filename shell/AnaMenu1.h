#pragma once
// The second main-menu layout ("[AnaMenu] Version" v2): ten movable module groups of
// one-click shortcuts, module check boxes, the personal menu, the warnings grid and the
// rate grid, the menu bar of fourteen modules, and the layout kept per user in
// <user>Panels.ini.
#include "core/IleriBildirimler.h"
#include "shell/AnaMenu1Service.h"
#include "shell/AnaMenuTemeli.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace talvo {

class AjandaService;
class TiklanirResim;

class TFrmAnaMenu1 : public AnaMenuTemeli {
    Q_OBJECT
    Q_PROPERTY(QString sunucu MEMBER sunucu)
public:
    explicit TFrmAnaMenu1(QWidget* parent = nullptr);
    ~TFrmAnaMenu1() override;

    // Set by the login: the typed server.
    QString sunucu;
    // Holds the module check-box handler off while the layout is restored.
    bool AutoEdit = false;

    static constexpr int kGrupSayisi = 10;

    // ---- frame (AnaMenu1.cpp) ----
    void FormShow() override;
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
    // Empties the rate grid and appends the USD and EUR rows from the session's rates.
    void KurIzgarasi();
    void dbgTVCellDblClick();
    void BtnAjandaClick();

    void runEntry(int index) override;
    // Runs the first entry (menu order) of the number; false when none has it.
    bool runFormNo(int formNo);
    QAction* entryAction(int index) const { return m_entryActions.value(index); }
    // The personal menu's "Ekle" (through the mini menu's picker) and "Çıkart".
    void KisiselEkle();
    void KisiselCikart();
    void kisiselMenuYukle();

    QWidget *pnlGruplar = nullptr;
    QGroupBox *cxGroupBox36 = nullptr, *cxGroupBox35 = nullptr;
    QTreeWidget* DbTrKisisel = nullptr;
    QMenu* pmKisiselMenu = nullptr;
    GridView *dbgUyari = nullptr, *dbg = nullptr;
    MemTable *mtUyari = nullptr, *mt = nullptr;
    // The agenda's day view (206000) and the side panel.
    QWidget* gbAjanda = nullptr;
    QToolButton *BtnAjanda = nullptr, *cxImage93 = nullptr, *cxImage94 = nullptr;
    QTimer* tmpopup = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void kurlariGoster() override { KurIzgarasi(); }
    void kapanirken() override;

private:
    static bool hakVar(int tag);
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

    QList<QAction*> m_entryActions;
    QList<QGroupBox*> m_grupKutulari;
    QList<QCheckBox*> m_grupKutucuklari;
    QList<TiklanirResim*> m_kapatmaResimleri;
    QList<UyariGridSatiri> m_uyarilar;
    int m_surukle = -1;   // the group being dragged
    QPoint m_surukleFark;
};

// Registers the window with the screen registry under "TFrmAnaMenu1".
void registerAnaMenu1();

} // namespace talvo
