#pragma once
// "İstasyon Takip": the production orders of the chosen filters through the first six stations
// of their route, to the receipt and its realised cost; printed through the preview or written
// to the workbook IstasyonTakip.xlsx. The lines are IstasyonTakipService's.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TUretimRaporFiltresi;

class TFIstasyonTakip : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFIstasyonTakip(QWidget* parent = nullptr);
    ~TFIstasyonTakip() override;

    TUretimRaporFiltresi* Filtre = nullptr;
    QComboBox* cbSiralama1 = nullptr;
    QPushButton* BtnExcel = nullptr;
    MemTable* mt = nullptr;

    // "Yazdır" (tag 0) and "Excel" (tag 2): the lines, then the preview or the workbook.
    void BtnYazdirClick(int tag);
    void BtnDuzenleClick();
    // The template of the order choice: the subcontractor one for "Fsn2Unvan".
    QString sablon() const;
    // writable data folder + "IstasyonTakip.xlsx"
    static QString excelYolu();

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
