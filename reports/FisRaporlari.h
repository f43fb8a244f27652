#pragma once
// TFFisEkstre and TFFisMizan: the voucher statement and trial balance dialogs over one filter
// panel; the rows, templates and sheets are reports/FisRaporService.h's. Both take the
// position screens' presets (FisRaporuArayuz) and run unshown.
#include "reports/FinansRaporTaban.h"
#include "reports/FisRaporService.h"

namespace talvo {

class TFFisRaporDialog : public TFFinansRaporDialog, public FisRaporuArayuz {
    Q_OBJECT
public:
    QPushButton* BtnExcel = nullptr;    // "EXCEL", Tag 1
    QCheckBox* cb_Tarih = nullptr;
    QLineEdit* EdtTarih1 = nullptr;
    QLineEdit* EdtTarih2 = nullptr;
    QCheckBox* cb_HesapNo = nullptr;
    QLineEdit* EdtHesapNo = nullptr;
    QCheckBox* cb_DRM = nullptr;
    CheckCombo* chb_Drm = nullptr;      // "Hepsi", "1", "2", "3"
    CheckCombo* cb_FiltrePB = nullptr;  // "Hepsi" ticks every currency
    QComboBox* cb_DokumPB = nullptr;    // "Hepsi", "TL", "USD", "EUR", "GBP"

    // The filters as they stand; ticked dates checked (GirdiHatasi).
    virtual FisRaporFiltresi filtre() const;
    void EdtHesapNoPropertiesButtonClick();
    void onAyarla(const FisRaporuAyari& a) override;
    void yazdir() override { BtnYazdirClick(0); }

protected:
    TFFisRaporDialog(const char* bolum, const char* formAdi, const char* baslik, int formNo,
                     const QStringList& basliklar, QWidget* parent);
    ~TFFisRaporDialog() override;
    FisRaporService servis() const { return FisRaporService(*Dm); }
    QString sablonAdi() const override { return m_bolum; }

private:
    QString m_bolum, m_sinif;
};

class TFFisEkstre : public TFFisRaporDialog {
    Q_OBJECT
public:
    explicit TFFisEkstre(QWidget* parent = nullptr);

    QCheckBox* cb_Devir = nullptr;      // "Devir Tutarları Toplamı Etkilesin"

    FisRaporFiltresi filtre() const override;
    QString yerlesikSablon() const override;

protected:
    bool topla(const std::function<bool(int)>& devam) override;
    std::optional<RaporKitabi> kitap() const override { return FisRaporService::ekstreKitabi(mt); }
};

class TFFisMizan : public TFFisRaporDialog {
    Q_OBJECT
public:
    explicit TFFisMizan(QWidget* parent = nullptr);

    QCheckBox* chbDuzey = nullptr;      // "Düzey"
    CheckCombo* cbDuzey = nullptr;      // "1".."5"
    QCheckBox* chbDevir = nullptr;      // "Devir Tutarı Bakiyeyi Etkilesin"
    QCheckBox* chbSifir = nullptr;      // "Sıfır Bakiyeler Dökülmesin"
    QComboBox* cbSiralama = nullptr;    // "HesapNo", "HesapUnvan", "DParaBirimi"
    MemTable toplamlar;                 // per currency over the top-most accounts ("frxDBDataset2")

    FisRaporFiltresi filtre() const override;
    void onAyarla(const FisRaporuAyari& a) override;
    QString yerlesikSablon() const override;

protected:
    bool topla(const std::function<bool(int)>& devam) override;
    std::optional<RaporKitabi> kitap() const override { return FisRaporService::mizanKitabi(mt); }
    void raporuHazirla(report::Report& r) override;
};

} // namespace talvo
