#pragma once
// "SATINALMA SIPARIS TEKLIF": the purchase offer, the order's form on the offer's row.
#include "purchasing/SatinAlmaSiparis.h"

namespace talvo {

class TFSatinAlmaSiparisTeklif : public TFSatinAlmaSiparis {
    Q_OBJECT
public:
    explicit TFSatinAlmaSiparisTeklif(QWidget* parent = nullptr) : TFSatinAlmaSiparis(satinAlmaTeklifTuru(), parent) {}
};

} // namespace talvo
