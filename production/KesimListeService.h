#pragma once
// The read-only lists around cutting: the lines of the cutting documents by status and garni
// flag, and the cutting-station movements with and without their consumption slip.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class KesimListeService {
public:
    explicit KesimListeService(TDm& dm) : m_dm(dm) {}

    static inline const QString kForm = QStringLiteral("FUretimKesim");

    // One row per cutting line: `durum` 1 with pasif, else 0; `garni` 1 with garni, else 0.
    // The unit words PBOB, KEOB and the times Saat1, BasSaat1, BitSaat1 are computed.
    void liste(bool pasif, bool garni, MemTable& out);
    // olan false: live movements of the cutting station ("KESİM"/"KESIM") without a slip, by
    // lot (Tip 1); true: live slips' lines made for a model (Tip 2). Model titles filled.
    void otoSarf(bool olan, MemTable& out);

private:
    TDm& m_dm;
};

} // namespace talvo
