#pragma once
// Pricing a line from a price-list row, without widgets or queries, for both sales screens,
// the return and the priced documents: the list price in the slip's currency, the first
// discount rounded in the list's currency, the further ones cascaded in the slip's, the
// VAT-bearing part of the price and the amounts. The caller reads the row and applies the
// result; the discount caps are worked out here as well, so every screen caps alike.
#include "store_terminal/SatisHesap.h"

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <optional>

namespace kaspo {

// The list's currency; Bos: a list without currency, taken to be in the slip's currency.
enum class ListeParaBirimi { TL, USD, EUR, Bos };
// nullopt for a currency the pricing does not know (the pass refuses such a list).
std::optional<ListeParaBirimi> listeParaBirimi(const QString& pb);

// The price-list row of a stock code; zeros when the list has none.
struct ListeSatiri {
    double tl1 = 0, tl2 = 0, usd = 0, eur = 0, kdvoran = 0, iskontooran = 0;
};

// What the line is priced in: the slip's currency ("TL", "USD", "EUR") and its rates.
struct FiyatOrtami {
    ListeParaBirimi liste = ListeParaBirimi::Bos;
    QString paraBirimi = QStringLiteral("TL");
    double kurUsd = 0, kurEur = 0;
    double varsayilanKdv = 0;
};

// The rates the conversion from the list into the slip's currency divides or multiplies by.
struct GerekenKurlar {
    bool usd = false, eur = false;
};
GerekenKurlar gerekenKurlar(ListeParaBirimi liste, const QString& paraBirimi);

using IskontoOranlari = std::array<double, 4>;

struct FiyatSonucu {
    SatirTutari satir;
    bool tamKdv = false;   // the whole price carries the VAT (a TL list without a second part)
};

// The line in, the line out (a purchase prices by the document's currency alone: a list
// Bos, a row without VAT rate): ListeFiyat, BCode, BirimFiyat, IskTutar, Iskonto, Tutar,
// KdvOran, KdvTutar, TopTutar from the row, the slip's rates and the four discount rates.
// The needed rates must be above 0 (gerekenKurlar); the caller asks for them first.
FiyatSonucu listeFiyatla(const SatirTutari& girdi, const ListeSatiri& liste, const FiyatOrtami& ortam,
                         const IskontoOranlari& oranlar);

// The caps of the two sales screens: TFSatis caps the first rate by the user's authority
// and drops the others, and caps again per product; TFS caps the first rate only.
enum class IskontoKurali { Satis, S };

// The authority cap of a pass, the same for every line: nullopt when the rates stay (an
// authority of 0 is no limit; only the first rate is looked at).
std::optional<IskontoOranlari> yetkiSiniri(IskontoKurali kural, const IskontoOranlari& oranlar,
                                           double kullaniciIskonto);
// TFSatis: a product's own limit on a copy of the pass's rates; below 0 no discount at all,
// above 0 the highest first rate (the others then dropped).
IskontoOranlari urunSiniri(const IskontoOranlari& oranlar, double iskontooran);

// The list price of a priced purchase line was set: with a list price and a price above 0
// the discount against it; the price and the amounts stay.
void listeFiyatiDegisti(SatirTutari& s);

// An amount of the document's currency in TL, USD and EUR at the rates given (TL per unit):
// the per-currency columns at the day's buying rates, the slip's totals at the document's.
// A value whose conversion needs a rate that is not above 0 is left out, and every value of
// a currency other than "TL", "USD", "EUR".
struct UcParaDegeri {
    std::optional<double> tl, usd, eur;
};
UcParaDegeri ucParaDegeri(double x, const QString& paraBirimi, double kurUsd, double kurEur);

// A saved line's fifteen per-currency columns (tl_, usd_, eur_ of listefiyat from ListeFiyat,
// birimfiyat from BCode, tutar, kdvtutar, toptutar), unrounded, at the day's buying rates;
// a column whose rate is missing, or every column of an unknown currency, is left out.
QList<QPair<QString, double>> paraBirimiSutunlari(const SatirTutari& s, const QString& paraBirimi, double kurUsd,
                                                  double kurEur);

} // namespace kaspo
