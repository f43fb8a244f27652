#pragma once
// What the station selection dialog may do with the document it fills: its line table through
// the stock-line receiver, and the subcontractor code of the last line it handed over. Each
// caller code ("Fiyatli", "Fiyatsiz", "Fire", ...) has one receiver, found when the dialog needs
// it; codes are compared without regard to letter case.
#include "stock/movements/StokSatirAlicisi.h"

#include <functional>

namespace talvo {

class IstasyonSecimAlicisi : public StokSatirAlicisi {
public:
    // `FasonCari` of the caller: the source's subcontractor ("YONETIM" for order lines).
    virtual void setFasonCari(const QString& kod) = 0;
};

using IstasyonSecimAlicisiBul = std::function<IstasyonSecimAlicisi*()>;
void istasyonSecimAlicisiEkle(const QString& tip, IstasyonSecimAlicisiBul bul);
// nullptr when the code has no receiver or its caller is not open.
IstasyonSecimAlicisi* istasyonSecimAlicisi(const QString& tip);

} // namespace talvo
