#pragma once
// "Özel Fatura Ekranı": the invoices of a date range by kind, line currency and VAT rate,
// with sums in the footer and the group rows; a double click opens the general invoice.
#include "core/IleriBildirimler.h"
#include "invoicing/OzelFaturaEkraniService.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/TarihSecimi.h"

namespace talvo {

class TFOzelFaturaEkrani : public TFBaseForm, public DonemKutulari {
    Q_OBJECT
public:
    explicit TFOzelFaturaEkrani(QWidget* parent = nullptr);
    ~TFOzelFaturaEkrani() override;

    static QString formAdi() { return QStringLiteral("FOzelFaturaEkrani"); }

    CheckCombo *chb_tip = nullptr, *cb_FiltrePB = nullptr, *cbDrm = nullptr;
    QCheckBox *cb_Bakiye = nullptr, *chbStokKod = nullptr;
    QLineEdit *edtBakiye1 = nullptr, *EdtBakiye2 = nullptr, *EdtStokKod = nullptr;
    QPushButton *BtnYazdir = nullptr, *BtnDokum = nullptr, *BtnExcel = nullptr, *BtnDuzenle = nullptr,
                *BtnCikis = nullptr;
    QComboBox *cbGorunen = nullptr, *cbGorunmeyen = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt;

    void cb_tarihClick();
    void chb_tipPropertiesChange();
    void cb_BakiyeClick();
    void chbStokKodClick();
    void EdtStokKodPropertiesButtonClick();
    void BtnYazdirClick();   // "GÖSTER"
    void cxButton1Click() { sutunTasi(false); }
    void cxButton2Click() { sutunTasi(true); }
    void dbgTVCellDblClick(int row);
    void BtnDokumClick();
    void BtnExcelClick();

    OzelFaturaFiltre filtre() const;

protected:
    void FormShow() override;

private:
    void sutunTasi(bool goster);
};

} // namespace talvo
