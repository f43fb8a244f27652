#pragma once
// "Toplu Sms": one message to the ticked customers in a single gateway request, the
// gateway's answers kept per day and the delivery report of a send by name.
#include "administration/TopluGonderim.h"
#include "administration/TopluSmsService.h"
#include "core/IleriBildirimler.h"

namespace talvo {

class TFTopluSms : public TFTopluGonderim {
    Q_OBJECT
public:
    explicit TFTopluSms(QWidget* parent = nullptr);
    ~TFTopluSms() override;

    // mt: Onay, Unvan, Cep1, Cep2
    QLineEdit *EdtKNo = nullptr, *EdtKAdi = nullptr, *EdtKSifre = nullptr;
    QPushButton *BtnMusteriListe = nullptr, *BtnYukle = nullptr, *BtnBaslat = nullptr, *BtnRapor = nullptr,
                *BtnRaporGoster = nullptr, *BtnCikis = nullptr;

    void BtnMusteriListeClick();
    void BtnYukleClick();
    void BtnBaslatClick();
    void BtnRaporClick();
    void BtnRaporGosterClick();

protected:
    void hesapOku() override;
    void hesapYaz() override;

private:
    TopluSmsService::Hesap hesap() const;
    void durum(const QString& satir);
};

} // namespace talvo
