#pragma once
// The note return (portfolio notes back to the customer, "M" accounts in the lookup) and the
// note return from the account (notes an "S" account gives back into a portfolio): the
// cheques' two return documents on the note instrument.
#include "cheques/CekCaridenIade.h"
#include "cheques/CekIade.h"

namespace talvo {

class TFrmSenetIade : public TFrmCekIade {
    Q_OBJECT
public:
    explicit TFrmSenetIade(QWidget* parent = nullptr);
};

class TFrmSenetCariIade : public TFrmCekCaridenIade {
    Q_OBJECT
public:
    explicit TFrmSenetCariIade(QWidget* parent = nullptr);
};

} // namespace talvo
