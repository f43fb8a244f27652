/*
 * Holds the terminal's stock documents as constant rows and hands them out by screen class or form
 * number. The rows are positional aggregates, so a value gets its meaning from its place alone,
 * and a field moved or inserted in the struct silently shifts the values behind it. The column
 * maps stand above the rows that read them because objects in one source file are initialized in
 * definition order. terminalBelgeTurleri() collects the rows' addresses and both lookups walk that
 * list. The rows live as long as the program, so callers may keep the pointers.
 */
#include "store_terminal/BelgeAilesi.h"

namespace kaspo {

namespace {

using talvo::StokBelgeTuru;

// the despatch's lines: a warehouse of their own (the header's when empty) and the header's currency
const QVariantMap kSevkSatiri{{QStringLiteral("depokod"), QString()}, {QStringLiteral("parabirimi"), QString()}};
// Currency alone, for members that keep no warehouse per line; their satirDeposu switch is false
// to match.
const QVariantMap kPbSatiri{{QStringLiteral("parabirimi"), QString()}};
// The 0.0 defaults make price and amount doubles; a plain 0 would make them integers.
const QVariantMap kFiyatliSatir{{QStringLiteral("birimfiyat"), 0.0}, {QStringLiteral("tutar"), 0.0}, {QStringLiteral("parabirimi"), QString()}};

// The priced purchase and its return take the second text, the other members the first.
const char* const kTamalanamadi = "Kayıt Tamalanamadı!";
const char* const kTamamlanamadi = "Kayıt Tamamlanamadı!";

// the priced purchase's lines: prices, discount, VAT, amounts and their value in each currency
QVariantMap alisSatiri()
{
    // The order number starts as an integer 0, unlike the amounts below, which start as doubles.
    QVariantMap m{{QStringLiteral("parabirimi"), QString()}, {QStringLiteral("siparisno"), 0}};
    for (const char* k : {"listefiyat", "iskonto", "iskontotutar", "birimfiyat", "bcode", "tutar", "kdvoran", "kdvtutar",
                          "toptutar"})
        m.insert(QLatin1String(k), 0.0);
    // Three prefixes times five names give 15 columns, such as "tl_" + "listefiyat" =
    // "tl_listefiyat". Discount, VAT rate and `bcode` have no copy per currency. With the 2
    // columns and 9 amounts above, a line has 26.
    for (const char* pb : {"tl_", "usd_", "eur_"})
        for (const char* k : {"listefiyat", "birimfiyat", "tutar", "kdvtutar", "toptutar"})
            m.insert(QLatin1String(pb) + QLatin1String(k), 0.0);
    return m;
}
// Built once by a function because the names come from loops; it has to stay above the two
// purchase rows that read it.
const QVariantMap kAlisSatiri = alisSatiri();

// StokBelgeTuru: formNo, class, caption, header, lines, counter, picker code, template,
// template title, section, attachments kind, account column, warehouse column, invoiced
// lock, rates, barcode gun, line columns. Then: menu, INI section, grid section, query
// object, PDF name, account kind, account prefix, store code, representative, line
// warehouse, stock check, card barcode series quantity, unknown number kept, footer sum,
// failure text, deleted documents shown, a card assortment code fills the edited line, line
// number shown, stock name typed over, transfer, priced.
const TerminalBelgeTuru kSevk{
    {152400, "kaspo::TFSevk", "Sevk", "sss_hr_bassevk", "sss_hr_detsevk", "SevkHareketNo", "SEVK", "Rapor/sevk",
     "Sevk", "TerminalSevk", "SEVK", "carino", "depokod", true, true, false, kSevkSatiri},
    "SEVK", "TerminalSevk", "TerminalSevk", "sevk", "SevkFoy", "MUSTERI", "M%",
    true, true, true, true, false, false, true, kTamalanamadi};
// Numbers come from MalGirisHareketNo, which the goods receipt and the priced purchase draw on
// too. This is the one member whose card barcodes get the series quantity, and it has no footer
// sum.
const TerminalBelgeTuru kSevkIadesi{
    {152900, "kaspo::TFSevkIadesi", "Sevk İadesi", "sss_hr_bassevkiade", "sss_hr_detsevkiade", "MalGirisHareketNo",
     "SEVKIADE", "Rapor/sevkiade", "Sevk İadesi", "TerminalSevkIade", "SEVKIADE", "carino", "depokod", true, true,
     false, kPbSatiri},
    "SEVK İADE", "TerminalSevkIade", "TerminalSevkIade", "sevkiadesi", "SevkIadeFoy", "MUSTERI", "M%",
    true, false, false, false, true, false, false, kTamalanamadi};
// The empty PDF name means the document is always printed. The last `true` is unvanDuzenlenir; the
// three `false` before it are written out only to reach that position.
const TerminalBelgeTuru kMalGiris{
    {152300, "kaspo::TFMalGiris", "Mal Giriş", "sss_hr_basmalgiris", "sss_hr_detmalgiris", "MalGirisHareketNo",
     "MALGIRIS", "Rapor/malgiris", "Mal Giriş", "TerminalMalGiris", "MALGIRIS", "carino", "depokod", true, true,
     false, kPbSatiri},
    "MAL GİRİŞ", "TerminalMalGiris", "TerminalMalGiris", "MalGiris", "", "SATICI", "S%",
    false, false, false, false, false, false, true, kTamalanamadi, false, false, false, true};
// Shares the counter SevkHareketNo with the despatch, so the two documents' numbers come from one
// series.
const TerminalBelgeTuru kAlisIadesi{
    {152800, "kaspo::TFAlisIadesi", "Alış İadesi", "sss_hr_basalisiade", "sss_hr_detalisiade", "SevkHareketNo",
     "ALISIADE", "Rapor/alisiade", "Alış İadesi", "TerminalAlisIade", "ALISIADE", "carino", "depokod", true, true,
     false, kPbSatiri},
    "ALIŞ İADE", "TerminalAlisIade", "TerminalAlisIade", "AlisIadesi", "", "SATICI", "S%",
    false, false, false, false, false, false, true, kTamalanamadi, false, false, false, true};
// No account: the account column, card kind and prefix are all empty and have to stay empty
// together. The three closing `true` values show deleted documents, let an assortment code fill
// the edited line and show the line number.
const TerminalBelgeTuru kSayimFisi{
    {152610, "kaspo::TFSayimFisi", "Sayım Fişi", "sss_hr_bassayimfisi", "sss_hr_detsayimfisi", "SayimFisiHareketNo",
     "SAYIMFISI", "Rapor/sayimfisi", "Sayım Fişi", "TerminalSayimFisi", "SAYIMFISI", "", "depokod", false, false,
     false, {}},
    "SAYIM FİŞİ", "TerminalSayimFisi", "TerminalSayimFisi", "sayim", "SayimFisiFoy", "", "",
    false, false, false, false, false, true, true, kTamalanamadi, true, true, true};
// The warehouse column is the source, `geldigidepokod`; the `nakil` switch at the end brings in
// the destination and the approval. Stock is checked because the goods leave the source.
const TerminalBelgeTuru kNakil{
    {152500, "kaspo::TFNakil", "Nakil", "sss_hr_basnakil", "sss_hr_detnakil", "NakilHareketNo", "NAKIL",
     "Rapor/nakil", "Nakil", "TerminalNakil", "NAKIL", "", "geldigidepokod", false, false, false, {}},
    "NAKİL", "TerminalNakil", "TerminalNakil", "nakil", "NakilFoy", "", "",
    false, false, false, true, false, true, true, kTamalanamadi, true, false, false, false, true};
// Both `nakil` and `fiyatli` are set, so fiyatliNakil() holds and fiyatliAlis() does not. Tables
// and counter are its own, apart from the plain transfer's.
const TerminalBelgeTuru kNakilFiyatli{
    {152920, "kaspo::TFNakilFiyatli", "Nakil(Fiyatlı)", "sss_hr_basnakilfiyatli", "sss_hr_detnakilfiyatli",
     "NakilFiyatliHareketNo", "NAKILFIYATLI", "Rapor/nakilfiyatli", "Nakil(Fiyatlı)", "TerminalNakilFiyatli",
     "NAKILFIYATLI", "carino", "geldigidepokod", true, true, false, kFiyatliSatir},
    "NAKİL(FİYATLI)", "TerminalNakilFiyatli", "TerminalNakilFiyatli", "nakil", "NakilFiyatliFoy", "MUSTERI", "M%",
    false, false, false, true, false, true, true, kTamalanamadi, true, false, false, false, true, true};
// Writes to the same tables and counter as the goods receipt; what sets it apart is its form
// number, its price columns and `fiyatli` without `nakil`, which makes fiyatliAlis() true.
const TerminalBelgeTuru kSatinAlma{
    {241000, "kaspo::TFSatinAlma", "Satın Alma", "sss_hr_basmalgiris", "sss_hr_detmalgiris", "MalGirisHareketNo",
     "SATIN_ALMA", "Rapor/satinalmafoy", "Satın Alma", "TerminalSatinAlma", "SATIN_ALMA", "carino", "depokod",
     true, true, false, kAlisSatiri},
    "SATIN ALMA", "SatinAlma", "TerminalSatinAlma", "satis", "SatinAlmaFoy", "SATICI", "S%",
    false, false, false, false, false, false, true, kTamamlanamadi, false, false, false, false, false, true};
// alisIadesi() tests for the number 242000, so changing it here alone would turn this member into
// an ordinary purchase. The menu text equals that of the unpriced purchase return; the class or
// the form number tells them apart.
const TerminalBelgeTuru kSatinAlmaIade{
    {242000, "kaspo::TFSatinAlmaIade", "Satin Alma İade", "sss_hr_basalisiade", "sss_hr_detalisiade",
     "SevkHareketNo", "SATIN_ALMA_IADE", "Rapor/satinalmaiadefoy", "Satin Alma İade", "TerminalSatinAlmaIade",
     "SATIN_ALMA_IADE", "carino", "depokod", true, true, false, kAlisSatiri},
    "ALIŞ İADE", "SatinAlmaIade", "TerminalSatinAlmaIade", "satis", "SatinAlmaIadeFoy", "SATICI", "S%",
    false, false, false, false, false, false, true, kTamamlanamadi, false, false, false, false, false, true};
// the production receipt's lines name the station line they took over; its account is the
// subcontractor's, written with it in the header, never typed
const QVariantMap kUmgSatiri{{QStringLiteral("okaynakhareketno"), QString()},
                             {QStringLiteral("kokueno"), 0},
                             {QStringLiteral("kokuesirano"), 0}};
// `uretimden` is the last field, so the six defaults before it are spelled out as `false`. The
// account column is empty because the account is not typed here.
const TerminalBelgeTuru kUretimdenMalGiris{
    {152200, "kaspo::TFUretimdenMalGiris", "Üretimden Mal Giriş", "sss_hr_basuretimdenmalgiris",
     "sss_hr_deturetimdenmalgiris", "UretimdenMalGirisHareketNo", "UMG", "Rapor/uretimdenmalgiris",
     "Üretimden Mal Giriş", "TerminalUMG", "UMG", "", "depokod", true, false, false, kUmgSatiri},
    "ÜRETİMDEN MAL GİRİŞ", "TerminalUMG", "TerminalUMG", "Aktarma", "UMG", "", "",
    false, false, false, false, false, false, true, kTamalanamadi, false, false, false, false, false, false, true};
// The counter is set, but picker code, template, query object and account are empty.
const TerminalBelgeTuru kIstasyon{
    {132300, "kaspo::TFIstasyon", "İstasyon", "tek_hr_basistasyonhareket", "tek_hr_detistasyonhareket",
     "IstasyonHareketNo", "", "", "İstasyon", "Istasyon", "", "", "depokod", false, false, false, {}},
    "İSTASYON", "Istasyon", "Istasyon", "", "", "", "",
    false, false, false, false, false, false, true, kTamalanamadi};

} // namespace

// The list is built on the first call and holds addresses, not copies, so a row found here is the
// same object sevkTuru() returns. A new member has to be added here too.
const QList<const TerminalBelgeTuru*>& terminalBelgeTurleri()
{
    static const QList<const TerminalBelgeTuru*> turler{&kSevk,         &kSevkIadesi, &kMalGiris,      &kAlisIadesi,
                                                        &kSayimFisi,    &kNakil,      &kNakilFiyatli,  &kSatinAlma,
                                                        &kSatinAlmaIade, &kUretimdenMalGiris, &kIstasyon};
    return turler;
}

// The match is exact and includes the namespace: "kaspo::TFNakil" finds the transfer, "TFNakil"
// gives nullptr.
const TerminalBelgeTuru* terminalBelgeTuru(const QString& sinif)
{
    for (const TerminalBelgeTuru* t : terminalBelgeTurleri())
        if (t->sinif() == sinif)
            return t;
    return nullptr;
}

// Expects the plain form number, not the one from yazanForm(): 152500 finds the transfer, 1152500
// gives nullptr.
const TerminalBelgeTuru* terminalBelgeTuru(int formNo)
{
    for (const TerminalBelgeTuru* t : terminalBelgeTurleri())
        if (t->formNo() == formNo)
            return t;
    return nullptr;
}

// Returns the row directly, so the despatch needs no lookup and no null check.
const TerminalBelgeTuru& sevkTuru()
{
    return kSevk;
}

} // namespace kaspo
