#pragma once
// TFMuhasebeRaporlar: the accounting reports in one grid (Ba, Bs, VAT, balance sheet, income
// statement) over reports/MuhasebeRaporService.h; the output currency and the grid layout are
// kept, the workbook is named after the kind of the last run.
#include "core/IleriBildirimler.h"
#include "reports/FinansRaporTaban.h"
#include "reports/MuhasebeRaporService.h"

namespace talvo {

class TFMuhasebeRaporlar : public TFFinansIzgaraEkrani {
    Q_OBJECT
public:
    explicit TFMuhasebeRaporlar(QWidget* parent = nullptr);
    ~TFMuhasebeRaporlar() override;

    QCheckBox* cb_HesapNo = nullptr;
    QLineEdit* EdtHesapNo = nullptr;
    QCheckBox* cb_DRM = nullptr;
    CheckCombo* chb_Drm = nullptr;
    QRadioButton *RbBa = nullptr, *RbBs = nullptr, *RbKdv = nullptr, *RbBilanco = nullptr, *RbGelirTablosu = nullptr;
    QLabel* LbFirma = nullptr;
    QString RaporAdi = QStringLiteral("Ba");   // the kind of the last click
    // the grid's popup: the Ba/Bs forms and reconciliation letters
    QMenu* pmGrid = nullptr;
    QAction *BaFormu1 = nullptr, *BaMutabakt1 = nullptr, *BsFormu1 = nullptr, *BsMutabakat1 = nullptr;
    void BaFormu1Click() { babsBelgesi(true, false); }
    void BaMutabakt1Click() { babsBelgesi(true, true); }
    void BsFormu1Click() { babsBelgesi(false, false); }
    void BsMutabakat1Click() { babsBelgesi(false, true); }

    MuhasebeFiltresi filtre() const;
    void EdtHesapNoPropertiesButtonClick();
    // "OCAK" .. "ARALIK"; empty for anything else.
    static QString AyBul(int ay);

protected:
    void FormShow() override;
    void goster() override;
    std::optional<RaporKitabi> kitap() const override;
    QString kitapAdi() const override { return m_sonRapor ? muhasebeRaporAdi(*m_sonRapor) : RaporAdi; }

private:
    MuhasebeRaporu tur() const;
    // The form (every listed row) or the letter (the current row) of Ba or Bs: only over a
    // listed Ba or Bs list of that kind with rows; the preview, then the mail step.
    void babsBelgesi(bool ba, bool mutabakat);
    std::optional<MuhasebeRaporu> m_sonRapor;
    QDate m_ilk, m_son;
};

} // namespace talvo
