#pragma once
// The three lists of people stored whole: sales representatives and cashiers (code and
// name) and customer representatives (name only). A save replaces the whole table.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

enum class KisiListesi { Plasiyer, Kasiyer, MusteriTemsilci };

class KisiListesiService {
public:
    explicit KisiListesiService(TDm& dm) : m_dm(dm) {}

    // Gives `mt` the fields Kod and Unvan (Unvan only for the customer representatives) and
    // every stored row: by id for the codes' lists, by name for the customer representatives.
    void oku(KisiListesi liste, MemTable& mt);
    // Deletes the table and writes every row of `mt` (rows a filter hides too), as typed:
    // empty values and duplicates included. One transaction.
    void kaydet(KisiListesi liste, const MemTable& mt);

    // The grid's fields of this list, no rows.
    static void alanlar(KisiListesi liste, MemTable& mt);
    static bool kodlu(KisiListesi liste) { return liste != KisiListesi::MusteriTemsilci; }

private:
    TDm& m_dm;
};

} // namespace talvo
