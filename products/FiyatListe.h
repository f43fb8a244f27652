#pragma once
// "Fiyat Listesi": per stock code or model the cost and the highest prices over the lists
// the user may see, previewed through our template Rapor/FiyatListe or written to a workbook.
#include "products/FiyatListeService.h"
#include "shell/RaporDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <memory>

namespace talvo {

class FiyatListeFiltrePaneli;

class TFFiyatListe : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFFiyatListe(QWidget* parent = nullptr);

    // Builds the rows of `mt` from the filters (with a progress bar that can stop it).
    void satirlariOlustur();
    void BtnYazdirClick();
    void BtnDuzenleClick();
    void BtnExcelClick();
    static QString excelYolu();
    // The form's own layout, used when the template file is missing.
    static QString kendiYerlesimi();

    FiyatListeFiltrePaneli* filtre = nullptr;
    QCheckBox* cb_sifir = nullptr;
    QComboBox* cbGruplama = nullptr;
    QPushButton* BtnExcel = nullptr;
    MemTable mt;
    QDate bugun;

protected:
    void FormShow() override;
    void FormClose() override;
};

// A progress dialog with cancel for the long reads of the price screens.
FiyatIlerleme fiyatIlerlemesi(QWidget* parent, const QString& metin, std::unique_ptr<QObject>& tutucu);

} // namespace talvo
