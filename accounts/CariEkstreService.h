#pragma once
// The account statement's rows: per account an optional carry-over row, then its ledger
// rows (layout "1") or one row per source document (layout "2"), with balances that start
// afresh for every account.
#include "accounts/CariEkstreFiltre.h"
#include "core/IleriBildirimler.h"

#include <functional>

namespace talvo {

class CariEkstreService {
public:
    CariEkstreService(TDm& dm, const CariEkstreFiltreService& filtre) : m_dm(dm), m_filtre(filtre) {}

    // The fields of the statement rows (mt).
    static void alanlar(MemTable& mt);
    // Collects the rows of a run into mt. `devam` is asked now and then; false cancels the
    // run (mt is emptied, false returned). Database errors reach the caller.
    bool topla(const CariEkstreFiltre& f, const QString& bicim, MemTable& mt,
               const std::function<bool(int satir)>& devam = {});

private:
    TDm& m_dm;
    const CariEkstreFiltreService& m_filtre;
};

} // namespace talvo
