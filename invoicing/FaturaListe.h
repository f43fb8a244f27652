#pragma once
// "FATURA LISTE": the invoice list report. Six filters, each taking part while its box is
// ticked; the list goes to the preview or to one of two workbooks. The filters are kept per
// user in the report settings, section "FaturaListe".
#include "core/IleriBildirimler.h"
#include "invoicing/FaturaListeService.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFRFaturaListe : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFRFaturaListe(QWidget* parent = nullptr);

    QCheckBox *chtarih = nullptr, *chFaturaTip = nullptr, *ChModelKod = nullptr, *ChStokKod = nullptr,
              *ChCariNo = nullptr, *chBakiye = nullptr;
    QLineEdit *EdtTarih1 = nullptr, *EdtTarih2 = nullptr, *EdtModelKod = nullptr, *EdtStokKod = nullptr,
              *EdtCariNo = nullptr, *edtBakiye1 = nullptr;
    CheckCombo* ChbFaturaTip = nullptr;
    QComboBox *cbDokumPB = nullptr, *cbGruplama = nullptr, *cbDrm = nullptr;
    QPushButton* BtnExcel = nullptr;
    QMenu* PopupExcel = nullptr;
    QAction* Mikro1 = nullptr;
    MemTable mt;

    // Tag 0 preview, 1 the list workbook, 3 the voucher-layout workbook; others only fill mt.
    void BtnYazdirClick(int tag);
    void BtnDuzenleClick();
    void chtarihClick();
    void EdtCariNoPropertiesButtonClick();
    void EdtModelKodPropertiesButtonClick();
    void EdtStokKodPropertiesButtonClick();

    // The filters as the controls show them.
    FaturaListeFiltre filtre() const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool listele(const FaturaListeFiltre& f);
    void onizleAkarak(const FaturaListeFiltre& f);
};

} // namespace talvo
