#pragma once
// The note receipt: notes an account hands over enter a note portfolio. The cheque receipt's
// document on the note instrument; the company's customers-only flag is the notes' own.
#include "cheques/CekAlimi.h"

namespace talvo {

class TFrmSenetAlim : public TFrmCekAlimi {
    Q_OBJECT
public:
    explicit TFrmSenetAlim(QWidget* parent = nullptr);

protected:
    bool sadeceMusteri() const override;
};

} // namespace talvo
