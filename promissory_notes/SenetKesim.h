#pragma once
// The own-note issue: the company's own notes, from its own-note account, go to an account
// (suppliers in the lookup). The header currency goes to every line.
#include "cheques/CariBordroForm.h"
#include "promissory_notes/SenetTurleri.h"

namespace talvo {

class TFSenetKesim : public TFCariBordroForm {
    Q_OBJECT
public:
    explicit TFSenetKesim(QWidget* parent = nullptr) : TFCariBordroForm(*senetTuru(9), QLatin1Char('S'), parent) {}
};

} // namespace talvo
