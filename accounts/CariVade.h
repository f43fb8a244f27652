#pragma once
// "Cari Vade": balances per account, currency and dimension in one report currency, with
// each account's cheques not yet due; the filters are kept per user.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

#include <functional>

namespace talvo {

class TFOnizleme;
struct CariVadeFiltre;

class TFCariVade : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFCariVade(QWidget* parent = nullptr);

    QCheckBox* chb_CariNo = nullptr;
    QLineEdit* Ed_CariNo = nullptr;
    QCheckBox* chb_KartTip = nullptr;
    QLineEdit* Ed_KartTip = nullptr;
    QCheckBox* chb_Drm = nullptr;
    CheckCombo* ccb_Drm = nullptr;
    QCheckBox* chb_MS = nullptr;
    CheckCombo* ccb_Ms = nullptr;
    QCheckBox* chb_Karsiliksiz = nullptr;
    CheckCombo* ccb_Karsiliksiz = nullptr;
    CheckCombo* ccb_FiltreParaBirimi = nullptr;
    QComboBox* cb_DokumParaBirimi = nullptr;
    QComboBox* cb_Siralama = nullptr;
    MemTable mt_AnaSorgu1;

    // How the preview is shown (tests look at the report instead).
    static std::function<void(TFOnizleme&)>& onizleyici();

    void BtnYazdirClick();
    void BtnDuzenleClick();
    void chb_CariNoClick();
    void Ed_CariNoPropertiesButtonClick();
    void Ed_KartTipPropertiesButtonClick();
    // The filters as the controls stand.
    CariVadeFiltre filtre() const;
    // Builds mt_AnaSorgu1 with a progress window; false when cancelled.
    bool satirlariKur();
    // Rapor<user>.ini in the data folder.
    static QString ayarDosyasi();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void ayarlariOku();
    void ayarlariYaz();
    void paraBirimleriniDoldur();
};

} // namespace talvo
