#pragma once
// Cheques the bank gives back into a portfolio. A moving bordro on the shared form; its kind
// row says the rest.
#include "cheques/BordroForm.h"

namespace talvo {

class TFrmCekBankaIade : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFrmCekBankaIade(QWidget* parent = nullptr) : TFBordroForm(*cekTuru(7), parent) {}

protected:
    bool hesapPbSatira() const override { return false; }
};

} // namespace talvo
