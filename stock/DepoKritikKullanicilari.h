#pragma once
// The critical-stock users ("Kritik") or the transfer-approval users ("Nakil") of one
// warehouse, both under the same caption.
#include "stock/KullaniciSecimi.h"

namespace talvo {

class TFDepoKritikKullanicilari : public TFKullaniciSecimi {
    Q_OBJECT
public:
    explicit TFDepoKritikKullanicilari(QWidget* parent = nullptr);
    QString DepoKod;
    QString Tip = QStringLiteral("Kritik");   // "Kritik" or "Nakil" (any letter case)

protected:
    KullaniciListesi liste() const override;
    QString kod() const override { return DepoKod; }
};

} // namespace talvo
