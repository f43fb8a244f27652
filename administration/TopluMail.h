#pragma once
// "Toplu Mail": one message to the ticked customers, one mail per timer tick from the
// company's own account, with a run log.
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace talvo {

class GridView;

class TFTopluMail : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFTopluMail(QWidget* parent = nullptr);
    ~TFTopluMail() override;

    MemTable mt;   // Onay, Unvan, EMail
    GridView* dbgTV = nullptr;
    QLineEdit *EdtMailAdres = nullptr, *EdtMailSifre = nullptr, *EdtBaslik = nullptr, *EdtEkDosya = nullptr;
    QPlainTextEdit *EdtMesaj = nullptr, *EdtDurum = nullptr;
    QSpinBox* EdtSaniye = nullptr;
    QListWidget* LbListe = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnTemizle = nullptr, *BtnEkDosya = nullptr, *BtnMusteriListe = nullptr,
                *BtnYukle = nullptr, *BtnBasla = nullptr, *BtnDur = nullptr, *BtnCikis = nullptr;
    QTimer* Timer1 = nullptr;

    void BtnKaydetClick();
    void BtnTemizleClick();
    void EdtEkDosyaPropertiesButtonClick();
    void BtnMusteriListeClick();
    void BtnYukleClick();
    void BtnBaslaClick();
    void BtnDurClick();
    void Timer1Timer();

    QStringList gonderimListesi() const;
    // Where a completed run's log goes.
    static QString logDosyasi();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool kaydet();
    bool m_gonderiyor = false;
};

} // namespace talvo
