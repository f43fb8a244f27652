#pragma once
// The portfolio transfer: cheques moved from one portfolio account to another. A moving bordro
// on the shared form; its kind row says the rest.
#include "cheques/BordroForm.h"

namespace talvo {

class TFrmPortfoyNakil : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFrmPortfoyNakil(QWidget* parent = nullptr) : TFBordroForm(*cekTuru(2), parent) {}

protected:
    bool hesapPbSatira() const override { return false; }
};

} // namespace talvo
