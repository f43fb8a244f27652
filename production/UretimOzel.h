#pragma once
// "URETIM OZEL": the production overview. Filters, "Yenile", the grid of open work with its
// per-currency amount sums, the column chooser, the workbook export and the doors to the
// documents behind a row. The result is UretimOzelService's.
#include "production/UretimOzelService.h"
#include "shell/RaporDialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace talvo {

class CheckCombo;
class GridView;
class MemTable;

class TFUretimOzel : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFUretimOzel(QWidget* parent = nullptr);
    ~TFUretimOzel() override;

    QCheckBox *chtarih = nullptr, *chbPlanTarih = nullptr, *ChCins = nullptr, *ChIstasyon = nullptr,
              *ChFasoncu = nullptr, *ChModelKod = nullptr, *ChStokKod = nullptr, *chbModelBazli = nullptr,
              *chb_DegerAlanlari = nullptr, *ChbTema = nullptr, *ChbSezon = nullptr, *Chbkategori = nullptr;
    QCheckBox* chbOk[5] = {};
    QLineEdit *DTarih1 = nullptr, *Dtarih2 = nullptr, *EdtPlan1 = nullptr, *EdtPlan2 = nullptr, *EdtCins = nullptr,
              *EdtFasoncu = nullptr, *EdtModelKod = nullptr, *EdtStokKod = nullptr;
    CheckCombo* CIstasyonKod = nullptr;
    CheckCombo* CbOk[5] = {};
    CheckCombo *CbTema = nullptr, *CbSezon = nullptr, *CbKategori = nullptr;
    QPushButton *BtnYenile = nullptr, *btn1 = nullptr, *BtnClose = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr;
    QComboBox *cbGorunen = nullptr, *cbGorunmeyen = nullptr;
    GridView* dbgTW = nullptr;
    MemTable* mt = nullptr;
    bool yenilendi = false;

    void chtarihClick();
    // The filters as typed values; nullopt after a message when a date is not valid.
    std::optional<UretimOzelFiltresi> filtre();
    void BtnYenileClick();
    void DegerAlanlari();
    // The workbook "UretimOzel.xlsx" in the data folder; empty when there is nothing to export.
    QString btn1Click();
    // "Kartlar": the production order or the station movement behind the current row.
    void UretimEmriAc();
    void IstasyonAc();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
