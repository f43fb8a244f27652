#pragma once
// The goods receipt "Alış (Fiyatsız)": the stock document skeleton on its member row. Its
// purchase-order link and labels are added by later work as hooks of this class.
#include "stock/movements/StokBelgesiForm.h"

namespace talvo {

class TFrmMalGiris : public TFrmStokBelgesi {
    Q_OBJECT
public:
    explicit TFrmMalGiris(QWidget* parent = nullptr);
};

} // namespace talvo
