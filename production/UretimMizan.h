#pragma once
// "URETIM MIZAN": the production trial balance. The shared filter panel, the grouping, the
// model breakdown and the waste choice; "Yazdır" shows the report in the preview with its
// PDF, spreadsheet, web page and XML outputs. The rows are UretimMizanService's.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TUretimRaporFiltresi;

class TFrmUretimMizan : public TFrmMizanRapor {
    Q_OBJECT
public:
    explicit TFrmUretimMizan(QWidget* parent = nullptr);
    ~TFrmUretimMizan() override;

    TUretimRaporFiltresi* Filtre = nullptr;
    QComboBox *cb_Grup1 = nullptr, *cb_Siralama1 = nullptr, *cbTip = nullptr;
    QCheckBox *chb_Detay = nullptr, *chbFire = nullptr;
    MemTable* mt1 = nullptr;

    void BtnYazdirClick();
    void BtnDuzenleClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
