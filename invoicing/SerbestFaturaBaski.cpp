#include "invoicing/SerbestFaturaBaski.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "purchasing/SatinAlmaFoy.h"

namespace talvo {

namespace {

double bolen(double kur)
{
    if (!(kur > 0))
        throw Error(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    return kur;
}

} // namespace

UcParaBirimi ucParaBirimi(const QString& pb, double toplam, const BaskiKurlari& k)
{
    UcParaBirimi u;
    if (pb == QLatin1String("TL")) {
        u = {true, toplam, toplam / bolen(k.gunUsd), toplam / bolen(k.gunEur)};
    } else if (pb == QLatin1String("USD")) {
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
