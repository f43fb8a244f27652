#pragma once
// Cheques given to a bank for collection or as collateral. A moving bordro on the shared form;
// its kind row says the rest.
#include "cheques/BordroForm.h"

namespace talvo {

class TFrmCekBankayaVerme : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFrmCekBankayaVerme(QWidget* parent = nullptr) : TFBordroForm(*cekTuru(5), parent) {}

protected:
    bool hesapPbSatira() const override { return false; }
};

} // namespace talvo
