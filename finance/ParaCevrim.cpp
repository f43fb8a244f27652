/*
 * Converts amounts between four currencies through their TL rates. Each public function turns its
 * currency codes into an enum, which is where an unknown code throws, and then computes from the
 * rates, TL counting as 1. The checked variants at the end test the rates before computing;
 * fisTutarlari and the ledger functions built on it expect positive rates from their caller.
 */
#include "finance/ParaCevrim.h"

namespace talvo {

const QStringList& paraBirimleri()
{
    static const QStringList l{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
    return l;
}

namespace cevrim {

namespace {

// The order matters: defterTutari compares these values to decide whether it divides or multiplies
// by the ratio.
enum class Pb { TL, USD, EUR, GBP };

Pb kod(const QString& pb)
{
    const QString p = pb.trimmed().toUpper();
    if (p == QLatin1String("TL") || p == QLatin1String("YTL"))
        return Pb::TL;
    if (p == QLatin1String("USD"))
        return Pb::USD;
    if (p == QLatin1String("EUR"))
        return Pb::EUR;
    if (p == QLatin1String("GBP"))
        return Pb::GBP;
    throw Error(QStringLiteral("\"%1\" para birimi tanımlı değil.").arg(pb));
}

double oran(const IslemKurlari& k, Pb p)
{
    switch (p) {
    case Pb::TL:
        return 1;
    case Pb::USD:
        return k.usd;
    case Pb::EUR:
        return k.eur;
    case Pb::GBP:
        return k.gbp;
    }
    return 0;
}

} // namespace

bool bilinenParaBirimi(const QString& pb)
{
    // Relies on the throw of kod, so the list of accepted codes stays in one place.
    try {
        kod(pb);
        return true;
    } catch (const Error&) {
        return false;
    }
}

double kur(const IslemKurlari& k, const QString& pb)
{
    return oran(k, kod(pb));
}

double cevir(const IslemKurlari& k, double a, const QString& x, const QString& y)
{
    const double ry = kur(k, y);
    // Written as a negated comparison so that NaN is refused too; "ry <= 0" would let it through.
    if (!(ry > 0))
        throw Error(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    return a * kur(k, x) / ry;
}

DortParaTutari fisTutarlari(const IslemKurlari& k, double a, const QString& p)
{
    const double U = k.usd, E = k.eur, G = k.gbp;
    DortParaTutari t;
    t.tutar = a;
    // Written out per currency because the order of the operations can change the last bits of a
    // double. With U 40 and E 50, 100 USD gives 4000 TL and 100 / 1.25 = 80 EUR.
    switch (kod(p)) {
    case Pb::TL:
        t = {a, a, a / U, a / E, a / G};
        break;
    case Pb::USD:
        t = {a, a * U, a, a / (E / U), a / (G / U)};
        break;
    case Pb::EUR:
        t = {a, a * E, (E / U) * a, a, a / (G / E)};
        break;
    case Pb::GBP:
        t = {a, a * G, (G / U) * a, (G / E) * a, a};
        break;
    }
    return t;
}

double defterTutari(const IslemKurlari& k, double a, const QString& p, const QString& c)
{
    const Pb P = kod(p), C = kod(c);
    if (P == C)
        return a;
    if (P == Pb::TL)
        return a / oran(k, C);
    if (C == Pb::TL)
        return a * oran(k, P);
    // the lower row of the pair divides by the ratio, the upper multiplies by it
    if (int(P) < int(C))
        return a / (oran(k, C) / oran(k, P));
    return a * (oran(k, P) / oran(k, C));
}

DortParaTutari defterTutarlari(const IslemKurlari& k, double a, const QString& p, const QString& c)
{
    return fisTutarlari(k, defterTutari(k, a, p, c), c);
}

DortParaTutari tlDegerliTutarlar(const IslemKurlari& k, double a, const QString& x, double v)
{
    const Pb X = kod(x);
    // All columns start from the TL value; the switch then puts the exact amount back in its own
    // column. For 100 USD fixed at 4100 TL with a rate of 40, the USD column would otherwise show
    // 102.5.
    DortParaTutari t{a, v, v / k.usd, v / k.eur, v / k.gbp};
    switch (X) {
    case Pb::TL:
        t.tl = a;
        break;
    case Pb::USD:
        t.usd = a;
        break;
    case Pb::EUR:
        t.eur = a;
        break;
    case Pb::GBP:
        t.gbp = a;
        break;
    }
    return t;
}

namespace {

void kurlarTanimli(const IslemKurlari& k)
{
    // All three rates are needed whatever the currency, because the callers fill every column.
    if (!(k.usd > 0) || !(k.eur > 0) || !(k.gbp > 0))
        throw Error(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
}

} // namespace

DortParaTutari kontrolluFisTutarlari(const IslemKurlari& k, double a, const QString& p)
{
    // The result is dropped; the call makes an unknown code fail before a missing rate does.
    kod(p);
    kurlarTanimli(k);
    return fisTutarlari(k, a, p);
}

DortParaTutari satirKurluDefterTutarlari(const IslemKurlari& k, double a, const QString& d, const QString& c,
                                         double satirKuru)
{
    const Pb D = kod(d), C = kod(c);
    kurlarTanimli(k);
    const double rc = C == Pb::TL ? 1.0 : satirKuru;
    if (!(rc > 0))
        throw Error(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    // 100 EUR at 50 for a USD account with a line rate of 40 gives 125 USD and 5000 TL. Equal
    // currencies skip the division and keep the amount exactly.
    const double b = D == C ? a : a * oran(k, D) / rc;
    const double tl = b * rc;
    DortParaTutari t{b, tl, tl / k.usd, tl / k.eur, tl / k.gbp};
    // The account's own column keeps b: with a document rate of 41, 5000 / 41 would show about
    // 121.95 USD instead of 125.
    switch (C) {
    case Pb::TL:
        t.tl = b;
        break;
    case Pb::USD:
        t.usd = b;
        break;
    case Pb::EUR:
        t.eur = b;
        break;
    case Pb::GBP:
        t.gbp = b;
        break;
    }
    return t;
}

} // namespace cevrim
} // namespace talvo
