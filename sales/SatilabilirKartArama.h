#pragma once
// The code lookups of a sales line grid (model, stock and barcode columns) over the kinds
// that may be sold, and the columns that carry them. The answer is always a barcode:
// the chosen card's, or for a model its first card's; the caller's barcode entry fills the
// line from it.
#include "core/IleriBildirimler.h"

#include <QString>

#include <functional>

namespace talvo {

enum class KodSutunu { Model, Stok, Barkod };

struct KartAramaAyari {
    bool sadeceAktif = false;   // only active models and stock cards (the barcode column lists all)
    QString modelKod;           // stock column: only this model's cards when given
    QString filtre;             // the text typed in the cell
};

// The barcode chosen in the lookup remembered under `formAdi` "." the column's control name;
// empty when the user closed it without a choice.
QString satilabilirKartAra(TDm& dm, const QString& formAdi, KodSutunu sutun, const KartAramaAyari& ayar = {});

// The grid's ModelKod, StokKod and BarkodNo columns open `ara` with their column and the typed text.
void kodSutunlariniBagla(GridView& grid, std::function<void(KodSutunu, const QString&)> ara);

} // namespace talvo
