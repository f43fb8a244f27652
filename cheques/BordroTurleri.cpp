/*
 * Holds the fixed tables that describe the cheque instrument and its eleven documents, and the
 * lookups that hand their rows out. A caller finds a row by kind value or screen class, and
 * `araciOf` leads from the row to its tables and counters. The rows chain through their places:
 * kind 0 puts a cheque in PORTFOY, 5 moves it to BANKA, and 6 or 7 takes it on to TAHSIL or back
 * to PORTFOY. Rows are filled by position, so a member added in the middle of `BordroTuru` shifts
 * each later value; new ones belong at the end with a default.
 */
#include "cheques/BordroTurleri.h"

#include "shell/GizliRapor.h"

#include <array>

namespace talvo {

namespace {

// Filled by position, and the first ten values are all plain strings, so two swapped ones would
// still compile; keep them in the member order of `BordroAraci`. The members after the history
// function are left out here and take their header defaults (`cekno`, `bankali` true, the cheque
// wording), so editing such a default changes the cheque screens as well. The lambda must stay
// without captures, because `tarihce` is a plain function pointer and a capturing lambda does not
// convert to one.
const BordroAraci kCek{"om_hr_bascek", "om_hr_detcekgiris", "om_hr_detcekcikis", "cektip", "BordroNo", "M_BelgeNo",
                       "K_BelgeNo", "CEK", "OM_HR_BASCEK", "CEK",
                       [](const QString& belgeNo) { belgeTarihcesi(TarihceTuru::Cek, belgeNo); }};

// One row per cheque document, in the order of the kind column.
const std::array kTurler{
    // CEK ALIM (CAB)
    BordroTuru{0, "TFrmCekAlimi", "CEK ALIM (CAB)", 172211, " no\"lu CAB", "CEKALIM", "", "PORTFOY", "", true,
     true, Taraf::Alacak, "M",
     {"EdtCariNo", "geldigikartno", "", KartYetkisi::Cari, false, "CariNo Giriniz!", "", false, true},
     {"EdtPortfoyNo", "gittigikartno", "CekDuzPortfoy", KartYetkisi::Cek, true, "Portfoy Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "CekAlim", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "CekAlim", "CEKALIM", "CekAlim", "CekAlim", "", "Çek Alım",
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Silinemez!", true, CikisKuru::Yok, "gittigikartno", KartYetkisi::Cek,
     true, "CekAlimi", "MatbuTahsil", "CekAlim",
     true, FisAciklama::KarsiAdi, FisAciklama::Bosluk, false,
     "CekAlim", " adet çeke karşılık, ", " cari hesabınıza alacak kaydedilmiştir", false},
    // CEK CIRO (CCB)
    BordroTuru{1, "TFrmCekCiro", "CEK CIRO (CCB)", 172221, " no\"lu CCB", "CEKCIRO", "PORTFOY", "CARI", "cirobordrono", false,
     true, Taraf::Borc, "",
     {"EdtPortfoyNo", "geldigikartno", "CekDuzPortfoy", KartYetkisi::Cek, true, "PortfoyNo Giriniz!"},
     {"EdtCariNo", "gittigikartno", "CekCiro", KartYetkisi::Cari, true, "CariNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "CekCiro", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "CekCiro", "CEKCIRO", "CekCiro", "CekCiro", "Ciro", "",
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Silemez Siniz!", true, CikisKuru::Satir, "geldigikartno", KartYetkisi::Cek,
     true, "CekCiro", "MatbuTediye", "CekCiro",
     false, FisAciklama::KendiAdi, FisAciklama::Bosluk, false,
     "CekCiro", " adet çeke karşılık, ", " cari hesabınıza borc kaydedilmiştir", false, "", true},
    // CEK PORTFOY NAKIL (CPANB)
    BordroTuru{2, "TFrmPortfoyNakil", "CEK PORTFOY NAKIL (CPANB)", 172222, " no\"lu CPANB", "CEKNAKIL", "PORTFOY", "PORTFOY", "nakilbordrono", false,
     false, Taraf::Yok, "",
     {"EdtKaynakPortfoy", "geldigikartno", "CekDuzPortfoy", KartYetkisi::Cek, true, "KaynakPortfoyNo Giriniz!",
      "Kaynak PortfoyNo Giriniz!"},
     {"EdtHedefPortfoy", "gittigikartno", "CekDuzPortfoy", KartYetkisi::Yok, true, "HedefPortfoyNo Giriniz!",
      "Hedef PortfoyNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "CekPortfoyNakil", "EdtKaynakPortfoy=KaynakPortFoyNo,EdtHedefPortfoy=HedefPortFoyNo", "EdtKaynakPortfoy=KaynakPortfoyNo,EdtHedefPortfoy=HedefPortfoyNo",
     "CekPortfoyNakil", "CEKNAKIL", "CekNakil", "CekPortfoyNakil", "Nakil", "",
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false, CikisKuru::Satir, "geldigikartno", KartYetkisi::Cek,
     false, "CekNakil", "", "CekNakil",
     false, FisAciklama::KendiAdi, FisAciklama::Bosluk, false,
     "CekNakil", " adet ceke karşılık, ", " portfoy hesabınıza borc kaydedilmiştir", false},
    // CEK IADE (CIB)
    BordroTuru{3, "TFrmCekIade", "CEK IADE (CIB)", 172223, " no\"lu CIB", "CEKIADE", "PORTFOY", "IADE", "iadebordrono", false,
     true, Taraf::Borc, "",
     {"EdtPortfoyNo", "geldigikartno", "CekDuzPortfoy", KartYetkisi::Cek, true, "PortfoyNo Giriniz!"},
     {"EdtCariNo", "gittigikartno", "", KartYetkisi::Cari, true, "CariNo Giriniz!", "", false, true},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "CekIade", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "CekIade", "CEKIADE", "CekIade", "CekIade", "Iade", "",
     "Hareket Görmüş Çekler Var SilemezSiniz!", "Hareket Görmüş Çekler Var Silinemez!", true, CikisKuru::Satir, "geldigikartno", KartYetkisi::Cek,
     false, "CekIade", "MatbuTediye", "CekIade",
     false, FisAciklama::KendiAdi, FisAciklama::Bosluk, false,
     "CekIade", " adet çeke karşılık, ", " cari hesabınıza borc kaydedilmiştir", false},
    // CEK KASA (CKB)
    BordroTuru{4, "TFrmCekKasaya", "CEK KASA (CKB)", 172225, " no\"lu CDKB", "CEKKASA", "PORTFOY", "KASA", "kasabordrono", false,
     false, Taraf::Yok, "",
     {"EdtPortfoyNo", "geldigikartno", "CekDuzPortfoy", KartYetkisi::Cek, true, "PortfoyNo Giriniz!"},
     {"EdtKasaNo", "gittigikartno", "Kasa", KartYetkisi::Kasa, false, "KasaNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "CekKasa", "EdtPortfoyNo=PortFoyNo,EdtKasaNo=KasaNo", "EdtPortfoyNo=PortfoyNo,EdtKasaNo=KasaNo",
     "CekDirekKasaya", "CEKKASA", "CekKasa", "CekDirekKasaya", "Kasa", "",
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false, CikisKuru::Satir, "geldigikartno", KartYetkisi::Cek,
     false, "CekKasa", "", "CekKasa",
     true, FisAciklama::KendiAdi, FisAciklama::Bosluk, true,
     "CekKasa", " adet çeke karşılık, ", " kasa hesabınıza borc kaydedilmiştir", false, "", false, false, nullptr,
     false, false, true},
    // CEK BANKAYA VERME (CBVB)
    BordroTuru{5, "TFrmCekBankayaVerme", "CEK BANKAYA VERME (CBVB)", 172224, " no\"lu CBVB", "CEKBANKA", "PORTFOY", "BANKA", "bankayavermebordrono", false,
     false, Taraf::Yok, "",
     {"EdtPortfoyNo", "geldigikartno", "CekDuzPortfoy", KartYetkisi::Cek, true, "PortfoyNo Giriniz!"},
     {"EdtBankaNo", "gittigikartno", "CekTeminat", KartYetkisi::Banka, true, "BankaNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "CekBankayaVerme", "EdtPortfoyNo=PortFoyNo,EdtBankaNo=BankaNo", "EdtPortfoyNo=PortfoyNo,EdtBankaNo=BankaNo",
     "CekBankayaVerme", "CEKBANKA", "CekBanka", "CekBankayaVerme", "Banka", "",
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false, CikisKuru::Satir, "geldigikartno", KartYetkisi::Cek,
     true, "CekBanka", "", "CekBanka",
     true, FisAciklama::KendiAdi, FisAciklama::KendiAdi, false,
     "CekBanka", " adet çeke karşılık, ", " banka hesabınıza borc kaydedilmiştir", false, "CekBankayaVerme", false, false,
     nullptr, false, false, true},
    // CEK BANKA TAHSIL (CBTB)
    BordroTuru{6, "TFrmCekBankaTahsil", "CEK BANKA TAHSIL (CBTB)", 172233, " no\"lu CBTB", "CEKBANKATAHSIL", "BANKA", "TAHSIL", "bankatahsilbordrono", false,
     false, Taraf::Yok, "",
     {"EdtBekletildigiNo", "geldigikartno", "CekTeminat", KartYetkisi::Banka, true, "BekletildigiNo Giriniz!"},
     {"EdtTahsilEdildigiNo", "gittigikartno", "Banka", KartYetkisi::Yok, false, "TahsilEdildigiNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "CekBankaTahsil", "EdtBekletildigiNo=BekletildigiNo,EdtTahsilEdildigiNo=TahsilEdildigiNo", "EdtBekletildigiNo=BekletildigiNo,EdtTahsilEdildigiNo=TahsilEdildigiNo",
     "CekBankaTahsil", "", "", "CekBankaTahsil", "Tahsil", "",
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false, CikisKuru::BordroPb, "geldigikartno", KartYetkisi::Cek,
     false, "CekBankaTahsil", "", "CekBankaTahsil",
     false, FisAciklama::KendiAdi, FisAciklama::Bosluk, true,
     "CekBankaTahsil", " adet çeke karşılık, ", " banka hesabınıza borc kaydedilmiştir", false},
    // CEK BANKA IADE (CBIB)
    BordroTuru{7, "TFrmCekBankaIade", "CEK BANKA IADE (CBIB)", 172231, " no\"lu CBIB", "CEKBANKAIADE", "BANKA", "PORTFOY", "bankaiadebordrono", false,
     false, Taraf::Yok, "",
     {"EdtBankaNo", "geldigikartno", "CekTeminat", KartYetkisi::Banka, true, "BankaNo Giriniz!"},
     {"EdtPortfoyNo", "gittigikartno", "CekDuzPortfoy", KartYetkisi::Cek, false, "PortfoyNo Giriniz!", "PortFoyNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "CekBankaIade", "EdtBankaNo=BankaNo,EdtPortfoyNo=PortfoyNo", "EdtBankaNo=BankaNo,EdtPortfoyNo=PortfoyNo",
     "CekBankadanIade", "", "", "CekBankaIade", "Banka_Iade", "",
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false, CikisKuru::BordroPb, "geldigikartno", KartYetkisi::Banka,
     false, "CekBankaIade", "", "CekBankaIade",
     false, FisAciklama::KendiAdi, FisAciklama::Bosluk, true,
     "CekBankaIade", " adet çeke karşılık, ", " portföy hesabınıza borc kaydedilmiştir", false},
    // CEK CARIDEN IADE (CCIB)
    BordroTuru{8, "TFrmCekCaridenIade", "CEK CARIDEN IADE (CCIB)", 172251, " no\"lu CCIB", "CEKCARIIADE", "CARI", "PORTFOY", "cariiadebordrono", false,
     true, Taraf::Alacak, "",
     {"EdtCariNo", "geldigikartno", "", KartYetkisi::Cari, true, "CariNo Giriniz!", "", false, true},
     {"EdtPortfoyNo", "gittigikartno", "CekDuzPortfoy,CekKaynak", KartYetkisi::Cek, true, "PortfoyNo Giriniz!"},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "CekCaridenIade", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "CekCariIade", "CEKCARIDENIADE", "CekCaridenIade", "CekCaridenIade", "Cari_Iade", "",
     "Hareket Görmüş Çekler Var Silinemez!", "Hareket Görmüş Çekler Var Silinemez!", true, CikisKuru::Satir, "gittigikartno", KartYetkisi::Cek,
     false, "CekCariIade", "MatbuTahsil", "CekCariIade",
     true, FisAciklama::KendiAdi, FisAciklama::Bosluk, false,
     "CekCariIade", " adet çeke karşılık, ", " cari hesabınıza alacak kaydedilmiştir", false, "", false, true},
    // CEK KESIM (CKB)
    BordroTuru{9, "TFCekKesim", "CEK KESIM (CKB)", 172212, " no\"lu CKB", "CEKKESIM", "", "CARI", "", true,
     true, Taraf::Borc, "K",
     {"EdtPortfoyNo", "geldigikartno", "CekKaynak", KartYetkisi::Cek, true, "Portföy Giriniz!"},
     {"EdtCariNo", "gittigikartno", "", KartYetkisi::Cari, false, "CariNo Giriniz!", "", false, true},
     {"", "", "", KartYetkisi::Yok, false, ""},
     "CekKesim", "EdtPortfoyNo=PortFoyNo", "EdtPortfoyNo=PortfoyNo",
     "CekKesim", "CEKKESIM", "CekKesim", "CekKesim", "", "Çek Kesim",
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Silinemez!", false, CikisKuru::Yok, "geldigikartno", KartYetkisi::Cek,
     true, "CekKesim", "MatbuTediye", "CekKesim",
     false, FisAciklama::KendiAdi, FisAciklama::KendiAdi, false,
     "CekAlim", " adet çeke karşılık, ", " cari hesabınıza borc kaydedilmiştir", false, "", true},
    // CEK ODEME (C0B)
    BordroTuru{10, "TFCekOdeme", "CEK ODEME (C0B)", 172234, " no\"lu COB", "CEKODEME", "CARI", "ODEME", "bankaodemebordrono", false,
     false, Taraf::Yok, "",
     {"EdtBankaNo", "geldigikartno", "Banka", KartYetkisi::Banka, true, "BankaNo Giriniz!"},
     {"EdtPortfoyNo", "gittigikartno", "CekKaynak,CekTeminat", KartYetkisi::Yok, false, "Portföy Giriniz!",
      "PortfoyNo Giriniz!"},
     {"EdtCariNo", "carino", "", KartYetkisi::Cari, true, "CariNo Giriniz!"},
     "CekOdeme", "EdtBankaNo=BankaNo,EdtPortfoyNo=PortFoyNo", "EdtBankaNo=BankaNo,EdtPortfoyNo=PortfoyNo",
     "CekOdeme", "", "", "CekOdeme", "Odeme", "",
     "Hareket Görmüş Çekler Var Değiştirilemez!", "Hareket Görmüş Çekler Var Değiştirilemez!", false, CikisKuru::Satir, "geldigikartno", KartYetkisi::Banka,
     false, "CekOdeme", "", "CekOdeme",
     true, FisAciklama::KendiAdi, FisAciklama::Sade, true,
     "CekOdeme", " adet çeke karşılık, ", " banka hesabınıza alacak kaydedilmiştir", true},
};

} // namespace

// `kCek` is private to this source file, so other code reaches the instrument through this
// reference. It is one constant object that lives as long as the program, so callers may keep the
// reference.
const BordroAraci& cekAraci()
{
    return kCek;
}

// Gives the instrument that a service built from a kind row alone works on. The result is a
// reference either to `kCek` or to the object the row points at, and `BordroService` stores it
// without copying, so an instrument named in a row has to outlive the services built on it.
const BordroAraci& araciOf(const BordroTuru& t)
{
    // No row of the cheque table sets `arac`, so each of them ends at `kCek`; the rows of another
    // instrument must set the pointer, or their bordros would be read from and written to the
    // cheque tables.
    return t.arac ? *t.arac : kCek;
}

// A view of the table, not a copy: it stays valid for the whole run because the array is static.
// The rows come in ascending kind order, 0 to 10, which is also the order a caller walking the
// span sees.
std::span<const BordroTuru> cekTurleri()
{
    return kTurler;
}

// Searches by the stored `tip` and not by position, so a table may have gaps or another order. The
// pointer leads into the caller's own rows and is good only as long as they are; a span over a
// temporary array would leave it dangling.
const BordroTuru* turBul(std::span<const BordroTuru> turler, int tip)
{
    // The loop variable has to be a reference, since its address is returned; a copy would be gone
    // after the loop. The first match wins, so a second row with the same kind value would never
    // be found. In the cheque table 7 passes seven rows and returns the CBIB row, while 11 matches
    // none.
    for (const BordroTuru& t : turler)
        if (t.tip == tip)
            return &t;
    return nullptr;
}

// Same walk as `turBul`, keyed by the screen class. Blanks around either name are ignored too, so
// " tfrmcekciro " finds kind 1.
const BordroTuru* turBulSinif(std::span<const BordroTuru> turler, const QString& sinif)
{
    // The class is read as Latin-1, one character per byte, so class names in a kind table must
    // stay plain ASCII; a Turkish letter stored as UTF-8 would turn into two wrong characters and
    // never match.
    for (const BordroTuru& t : turler)
        if (ayniKelime(QLatin1String(t.sinif), sinif))
            return &t;
    // An empty name ends here for the cheque table, as none of its rows has an empty class.
    return nullptr;
}

// Null for a value outside 0 to 10, so a number that comes from stored data has to be tested
// before the row is dereferenced, for instance to build a `BordroService`, which takes the row by
// reference.
const BordroTuru* cekTuru(int tip)
{
    return turBul(kTurler, tip);
}

// The row found is the same object `cekTuru` returns for its kind value, so the two pointers can
// be compared.
const BordroTuru* cekTuruSinif(const QString& sinif)
{
    return turBulSinif(kTurler, sinif);
}

// Derived from the header fields' rights and not from `defter`, because the two differ: kind 10
// writes no ledger rows but names an account card in its third field, so it counts here. For the
// cheques the answer is true for kinds 0, 1, 3, 8, 9 and 10, and false for 2, 4, 5, 6 and 7.
// Changing a field's `yetki` in the table therefore also changes what its bordro stores in
// `karsiliksiz`.
bool cariBoyutlu(const BordroTuru& t)
{
    // `*a->edit` reads the first character of the control name, which is the terminating zero for
    // an unused slot. An unused slot must therefore hold "" and not a null pointer, which would be
    // dereferenced here.
    for (const BaslikAlani* a : {&t.geldigi, &t.gittigi, &t.cari})
        if (*a->edit && a->yetki == KartYetkisi::Cari)
            return true;
    return false;
}

// The kind's ending comes from its own column, not from the caption: kinds 4 and 9 both show CKB
// in the caption, but number 1500 gives `1500 no"lu CDKB` for the first and `1500 no"lu CKB` for
// the second.
QString bordroAciklamasi(const BordroTuru& t, qint64 no)
{
    // No blank is added between the parts, so each `aciklamaEki` has to begin with its own.
    // `QString::number` writes the digits without group separators, whatever the locale.
    return QString::number(no) + QString::fromUtf8(t.aciklamaEki);
}

// Trims both sides first, so only blanks inside a word make a difference; a null and an empty
// string count as equal.
bool ayniKelime(const QString& a, const QString& b)
{
    // The comparison does not follow the system locale, so "CEKNAKIL" equals "CekNakil" on a
    // Turkish system too. The Turkish dotted capital İ and dotless ı stay distinct from i and I,
    // so the words compared here should keep to the plain letters.
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace talvo
