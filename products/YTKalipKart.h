#pragma once
// The washing-instruction template card: a code, a name, the kind, and one symbol per
// category picked by a double-click in six palettes.
#include "core/IleriBildirimler.h"
#include "shell/BaseHareket.h"

namespace talvo {

class BakimSimgeEtiketi;

class TFYTKalipKart : public TFBaseHareket {
    Q_OBJECT
    Q_PROPERTY(QString gCinsKod MEMBER gCinsKod)
public:
    explicit TFYTKalipKart(QWidget* parent = nullptr);

    QString gCinsKod;
    QComboBox* cbCinsKod = nullptr;
    QLineEdit *ed_KalipKod = nullptr, *ed_Unvan = nullptr;
    QTableWidget* paletler[6] = {};        // dbgTVYikama … dbgTVKuruTemizleme
    BakimSimgeEtiketi* etiketler[6] = {};  // lb_Yikama … lb_kurutemizleme
    BakimSimgeEtiketi* ed_Simge = nullptr;

    void BtnEkleClick() override;
    void BtnSilClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnCikisClick();
    // 0 "İlk", 1 "Son", 2 "Sonraki", 3 "Önceki".
    void Gez(int yon);
    void ed_KalipKodExit();
    void ed_KalipKodPropertiesButtonClick();
    // The double-click on a palette cell: choose the symbol, or clear the category when it
    // already shows it.
    void PaletCellDblClick(int kategori, int satir);

protected:
    void FormShow() override;

private:
    void simgeGuncelle();
    void paletleriDoldur();
    void etiketleriBosalt();
};

} // namespace talvo
