#pragma once
// The journal voucher with quantities: the shared voucher screen whose lines also carry a
// model code, a quantity and a unit price, kept consistent with the line's amount.
#include "invoicing/SerbestFisForm.h"

namespace talvo {

class TFrmSerbestFisMiktarli : public TFSerbestFisBase {
    Q_OBJECT
public:
    explicit TFrmSerbestFisMiktarli(QWidget* parent = nullptr);

protected:
    void hesapYenile(int row) override;
    void alanDegisti(int row, const QString& alan) override;
    void farkTutari(int row, double borc, double alacak) override;
};

} // namespace talvo
