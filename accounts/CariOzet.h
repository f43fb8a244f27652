#pragma once
// "Cari Özet": one account's debit, credit and average maturity per origin kind in a display
// currency; a double-click prints the rows behind a line.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

#include <functional>

namespace talvo {

class TFOnizleme;

class TFCariOzet : public TFBaseRaporDialog {
    Q_OBJECT
    Q_PROPERTY(QString pCariNo MEMBER pCariNo)
    Q_PROPERTY(QString pPB MEMBER pPB)
public:
    explicit TFCariOzet(QWidget* parent = nullptr);

    QString pCariNo, pPB;
    MemTable mt, mtDetay;
    GridView* dbgTV = nullptr;

    // How the detail report's preview is shown (tests look at the report instead).
    static std::function<void(TFOnizleme&)>& onizleyici();

    void BtnYazdirClick();
    void BtnDuzenleClick();
    void dbgTVCellDblClick(int row);

protected:
    void FormShow() override;
};

} // namespace talvo
