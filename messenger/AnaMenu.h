#pragma once
// The messenger's main window "talvo.mesaj": the other users with the messages they sent to
// the current user, refreshed every minute, the new-message alert, and the conversations.
#include "core/IleriBildirimler.h"
#include "messenger/MesajForm.h"
#include "platform/MemTable.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace mesaj {

class TDm;

// "Yeni Mesaj": on top, centred, modal; the main window's timer waits while it is shown.
class TFYeniMesajUyari : public QDialog {
    Q_OBJECT
public:
    explicit TFYeniMesajUyari(QWidget* parent = nullptr);
    QPlainTextEdit* lbYeniMesaj = nullptr;
};

class TFAnaMenu : public QWidget {
    Q_OBJECT
public:
    explicit TFAnaMenu(TDm& dm, QWidget* parent = nullptr);
    ~TFAnaMenu() override;

    // Admission, window place, Qt's texts in Turkish, skin, icon, first refresh. False when
    // the user may not use the messenger: the program ends without a window or message.
    bool FormShow();
    // Rebuilds the list from one grouped query, sets the caption and the icon, raises the
    // alert while unread messages exist and none is shown.
    void Mesajlasma();
    // The conversation with the user of a list row (modal, not blocking); the list is
    // refreshed when it closes.
    void dbgTVMesajCellDblClick(int row);

    talvo::MemTable& mtMesaj() { return m_mt; }
    QTableWidget* grid() const { return dbgTVMesaj; }
    QGroupBox* gbAnaMenu = nullptr;
    QTimer* tmr1 = nullptr;
    // the alert while it is shown, the open conversation
    TFYeniMesajUyari* uyari() const { return m_uyari; }
    TFMesajForm* konusma() const { return m_konusma; }
    // the icon file set last ("Images/Mesaj.ico" or "Images/YeniMesaj.ico"), empty when missing
    QString simge() const { return m_simge; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void yerOku();
    void yerYaz();
    void simgeKoy(const QString& dosya);
    void tabloyuGoster();

    TDm& m_dm;
    talvo::MemTable m_mt;
    QTableWidget* dbgTVMesaj = nullptr;
    QPointer<TFYeniMesajUyari> m_uyari;
    QPointer<TFMesajForm> m_konusma;
    QString m_simge;
};

// "<data folder>FormsMesaj.ini"
QString formsMesajIniPath();

} // namespace mesaj
