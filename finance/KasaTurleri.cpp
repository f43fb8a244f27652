// The members of the money-document family, one row each: what the cash and bank-transfer
// receipts and payments differ in.
#include "finance/KasaBelgesi.h"

#include <array>

namespace talvo {

namespace {

const QStringList kTurler{QStringLiteral("SERBEST"), QStringLiteral("SATIŞA DAİR")};
const QStringList kSatirTurleri{QStringLiteral("Cari"), QStringLiteral("Karsiliksiz"), QStringLiteral("Teminat")};
const QStringList kDortPara{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
const char* const kSilmeBitisik = "Cari kayıt silme işleminde bir sorun oluştu.Lütfen sistem yöneticinize başvurunuz!";

const KasaTuru kTahsil{
    .formNo = 172110,
    .sinif = "TFrmKasaTahsil",
    .baslik = "KASA (TAHSIL)",
    .basTablo = "om_hr_baskasatahsil",
    .detTablo = "om_hr_detkasatahsil",
    .kasaKolonu = "kasano",
    .sayac = "KasaIslemNo",
    .fisOriginTablo = "KASA",
    .originTip = "KASATAHSIL",
    .cariOriginTablo = "KASATAHSIL",
    .ttm = "TAHSIL",
    .kasaBorcta = true,
    .aciklamaEki = " no\"lu Kasa Tahsil ",
    .turler = kTurler,
    .satirTurleri = kSatirTurleri,
    .paraBirimleri = kDortPara,
    .satirMesaji = "HesapNo Girişi Zorunludur!",
    .cariPbHesaptan = true,
    .tutarSifirla = false,
    .bolum = "KasaTahsil",
    .gridBolumu = "KasaTahsil",
    .kurTipi = "KasaTahsil",
    .istekKelimesi = "Kasa Tahsil",
    .evrakTipi = "KASATAHSIL",
    .sablon = "Rapor\\MatbuTahsil.Fr3",
    .sablonKucuk = "Rapor\\MatbuTahsilKucuk.Fr3",
    .transferOriginTip = "TRANSFERTAHSIL",
    .transferMetni = " nolu Kasalar Arası Transfer ",
    .bakiyeEtiketleri = true,
    .satisaDair = true,
    .islemKurButonu = "BtnIslemKur",
    .yetkiTipi = "KASA",
    .kasaKoku = "100",
    .kasaAramaDeseni = "100%",
    .kasaAdi = "Kasa",
    .kasaEksikMesaji = "KasaNo Giriniz!",
    .noAlani = "EdtKasaIslemNo",
    .kasaAlani = "EdtKasaNo",
    .kasaUnvanAlani = "EdtKAsaUnvan",
    .pbAlani = "CbParaBirimi",
    .finansDrm = "",
    .noAramaGruplu = true,
    .noAramaGenislik = "20,50,50,20,10,10",
    .pbSatiraDefault = false,
    .cariNoBasi = 3,
    .silmeMesaji = kSilmeBitisik,
};

const KasaTuru kTediye{
    .formNo = 172120,
    .sinif = "TFrmKasaTediye",
    .baslik = "KASA (TEDIYE)",
    .basTablo = "om_hr_baskasatediye",
    .detTablo = "om_hr_detkasatediye",
    .kasaKolonu = "kasano",
    .sayac = "KasaIslemNo",
    .fisOriginTablo = "KASA",
    .originTip = "KASATEDIYE",
    .cariOriginTablo = "KASATEDIYE",
    .ttm = "TEDIYE",
    .kasaBorcta = false,
    .aciklamaEki = " no\"lu Kasa Tediye ",
    .turler = {QStringLiteral("SERBEST"), QStringLiteral("SATIŞA DAİR"), QStringLiteral("KAPORA")},
    .satirTurleri = {QStringLiteral("Cari"), QStringLiteral("Karsiliksiz")},
    .paraBirimleri = kDortPara,
    .satirMesaji = "Stok Kod Girişi Zorunludur!",
    .cariPbHesaptan = false,
    .tutarSifirla = false,
    .bolum = "KasaTediye",
    .gridBolumu = "KasaTediye",
    .kurTipi = "KasaTediye",
    .istekKelimesi = "Kasa Tediye",
    .evrakTipi = "KASATEDIYE",
    .sablon = "Rapor\\MatbuTediye.Fr3",
    .sablonKucuk = "Rapor\\MatbuTediyeKucuk.Fr3",
    .transferOriginTip = "TRANSFERTEDIYE",
    .transferMetni = " nolu Kasalar Arası Transfer ",
    .bakiyeEtiketleri = false,
    .satisaDair = true,
    .islemKurButonu = "BtnIslemKuru",
    .yetkiTipi = "KASA",
    .kasaKoku = "100",
    .kasaAramaDeseni = "100%",
    .kasaAdi = "Kasa",
    .kasaEksikMesaji = "KasaNo Giriniz!",
    .noAlani = "EdtKasaIslemNo",
    .kasaAlani = "EdtKasaNo",
    .kasaUnvanAlani = "EdtKAsaUnvan",
    .pbAlani = "CbParaBirimi",
    .finansDrm = "",
    .noAramaGruplu = true,
    .noAramaGenislik = "20,50,20",
    .pbSatiraDefault = true,
    .cariNoBasi = 3,
    .silmeMesaji = kSilmeBitisik,
};

const KasaTuru kHavaleTahsil{
    .formNo = 172410,
    .sinif = "TFrmBankaEftTahsil",
    .baslik = "BANKA HAVALE (TAHSIL)",
    .basTablo = "om_hr_bashavaletahsil",
    .detTablo = "om_hr_dethavaletahsil",
    .kasaKolonu = "bankano",
    .sayac = "HavaleIslemNo",
    .fisOriginTablo = "HAVALE",
    .originTip = "HAVALETAHSILAT",
    .cariOriginTablo = "HAVALETAHSIL",
    .ttm = "TAHSIL",
    .kasaBorcta = true,
    .aciklamaEki = " no\"lu Havale Tahsil",
    .turler = kTurler,
    .satirTurleri = kSatirTurleri,
    .paraBirimleri = kDortPara,
    .satirMesaji = "HesapNo Girişi Zorunludur!",
    .cariPbHesaptan = true,
    .tutarSifirla = false,
    .bolum = "HavaleTahsil",
    .gridBolumu = "BankaEftTahsil",
    .kurTipi = "BankaTahsil",
    .istekKelimesi = "Havale Tahsil",
    .evrakTipi = "HAVALETAHSIL",
    .sablon = "Rapor\\BankaTahsil.Fr3",
    .sablonKucuk = nullptr,
    .transferOriginTip = "TRANSFERTAHSIL",
    .transferMetni = " nolu Bankalar Arası Transfer ",
    .bakiyeEtiketleri = true,
    .satisaDair = true,
    .islemKurButonu = "BtnIslemKur",
    .yetkiTipi = "BANKA",
    .kasaKoku = "102",
    .kasaAramaDeseni = "102%",
    .kasaAdi = "Banka",
    .kasaEksikMesaji = "BankaNo Giriniz!",
    .noAlani = "EdtHavaleNo",
    .kasaAlani = "EdtBankaNo",
    .kasaUnvanAlani = "EdtBankaUnvan",
    .pbAlani = "EdtPb",
    .finansDrm = "",
    .noAramaGruplu = false,
    .noAramaGenislik = "20,50,100,20",
    .pbSatiraDefault = false,
    .cariNoBasi = 2,
    .silmeMesaji = "Cari kayıt silme işleminde bir sorun oluştu. Lütfen sistem yöneticinize başvurunuz!",
};

const KasaTuru kHavaleTediye{
    .formNo = 172420,
    .sinif = "TFrmBankaTediye",
    .baslik = "BANKA HAVALE (TEDIYE)",
    .basTablo = "om_hr_bashavaletediye",
    .detTablo = "om_hr_dethavaletediye",
    .kasaKolonu = "bankano",
    .sayac = "HavaleIslemNo",
    .fisOriginTablo = "HAVALE",
    .originTip = "HAVALETEDIYE",
    .cariOriginTablo = "HAVALETEDIYE",
    .ttm = "TEDIYE",
    .kasaBorcta = false,
    .aciklamaEki = " no\"lu Havale Tediye",
    .turler = kTurler,
    .satirTurleri = kSatirTurleri,
    .paraBirimleri = {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")},
    .satirMesaji = "HesapNo Girişi Zorunludur!",
    .cariPbHesaptan = false,
    .tutarSifirla = true,
    .bolum = "HavaleTediye",
    .gridBolumu = "BankaEftTediye",
    .kurTipi = "BankaTediye",
    .istekKelimesi = "Havale Tediye",
    .evrakTipi = "HAVALETEDIYE",
    .sablon = "Rapor\\BankaTediye.Fr3",
    .sablonKucuk = nullptr,
    .transferOriginTip = "TRANSFERTEDIYE",
    .transferMetni = " nolu Bankalar Arası Transfer ",
    .bakiyeEtiketleri = false,
    .satisaDair = false,
    .islemKurButonu = "BtnIslemKur",
    .yetkiTipi = "BANKA",
    .kasaKoku = "102",
    .kasaAramaDeseni = "102.%",
    .kasaAdi = "Banka",
    .kasaEksikMesaji = "BankaNo Giriniz!",
    .noAlani = "EdtHavaleNo",
    .kasaAlani = "EdtBankaNo",
    .kasaUnvanAlani = "EdtBankaUnvan",
    .pbAlani = "EdtPb",
    .finansDrm = "1",
    .noAramaGruplu = false,
    .noAramaGenislik = "20,50,100,20",
    .pbSatiraDefault = true,
    .cariNoBasi = 2,
    .silmeMesaji = kSilmeBitisik,
};

const std::array<const KasaTuru*, 4> kUyeler{&kTahsil, &kTediye, &kHavaleTahsil, &kHavaleTediye};

} // namespace

const KasaTuru& kasaTahsil()
{
    return kTahsil;
}

const KasaTuru& kasaTediye()
{
    return kTediye;
}

const KasaTuru& havaleTahsil()
{
    return kHavaleTahsil;
}

const KasaTuru& havaleTediye()
{
    return kHavaleTediye;
}

const KasaTuru* kasaTuruSinif(const QString& sinif)
{
    for (const KasaTuru* t : kUyeler)
        if (sinif.compare(QLatin1String(t->sinif), Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

} // namespace talvo
