#pragma once
// The three per-kind lists of the sewing instructions, stored whole: the sizes of a kind in
// their order, its variant names (both numbered) and its measurement points.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

namespace talvo {

enum class CinsListesi { Beden, Varyant, OlcuBirimi };

class CinsListesiService {
public:
    explicit CinsListesiService(TDm& dm) : m_dm(dm) {}

    static bool numarali(CinsListesi l) { return l != CinsListesi::OlcuBirimi; }
    // The grid's fields: SiraNo (numbered lists), CinsKod, Unvan.
    static void alanlar(CinsListesi l, MemTable& mt);
    // Every row of every kind, read by name; the numbered lists then shown by No.
    void oku(CinsListesi l, MemTable& mt);
    // The kind codes of sss_kr_cins as the table returns them.
    QStringList cinsler();
    // Deletes the table and writes every row of `mt` (rows a filter hides too) in one
    // transaction. A row of a numbered list without a whole number in "No" is refused with
    // a message naming it, before anything is written.
    void kaydet(CinsListesi l, const MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
