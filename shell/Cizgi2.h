#pragma once
// "FCizgi2": the daily sales chart of a date range in one currency, with its print preview.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFCizgi2 : public TFCizgi {
    Q_OBJECT
public:
    explicit TFCizgi2(QWidget* parent = nullptr);
    QDateEdit *EdtTarih1 = nullptr, *EdtTarih2 = nullptr;
    QComboBox* cbPB = nullptr;

    // "Göster": the chart of EdtTarih1 .. EdtTarih2 in the chosen currency.
    void BtnDuzenleClick();

protected:
    void FormShow() override;
};

} // namespace talvo
