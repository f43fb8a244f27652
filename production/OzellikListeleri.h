#pragma once
// The special-code, theme, season and category lists that the production reports share:
// filled from the definitions, read into a filter (a list showing "Seçiniz" adds nothing).
#include "platform/CheckCombo.h"

#include <QCheckBox>

namespace talvo {

class TDm;

namespace uretim {

void ozellikListeleriniDoldur(TDm& dm, CheckCombo* const ok[5], CheckCombo* tema, CheckCombo* sezon,
                              CheckCombo* kategori);

// Form: chbOk/CbOk[5], ChbTema/CbTema, ChbSezon/CbSezon, Chbkategori/CbKategori.
// Filtre: ozelKodlar (5 lists), tema, sezon, kategori.
template <typename Form, typename Filtre>
void ozellikFiltreleriniAl(const Form& f, Filtre& out)
{
    for (int i = 0; i < 5; ++i)
        if (f.chbOk[i]->isChecked())
            out.ozelKodlar[i] = f.CbOk[i]->checkedCodes();
    if (f.ChbTema->isChecked())
        out.tema = f.CbTema->checkedCodes();
    if (f.ChbSezon->isChecked())
        out.sezon = f.CbSezon->checkedCodes();
    if (f.Chbkategori->isChecked())
        out.kategori = f.CbKategori->checkedCodes();
}

} // namespace uretim
} // namespace talvo
