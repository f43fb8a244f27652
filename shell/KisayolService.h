#pragma once
// What the shortcut panels of the main menu and the shortcut editor read and write: the
// user's shortcuts (kisayollar), the names of the group titles (panelisimleri) and the
// shortcut catalogue (kisayolmenu).
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

struct KisayolSatiri {
    int baslikid = 0;
    QString panel, baslik;
    int formno = 0;
    QString ikon;
    int menuid = 0;
};

// One row of the editor: a catalogue screen the user may open, with his shortcut on it.
struct KisayolEditorSatiri {
    QString formNo;
    QString baslik, panel;
    bool aktif = false;
    QString ikon;
    int menuId = 0;
    QString text;
};

class KisayolService {
public:
    explicit KisayolService(TDm& dm) : m_dm(dm) {}

    // ---- panels ----
    // The distinct group ids of the user's active shortcuts, ascending.
    QList<int> baslikIdleri(const QString& kullanici);
    // The three title captions: the user's own (the last stored) or "Stok", "Finans", "Rapor".
    QStringList baslikIsimleri(const QString& kullanici);
    // The active shortcuts by panel, group and catalogue order descending (the panels place
    // each new one above the others).
    QList<KisayolSatiri> aktifKisayollar(const QString& kullanici);
    // Replaces the stored name of title `id` in one write transaction; empty removes it.
    void baslikIsmiYaz(const QString& kullanici, int id, const QString& isim);

    // ---- editor ----
    // The catalogue the user may open (all of it for the administrator), by name, with the
    // user's active shortcuts laid over it; a stored shortcut outside it is dropped.
    QList<KisayolEditorSatiri> editorSatirlari(const QString& kullanici);
    // Replaces the user's rows with one row per editor row (ticked or not) in one write
    // transaction.
    void kaydet(const QString& kullanici, const QList<KisayolEditorSatiri>& satirlar);
    // The catalogue's menuid of a form number; 0 when it has none.
    int KisayolMenuId(const QString& formNo);

    // Group of a panel: 0 for Panel1/2, 1 for Panel3/4, 2 for Panel5/6, 0 for anything else.
    static int baslikIdOf(const QString& panel);
    static bool gecerliPanel(const QString& panel);

private:
    TDm& m_dm;
};

inline const QStringList kVarsayilanBasliklar{QStringLiteral("Stok"), QStringLiteral("Finans"), QStringLiteral("Rapor")};

} // namespace talvo
