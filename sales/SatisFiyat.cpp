/*
 * Computes a despatch or return line's prices, discount, VAT and totals without touching form or
 * database. Each entry point changes the SatirFiyati it is given and returns messages or switches
 * for the caller to act on, except the plain return calculation, which only changes the line.
 * Prices are settled first, then the discount and its limits, then the VAT base BirimFiyat, and
 * the rounded amounts last, because each step uses the one before. In these functions BCode is the
 * full net price, while BirimFiyat is the part that carries VAT.
 */
#include "sales/SatisFiyat.h"

#include "core/Dm.h"
#include "sales/SatisPara.h"

namespace talvo {

namespace {

const QString kLimit = QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!");

// The amount uses the net price but VAT only the BirimFiyat part: 3 pieces at 100 net with 60
// under 20% VAT give 300, 36 and 336. VAT is rounded before it is added, so the total equals the
// sum of the two amounts shown.
void tutarlar(SatirFiyati& s)
{
    s.tutar = satispara::yuvarla2(s.miktar * s.bcode);
    s.kdvTutar = satispara::yuvarla2(s.birimFiyat * s.miktar * s.kdvOran / 100);
    s.topTutar = satispara::yuvarla2(s.tutar + s.kdvTutar);
}

// Derives the discount from the two prices: list 200 and net 150 give 50 and 25%. Without a
// positive list price both are 0, which also avoids the division.
void iskontoAlanlari(SatirFiyati& s)
{
    if (s.listeFiyat <= 0) {
        s.iskTutar = 0;
        s.iskonto = 0;
    } else {
        s.iskTutar = s.listeFiyat - s.bcode;
        s.iskonto = s.iskTutar * 100 / s.listeFiyat;
    }
}

// The reverse direction: sets the net price from a rate, so 10% on 200 gives 180. The amounts are
// stale until tutarlar runs.
void oranUygula(SatirFiyati& s, double oran)
{
    s.iskonto = oran;
    s.iskTutar = oran * s.listeFiyat / 100;
    s.bcode = s.listeFiyat - s.iskTutar;
}

// The list price p (× the currency factor) with the cascaded rates: the first always, each
// further one while it and every one before it are positive; each deduction to five decimals.
void kademeliListe(SatirFiyati& s, double p, double carpan, const double oran[4])
{
    // The first deduction is rounded in the list's currency, before the factor is applied; the
    // further ones are rounded on the converted price.
    const double d1 = TDm::Round5(oran[0] * p / 100);
    s.listeFiyat = p * carpan;
    s.bcode = s.listeFiyat - d1 * carpan;
    iskontoAlanlari(s);
    // Each further rate works on what the previous one left, and the first zero ends the chain.
    // Rates 10, 5, 0, 3 on 100 give 90, then 85.5; the 3 is ignored and the combined discount
    // reads 14.5%.
    for (int i = 1; i < 4 && oran[i] > 0; ++i) {
        s.bcode -= TDm::Round5(s.bcode * oran[i] / 100);
        iskontoAlanlari(s);
    }
}

} // namespace

HesapSonucu yenidenHesapla(SatirFiyati& s, const HesapDurumu& d)
{
    HesapSonucu r;
    // A line without a list price takes its net price as one, so it shows no discount.
    if (s.listeFiyat == 0)
        s.listeFiyat = s.bcode;
    if (s.listeFiyat > 0) {
        // A price of 0 clears the list price as well, so the line counts as unpriced and not as a
        // 100% discount that the limits below would cut back.
        if (s.bcode == 0) {
            s.listeFiyat = 0;
            s.iskTutar = 0;
            s.iskonto = 0;
        } else {
            s.iskTutar = s.listeFiyat - s.bcode;
            s.iskonto = s.iskTutar * 100 / s.listeFiyat;
        }
        if (s.iskonto > 0) {
            // No list rate becomes 0, which leads to the user's own limit in the last branch. A
            // negative rate forbids any discount and puts the price back to the list price.
            const double oran = d.listeIskontosu.value_or(0);
            if (oran < 0) {
                r.mesaj = QStringLiteral("Model İskontosu Tanımlı Değil!") + d.modelKod;
                oranUygula(s, 0);
                r.tfgAc = true;
            } else if (oran > 0) {
                // the list's rate is a ceiling
                if (s.iskonto > oran) {
                    // Lowered without a message: list 200 and net 150 is 25%, and a ceiling of 20
                    // raises the net price to 160.
                    oranUygula(s, oran);
                    r.tfgAc = true;
                }
            } else if (s.iskonto > d.kullaniciIskonto && d.kullaniciIskonto > 0) {
                r.mesaj = kLimit;
                oranUygula(s, d.kullaniciIskonto);
                r.tfgAc = true;
            }
        }
    }
    // Must follow the limits, so that the VAT base takes the capped price. Otherwise BirimFiyat
    // stays as entered.
    if (d.tamKdv || d.kdvEkle)
        s.birimFiyat = s.bcode;
    tutarlar(s);
    return r;
}

HesapSonucu limitleHesapla(SatirFiyati& s, double kullaniciIskonto)
{
    HesapSonucu r;
    if (s.listeFiyat == 0)
        s.listeFiyat = s.bcode;
    if (s.listeFiyat > 0) {
        iskontoAlanlari(s);
        // A net price of 0 counts as 100% here, so with a limit of 10 a list price of 200 comes
        // back as 180. A limit of 0 or less means none.
        if (s.iskonto > kullaniciIskonto && kullaniciIskonto > 0) {
            r.mesaj = kLimit;
            oranUygula(s, kullaniciIskonto);
        }
    }
    tutarlar(s);
    return r;
}

void iadeSatiriHesapla(SatirFiyati& s, bool tamKdv)
{
    if (s.listeFiyat == 0)
        s.listeFiyat = s.bcode;
    if (s.listeFiyat > 0)
        iskontoAlanlari(s);
    if (tamKdv)
        s.birimFiyat = s.bcode;
    tutarlar(s);
}

ListeSonucu listedenFiyatla(SatirFiyati& s, const ListeSatiri& l, const ListeFiyatlama& f)
{
    ListeSonucu r;
    // Cleared first, so that a line the list cannot price leaves with all three prices at 0.
    s.listeFiyat = 0;
    s.bcode = 0;
    s.birimFiyat = 0;
    // this line's own copy of the rates: a cap here does not change the picker's
    double oran[4] = {f.oranlar[0], f.oranlar[1], f.oranlar[2], f.oranlar[3]};
    if (oran[0] > 0) {
        if (l.iskontoOran < 0) {
            oran[0] = oran[1] = oran[2] = oran[3] = 0;
        } else if (l.iskontoOran > 0 && oran[0] > l.iskontoOran) {
            // The ceiling replaces the whole cascade; keeping the further rates would push the
            // price below it. With a ceiling of 8, rates 10 and 5 become 8 alone.
            oran[0] = l.iskontoOran;
            oran[1] = oran[2] = oran[3] = 0;
        } else if (l.iskontoOran == 0 && oran[0] > f.kullaniciIskonto && f.kullaniciIskonto > 0) {
            r.mesaj = kLimit;
            oran[0] = f.kullaniciIskonto;
            oran[1] = oran[2] = oran[3] = 0;
        }
    }
    const QString lp = f.listePb.trimmed().toUpper(), dp = f.belgePb.trimmed().toUpper();
    double p = 0;
    std::optional<double> carpan;
    if (lp.isEmpty()) {
        // a list without currency: the document currency's column, unconverted
        if (dp == QLatin1String("TL"))
            p = l.tl1 + l.tl2;
        else if (dp == QLatin1String("USD"))
            p = l.usd;
        else if (dp == QLatin1String("EUR"))
            p = l.eur;
        // There is no GBP column to read, so the factor stays unset and the line is reported as
        // unpriced. A list in an unknown currency ends the same way.
        if (dp != QLatin1String("GBP"))
            carpan = 1.0;
    } else if (lp == QLatin1String("TL") || lp == QLatin1String("USD") || lp == QLatin1String("EUR")) {
        p = lp == QLatin1String("TL") ? l.tl1 + l.tl2 : lp == QLatin1String("USD") ? l.usd : l.eur;
        carpan = satispara::cevir(f.kur, 1.0, lp, dp);   // no rate: no price, never inf
    }
    if (!carpan) {
        r.fiyatli = false;
        s.iskonto = s.iskTutar = 0;
        return r;
    }
    kademeliListe(s, p, *carpan, oran);
    const bool dovizListe = lp == QLatin1String("USD") || lp == QLatin1String("EUR") ||
                            (lp.isEmpty() && (dp == QLatin1String("USD") || dp == QLatin1String("EUR")));
    s.tutar = satispara::yuvarla2(s.miktar * s.bcode);
    if (dovizListe) {
        r.tamKdv = false;
        s.birimFiyat = 0;
        // A list rate of 0 or less falls back to the default, except for a list without currency
        // in a USD document, where it is kept as it is. The rate is only recorded; this branch
        // charges no VAT.
        s.kdvOran = l.kdvOran > 0 || (lp.isEmpty() && dp == QLatin1String("USD")) ? l.kdvOran : f.defaultKdv;
        s.kdvTutar = 0;
    } else {
        s.kdvOran = l.kdvOran > 0 ? l.kdvOran : f.defaultKdv;
        if (l.tl1 <= 0) {
            r.tamKdv = false;
            s.birimFiyat = 0;
        } else if (l.tl2 != 0) {
            // The invoiced part may not exceed the net price. In TL with parts 60 and 40, a 10%
            // discount gives 90 net and VAT on 60; a 50% discount gives 50 net and VAT on 50.
            s.birimFiyat = qMin(l.tl1, s.bcode);
            r.tamKdv = false;
        } else {
            s.birimFiyat = s.bcode;
            r.tamKdv = true;
        }
        s.kdvTutar = satispara::yuvarla2(s.birimFiyat * s.miktar * s.kdvOran / 100);
    }
    s.topTutar = satispara::yuvarla2(s.tutar + s.kdvTutar);
    return r;
}

IadeListeSonucu iadeListedenFiyatla(SatirFiyati& s, const ListeSatiri& l, const QString& belgePb,
                                    const double oranlar[4], double defaultKdv)
{
    IadeListeSonucu r;
    const QString pb = belgePb.trimmed().toUpper();
    if (pb != QLatin1String("TL") && pb != QLatin1String("USD") && pb != QLatin1String("EUR")) {
        r.fiyatli = false;
        return r;
    }
    const double p = pb == QLatin1String("TL") ? l.tl1 + l.tl2 : pb == QLatin1String("USD") ? l.usd : l.eur;
    // The price is read from the header currency's own column, so the factor is 1.
    kademeliListe(s, p, 1.0, oranlar);
    s.tutar = satispara::yuvarla2(s.miktar * s.bcode);
    s.kdvOran = defaultKdv;
    if (pb != QLatin1String("TL") || l.tl1 <= 0) {
        // no VAT from the list: none on a foreign currency, none without an invoiced part
        s.birimFiyat = 0;
        s.kdvTutar = 0;
    } else {
        if (l.tl2 != 0) {
            s.birimFiyat = l.tl1;
            r.tamKdv = false;
        } else {
            s.birimFiyat = s.bcode;
            r.tamKdv = true;
        }
        s.kdvTutar = satispara::yuvarla2(s.kdvOran * (s.birimFiyat * s.miktar) / 100);
        // Only a list price with a second part can get here: parts 60 and 40 at 50% leave 50 net,
        // below the invoiced 60.
        if (s.birimFiyat > s.bcode) {
            r.mesaj = kIadeIskontoFazla;
            // Filled by position in SatirFiyati's field order; only the quantity and the default
            // VAT rate survive.
            s = SatirFiyati{s.miktar, 0, 0, 0, 0, 0, 0, defaultKdv, 0, 0};
            return r;
        }
    }
    s.topTutar = satispara::yuvarla2(s.tutar + s.kdvTutar);
    return r;
}

} // namespace talvo
