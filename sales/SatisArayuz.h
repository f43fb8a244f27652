#pragma once
// What the screens that fill an open sales despatch may do with it, besides the interfaces
// it shares with other documents (the stock dialogs' line receiver of caller code "SATIS",
// the rate dialog's IslemKurHedefi, the bulk price entry's DocumentLines, the account card's
// YeniCariKodAlici): the total-discount dialog hands its amount back here. They find the
// open despatch through the screen registry (class "TFrmSatis"), never a global variable.
#include <QString>

namespace talvo {

class IndirimHedefi {
public:
    virtual ~IndirimHedefi() = default;
    // The document total the dialog starts from and its currency.
    virtual double indirimToplami() const = 0;
    virtual QString indirimPb() const = 0;
    // "TAMAM": the discount amount to spread over the lines (`dipiskonto`).
    virtual void dipiskontoYaz(double tutar) = 0;
};

} // namespace talvo
