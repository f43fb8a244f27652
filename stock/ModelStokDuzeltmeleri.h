#pragma once
// "Model/Stok Duzeltmeleri": model or stock cards listed by kinds, model codes and special
// codes or from a sheet, edited in a grid, written back or deleted in bulk.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <functional>

namespace talvo {

class TFModelStokDuzeltmeleri : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFModelStokDuzeltmeleri(QWidget* parent = nullptr);

    QComboBox* cbSecenek = nullptr;
    CheckCombo* cbCins = nullptr;
    QRadioButton *rbModelKod = nullptr, *rbExcel = nullptr;
    QLineEdit *EdtModelKod = nullptr, *EdtExcel = nullptr;
    QList<QCheckBox*> chbOk;
    QList<CheckCombo*> CbOk;
    QPushButton *BtnGoster = nullptr, *BtnDuzenle = nullptr, *BtnSil = nullptr, *BtnCikis = nullptr;
    GridView* dbg = nullptr;
    QMenu* pmResim = nullptr;
    MemTable mt;

    // The file dialog; tests answer it.
    static inline std::function<QString()> dosyaSec;

    void rbClick();
    void chbOk1Click();
    void EdtModelKodPropertiesButtonClick();
    void EdtExcelPropertiesButtonClick();
    void ExcelImport();
    void BtnGosterClick();
    void BtnDuzenleClick();
    void BtnSilClick();
    void ResmiGster1Click();

protected:
    void FormShow() override;

private:
    bool stok() const;
};

} // namespace talvo
