/*
 * Converts amounts with one set of rates and spreads them over four currency columns. A single
 * conversion reports an unusable rate as nullopt, while the split throws. Cent rounding is applied
 * per column, after the split.
 */
#include "sales/SatisPara.h"

#include <cmath>

namespace talvo::satispara {

std::optional<double> kur(const IslemKurlari& k, const QString& pb)
{
    if (!cevrim::bilinenParaBirimi(pb))
        return std::nullopt;
    return cevrim::kur(k, pb);
}

std::optional<double> cevir(const IslemKurlari& k, double a, const QString& c, const QString& d)
{
    const std::optional<double> rc = kur(k, c), rd = kur(k, d);
    // Written as !(x > 0) so that a NaN rate is refused along with zero and negative ones.
    if (!rc || !rd || !(*rc > 0) || !(*rd > 0))
        return std::nullopt;
    // the same code needs no rate at all
    if (c.trimmed().compare(d.trimmed(), Qt::CaseInsensitive) == 0)
        return a;
    // With rates 30 and 40, 100 becomes 100 * 30 / 40 = 75, unrounded.
    return a * *rc / *rd;
}

double cevirVeyaSifir(const IslemKurlari& k, double a, const QString& c, const QString& d)
{
    // A failed conversion and a true zero look alike here; call cevir to tell them apart.
    return cevir(k, a, c, d).value_or(0.0);
}

// Exact halves go to the even cent: 0.125 gives 0.12, 0.375 gives 0.38.
double yuvarla2(double x)
{
    // nearbyint follows the default rounding mode: to nearest, halves to even
    return std::nearbyint(x * 100.0) / 100.0;
}

namespace {

void oranlarPozitif(const IslemKurlari& k)
{
    // All three rates must be positive whatever the document currency, since every column gets
    // filled.
    if (!(k.usd > 0) || !(k.eur > 0) || !(k.gbp > 0))
        throw Error(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
}

} // namespace

DortParaTutari dortParaBol(const IslemKurlari& k, double a, const QString& p)
{
    oranlarPozitif(k);
    return cevrim::fisTutarlari(k, a, p);
}

DortParaTutari dortKolon(const IslemKurlari& k, double x, const QString& belgePb)
{
    DortParaTutari t = dortParaBol(k, x, belgePb);
    t.tl = yuvarla2(t.tl);
    t.usd = yuvarla2(t.usd);
    t.eur = yuvarla2(t.eur);
    t.gbp = yuvarla2(t.gbp);
    return t;
}

void dortKolonBagla(QVariantMap& v, const IslemKurlari& k, std::initializer_list<double> tutarlar,
                    const QString& belgePb)
{
    int i = 0;
    for (const double x : tutarlar) {
        const DortParaTutari d = dortKolon(k, x, belgePb);
        // The suffix is the amount's position from 0, so two amounts fill tl0 to gbp0 and tl1 to
        // gbp1, replacing values already under those keys.
        const QString n = QString::number(i++);
        v.insert(QStringLiteral("tl") + n, d.tl);
        v.insert(QStringLiteral("usd") + n, d.usd);
        v.insert(QStringLiteral("eur") + n, d.eur);
        v.insert(QStringLiteral("gbp") + n, d.gbp);
    }
}

} // namespace talvo::satispara
