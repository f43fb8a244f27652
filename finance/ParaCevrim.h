#pragma once
// Conversion of amounts between TL, USD, EUR and GBP with a document's transaction rates:
// r("TL") = 1 and r(c) the rate of c (TL per unit). Pure functions, nothing rounded; every
// money document converts through them so the same amount gives the same columns everywhere.
#include "platform/Errors.h"

#include <QString>
#include <QStringList>

namespace talvo {

struct IslemKurlari {
    double usd = 0, eur = 0, gbp = 0;
};

// An amount in its own currency and its value in TL, USD, EUR and GBP: the five amount
// columns of one side of a voucher line or a ledger row.
struct DortParaTutari {
    double tutar = 0, tl = 0, usd = 0, eur = 0, gbp = 0;
};

// "TL", "USD", "EUR", "GBP": the currencies the documents and the rates know.
const QStringList& paraBirimleri();

namespace cevrim {

// "TL", "USD", "EUR", "GBP" ("YTL" counts as "TL"), any letter case and blanks around.
bool bilinenParaBirimi(const QString& pb);
// r(pb); a code of none of the four throws Error.
double kur(const IslemKurlari& k, const QString& pb);
// a × r(x) ÷ r(y). A rate of y that is not positive throws Error ("Seçilen tarihteki kur
// tanımlı değil!"): it never divides by 0.
double cevir(const IslemKurlari& k, double a, const QString& x, const QString& y);

// The voucher columns of A in currency P, computed in the order the voucher table is
// written (the ratio first): for P "EUR" the USD column is (E ÷ U) × A, the GBP column
// A ÷ (G ÷ E).
DortParaTutari fisTutarlari(const IslemKurlari& k, double a, const QString& p);
// The ledger amount of A in currency P for an account kept in currency C, in the order of
// the ledger table: A ÷ r(C) from TL, A × r(P) into TL, otherwise the ratio first:
// A ÷ (r(C) ÷ r(P)) when C comes after P in TL, USD, EUR, GBP, else A × (r(P) ÷ r(C)).
double defterTutari(const IslemKurlari& k, double a, const QString& p, const QString& c);
// The ledger amount and its four equivalents (the voucher columns of B in C).
DortParaTutari defterTutarlari(const IslemKurlari& k, double a, const QString& p, const QString& c);
// The columns of amount A in currency X whose TL value is fixed at V: TL = V, X's own
// column = A, every other column V ÷ its rate. Two lines of one conversion that carry the
// same V balance in TL.
DortParaTutari tlDegerliTutarlar(const IslemKurlari& k, double a, const QString& x, double v);

// The same conversions for documents that must never divide by a missing rate: every rate
// used must be above 0 and every code one of the four, else Error ("Seçilen tarihteki kur
// tanımlı değil!" or the unknown-code text) before anything is computed.
DortParaTutari kontrolluFisTutarlari(const IslemKurlari& k, double a, const QString& p);
// The ledger amount of A in D for an account kept in C at the line's own rate of C (TL
// lines at 1): B = A for equal currencies, else A × r(D) ÷ satirKuru; C's column holds B,
// every other X holds B × satirKuru ÷ r(X).
DortParaTutari satirKurluDefterTutarlari(const IslemKurlari& k, double a, const QString& d, const QString& c,
                                         double satirKuru);

} // namespace cevrim
} // namespace talvo
