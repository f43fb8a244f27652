#pragma once
// TFKarlilikMizan: the profitability trial balance screen. Its filters, each enabled by its
// box, the grouping and cost choices, kept in Rapor<user>.ini under "KarlılıkMizan"; one
// handler for the report, the pie and the workbook by the Tag of the button pressed. The rows
// are KarlilikMizanService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/sales/KarlilikMizanService.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class FiltreAlanlari;
namespace report {
class Report;
}

class TFKarlilikMizan : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFKarlilikMizan(QWidget* parent = nullptr);
    ~TFKarlilikMizan() override;

    QStringList STFiltre;     // the filter summary of the last run
    MemTable mt_AnaSorgu;     // the last run's rows, the report's "frxDBDataset1"
    bool grupHeader2 = false; // the last run's second level
    QLabel* lbKurEksik = nullptr;

    QCheckBox* chb_Tarih = nullptr;
    QLineEdit *Ed_Tarih1 = nullptr, *Ed_Tarih2 = nullptr;
    QCheckBox* chb_Cins = nullptr;
    CheckCombo* ccb_Cins = nullptr;
    QCheckBox *chb_DepoKod = nullptr, *chb_ModelKod = nullptr, *chb_CariNo = nullptr, *chbMt = nullptr,
              *ChbMagaza = nullptr;
    QLineEdit *Ed_DepoKod = nullptr, *Ed_ModelKod = nullptr, *Ed_CariNo = nullptr, *EdtMt = nullptr,
              *EdtMagaza = nullptr;
    QCheckBox* chbOk[5] = {};
    CheckCombo* CbOk[5] = {};
    QCheckBox *ChbTema = nullptr, *ChbSezon = nullptr, *Chbkategori = nullptr;
    CheckCombo *CbTema = nullptr, *CbSezon = nullptr, *CbKategori = nullptr;

    QComboBox *cb_Grup1 = nullptr, *cb_Grup2 = nullptr, *cb_Grup3 = nullptr, *cbSiralama1 = nullptr;
    CheckCombo* ccb_FiltreParaBirimi = nullptr;
    QComboBox *cb_DokumParaBirimi = nullptr, *cb_Maliyet = nullptr;
    QPushButton *cxButton1 = nullptr, *BtnExcel = nullptr;

    // Every editor enabled exactly when its box is ticked.
    void chb_DepoKodClick();
    // The list pick of a filter edit.
    void EdtPropertiesButtonClick(QLineEdit* edit);
    // The three outputs by the button's Tag.
    void BtnYazdirClick(int tag);
    void BtnDuzenleClick();
    KarlilikMizanSecimi secim() const;
    // The report of the last run: dataset, memo, bands, per-unit totals.
    void raporuHazirla(report::Report& r) const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<FiltreAlanlari> m_filtreler;
};

} // namespace talvo
