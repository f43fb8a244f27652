#pragma once
// The model stock list (154500): model or stock cards with purchase, sale and cost prices,
// picture and codes; printed as a picture catalogue, written as a workbook or as the product
// file of the e-commerce platform. Filters are kept in Rapor<user>.ini ("ModelStokListe").
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "platform/MemTable.h"
#include "reports/stock/ModelStokListeService.h"
#include "reports/stock/StokFiltreKutulari.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFModelStokListe : public TFBaseRaporDialog, public StokOzellikKutulari {
    Q_OBJECT
public:
    explicit TFModelStokListe(QWidget* parent = nullptr);
    ~TFModelStokListe() override;

    MemTable mt;
    KurEksigi kurEksigi;
    QLabel* lbKurEksik = nullptr;
    QCheckBox *chbCins = nullptr, *chbModelKod = nullptr, *chbStokKod = nullptr, *chbFiyatListe = nullptr,
              *chbBarkodNo = nullptr;
    CheckCombo* cbCins = nullptr;
    QLineEdit *EdtModelKod = nullptr, *EdtStokKod = nullptr, *EdtListeNo = nullptr, *EdtBarkodNo = nullptr;
    QComboBox *cbGruplama = nullptr, *chbMaliyetPB = nullptr;
    QPushButton *BtnExcel = nullptr, *BtnXml = nullptr;

    // Enables every filter control from its check box.
    void chbModelKodClick();
    void EdtPropertiesButtonClick(QLineEdit* edit);
    ModelStokSecimi secim() const;
    // Builds the result, then the output of the button's Tag (0 preview, 1 workbook, 2 product file).
    void BtnYazdirClick(QAbstractButton* dugme);
    void BtnDuzenleClick();
    // The default catalogue while Rapor/ModelStokListe.trp does not exist.
    static QString yerlesikSablon();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void yazdir();
    void kitap();
    void xml();
};

} // namespace talvo
