/*
 * Computes the discounted list price and the slip's two balances from plain values, rounding as it
 * goes.
 */
#include "stock/movements/NakilFiyatliHesap.h"

#include "core/Dm.h"

namespace talvo {

double nakilListeFiyati(const QString& pb, const FiyatListesiSatiri& satir, const std::array<double, 4>& oranlar)
{
    double fiyat = pb == QLatin1String("TL")    ? satir.tl1 + satir.tl2
                   : pb == QLatin1String("USD") ? satir.usd
                   : pb == QLatin1String("EUR") ? satir.eur
                                                : 0.0;
    // Rates 10, 5, 0, 3 on 100 give 90, then 85.5; the 0 ends the chain.
    fiyat -= TDm::Round5(oranlar[0] * fiyat / 100);
    for (int i = 1; i < 4; ++i) {
        if (oranlar[i] <= 0)
            break;   // a rate of 0 ends the chain
        fiyat -= TDm::Round5(oranlar[i] * fiyat / 100);
    }
    return fiyat;
}

std::pair<double, double> nakilBakiyeleri(double bakiye, double toplam, bool faturali, bool iade)
{
    const double t = iade ? -toplam : toplam;
    // Balance 500, total 120: 500 and 620 before invoicing, 380 and 500 after.
    return faturali ? std::pair{TDm::Round5(bakiye - t), TDm::Round5(bakiye)}
                    : std::pair{TDm::Round5(bakiye), TDm::Round5(bakiye + t)};
}

} // namespace talvo
