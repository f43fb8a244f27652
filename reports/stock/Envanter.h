#pragma once
// The inventory valuation screen: per model the carry-over, the receipts at the model's unit
// cost, the net despatches, the remainder and the balancing difference (EnvanterService), as
// a report through Rapor/Envanter or as the workbook Envanter.xlsx.
#include "core/IleriBildirimler.h"
#include "reports/FinansRaporTaban.h"
#include "reports/stock/EnvanterService.h"

namespace talvo {

class TFEnvanter : public TFFinansRaporDialog {
    Q_OBJECT
public:
    explicit TFEnvanter(QWidget* parent = nullptr);
    ~TFEnvanter() override;

    QCheckBox *chbTarih = nullptr, *chbCins = nullptr, *chbDepoKod = nullptr, *chbModelKod = nullptr,
              *chbStokKod = nullptr, *chbCariNo = nullptr, *chbPartiNo = nullptr, *chbBarkodNo = nullptr;
    QLineEdit *EdtTarih1 = nullptr, *EdtTarih2 = nullptr;
    CheckCombo* cbCins = nullptr;
    QLineEdit *EdtDepoKod = nullptr, *EdtModelKod = nullptr, *EdtStokKod = nullptr, *EdtCariNo = nullptr,
              *EdtPartiNo = nullptr, *EdtBarkodNo = nullptr;
    QCheckBox* chbOk[5] = {};
    CheckCombo* CbOk[5] = {};
    QPushButton* BtnExcel = nullptr;

    // The filters as the controls show them.
    EnvanterSecimi secim() const;

protected:
    void FormShow() override;
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override { return QStringLiteral("Envanter"); }
    QString yerlesikSablon() const override;
    std::optional<RaporKitabi> kitap() const override;
};

// The sheet of the inventory valuation: "ENVANTER" in D1, the eleven headers in row 3, one
// row per model from row 4, the bold row after them.
RaporKitabi envanterKitabi(const MemTable& mt);

} // namespace talvo
