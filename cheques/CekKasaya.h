#pragma once
// Cheques taken from the portfolio into a cash desk. A moving bordro on the shared form; its
// kind row says the rest.
#include "cheques/BordroForm.h"

namespace talvo {

class TFrmCekKasaya : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFrmCekKasaya(QWidget* parent = nullptr) : TFBordroForm(*cekTuru(4), parent) {}

protected:
    bool hesapPbSatira() const override { return false; }
};

} // namespace talvo
