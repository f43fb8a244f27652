#pragma once
// TFFinansAnaliz: per store, turnover against collections in one output currency, as a grid
// and as a bar chart; runs at opening and on every change of the output currency.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

class QBarSeries;
class QChartView;

namespace talvo {

class TFFinansAnaliz : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFFinansAnaliz(QWidget* parent = nullptr);
    ~TFFinansAnaliz() override;

    QComboBox* chbMagazaKod = nullptr;
    QCheckBox* chbTarih = nullptr;
    QLineEdit* EdtTarih1 = nullptr;
    QLineEdit* EdtTarih2 = nullptr;
    QComboBox* cb_DokumPB = nullptr;
    QPushButton* BtnGoster = nullptr;
    GridView* dbgTV = nullptr;
    QChartView* cht1 = nullptr;
    QLabel* lbKurEksik = nullptr;
    MemTable mt;
    KurEksigi kurEksigi;

    void chbTarihClick();
    void BtnGosterClick();
    // The six bar series of the rows: absolute values, one bar per store.
    QBarSeries* seriler() const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void grafik();
};

} // namespace talvo
