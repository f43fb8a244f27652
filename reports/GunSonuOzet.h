#pragma once
// TFGunSonuOzet ("Gün Sonu Özet"): one end-of-day period in at most eight lines (sales,
// returns, cash receipts, payments, transfers, card, cheque, bank transfer) per currency and
// in TL, over the texts the end-of-day screen hands over.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

#include <functional>

namespace talvo {

class TFGunSonuOzet : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFGunSonuOzet(QWidget* parent = nullptr);
    ~TFGunSonuOzet() override;

    // set by the opener; empty: not passed
    QString tarih1, tarih2, depokod, kasa, kk, cek, banka;

    GridView* dbgTV = nullptr;
    MemTable mt;   // Id, Unvan, TL, USD, EUR, GBP, DTL
    QLabel* lbKurEksik = nullptr;

    void doldur();

    // How the opener shows it modally (tests take it over).
    static std::function<void(TFGunSonuOzet&)> modalGoster;
    static void modal(TFGunSonuOzet& o);

protected:
    void FormShow() override;
};

} // namespace talvo
