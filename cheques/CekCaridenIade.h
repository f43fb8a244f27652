#pragma once
// Cheques an account gives back after they were endorsed or issued to it: a moving bordro whose
// account lookup lists active "S" accounts within the user's accounts.
#include "cheques/CariBordroForm.h"

namespace talvo {

class TFrmCekCaridenIade : public TFCariBordroForm {
    Q_OBJECT
public:
    explicit TFrmCekCaridenIade(QWidget* parent = nullptr) : TFCariBordroForm(*cekTuru(8), QLatin1Char('S'), parent) {}
};

} // namespace talvo
