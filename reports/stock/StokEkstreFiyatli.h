#pragma once
// "Stok Ekstre Fiyatlı": the movement lines of the chosen filters with their unit price and
// amount converted into the print currency, a running quantity and a running amount, printed
// with the filter summary and the average unit price of the result.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "reports/stock/StokEkstreFiltreleri.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFStokEkstreFiyatli : public TFBaseRaporDialog, public StokEkstreFiltreleri {
    Q_OBJECT
public:
    explicit TFStokEkstreFiyatli(QWidget* parent = nullptr);
    ~TFStokEkstreFiyatli() override;

    MemTable mt_AnaSorgu;        // the last run, read by the template as "frxDBDataset1"
    QStringList STFiltre;        // the filter summary of the last run
    FiyatliEkstreSonucu sonuc;   // its totals and the lines without a rate
    QLabel* lbKurEksik = nullptr;

    // Fills mt_AnaSorgu; false after a message or a cancel.
    bool hazirla();
    void BtnYazdirClick();
    void BtnDuzenleClick();
    // The template filled with the last run's result.
    void raporuHazirla(report::Report& r) const;

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
