#pragma once
// TFBilanco and TFGelirTablosu: the balance sheet (classes 1 to 5) and the income statement
// (class 6), one dialog over reports/BilancoService.h; each outputs as itself (its own memory
// section, template and workbook).
#include "reports/BilancoService.h"
#include "reports/FinansRaporTaban.h"

namespace talvo {

class TFBilancoDialog : public TFFinansRaporDialog {
    Q_OBJECT
public:
    QPushButton* BtnExcel = nullptr;   // "EXCEL", Tag 1
    QCheckBox* chb_Tarih = nullptr;
    QLineEdit *Ed_Tarih1 = nullptr, *Ed_Tarih2 = nullptr;
    QCheckBox* chb_KartNo = nullptr;
    QLineEdit* ed_KartNo = nullptr;
    QCheckBox* chb_DRM = nullptr;
    CheckCombo* ccb_Drm = nullptr;
    QCheckBox* chb_Duzey = nullptr;
    CheckCombo* ccb_Duzey = nullptr;
    QCheckBox* chb_DevirEtkilesin = nullptr;
    CheckCombo* ccb_FiltreParaBirimi = nullptr;
    QComboBox* cb_DokumParaBirimi = nullptr;

    BilancoFiltresi filtre() const;
    void ed_KartNoPropertiesButtonClick();
    QString yerlesikSablon() const override;

protected:
    TFBilancoDialog(const BilancoTuru& tur, QWidget* parent);
    ~TFBilancoDialog() override;
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override { return QLatin1String(m_tur.bolum); }
    std::optional<RaporKitabi> kitap() const override;

private:
    const BilancoTuru& m_tur;
};

class TFBilanco : public TFBilancoDialog {
    Q_OBJECT
public:
    explicit TFBilanco(QWidget* parent = nullptr) : TFBilancoDialog(bilancoTuru(), parent) {}
};

class TFGelirTablosu : public TFBilancoDialog {
    Q_OBJECT
public:
    explicit TFGelirTablosu(QWidget* parent = nullptr) : TFBilancoDialog(gelirTablosuTuru(), parent) {}
};

} // namespace talvo
