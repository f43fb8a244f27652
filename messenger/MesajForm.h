#pragma once
// The conversation with one other user: both directions by date and time, the partner's
// messages marked seen when loaded, and new messages sent from the memo.
#include "core/IleriBildirimler.h"
#include "messenger/MesajService.h"
#include "platform/MemTable.h"

#include <QDialog>

namespace mesaj {

class TDm;

class TFMesajForm : public QDialog {
    Q_OBJECT
public:
    explicit TFMesajForm(TDm& dm, QWidget* parent = nullptr);

    // presets of the opener: the partner, the current user, the partner's full name
    QString Gonderen, Gonderilen, Unvan;

    // Loads the conversation and marks the partner's messages seen (nothing written when
    // there is none).
    void Yenile();
    // Sends the memo's text; an empty memo does nothing, an empty first line is dropped.
    void BtnGonderClick();

    talvo::MemTable& mt() { return m_mt; }
    QTableWidget* dbgTV = nullptr;
    QPlainTextEdit* EdtMetin = nullptr;
    QPushButton* BtnGonder = nullptr;
    QLabel* lbKullanici = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    void tabloyuGoster();

    TDm& m_dm;
    talvo::MemTable m_mt;
    bool m_gosterildi = false;
};

} // namespace mesaj
