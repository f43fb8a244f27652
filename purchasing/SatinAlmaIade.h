#pragma once
// "SATIN ALMA IADE": the priced purchase return, the purchase document's form on the return's
// row (tables, counter SevkHareketNo, no order link, the waybill number as typed).
#include "purchasing/SatinAlma.h"

namespace talvo {

class TFrmSatinAlmaIade : public TFrmSatinAlma {
    Q_OBJECT
public:
    explicit TFrmSatinAlmaIade(QWidget* parent = nullptr);
};

} // namespace talvo
