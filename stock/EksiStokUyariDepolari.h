#pragma once
// The negative-stock warning warehouses: the warehouse codes not on the list in a
// drop-down, the list in a list box, add and remove between them, save as a whole.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFEksiStokUyariDepolari : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFEksiStokUyariDepolari(QWidget* parent = nullptr);

    QComboBox* cbDepolar = nullptr;           // "DEPOLAR"
    QListWidget* lbUyariDepolari = nullptr;
    QToolButton* BtnEkle = nullptr;           // beside the drop-down
    QToolButton* BtnCikar = nullptr;          // under the list box

    void BtnEkleClick();
    void BtnCikarClick();
    // Saves the list; a failure says "İşlem başarısız." and leaves the table as it was.
    void BtnYazdirClick();

protected:
    void FormShow() override;
};

} // namespace talvo
