#pragma once
// TFCekDurum: the cheque status report, the cheques by where they are now in one of nine
// groupings with the group figures, in the print preview or ("EXCEL", or the print button
// with Tag 1 as the warnings panel runs it unshown) the workbook CekDurum.xlsx.
#include "reports/CekDurumService.h"
#include "reports/FinansRaporTaban.h"

namespace talvo {

class TFCekDurum : public TFFinansRaporDialog {
    Q_OBJECT
public:
    explicit TFCekDurum(QWidget* parent = nullptr);
    ~TFCekDurum() override;

    QPushButton* BtnExcel = nullptr;   // "EXCEL", Tag 1
    QCheckBox* cb_IslemTarihi = nullptr;
    QLineEdit *EdtIslemTarih1 = nullptr, *EdtIslemTarih2 = nullptr;
    QCheckBox* cb_AlindigiCari = nullptr;
    QLineEdit* EdtAlindigiCari = nullptr;
    QCheckBox* cb_vade = nullptr;
    QLineEdit *EdtVadeTarih1 = nullptr, *EdtVadeTarih2 = nullptr;
    QCheckBox* cb_Drm = nullptr;
    CheckCombo* chb_Drm = nullptr;
    QCheckBox* cb_SonDurum = nullptr;
    CheckCombo* chb_SonDurum = nullptr;
    QCheckBox* cb_SonDurumHesapNo = nullptr;
    QLineEdit* EdtSonDurum = nullptr;
    QCheckBox* cb_Banka = nullptr;
    QLineEdit* EdtBanka = nullptr;
    QCheckBox* cb_Sube = nullptr;
    QLineEdit* EdtSube = nullptr;
    QCheckBox* cb_Tutar = nullptr;
    QLineEdit *EdtTutar1 = nullptr, *EdtTutar2 = nullptr;
    CheckCombo* cb_FiltrePB = nullptr;
    QComboBox* cb_DokumPB = nullptr;
    QComboBox* cbGruplama = nullptr;
    CekDurumService::Toplam genel;

    // The filters as they stand; typed dates, amounts and refused accounts throw GirdiHatasi.
    CekDurumFiltresi filtre() const;
    void EdtAlindigiCariPropertiesButtonClick();
    void EdtSonDurumPropertiesButtonClick();
    void EdtBankaPropertiesButtonClick();
    void EdtSubePropertiesButtonClick();
    QString yerlesikSablon() const override;

protected:
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override { return QStringLiteral("CekDurum"); }
    std::optional<RaporKitabi> kitap() const override { return CekDurumService::kitap(mt); }
    void raporuHazirla(report::Report& r) override;
};

} // namespace talvo
