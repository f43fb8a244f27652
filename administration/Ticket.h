#pragma once
// "Ticket": the user's support tickets as cards with counters per state, and "Yeni Ticket",
// one ticket as a conversation that the user adds messages and pictures to.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QStringList>
#include <functional>

class QScrollArea;

namespace talvo {

class TFTicket : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFTicket(QWidget* parent = nullptr);
    ~TFTicket() override;

    MemTable mt;   // TicketNo, Baslik, Konu, Cevap, Durum
    int Durum = -1;
    int TicketB = 0, TicketI = 0, TicketT = 0;
    QScrollArea* cxScrollBox1 = nullptr;
    QLineEdit* EdtArama = nullptr;
    QPushButton *BtnYeniIstek = nullptr, *LblTicketB = nullptr, *LblTicketI = nullptr, *LblTicketT = nullptr;

    void KayitOku(int durum, const QString& arama);
    void EdtAramaInvokeSearch();
    void BtnYeniIstekClick();
    void BaslikClick(const QString& baslik);
    // The drawn cards' titles, in order.
    QStringList kartBasliklari() const;

protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Sil();
    void Goruntule();
    void ac(int ticketNo, const QString& baslik, const QString& konu);
    void durumSec(int durum);
    QWidget* m_kartlar = nullptr;
    QVBoxLayout* m_kartDuzeni = nullptr;
};

class TFYeniTicket : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFYeniTicket(QWidget* parent = nullptr);
    ~TFYeniTicket() override;

    MemTable mt;   // SiraNo, GidenMesaj, GelenMesaj, Resim
    int TicketNo = 0, SiraNo = 0, KayitSiraNo = 0, Cevap = 0;
    QString Baslik, Konu;
    QStringList SL_Resim;
    QComboBox* CbBaslik = nullptr;
    QLineEdit* EdtKonu = nullptr;
    QPlainTextEdit* MmIcerik = nullptr;
    QPushButton *BtnDosyaEkle = nullptr, *BtnSend = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    // The picture dialog; tests put their own.
    std::function<QString(QWidget*)> resimSec;

    void MesajEkle();
    void BtnDosyaEkleClick();
    void BtnSendClick();
    // The conversation's drawn items: "giden:", "gelen:", "resim:", "yok:" (a picture that
    // cannot be read here) or "saat:" and their text.
    QStringList cizilenler() const;

protected:
    void FormShow() override;

private:
    void Kaydet(const QString& gelen, const QString& giden, const QString& resim);
    void balon(const QString& metin, bool giden);
    void saat(const QString& metin, bool sol);
    void resim(const QString& yol);
    QWidget* m_konusma = nullptr;
    QVBoxLayout* m_duzen = nullptr;
};

} // namespace talvo
