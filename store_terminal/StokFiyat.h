#pragma once
// The default sales price of a stock card on the terminal, by the user's price preference.
#include <QString>

namespace kaspo {

class TDm;

// SatisFiyat 0: the card's column satisfiyat<n>, n the list preference of the currency (TL,
// USD, EUR), which must be a whole number 1-5 before it names a column; 1: the row of list
// SatisFiyatListe in sss_pr_detfiyatliste (tl1 + tl2, usd or eur). Any other setting or
// currency and a missing row give 0; a failing query is shown once and gives 0.
double StokKodFiyat(TDm& dm, const QString& stokKod, const QString& pb);

// The default VAT rate of a stock card: SatisFiyat 0 DefaultKdvOran; 1 the kdvoran of the
// code's row of list SatisFiyatListe (the last one), DefaultKdvOran without a row or for a
// rate not above 0; any other setting 0. A failing query is shown and gives 0.
double StokKodKdv(TDm& dm, const QString& stokKod);

} // namespace kaspo
