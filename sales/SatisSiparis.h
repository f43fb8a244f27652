#pragma once
// "SATIS SIPARIS" and "Satış Sipariş Teklif": the sales order and offer, the order form of the
// one order engine on their own rows (customer accounts, "PO NO", "Sip. Vade", the product id
// of a line, the sales states), with the order's "Malzemeler".
#include "purchasing/SatinAlmaSiparis.h"
#include "sales/SatisSiparisService.h"

namespace talvo {

class TFSatisSiparis : public TFSatinAlmaSiparis {
    Q_OBJECT
public:
    explicit TFSatisSiparis(QWidget* parent = nullptr);

    QAction* Malzemeler1 = nullptr;
    QToolButton* BtnSatinAlmaSiparis = nullptr;
    // What "Satın Alma Sipariş" opens (the purchase order for this order, modally); tests replace it.
    std::function<void(qint64 siparisNo)> satinAlmaAc;
    // What "Malzemeler" opens (the material needs, modally); tests replace it.
    std::function<void(qint64 siparisNo, const QString& modelKod)> malzemeleriAc;

    // Browse mode only: the material needs of the model under the cursor.
    void Malzemeler1Click();
    // Browse mode and an open order (state 0) only, with the purchase order's right; the
    // order is read again afterwards (the purchase order may have moved its state).
    void BtnSatinAlmaSiparisClick();
};

class TFSatisSiparisTeklif : public TFSatinAlmaSiparis {
    Q_OBJECT
public:
    explicit TFSatisSiparisTeklif(QWidget* parent = nullptr) : TFSatinAlmaSiparis(satisTeklifTuru(), parent) {}
};

} // namespace talvo
