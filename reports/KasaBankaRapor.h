#pragma once
// TFKasaRapor and TFBankaRapor: the cash and bank document reports, one dialog over the
// member of reports/KasaBankaRaporService.h.
#include "reports/FinansRaporTaban.h"
#include "reports/KasaBankaRaporService.h"

namespace talvo {

class TFKasaBankaRapor : public TFFinansRaporDialog {
    Q_OBJECT
public:
    TFKasaBankaRapor(const KasaRaporTuru& tur, QWidget* parent);
    ~TFKasaBankaRapor() override;

    QCheckBox* cb_Tarih = nullptr;
    QLineEdit* EdtTarih1 = nullptr;
    QLineEdit* EdtTarih2 = nullptr;
    QCheckBox* cb_KasaNo = nullptr;
    QLineEdit* EdtKasaNo = nullptr;
    QCheckBox* cb_HesapNo = nullptr;
    QLineEdit* EdtHesapNo = nullptr;
    QCheckBox* cb_DRM = nullptr;
    CheckCombo* chb_Drm = nullptr;
    QCheckBox* cb_Tip = nullptr;
    QComboBox* chb_Tip = nullptr;       // "Tahsil", "Tediye"
    CheckCombo* cb_FiltrePB = nullptr;
    QComboBox* cb_DokumPB = nullptr;    // "Hepsi", "TL", "USD", "EUR", "GBP"

    const KasaRaporTuru& tur() const { return m_tur; }
    // The filters as they stand; typed dates checked (GirdiHatasi).
    KasaRaporFiltre filtre() const;
    void EdtKasaNoPropertiesButtonClick();
    void EdtHesapNoPropertiesButtonClick();
    // The default layout of the template.
    QString yerlesikSablon() const override;

protected:
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override { return QString::fromLatin1(m_tur.bolum); }

private:
    const KasaRaporTuru& m_tur;
};

class TFKasaRapor : public TFKasaBankaRapor {
    Q_OBJECT
public:
    explicit TFKasaRapor(QWidget* parent = nullptr) : TFKasaBankaRapor(kasaRaporu(), parent) {}
};

class TFBankaRapor : public TFKasaBankaRapor {
    Q_OBJECT
public:
    explicit TFBankaRapor(QWidget* parent = nullptr) : TFKasaBankaRapor(bankaRaporu(), parent) {}
};

} // namespace talvo
