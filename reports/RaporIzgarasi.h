#pragma once
// The grid of a report screen over its rows: shown only, its columns from a table of the
// field, the caption and whether the footer sums it.
#include "core/IleriBildirimler.h"

#include <QString>

#include <initializer_list>

namespace talvo {

// The grid `ad` over mt: nothing edited, added or deleted.
GridView* raporIzgarasi(QWidget* parent, MemTable* mt, const QString& ad = QStringLiteral("dbgTV"));

struct RaporKolonu {
    const char* alan;
    const char* baslik;
    bool toplam = false;
};
// One read-only column a row, named "dbgTV" + the field and `genislik` wide; a summed one
// shows its footer in `toplamBicimi` when one is given.
void raporKolonlari(GridView* g, std::initializer_list<RaporKolonu> kolonlar, int genislik,
                    const QString& toplamBicimi = {});

} // namespace talvo
