#pragma once
// The save of a store exchange on the till's save engine (its exchange kind): header and
// given lines, the taken-back lines as a return under the same number and id, the card
// instalments, the goods and payment vouchers and the cash receipt in one write
// transaction. No widgets: the exchange screen fills the receipt and calls it.
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"
#include "pos/HizliSatisFisi.h"

#include <optional>

namespace talvo {

class PerakendeDegisimKayitService {
public:
    explicit PerakendeDegisimKayitService(TDm& dm) : m_dm(dm) {}

    // The checks in their order; the first refusal is shown and stops silently (Abort).
    // Sets the customer side's account (OnMhsHesapNo) of the receipt.
    void kontrol(HizliSatisFisi& fis);
    // Writes the exchange in one write transaction and returns its number; `degistir` rebuilds
    // the stored one under its number and id (lines, instalments, vouchers, cash receipt and
    // return), its headers updated only while not deleted.
    qint64 kaydet(HizliSatisFisi& fis, bool degistir = false);
    // [PerakendeDegisim] of the user's settings, after the commit.
    void ayarlariYaz(const HizliSatisFisi& fis);

private:
    TDm& m_dm;
    // The retail customer card of the exchange, its account kept; a failure is kept in `hata`.
    static void musteriKartiYaz(TDm& dm, const HizliSatisFisi& fis, std::optional<Error>& hata);
};

} // namespace talvo
