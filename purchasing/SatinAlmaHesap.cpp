/*
 * Does the price arithmetic of one purchase line, without database or screen. There are two
 * entries: satirHesapla completes a line from the prices already on it, and listedenDoldur
 * replaces its prices from a price list. Both take the net price (bcode) through the discount
 * chain and then derive amount, VAT and total in that order, as each step uses the one before.
 * birimFiyat is the part of the price that VAT is calculated on and may be lower than bcode.
 */
#include "purchasing/SatinAlmaHesap.h"

#include "core/Dm.h"

#include <cfenv>
#include <cmath>

namespace talvo::satinalma {

double r2(double x)
{
    // The rounding mode is state of the thread, so the caller's mode is put back below. Ties go to
    // the even cent: 2.665 becomes 2.66 and 2.675 becomes 2.68.
    const int eski = std::fegetround();
    std::fesetround(FE_TONEAREST);   // ties to even
    // through 15 significant digits first: 2.675 typed is 2.675, not 2.67499999...
    const double r = std::nearbyint(QString::number(x * 100.0, 'g', 15).toDouble()) / 100.0;
    std::fesetround(eski);
    // Turns a negative zero into a plain 0.
    return r == 0 ? 0.0 : r;
}

// Each rate applies to what the previous one left: 100 with 10 and 5 gives 90, then 85.5. From the
// second rate on, a zero ends the chain and later rates are ignored; a zero in first place does
// not end it.
double iskontoZinciri(double baz, const Oranlar& oranlar, bool yuvarla)
{
    double d = baz;
    for (std::size_t i = 0; i < oranlar.size(); ++i) {
        if (i > 0 && oranlar[i] <= 0)
            break;
        const double a = yuvarla ? TDm::Round5(d * oranlar[i] / 100.0) : d * oranlar[i] / 100.0;
        d -= a;
    }
    return d;
}

namespace {

// Derives the one effective rate from the two prices: list 100 and net 85.5 give 14.5. Without a
// positive list price both fields are cleared, which also avoids dividing by zero.
void iskontoAlanlari(SatirFiyat& s)
{
    if (s.listeFiyat > 0) {
        s.iskTutar = s.listeFiyat - s.bcode;
        s.iskonto = s.iskTutar * 100.0 / s.listeFiyat;
    } else {
        s.iskTutar = 0;
        s.iskonto = 0;
    }
}

} // namespace

void satirHesapla(SatirFiyat& s, const std::optional<Oranlar>& tedarikci, bool kdvTam)
{
    if (s.listeFiyat == 0)
        s.listeFiyat = s.bcode;
    if (s.listeFiyat > 0) {
        // Supplier rates fill only an empty net price, so a price already there is kept. If the
        // first rate is not positive, the list price is taken undiscounted.
        if (tedarikci && s.bcode == 0)
            s.bcode = (*tedarikci)[0] > 0 ? iskontoZinciri(s.listeFiyat, *tedarikci) : s.listeFiyat;
        s.iskTutar = s.listeFiyat - s.bcode;
        s.iskonto = s.iskTutar * 100.0 / s.listeFiyat;
    }
    s.tutar = r2(s.miktar * s.bcode);
    // With kdvTam the whole net price is the VAT base; otherwise birimFiyat stays as it came. For
    // quantity 2, net 85.5 and 20 percent, the amount is 171, VAT 34.2 and the total 205.2.
    if (kdvTam)
        s.birimFiyat = s.bcode;
    s.kdvTutar = r2(s.kdvOran * (s.miktar * s.birimFiyat) / 100.0);
    s.topTutar = r2(s.kdvTutar + s.tutar);
}

ListeSonucu listedenDoldur(SatirFiyat& s, const QString& paraBirimi, const ListeFiyati& f, const Oranlar& oranlar,
                           double varsayilanKdv, bool& tamKdv)
{
    // An unsupported currency returns before the line or tamKdv is touched.
    const QString pb = paraBirimi.trimmed();
    double p = 0;
    if (pb == QLatin1String("TL"))
        p = f.tl1 + f.tl2;
    else if (pb == QLatin1String("USD"))
        p = f.usd;
    else if (pb == QLatin1String("EUR"))
        p = f.eur;
    else
        return ListeSonucu::ParaBirimiYok;
    s.listeFiyat = p;
    s.bcode = iskontoZinciri(p, oranlar, true);
    iskontoAlanlari(s);
    s.tutar = r2(s.miktar * s.bcode);
    s.kdvOran = varsayilanKdv;
    // Other currencies, and TL without a first part, carry no VAT: the total equals the amount,
    // and tamKdv keeps its value.
    if (pb != QLatin1String("TL") || f.tl1 <= 0) {
        s.birimFiyat = 0;
        s.kdvTutar = 0;
        s.topTutar = r2(s.tutar);
        return ListeSonucu::Tamam;
    }
    if (f.tl2 != 0) {
        s.birimFiyat = f.tl1;
        s.kdvTutar = r2(s.kdvOran * (s.miktar * s.birimFiyat) / 100.0);
        s.topTutar = r2(s.kdvTutar + s.tutar);
        tamKdv = false;
        // The discount may not cut into the first part. With tl1 60 and tl2 40, a 50 percent
        // discount leaves 50, below 60: the line is emptied except for quantity and VAT rate, and
        // the caller is told.
        if (s.bcode < s.birimFiyat) {
            const double miktar = s.miktar;
            s = SatirFiyat{};
            s.miktar = miktar;
            s.kdvOran = varsayilanKdv;
            return ListeSonucu::FazlaIskonto;
        }
        return ListeSonucu::Tamam;
    }
    s.birimFiyat = s.bcode;
    tamKdv = true;
    s.kdvTutar = r2(s.kdvOran * (s.miktar * s.birimFiyat) / 100.0);
    s.topTutar = r2(s.kdvTutar + s.tutar);
    return ListeSonucu::Tamam;
}

// 0 means "no rate"; callers must test for it before dividing.
double Kurlar::kur(const QString& pb) const
{
    const QString p = pb.trimmed();
    if (p == QLatin1String("TL"))
        return 1;
    if (p == QLatin1String("USD"))
        return usd;
    if (p == QLatin1String("EUR"))
        return eur;
    if (p == QLatin1String("GBP"))
        return gbp;
    return 0;
}

std::optional<double> cevir(double tutar, const QString& pb, const QString& hedef, const Kurlar& k)
{
    // Equal currencies need no rate, so this comes before the rate check.
    if (pb.trimmed() == hedef.trimmed())
        return r2(tutar);
    const double kc = k.kur(pb), kx = k.kur(hedef);
    if (kc <= 0 || kx <= 0)
        return std::nullopt;
    return r2(tutar * kc / kx);
}

} // namespace talvo::satinalma
