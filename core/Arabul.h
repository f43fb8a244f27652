#pragma once
// The data module's look-up under a name: it opens on the search column chosen last time
// for that name and keeps the one chosen now.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

// ArabulDev between Oku_gitemindex and Yaz_gitemindex of `ad` (by custom "<form>.<control>"):
// true when the user chose a row, its values in gvListeleReturn1...
bool arabulKayitli(TDm& dm, const QString& ad, const QString& sql, const QString& sonuc, const QString& genislik,
                   const QString& filtre = {});

} // namespace talvo
