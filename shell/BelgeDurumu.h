#pragma once
// The parts of a document form's modes that both programs' document bases share: the mode
// words, the rights read from `yetkiler`, and the walk that clears, locks and unlocks the
// editors of a form by the mode. Each base passes its own differences as parameters.
#include "core/IleriBildirimler.h"

#include <QString>
#include <optional>

namespace talvo {

// The modes of a document form.
enum BelgeDurumu { BelgeBos = 0, BelgeEkle = 1, BelgeGozat = 2, BelgeDegistir = 3 };

// The mode of a word ("Bos", "Ekle", "Gozat", "Degistir", compared exactly); none for any other.
std::optional<int> belgeDurumuKelimesi(const QString& kelime);

// The value of the user's right `kolon` ("ekleme", "silme", "duzeltme") on a form number,
// granted only by the stored text "1". Another column name is no right; a failing query
// throws.
bool yetkiSatiriVar(DbConnection& baglanti, const QString& kolon, const QString& kullanici, int formNo);

// How a base's walk differs.
struct TemizlemeAyari {
    // Only buttons with Tag 1 are touched, enabled while adding or changing (the store
    // terminal); otherwise every button but Tag 1 is enabled outside "Bos".
    bool yalnizEtiketliDugmeler = false;
};

// Clears, locks or unlocks every editor of `form` for the mode: cleared in "Bos" and "Ekle",
// read-only in "Bos" and "Gozat", editable in "Ekle" and "Degistir" but Tag 1 editors in
// "Degistir"; grids are emptied with the editors and open for lines while adding or changing.
void editorleriTemizle(QWidget* form, int durum, const TemizlemeAyari& ayar = {});

} // namespace talvo
