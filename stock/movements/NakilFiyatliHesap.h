#pragma once
// The priced transfer's arithmetic: a price-list price with the account's discount chain,
// and the account's balance before and after the transfer on its slip.
#include <QString>
#include <array>
#include <utility>

namespace talvo {

struct FiyatListesiSatiri {
    double tl1 = 0, tl2 = 0, usd = 0, eur = 0;
};

// The base by the document currency ("TL": tl1 + tl2, "USD", "EUR"; any other 0), less
// discount 1, then 2 when its rate is above 0, 3 and 4 only while every rate before them is
// above 0; each step rounded to two decimals.
double nakilListeFiyati(const QString& pb, const FiyatListesiSatiri& satir, const std::array<double, 4>& oranlar);

// "EdEskiBakiye" and "EdYeniBakiye": B the account's balance, T the transfer's total. Once
// invoiced the transfer is part of B already.
std::pair<double, double> nakilBakiyeleri(double bakiye, double toplam, bool faturali, bool iade);

} // namespace talvo
