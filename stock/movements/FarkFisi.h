#pragma once
// "Fark Fisi": builds the count surplus and shortage slips of a count slip, or dissolves
// them when the count already has some. Opened by the count slip with its values.
#include "core/IleriBildirimler.h"
#include "stock/movements/FarkFisiService.h"

#include <QDialog>

namespace talvo {

class TFrmFarkFisi : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFarkFisi(QWidget* parent = nullptr);

    // preset by the count slip
    qint64 SayimHareketNo = 0;
    QString DepoKod, Aciklama;
    QLineEdit *DTarih = nullptr, *DSaat = nullptr;

    QGroupBox* HassasiyetDerecesi = nullptr;
    QRadioButton *rbBarkodNo = nullptr, *rbPartiNo = nullptr, *rbStokKodu = nullptr;
    QCheckBox* chbSecenek = nullptr;
    QPushButton *BtnTamam = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton4 = nullptr,
                *BtnIptal = nullptr;
    QProgressBar* pb = nullptr;
    QLabel* LbTarih = nullptr;

    bool cozmeModu() const { return m_coz; }
    // -1 when no precision is chosen.
    int hassasiyet() const;

    void FormShow();
    void BtnTamamClick();
    void cxButton1Click();   // "Sayım Eksiği Kaydı"
    void cxButton2Click();   // "Sayım Fazlası Kaydı"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void kaydiAc(const char* sinif, const char* gc);
    bool m_coz = false;
    bool m_iptal = false;
};

} // namespace talvo
