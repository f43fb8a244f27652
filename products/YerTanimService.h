#pragma once
// The city and country lists: loaded by name with a running number and each row's stored
// identity; a save updates, deletes and inserts by that identity in one transaction.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QStringList>

namespace talvo {

enum class YerListesi { Il, Ulke };

class YerTanimService {
public:
    explicit YerTanimService(TDm& dm) : m_dm(dm) {}

    // The grid's fields: Id, Adi, Unvan (cities also Bolge, Ulke) and KayitId, the stored
    // row's identity (NULL for a row added in the grid).
    static void alanlar(YerListesi liste, MemTable& mt);
    // Every stored row ordered by name, numbered 1, 2, ... into Id; returns the loaded
    // identities (what a save deletes when their row left the grid).
    QList<int> oku(YerListesi liste, MemTable& mt);
    // The names of a drop-down: regions or countries, ordered by name.
    QStringList bolgeler();
    QStringList ulkeler();
    // Writes the grid back: loaded rows still present are updated, loaded rows gone are
    // deleted, new rows inserted with the next free identity. Columns not shown keep
    // their stored values. After the commit the new rows carry their identity in KayitId and
    // `yuklenen` holds the grid's identities, so a second save updates them.
    void kaydet(YerListesi liste, MemTable& mt, QList<int>& yuklenen);

private:
    TDm& m_dm;
};

} // namespace talvo
