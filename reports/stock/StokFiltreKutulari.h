#pragma once
// The filter controls the stock report screens have alike, each box enabling its value
// control; the screens build them through StokFiltreIzgarasi and read them through
// stokFiltreleriniAl (StokFiltreSecimi).
#include "core/IleriBildirimler.h"

namespace talvo {

// The special-code, theme, season and category rows.
struct StokOzellikKutulari {
    QCheckBox* chbOk[5] = {};
    CheckCombo* CbOk[5] = {};
    QCheckBox *ChbTema = nullptr, *ChbSezon = nullptr, *Chbkategori = nullptr;
    CheckCombo *CbTema = nullptr, *CbSezon = nullptr, *CbKategori = nullptr;
};

// With them the dates, the kind and movement lists and the code filters.
struct StokFiltreKutulari : StokOzellikKutulari {
    QCheckBox* chbTarih = nullptr;
    QLineEdit *EdtTarih1 = nullptr, *EdtTarih2 = nullptr;
    QCheckBox* chbCins = nullptr;
    CheckCombo* cbCins = nullptr;
    QCheckBox* chbHareketTipi = nullptr;
    CheckCombo* cbHareketTip = nullptr;
    QCheckBox *chbDepoKod = nullptr, *chbModelKod = nullptr, *chbStokKod = nullptr, *chbCariNo = nullptr,
              *chbPartiNo = nullptr;
    QLineEdit *EdtDepoKod = nullptr, *EdtModelKod = nullptr, *EdtStokKod = nullptr, *EdtCariNo = nullptr,
              *EdtPartiNo = nullptr;
};

} // namespace talvo
