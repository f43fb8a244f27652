#pragma once
// The recalculation run of a line on the despatch-like forms (the sale, the marketplace
// sale), whenever a quantity, price or VAT rate is typed.
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "sales/SatisFiyat.h"

#include <QScopedValueRollback>
#include <optional>

namespace talvo {

// Runs `hesapla` with the grid's own-edit guard `sessiz` raised (lowered again on every
// path). A failure leaves the line as far as it got and says nothing (Abort goes on up);
// otherwise the result's message is shown. The result, nullopt when it failed.
template <class Hesap>
std::optional<HesapSonucu> satiriHesapla(bool& sessiz, Hesap&& hesapla)
{
    std::optional<HesapSonucu> r;
    {
        const QScopedValueRollback kapali(sessiz, true);
        try {
            r = hesapla();
        } catch (const Abort&) {
            throw;
        } catch (const Error&) {
            return std::nullopt;
        }
    }
    if (!r->mesaj.isEmpty())
        Dialogs::showMessage(r->mesaj);
    return r;
}

} // namespace talvo
