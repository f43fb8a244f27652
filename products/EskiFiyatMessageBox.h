#pragma once
// The old-prices popup (TFMessageBox): the caller fills `mt` with earlier prices in the
// order to list them; a double click hands the row's price back through TDm::TFGBF and
// TDm::AraOk.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFMessageBox : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFMessageBox(QWidget* parent = nullptr);

    void ekle(const QVariant& tarih, double birimFiyat, const QString& paraBirimi, double miktar);
    void dbgTVCellDblClick(int row);

    MemTable* mt = nullptr;
    GridView* dbgTV = nullptr;

protected:
    void FormShow() override;
};

} // namespace talvo
