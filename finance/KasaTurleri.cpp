// The members of the money-document family, one row each: what the cash and bank-transfer
// receipts and payments differ in. The desk or bank and the direction (receipt or payment)
// are given once; a member adds only what is its own.
#include "finance/KasaBelgesi.h"

namespace talvo {

namespace {

// Builds the four fixed descriptions that the screen and its service work from. Each is put
// together by uye from three parts: the place (kKasa or kBanka), the direction (kTahsilYonu or
// kTediyeYonu) and the member's own Uye values, whose defaults cover what is not named. The four
// accessors keep their result in a local static, made on the first call and handed out by
// reference, so a screen can hold that reference for as long as it lives. kasaTuruSinif goes the
// other way, from a class name to its description.
const char* const kSilmeBitisik = "Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz!";

// The cash desk or the bank.
struct Yer {
    const char* kasaKolonu;
    // KayitOku passes this to HareketNoOku for the next number. It belongs to the place, so
    // receipts and payments of the cash desk use one counter name, and those of the bank another.
    const char* sayac;
    const char* fisOriginTablo;
    const char* transferMetni;
    const char* yetkiTipi;
    const char* kasaKoku;
    const char* kasaAramaDeseni;
    const char* kasaAdi;
    const char* kasaEksikMesaji;
    const char* noAlani;
    const char* kasaAlani;
    const char* kasaUnvanAlani;
    const char* pbAlani;
    bool noAramaGruplu;
    int cariNoBasi;
};

// Filled by position, in the order of the fields of Yer. Nearly all are plain text pointers, so
// two swapped values or a field added in the middle would still compile and end up in the wrong
// place.
const Yer kKasa{"kasano", "KasaIslemNo", "KASA", " nolu Kasalar Arası Transfer ", "KASA", "100", "100%", "Kasa",
                "KasaNo Giriniz!", "EdtKasaIslemNo", "EdtKasaNo", "EdtKAsaUnvan", "CbParaBirimi", true, 3};
const Yer kBanka{"bankano", "HavaleIslemNo", "HAVALE", " nolu Bankalar Arası Transfer ", "BANKA", "102", "102%", "Banka",
                 "BankaNo Giriniz!", "EdtHavaleNo", "EdtBankaNo", "EdtBankaUnvan", "EdtPb", false, 2};

// A receipt or a payment.
struct Yon {
    const char* ttm;
    // Money received is booked to the debit side of the desk or bank, money paid out to the credit
    // side.
    bool kasaBorcta;
    const char* transferOriginTip;
    bool bakiyeEtiketleri;
    // When set, ParaBirimiKapandi gives a line its account's default currency first and the
    // header's only when there is none.
    bool cariPbHesaptan;
    bool pbSatiraDefault;
};

// Also by position, with three flags in a row at the end: keep their order in step with Yon.
const Yon kTahsilYonu{"TAHSIL", true, "TRANSFERTAHSIL", true, true, false};
const Yon kTediyeYonu{"TEDIYE", false, "TRANSFERTEDIYE", false, false, true};

// What one member sets itself; the defaults are those of most members.
struct Uye {
    // istekKontrol compares this with the shown document's KayitForm, so it must be different for
    // each member.
    int formNo;
    const char* sinif;
    const char* baslik;
    const char* basTablo;
    const char* detTablo;
    // Not always the same text as cariOriginTablo: the bank receipt has HAVALETAHSILAT here and
    // HAVALETAHSIL there, so neither can be derived from the other.
    const char* originTip;
    const char* cariOriginTablo;   // also the attachments kind
    const char* aciklamaEki;
    const char* bolum;
    const char* gridBolumu;
    const char* kurTipi;
    // Read as UTF-8 by istekKontrol, unlike sayac and noAramaGenislik, which are read as Latin-1
    // and should stay plain ASCII.
    const char* istekKelimesi;
    const char* sablon;
    // nullptr for both bank members, so it has to be checked before it is made into a path.
    const char* sablonKucuk;
    const char* noAramaGenislik;
    bool satisaDair = true;
    // The order carries meaning: KayitOku shows the sale number only for type 1, the second entry
    // here. A further type goes at the end, as KAPORA does at 2 in kasaTediye, or stored documents
    // would show another type.
    QStringList turler = {QStringLiteral("SERBEST"), QStringLiteral("SATIŞA DAİR")};
    QStringList satirTurleri = {QStringLiteral("Cari"), QStringLiteral("Karsiliksiz"), QStringLiteral("Teminat")};
    QStringList paraBirimleri = {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
    const char* satirMesaji = "HesapNo Girişi Zorunludur!";
    bool tutarSifirla = false;
    const char* islemKurButonu = "BtnIslemKur";
    // uye tests the pointer, not the text, so an empty string would count as a pattern of its own.
    const char* kasaAramaDeseni = nullptr;   // nullptr: the desk's or bank's
    const char* finansDrm = "";
    const char* silmeMesaji = kSilmeBitisik;
};

KasaTuru uye(const Yer& y, const Yon& d, const Uye& u)
{
    // Designated initializers have to follow the declaration order of KasaTuru. A field left out
    // is no error; it silently takes its default, so a new field needs a line here as well as one
    // in Yer, Yon or Uye.
    return KasaTuru{
        .formNo = u.formNo,
        .sinif = u.sinif,
        .baslik = u.baslik,
        .basTablo = u.basTablo,
        .detTablo = u.detTablo,
        .kasaKolonu = y.kasaKolonu,
        .sayac = y.sayac,
        .fisOriginTablo = y.fisOriginTablo,
        .originTip = u.originTip,
        .cariOriginTablo = u.cariOriginTablo,
        .ttm = d.ttm,
        .kasaBorcta = d.kasaBorcta,
        .aciklamaEki = u.aciklamaEki,
        .turler = u.turler,
        .satirTurleri = u.satirTurleri,
        .paraBirimleri = u.paraBirimleri,
        .satirMesaji = u.satirMesaji,
        .cariPbHesaptan = d.cariPbHesaptan,
        .tutarSifirla = u.tutarSifirla,
        .bolum = u.bolum,
        .gridBolumu = u.gridBolumu,
        .kurTipi = u.kurTipi,
        .istekKelimesi = u.istekKelimesi,
        .evrakTipi = u.cariOriginTablo,
        .sablon = u.sablon,
        .sablonKucuk = u.sablonKucuk,
        .transferOriginTip = d.transferOriginTip,
        .transferMetni = y.transferMetni,
        .bakiyeEtiketleri = d.bakiyeEtiketleri,
        .satisaDair = u.satisaDair,
        .islemKurButonu = u.islemKurButonu,
        .yetkiTipi = y.yetkiTipi,
        .kasaKoku = y.kasaKoku,
        .kasaAramaDeseni = u.kasaAramaDeseni ? u.kasaAramaDeseni : y.kasaAramaDeseni,
        .kasaAdi = y.kasaAdi,
        .kasaEksikMesaji = y.kasaEksikMesaji,
        .noAlani = y.noAlani,
        .kasaAlani = y.kasaAlani,
        .kasaUnvanAlani = y.kasaUnvanAlani,
        .pbAlani = y.pbAlani,
        .finansDrm = u.finansDrm,
        .noAramaGruplu = y.noAramaGruplu,
        .noAramaGenislik = u.noAramaGenislik,
        .pbSatiraDefault = d.pbSatiraDefault,
        .cariNoBasi = y.cariNoBasi,
        .silmeMesaji = u.silmeMesaji,
    };
}

} // namespace

const KasaTuru& kasaTahsil()
{
    // The plainest member: it names no field that has a default in Uye, so a changed default shows
    // up here first.
    static const KasaTuru t = uye(kKasa, kTahsilYonu,
        {.formNo = 172110, .sinif = "TFrmKasaTahsil", .baslik = "KASA (TAHSIL)", .basTablo = "om_hr_baskasatahsil",
         .detTablo = "om_hr_detkasatahsil", .originTip = "KASATAHSIL", .cariOriginTablo = "KASATAHSIL",
         .aciklamaEki = " no\"lu Kasa Tahsil ", .bolum = "KasaTahsil", .gridBolumu = "KasaTahsil",
         .kurTipi = "KasaTahsil", .istekKelimesi = "Kasa Tahsil", .sablon = "Rapor\\MatbuTahsil.Fr3",
         .sablonKucuk = "Rapor\\MatbuTahsilKucuk.Fr3", .noAramaGenislik = "20,50,50,20,10,10"});
    return t;
}

const KasaTuru& kasaTediye()
{
    // Replaces whole lists, not single entries: a third document type is added, while the line
    // kinds lose Teminat. A later change to the default lists does not reach this member.
    static const KasaTuru t = uye(kKasa, kTediyeYonu,
        {.formNo = 172120, .sinif = "TFrmKasaTediye", .baslik = "KASA (TEDIYE)", .basTablo = "om_hr_baskasatediye",
         .detTablo = "om_hr_detkasatediye", .originTip = "KASATEDIYE", .cariOriginTablo = "KASATEDIYE",
         .aciklamaEki = " no\"lu Kasa Tediye ", .bolum = "KasaTediye", .gridBolumu = "KasaTediye",
         .kurTipi = "KasaTediye", .istekKelimesi = "Kasa Tediye", .sablon = "Rapor\\MatbuTediye.Fr3",
         .sablonKucuk = "Rapor\\MatbuTediyeKucuk.Fr3", .noAramaGenislik = "20,50,20",
         .turler = {QStringLiteral("SERBEST"), QStringLiteral("SATIŞA DAİR"), QStringLiteral("KAPORA")},
         .satirTurleri = {QStringLiteral("Cari"), QStringLiteral("Karsiliksiz")},
         .satirMesaji = "Stok Kod Girişi Zorunludur!", .islemKurButonu = "BtnIslemKuru"});
    return t;
}

const KasaTuru& havaleTahsil()
{
    // The section, grid and rate names are spelled differently here (HavaleTahsil, BankaEftTahsil,
    // BankaTahsil), whereas each cash member uses one word for all three. Copying one into another
    // would point to a different key.
    static const KasaTuru t = uye(kBanka, kTahsilYonu,
        {.formNo = 172410, .sinif = "TFrmBankaEftTahsil", .baslik = "BANKA HAVALE (TAHSIL)",
         .basTablo = "om_hr_bashavaletahsil", .detTablo = "om_hr_dethavaletahsil", .originTip = "HAVALETAHSILAT",
         .cariOriginTablo = "HAVALETAHSIL", .aciklamaEki = " no\"lu Havale Tahsil", .bolum = "HavaleTahsil",
         .gridBolumu = "BankaEftTahsil", .kurTipi = "BankaTahsil", .istekKelimesi = "Havale Tahsil",
         .sablon = "Rapor\\BankaTahsil.Fr3", .sablonKucuk = nullptr, .noAramaGenislik = "20,50,100,20",
         .silmeMesaji = "Cari kayıt silme işleminde bir sorun oluştu. Lütfen sistem yöneticinize başvurunuz!"});
    return t;
}

const KasaTuru& havaleTediye()
{
    // Has the most exceptions: no sale link, no GBP and its own account pattern. Read as a LIKE
    // pattern, "102.%" takes 102.01 but not the bare 102, which the bank's "102%" would also take.
    static const KasaTuru t = uye(kBanka, kTediyeYonu,
        {.formNo = 172420, .sinif = "TFrmBankaTediye", .baslik = "BANKA HAVALE (TEDIYE)",
         .basTablo = "om_hr_bashavaletediye", .detTablo = "om_hr_dethavaletediye", .originTip = "HAVALETEDIYE",
         .cariOriginTablo = "HAVALETEDIYE", .aciklamaEki = " no\"lu Havale Tediye", .bolum = "HavaleTediye",
         .gridBolumu = "BankaEftTediye", .kurTipi = "BankaTediye", .istekKelimesi = "Havale Tediye",
         .sablon = "Rapor\\BankaTediye.Fr3", .sablonKucuk = nullptr, .noAramaGenislik = "20,50,100,20",
         .satisaDair = false,
         .paraBirimleri = {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")},
         .tutarSifirla = true, .kasaAramaDeseni = "102.%", .finansDrm = "1"});
    return t;
}

const KasaTuru* kasaTuruSinif(const QString& sinif)
{
    // Letter case is ignored, so "tfrmkasatahsil" finds kasaTahsil. The list calls all four
    // accessors, so the first lookup builds each description not yet made.
    for (const KasaTuru* t : {&kasaTahsil(), &kasaTediye(), &havaleTahsil(), &havaleTediye()})
        if (sinif.compare(QLatin1String(t->sinif), Qt::CaseInsensitive) == 0)
            return t;
    // An unknown or empty name ends here; the caller has to check for nullptr before using the
    // result.
    return nullptr;
}

} // namespace talvo
