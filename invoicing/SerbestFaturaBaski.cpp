/*
 * Works out the amounts and words for the general invoice's prints, with no state of its own:
 * rates and totals come in as arguments and results go back by value. Currency codes are first
 * brought down to TL, USD, EUR or GBP where totals are added up. Conversions that divide pass
 * their rate through one check, which throws instead of dividing by zero.
 */
#include "invoicing/SerbestFaturaBaski.h"

#include "core/Dm.h"
#include "core/FaturaMuhasebesi.h"
#include "invoicing/FormOrtak.h"
#include "platform/Errors.h"
#include "purchasing/SatinAlmaFoy.h"

#include <QSet>

namespace talvo {

namespace {

double bolen(double kur)
{
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(kur > 0))
        throw Error(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    return kur;
}

bool dortPara(const QString& pb)
{
    for (const char* p : {"TL", "USD", "EUR", "GBP"})
        if (pb == QLatin1String(p))
            return true;
    return false;
}

} // namespace

QString toplamParaBirimi(const QString& pb)
{
    const QString p = pb.trimmed().toUpper();
    return dortPara(p) ? p : QStringLiteral("TL");
}

QString toplamParaBirimi(const QStringList& satirPblari, const QString& baskiPb)
{
    // Codes are normalised before they are counted, so "usd " and "USD" are one currency, and
    // "CHF" falls together with TL. An empty list gives size 0 and takes baskiPb.
    QSet<QString> pblar;
    for (const QString& pb : satirPblari)
        pblar.insert(toplamParaBirimi(pb));
    return pblar.size() == 1 ? *pblar.cbegin() : toplamParaBirimi(baskiPb);
}

double toplamParasina(double tutar, const QString& satirPb, const QString& pb, const BaskiKurlari& k)
{
    const QString x = toplamParaBirimi(satirPb), y = toplamParaBirimi(pb);
    // Leaving early means a missing rate matters only when something is really converted.
    if (x == y || tutar == 0)
        return tutar;
    // USD to EUR needs both rates; TL has none to check.
    for (const QString& c : {x, y})
        if (c != QLatin1String("TL"))
            bolen(faturaKuru(c, {k.islemUsd, k.islemEur, k.islemGbp}));
    return ikiHane(faturaParasina(tutar, x, y, {k.islemUsd, k.islemEur, k.islemGbp}));
}

UcParaBirimi ucParaBirimi(const QString& pb, double toplam, const BaskiKurlari& k)
{
    UcParaBirimi u;
    if (pb == QLatin1String("TL")) {
        u = {true, toplam, toplam / bolen(k.gunUsd), toplam / bolen(k.gunEur)};
    } else if (pb == QLatin1String("USD")) {
        // With 35 TL per USD and 40 per EUR, 100 USD gives 3500 TL and 100 / (40 / 35) = 87.5 EUR.
        u = {true, toplam * k.gunUsd, toplam, toplam / (bolen(k.gunEur) / bolen(k.gunUsd))};
    } else if (pb == QLatin1String("EUR")) {
        u = {true, toplam * k.gunEur, toplam * (k.gunEur / bolen(k.gunUsd)), toplam};
    } else if (pb == QLatin1String("GBP")) {
        // the pound goes by the invoice's own rates
        u = {true, toplam * k.islemGbp, toplam * (k.islemGbp / bolen(k.islemUsd)),
             toplam * (k.islemGbp / bolen(k.islemEur))};
    }
    return u;
}

double faturaOncesiBakiye(const QString& tip, double bakiye, double toplam)
{
    // An "SF" of 500 with a balance of 1500 gives 1000 before it; a kind not listed gives 2000.
    for (const char* borc : {"SF", "AI", "NS", "FRN"})
        if (tip == QLatin1String(borc))
            return bakiye - toplam;
    return bakiye + toplam;
}

bool faturaBakiyeGizli(const QString& cariNo, const QString& cariUnvan, const QString& aciklama)
{
    // the closed-account rule of the purchase sheet, and exchange-difference invoices
    return SatinAlmaFoy::bakiyeGizli(cariNo, cariUnvan) || aciklama == QLatin1String("KUR FARKI FATURASI ");
}

double mahsupTlToplami(const QList<MahsupBaskiSatiri>& satirlar, const BaskiKurlari& k)
{
    double tl = 0;
    for (const MahsupBaskiSatiri& s : satirlar) {
        double kur = 0;
        if (s.pb == QLatin1String("TL"))
            kur = 1;
        else if (s.pb == QLatin1String("USD"))
            kur = k.islemUsd;
        else if (s.pb == QLatin1String("EUR"))
            kur = k.islemEur;
        else if (s.pb == QLatin1String("GBP"))
            kur = k.islemGbp;
        // 100 USD plus 20 VAT at 35 adds 4200 TL; nothing is rounded here.
        tl += (s.tutar + s.kdvTutar) * kur;
    }
    return tl;
}

QString mahsupYaziTl(double tlToplam, const QString& baskiPb)
{
    if (!(tlToplam > 0) || baskiPb == QLatin1String("TL"))
        return {};
    return TDm::rakyazf(QStringLiteral(","), tlToplam, 0);
}

} // namespace talvo
