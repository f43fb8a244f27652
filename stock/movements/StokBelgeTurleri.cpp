/*
 * Holds the family table as constant rows, one StokBelgeTuru per kind of document, together with
 * the lookups that turn a screen class or picker code into a row. The engine takes a row and
 * builds its SQL from the tables, columns and flags in it, so changing a row changes what is read
 * and written. The namespace constants are initialised in the order they are written, so the
 * shared line column sets must stay above the rows that copy them. Callers get pointers or
 * references to these constants and never own them.
 */
#include "stock/movements/StokBelgeTurleri.h"

namespace talvo {

namespace {

// Each key is both a column of the line table and a key of the line's `ek`; its value is used when
// the stored or entered one is missing. A despatch line stored with a null `siparisno` is loaded
// with 0, and a null `parabirimi` with TL.
const QVariantMap kSiparisli{{QStringLiteral("siparisno"), 0},      {QStringLiteral("parabirimi"), QStringLiteral("TL")},
                             {QStringLiteral("tekhno"), 0},         {QStringLiteral("teksno"), 0},
                             {QStringLiteral("sipsno"), 0}};
// the despatch's lines keep a warehouse of their own (the header's when empty)
QVariantMap sevkSatiri()
{
    // Adds to a copy, so the goods receipt, which uses kSiparisli itself, gets no `depokod`. The
    // engine's kontrol() looks for exactly this key to decide whether a line's empty warehouse is
    // filled from the header.
    QVariantMap m = kSiparisli;
    m.insert(QStringLiteral("depokod"), QString());
    return m;
}
// the returns carry the order number (0 from their own screens) and the line currency
const QVariantMap kIade{{QStringLiteral("siparisno"), 0}, {QStringLiteral("parabirimi"), QStringLiteral("TL")}};

// the production receipts: the line's own key, its source and the orders behind it
const QVariantMap kUretimSatiri{{QStringLiteral("kaynakhareketno"), QString()},  {QStringLiteral("okaynakhareketno"), QString()},
                                {QStringLiteral("kokueno"), qint64(0)},          {QStringLiteral("kokuesirano"), 0},
                                {QStringLiteral("birimfiyat"), 0.0},             {QStringLiteral("tutar"), 0.0},
                                {QStringLiteral("kokuesiparisno"), qint64(0)},   {QStringLiteral("kokuepono"), QString()},
                                {QStringLiteral("kokuesipsno"), 0}};
// Takes the set by value and returns it with `maliyet` added, so kUretimSatiri stays as it is for
// the defective receipt, whose lines are written without that column.
QVariantMap maliyetli(QVariantMap m)
{
    m.insert(QStringLiteral("maliyet"), 0.0);
    return m;
}

// formNo, class, caption, header, lines, counter, picker, template, template title, section,
// attachments kind, account column, warehouse column, invoiced lock, rates, barcode gun, line columns
const StokBelgeTuru kMalGiris{152300, "TFrmMalGiris", "Alış (Fiyatsız)", "sss_hr_basmalgiris", "sss_hr_detmalgiris",
                              "MalGirisHareketNo", "MG", "Rapor\\malgirisfoy.Fr3", "Mal Giriş Föyü", "MalGiris",
                              "MALGIRIS", "carino", "depokod", true, true, false, kSiparisli};
// Draws its numbers from SevkHareketNo, the counter of the unpriced despatch, so the numbers found
// in either table alone can have gaps. The sales return shares MalGirisHareketNo with the goods
// receipt in the same way.
const StokBelgeTuru kAlisIadesi{152800, "TFrmAlisIadesi", "Alış İadesi (Fiyatsız)", "sss_hr_basalisiade",
                                "sss_hr_detalisiade", "SevkHareketNo", "AI", "Rapor\\alisiadesi.Fr3",
                                "Alış İadesi Föy", "AlisIadesi", "ALISIADESI", "carino", "depokod", true, true,
                                false, kIade};
// The empty account column makes the engine skip reading, checking and writing an account. The
// warehouse rights, the warehouse check and the stored warehouse all go to `geldigidepokod` here
// instead of `depokod`.
const StokBelgeTuru kNakil{152500, "TFrmNakil", "Nakil", "sss_hr_basnakil", "sss_hr_detnakil", "NakilHareketNo",
                           "NAKIL", "Rapor\\nakil.Fr3", "Nakil Föyü", "Nakil", "NAKIL", "", "geldigidepokod",
                           false, false, true, {}};
// Unlike the plain transfer, this one has an account, a currency with rates and the invoiced lock,
// so its header table must carry `carino`, `parabirimi`, the rates and `link_faturasistemno`.
const StokBelgeTuru kNakilFiyatli{152920, "TFNakilFiyatli", "Nakil (Fiyatlı)", "sss_hr_basnakilfiyatli",
                                  "sss_hr_detnakilfiyatli", "NakilFiyatliHareketNo", "NAKILFIYATLI",
                                  "Rapor\\NakilFiyatli.Fr3", "Fiyatlı Nakil Föyü", "NakilFiyatli", "NAKILFIYATLI",
                                  "carino", "geldigidepokod", true, true, false,
                                  {{QStringLiteral("birimfiyat"), 0.0}, {QStringLiteral("tutar"), 0.0}}};
// the unpriced despatch shares its tables with the priced sales despatch
const StokBelgeTuru kSevk{152400, "TFrmsevk", "Satış (Fiyatsız)", "sss_hr_bassevk", "sss_hr_detsevk", "SevkHareketNo",
                          "SV", "Rapor\\sevkfoyu.Fr3", "Sevk Föyü", "Sevk", "SEVK", "carino", "depokod", true, true,
                          false, sevkSatiri()};
const StokBelgeTuru kSevkIadesi{152900, "TFrmSevkIadesi", "Satış İadesi (Fiyatsız)", "sss_hr_bassevkiade",
                                "sss_hr_detsevkiade", "MalGirisHareketNo", "SI", "Rapor\\sevkiadesi.Fr3",
                                "Sevk İade Föyü", "SevkIadesi", "SEVKIADESI", "carino", "depokod", true, true,
                                false, kIade};
// the consumption slip: the produced model and root production order a line was used for, and
// the consumed model's cost at the save
const StokBelgeTuru kSarf{152700, "TFrmSarf", "Sarf", "sss_hr_bassarf", "sss_hr_detsarf", "SarfHareketNo", "SR",
                          "Rapor\\sarf.Fr3", "Sarf Föyü", "Sarf", "SARF", "", "depokod", false, false, true,
                          {{QStringLiteral("smodelkod"), QString()},
                           {QStringLiteral("kokueno"), qint64(0)},
                           {QStringLiteral("birimfiyat"), 0.0}}};
const StokBelgeTuru kUretimdenMalGiris{152200, "TFrmUretimdenMalGiris", "Üretimden Mal Giriş ",
                                       "sss_hr_basuretimdenmalgiris", "sss_hr_deturetimdenmalgiris",
                                       "UretimdenMalGirisHareketNo", "UMG", "Rapor\\UretimdenMalGiris.Fr3",
                                       "Üretimden Mal Giriş Föyü", "UMG", "UMG", "carino", "depokod", true, false,
                                       false, maliyetli(kUretimSatiri)};
// Shares its counter with the production receipt above but has its own tables, no account and no
// print template.
const StokBelgeTuru kDefoluGiris{132700, "TFrmDefoluGiris", "DEFOLU GIRIS", "tek_hr_basdefolugiris",
                                 "tek_hr_detdefolugiris", "UretimdenMalGirisHareketNo", "DMG", "", "", "DefoluGiris",
                                 "DFG", "", "depokod", true, false, false, kUretimSatiri};
const StokBelgeTuru kSayimFisi{152610, "TFrmSayimFisi", "SAYIM FISI", "sss_hr_bassayimfisi", "sss_hr_detsayimfisi",
                               "SayimFisiHareketNo", "SAYIM", "Rapor\\sayimfisi.Fr3", "SAYIM FİŞİ", "SayimFisi",
                               "SAYIMFISI", "", "depokod", false, false, true, {}};
// The surplus and shortage rows name the same header and line tables and the same counter. Nothing
// in the rows separates their documents; a condition for that has to come from the hook's
// basKosulu().
const StokBelgeTuru kSayimFazlasi{152620, "TFrmSayimFazlasi", "SAYIM FAZLASI", "sss_hr_bassayimfark",
                                  "sss_hr_detsayimfark", "SayimFisiHareketNo", "SFG", "Rapor\\sayimfazlasi.Fr3",
                                  "SAYIM FAZLASI FİŞİ", "SayimFazlasi", "SAYIMFAZLASI", "", "depokod", false, false, false,
                                  {}};
const StokBelgeTuru kSayimEksigi{152630, "TFrmSayimEksigi", "SAYIM EKSIGI", "sss_hr_bassayimfark",
                                 "sss_hr_detsayimfark", "SayimFisiHareketNo", "SFC", "Rapor\\sayimeksigi.Fr3",
                                 "SAYIM EKSİĞİ FİŞİ", "SayimEksigi", "SAYIMEKSIGI", "", "depokod", false, false, false, {}};

} // namespace

const QList<const StokBelgeTuru*>& stokBelgeTurleri()
{
    // Holds addresses of the constants above, so a new row is unknown to both lookups until it is
    // added here. Both return the first match, so class names and picker codes must stay unique
    // regardless of letter case.
    static const QList<const StokBelgeTuru*> hepsi{&kMalGiris, &kAlisIadesi, &kNakil, &kNakilFiyatli,
                                                   &kSevkIadesi, &kSarf, &kUretimdenMalGiris, &kDefoluGiris,
                                                   &kSayimFisi, &kSayimFazlasi, &kSayimEksigi, &kSevk};
    return hepsi;
}

const StokBelgeTuru& malGirisTuru()
{
    return kMalGiris;
}

const StokBelgeTuru* stokBelgeTuruSinif(const QString& sinif)
{
    // The name is compared as given, without trimming, so a stray space means no match.
    for (const StokBelgeTuru* t : stokBelgeTurleri())
        if (sinif.compare(QLatin1String(t->sinif), Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

const StokBelgeTuru* stokBelgeTuruKod(const QString& gHT)
{
    const QString k = gHT.trimmed();
    // A blank code must not reach the comparison: a row may hold "" for having no picker code, and
    // blank input would then match it.
    if (k.isEmpty())
        return nullptr;
    for (const StokBelgeTuru* t : stokBelgeTurleri())
        if (k.compare(QString::fromUtf8(t->gHT), Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

} // namespace talvo
