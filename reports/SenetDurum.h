#pragma once
// TFSenetDurum: the note status report, the current notes grouped on their current account
// with the amounts also in the report currency at today's rates; preview only.
#include "reports/FinansRaporTaban.h"
#include "reports/SenetDurumService.h"

namespace talvo {

class TFSenetDurum : public TFFinansRaporDialog {
    Q_OBJECT
public:
    explicit TFSenetDurum(QWidget* parent = nullptr);
    ~TFSenetDurum() override;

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
    QCheckBox* cb_Tutar = nullptr;
    QLineEdit *EdtTutar1 = nullptr, *EdtTutar2 = nullptr;
    CheckCombo* cb_FiltrePB = nullptr;
    QComboBox* cb_DokumPB = nullptr;
    SenetDurumService::Toplam genel;

    SenetDurumFiltresi filtre() const;
    QString yerlesikSablon() const override;

protected:
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override { return QStringLiteral("SenetDurum"); }
    void raporuHazirla(report::Report& r) override;
};

} // namespace talvo
