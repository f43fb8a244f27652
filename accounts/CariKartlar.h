#pragma once
// "Cari Kartlar": account cards chosen by six filters and turned into a printed list, a
// workbook, labels or the quick view.
#include "accounts/CariKartlarService.h"
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

#include <functional>

namespace talvo {

class TFOnizleme;

class TFCariKartlar : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFCariKartlar(QWidget* parent = nullptr);
    ~TFCariKartlar() override;

    QCheckBox *cbCariNo = nullptr, *cbKartTip = nullptr, *cbIL = nullptr, *cbMt = nullptr, *cbUlke = nullptr,
              *chbTarih = nullptr;
    QLineEdit *EdtCariNo = nullptr, *EdtMt = nullptr, *EdtTarih1 = nullptr, *EdtTarih2 = nullptr;
    CheckCombo *chbKartTip = nullptr, *chbIL = nullptr, *chbUlke = nullptr;
    QComboBox* cbSiralama = nullptr;
    QPushButton *BtnExcel = nullptr, *BtnEtiket = nullptr, *BtnOnIzleme = nullptr;
    MemTable AnaSorgu;

    // How a prepared preview and the quick view are shown (tests look instead).
    static std::function<void(TFOnizleme&)>& onizleyici();
    static std::function<void(QDialog&)>& hizliGosterici();
    // CariKartListe.xlsx in the writable data folder.
    static QString excelDosyasi();

    void cbCariNoClick();
    void EdtCariNoPropertiesButtonClick();
    void EdtMtPropertiesButtonClick();
    void BtnYazdirClick(int tag);
    void BtnDuzenleClick();
    CariKartlarFiltre filtre() const;

private:
    bool secimAc();   // false: a message was shown
    void yazdir();
    void excel();
    void etiket();
    void onIzleme();
};

} // namespace talvo
