#pragma once
// The free journal voucher: the shared voucher screen with the free voucher's kind.
#include "invoicing/SerbestFisForm.h"

namespace talvo {

class TFrmSerbestFis : public TFSerbestFisBase {
    Q_OBJECT
public:
    explicit TFrmSerbestFis(QWidget* parent = nullptr);
};

} // namespace talvo
