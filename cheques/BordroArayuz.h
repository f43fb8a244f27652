#pragma once
// What other screens may do with an open bordro form (found through the screen registry):
// preset it before it is shown and read or set its transaction rates.
#include "finance/IslemKurHedefi.h"

#include <QString>

namespace talvo {

struct BordroOnAyar {
    QString DefaultHareketNo;   // a stored bordro to show
    QString DefaultCariNo;      // a new bordro for this account ...
    QString DefaultPB;          // ... in this currency
    QString DurumTip;           // "Satis": the new bordro pays a sales despatch
    QString SatisHesapNo;       // ... this one (also narrows the navigation)
    bool bakiyeGoster = false;  // the account's balance and the despatch's remaining amounts
    double kalanTl = 0, kalanUsd = 0, kalanEur = 0, kalanGbp = 0;
    bool yenidenIsle = false;   // change and save the stored bordro at once
    bool oc = false;            // opened from another screen
};

class BordroArayuz : public IslemKurHedefi {
public:
    virtual void onAyarla(const BordroOnAyar& ayar) = 0;
};

} // namespace talvo
