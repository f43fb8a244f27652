/*
 * Holds the fixed description of the account card's fields as one table, so that code working on
 * the card can loop over entries instead of naming each field. An entry ties a lower-case key to a
 * control name, a kind of value, a section of the card and a label. The table is plain data behind
 * a single accessor and does no reading, writing or checking of its own.
 */
#include "accounts/CariKartAlanlari.h"

namespace talvo {

// The list is built on the first call and lives until the program ends, so callers may hold on to
// the reference. It is const and shared by all of them; a caller that needs a changed or filtered
// list must make its own copy.
const QList<CariKartAlani>& cariKartAlanlari()
{
    using Alan = CariKartAlani::Alan;
    using Bolum = CariKartAlani::Bolum;
    // Values are matched by position, and three of the five are plain texts, so swapping a key
    // with a control name or label would still compile. Keys and control names are unique here,
    // but labels are not: "Adres", "Semt", "iL" and "Ülke" each occur twice, and faxno and tel2
    // have none. Sections are not contiguous either: onmhshesapno is Genel yet follows the address
    // entries, so select by Bolum, not by range. The control's prefix does not settle the kind:
    // CbKartTipi is Yazi, CbFaturaUlke is Secim and CbAktif is Onay.
    static const QList<CariKartAlani> alanlar{
        {"kartno", "EdtKartNo", Alan::Metin, Bolum::Genel, "KartNo"},
        {"unvan", "EdtUnvan", Alan::Memo, Bolum::Genel, "Unvan"},
        {"mstip", "CbKartTipi", Alan::Yazi, Bolum::Genel, "KartTipi"},
        {"yetkili", "EdtYetkili", Alan::Metin, Bolum::Iletisim, "Yetkili"},
        {"telno", "EdtTel1", Alan::Metin, Bolum::Iletisim, "Tel / Fax"},
        {"faxno", "EdtFax", Alan::Metin, Bolum::Iletisim, ""},
        {"email", "EdtMail", Alan::Metin, Bolum::Iletisim, "E-Mail"},
        {"adres", "EdtFaturaAdres", Alan::Memo, Bolum::Adres, "Adres"},
        {"semt", "EdtFaturaSemt", Alan::Metin, Bolum::Adres, "Semt"},
        {"il", "CbFaturaIl", Alan::Yazi, Bolum::Adres, "iL"},
        {"ulke", "CbFaturaUlke", Alan::Secim, Bolum::Adres, "Ülke"},
        {"teslimatadres", "EdtTeslimatAdres", Alan::Memo, Bolum::Adres, "Adres"},
        {"teslimatsemt", "EdtTeslimatSemt", Alan::Metin, Bolum::Adres, "Semt"},
        {"teslimatil", "CbTeslimatIl", Alan::Yazi, Bolum::Adres, "iL"},
        {"teslimatulke", "CbTeslimatUlke", Alan::Secim, Bolum::Adres, "Ülke"},
        {"vergino", "EdtVergiNo", Alan::Metin, Bolum::Adres, "VergiNo"},
        {"vergidaire", "EdtVergiDairesi", Alan::Metin, Bolum::Adres, "VergiDairesi"},
        {"onmhshesapno", "EdtHesapNo", Alan::Metin, Bolum::Genel, "HesapNo"},
        {"webadresi", "EdtWebSitesi", Alan::Metin, Bolum::Iletisim, "Web Sitesi"},
        {"iskontooran", "EdtIskontoOran1", Alan::Ondalik, Bolum::Diger, "Cari İskonto 1"},
        {"musteritemsilcisi", "EdtMusteriTemsilcisi", Alan::Metin, Bolum::Genel, "Satış Temsilci"},
        {"bakiyelimiti", "EdtCariBakiyeLimit", Alan::Ondalik, Bolum::Diger, "Cari Bakiye Limiti"},
        {"karsiliksizlimiti", "EdtKarsiliksizLimit", Alan::Ondalik, Bolum::Diger, "Karşılıksız Bakiye Limiti"},
        {"ceklimiti", "EdtVadesiGelmemisCekLimit", Alan::Ondalik, Bolum::Diger, "Vadesi Gelmemiş Çek Limiti"},
        {"siparislimiti", "EdtAcikSiparisLimit", Alan::Ondalik, Bolum::Diger, "Açık Sipariş Limiti"},
        {"toplamlimit", "EdtToplamBakiyeLimit", Alan::Ondalik, Bolum::Diger, "Toplam Bakiye Limiti"},
        {"satisvadegun", "EdtVadeGun", Alan::Tamsayi, Bolum::Diger, "Satış Vade / Gün"},
        {"aktif", "CbAktif", Alan::Onay, Bolum::Genel, "Aktif"},
        {"tel2", "EdtTel2", Alan::Metin, Bolum::Iletisim, ""},
        {"cep", "EdtCepTel", Alan::Metin, Bolum::Iletisim, "Cep"},
        {"odemeadsoyad", "EdtAdSoyad", Alan::Metin, Bolum::Odeme, "Ad / Soyad"},
        {"odemetcno", "EdtTcNo", Alan::Metin, Bolum::Odeme, "T.C. No"},
        {"odemeibanno", "EdtIbanNo", Alan::Metin, Bolum::Odeme, "Iban No"},
        {"odemebankaadi", "EdtBankaKodu", Alan::Metin, Bolum::Odeme, "Banka"},
        {"odemesubekodu", "EdtSubeKodu", Alan::Metin, Bolum::Odeme, "Şube"},
        {"odemehesapno", "EdtBankaHesapNo", Alan::Metin, Bolum::Odeme, "Hesap No"},
        {"aciklama", "EdtAciklama", Alan::Memo, Bolum::Diger, "Diğer Bilgiler"},
        {"iskontooran2", "EdtIskontoOran2", Alan::Ondalik, Bolum::Diger, "Cari İskonto 2"},
        {"iskontooran3", "EdtIskontoOran3", Alan::Ondalik, Bolum::Diger, "Cari İskonto 3"},
        {"iskontooran4", "EdtIskontoOran4", Alan::Ondalik, Bolum::Diger, "Cari İskonto 4"},
        {"hesapacilistarihi", "EdtHesapAcilisTarih", Alan::Tarih, Bolum::Genel, "Hesap Açılış Tarihi"},
        {"mutabakattarihi", "EdtMutabakatTarih", Alan::Tarih, Bolum::Genel, "Mutabakat Tarihi"},
        {"kurfarki", "cbKurFarki", Alan::Onay, Bolum::Genel, "Kur Takibi"},
        {"defaultpb", "cbDefaultPB", Alan::Secim, Bolum::Genel, "Default ParaBirimi"},
        {"sadakatkartno", "EdtSadakatKartNo", Alan::Metin, Bolum::Genel, "Sadakat Kart No"},
        {"firmasahibi", "EdtFirmaSahib", Alan::Metin, Bolum::Crm, "Firma Sahibi"},
        {"ortaklar1", "EdtOrtak1", Alan::Metin, Bolum::Crm, "Ortakları 1"},
        {"ortaklar2", "EdtOrtak2", Alan::Metin, Bolum::Crm, "Ortakları 2"},
        {"ortaklar3", "EdtOrtak3", Alan::Metin, Bolum::Crm, "Ortakları 3"},
        {"ortaklikyapisi", "CbOrtaklikYapisi", Alan::Secim, Bolum::Crm, "Ortaklık Yapısı"},
        {"sirketyapisi", "CbSirketYapisi", Alan::Secim, Bolum::Crm, "Şirket Yapısı"},
        {"sirketkurulustarih", "EdtKurulusTarih", Alan::Tarih, Bolum::Crm, "Şirket Kuruluş Tarihi"},
        {"adetlimit", "LimitAdet", Alan::Ondalik, Bolum::Genel, "Adet Limit"},
        {"satistemsilcisi", "EdtSatisTemsilcisi", Alan::Metin, Bolum::Genel, "Müşteri Temsilci"},
        {"facebook", "EdFace", Alan::Metin, Bolum::Sosyal, "Facebook"},
        {"instagram", "EdInst", Alan::Metin, Bolum::Sosyal, "İnstagram"},
        {"twitter", "EdTwit", Alan::Metin, Bolum::Sosyal, "Twitter"},
    };
    // Returned by reference, so repeated calls cost no rebuild and entry addresses stay the same
    // between calls.
    return alanlar;
}

} // namespace talvo
