/*
 * Prices a line from a price-list row, limits its discount rates and spreads the finished amounts
 * over three currencies, with no state kept between calls. A pass reads the list's currency with
 * listeParaBirimi, asks gerekenKurlar which rates it needs, caps the discounts and then runs
 * listeFiyatla line by line. That order matters: listeFiyatla divides by the rates without
 * checking them. The per-currency values test each rate first and leave out what cannot be
 * converted.
 */
#include "store_terminal/SatisFiyatlama.h"

#include "products/IskontoYap.h"

namespace kaspo {

namespace {

enum class Pb { TL, USD, EUR };

// Case and outer blanks are ignored, and any other text, empty included, counts as TL.
// listeParaBirimi instead keeps empty (Bos) and unknown (nullopt) apart.
Pb slipPb(const QString& pb)
{
    const QString p = pb.trimmed();
    if (p.compare(QLatin1String("USD"), Qt::CaseInsensitive) == 0)
        return Pb::USD;
    if (p.compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0)
        return Pb::EUR;
    return Pb::TL;
}

// The list's own currency: a list without one is in the slip's.
Pb listePb(ListeParaBirimi l, Pb slip)
{
    switch (l) {
    case ListeParaBirimi::TL: return Pb::TL;
    case ListeParaBirimi::USD: return Pb::USD;
    case ListeParaBirimi::EUR: return Pb::EUR;
    case ListeParaBirimi::Bos: break;
    }
    return slip;
}

// TL per unit of the currency.
double kur(Pb pb, const FiyatOrtami& o)
{
    switch (pb) {
    case Pb::USD: return o.kurUsd;
    case Pb::EUR: return o.kurEur;
    case Pb::TL: break;
    }
    return 1;
}

// The discount is per unit, measured from the final price: list price 200 and BCode 150 give
// IskTutar 50 and Iskonto 25. Without a list price both are zeroed, which also avoids the division
// by zero.
void iskontoYenile(SatirTutari& s)
{
    if (s.ListeFiyat <= 0) {
        s.IskTutar = 0;
        s.Iskonto = 0;
        return;
    }
    s.IskTutar = s.ListeFiyat - s.BCode;
    s.Iskonto = s.IskTutar * 100 / s.ListeFiyat;
}

} // namespace

std::optional<ListeParaBirimi> listeParaBirimi(const QString& pb)
{
    const QString p = pb.trimmed();
    if (p.isEmpty())
        return ListeParaBirimi::Bos;
    if (p.compare(QLatin1String("TL"), Qt::CaseInsensitive) == 0)
        return ListeParaBirimi::TL;
    if (p.compare(QLatin1String("USD"), Qt::CaseInsensitive) == 0)
        return ListeParaBirimi::USD;
    if (p.compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0)
        return ListeParaBirimi::EUR;
    return std::nullopt;
}

GerekenKurlar gerekenKurlar(ListeParaBirimi liste, const QString& paraBirimi)
{
    const Pb slip = slipPb(paraBirimi);
    const Pb lpb = listePb(liste, slip);
    GerekenKurlar g;
    // Nothing is converted within one currency, so a USD list on a USD slip passes even with a
    // rate of 0.
    if (lpb == slip)
        return g;
    // The conversion goes through TL, so a USD list on a EUR slip needs both rates, while TL
    // itself needs none.
    for (Pb p : {lpb, slip}) {
        g.usd = g.usd || p == Pb::USD;
        g.eur = g.eur || p == Pb::EUR;
    }
    return g;
}

FiyatSonucu listeFiyatla(const SatirTutari& girdi, const ListeSatiri& liste, const FiyatOrtami& ortam,
                         const IskontoOranlari& r)
{
    const Pb slip = slipPb(ortam.paraBirimi);
    const Pb lpb = listePb(ortam.liste, slip);
    double p = 0;
    switch (lpb) {
    case Pb::TL: p = liste.tl1 + liste.tl2; break;
    case Pb::USD: p = liste.usd; break;
    case Pb::EUR: p = liste.eur; break;
    }
    // into TL, then into the slip's currency
    const double f = lpb == slip ? 1.0 : kur(lpb, ortam) / kur(slip, ortam);

    FiyatSonucu sonuc;
    SatirTutari& s = sonuc.satir;
    // Keeps the quantity of the incoming line; the prices and amounts below overwrite the rest.
    s = girdi;
    // the first discount rounded in the list's currency, the others in the slip's
    s.ListeFiyat = p * f;
    // With a USD list price of 100, a TL slip at 30 and rates 10 and 5: 90 USD, then 2700 TL, then
    // 2565 TL, against a ListeFiyat of 3000.
    s.BCode = talvo::kademeliIskonto(talvo::kademeliIskonto(p, {r[0], 0, 0, 0}, true) * f, {0, r[1], r[2], r[3]}, true);
    iskontoYenile(s);

    s.Tutar = s.Miktar * s.BCode;
    s.KdvOran = liste.kdvoran > 0 ? liste.kdvoran : ortam.varsayilanKdv;
    // only a TL price has a VAT-bearing part
    if (lpb != Pb::TL || liste.tl1 <= 0) {
        // A zero base makes KdvTutar 0, though KdvOran stays filled.
        s.BirimFiyat = 0;
    } else if (liste.tl2 != 0) {
        // the VAT-bearing part is a TL amount: on a USD or EUR slip it is converted as well
        s.BirimFiyat = qMin(liste.tl1 * f, s.BCode);
    } else {
        s.BirimFiyat = s.BCode;
        sonuc.tamKdv = true;
    }
    // VAT is worked out on BirimFiyat, not on BCode. In TL, tl1 60 and tl2 40 less 30% give BCode
    // 70 and BirimFiyat 60; for 2 pieces at 20% that is Tutar 140, KdvTutar 24 and TopTutar 164.
    s.KdvTutar = s.Miktar * s.BirimFiyat * s.KdvOran / 100;
    s.TopTutar = s.Tutar + s.KdvTutar;
    return sonuc;
}

// With an authority of 10, rates 15 and 5 become 10 and 0 under Satis, but 10 and 5 under S.
std::optional<IskontoOranlari> yetkiSiniri(IskontoKurali kural, const IskontoOranlari& oranlar,
                                           double kullaniciIskonto)
{
    if (!(kullaniciIskonto > 0 && oranlar[0] > kullaniciIskonto))
        return std::nullopt;
    IskontoOranlari r = oranlar;
    r[0] = kullaniciIskonto;
    if (kural == IskontoKurali::Satis)
        r[1] = r[2] = r[3] = 0;
    return r;
}

IskontoOranlari urunSiniri(const IskontoOranlari& oranlar, double iskontooran)
{
    // a product that allows no discount gets none, whichever rate would give it one
    if (iskontooran < 0)
        return {0, 0, 0, 0};
    // With a limit of 10, rates 15 and 5 become 10 and 0, while 8 and 5 both stay: the later rates
    // are not measured against the limit.
    if (iskontooran > 0 && oranlar[0] > iskontooran)
        return {iskontooran, 0, 0, 0};
    return oranlar;
}

// When either price is missing, the earlier discount stays as it was instead of being zeroed by
// iskontoYenile.
void listeFiyatiDegisti(SatirTutari& s)
{
    if (s.ListeFiyat > 0 && s.BCode > 0)
        iskontoYenile(s);
}

// The currency must match in upper case here, unlike in slipPb; otherwise all three values stay
// empty.
UcParaDegeri ucParaDegeri(double x, const QString& paraBirimi, double kurUsd, double kurEur)
{
    const QString pb = paraBirimi.trimmed();
    const bool u = kurUsd > 0, e = kurEur > 0;
    UcParaDegeri r;
    if (pb == QLatin1String("TL")) {
        r.tl = x;
        if (u)
            r.usd = x / kurUsd;
        if (e)
            r.eur = x / kurEur;
    } else if (pb == QLatin1String("USD")) {
        r.usd = x;
        if (u)
            r.tl = x * kurUsd;
        // Divides by the cross rate: 110 USD at 30 and 33 TL is 110 / 1.1 = 100 EUR.
        if (u && e)
            r.eur = x / (kurEur / kurUsd);
    } else if (pb == QLatin1String("EUR")) {
        r.eur = x;
        if (e)
            r.tl = x * kurEur;
        if (u && e)
            r.usd = x * (kurEur / kurUsd);
    }
    return r;
}

QList<QPair<QString, double>> paraBirimiSutunlari(const SatirTutari& s, const QString& paraBirimi, double kurUsd,
                                                  double kurEur)
{
    const std::pair<const char*, double> tutarlar[] = {{"listefiyat", s.ListeFiyat},
                                                       {"birimfiyat", s.BCode},
                                                       {"tutar", s.Tutar},
                                                       {"kdvtutar", s.KdvTutar},
                                                       {"toptutar", s.TopTutar}};
    QList<QPair<QString, double>> r;
    for (const auto& [ad, x] : tutarlar) {
        const UcParaDegeri d = ucParaDegeri(x, paraBirimi, kurUsd, kurEur);
        const std::pair<const char*, std::optional<double>> sutunlar[] = {{"tl_", d.tl}, {"usd_", d.usd}, {"eur_", d.eur}};
        // Names are prefix plus column, such as usd_tutar. Absent values add no entry, so the list
        // can be shorter or empty.
        for (const auto& [on, v] : sutunlar)
            if (v)
                r.append({QLatin1String(on) + QLatin1String(ad), *v});
    }
    return r;
}

} // namespace kaspo
