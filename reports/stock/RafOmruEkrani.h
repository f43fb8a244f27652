#pragma once
// The shelf-life report (155500): per model with a shelf life and per chosen depot how long
// its goods stay; the grid with the user's column visibility, its printout and workbook, and
// the detail window of a row by day and kind.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFRafOmruEkrani : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFRafOmruEkrani(QWidget* parent = nullptr);
    ~TFRafOmruEkrani() override;

    MemTable mt;
    QCheckBox* chb_DepoKod = nullptr;
    QLineEdit* EdtDepoNo = nullptr;
    QPushButton* BtnGoster = nullptr;
    QComboBox *cbGorunen = nullptr, *cbGorunmeyen = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;
    QPushButton* BtnExcel = nullptr;
    GridView* dbgTV = nullptr;

    void Yenile();
    void chb_DepoKodClick();
    void EdtDepoNoPropertiesButtonClick();
    // ">>>" (goster false) hides the column of cbGorunen, "<<<" shows the one of cbGorunmeyen.
    void sutunTasi(bool goster);
    void BtnYazdirClick();
    void BtnExcelClick();
    void dbgTVCellDblClick();
    // The column-visibility set-up of the show; false when its store failed.
    bool gorunurlukHazirla();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool m_duzenYuklendi = false;
};

// One row of the report by day and movement kind, without sale despatches and their returns.
class TFRafOmruDetay : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFRafOmruDetay(QWidget* parent = nullptr);
    QString DepoKod, ModelKod;
    MemTable mt;
    GridView* dbgDBTV = nullptr;

protected:
    void FormShow() override;
};

} // namespace talvo
