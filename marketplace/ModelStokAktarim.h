#pragma once
// "Model/Stok Aktarım": model and stock cards from a workbook, read into a grid the user may
// correct, then saved under the chosen kind.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <functional>

namespace talvo {

class TFModelStokAktarim : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFModelStokAktarim(QWidget* parent = nullptr);

    QComboBox* CbCins = nullptr;
    QPushButton *BtnExcel = nullptr, *BtnKaydet = nullptr, *BtnCikis = nullptr, *cxButton1 = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt;

    // The workbook the file dialog gives; tests answer it instead.
    static inline std::function<QString()> OpenDialog1;

    void BtnExcelClick();
    void ExcelImport();
    void BtnKaydetClick();
    void cxButton1Click();

protected:
    void FormShow() override;
};

} // namespace talvo
