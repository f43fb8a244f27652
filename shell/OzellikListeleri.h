#pragma once
// The special-code, theme, season and category lists that the report screens share: filled
// from the definitions ordered by value, so the positions a screen keeps in its filter file
// go on naming the same values; read into a filter (a list with nothing ticked adds nothing).
#include "core/IleriBildirimler.h"
#include "platform/CheckCombo.h"

#include <QCheckBox>

namespace talvo {

// A null list is one the screen does not have. The queries end before a failure leaves.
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

} // namespace talvo
