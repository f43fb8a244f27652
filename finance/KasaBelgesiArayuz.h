#pragma once
// What other screens may do with an open cash receipt or payment form (found through the
// screen registry): preset it before it is shown, read and set its transaction rates.
#include "finance/IslemKurHedefi.h"

#include <QObject>
#include <QString>
#include <QVariant>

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

// The presets with those an opener that knows no cash interface (the account hub) gave the
// form as properties filled in where the interface left them empty.
inline KasaOnAyar ozelliklerleTamamla(KasaOnAyar a, const QObject& form)
{
    for (auto [ad, alan] : {std::pair{"DefaultHareketNo", &a.DefaultHareketNo}, {"DefaultCariNo", &a.DefaultCariNo},
                            {"DefaultPB", &a.DefaultPB}, {"DurumTip", &a.DurumTip}, {"SatisHesapNo", &a.SatisHesapNo}})
        if (alan->isEmpty())
            *alan = form.property(ad).toString();
    a.YonetimGoster = a.YonetimGoster || form.property("YonetimGoster").toBool();
    a.oc = a.oc || form.property("oc").toBool();
    return a;
}

// The rates are the IslemKurHedefi fields the rate dialog writes.
class KasaBelgesiArayuz : public IslemKurHedefi {
public:
    virtual void onAyarla(const KasaOnAyar& ayar) = 0;
};

} // namespace talvo
