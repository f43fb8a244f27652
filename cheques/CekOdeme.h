#pragma once
// The payment of own cheques at the payee from a bank account. A moving bordro on the shared
// form; its kind row says the rest.
#include "cheques/BordroForm.h"

namespace talvo {

class TFCekOdeme : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFCekOdeme(QWidget* parent = nullptr) : TFBordroForm(*cekTuru(10), parent) {}

protected:
    bool hesapPbSatira() const override { return false; }
};

} // namespace talvo
