/*
 * Computes the received, sold, profit, remaining and result rows of the totals block as label
 * texts. hesapla asks its Kaynak for figures one at a time and builds each row on texts written
 * before it, so the order of its steps matters. neOlurdu later starts from those texts and
 * recalculates the rows that depend on the price of the remaining stock.
 */
#include "reports/sales/ModelToplamBlogu.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <cmath>

namespace talvo {

namespace {

// A quotient the block can show: nothing for a division by zero (0/0 as well).
std::optional<double> bol(double pay, double payda)
{
    if (payda == 0)
        return std::nullopt;
    const double v = pay / payda;
    // Catches a quotient too large for a double as well as operands that were already infinite or
    // not a number.
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace

ModelToplamBlogu ModelToplamBlogu::sifir()
{
    ModelToplamBlogu b;
    const QString s = QStringLiteral("0");
    for (QString* t : {&b.lb_MaliyetBF, &b.lb_SatisMiktar, &b.lb_MaliyetTutar, &b.lb_SatisTutar, &b.lb_KalanTutar,
                       &b.ed_KalanBF, &b.lb_KalanMiktar, &b.lb_MaliyetMiktar, &b.lb_SonucBF, &b.lb_SonucMiktar,
                       &b.lb_SonucTutar})
        *t = s;
    return b;
}

QString ModelToplamBlogu::bicim(double v)
{
    return fmt::formatFloat(QStringLiteral("######.00"), v);
}

double ModelToplamBlogu::oku(const QString& metin)
{
    return fmt::strToFloat(metin);
}

bool ModelToplamBlogu::hesapla(const Kaynak& k)
{
    try {
        lb_MaliyetMiktar = bicim(k.girenMiktar());
        // Written before the cost is asked for, so if that query throws, these labels hold a
        // formatted zero rather than an older figure.
        lb_MaliyetBF = lb_MaliyetTutar = bicim(0);
        const std::optional<double> maliyet = k.maliyetBF();
        if (maliyet) {
            lb_MaliyetBF = bicim(*maliyet);
            lb_MaliyetTutar = bicim(oku(lb_MaliyetMiktar) * oku(lb_MaliyetBF));
        } else {
            lb_MaliyetBF.clear();
            lb_MaliyetTutar.clear();
        }
        lb_SatisMiktar = lb_SatisBF = lb_SatisTutar = bicim(0);
        lb_SatisMiktar = bicim(k.satisMiktar());
        const std::optional<double> fiyat = k.satisFiyati();
        // The sold quantity is already in place here, while the profit, remaining and result rows
        // keep whatever they held before the call.
        if (!fiyat)
            return false;
        lb_SatisBF = bicim(*fiyat);
        lb_SatisTutar = bicim(oku(lb_SatisMiktar) * oku(lb_SatisBF));

        lb_OlusanKarMiktar = lb_SatisMiktar;
        // Tests the optional, not the label: the cost text is empty without a rate, and reading it
        // as a number would end the block before the remaining and result rows.
        if (maliyet) {
            lb_OlusanKarBF = bicim(oku(lb_SatisBF) - oku(lb_MaliyetBF));
            lb_OlusanKarTutar = bicim(oku(lb_OlusanKarMiktar) * oku(lb_OlusanKarBF));
        } else {
            lb_OlusanKarBF.clear();
            lb_OlusanKarTutar.clear();
        }

        lb_KalanMiktar = bicim(k.kalanMiktar());
        // Remaining stock is first valued at the average sales price; neOlurdu replaces this with
        // the typed one.
        ed_KalanBF = lb_SatisBF;
        lb_KalanTutar = bicim(oku(lb_KalanMiktar) * oku(ed_KalanBF));

        lb_SonucMiktar = bicim(oku(lb_SatisMiktar) + oku(lb_KalanMiktar));
        const double satisTutar = oku(lb_SatisTutar), kalanTutar = oku(lb_KalanTutar);
        const double satisMiktar = oku(lb_SatisMiktar), kalanMiktar = oku(lb_KalanMiktar);
        // With 10 sold for 90 and 5 remaining at 9 this is 135 / 15 = 9. If the two quantities
        // cancel out there is no price, and the block ends with the result quantity already
        // written.
        const std::optional<double> sonucFiyat = bol(satisTutar + kalanTutar, satisMiktar + kalanMiktar);
        if (!sonucFiyat)
            return false;
        lb_SonucBF = bicim(*sonucFiyat);
        lb_SonucTutar = bicim(oku(lb_SonucMiktar) * oku(lb_SonucBF));
        return true;
    } catch (const ConvertError&) {
        return false;
    }
}

void ModelToplamBlogu::neOlurdu(const QString& yazilan)
{
    // All five texts are parsed before the first assignment, so a ConvertError leaves the block as
    // it was.
    const double maliyet = oku(lb_MaliyetBF);
    const double kalan = oku(lb_KalanMiktar);
    const double satilan = oku(lb_SatisMiktar);
    const double satisTutar = oku(lb_SatisTutar);
    const double fiyat = oku(yazilan);
    // With cost 6, 10 sold for 90, 5 remaining and 3 typed, the total is 15 + 90 = 105, the price
    // 105 / 15 = 7 and the unit profit 1. The profit amount is then 1 * 15 = 15, over sold and
    // remaining pieces together, whereas hesapla counts the sold ones.
    const double sonucTutar = fiyat * kalan + satisTutar;
    const double sonucFiyat = bol(sonucTutar, kalan + satilan).value_or(0);
    const auto sag = [](double v, int genislik) { return TDm::Yasla(bicim(v), genislik, u'R'); };
    ed_KalanBF = yazilan;
    lb_KalanTutar = sag(fiyat * kalan, 14);
    lb_SonucTutar = sag(sonucTutar, 14);
    lb_SonucBF = sag(sonucFiyat, 8);
    lb_OlusanKarBF = sag(sonucFiyat - maliyet, 8);
    lb_OlusanKarTutar = sag((sonucFiyat - maliyet) * (satilan + kalan), 14);
}

} // namespace talvo
