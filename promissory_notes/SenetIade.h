#pragma once
// The note return (portfolio notes back to the customer, "M" accounts in the lookup) and the
// note return from the account (notes an "S" account gives back into a portfolio): the
// cheques' two return documents on the note instrument.
#include "cheques/CariBordroForm.h"
#include "promissory_notes/SenetTurleri.h"

namespace talvo {

class TFrmSenetIade : public TFCariBordroForm {
    Q_OBJECT
public:
    explicit TFrmSenetIade(QWidget* parent = nullptr) : TFCariBordroForm(*senetTuru(3), QLatin1Char('M'), parent) {}
};

class TFrmSenetCariIade : public TFCariBordroForm {
    Q_OBJECT
public:
    explicit TFrmSenetCariIade(QWidget* parent = nullptr) : TFCariBordroForm(*senetTuru(8), QLatin1Char('S'), parent) {}
};

} // namespace talvo
