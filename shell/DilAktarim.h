#pragma once
// "Dil Aktarım": the caption translations replaced from an Excel sheet (columns A-D:
// word, Turkish, English, French; every row from row 1 is data).
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <functional>

namespace talvo {

class TFDilAktarim : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFDilAktarim(QWidget* parent = nullptr);

    QLineEdit* EdtExcel = nullptr;
    QToolButton* EdtExcelButton = nullptr;
    QPushButton *BtnGoster = nullptr, *BtnIptal = nullptr, *BtnKaydet = nullptr, *BtnCikis = nullptr;
    QProgressBar* pgBar = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    void EdtExcelPropertiesButtonClick();
    void BtnGosterClick();
    void BtnKaydetClick();
    // Reads the sheet into mt with progress; a cancel empties it.
    void ExcelImport();

    // The open-file dialog; tests set their own.
    static inline std::function<QString()> chooseFile;
    // Called after each row is shown (tests press cancel from here).
    std::function<void(int row)> onRowRead;

private:
    bool m_cancel = false;
    bool m_reading = false;
};

} // namespace talvo
