#pragma once
// Cheques the bank collected, moved from the waiting account to the collected-into account. A
// moving bordro on the shared form; its kind row says the rest.
#include "cheques/BordroForm.h"

namespace talvo {

class TFrmCekBankaTahsil : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFrmCekBankaTahsil(QWidget* parent = nullptr) : TFBordroForm(*cekTuru(6), parent) {}

protected:
    bool hesapPbSatira() const override { return false; }
};

} // namespace talvo
