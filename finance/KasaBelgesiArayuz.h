#pragma once
// What other screens may do with an open cash receipt or payment form (found through the
// screen registry): preset it before it is shown, read and set its transaction rates.
#include <QString>

namespace talvo {

struct KasaOnAyar {
    QString DefaultHareketNo;   // a saved document to show
    bool YonetimGoster = false; // ... in the management view
    QString DefaultCariNo;      // a new document with one line for this account
    QString DefaultPB;          // ... in this document currency
    QString DurumTip;           // "Satis": the new document belongs to a sale
    QString SatisHesapNo;       // ... whose number this is
    bool oc = false;            // opened from another screen
};

class KasaBelgesiArayuz {
public:
    virtual ~KasaBelgesiArayuz() = default;
    virtual void onAyarla(const KasaOnAyar& ayar) = 0;
    virtual void islemKurlari(double& usd, double& eur, double& gbp) const = 0;
    virtual void islemKurlariniYaz(double usd, double eur, double gbp) = 0;
};

} // namespace talvo
