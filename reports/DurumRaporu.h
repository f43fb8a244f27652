#pragma once
// The filter panel both status reports share, in the cheque screen's order: İŞLEM TARİHİ,
// GELDİĞİ HESAP NO, VADE, DRM, SON DURUM, SON DURUM HESAP NO, (cheques: BANKA, ŞUBE), TUTAR,
// the filter currencies and the report currency. Each box enables exactly its own editors.
#include "reports/FinansRaporTaban.h"
#include "reports/SenetDurumService.h"

namespace talvo {

class TFDurumRaporu : public TFFinansRaporDialog {
    Q_OBJECT
public:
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
    QCheckBox* cb_Banka = nullptr;   // cheques only
    QLineEdit* EdtBanka = nullptr;
    QCheckBox* cb_Sube = nullptr;
    QLineEdit* EdtSube = nullptr;
    QCheckBox* cb_Tutar = nullptr;
    QLineEdit *EdtTutar1 = nullptr, *EdtTutar2 = nullptr;
    CheckCombo* cb_FiltrePB = nullptr;
    QComboBox* cb_DokumPB = nullptr;

protected:
    TFDurumRaporu(const QString& bolum, bool cek, const QStringList& yerler, QWidget* parent);
    // The shared filters as they stand; typed dates and amounts throw GirdiHatasi.
    void filtreyiOku(SenetDurumFiltresi& f) const;
};

} // namespace talvo
