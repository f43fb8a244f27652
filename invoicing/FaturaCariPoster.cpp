/*
 * Converts invoice amounts between TL, USD, EUR and GBP and writes an account posting with them.
 * cariKayitYaz takes the rate from faturaKuru and the four amounts from dortParaya, then inserts
 * the ledger row and its match. Rates are TL per unit of currency.
 */
#include "invoicing/FaturaCariPoster.h"

#include "core/Dm.h"

namespace talvo {

// Foreign currencies convert through the cross rate: 110 USD at usd 30 and eur 33 is 3300 TL and
// 110 / (33 / 30) = 100 EUR. Another code, also an empty one, counts as TL. The rates must not be
// zero, since a TL amount too is divided by all three.
DortPara dortParaya(double a, const QString& pb, const IslemKurlariUcu& k)
{
    const double usd = k.usd, eur = k.eur, gbp = k.gbp;
    if (pb == QLatin1String("USD"))
        return {a * usd, a, a / (eur / usd), a / (gbp / usd)};
    if (pb == QLatin1String("EUR"))
        return {a * eur, eur / usd * a, a, a / (gbp / eur)};
    if (pb == QLatin1String("GBP"))
        return {a * gbp, gbp / usd * a, gbp / eur * a, a};
    return {a, a / usd, a / eur, a / gbp};
}

double faturaParasina(double a, const QString& x, const QString& y, const IslemKurlariUcu& k)
{
    const double usd = k.usd, eur = k.eur, gbp = k.gbp;
    const auto tl = [](const QString& p) { return p.isEmpty() || p == QLatin1String("TL") || p == QLatin1String("YTL"); };
    if (x == y || (tl(x) && tl(y)))
        return a;
    // A currency that is neither TL, USD nor EUR is taken as GBP from here on, for the source as
    // for the target.
    if (tl(x))
        return y == QLatin1String("USD") ? a / usd : y == QLatin1String("EUR") ? a / eur : a / gbp;
    if (x == QLatin1String("USD")) {
        if (tl(y))
            return a * usd;
        return y == QLatin1String("EUR") ? a / (eur / usd) : a / (gbp / usd);
    }
    if (x == QLatin1String("EUR")) {
        if (tl(y))
            return a * eur;
        return y == QLatin1String("USD") ? a * (eur / usd) : a / (gbp / eur);
    }
    // GBP
    if (tl(y))
        return a * gbp;
    return y == QLatin1String("USD") ? a * (gbp / usd) : a * (gbp / eur);
}

double faturaKuru(const QString& pb, const IslemKurlariUcu& k)
{
    if (pb == QLatin1String("USD"))
        return k.usd;
    if (pb == QLatin1String("EUR"))
        return k.eur;
    if (pb == QLatin1String("GBP"))
        return k.gbp;
    return 1;
}

// The caller supplies hareketNo, which ties the two rows together.
void cariKayitYaz(TDm& dm, const CariKayit& k)
{
    TDm::CariHareketRow r;
    r.HareketNo = k.hareketNo;
    r.CariNo = k.cariNo;
    r.Tarih = k.tarih;
    r.Saat = k.saat;
    r.Tip = QStringLiteral("3");
    r.Drm = k.drm;
    r.Aciklama = k.aciklama;
    r.Vade = k.vade;
    r.ParaBirimi = k.pb;
    r.DParaBirimi = k.pb;
    r.Kur = faturaKuru(k.pb, k.kur);
    r.OriginTablo = k.originTablo;
    r.OriginID = QString::number(k.sistemNo);
    const DortPara d = dortParaya(k.tutar, k.pb, k.kur);
    // Just one side is filled, both in the invoice currency and in the four converted columns.
    if (k.borc) {
        r.Borc = k.tutar;
        r.DBORC_YTL = d.tl;
        r.DBORC_USD = d.usd;
        r.DBORC_EUR = d.eur;
        r.DBORC_GBP = d.gbp;
    } else {
        r.Alacak = k.tutar;
        r.DALACAK_YTL = d.tl;
        r.DALACAK_USD = d.usd;
        r.DALACAK_EUR = d.eur;
        r.DALACAK_GBP = d.gbp;
    }
    r.SysTarih = TDm::GetSqlDate();
    r.SysSaat = TDm::GetSqlTime();
    r.SysKullanici = dm.glbKullaniciAdi;
    r.KurN[0] = k.kur.usd;
    r.KurN[1] = k.kur.eur;
    r.KurN[2] = k.gbpKuruYazilir ? k.kur.gbp : 0;
    dm.qInsCariHareketTarvenli(r);

    TDm::DetCariHareketRow m;
    m.CariNo = k.cariNo;
    m.ParaBirimi = k.pb;
    (k.borc ? m.BorcHareketNo : m.AlacakHareketNo) = k.hareketNo;
    // The match has its own amount, which may differ from the ledger row's.
    m.Tutar = k.eslesmeTutari;
    dm.qInsDetCariHareket(m);
}

} // namespace talvo
