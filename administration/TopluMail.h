#pragma once
// "Toplu Mail": one message to the ticked customers, one mail per timer tick from the
// company's own account, with a run log.
#include "administration/TopluGonderim.h"
#include "administration/TopluMailService.h"
#include "core/IleriBildirimler.h"

namespace talvo {

class TFTopluMail : public TFTopluGonderim {
    Q_OBJECT
public:
    explicit TFTopluMail(QWidget* parent = nullptr);
    ~TFTopluMail() override;

    // mt: Onay, Unvan, EMail
    QLineEdit *EdtMailAdres = nullptr, *EdtMailSifre = nullptr, *EdtEkDosya = nullptr;
    QSpinBox* EdtSaniye = nullptr;
    QPushButton *BtnEkDosya = nullptr, *BtnMusteriListe = nullptr, *BtnYukle = nullptr, *BtnBasla = nullptr,
                *BtnDur = nullptr, *BtnCikis = nullptr;
    QTimer* Timer1 = nullptr;

    void EdtEkDosyaPropertiesButtonClick();
    void BtnMusteriListeClick();
    void BtnYukleClick();
    void BtnBaslaClick();
    void BtnDurClick();
    void Timer1Timer();

    // Where a completed run's log goes.
    static QString logDosyasi();

protected:
    void FormShow() override;
    void FormClose() override;
    void hesapOku() override;
    void hesapYaz() override;
    void mesajiTemizle() override;

private:
    TopluMailService::Hesap hesap() const;
    bool m_gonderiyor = false;
};

} // namespace talvo
