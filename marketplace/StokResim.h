#pragma once
// "Stok Resimleri": six marketplace pictures for each colour of one model, recorded and
// sent to the company's web host.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <functional>

namespace talvo {

class TFStokResim : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString ModelKod MEMBER ModelKod)
public:
    explicit TFStokResim(QWidget* parent = nullptr);

    QString ModelKod;   // set by the opener
    GridView* dbgTV = nullptr;
    QPushButton* BtnYukle = nullptr;
    MemTable mt;

    // The picture the file dialog gives; tests answer it instead.
    static inline std::function<QString()> opd;

    // The ellipsis of slot n (1..6) on the current row: F4 or a double click on the cell.
    void ResimPropertiesButtonClick(int n);
    void BtnYukleClick();

protected:
    void FormShow() override;
};

} // namespace talvo
