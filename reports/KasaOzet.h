#pragma once
// TFKasaOzet: what the cash vouchers of a range moved against one cash desk, per counter
// account and currency, grouped by currency with a total per currency.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

#include <functional>

namespace talvo {

class TFKasaOzet : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFKasaOzet(QWidget* parent = nullptr);
    ~TFKasaOzet() override;

    // set by the opener
    QString pKasaNo, trh1, trh2;

    GridView* dbgTV = nullptr;
    MemTable mt;   // HesapNo, Unvan, PB, Borc, Alacak, Bakiye

    // Reads the summary into mt (empty on a date that does not convert, after saying so).
    void doldur();

    // How the opener shows it modally (tests take it over).
    static std::function<void(TFKasaOzet&)> modalGoster;
    static void modal(TFKasaOzet& o);

protected:
    void FormShow() override;
};

} // namespace talvo
