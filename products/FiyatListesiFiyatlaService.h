#pragma once
// List pricing: TL2, USD and EUR of every row of a price list grid from the products'
// costs or from another list, raised or lowered by a percentage or a TL amount.
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/FiyatListesiService.h"

namespace talvo {

class FiyatListesiFiyatlaService {
public:
    explicit FiyatListesiFiyatlaService(TDm& dm) : m_dm(dm) {}

    enum class Taban { Maliyet, Liste };
    enum class Secenek { Yuzde, Tutar };
    struct Ayar {
        Taban taban = Taban::Maliyet;
        Secenek secenek = Secenek::Yuzde;
        bool model = false;       // rows are model codes
        int kaynakListe = 0;      // Taban::Liste
        double artis = 0;         // P
        bool eksi = false;        // the decrease is used (its text is not "0")
        double azalis = 0;        // M
        QDate tarih;              // the day of the rates
    };

    // Rewrites TL2, USD and EUR of every row of mt; nothing changes when the run stops (a
    // missing rate the user does not define, a cancel, a source list the user may not see).
    void fiyatla(MemTable& mt, const Ayar& a, const FiyatIlerleme& ilerleme = {});

private:
    TDm& m_dm;
};

} // namespace talvo
