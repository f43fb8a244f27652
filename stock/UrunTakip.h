#pragma once
// "Ürün Takip": each model of a chosen basis from production order to sale, previewed
// through the template UrunTakip or written to a workbook.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFUrunTakip : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFUrunTakip(QWidget* parent = nullptr);
    ~TFUrunTakip() override;

    QCheckBox *chbTarih = nullptr, *chbCins = nullptr, *chbDepoKod = nullptr, *chbModelKod = nullptr,
              *chbStokKod = nullptr, *chbCariNo = nullptr, *chbPartiNo = nullptr, *chbBarkodNo = nullptr;
    QLineEdit *EdtTarih1 = nullptr, *EdtTarih2 = nullptr, *EdtDepoKod = nullptr, *EdtModelKod = nullptr,
              *EdtStokKod = nullptr, *EdtCariNo = nullptr, *EdtPartiNo = nullptr, *EdtBarkodNo = nullptr;
    CheckCombo* cbCins = nullptr;
    QList<QCheckBox*> chbOk;
    QList<CheckCombo*> CbOk;
    QComboBox* CbSecenek = nullptr;
    QPushButton* BtnExcel = nullptr;
    MemTable mt;

    void chbTarihClick();
    // 0: preview, 1: workbook
    void BtnYazdirClick(int tag);
    void BtnDuzenleClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool hazirla();
    QList<QCheckBox*> kutular() const;
    QList<QLineEdit*> metinler() const;
    QList<CheckCombo*> listeler() const;
};

} // namespace talvo
