/*
 * Decides which screen a click in the account hub leads to and what that screen is given. Constant
 * tables pair a text key, such as a ledger row's origin, a list row's type or the first letter of
 * the account number, with a door: screen class, required right, refusal message, reload choice,
 * flags and optional texts. Small lookup functions return a pointer to the matching door, or null
 * when the key is unknown. The hub hands that door to kapiAc, which does the checking, creating
 * and reloading. The "YENİ" menu has no key and walks its own list instead.
 */
#include "accounts/OzelCariKapilar.h"

#include <QHash>

namespace talvo {

namespace {

using K = OzelCariKapi;
// Documents opened by movement number: the caller's number becomes DefaultHareketNo and oc is set
// to true.
constexpr unsigned kBelge = K::Numara | K::Oc;
// Invoices opened by system number: the same caller's number goes to DefaultSistemNo instead. A
// row with the wrong one of these two sets would fill a different property on the screen.
constexpr unsigned kFatura = K::SistemNo | K::Oc;
// New money documents get no number, only the hub's account and its display currency, plus oc.
constexpr unsigned kPara = K::Cari | K::PB | K::Oc;

// Walks the table from the top and returns the first match, so a repeated key would hide the later
// row. The array is taken by reference, which lets N be deduced and the loop see its full length.
// The loop variable must stay a reference too: with a copy, the returned address would point at a
// local that is gone after the loop.
template <size_t N>
const OzelCariKapi* bul(const std::pair<const char*, OzelCariKapi> (&tablo)[N], const QString& anahtar)
{
    for (const auto& [ad, kapi] : tablo)
        if (anahtar == QLatin1String(ad))   // exact, letter case included
            return &kapi;
    // Null is the normal answer for a key without a door; the callers test for it and then do
    // nothing.
    return nullptr;
}

// Doors for double-clicking a statement row, keyed by OriginTablo. The fourth value is true
// throughout, so the hub reloads after the screen closes and an edited document shows up in the
// balance. The invoice rows share one class, TFrmSerbestFatura, and differ in right and type
// texts. As an open instance is looked up by class, one open invoice screen keeps the others from
// being created. For example, "MalGiris" needs right 161100 and opens that class with "AF" and the
// row's OriginId as DefaultSistemNo.
const std::pair<const char*, OzelCariKapi> kKaynak[] = {
    {"KASATAHSIL", {"TFrmKasaTahsil", 172110, "Kasa Tahsil Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"KASATEDIYE", {"TFrmKasaTediye", 172120, "Kasa Tediye Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"Sevk", {"TFrmSerbestFatura", 161200, "Fatura Satış Ekranına Yetkiniz Bulunmamaktadır.", true, kFatura, "Sevk", "SF",
              "Satis_Hesap_No", "SF"}},
    {"PazarYeriCikis", {"TFrmSerbestFatura", 161200, "Fatura Satış Ekranına Yetkiniz Bulunmamaktadır.", true, kFatura,
                        "Sevk", "SF", "Satis_Hesap_No", "SF"}},
    {"SevkIade", {"TFrmSerbestFatura", 161400, "Fatura Satış İade Ekranına Yetkiniz Bulunmamaktadır.", true, kFatura,
                  "SevkIade", "SI", "SatisHesapNo", "SI"}},
    {"MalGiris", {"TFrmSerbestFatura", 161100, "Fatura Alış Ekranına Yetkiniz Bulunmamaktadır.", true, kFatura, "MalGiris",
                  "AF", "AlisHesapNo", "AF"}},
    {"AlisIade", {"TFrmSerbestFatura", 161300, "Fatura Alış İade Ekranına Yetkiniz Bulunmamaktadır.", true, kFatura,
                  "AlisIade", "AI", "AlisHesapNo", "AI"}},
    {"Istasyon", {"TFrmSerbestFatura", 161800, "Fatura Uretim Ekranına Yetkiniz Bulunmamaktadır.", true, kFatura,
                  "Istasyon", "FSN", "Alis_Hesap_No", "FSN"}},
    {"Uretim", {"TFrmSerbestFatura", 161900, "Fatura Uretim Ekranına Yetkiniz Bulunmamaktadır.", true, kFatura, "Uretim",
                "USN", "Alis_Hesap_No", "USN"}},
    {"Fire", {"TFrmSerbestFatura", 161910, "Fatura Fire Ekranına Yetkiniz Bulunmamaktadır.", true, kFatura, "Fire", "FRN",
              "Alis_Hesap_No", "FRN"}},
    {"Nakil", {"TFrmSerbestFatura", 161600, "Fatura Satış Ekranına Yetkiniz Bulunmamaktadır.", true, kFatura, "Nakil", "NS",
               "Satis_Hesap_No", "NS"}},
    {"NakilIade", {"TFrmSerbestFatura", 161600, "Fatura Satış Ekranına Yetkiniz Bulunmamaktadır.", true, kFatura,
                   "NakilIade", "NI", "Satis_Hesap_No", "NI"}},
    {"SERBEST", {"TFrmSerbestFis", 172800, "SerbestFiş Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"SERBESTM", {"TFrmSerbestFisMiktarli", 172802, "SerbestFiş(Miktarlı) Ekranına Yetkiniz Bulunmamaktadır.", true,
                  kBelge}},
    {"HAVALETAHSIL", {"TFrmBankaEftTahsil", 172410, "Havale - EFT Tahsil Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"HAVALETEDIYE", {"TFrmBankaTediye", 172420, "Havale - EFT Tediye Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"KREDIKARTI", {"TFrmKkCekim", 172510, "Kredi Kartı Çekim Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"CEKALIM", {"TFrmCekAlimi", 172211, "Çek Alım Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"CEKKESIM", {"TFCekKesim", 172212, "Çek Kesim Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"CEKCIRO", {"TFrmCekCiro", 172221, "Ciro Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"CEKIADE", {"TFrmCekIade", 172223, "Çek İade Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"CEKCARIIADE", {"TFrmCekCaridenIade", 172251, "Cariden İade Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"SENETALIM", {"TFrmSenetAlim", 172311, "Senet Alım Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"SENETKESIM", {"TFSenetKesim", 172312, "Senet Kesim Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"SENETCIRO", {"TFrmSenetCiro", 172321, "Senet Ciro Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"SENETIADE", {"TFrmSenetIade", 172323, "Senet İade Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"SENETCARIIADE", {"TFrmSenetCariIade", 172351, "Senet Cariden İade Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
};

// the carry-over row: silent without the right, created even while open, the hub reloads anyway
const OzelCariKapi kDevir{"TFDevirDuzeltmeleri", 202910, nullptr, true,
                          K::Devir | K::CokKopya | K::TagYok | K::HepYenile};

// Doors to the goods movement behind an invoice row, used by Sat1Click. The keys are a subset of
// those in kKaynak, and an origin missing here, such as "KASATAHSIL" or "Nakil", makes the menu
// item do nothing. The fourth value is false, so the hub does not reload afterwards. "Uretim" and
// "Fire" pass the number alone, without oc.
const std::pair<const char*, OzelCariKapi> kHareket[] = {
    {"Sevk", {"TFrmSatis", 230100, "Satış Ekranına Yetkiniz Bulunmamaktadır.", false, kBelge}},
    {"SevkIade", {"TFrmSatisIadesi", 230500, "Satış İadesi Ekranına Yetkiniz Bulunmamaktadır.", false, kBelge}},
    {"MalGiris", {"TFrmSatinAlma", 241000, "Alış Ekranına Yetkiniz Bulunmamaktadır.", false, kBelge}},
    {"AlisIade", {"TFrmSatinAlmaIade", 242000, "İade Ekranına Yetkiniz Bulunmamaktadır.", false, kBelge}},
    {"Istasyon", {"TFrmIstasyonFiyatli", 132500, "İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır.", false, kBelge}},
    {"Uretim", {"TFrmUretimdenMalGiris", 152200, "ÜretimdenMalGiriş Ekranına Yetkiniz Bulunmamaktadır.", false, K::Numara}},
    {"Fire", {"TFrmIstasyonFireFiyatli", 132100, "Fire Fiyatlı Ekranına Yetkiniz Bulunmamaktadır.", false, K::Numara}},
};

// Doors for the invoice list, keyed by the row's Tip. The first five open the movement by its
// HareketNo and, unlike the same screens in kHareket, reload the hub. The TFrmSSSFatura rows carry
// only the Cari flag: they receive the account, and the HareketNo handed in by the caller is not
// used. "UMG" and "DMG" lead to the same door.
const std::pair<const char*, OzelCariKapi> kFaturaListesi[] = {
    {"SV", {"TFrmSatis", 230100, "Satış Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"SI", {"TFrmSatisIadesi", 230500, "Satış İadesi Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"MG", {"TFrmSatinAlma", 241000, "Alış Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"AI", {"TFrmSatinAlmaIade", 242000, "İade Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"IST", {"TFrmIstasyonFiyatli", 132500, "İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır.", true, kBelge}},
    {"UMG", {"TFrmSSSFatura", 162900, "Fatura Uretim Ekranına Yetkiniz Bulunmamaktadır.", true, K::Cari, "Uretim", nullptr,
             "AlisHesapNo", "USN", "STOK FATURA (URETIM)"}},
    {"DMG", {"TFrmSSSFatura", 162900, "Fatura Uretim Ekranına Yetkiniz Bulunmamaktadır.", true, K::Cari, "Uretim", nullptr,
             "AlisHesapNo", "USN", "STOK FATURA (URETIM)"}},
    {"NF", {"TFrmSSSFatura", 162600, "Yetkiniz Yoktur!", true, K::Cari, "Nakil", nullptr, "SatisHesapNo", "NS",
            "STOK FATURA (NAKIL)"}},
    {"NFI", {"TFrmSSSFatura", 162600, "Yetkiniz Yoktur!", true, K::Cari, "NakilIade", nullptr, "SatisHesapNo", "NI",
             "STOK FATURA (NAKILIADE)"}},
};

// Doors for the open-order list, without a reload afterwards. "SAS" carries CokKopya, so a
// purchase order opens even while another one is open; a second "SS" screen is not created while
// the first is registered.
const std::pair<const char*, OzelCariKapi> kSiparisListesi[] = {
    {"SS", {"TFSatisSiparis", 230610, "Satış Sipariş Ekranına Yetkiniz Bulunmamaktadır.", false, kBelge}},
    {"SAS", {"TFSatinAlmaSiparis", 245100, "SatınAlma Sipariş Ekranına Yetkiniz Bulunmamaktadır.", false,
             kBelge | K::CokKopya}},
};

// Doors for the card button, keyed by the first letter of the account number. Both open the same
// class, so the right, title and ledger text tell them apart. An account "M0042" needs right
// 181100, puts "120" into the session's glbKebir and passes "0042" as DefaultCariNo.
const std::pair<const char*, OzelCariKapi> kKart[] = {
    {"M", {"TFrmYeniCari", 181100, "Cari Kart(Müşteri) Ekranına Yetkiniz Bulunmamaktadır.", false, K::CariHarfsiz, nullptr,
           nullptr, nullptr, nullptr, "CARIKART (MUSTERI)", "120"}},
    {"S", {"TFrmYeniCari", 181200, "Cari Kart(Satıcı) Ekranına Yetkiniz Bulunmamaktadır.", false, K::CariHarfsiz, nullptr,
           nullptr, nullptr, nullptr, "CARIKART (SATICI)", "320"}},
};

} // namespace

// The carry-over test has to come first, because "SERBEST" is also an ordinary key in kKaynak.
// With devir set, "SERBEST" gives the carry-over door under right 202910; without it,
// TFrmSerbestFis under 172800. For other origins devir has no effect.
const OzelCariKapi* kaynakKapisi(const QString& originTablo, bool devir)
{
    if (devir && originTablo == QLatin1String("SERBEST"))
        return &kDevir;
    return bul(kKaynak, originTablo);
}

// Takes the same OriginTablo text as kaynakKapisi but searches the movement table, so "Sevk" gives
// TFrmSatis here and TFrmSerbestFatura there.
const OzelCariKapi* hareketKapisi(const QString& originTablo)
{
    return bul(kHareket, originTablo);
}

// Expects the short type codes of the invoice list, such as "SV", not the origin names used by the
// statement.
const OzelCariKapi* faturaKapisi(const QString& tip)
{
    return bul(kFaturaListesi, tip);
}

// Knows only "SS" and "SAS"; another type gives null and the double-click has no effect.
const OzelCariKapi* siparisKapisi(const QString& tip)
{
    return bul(kSiparisListesi, tip);
}

// An empty account number has an empty first letter, which matches no key, so the card button does
// nothing. A lower-case "m" does not match either.
const OzelCariKapi* kartKapisi(const QString& cariNo)
{
    return bul(kKart, cariNo.left(1));
}

// The items of the "YENİ" menu in display order: group, caption, object name and door. A null
// group puts the item directly in the main menu. No row asks for a document number, which is why
// the menu can pass an empty one to kapiAc.
const QList<YeniKapi>& yeniKapilari()
{
    constexpr unsigned yeniFatura = K::Cari | K::Oc;
    // Delivery notes use the invoice class as well; the irs property and the "IRS" type set them
    // apart, while the movement type stays that of the matching invoice, such as "SF" for a sale.
    constexpr unsigned irs = K::Cari | K::Oc | K::Irs;
    // For screens with a type choice: kapiAc also selects the first CbTip entry, hides EdtSatis
    // and sets it to "0". The endorsement and return items use plain kPara and keep the screen's
    // own state.
    constexpr unsigned tipli = kPara | K::TipSifirla;
    // Built once on the first call and constant from then on. The menu handlers hold pointers into
    // it, so it must stay static and must not be changed after the menu is built. The "Meta" rows
    // have no refusal text, so a user without the right sees nothing happen.
    static const QList<YeniKapi> l{
        {"Meta", "Satış", "MetaSatis1", {"TFrmSatis", 230100, nullptr, true, K::Cari}},
        {"Meta", "Satış İadesi", "MetaSatisIadesi1", {"TFrmSatisIadesi", 230500, nullptr, true, K::Cari}},
        {"Meta", "Satın Alma", "MetaSatinAlma1", {"TFrmSatinAlma", 241000, nullptr, true, K::Cari}},
        {"Meta", "Satın Alma İadesi", "MetaSatinAlmaIadesi1", {"TFrmSatinAlmaIade", 242000, nullptr, true, K::Cari}},
        {"Fatura", "Satış", "FaturaSatis1",
         {"TFrmSerbestFatura", 161200, "Serbest Fatura Sevk Ekranına Yetkiniz Bulunmamaktadır.", true, yeniFatura, "Sevk",
          "SF", nullptr, "SF", "SERBEST FATURA (SEVK)"}},
        {"Fatura", "Satış İadesi", "FaturaSatisIadesi1",
         {"TFrmSerbestFatura", 161400, "Serbest Fatura Sevk İade Ekranına Yetkiniz Bulunmamaktadır.", true, yeniFatura,
          "SevkIade", "SI", nullptr, "SI", "SERBEST FATURA (SEVKIADE)"}},
        {"Fatura", "Satın Alma", "FaturaSatinAlma1",
         {"TFrmSerbestFatura", 161100, "Serbest Fatura Alış Ekranına Yetkiniz Bulunmamaktadır.", true, yeniFatura,
          "MalGiris", "AF", nullptr, "AF", "SERBEST FATURA (MALGIRIS)"}},
        {"Fatura", "Satın Alma İadesi", "FaturaSatinAlmaIadesi1",
         {"TFrmSerbestFatura", 161300, "Serbest Fatura Alış İadesi Ekranına Yetkiniz Bulunmamaktadır.", true, yeniFatura,
          "AlisIade", "AI", nullptr, "AI", "SERBEST FATURA (ALISIADESI)"}},
        {"İrsaliye", "Satış", "IrsaliyeSatis1",
         {"TFrmSerbestFatura", 161500, "İrsaliye Sevk Ekranına Yetkiniz Bulunmamaktadır.", true, irs, "Sevk", "IRS",
          nullptr, "SF", "IRSALIYE (SEVK)"}},
        {"İrsaliye", "Satış İade", "IrsaliyeSatisIade1",
         {"TFrmSerbestFatura", 161510, "İrsaliye Sevk İade Ekranına Yetkiniz Bulunmamaktadır.", true, irs, "SevkIade",
          "IRS", nullptr, "SI", "IRSALIYE (SEVKIADE)"}},
        {"İrsaliye", "Satın Alma", "IrsaliyeSatinAlma1",
         {"TFrmSerbestFatura", 161520, "İrsaliye Alış Ekranına Yetkiniz Bulunmamaktadır.", true, irs, "MalGiris", "IRS",
          nullptr, "AF", "IRSALIYE (MALGIRIS)"}},
        {"İrsaliye", "Satın Alma İade", "IrsaliyeSatinAlmaIade1",
         {"TFrmSerbestFatura", 161530, "İrsaliye Alış İadesi Ekranına Yetkiniz Bulunmamaktadır.", true, irs, "AlisIade",
          "IRS", nullptr, "AI", "IRSALIYE (ALISIADESI)"}},
        {"Nakit", "Tahsil", "NakitTahsil1",
         {"TFrmKasaTahsil", 172110, "Kasa Tahsil Ekranına Yetkiniz Bulunmamaktadır.", true, tipli}},
        {"Nakit", "Tediye", "NakitTediye1",
         {"TFrmKasaTediye", 172120, "Kasa Tediye Ekranına Yetkiniz Bulunmamaktadır.", true, tipli}},
        {"Havale", "Tahsil", "HavaleTahsil1",
         {"TFrmBankaEftTahsil", 172410, "Havale Tahsil Ekranına Yetkiniz Bulunmamaktadır.", true, tipli}},
        {"Havale", "Tediye", "HavaleTediye1",
         {"TFrmBankaTediye", 172420, "Havale Tediye Ekranına Yetkiniz Bulunmamaktadır.", true, tipli}},
        {"Çek", "Alım", "CekAlim1", {"TFrmCekAlimi", 172211, "Çek Alım Ekranına Yetkiniz Bulunmamaktadır.", true, tipli}},
        {"Çek", "Kesim", "CekKesim1", {"TFCekKesim", 172212, "Çek Kesim Ekranına Yetkiniz Bulunmamaktadır.", true, tipli}},
        {"Çek", "Ciro", "CekCiro1", {"TFrmCekCiro", 172221, "Çek Ciro Ekranına Yetkiniz Bulunmamaktadır.", true, kPara}},
        {"Çek", "İade", "CekIade1", {"TFrmCekIade", 172223, "Çek İade Ekranına Yetkiniz Bulunmamaktadır.", true, kPara}},
        {"Çek", "Cariden İade", "CekCaridenIade1",
         {"TFrmCekCaridenIade", 172251, "Çek Cariden İade Ekranına Yetkiniz Bulunmamaktadır.", true, kPara}},
        {"Senet", "Alım", "SenetAlim1",
         {"TFrmSenetAlim", 172311, "Senet Alım Ekranına Yetkiniz Bulunmamaktadır.", true, tipli}},
        {"Senet", "Kesim", "SenetKesim1",
         {"TFSenetKesim", 172312, "Senet Kesim Ekranına Yetkiniz Bulunmamaktadır.", true, tipli}},
        {"Senet", "Ciro", "SenetCiro1",
         {"TFrmSenetCiro", 172321, "Senet Ciro Ekranına Yetkiniz Bulunmamaktadır.", true, kPara}},
        {"Senet", "İade", "SenetIade1",
         {"TFrmSenetIade", 172323, "Senet İade Ekranına Yetkiniz Bulunmamaktadır.", true, kPara}},
        {"Senet", "Cariden İade", "SenetCaridenIade1",
         {"TFrmSenetCariIade", 172351, "Senet Cariden İade Ekranına Yetkiniz Bulunmamaktadır.", true, kPara}},
        {nullptr, "KK Çekim", "KKCekim1",
         {"TFrmKkCekim", 172510, "Kredi Kartı Çekim Ekranına Yetkiniz Bulunmamaktadır.", true, kPara}},
        {nullptr, "Serbest Fiş", "SerbestFis1",
         {"TFrmSerbestFis", 172800, "Serbest Fiş Ekranına Yetkiniz Bulunmamaktadır.", true, kPara}},
    };
    return l;
}

} // namespace talvo
