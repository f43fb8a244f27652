#pragma once
// "STOK EKSTRE": the movement lines of the chosen filters with a running quantity, by date or
// grouped by model or stock code, printed through the grouping's template.
#include "platform/MemTable.h"
#include "reports/stock/StokEkstreFiltreleri.h"
#include "shell/RaporDialog.h"

namespace talvo {

class RadioGroup;

class TFrmStokEkstre : public TFrmMizanRapor, public StokEkstreFiltreleri {
    Q_OBJECT
public:
    explicit TFrmStokEkstre(QWidget* parent = nullptr);
    ~TFrmStokEkstre() override;

    RadioGroup* GrupSecenek = nullptr;   // "Grupsuz", "ModelKod", "StokKod"
    MemTable mt;                         // the last run, read by the template as "frxDBDataset1"

    EkstreGrubu grup() const;
    // Fills mt; false after a message or a cancel.
    bool hazirla();
    void BtnYazdirClick();
    void BtnDuzenleClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
