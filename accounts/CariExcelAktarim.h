#pragma once
// "Cari Excel Aktarım": new account cards of the menu's class from the workbook CariExcel
// beside the program.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFCariExcelAktarim : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFCariExcelAktarim(QWidget* parent = nullptr);

    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnKaydet = nullptr;
    QPushButton* BtnCikis = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt_CariKayit;
    QString Kebir;   // the class the menu set ("120" or "320")

    void BtnExcelClick();
    void ExcelImport();
    void BtnKaydetClick();

protected:
    void FormShow() override;
};

} // namespace talvo
