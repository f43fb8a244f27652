#pragma once
// The named document counters beside the highest number their documents actually use.
#include "core/IleriBildirimler.h"

#include <QString>
#include <vector>

namespace talvo {

class ReferansGuncelleService {
public:
    // Where a counter's numbers are used: a column of a document table, optionally only the
    // rows a fixed condition keeps. Deleted documents count too.
    struct Kaynak {
        const char* tablo;
        const char* kolon;
        const char* kosul;   // nullptr: every row
    };
    struct Sayac {
        const char* ad;
        Kaynak birinci;
        Kaynak ikinci;   // tablo nullptr: one source only
    };
    static const std::vector<Sayac>& sayaclar();

    explicit ReferansGuncelleService(TDm& dm) : m_dm(dm) {}

    // Every counter into mt (TabloAdi, Referans, OReferans as text; ReferansEski the value
    // listed), by name. Counters named nowhere and sources missing from the database give 0.
    void listele(MemTable& mt);
    // The counters whose Referans text differs from the one listed, in one transaction.
    // A text that is not a whole number is refused before anything is written (ConvertError).
    // Returns how many were written.
    int kaydet(const MemTable& mt);

    // The plain form of the listing: one MAX query per source (the benchmark's yardstick).
    qint64 enBuyukTekTek(const Kaynak& k);

private:
    TDm& m_dm;
};

} // namespace talvo
