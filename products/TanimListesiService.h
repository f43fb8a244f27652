#pragma once
// The season, category and theme lists: one title per row, replaced as a whole by a save.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class TanimListesiService {
public:
    enum class Liste { Sezon, Kategori, Tema };

    TanimListesiService(TDm& dm, Liste liste) : m_dm(dm), m_liste(liste) {}

    // The list's table: only these three names ever reach the SQL text.
    static QString tablo(Liste liste);

    // mt: Unvan, in stored order.
    void oku(MemTable& mt);
    // An empty grid writes nothing (the stored list stays); otherwise every row replaces the
    // list in grid order, empty titles included. Returns whether anything was written.
    bool kaydet(const MemTable& mt);

private:
    TDm& m_dm;
    Liste m_liste;
};

} // namespace talvo
