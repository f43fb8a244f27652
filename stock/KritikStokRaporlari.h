#pragma once
// "Kritik Stok Raporları": the stock of a target and a source warehouse against their
// critical levels, listed by a threshold option and printed through the template KritikStok.
// The main menus' critical-stock warning runs it without showing it.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFKritikStokRaporlari : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFKritikStokRaporlari(QWidget* parent = nullptr);

    QLineEdit *cb_HedefDepo = nullptr, *cb_KaynakDepo = nullptr;
    QComboBox* cb_Baraj = nullptr;
    QCheckBox *chbCins = nullptr, *chbDepoKod = nullptr, *chbModelKod = nullptr, *chbStokKod = nullptr,
              *chbPartiNo = nullptr, *chbBarkodNo = nullptr;
    CheckCombo* ccb_Cins = nullptr;
    QLineEdit *ed_DepoKod = nullptr, *ed_ModelKod = nullptr, *ed_StokKod = nullptr, *ed_PartiNo = nullptr,
              *ed_barkodno = nullptr;
    MemTable mt_AnaSorgu;

    void chbStokKodClick();
    void HedefDepoAra();
    void KaynakDepoAra();
    void ed_DepoKodPropertiesButtonClick();
    void ed_ModelKodPropertiesButtonClick();
    void ed_StokKodPropertiesButtonClick();
    void BtnYazdirClick();
    void BtnDuzenleClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void depoAra(QLineEdit* alan);
};

} // namespace talvo
