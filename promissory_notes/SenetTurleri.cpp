/*
 * Holds the fixed data that turns the shared bordro forms into note documents, and the functions
 * that look it up. One record describes the note instrument, one table gives the eleven document
 * kinds in full, and a shorter table repeats their codes and places. A form's constructor asks for
 * its row by kind number, and the row leads on to the instrument record through its pointer. The
 * tables are constant and live as long as the program, so callers may keep the pointers,
 * references and spans they get. The kind number ties both tables together.
 */
#include "promissory_notes/SenetTurleri.h"

#include "shell/GizliRapor.h"

#include <array>

namespace talvo {

namespace {

// What the note documents share: tables, key columns, captions and the history window, which the
// lambda opens for a document number under the note type. The values are matched to the fields by
// position alone. Neighbouring strings such as the giris and cikis tables would still compile if
// swapped, and the documents would then work on the wrong table, so new values must follow the
// field order of BordroAraci.
const BordroAraci kSenet{"om_hr_bassenet", "om_hr_detsenetgiris", "om_hr_detsenetcikis", "senettip", "SenetBordroNo",
                         "M_SenetBelgeNo", "K_SenetBelgeNo", "CEK", "OM_HR_BASSENET", "SENET",
                         [](const QString& belgeNo) { belgeTarihcesi(TarihceTuru::Senet, belgeNo); },
                         "senetno", "SenetNo", false, false, "Senet", "Senetlerin", "Devir Senedi", false,
                         "Senet Listesi", "FSenetSecim", "Senet Seçim",
                         "PortFöyde Bu Belge Numarası İle Bir Senet Bulunamadı!", "Senet", "senet", false, true};

// One short row per kind: number, code, the place a note comes from, the place it goes to, and a
// bordro number column. The rows chain: SENETALIM ends in PORTFOY, SENETBANKA goes from PORTFOY to
// BANKA, and SENETBANKATAHSIL from BANKA to TAHSIL. Kinds 0 and 9 bring notes in, so their
// starting place and column are empty. No row starts from IADE, KASA, TAHSIL or ODEME. The same
// codes, places and columns stand in kTurler, so a change here has to be made there too. The array
// takes its size from the rows.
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
     {"EdtCariNo", "geldigikartno", "", KartYetkisi::Cari, false, "CariNo Giriniz!", "", false, true},
     {"EdtPortfoyNo", "gittigikartno", "SenetDuzPortfoy", KartYetkisi::Cek, true, "Portfoy Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetAlim", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "SenetAlim", "SENETALIM", "SenetAlim", "SenetAlim", "", "Senet Alım",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Silinemez!", true, CikisKuru::Yok,
     "gittigikartno", KartYetkisi::Cek,
     false, "SenetAlim", "MatbuTahsil", "SenetAlim",
     true, FisAciklama::KarsiAdi, FisAciklama::Bosluk, false,
     "SenetAlim", " adet senete karşılık, ", " cari hesabınıza alacak kaydedilmiştir", false, "", false, false,
     &kSenet, true, true},
    // SENET KESIM (SKB)
    BordroTuru{9, "TFSenetKesim", "SENET KESIM (SKB)", 172312, " no\"lu SKB", "SENETKESIM", "", "CARI", "", true,
     true, Taraf::Borc, "K",
     {"EdtPortfoyNo", "geldigikartno", "SenetKaynak", KartYetkisi::Cek, true, "Portföy Giriniz!"},
     {"EdtCariNo", "gittigikartno", "", KartYetkisi::Cari, false, "CariNo Giriniz!", "", false, true},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetKesim", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "SenetKesim", "SENETKESIM", "SenetKesim", "SenetKesim", "", "Senet Kesim",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Silinemez!", false, CikisKuru::Yok,
     "geldigikartno", KartYetkisi::Cek,
     false, "SenetKesim", "MatbuTediye", "SenetKesim",
     false, FisAciklama::KendiAdi, FisAciklama::Sade, false,
     "SenetKesim", " adet senete karşılık, ", " cari hesabınıza borc kaydedilmiştir", false, "", false, false,
     &kSenet, false, true},
    // SENET IADE (SIB)
    BordroTuru{3, "TFrmSenetIade", "SENET IADE (SIB)", 172323, " no\"lu SIB", "SENETIADE", "PORTFOY", "IADE", "iadebordrono", false,
     true, Taraf::Borc, "",
     {"EdtPortfoyNo", "geldigikartno", "SenetDuzPortfoy", KartYetkisi::Cek, true, "PortfoyNo Giriniz!"},
     {"EdtCariNo", "gittigikartno", "", KartYetkisi::Cari, true, "CariNo Giriniz!", "", false, true},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetIade", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "SenetIade", "SENETIADE", "SenetIade", "SenetIade", "Iade", "",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var SilimezSiniz!", true, CikisKuru::Satir,
     "geldigikartno", KartYetkisi::Cek,
     false, "SenetIade", "MatbuTediye", "SenetIade",
     false, FisAciklama::KendiAdi, FisAciklama::Bosluk, false,
     "SenetIade", " adet senete karşılık, ", " cari hesabınıza borc kaydedilmiştir", false, "", false, false,
     &kSenet, true},
    // SENET CARI IADE (SCIB)
    BordroTuru{8, "TFrmSenetCariIade", "SENET CARI IADE (SCIB)", 172351, " no\"lu SCIB", "SENETCARIIADE", "CARI", "PORTFOY", "cariiadebordrono", false,
     true, Taraf::Alacak, "",
     {"EdtCariNo", "geldigikartno", "", KartYetkisi::Cari, true, "CariNo Giriniz!", "", false, true},
     {"EdtPortfoyNo", "gittigikartno", "SenetDuzPortfoy,SenetKaynak", KartYetkisi::Cek, false, "PortfoyNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetCaridenIade", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "SenetCariIade", "SENETCARIIADE", "SenetCaridenIade", "SenetCaridenIade", "Cari_Iade", "",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Silinemez!", true, CikisKuru::Satir,
     "gittigikartno", KartYetkisi::Cek,
     false, "SenetCariIade", "MatbuTahsil", "SenetCariIade",
     true, FisAciklama::KendiAdi, FisAciklama::Bosluk, false,
     "SenetCariIade", " adet senete karşılık, ", " cari hesabınıza alacak kaydedilmiştir", false, "", false, false,
     &kSenet, true, false, false, "", true, true},
    // SENET CIRO (SCB)
    BordroTuru{1, "TFrmSenetCiro", "SENET CIRO (SCB)", 172321, " no\"lu SCB", "SENETCIRO", "PORTFOY", "CARI", "cirobordrono", false,
     true, Taraf::Borc, "",
     {"EdtPortfoyNo", "geldigikartno", "SenetDuzPortfoy", KartYetkisi::Cek, true, "PortfoyNo Giriniz!"},
     {"EdtCariNo", "gittigikartno", "CekCiro", KartYetkisi::Cari, false, "CariNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetCiro", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "SenetCiro", "SENETCIRO", "SenetCiro", "SenetCiro", "Ciro", "",
     "Hareket Görmüş Senetler Var SilemezSiniz!", "Hareket Görmüş Senetler Var SilemezSiniz!", true, CikisKuru::Satir,
     "geldigikartno", KartYetkisi::Cek,
     false, "SenetCiro", "MatbuTediye", "SenetCiro",
     false, FisAciklama::KendiAdi, FisAciklama::Sade, false,
     "SenetCiro", " adet senete karşılık, ", " cari hesabınıza borc kaydedilmiştir", false, "", false, false, &kSenet, true},
    // SENET PORTFOY NAKIL (SPANB)
    BordroTuru{2, "TFrmSenetPortfoyNakil", "SENET PORTFOY NAKIL (SPANB)", 172322, " no\"lu SPANB", "SENETNAKIL", "PORTFOY",
     "PORTFOY", "nakilbordrono", false,
     false, Taraf::Yok, "",
     {"EdtKaynakPortfoy", "geldigikartno", "SenetDuzPortfoy", KartYetkisi::Cek, true, "KaynakPortfoyNo Giriniz!",
      "Kaynak PortfoyNo Giriniz!"},
     {"EdtHedefPortfoy", "gittigikartno", "SenetDuzPortfoy", KartYetkisi::Yok, true, "HedefPortfoyNo Giriniz!",
      "Hedef PortfoyNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetPortfoyNakil", "EdtKaynakPortfoy=KaynakPortFoyNo,EdtHedefPortfoy=HedefPortFoyNo",
     "EdtKaynakPortfoy=KaynakPortfoyNo,EdtHedefPortfoy=HedefPortfoyNo",
     "SenetPortfoyNakil", "SENETNAKIL", "SenetNakil", "SenetPortfoyNakil", "Nakil", "",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false, CikisKuru::Satir,
     "geldigikartno", KartYetkisi::Cek,
     false, "SenetNakil", "", "SenetPortfoyNakil",
     false, FisAciklama::KendiAdi, FisAciklama::Sade, false,
     "SenetNakil", " adet senete karşılık, ", " portfoy hesabınıza borc kaydedilmiştir", false, "", false, false, &kSenet,
     true, false, false, "", false},
    // SENET KASA (SKB)
    BordroTuru{4, "TFrmDirekKasaya", "SENET KASA (SKB)", 172325, " no\"lu SDKB", "SENETKASA", "PORTFOY", "KASA", "kasabordrono", false,
     false, Taraf::Yok, "",
     {"EdtPortfoyNo", "geldigikartno", "SenetDuzPortfoy", KartYetkisi::Cek, true, "PortfoyNo Giriniz!"},
     {"EdtKasaNo", "gittigikartno", "Kasa", KartYetkisi::Kasa, false, "KasaNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetKasa", "EdtPortfoyNo=PortFoyNo,EdtKasaNo=KasaNo", "EdtPortfoyNo=PortfoyNo,EdtKasaNo=KasaNo",
     "SenetDirekKasaya", "SENETKASA", "SenetKasa", "SenetDirekKasaya", "Kasa", "",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false, CikisKuru::Satir,
     "geldigikartno", KartYetkisi::Cek,
     false, "SenetKasa", "", "SenetDirekKasa",
     true, FisAciklama::KendiAdi, FisAciklama::Bosluk, true,
     "SenetKasa", " adet senete karşılık, ", " kasa hesabınıza borc kaydedilmiştir", false, "", false, false, &kSenet,
     true, false, true},
    // SENET BANKAYA VERME (SBVB)
    BordroTuru{5, "TFrmSenetBankayaVerme", "SENET BANKAYA VERME (SBVB)", 172324, " no\"lu SBVB", "SENETBANKA", "PORTFOY", "BANKA",
     "bankayavermebordrono", false,
     false, Taraf::Yok, "",
     {"EdtPortfoyNo", "geldigikartno", "SenetDuzPortfoy", KartYetkisi::Cek, true, "PortfoyNo Giriniz!"},
     {"EdtBankaNo", "gittigikartno", "SenetTeminat", KartYetkisi::Banka, false, "BankaNo Giriniz!", "", true},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetBankayaVerme", "EdtPortfoyNo=PortFoyNo,EdtBankaNo=BankaNo", "EdtPortfoyNo=PortfoyNo,EdtBankaNo=BankaNo",
     "SenetBankayaVerme", "SENETBANKA", "SenetBanka", "SenetBankayaVerme", "Banka", "",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false, CikisKuru::Satir,
     "geldigikartno", KartYetkisi::Cek,
     false, "SenetBanka", "", "SenetBankayaVerme",
     true, FisAciklama::KendiAdi, FisAciklama::Sade, false,
     "SenetBanka", " adet senete karşılık, ", " banka hesabınıza borc kaydedilmiştir", false, "", false, false, &kSenet,
     true, false, true},
    // BANKA (TAHSIL)
    BordroTuru{6, "TFrmBankaTahsil", "BANKA (TAHSIL)", 172332, " no\"lu SBTB", "SENETBANKATAHSIL", "BANKA", "TAHSIL",
     "bankatahsilbordrono", false,
     false, Taraf::Yok, "",
     {"EdtBekletildigiNo", "geldigikartno", "SenetTeminat", KartYetkisi::Banka, true, "BekletildigiNo Giriniz!"},
     {"EdtTahsilEdildigiNo", "gittigikartno", "Banka", KartYetkisi::Yok, false, "TahsilEdildigiNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetBankaTahsil", "EdtBekletildigiNo=BekletildigiNo,EdtTahsilEdildigiNo=TahsilEdildigiNo",
     "EdtBekletildigiNo=BekletildigiNo,EdtTahsilEdildigiNo=TahsilEdildigiNo",
     "SenetBankaTahsil", "", "", "SenetBankaTahsil", "Tahsil", "",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false, CikisKuru::BordroPb,
     "geldigikartno", KartYetkisi::Banka,
     false, "SenetBankaTahsil", "", "SenetBankaTahsil",
     false, FisAciklama::KendiAdi, FisAciklama::Bosluk, true,
     "SenetBankaTahsil", " adet senete karşılık, ", " banka hesabınıza borc kaydedilmiştir", false, "", false, false, &kSenet, true,
     false, false, "", true, false, true},
    // SENET BANKA IADE (SBIB)
    BordroTuru{7, "TFrmSenetBankaIade", "SENET BANKA IADE (SBIB)", 172333, " no\"lu SBIB", "SENETBANKAIADE", "BANKA", "PORTFOY",
     "bankaiadebordrono", false,
     false, Taraf::Yok, "",
     {"EdtBankaNo", "geldigikartno", "SenetTeminat", KartYetkisi::Banka, true, "BankaNo Giriniz!"},
     {"EdtPortfoyNo", "gittigikartno", "SenetDuzPortfoy", KartYetkisi::Cek, false, "PortfoyNo Giriniz!",
      "PortFoyNo Giriniz!", true},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "SenetBankaIade", "EdtBankaNo=BankaNo,EdtPortfoyNo=PortfoyNo", "EdtBankaNo=BankaNo,EdtPortfoyNo=PortfoyNo",
     "SenetBankadanIade", "", "", "SenetBankaIade", "Banka_Iade", "",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false, CikisKuru::BordroPb,
     "geldigikartno", KartYetkisi::Banka,
     false, "SenetBankaIade", "", "SenetBankaIade",
     false, FisAciklama::KendiAdi, FisAciklama::Sade, true,
     "SenetBankaIade", " adet senete karşılık, ", " portföy hesabınıza borc kaydedilmiştir", false, "", false, false, &kSenet,
     true, false, false, " no\"lu Senet Banka Iade Hareketi.", true, false, true},
    // SENET ODEME (S0B)
    BordroTuru{10, "TFSenetOdeme", "SENET ODEME (S0B)", 172334, " no\"lu SOB", "SENETODEME", "CARI", "ODEME", "bankaodemebordrono",
     false,
     false, Taraf::Yok, "",
     {"EdtOdemeNo", "geldigikartno", "102,100", KartYetkisi::Yok, false, "OdemeNo Giriniz!", "", true},
     {"EdtPortfoyNo", "gittigikartno", "SenetKaynak,SenetTeminat", KartYetkisi::Cek, true, "Portföy Giriniz!",
      "PortfoyNo Giriniz!"},
     {"EdtCariNo", "carino", "", KartYetkisi::Cari, true, "CariNo Giriniz!"},
     "SenetOdeme", "EdtOdemeNo=OdemeNo,EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo,EdtOdemeNo=OdemeNo",
     "SenetOdeme", "", "", "SenetOdeme", "Odeme", "",
     "Hareket Görmüş Senetler Var Değiştirilemez!", "Hareket Görmüş Senetler Var Değiştirilemez!", false, CikisKuru::Satir,
     "carino", KartYetkisi::Cari,
     false, "SenetOdeme", "", "SenetOdeme",
     true, FisAciklama::KendiAdi, FisAciklama::Sade, true,
     "SenetOdeme", " adet senete karşılık, ", " portfoy hesabınıza borc kaydedilmiştir", true, "", false, false, &kSenet, true},
};

} // namespace

// Gives the instrument record for code that needs the note tables or captions without having a
// document kind at hand.
const BordroAraci& senetAraci()
{
    // This is the same object each row of kTurler points to, not a copy, so both ways lead to one
    // address.
    return kSenet;
}

// All note documents, for callers that walk through them. The rows stand in the order 0, 9, 3, 8,
// 1, 2, 4, 5, 6, 7, 10, so a position in the span is not a kind number: element 1 is the own-note
// issue, kind 9. To get a certain kind, go through senetTuru.
std::span<const BordroTuru> senetTurleri()
{
    // The span only refers to the table; it stays valid because the table has static storage.
    return kTurler;
}

// Finds a document's full row by its kind number. The form constructors and the screen
// registration dereference the result without a check, so the rows for 0 to 10 must all stay in
// the table. A number that comes from outside, as in the SenetBordroAc action, has to be tested
// for null first. A new kind needs a row here, a row in kKodlar, a form and a registration line.
const BordroTuru* senetTuru(int tip)
{
    // The search compares kind numbers and not positions: 3 leads to the third row, TFrmSenetIade,
    // which takes notes from PORTFOY to IADE, while 1 leads to the fifth, TFrmSenetCiro.
    return turBul(kTurler, tip);
}

// Finds the row by the form's class name, for callers that know a screen and not its number:
// TFrmBankaTahsil leads to kind 6. The screens are registered under this same field, so renaming a
// form's entry here changes its registry name as well, and any caller passing the old name no
// longer finds it.
const BordroTuru* senetTuruSinif(const QString& sinif)
{
    return turBulSinif(kTurler, sinif);
}

// The short rows for callers that need just codes, places and columns. Here position and kind
// number do agree, as the rows run from 0 to 10 without a gap.
std::span<const SenetKodu> senetKodlari()
{
    return kKodlar;
}

// Finds the short row for a kind. For 7 it returns SENETBANKAIADE, from BANKA to PORTFOY with the
// column bankaiadebordrono; for -1 or 11 it returns null, so callers must test a number they did
// not choose themselves.
const SenetKodu* senetKodu(int tip)
{
    // Iterating by reference matters, since the address handed back must be that of the table row
    // and not of a loop copy. Kind numbers do not repeat, so the first match is the one wanted.
    for (const SenetKodu& k : kKodlar)
        if (k.tip == tip)
            return &k;
    // No default row is substituted, so an unknown kind cannot be taken for the receipt, kind 0.
    return nullptr;
}

} // namespace talvo
