#pragma once
// The money rules of the sales despatch in one place: the rate of a currency code, the
// conversion a × r(C) ÷ r(D) (the quotient of the rates first where the despatch's tables
// form it), the four currency columns of a line amount and the two-decimal rounding. Built
// on finance/ParaCevrim; what differs here is that a screen's total never divides by a
// rate of 0: such an amount adds nothing instead of failing the screen.
#include "finance/ParaCevrim.h"

#include <QString>
#include <QVariantMap>
#include <initializer_list>
#include <optional>

namespace talvo::satispara {

// r("TL") = 1 ("YTL" too), r(USD/EUR/GBP) the transaction's rate; nullopt for any other code.
std::optional<double> kur(const IslemKurlari& k, const QString& pb);
// a × r(c) ÷ r(d); nullopt when a code is unknown or a rate it needs is not positive.
std::optional<double> cevir(const IslemKurlari& k, double a, const QString& c, const QString& d);
// The amount converted, 0 where cevir has no answer (a total it does not add to).
double cevirVeyaSifir(const IslemKurlari& k, double a, const QString& c, const QString& d);
// × 100, to the nearest integer with halves to the even neighbour, ÷ 100.
double yuvarla2(double x);
// The tl_, usd_, eur_ and gbp_ columns of X in document currency `belgePb`, each rounded
// (the quotient of the two rates first, as the despatch's column table gives it). A rate
// that is not positive throws Error ("Seçilen tarihteki kur tanımlı değil!"): a line is
// never stored with inf or NaN.
DortParaTutari dortKolon(const IslemKurlari& k, double x, const QString& belgePb);
// The parameters tl<i>, usd<i>, eur<i>, gbp<i> of a line insert: dortKolon of the i-th amount.
void dortKolonBagla(QVariantMap& v, const IslemKurlari& k, std::initializer_list<double> tutarlar,
                    const QString& belgePb);
// The four-currency split of amount A in currency P (A × r(P) in TL, A × r(P) ÷ r(Q) in each
// other column, A itself in P's), unrounded; same refusal as dortKolon.
DortParaTutari dortParaBol(const IslemKurlari& k, double a, const QString& p);

} // namespace talvo::satispara
