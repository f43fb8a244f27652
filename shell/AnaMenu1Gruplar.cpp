/*
 * Holds the constant tables from which the second main menu builds its module groups. They nest in
 * three levels: a module lists its sections, a section lists its shortcut labels, and
 * modulGruplari() hands out the top level. buildGroups walks them in order to create the boxes,
 * and the other methods of the window look modules up by index. The tags are the numbers the
 * rights pass tests, and the names become object names and, for the modules, sections of the
 * user's panels file, so changing a word cuts users off from their saved layout.
 */
#include "shell/AnaMenu1Gruplar.h"

namespace talvo {

namespace {

// A row is the caption, the right number and the object name. Captions are read as UTF-8 and may
// hold Turkish letters; names are read as Latin-1 and should stay plain ASCII. The picture beside
// the label gets the same name with "Resim" added.
const KisayolEtiketi kUretim0[] = {
    {"Fasoncu", 131100, "lbGirisUretimFasoncu"},
};
// Lines appear in the order of the rows, not of the numbers: 132500 stands above 132400, and
// 132100 comes near the end.
const KisayolEtiketi kUretim1[] = {
    {"ÜretimEmri", 132200, "lbGirisUretimUretimEmri"},
    {"İstasyon", 132300, "lbGirisUretimIstasyon"},
    {"İstasyon Fiyatlı", 132500, "lbGirisUretimIstasyonFiyatli"},
    {"Fire", 132400, "lbGirisUretimFire"},
    {"Fire Fiyatli", 132100, "lbGirisUretimFireFiyatli"},
    {"DefoluGiris", 132700, "lbGirisUretimDefoluGiris"},
};
const KisayolEtiketi kUretim2[] = {
    {"Ekstre", 134100, "lbGirisUretimEkstre"},
    {"Mizan", 134200, "lbGirisUretimMizan"},
};
const KisayolEtiketi kUretim3[] = {
    {"Üretim Özel", 136100, "lbGirisUretimUretimOzel"},
    {"Üretim Takip", 136200, "lbGirisUretimUretimTakip"},
    {"Üretim Kesim", 136300, "lbGirisUretimUretimKesim"},
};
// A section's tag is both its right and part of its object name, as in gbGirisUretimBolum131000,
// so two sections of one module need different tags.
const GrupBolumu kUretimBolumleri[] = {
    {"KARTLAR", 131000, kUretim0},
    {"HAREKETLER", 132000, kUretim1},
    {"RAPORLAR", 134000, kUretim2},
    {"ÖZEL EKRANLAR", 136000, kUretim3},
};
const KisayolEtiketi kMeta0[] = {
    {"DepoKart", 151200, "lbGirisMetaDepoKart"},
    {"ModelKart", 151400, "lbGirisMetaModelKart"},
    {"StokKart", 151500, "lbGirisMetaStokKart"},
};
// A label is tested apart from its section: with 152000 and 152500 but not 152920, a user sees
// both Nakil lines and the priced one is grey.
const KisayolEtiketi kMeta1[] = {
    {"Üretimden Mal Giriş", 152200, "lbGirisMetaUretimdenMalGiris"},
    {"Alış (Fiyatsız)", 152300, "lbGirisMetaAlisFiyatsiz"},
    {"Alış İadesi (Fiyatsız)", 152800, "lbGirisMetaAlisIadesiFiyatsiz"},
    {"Satış (Fiyatsız)", 152400, "lbGirisMetaSatisFiyatsiz"},
    {"Satış İadesi (Fiyatsız)", 152900, "lbGirisMetaSatisIadesiFiyatsiz"},
    {"Nakil", 152500, "lbGirisMetaNakil"},
    {"Nakil (Fiyatlı)", 152920, "lbGirisMetaNakilFiyatli"},
    {"Sarf", 152700, "lbGirisMetaSarf"},
    {"Sayım Fişi", 152610, "lbGirisMetaSayimFisi"},
};
const KisayolEtiketi kMeta2[] = {
    {"Ekstre", 154100, "lbGirisMetaEkstre"},
    {"Mizan", 154200, "lbGirisMetaMizan"},
    {"Ekstre(Fiyatlı)", 154810, "lbGirisMetaEkstreFiyatli"},
    {"Mizan(Fiyatlı)", 154820, "lbGirisMetaMizanFiyatli"},
};
const GrupBolumu kMetaBolumleri[] = {
    {"KARTLAR", 151000, kMeta0},
    {"HAREKETLER", 152000, kMeta1},
    {"RAPORLAR", 154000, kMeta2},
};
const KisayolEtiketi kSatinAlma0[] = {
    {"Alış", 241000, "lbGirisSatinAlmaAlis"},
    {"İade", 242000, "lbGirisSatinAlmaIade"},
};
// The section carries the module's own number, 240000, so it hangs on the same right as the box
// around it.
const GrupBolumu kSatinAlmaBolumleri[] = {
    {"HAREKETLER", 240000, kSatinAlma0},
};
const KisayolEtiketi kSatis0[] = {
    {"Satış", 230100, "lbGirisSatisSatis"},
    {"İade", 230500, "lbGirisSatisIade"},
};
const KisayolEtiketi kSatis1[] = {
    {"Gün Sonu", 230270, "lbGirisSatisGunSonu"},
};
const KisayolEtiketi kSatis2[] = {
    {"Özel Satis Ekranı", 230710, "lbGirisSatisOzelSatisEkrani"},
    {"Özel Satis Ödeme", 230730, "lbGirisSatisOzelSatisOdeme"},
};
const GrupBolumu kSatisBolumleri[] = {
    {"HAREKETLER", 230000, kSatis0},
    {"RAPORLAR", 230200, kSatis1},
    {"ÖZEL EKRANLAR", 230700, kSatis2},
};
// The three rows share the right 261000 and are therefore enabled or greyed together. Their names
// must stay as they are, because buildGroups compares them as text: under another name the Değişim
// label would be connected to etiketClick instead of its own handler.
const KisayolEtiketi kPerakende0[] = {
    {"Satış", 261000, "lbGirisPerakendeSatis"},
    {"Değişim", 261000, "lbGirisPerakendeDegisim"},
    {"İade", 261000, "lbGirisPerakendeIade"},
};
const KisayolEtiketi kPerakende1[] = {
    {"Özel Perakende", 265100, "lbGirisPerakendeOzelPerakende"},
};
const GrupBolumu kPerakendeBolumleri[] = {
    {"HAREKETLER", 260000, kPerakende0},
    {"ÖZEL EKRANLAR", 265000, kPerakende1},
};
const KisayolEtiketi kFinans0[] = {
    {"Hesap Plani", 171100, "lbGirisFinansHesapPlani"},
    {"Banka/Şube", 171200, "lbGirisFinansBankaSube"},
    {"Kredi Kartı Cihazı", 171400, "lbGirisFinansKrediKartiCihazi"},
};
const KisayolEtiketi kFinans1[] = {
    {"Tahsil", 172110, "lbGirisFinansTahsil"},
    {"Tediye", 172120, "lbGirisFinansTediye"},
};
const KisayolEtiketi kFinans2[] = {
    {"Eft Tahsil", 172410, "lbGirisFinansEftTahsil"},
    {"Eft Tediye", 172420, "lbGirisFinansEftTediye"},
};
const KisayolEtiketi kFinans3[] = {
    {"Kredi Kartı Çekim", 172510, "lbGirisFinansKrediKartiCekim"},
    {"Serbest Fiş", 172800, "lbGirisFinansSerbestFis"},
    {"Döviz Çevirim", 172900, "lbGirisFinansDovizCevirim"},
};
const KisayolEtiketi kFinans4[] = {
    {"Ekstre", 174420, "lbGirisFinansEkstre"},
    {"Mizan", 174430, "lbGirisFinansMizan"},
};
const KisayolEtiketi kFinans5[] = {
    {"Özel Kasa Ekranı", 175200, "lbGirisFinansOzelKasaEkrani"},
    {"Özel Çek Ekranı", 175100, "lbGirisFinansOzelCekEkrani"},
    {"Özel Senet Ekranı", 175300, "lbGirisFinansOzelSenetEkrani"},
    {"Özel Banka Ekranı", 175500, "lbGirisFinansOzelBankaEkrani"},
};
// The tags are tested one by one as they stand. DİĞER HAREKETLER has the broader number 172000,
// yet the menu does not derive KASA (172100) or BANKA(EFT) (172400) from it.
const GrupBolumu kFinansBolumleri[] = {
    {"KARTLAR", 171000, kFinans0},
    {"KASA", 172100, kFinans1},
    {"BANKA(EFT)", 172400, kFinans2},
    {"DİĞER HAREKETLER", 172000, kFinans3},
    {"RAPORLAR", 174000, kFinans4},
    {"ÖZEL EKRANLAR", 175000, kFinans5},
};
const KisayolEtiketi kCek0[] = {
    {"Çek Alım", 172211, "lbGirisCekCekAlim"},
    {"Çek Kesim", 172212, "lbGirisCekCekKesim"},
};
const KisayolEtiketi kCek1[] = {
    {"Ciro", 172221, "lbGirisCekCiro"},
    {"Portföyler Arası Nakil", 172222, "lbGirisCekPortfoylerArasiNakil"},
    {"İade", 172223, "lbGirisCekIade"},
    {"Direk Kasaya", 172225, "lbGirisCekDirekKasaya"},
    {"Bankaya Verme", 172224, "lbGirisCekBankayaVerme"},
};
// The number at the end of lbGirisCekIade172231 keeps it apart from lbGirisCekIade in the
// portfolio section, which has the same caption.
const KisayolEtiketi kCek2[] = {
    {"Tahsil", 172233, "lbGirisCekTahsil"},
    {"İade", 172231, "lbGirisCekIade172231"},
    {"Ödeme", 172234, "lbGirisCekOdeme"},
};
const KisayolEtiketi kCek3[] = {
    {"Cariden İade", 172251, "lbGirisCekCaridenIade"},
};
const KisayolEtiketi kCek4[] = {
    {"Kur Farki Sihirbazı", 172271, "lbGirisCekKurFarkiSihirbazi"},
};
const KisayolEtiketi kCek5[] = {
    {"Tarihçe", 174220, "lbGirisCekTarihce"},
    {"Durum", 174230, "lbGirisCekDurum"},
};
// The reports section has a number outside the module's 1722 range, so it can be hidden while the
// other sections show.
const GrupBolumu kCekBolumleri[] = {
    {"GİRİŞ İŞLEMLERİ", 172210, kCek0},
    {"PORTFÖY İŞLEMLERİ", 172220, kCek1},
    {"BANKA İŞLEMLERİ", 172230, kCek2},
    {"CARİ İŞLEMLERİ", 172250, kCek3},
    {"SİHİRBAZLAR", 172270, kCek4},
    {"RAPORLAR", 174200, kCek5},
};
const KisayolEtiketi kFatura0[] = {
    {"Alış", 161100, "lbGirisFaturaAlis"},
    {"Alış İade", 161300, "lbGirisFaturaAlisIade"},
    {"Satış", 161200, "lbGirisFaturaSatis"},
    {"Satış İade", 161400, "lbGirisFaturaSatisIade"},
    {"Üretim", 161800, "lbGirisFaturaUretim"},
};
// These captions repeat those of the free invoices above, so the names end in the tag to stay
// unique within the window.
const KisayolEtiketi kFatura1[] = {
    {"Alış", 162100, "lbGirisFaturaAlis162100"},
    {"Alış İade", 162300, "lbGirisFaturaAlisIade162300"},
    {"Satış", 162200, "lbGirisFaturaSatis162200"},
    {"Satış İade", 162400, "lbGirisFaturaSatisIade162400"},
    {"Üretim", 162900, "lbGirisFaturaUretim162900"},
};
const KisayolEtiketi kFatura2[] = {
    {"Fatura Listesi", 166100, "lbGirisFaturaFaturaListesi"},
};
const KisayolEtiketi kFatura3[] = {
    {"Özel Fatura Ekranı", 167100, "lbGirisFaturaOzelFaturaEkrani"},
};
const GrupBolumu kFaturaBolumleri[] = {
    {"SERBEST FATURA", 161000, kFatura0},
    {"STOK FATURA", 162000, kFatura1},
    {"RAPORLAR", 166000, kFatura2},
    {"ÖZEL RAPORLAR", 167000, kFatura3},
};
const KisayolEtiketi kCari0[] = {
    {"Müşteri", 181100, "lbGirisCariMusteri"},
    {"Satıcı", 181200, "lbGirisCariSatici"},
};
const KisayolEtiketi kCari1[] = {
    {"Cari Listesi", 182100, "lbGirisCariCariListesi"},
    {"Cari Ekstre", 182200, "lbGirisCariCariEkstre"},
    {"Cari Ekstre(Detay)", 182300, "lbGirisCariCariEkstreDetay"},
    {"Cari Mizan", 182500, "lbGirisCariCariMizan"},
};
const KisayolEtiketi kCari2[] = {
    {"Cari Bakiye", 184200, "lbGirisCariCariBakiye"},
    {"Özel Cari Ekranı", 184100, "lbGirisCariOzelCariEkrani"},
};
const GrupBolumu kCariBolumleri[] = {
    {"KARTLAR", 181000, kCari0},
    {"RAPORLAR", 182000, kCari1},
    {"ÖZEL EKRANLAR", 184000, kCari2},
};
const KisayolEtiketi kYonetim0[] = {
    {"Özel İcmal Ekranı", 191000, "lbGirisYonetimOzelIcmalEkrani"},
    {"Özel İcmal Hareket", 193000, "lbGirisYonetimOzelIcmalHareket"},
    {"Model Analiz Ekranı", 192000, "lbGirisYonetimModelAnalizEkrani"},
};
const GrupBolumu kYonetimBolumleri[] = {
    {"EKRANLAR", 190000, kYonetim0},
};

// The row's position is the index used for the box, check box and close image, and it sets the
// designed place. The table must keep as many rows as kGrupSayisi, ten, because readLayout and
// writeLayout index it up to that number. Saved ticks and places go by the word and not the
// position: Cek, at index 6, is stored under Cek and GirisGrupCek, so reordering the rows keeps
// them. The image names run from img10 down to img1, but a click passes the index, not that
// number.
const ModulGrubu kGruplar[] = {
    {"Uretim", "ÜRETİM", 130000, "img10", kUretimBolumleri},
    {"Meta", "META", 150000, "img9", kMetaBolumleri},
    {"SatinAlma", "SATIN ALMA", 240000, "img8", kSatinAlmaBolumleri},
    {"Satis", "SATIŞ", 230000, "img7", kSatisBolumleri},
    {"Perakende", "PERAKENDE", 260000, "img6", kPerakendeBolumleri},
    {"Finans", "FİNANS", 170000, "img5", kFinansBolumleri},
    {"Cek", "ÇEK", 172200, "img4", kCekBolumleri},
    {"Fatura", "FATURA", 160000, "img3", kFaturaBolumleri},
    {"Cari", "CARİ", 180000, "img2", kCariBolumleri},
    {"Yonetim", "YÖNETİM", 190000, "img1", kYonetimBolumleri},
};

} // namespace

// Returns a view of the static table without copying it, so it stays valid for the whole run and
// its size is the number of modules.
std::span<const ModulGrubu> modulGruplari()
{
    return kGruplar;
}

} // namespace talvo
