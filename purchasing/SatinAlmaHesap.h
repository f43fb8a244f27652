#pragma once
// The arithmetic of a priced purchase line, without widgets or database: the supplier's
// discount chain, the price-list fill of one line and the amounts converted into TL, USD,
// EUR and GBP at save time.
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace talvo::satinalma {

// Rounded to two decimals, a tie to the even neighbour.
double r2(double x);

struct SatirFiyat {
    double miktar = 0;
    double listeFiyat = 0, iskonto = 0, iskTutar = 0, bcode = 0, birimFiyat = 0;
    double tutar = 0, kdvOran = 0, kdvTutar = 0, topTutar = 0;
};

using Oranlar = std::array<double, 4>;

// A discount chain from a base: the first rate always, the others while positive.
// `yuvarla` rounds each discount amount to five decimals (the price-list fill).
double iskontoZinciri(double baz, const Oranlar& oranlar, bool yuvarla = false);

// The line arithmetic after a quantity or price changed. The supplier's rates apply only
// while the net price is 0 (null: the return, which has none); `kdvTam` ("Kdv Ekle" or
// a full-VAT price list) makes the VAT base follow the net price.
void satirHesapla(SatirFiyat& s, const std::optional<Oranlar>& tedarikci, bool kdvTam);

// The price list's prices of one stock code.
struct ListeFiyati {
    double tl1 = 0, tl2 = 0, usd = 0, eur = 0;
};

enum class ListeSonucu { Tamam, FazlaIskonto, ParaBirimiYok };

// One line filled from a price list in the document currency. FazlaIskonto: the discounted
// net price fell below the invoiced part; the line is zeroed (VAT rate the default) and
// the fill stops. ParaBirimiYok: a currency the lists have no price in; nothing changes.
// `tamKdv` is set by a TL line with a positive `tl1`.
ListeSonucu listedenDoldur(SatirFiyat& s, const QString& paraBirimi, const ListeFiyati& f, const Oranlar& oranlar,
                           double varsayilanKdv, bool& tamKdv);

// The TL value of one unit of a currency: TL 1, the document's rates for the others, 0
// for a currency without one.
struct Kurlar {
    double usd = 0, eur = 0, gbp = 0;
    double kur(const QString& pb) const;
};
// An amount of currency `pb` in currency `hedef`, rounded (nullopt when a rate is 0).
std::optional<double> cevir(double tutar, const QString& pb, const QString& hedef, const Kurlar& k);

} // namespace talvo::satinalma
