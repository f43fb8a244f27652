#pragma once
// "Toplu Sms": one message to the ticked customers in a single gateway request, the
// gateway's answers kept per day and the delivery report of a send by name.
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace talvo {

class GridView;

class TFTopluSms : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFTopluSms(QWidget* parent = nullptr);
    ~TFTopluSms() override;

    MemTable mt;   // Onay, Unvan, Cep1, Cep2
    GridView* dbgTV = nullptr;
    QLineEdit *EdtKNo = nullptr, *EdtKAdi = nullptr, *EdtKSifre = nullptr, *EdtBaslik = nullptr;
    QPlainTextEdit *EdtMesaj = nullptr, *EdtDurum = nullptr;
    QListWidget* LbListe = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnTemizle = nullptr, *BtnMusteriListe = nullptr, *BtnYukle = nullptr,
                *BtnBaslat = nullptr, *BtnRapor = nullptr, *BtnRaporGoster = nullptr, *BtnCikis = nullptr;

    void BtnKaydetClick();
    void BtnTemizleClick();
    void BtnMusteriListeClick();
    void BtnYukleClick();
    void BtnBaslatClick();
    void BtnRaporClick();
    void BtnRaporGosterClick();

    QStringList gonderimListesi() const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool kaydet();
    void durum(const QString& satir);
};

} // namespace talvo
