#include "promissory_notes/SenetTurleri.h"

#include "shell/GizliRapor.h"

#include <array>

namespace talvo {

namespace {

const BordroAraci kSenet{"om_hr_bassenet", "om_hr_detsenetgiris", "om_hr_detsenetcikis", "senettip", "SenetBordroNo",
                         "M_SenetBelgeNo", "K_SenetBelgeNo", "CEK", "OM_HR_BASSENET", "SENET",
                         [](const QString& belgeNo) { belgeTarihcesi(TarihceTuru::Senet, belgeNo); },
                         "senetno", "SenetNo", false, false, "Senet", "Senetlerin", "Devir Senedi", false,
                         "Senet Listesi", "FSenetSecim", "Senet Seçim",
                         "PortFöyde Bu Belge Numarası İle Bir Senet Bulunamadı!"};

const std::array kKodlar{
    SenetKodu{0, "SENETALIM", "", "PORTFOY", ""},
    SenetKodu{1, "SENETCIRO", "PORTFOY", "CARI", "cirobordrono"},
    SenetKodu{2, "SENETNAKIL", "PORTFOY", "PORTFOY", "nakilbordrono"},
    SenetKodu{3, "SENETIADE", "PORTFOY", "IADE", "iadebordrono"},
    SenetKodu{4, "SENETKASA", "PORTFOY", "KASA", "kasabordrono"},
    SenetKodu{5, "SENETBANKA", "PORTFOY", "BANKA", "bankayavermebordrono"},
    SenetKodu{6, "SENETBANKATAHSIL", "BANKA", "TAHSIL", "bankatahsilbordrono"},
    SenetKodu{7, "SENETBANKAIADE", "BANKA", "PORTFOY", "bankaiadebordrono"},
    SenetKodu{8, "SENETCARIIADE", "CARI", "PORTFOY", "cariiadebordrono"},
    SenetKodu{9, "SENETKESIM", "", "CARI", ""},
    SenetKodu{10, "SENETODEME", "CARI", "ODEME", "bankaodemebordrono"},
};

// One row per note entry document.
const std::array kTurler{
    // SENET ALIM (SAB)
    BordroTuru{0, "TFrmSenetAlim", "SENET ALIM (SAB)", 172311, " no\"lu SAB", "SENETALIM", "", "PORTFOY", "", true,
     true, Taraf::Alacak, "M",
     {"EdtCariNo", "geldigikartno", "", KartYetkisi::Cari, false, "CariNo Giriniz!"},
     {"EdtPortfoyNo", "gittigikartno", "SenetDuzPortfoy", KartYetkisi::Cek, true, "Portfoy Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetAlim", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "SenetAlim", "SENETALIM", "SenetAlim", "SenetAlim", "", "Senet Alım",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Silinemez!", true, CikisKuru::Yok,
     "gittigikartno", KartYetkisi::Cek,
     false, "SenetAlim", "MatbuTahsil", "SenetAlim",
     true, FisAciklama::KarsiAdi, FisAciklama::Bosluk, false,
     "SenetAlim", " adet senede karşılık, ", " cari hesabınıza alacak kaydedilmiştir", false, "", false, false,
     &kSenet},
    // SENET KESIM (SKB)
    BordroTuru{9, "TFSenetKesim", "SENET KESIM (SKB)", 172312, " no\"lu SKB", "SENETKESIM", "", "CARI", "", true,
     true, Taraf::Borc, "K",
     {"EdtPortfoyNo", "geldigikartno", "SenetKaynak", KartYetkisi::Cek, true, "Portföy Giriniz!"},
     {"EdtCariNo", "gittigikartno", "", KartYetkisi::Cari, false, "CariNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetKesim", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "SenetKesim", "SENETKESIM", "SenetKesim", "SenetKesim", "", "Senet Kesim",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Silinemez!", false, CikisKuru::Yok,
     "geldigikartno", KartYetkisi::Cek,
     false, "SenetKesim", "MatbuTediye", "SenetKesim",
     false, FisAciklama::KendiAdi, FisAciklama::Sade, false,
     "SenetKesim", " adet senede karşılık, ", " cari hesabınıza borc kaydedilmiştir", false, "", false, false,
     &kSenet},
    // SENET IADE (SIB)
    BordroTuru{3, "TFrmSenetIade", "SENET IADE (SIB)", 172323, " no\"lu SIB", "SENETIADE", "PORTFOY", "IADE", "iadebordrono", false,
     true, Taraf::Borc, "",
     {"EdtPortfoyNo", "geldigikartno", "SenetDuzPortfoy", KartYetkisi::Cek, true, "PortfoyNo Giriniz!"},
     {"EdtCariNo", "gittigikartno", "", KartYetkisi::Cari, true, "CariNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetIade", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "SenetIade", "SENETIADE", "SenetIade", "SenetIade", "Iade", "",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var SilimezSiniz!", true, CikisKuru::Satir,
     "geldigikartno", KartYetkisi::Cek,
     false, "SenetIade", "MatbuTediye", "SenetIade",
     false, FisAciklama::KendiAdi, FisAciklama::Bosluk, false,
     "SenetIade", " adet senede karşılık, ", " cari hesabınıza borc kaydedilmiştir", false, "", false, false,
     &kSenet},
    // SENET CARI IADE (SCIB)
    BordroTuru{8, "TFrmSenetCariIade", "SENET CARI IADE (SCIB)", 172351, " no\"lu SCIB", "SENETCARIIADE", "CARI", "PORTFOY", "cariiadebordrono", false,
     true, Taraf::Alacak, "",
     {"EdtCariNo", "geldigikartno", "", KartYetkisi::Cari, true, "CariNo Giriniz!"},
     {"EdtPortfoyNo", "gittigikartno", "SenetDuzPortfoy,SenetKaynak", KartYetkisi::Cek, false, "PortfoyNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetCaridenIade", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "SenetCariIade", "SENETCARIIADE", "SenetCaridenIade", "SenetCaridenIade", "Cari_Iade", "",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Silinemez!", true, CikisKuru::Satir,
     "gittigikartno", KartYetkisi::Cek,
     false, "SenetCariIade", "MatbuTahsil", "SenetCariIade",
     true, FisAciklama::KendiAdi, FisAciklama::Bosluk, false,
     "SenetCariIade", " adet senede karşılık, ", " cari hesabınıza alacak kaydedilmiştir", false, "", false, false,
     &kSenet},
};

} // namespace

const BordroAraci& senetAraci()
{
    return kSenet;
}

std::span<const BordroTuru> senetTurleri()
{
    return kTurler;
}

const BordroTuru* senetTuru(int tip)
{
    for (const BordroTuru& t : kTurler)
        if (t.tip == tip)
            return &t;
    return nullptr;
}

const BordroTuru* senetTuruSinif(const QString& sinif)
{
    for (const BordroTuru& t : kTurler)
        if (ayniKelime(QLatin1String(t.sinif), sinif))
            return &t;
    return nullptr;
}

std::span<const SenetKodu> senetKodlari()
{
    return kKodlar;
}

const SenetKodu* senetKodu(int tip)
{
    for (const SenetKodu& k : kKodlar)
        if (k.tip == tip)
            return &k;
    return nullptr;
}

} // namespace talvo
