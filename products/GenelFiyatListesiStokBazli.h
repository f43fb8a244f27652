#pragma once
// Price entry per stock code: one row per price list that holds the code.
#include "products/UrunFiyatFormu.h"

namespace talvo {

class TFGenelFiyatListesi_StokBazli : public UrunFiyatFormu {
    Q_OBJECT
public:
    explicit TFGenelFiyatListesi_StokBazli(QWidget* parent = nullptr);

    QLineEdit* EdtStokKod = nullptr;
    QLabel* LbStokUnvan = nullptr;
};

} // namespace talvo
