#pragma once
// The return of portfolio cheques to the customer who gave them: a moving bordro whose
// account lookup lists active "M" accounts within the user's accounts.
#include "cheques/CariBordroForm.h"

namespace talvo {

class TFrmCekIade : public TFCariBordroForm {
    Q_OBJECT
public:
    explicit TFrmCekIade(QWidget* parent = nullptr) : TFCariBordroForm(*cekTuru(3), QLatin1Char('M'), parent) {}
};

} // namespace talvo
