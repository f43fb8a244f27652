#pragma once
// The line rules of the retail exchange, shared by its given and taken-back sides: the line
// fields, the recomputing of discount and amounts, the document currency change, the price
// list fill and the total discount. No widgets and no SQL.
#include "core/IleriBildirimler.h"

#include <QString>
#include <array>
#include <optional>

namespace talvo {

namespace perakendeDegisim {

// The blank row a new exchange starts with (no stock code) is no line of the document.
bool bosSatir(const MemTable& t, int row);

// SiraNo ... Tutar2 of both sides.
void satirAlanlari(MemTable& t);

// On Miktar or BCode: a list price of 0 takes the cash price; with a list price the
// discount per unit and percent follow; both amounts.
void satirHesapla(MemTable& t, int row);

// The document currency of the given side changed: every line takes it, its list and cash
// prices go to 0, the instalment side stays.
void paraBirimiDegisti(MemTable& mtSatis, const QString& pb);

// The list price a price-list row gives in the document currency; nullopt for a currency the
// list has no column of (the line stays as it is).
std::optional<double> listeFiyati(const QString& pb, double tl1, double tl2, double usd, double eur);
// The cascade of up to four rates on the list price, each step rounded to five decimals;
// sets ListeFiyat, BCode, IskTutar, Iskonto and Tutar of the line.
void fiyatListesiUygula(MemTable& t, int row, double listeFiyat, const std::array<double, 4>& oranlar);

// What the total discount needs of the given lines: the quantity sum, the cash total and the
// currency; the refusal text when the discount cannot be spread.
struct IndirimToplami {
    double miktar = 0, tutar = 0;
    QString pb, hata;
};
IndirimToplami indirimToplami(const MemTable& mtSatis);
// Every unit's cash price falls by indirim / the quantity sum.
void indirimUygula(MemTable& mtSatis, double indirim, double miktar);

} // namespace perakendeDegisim
} // namespace talvo
