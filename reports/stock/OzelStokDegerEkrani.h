#pragma once
// The stock value screen: one warehouse's stock per card or model valued at cost and at sale
// price (StokDegerService), the average unit cost of the list, the grid's printout, the
// workbook StokDeger.xlsx and the user's visible columns (grid_visible).
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "core/KurEksigi.h"
#include "reports/stock/StokDegerService.h"
#include "shell/RaporDialog.h"

namespace talvo {

namespace report {
class XlsxKitap;
}

class TFOzelStokDegerEkrani : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFOzelStokDegerEkrani(QWidget* parent = nullptr);
    ~TFOzelStokDegerEkrani() override;

    QLineEdit* EdtDepoNo = nullptr;
    QComboBox* chb_secenek = nullptr;
    QComboBox* cb_DokumPB = nullptr;
    QCheckBox* ChbModelBazli = nullptr;
    QCheckBox* chbOk[5] = {};
    CheckCombo* CbOk[5] = {};
    QLineEdit* EdtOrtMaliyet = nullptr;
    QComboBox *cbGorunen = nullptr, *cbGorunmeyen = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr, *BtnExcel = nullptr;
    QLabel* lbKurEksik = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt;
    KurEksigi kurEksigi;

    // "Göster": the list under a progress window the user may cancel (then nothing shows).
    void BtnYazdirClick();
    void BtnDuzenleClick();
    void BtnExcelClick();
    void chbOk1Click();
    void EdtDepoNoPropertiesButtonClick();
    void cxButton1Click();
    void cxButton2Click();
    StokDegerSecimi secim() const;

protected:
    void FormShow() override;
};

// The sheet: "Stok Değer" in I1, the twelve headers in row 3, rows from row 4, one empty row,
// then "Toplam" with the total quantity, value ÷ quantity and the value.
report::XlsxKitap stokDegerKitabi(const MemTable& mt, bool modelBazli);

} // namespace talvo
