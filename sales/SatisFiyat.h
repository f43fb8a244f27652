#pragma once
// The pricing of a despatch line as pure functions: a line's prices and the form's pricing
// state in, the line out (with what the screen must say or open). The recalculation runs
// whenever a quantity, price or VAT rate changes; the price-list repricing runs once per line
// when a price list is applied. Neither reads the database: the caller hands over what they
// need (the price list's discount rate of the stock code, the list line).
#include "finance/ParaCevrim.h"

#include <QString>
#include <optional>

namespace talvo {

struct SatirFiyati {
    double miktar = 0, listeFiyat = 0, iskonto = 0, iskTutar = 0, bcode = 0, birimFiyat = 0;
    double tutar = 0, kdvOran = 0, kdvTutar = 0, topTutar = 0;
};

// What the recalculation takes from the form and the database.
struct HesapDurumu {
    bool tamKdv = false;            // the form's TamKdv
    bool kdvEkle = false;           // "Kdv Ekle" ticked
    double kullaniciIskonto = 0;    // the user's limit; 0 or less: none
    // The last distinct non-zero iskontooran of the stock code over all price lists;
    // nullopt when no list limits it (asked only when the line carries a discount).
    std::optional<double> listeIskontosu;
    QString modelKod;
};

struct HesapSonucu {
    QString mesaj;        // shown after the recalculation; empty: none
    bool tfgAc = false;   // the bulk price entry opens
};

// Steps 1-8 of the recalculation. A positive price-list rate is a ceiling: a discount above
// it is lowered to it (and the bulk price entry opens), one at or below it stays.
HesapSonucu yenidenHesapla(SatirFiyati& s, const HesapDurumu& d);

// The recalculation against the user's limit alone (no price-list rate, the VAT price kept):
// a line without a list price takes its price as the list price; a line whose price is 0
// under a list price is a full discount. Steps: the discount, the limit, the three amounts.
HesapSonucu limitleHesapla(SatirFiyati& s, double kullaniciIskonto);
// The sales return's line calculation: the list price taken from the net price when it is 0,
// the discount against the list price, BirimFiyat following BCode under TamKdv, the amounts
// rounded to cents (halves to even).
void iadeSatiriHesapla(SatirFiyati& s, bool tamKdv);

// ---- price list ----

struct ListeSatiri {
    double tl1 = 0, tl2 = 0, usd = 0, eur = 0, kdvOran = 0, iskontoOran = 0;
};

struct ListeFiyatlama {
    QString listePb;   // the chosen list's currency ("" for none)
    QString belgePb;   // the despatch's currency
    IslemKurlari kur;
    double oranlar[4] = {};   // the picker's four rates (each line caps its own copy)
    double kullaniciIskonto = 0;
    double defaultKdv = 0;
};

struct ListeSonucu {
    QString mesaj;          // the user-limit message; the caller shows it at most once
    bool tamKdv = false;    // the form's TamKdv after this line
    bool fiyatli = true;    // false: the list cannot price the line (its three prices 0)
};

// Steps 5-10 of the repricing of one line from its list line.
ListeSonucu listedenFiyatla(SatirFiyati& s, const ListeSatiri& l, const ListeFiyatlama& f);

// The sales return's repricing of one line from its list line in the header currency: the
// list price of TL (tl1 + tl2), USD or EUR with the cascaded rates; VAT in TL on the invoiced
// part tl1 only (on the whole net price when the list has no further part), none in USD and
// EUR. `tamKdv` is the form's switch after the line when it says so (nullopt: unchanged).
// A net price below the invoiced part clears the line and stops the run (`mesaj`).
struct IadeListeSonucu {
    bool fiyatli = true;              // false: no list prices in this currency, line untouched
    std::optional<bool> tamKdv;
    QString mesaj;
};
inline const QString kIadeIskontoFazla = QStringLiteral("Yapılan İskonto Fatura BirimFiyatından Fazla Devam Edilemez!");
IadeListeSonucu iadeListedenFiyatla(SatirFiyati& s, const ListeSatiri& l, const QString& belgePb,
                                    const double oranlar[4], double defaultKdv);

// "İndirim Yap": the discount spread over the quantities; nullopt with the refusal when a
// line has no price, the lines' currencies differ or the quantities add up to 0.
inline const QString kBirimFiyatBos = QStringLiteral("Birim Fiyatı boş olan kalemler var.");
inline const QString kPbFarkli = QStringLiteral("PB Farklı Kalemler Mevcut!");

} // namespace talvo
