/*
 * Checks the menu table returned by menuEntries1 against a second, readable copy of the menu kept
 * here as text. The first test walks both tables by index and turns the words in each text row
 * into the way of opening, flags, right number and presets the menu entry must have. The second
 * test pins one invoice row to its exact values and checks the lookups by path and by number.
 * Nothing is opened or clicked and no database is used, so the tests need no fixture and can run
 * in either order. A change to the menu has to be made in both tables at the same position.
 */
#include "core/Dm.h"
#include "platform/IniFile.h"
#include "shell/AnaMenu1.h"
#include "shell/MenuEntries1.h"
#include "shell/tests/MainMenuFixture.h"

#include <QRegularExpression>

using namespace talvo;
using namespace talvo::testing;

namespace {

// The menu bar as the users' documentation lists it: item path and caption, item number,
// right column, what it opens, notes.
struct BelgeSatiri {
    // The levels above the item, joined by " › ", starting with the module. A row directly under a
    // module has just the module name, such as "3 - Fiyat/Kur". The text is compared exactly, so
    // the space at the end of "3 - Raporlar " in the production module also has to appear in the
    // paths of the rows below it.
    const char* path;
    // Not unique on its own: "1 - Kartlar" occurs in several modules, so a row is identified by
    // path and caption together. In the monthly chart rows the caption has a second job, because
    // the test also reads it as the currency code.
    const char* caption;
    // The item's own number, which several rows may share: seven rows under "5 - Tanımlamalar" of
    // the second module carry 153100. It can also differ from the number whose right is checked,
    // as in "7 - Fason Onay" with item 136800 and right 136700.
    int tag;
    // Read as leading digits followed by optional words. "173100, silent" means number 173100 with
    // the silent flag, "269000, own message" means a number with its own refusal text, and "none"
    // means no number is stored. It is empty for submenus, for items that do nothing and for
    // charts, where the test leaves before reading it.
    const char* right;
    // Decides which checks a row gets. "submenu", "nothing" and "monthly chart" are matched as
    // whole words, "TDm." and "the " as beginnings, and whatever is left is taken as the class
    // name of a screen. A new kind of target therefore needs its own branch in the test, or it
    // will be compared with the entry's screen name.
    const char* opens;
    // Free text that the test searches for fixed phrases such as "owned", "freed", "Tag not set"
    // or "before creation", and for assignments written between backquotes. The wording matters:
    // rephrasing a note changes what is expected of the entry. An empty note is a statement too,
    // since a screen row without "owned" or "freed" must open by way A with none of the
    // note-driven flags set.
    const char* notes;
};
// The order is part of the data, because row i is compared with menu entry i. Parents come before
// their children, and the sequence is that of the menu, not of the numbers in the captions: under
// "4 - Özel Ekranlar" of the finance module, item 5 stands before item 4. Adding or removing a row
// shifts all the rows after it, so both tables must change together, as must the totals at the end
// of the first test if the row is a submenu or does nothing.
const BelgeSatiri kBelge[] = {
    {"1- Üretim", "1 - Kartlar", 131000, "", "submenu", ""},
    {"1- Üretim › 1 - Kartlar", "1 - Fasoncu", 131100, "131100", "TFrmFasoncu", ""},
    {"1- Üretim", "2 - Hareketler", 132000, "", "submenu", ""},
    {"1- Üretim › 2 - Hareketler", "1 - Kesim Formu", 132800, "132800", "TFKesim", ""},
    {"1- Üretim › 2 - Hareketler", "2 - Üretim Emri", 132200, "132200", "TFrmUretimEmri", ""},
    {"1- Üretim › 2 - Hareketler", "3 - İstasyon", 132300, "132300", "TFrmIstasyon", ""},
    {"1- Üretim › 2 - Hareketler", "4 - İstasyon Fiyatlı", 132500, "132500", "TFrmIstasyonFiyatli", ""},
    {"1- Üretim › 2 - Hareketler", "5 - İstasyon Fire", 132400, "132400", "TFrmIstasyonFire", ""},
    {"1- Üretim › 2 - Hareketler", "6 - İstasyon Fire Fiyatlı", 132100, "132100", "TFrmIstasyonFireFiyatli", ""},
    {"1- Üretim › 2 - Hareketler", "7 - Defolu Giriş", 132700, "132700", "TFrmDefoluGiris", ""},
    {"1- Üretim", "3 - Raporlar ", 134000, "", "submenu", ""},
    {"1- Üretim › 3 - Raporlar ", "1 - Ekstre", 134100, "134100", "TFrmUretimEkstre", "`Tip` = \"Model\""},
    {"1- Üretim › 3 - Raporlar ", "2 - Mizan", 134200, "134200", "TFrmUretimMizan", "`Tip` = \"Model\""},
    {"1- Üretim › 3 - Raporlar ", "3 - Fasoncu Maliyet", 134300, "134300", "TFrmFasoncuMaliyet", ""},
    {"1- Üretim › 3 - Raporlar ", "4 - Gerçekleşen Üretim", 134400, "none", "TFGerceklesenUretim", "owned"},
    {"1- Üretim › 3 - Raporlar ", "5 - İstasyon Takip", 134500, "134500", "TFIstasyonTakip", ""},
    {"1- Üretim › 3 - Raporlar ", "6 - Oto Sarf Kesim", 134600, "134600", "TFOtoSarfKesim", "freed, without the already-open test"},
    {"1- Üretim › 3 - Raporlar ", "7 - Günlük Faaliyet", 134700, "none", "TFGunlukBakim", "owned"},
    {"1- Üretim", "4 - Özel Ekranlar", 136000, "", "submenu", ""},
    {"1- Üretim › 4 - Özel Ekranlar", "1 - Üretim Özel", 136100, "136100", "TFUretimOzel", ""},
    {"1- Üretim › 4 - Özel Ekranlar", "2 - Üretim Takip", 136200, "136200", "TFUretimTakip", ""},
    {"1- Üretim › 4 - Özel Ekranlar", "3 - Üretim Kesim", 136300, "136300", "TFUretimKesim", ""},
    {"1- Üretim › 4 - Özel Ekranlar", "4 - Üretim Fire / Defo", 136600, "136600", "TFUretimFire", ""},
    {"1- Üretim › 4 - Özel Ekranlar", "5 - Üretim Düzeltme", 136500, "136500", "TFUretimDuzeltme", ""},
    {"1- Üretim › 4 - Özel Ekranlar", "6 - Üretim Kapatma", 136700, "136700", "TFUretimKapatma", "owned"},
    {"1- Üretim › 4 - Özel Ekranlar", "7 - Fason Onay", 136800, "136700", "TFFasonOnay", ""},
    {"2 - Meta", "1 - Kartlar", 151000, "", "submenu", ""},
    {"2 - Meta › 1 - Kartlar", "1 - Depo Kart", 151200, "151200", "TFrmDepoKart", ""},
    {"2 - Meta › 1 - Kartlar", "2 - Mağaza Kart", 151800, "151800", "TFMagazaKart", ""},
    {"2 - Meta › 1 - Kartlar", "3 - Sarf Merkezi", 151300, "151300", "TFrmSarfMerkeziTanimlama", ""},
    {"2 - Meta › 1 - Kartlar", "4 - Model Kart", 151400, "151400", "TFModelKart", ""},
    {"2 - Meta › 1 - Kartlar", "5 - Stok Kart", 151500, "151500", "TFStokKart", ""},
    {"2 - Meta › 1 - Kartlar", "6 - Model/Stok Düzeltmeleri", 151600, "", "nothing", ""},
    {"2 - Meta", "2 - Hareketler", 152000, "", "submenu", ""},
    {"2 - Meta › 2 - Hareketler", "1 - Üretimden Mal Giriş", 152200, "152200", "TFrmUretimdenMalGiris", ""},
    {"2 - Meta › 2 - Hareketler", "2 - Alış (Fiyatsız)", 152300, "152300", "TFrmMalGiris", ""},
    {"2 - Meta › 2 - Hareketler", "3 - Alış İade (Fiyatsız)", 152800, "152800", "TFrmAlisIadesi", ""},
    {"2 - Meta › 2 - Hareketler", "4 - Satış (Fiyatsız)", 152400, "152400", "TFrmsevk", ""},
    {"2 - Meta › 2 - Hareketler", "5 - Satış İade (Fiyatsız)", 152900, "152900", "TFrmSevkIadesi", ""},
    {"2 - Meta › 2 - Hareketler", "6 - Nakil", 152500, "152500", "TFrmNakil", ""},
    {"2 - Meta › 2 - Hareketler", "7 - Nakil (Fiyatlı)", 152920, "152920", "TFNakilFiyatli", ""},
    {"2 - Meta › 2 - Hareketler", "8 - Sarf", 152700, "152700", "TFrmSarf", ""},
    {"2 - Meta › 2 - Hareketler", "9 - Sayım", 152600, "", "submenu", ""},
    {"2 - Meta › 2 - Hareketler › 9 - Sayım", "1 - Sayım Fişi", 152610, "152610", "TFrmSayimFisi", ""},
    {"2 - Meta › 2 - Hareketler › 9 - Sayım", "2 - Sayım Eksiği", 152630, "152630", "TFrmSayimEksigi", ""},
    {"2 - Meta › 2 - Hareketler › 9 - Sayım", "3 - Sayım Fazlası", 152620, "152620", "TFrmSayimFazlasi", ""},
    {"2 - Meta", "3 - Raporlar", 154000, "", "submenu", ""},
    {"2 - Meta › 3 - Raporlar", "1 - Model(Stok) Liste", 154500, "154500", "TFModelStokListe", ""},
    {"2 - Meta › 3 - Raporlar", "2 - Ekstre", 154100, "154100", "TFrmStokEkstre", ""},
    {"2 - Meta › 3 - Raporlar", "3 - Mizan", 154200, "154200", "TFStokMizanYeni", "`glbFiyatli` = 0"},
    {"2 - Meta › 3 - Raporlar", "4 - Ekstre(Fiyatlı)", 154810, "154810", "TFStokEkstreFiyatli", ""},
    {"2 - Meta › 3 - Raporlar", "5 - Mizan(Fiyatli)", 154820, "154820", "TFStokMizanYeni", "`glbFiyatli` = 1"},
    {"2 - Meta › 3 - Raporlar", "6 - Kritik Stok", 154400, "none", "TFKritikStokRaporlari", "owned"},
    {"2 - Meta › 3 - Raporlar", "7 - Ürün Takip", 154600, "154600", "TFUrunTakip", ""},
    {"2 - Meta › 3 - Raporlar", "8 - Envanter", 154700, "154700", "TFEnvanter", ""},
    {"2 - Meta", "4 - Özel Ekranlar", 155000, "", "submenu", ""},
    {"2 - Meta › 4 - Özel Ekranlar", "1 - Model Analiz Ekranı", 155200, "192000", "TFModelAnalizEkrani", "caption \"MODEL ANALIZ EKRANI\""},
    {"2 - Meta › 4 - Özel Ekranlar", "2 - Stok Değer Ekranı", 155300, "155300", "TFOzelStokDegerEkrani", ""},
    {"2 - Meta › 4 - Özel Ekranlar", "3 - Raf Ömrü Ekranı", 155500, "155500", "TFRafOmruEkrani", ""},
    {"2 - Meta › 4 - Özel Ekranlar", "4 - Nakil Onay", 155600, "155600", "TFNakilOnay", ""},
    {"2 - Meta › 4 - Özel Ekranlar", "5 - Toplu Barkod", 155700, "none", "TFTopluBarkod", "owned"},
    {"2 - Meta", "5 - Tanımlamalar", 153000, "", "submenu", ""},
    {"2 - Meta › 5 - Tanımlamalar", "1 - Nitelikler", 153100, "153100", "TFrmNitelikTanimlamaYeni", ""},
    {"2 - Meta › 5 - Tanımlamalar", "2 - Kritik Stok", 153100, "none", "TFKritikStok", "owned"},
    {"2 - Meta › 5 - Tanımlamalar", "3 - Model / Stok Düzeltmeleri", 153100, "none", "TFModelStokDuzeltmeleri", "owned"},
    {"2 - Meta › 5 - Tanımlamalar", "4 - Hesap Tanımlamaları", 153100, "none", "TFHesapDuzeltmeleri", "owned"},
    {"2 - Meta › 5 - Tanımlamalar", "5 - Model Fiyatlandırma", 153100, "none", "TFModelFiyatlandirma", "owned"},
    {"2 - Meta › 5 - Tanımlamalar", "6 - Asorti Barkod Kalıpları", 153100, "none", "TFAsortiBarkodKaliplari", "owned"},
    {"2 - Meta › 5 - Tanımlamalar", "7 - Standart Renkler", 153100, "none", "TFStandartRenkler", "owned"},
    {"2 - Meta › 5 - Tanımlamalar", "8 - Yıkama Talimatı", 153600, "153600", "TFYTKalipKart", "freed"},
    {"2 - Meta › 5 - Tanımlamalar", "9 - Model / Stok Aktarım", 153700, "153700", "TFModelStokAktarim", "freed"},
    {"2 - Meta", "6 - Numune", 210000, "", "submenu", ""},
    {"2 - Meta › 6 - Numune", "1 - Numune Kart", 211100, "", "nothing", ""},
    {"2 - Meta › 6 - Numune", "2 - Tanımlamalar", 210000, "", "submenu", ""},
    {"2 - Meta › 6 - Numune › 2 - Tanımlamalar", "1 - Maliyet", 210000, "", "nothing", ""},
    {"2 - Meta › 6 - Numune › 2 - Tanımlamalar", "2 - İstasyon", 210000, "", "nothing", ""},
    {"3 - Fiyat/Kur", "1 - Kurlar", 173100, "173100, silent", "TFrmKurlar", "owned; then refreshes the rates (below)"},
    {"3 - Fiyat/Kur", "2 - Genel Fiyat Listesi", 230410, "230410", "TFrmGenelFiyatListesi", ""},
    {"3 - Fiyat/Kur", "3 - Genel Fiyat Listesi (Model Bazlı)", 230420, "230420", "TFGenelFiyatListesi_ModelBazli", ""},
    {"3 - Fiyat/Kur", "4 - Genel Fiyat Listesi (Stok Bazlı)", 230430, "230430", "TFGenelFiyatListesi_StokBazli", ""},
    {"3 - Fiyat/Kur", "5 - Raporlar", 230200, "", "submenu", ""},
    {"3 - Fiyat/Kur › 5 - Raporlar", "1 - Fiyat Listesi", 230250, "230250", "TFFiyatListe", ""},
    {"4 - Satın Alma", "1 - Alış", 241000, "241000", "TFrmSatinAlma", ""},
    {"4 - Satın Alma", "2 - İade", 242000, "242000", "TFrmSatinAlmaIade", ""},
    {"4 - Satın Alma", "3 - Raporlar", 243000, "", "submenu", ""},
    {"4 - Satın Alma › 3 - Raporlar", "1 - Alış Raporları (Aylık)", 243100, "", "submenu", ""},
    {"4 - Satın Alma › 3 - Raporlar › 1 - Alış Raporları (Aylık)", "TL", 243100, "", "monthly chart", ""},
    {"4 - Satın Alma › 3 - Raporlar › 1 - Alış Raporları (Aylık)", "USD", 243100, "", "monthly chart", ""},
    {"4 - Satın Alma › 3 - Raporlar › 1 - Alış Raporları (Aylık)", "EUR", 243100, "", "monthly chart", ""},
    {"4 - Satın Alma", "4 - Sipariş", 245000, "", "submenu", ""},
    {"4 - Satın Alma › 4 - Sipariş", "1 - Teklif", 245300, "245300", "TFSatinAlmaSiparisTeklif", ""},
    {"4 - Satın Alma › 4 - Sipariş", "2 - Sipariş", 245100, "245100", "TFSatinAlmaSiparis", ""},
    {"4 - Satın Alma › 4 - Sipariş", "3 - Durum", 245200, "245200", "TFOzelSatinAlmaSiparisEkrani", ""},
    {"5 - Satış", "1 - Satış", 230100, "230100", "TFrmSatis", ""},
    {"5 - Satış", "2 - İade", 230500, "230500", "TFrmSatisIadesi", ""},
    {"5 - Satış", "3 - Raporlar", 230200, "", "submenu", ""},
    {"5 - Satış › 3 - Raporlar", "1 - Gün Sonu", 230270, "230270", "TFGunSonuSatis", ""},
    {"5 - Satış › 3 - Raporlar", "2 - Satış Raporları (Grafik / Ay)", 230280, "", "submenu", ""},
    {"5 - Satış › 3 - Raporlar › 2 - Satış Raporları (Grafik / Ay)", "TL", 230280, "", "monthly chart", ""},
    {"5 - Satış › 3 - Raporlar › 2 - Satış Raporları (Grafik / Ay)", "USD", 230280, "", "monthly chart", ""},
    {"5 - Satış › 3 - Raporlar › 2 - Satış Raporları (Grafik / Ay)", "EUR", 230280, "", "monthly chart", ""},
    {"5 - Satış › 3 - Raporlar", "3 - Satış Raporları (Ekran / Ay)", 230290, "230290", "TFSatisRaporlariAylik", ""},
    {"5 - Satış › 3 - Raporlar", "4 - Karlılık Mizanı", 230220, "none", "TFKarlilikMizan", "owned"},
    {"5 - Satış", "4 - Özel Ekranlar", 230700, "", "submenu", ""},
    {"5 - Satış › 4 - Özel Ekranlar", "1 - Özel Satış Ekranı", 230710, "230710", "TFOzelSatisEkrani", ""},
    {"5 - Satış › 4 - Özel Ekranlar", "2 - Özel Satış Karlılık Ekranı", 230720, "230720", "TFOzelSatisKarlilikEkrani", ""},
    {"5 - Satış › 4 - Özel Ekranlar", "3 - Özel Satış Ödeme Ekranı", 230730, "230730", "TFOzelSatisOdemeEkrani", ""},
    {"5 - Satış › 4 - Özel Ekranlar", "4 - Özel Karlılık Ekranı 2", 230720, "230720", "TFOzelKarlilikEkrani", ""},
    {"5 - Satış › 4 - Özel Ekranlar", "5 - Satış Sonuçları", 230740, "230740", "TFSatisSonuclari", ""},
    {"5 - Satış › 4 - Özel Ekranlar", "6 - Satış Analiz 1 (Genel)", 230750, "230750", "TFSatisAnaliz", ""},
    {"5 - Satış › 4 - Özel Ekranlar", "7 - Satış Analiz 2 (Haftalık)", 230760, "230760", "TFSatisAnaliz2", ""},
    {"5 - Satış › 4 - Özel Ekranlar", "8 - Satış Analiz 3 (Model)", 230770, "230770", "TFSatisAnaliz3", ""},
    {"5 - Satış › 4 - Özel Ekranlar", "9 - Satış Analiz 4 (Kategori)", 230780, "230780", "TFSatisAnaliz4", ""},
    {"5 - Satış › 4 - Özel Ekranlar", "10 - Satış Analiz 5 (Cari)", 230790, "230790", "TFSatisAnaliz5", ""},
    {"5 - Satış", "5 - Tanımlamalar", 230800, "", "submenu", ""},
    {"5 - Satış › 5 - Tanımlamalar", "1 - Müşteri Temsilcisi", 230810, "230810", "TFMusteriTemsilcisi", ""},
    {"5 - Satış", "6 - Sipariş", 230600, "", "submenu", ""},
    {"5 - Satış › 6 - Sipariş", "1 - Teklif", 230650, "230650", "TFSatisSiparisTeklif", ""},
    {"5 - Satış › 6 - Sipariş", "2 - Sipariş", 230610, "230610", "TFSatisSiparis", ""},
    {"5 - Satış › 6 - Sipariş", "3 - Durum", 230640, "230640", "TFOzelSatisSiparisEkrani", ""},
    {"6 - Perakende", "1 - Satış", 261000, "", "nothing", ""},
    {"6 - Perakende", "2 - Değişim", 262000, "262000", "TFPerakendeDegisim", ""},
    {"6 - Perakende", "3 - İade", 263000, "", "nothing", ""},
    {"6 - Perakende", "4 - Özel Ekranlar", 265000, "", "submenu", ""},
    {"6 - Perakende › 4 - Özel Ekranlar", "1 - Özel Perakende Ekranı", 265100, "265100", "TFOzelPerakendeEkrani", ""},
    {"6 - Perakende › 4 - Özel Ekranlar", "2 - Özel Perakende Karlılık Ekranı", 265300, "265300", "TFOzelPerakendeKarlilikEkrani", ""},
    {"6 - Perakende", "5 - Tanımlamalar", 266000, "", "submenu", ""},
    {"6 - Perakende › 5 - Tanımlamalar", "1 - Plasiyer", 268000, "268000", "TFPlasiyerTanim", ""},
    {"6 - Perakende › 5 - Tanımlamalar", "2 - Kasiyer", 269000, "269000, own message", "TFKasiyerTanim", ""},
    {"6 - Perakende › 5 - Tanımlamalar", "3 - Müşteriler", 267000, "none", "TDm.PerakendeMusterilerExcel", "exports the retail customers to Excel"},
    {"7 - Fatura", "1 - Serbest", 161000, "", "submenu", ""},
    {"7 - Fatura › 1 - Serbest", "1 - Alış", 161100, "161100", "TFrmSerbestFatura", "invoice presets (below)"},
    {"7 - Fatura › 1 - Serbest", "2 - Alış İade", 161300, "161300", "TFrmSerbestFatura", "invoice presets (below)"},
    {"7 - Fatura › 1 - Serbest", "3 - Satış", 161200, "161200", "TFrmSerbestFatura", "invoice presets (below)"},
    {"7 - Fatura › 1 - Serbest", "4 - Satış İade", 161400, "161400", "TFrmSerbestFatura", "invoice presets (below)"},
    {"7 - Fatura › 1 - Serbest", "5 - Nakil", 161600, "161600", "TFrmSerbestFatura", "invoice presets (below)"},
    {"7 - Fatura › 1 - Serbest", "6 - Nakil İade", 161600, "161600", "TFrmSerbestFatura", "invoice presets (below)"},
    {"7 - Fatura › 1 - Serbest", "7 - İstasyon", 161800, "161800", "TFrmSerbestFatura", "invoice presets (below)"},
    {"7 - Fatura › 1 - Serbest", "8 - Üretim", 161900, "161900", "TFrmSerbestFatura", "invoice presets (below)"},
    {"7 - Fatura › 1 - Serbest", "9 - Fire", 161910, "161910", "TFrmSerbestFatura", "invoice presets (below)"},
    {"7 - Fatura", "2 - Stok", 162000, "", "submenu", ""},
    {"7 - Fatura › 2 - Stok", "1 - Alış", 162100, "162100", "TFrmSSSFatura", "invoice presets (below)"},
    {"7 - Fatura › 2 - Stok", "2 - Alış İade", 162300, "162300", "TFrmSSSFatura", "invoice presets (below)"},
    {"7 - Fatura › 2 - Stok", "3 - Satış", 162200, "162200", "TFrmSSSFatura", "invoice presets (below)"},
    {"7 - Fatura › 2 - Stok", "4 - Satış İade", 162400, "162400", "TFrmSSSFatura", "invoice presets (below)"},
    {"7 - Fatura › 2 - Stok", "5 - Nakil", 162600, "162600", "TFrmSSSFatura", "invoice presets (below)"},
    {"7 - Fatura › 2 - Stok", "6 - Nakil İade", 162600, "162600", "TFrmSSSFatura", "invoice presets (below)"},
    {"7 - Fatura › 2 - Stok", "7 - İstasyon", 162800, "162800", "TFrmSSSFatura", "invoice presets (below)"},
    {"7 - Fatura › 2 - Stok", "8 - Üretim", 162900, "162900", "TFrmSSSFatura", "invoice presets (below)"},
    {"7 - Fatura › 2 - Stok", "9 - Fire", 162910, "162910", "TFrmSSSFatura", "invoice presets (below)"},
    {"7 - Fatura", "3 - Raporlar", 166000, "", "submenu", ""},
    {"7 - Fatura › 3 - Raporlar", "1 - Fatura Listesi", 166100, "166100", "TFRFaturaListe", ""},
    {"7 - Fatura", "4 - Özel Ekranlar", 167000, "", "submenu", ""},
    {"7 - Fatura › 4 - Özel Ekranlar", "1 - Özel Fatura Ekranı", 167100, "167100", "TFOzelFaturaEkrani", ""},
    {"7 - Fatura › 4 - Özel Ekranlar", "2 - Özel Bekleyen Faturalar", 167200, "167200", "TFBekleyenFaturalar", ""},
    {"8 - Finans", "1 - Kartlar", 171000, "", "submenu", ""},
    {"8 - Finans › 1 - Kartlar", "1 - Hesap Planı", 171100, "171100", "TFrmHesapPlani", ""},
    {"8 - Finans › 1 - Kartlar", "2 - Banka / Şube Tanımlama", 171200, "171200", "TFrmBankaSubeTanimlama", ""},
    {"8 - Finans › 1 - Kartlar", "3 - Kredi Kartı Cihazı", 171400, "171400", "TFrmKrediKartiCihazTanim", ""},
    {"8 - Finans › 1 - Kartlar", "4 - Masraf Merkezi", 171500, "171500", "TFMasrafMerkezleri", ""},
    {"8 - Finans", "2 - Hareketler", 172000, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler", "1 - Kasa", 172100, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 1 - Kasa", "1 - Tahsil", 172110, "172110", "TFrmKasaTahsil", ""},
    {"8 - Finans › 2 - Hareketler › 1 - Kasa", "2 - Tediye", 172120, "172120", "TFrmKasaTediye", ""},
    {"8 - Finans › 2 - Hareketler › 1 - Kasa", "3 - Rapor", 172130, "172130", "TFKasaRapor", "owned; Tag 172130"},
    {"8 - Finans › 2 - Hareketler", "2 - Çek", 172200, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek", "1 - Giriş İşlemleri", 172210, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 1 - Giriş İşlemleri", "1 - Alım", 172211, "172211", "TFrmCekAlimi", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 1 - Giriş İşlemleri", "2 - Kesim", 172212, "172212", "TFCekKesim", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek", "2 - Portföy İşlemleri", 172220, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 2 - Portföy İşlemleri", "1 - Ciro", 172221, "172221", "TFrmCekCiro", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 2 - Portföy İşlemleri", "2 - Portföyler Arası Nakil", 172222, "172222", "TFrmPortfoyNakil", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 2 - Portföy İşlemleri", "3 - İade", 172223, "172223", "TFrmCekIade", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 2 - Portföy İşlemleri", "4 - Direk Kasaya", 172225, "172225", "TFrmCekKasaya", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 2 - Portföy İşlemleri", "5 - Bankaya Verme", 172224, "172224", "TFrmCekBankayaVerme", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek", "3 - Banka İşlemleri", 172230, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 3 - Banka İşlemleri", "1 - Tahsil", 172233, "172233", "TFrmCekBankaTahsil", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 3 - Banka İşlemleri", "2 - İade", 172231, "172231", "TFrmCekBankaIade", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 3 - Banka İşlemleri", "3 - Ödeme", 172234, "172234", "TFCekOdeme", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek", "4 - Cari İşlemleri", 172250, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 4 - Cari İşlemleri", "1 - Cariden İade", 172251, "172251", "TFrmCekCaridenIade", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek", "5 - Sihirbazlar", 172270, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 2 - Çek › 5 - Sihirbazlar", "1 - Kur Farkı Sihirbazı", 172271, "172271", "TFKurFarkiSihirbazi", ""},
    {"8 - Finans › 2 - Hareketler", "3 - Senet", 172300, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet", "1 - Giriş İşlemleri", 172310, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 1 - Giriş İşlemleri", "1 - Alım", 172311, "172311", "TFrmSenetAlim", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 1 - Giriş İşlemleri", "2 - Kesim", 172312, "172312", "TFSenetKesim", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet", "2 - Portföy İşlemleri", 172320, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 2 - Portföy İşlemleri", "1 - Ciro", 172321, "172321", "TFrmSenetCiro", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 2 - Portföy İşlemleri", "2 - Portföyler Arası Nakil", 172322, "172322", "TFrmSenetPortfoyNakil", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 2 - Portföy İşlemleri", "3 - İade", 172323, "172323", "TFrmSenetIade", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 2 - Portföy İşlemleri", "4 - Direk Kasaya", 172325, "172325", "TFrmDirekKasaya", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 2 - Portföy İşlemleri", "5 - Bankaya Verme", 172324, "172324", "TFrmSenetBankayaVerme", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet", "3 - Banka İşlemleri", 172330, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 3 - Banka İşlemleri", "1 - Tahsil", 172332, "172332", "TFrmBankaTahsil", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 3 - Banka İşlemleri", "2 - İade", 172333, "172333", "TFrmSenetBankaIade", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 3 - Banka İşlemleri", "3 - Ödeme", 172334, "172334", "TFSenetOdeme", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet", "4 - Cari İşlemleri", 172350, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 3 - Senet › 4 - Cari İşlemleri", "1 - Cariden İade", 172351, "172351", "TFrmSenetCariIade", ""},
    {"8 - Finans › 2 - Hareketler", "4 - Banka", 172400, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 4 - Banka", "1 - Havale - EFT (Tahsil)", 172410, "172410", "TFrmBankaEftTahsil", ""},
    {"8 - Finans › 2 - Hareketler › 4 - Banka", "2 - Havale - EFT (Tediye)", 172420, "172420", "TFrmBankaTediye", ""},
    {"8 - Finans › 2 - Hareketler › 4 - Banka", "3 - Rapor", 172430, "172430", "TFBankaRapor", "owned; Tag 172430"},
    {"8 - Finans › 2 - Hareketler", "5 - Kredi Kartı", 172500, "", "submenu", ""},
    {"8 - Finans › 2 - Hareketler › 5 - Kredi Kartı", "1 - Çekim", 172510, "172510", "TFrmKkCekim", ""},
    {"8 - Finans › 2 - Hareketler › 5 - Kredi Kartı", "2 - Tahsil", 172520, "172520", "TFrmKkTahsil", ""},
    {"8 - Finans › 2 - Hareketler › 5 - Kredi Kartı", "3 - Çözüm", 172530, "172530", "TFrmKkCozumle", ""},
    {"8 - Finans › 2 - Hareketler", "6 - Serbest Fiş", 172800, "172800", "TFrmSerbestFis", ""},
    {"8 - Finans › 2 - Hareketler", "7 - Serbest Fiş (Miktarlı)", 172802, "172802", "TFrmSerbestFisMiktarli", ""},
    {"8 - Finans › 2 - Hareketler", "8 - Döviz Çevirimi", 172900, "172900", "TFDovizCevirim", ""},
    {"8 - Finans", "3 - Raporlar", 174000, "", "submenu", ""},
    {"8 - Finans › 3 - Raporlar", "1 - Çek", 174200, "", "submenu", ""},
    {"8 - Finans › 3 - Raporlar › 1 - Çek", "1 - Tarihçe", 174220, "174220", "TFCekTarihce", ""},
    {"8 - Finans › 3 - Raporlar › 1 - Çek", "2 - Durum", 174230, "174230", "TFCekDurum", ""},
    {"8 - Finans › 3 - Raporlar", "2 - Senet", 174300, "", "submenu", ""},
    {"8 - Finans › 3 - Raporlar › 2 - Senet", "1 - Tarihçe", 174320, "174320", "TFSenetTarihce", ""},
    {"8 - Finans › 3 - Raporlar › 2 - Senet", "2 - Durum", 174330, "174330", "TFSenetDurum", ""},
    {"8 - Finans › 3 - Raporlar", "3 - Fiş", 174400, "", "submenu", ""},
    {"8 - Finans › 3 - Raporlar › 3 - Fiş", "1 - Ekstre", 174420, "174420", "TFFisEkstre", ""},
    {"8 - Finans › 3 - Raporlar › 3 - Fiş", "2 - Mizan", 174430, "174430", "TFFisMizan", ""},
    {"8 - Finans", "4 - Özel Ekranlar", 175000, "", "submenu", ""},
    {"8 - Finans › 4 - Özel Ekranlar", "1 - Özel Kasa Ekranı", 175200, "175200", "TFOzelKasaEkrani", ""},
    {"8 - Finans › 4 - Özel Ekranlar", "2 - Özel Çek Ekranı", 175100, "175100", "TFOzelCekEkrani", ""},
    {"8 - Finans › 4 - Özel Ekranlar", "3 - Özel Senet Ekranı", 175300, "175300", "TFOzelSenetEkrani", ""},
    {"8 - Finans › 4 - Özel Ekranlar", "5 - Özel Mahsup Ekranı", 175600, "175600", "TFOzelMahsupEkrani", ""},
    {"8 - Finans › 4 - Özel Ekranlar", "4 - Özel Banka Ekranı", 175500, "175500", "TFOzelBankaEkrani", ""},
    {"8 - Finans › 4 - Özel Ekranlar", "6 - Özel Finans Analiz", 175700, "175700", "TFFinansAnaliz", ""},
    {"8 - Finans › 4 - Özel Ekranlar", "7 - Özel Döviz Çevirim", 175800, "175800", "TFOzelDovizCevirim", ""},
    {"9 - Muhasebe", "1 - Yevmiyelendir", 250100, "", "nothing", ""},
    {"9 - Muhasebe", "2 - Yevmiye Çöz", 250200, "", "nothing", ""},
    {"9 - Muhasebe", "3 - Raporlar", 250400, "", "submenu", ""},
    {"9 - Muhasebe › 3 - Raporlar", "1 - Yevmiye", 250410, "", "nothing", ""},
    {"9 - Muhasebe › 3 - Raporlar", "2 - Bilanço", 250420, "250420", "TFBilanco", ""},
    {"9 - Muhasebe › 3 - Raporlar", "3 - Gelir Tablosu", 250430, "250430", "TFGelirTablosu", ""},
    {"9 - Muhasebe", "4 - Muhasebe Entegrasyonu", 250300, "", "nothing", ""},
    {"10 - Cari", "1 - Kartlar", 181000, "", "submenu", ""},
    {"10 - Cari › 1 - Kartlar", "1 - Müşteri", 181100, "181100", "TFrmYeniCari", "`Dm.glbKebir` = \"120\"; caption \"CARIKART (MUSTERI)\""},
    {"10 - Cari › 1 - Kartlar", "2 - Satıcı", 181200, "181200", "TFrmYeniCari", "`Dm.glbKebir` = \"320\"; caption \"CARIKART (SATICI)\""},
    {"10 - Cari", "2 - Tanımlar", 183000, "", "submenu", ""},
    {"10 - Cari › 2 - Tanımlar", "1 - Kart Tipi", 183400, "", "submenu", ""},
    {"10 - Cari › 2 - Tanımlar › 1 - Kart Tipi", "1 - Müşteri", 183410, "183410", "TFrmKartTipi", "`Dm.glbKebir` = \"120\"; caption \"KART TIPI (MUSTERI)\""},
    {"10 - Cari › 2 - Tanımlar › 1 - Kart Tipi", "2 - Satıcı", 183420, "183420", "TFrmKartTipi", "`Dm.glbKebir` = \"320\"; caption \"KART TIPI (SATICI)\""},
    {"10 - Cari › 2 - Tanımlar", "2 - Cari Excel Aktarim", 183500, "", "submenu", ""},
    {"10 - Cari › 2 - Tanımlar › 2 - Cari Excel Aktarim", "1 - Müşteri", 183510, "none", "TFCariExcelAktarim", "owned; `Dm.glbKebir` = \"120\" before creation"},
    {"10 - Cari › 2 - Tanımlar › 2 - Cari Excel Aktarim", "2 - Satıcı", 183520, "none", "TFCariExcelAktarim", "owned; `Dm.glbKebir` = \"320\" before creation"},
    {"10 - Cari", "3 - Raporlar", 182000, "", "submenu", ""},
    {"10 - Cari › 3 - Raporlar", "1 - Cari Listesi", 182100, "182100", "TFCariKartlar", ""},
    {"10 - Cari › 3 - Raporlar", "2 - Cari Ekstre", 182200, "182200", "TFCariEkstre", ""},
    {"10 - Cari › 3 - Raporlar", "3 - Cari Ekstre (Detay)", 182300, "182300", "TFCariHareketDetay", ""},
    {"10 - Cari › 3 - Raporlar", "4 - Cari Mizan", 182500, "182500", "TFCariMizan", ""},
    {"10 - Cari › 3 - Raporlar", "5 - Cari Vade", 182700, "182700", "TFCariVade", ""},
    {"10 - Cari", "4 - Özel Ekranlar", 184000, "", "submenu", ""},
    {"10 - Cari › 4 - Özel Ekranlar", "1 - Özel Cari Ekranı", 184100, "184100", "TFOzelCariEkrani", ""},
    {"10 - Cari › 4 - Özel Ekranlar", "2 - Özel Cari Bakiye", 184200, "184200", "TFCariBakiye", ""},
    {"10 - Cari", "5 - Crm", 185000, "", "submenu", ""},
    {"10 - Cari › 5 - Crm", "1 - Mail Gönder", 185100, "none", "TFTopluMail", "owned"},
    {"10 - Cari › 5 - Crm", "2 - Sms Gönder", 185200, "none", "TFTopluSms", "owned"},
    {"11 - PPTS", "1 - Perseonel", 141000, "", "submenu", ""},
    {"11 - PPTS › 1 - Perseonel", "1 - Tanım", 141100, "141100", "TFPersonelTanim", ""},
    {"11 - PPTS › 1 - Perseonel", "2 - Liste", 141200, "141200", "TFPersonelListe", ""},
    {"11 - PPTS", "2 - Raporlar", 142000, "", "nothing", ""},
    {"11 - PPTS", "3 - Tanımlar", 143000, "", "submenu", ""},
    {"11 - PPTS › 3 - Tanımlar", "1 - Şehir", 143100, "", "nothing", ""},
    {"11 - PPTS › 3 - Tanımlar", "2 - İlçe", 143200, "", "nothing", ""},
    {"12 - Yönetim", "1 - Özel İcmal Ekranı", 191000, "191000", "TFOzelIcmalEkrani", ""},
    {"12 - Yönetim", "2 - Özel İcmal Hareket", 193000, "193000", "TFOzelIcmalHareket", ""},
    {"12 - Yönetim", "3 - Model Analiz Ekranı", 192000, "192000", "TFModelAnalizEkrani", "caption \"MODEL ANALIZ EKRANI\""},
    {"12 - Yönetim", "4 - Model Analiz Ekranı Satış", 194000, "192000", "TFModelAnalizEkraniSatis", "caption \"MODEL ANALIZ EKRANI SATIS\""},
    {"12 - Yönetim", "5 - Cari Analiz Ekranı Satış", 195000, "192000", "TFCariAnalizEkraniSatis", "caption \"CARİ ANALİZ EKRANI SATIS\""},
    {"12 - Yönetim", "6 - İstatistikler", 196000, "196000", "TFIstatistikler", "Tag not set"},
    {"12 - Yönetim", "7 - İstek", 58, "58, silent", "TFIstek", "Tag not set"},
    {"12 - Yönetim", "8 - Onay", 59, "59, silent", "TFIstekOnay", "Tag not set"},
    {"12 - Yönetim", "9 - Ticket", 58, "none", "TFTicket", "owned"},
    {"13 - Sistem", "1 - Kişisel Ayarlar", 201000, "", "submenu", ""},
    {"13 - Sistem › 1 - Kişisel Ayarlar", "1 - Temalar", 201100, "none", "TFTemalar", "Tag not set"},
    {"13 - Sistem › 1 - Kişisel Ayarlar", "2 - Parola Değiştir", 201200, "none", "TFrmParoladegistir", "owned"},
    {"13 - Sistem › 1 - Kişisel Ayarlar", "3 - Tercihler", 201300, "201300", "TFKullaniciTercihleri", "owned"},
    {"13 - Sistem › 1 - Kişisel Ayarlar", "4 - Kullanıcı Bilgileri", 201400, "none", "TFKullaniciBilgileri", "owned"},
    {"13 - Sistem › 1 - Kişisel Ayarlar", "5 - Not", 201500, "201500", "TFNote", ""},
    {"13 - Sistem", "2 - Sistem Ayarları", 202000, "", "submenu", ""},
    {"13 - Sistem › 2 - Sistem Ayarları", "1 - Firma Bilgileri", 202100, "none", "TFrmFirmaBilgileri", "owned"},
    {"13 - Sistem › 2 - Sistem Ayarları", "2 - Kullanıcılar", 202200, "202200", "TFrmKullanicilar", ""},
    {"13 - Sistem › 2 - Sistem Ayarları", "3 - Tercihler", 202300, "202300", "TFSistemTercihleri", "owned"},
    {"13 - Sistem › 2 - Sistem Ayarları", "4 - Tercihler (Stok)", 202400, "202400", "TFSistemTercihleriStok", "owned"},
    {"13 - Sistem › 2 - Sistem Ayarları", "5 - Referans Güncelleme", 202500, "none", "TFReferansGuncelle", "owned"},
    {"13 - Sistem › 2 - Sistem Ayarları", "6 - Performans Ayarları (Model)", 202600, "none", "TFPerformansAyarlari", "owned"},
    {"13 - Sistem", "3 - Sistem Servisleri", 203000, "", "submenu", ""},
    {"13 - Sistem › 3 - Sistem Servisleri", "1 - Üretim", 203100, "", "submenu", ""},
    {"13 - Sistem › 3 - Sistem Servisleri › 1 - Üretim", "1 - UE BM Güncelle", 203110, "none", "TFUeBmUpdate", "owned"},
    {"13 - Sistem › 3 - Sistem Servisleri › 1 - Üretim", "2 - UMG BM Güncelle", 203120, "none", "TFUretimBMUpdate", "owned"},
    {"13 - Sistem › 3 - Sistem Servisleri", "2 - Ön Muhasebe", 203200, "", "submenu", ""},
    {"13 - Sistem › 3 - Sistem Servisleri › 2 - Ön Muhasebe", "1 - CariToFis", 203210, "none", "TFCariToFis", "owned"},
    {"13 - Sistem › 3 - Sistem Servisleri › 2 - Ön Muhasebe", "2 - FisToCari", 203220, "none", "TFFisToCari", "owned"},
    {"13 - Sistem › 3 - Sistem Servisleri", "3 - Devir Düzeltmeleri", 203300, "202910, silent", "TFDevirDuzeltmeleri", "owned"},
    {"13 - Sistem › 3 - Sistem Servisleri", "4 - Aktarım", 203800, "", "submenu", ""},
    {"13 - Sistem › 3 - Sistem Servisleri › 4 - Aktarım", "1 - Nebim Aktarım (Stok)", 203810, "none", "TFNebimAktarimStok", "owned"},
    {"13 - Sistem › 3 - Sistem Servisleri › 4 - Aktarım", "2 - Nebim Aktarım (Transfer)", 203820, "none", "TFNebimAktarimGiris", "owned"},
    {"13 - Sistem › 3 - Sistem Servisleri", "5 - Yönetim", 203600, "", "submenu", ""},
    {"13 - Sistem › 3 - Sistem Servisleri › 5 - Yönetim", "1 - Kullanıcı İşlemleri", 203610, "203610", "TFKullaniciIslemleri", ""},
    {"13 - Sistem", "Firma / Dönem", 204000, "", "submenu", ""},
    {"13 - Sistem › Firma / Dönem", "1 - Firma / Dönem Açma", 204100, "204100", "TFFirmaDonem", ""},
    {"13 - Sistem › Firma / Dönem", "3 - Güncelleme", 204300, "204300", "TFGuncelleme", "Tag not set"},
    {"13 - Sistem", "5 - Backup", 205000, "none", "TDm.VeritabaniYedekle", "runs the database backup"},
    {"13 - Sistem", "6 - Ajanda", 206000, "201500", "TFAjanda", ""},
    {"14 - Yardım", "1 - Hesap Makinesi", 221000, "none", "the calculator", "starts \"calc\" through the shell"},
    {"14 - Yardım", "2 - Kullanım Klavuzu", 222000, "none", "the help viewer", "opens `ExeYolu` + \"Help\\OrnHelp.exe\" through the shell"},

};

// Gives an entry's presets as one string, in which name=value pairs are separated by semicolons.
// The first test looks for single pairs or names inside it, so their order doesn't matter there,
// while the second compares the whole string.
QString presetsOf(const MenuEntry& e)
{
    return QString::fromUtf8(e.presets);
}

} // namespace

// Each row first has its path, caption and number checked, then takes one of six routes chosen by
// the text in opens. Five of them end early with continue, since those entries open no screen
// class. The sixth derives the expected way and flags from the right and notes columns. Most flags
// are compared as equalities and not just tested for presence, so a flag that is set on an entry
// without the matching words fails as well.
TEST(MenuEntries1Test, EveryRowOfTheFourteenModulesMatchesTheDocumentedCommand)
{
    const auto entries = menuEntries1();
    // Has to stop the test on a mismatch, because the loop takes its limit from entries and uses
    // the same index on kBelge. With more entries than text rows it would read past the end of the
    // array, and with fewer the last rows would go unchecked.
    ASSERT_EQ(entries.size(), std::size(kBelge));
    // Counts the modules separately, from "1- Üretim" to "14 - Yardım". The rows alone wouldn't
    // show a missing or extra group, since each of them carries its module just as text in its
    // path.
    ASSERT_EQ(menuGroups1().size(), 14u);
    // Both counters follow the text table, not the menu entries: they go up according to opens,
    // before the entry's way is compared. The totals at the end then show whether kBelge itself
    // still has the expected make-up.
    int subMenus = 0, nothing = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& e = entries[i];
        const BelgeSatiri& z = kBelge[i];
        // All rows run through the same expectations, so a failure message would not say which row
        // it came from. The trace adds it, for example "10 - Cari › 5 - Crm / 1 - Mail Gönder",
        // and goes out of scope with each pass, so it is never attached to the next row.
        SCOPED_TRACE(std::string(z.path) + " / " + z.caption);
        // Decoded as UTF-8 because the table holds Turkish letters and the "›" separator, which a
        // Latin-1 reading would garble. The phrases searched for below are plain ASCII, so
        // QLatin1String is enough for them.
        const QString opens = QString::fromUtf8(z.opens), notes = QString::fromUtf8(z.notes),
                      right = QString::fromUtf8(z.right);
        // These three checks apply to every row, whatever it opens. They don't stop the test, so
        // one wrong caption still lets the remaining rows report their own differences. If rows
        // have been shifted, the path and caption failures show where the shift begins.
        EXPECT_EQ(QString::fromUtf8(e.path), QString::fromUtf8(z.path));
        EXPECT_EQ(QString::fromUtf8(e.caption), QString::fromUtf8(z.caption));
        // Compares the item's own number and not the one for the right, which is checked further
        // down. For "1 - Model Analiz Ekranı" in the second module the two are 155200 and 192000.
        EXPECT_EQ(e.item, z.tag);
        // A submenu just holds other items, so there is no screen to compare. Without the
        // continue, the word "submenu" would be compared with the entry's screen name further
        // down.
        if (opens == QLatin1String("submenu")) {
            ++subMenus;
            EXPECT_EQ(e.way, MenuWay::SubMenu);
            continue;
        }
        // These are end items with a place in the menu but no action, such as "6 - Model/Stok
        // Düzeltmeleri". They have their own way, so an entry marked as a submenu by mistake fails
        // here even though neither kind names a screen.
        if (opens == QLatin1String("nothing")) {
            ++nothing;
            EXPECT_EQ(e.way, MenuWay::Nothing);
            continue;
        }
        // Six rows reach this branch, three for purchases and three for sales. They sit in the
        // table as ordinary rows, but a chart has no screen class in the opens column, so the
        // comparison with e.screen has to be skipped.
        if (opens == QLatin1String("monthly chart")) {
            EXPECT_EQ(e.way, MenuWay::Chart);
            // The caption supplies the expected currency: the row "USD" must carry
            // "ParaBirimi=USD". Rows that share an item number, like the three with 230280, are
            // told apart by this preset.
            EXPECT_TRUE(presetsOf(e).contains(QStringLiteral("ParaBirimi=") + QString::fromUtf8(z.caption)));
            continue;
        }
        // Covers the two rows that run a TDm method instead of opening a screen: the export of
        // retail customers and the database backup. The prefix is tested before the screen
        // comparison because these names stand in the command field, prefix included, and not in
        // the screen field.
        if (opens.startsWith(QLatin1String("TDm."))) {
            EXPECT_EQ(e.way, MenuWay::Direct);
            EXPECT_EQ(QString::fromUtf8(e.command), opens);
            continue;
        }
        // The trailing space belongs to the test: it picks out descriptions such as "the
        // calculator" and "the help viewer". The match is case-sensitive, so class names starting
        // with a capital T don't fall in here. The description is meant for readers, and just the
        // way of opening is compared.
        if (opens.startsWith(QLatin1String("the "))) {
            EXPECT_EQ(e.way, MenuWay::Program);
            continue;
        }
        // From here on the row opens a screen class. Several rows may name the same class and
        // differ by number and presets: TFStokMizanYeni appears with 154200 and `glbFiyatli` = 0,
        // and again with 154820 and `glbFiyatli` = 1.
        EXPECT_EQ(QString::fromUtf8(e.screen), opens);
        // the checked number; "none" asks the right on the item's own number when clicked
        const QRegularExpressionMatch n = QRegularExpression(QStringLiteral("^(\\d+)")).match(right);
        // The expression is anchored at the start and takes digits only, so "202910, silent" gives
        // 202910 and the words are left to the next checks. "none" has no leading digits and gives
        // 0. That zero also matters below, where it separates ways B and C.
        EXPECT_EQ(e.check, n.hasMatch() ? n.captured(1).toInt() : 0);
        // The cast reduces the masked value to true or false before the comparison. Without it, a
        // flag held in a higher bit would yield its bit value, such as 4, which doesn't equal
        // true. Four rows are silent, with the numbers 173100, 58, 59 and 202910.
        EXPECT_EQ(bool(e.flags & MenuFlag::Silent), right.contains(QLatin1String("silent")));
        // Both sides are negated: the refusal text must be empty exactly when the row doesn't say
        // "own message". One row says it, "2 - Kasiyer" with number 269000. The wording of the
        // message isn't compared, just whether there is one.
        EXPECT_EQ(QString::fromUtf8(e.refusal).isEmpty(), !right.contains(QLatin1String("own message")));
        if (notes.contains(QLatin1String("owned"))) {
            // The digits in the pattern matter, because notes can also say "Tag not set", which
            // must not count as a tag number. "owned; Tag 172130" matches, while plain "owned"
            // does not.
            const bool tag = notes.contains(QRegularExpression(QStringLiteral("Tag \\d+")));
            // Splits the owned screens three ways. "owned; Tag 172430" expects CTag whatever the
            // number for the right is. Plain "owned" with right 136700 expects C, and plain
            // "owned" with "none", as for TFGunlukBakim, expects B because the stored number is 0.
            // Using e.check here is sound since it was compared with the text a few lines above.
            EXPECT_EQ(e.way, tag ? MenuWay::CTag : (e.check ? MenuWay::C : MenuWay::B));
        } else if (notes.contains(QLatin1String("freed"))) {
            // Freed screens share CTag with the owned screens that have a tag number, although
            // their notes give none. What sets them apart is the flag tested next.
            EXPECT_EQ(e.way, MenuWay::CTag);
            // A freed screen is expected to carry NothingWhenOpen unless its note rules that out.
            // "8 - Yıkama Talimatı" says just "freed" and must have the flag; "6 - Oto Sarf Kesim"
            // says "freed, without the already-open test" and must not.
            EXPECT_EQ(bool(e.flags & MenuFlag::NothingWhenOpen), !notes.contains(QLatin1String("without the already-open")));
        } else {
            // The ordinary case, reached when the notes say neither "owned" nor "freed". It
            // doesn't depend on there being a number to check: "1 - Temalar" has "none" as its
            // right and is still expected to open by way A.
            EXPECT_EQ(e.way, MenuWay::A);
        }
        // Stands outside the branches above, so it applies to every screen row, whichever way it
        // opens. Five rows say "Tag not set", among them "7 - İstek" and "3 - Güncelleme"; for all
        // the others the flag must be clear.
        EXPECT_EQ(bool(e.flags & MenuFlag::NoTag), notes.contains(QLatin1String("Tag not set")));
        // Separates rows that set the same preset at different times. Both TFCariExcelAktarim rows
        // and both TFrmYeniCari rows set `Dm.glbKebir`, but the phrase stands just with the
        // former, so the flag must be set there and clear for TFrmYeniCari.
        EXPECT_EQ(bool(e.flags & MenuFlag::PresetsBeforeCreate), notes.contains(QLatin1String("before creation")));
        // One row asks for this, "1 - Kurlar", whose note says that it refreshes the rates
        // afterwards.
        EXPECT_EQ(bool(e.flags & MenuFlag::ReloadRates), notes.contains(QLatin1String("refreshes the rates")));
        // Takes the text between the quotes that follow the word caption. From a note that reads
        // `Dm.glbKebir` = "120"; caption "CARIKART (MUSTERI)" it captures CARIKART (MUSTERI) and
        // not 120, because the quotes round 120 don't come after that word. The capture ends at
        // the next quote, so brackets and spaces inside a caption are kept.
        const QRegularExpressionMatch cap = QRegularExpression(QStringLiteral("caption \"([^\"]+)\"")).match(notes);
        if (cap.hasMatch()) {
            EXPECT_EQ(QString::fromUtf8(e.formCaption), cap.captured(1));
        }
        // Turns each assignment in the notes into the form used by the presets. `Dm.glbKebir` =
        // "320" becomes Dm.glbKebir=320, `Tip` = "Model" becomes Tip=Model with an empty first
        // group, and `glbFiyatli` = 0 works too because the quotes are optional. A note may hold
        // several assignments, hence the loop. The match iterator keeps its own copy of the
        // expression, so the temporary one may end before the loop runs.
        for (const QRegularExpressionMatch& p :
             QRegularExpression(QStringLiteral("`(Dm\\.)?(\\w+)` = \"?(\\w+)\"?")).globalMatch(notes))
            EXPECT_TRUE(presetsOf(e).contains(p.captured(1) + p.captured(2) + QLatin1Char('=') + p.captured(3)))
                << presetsOf(e).toStdString();
        // The eighteen invoice rows share this phrase and don't list their values, so the loop
        // above finds no assignments in them. Here it is the names of the presets that are
        // required; the second test checks the complete values for one of these rows.
        if (notes.contains(QLatin1String("invoice presets"))) {
            EXPECT_TRUE(presetsOf(e).contains(QLatin1String("Fatura_Tip=")));
            EXPECT_TRUE(presetsOf(e).contains(QLatin1String("Dm.glbFaturaHareketTip=")));
            // Checks presence and absence in one go: TFrmSSSFatura rows must name TipHesapNo, and
            // TFrmSerbestFatura rows must not. The equals sign is part of the search, so the match
            // covers the end of the preset's name and not just its beginning.
            EXPECT_EQ(presetsOf(e).contains(QLatin1String("TipHesapNo=")), opens == QLatin1String("TFrmSSSFatura"));
            // The invoice notes give no caption, so the comparison further up is skipped for these
            // rows. This makes sure that each of them still has a form caption of its own.
            EXPECT_FALSE(QString::fromUtf8(e.formCaption).isEmpty());
        }
    }
    // These totals change only when kBelge gains or loses a row of that kind, and then they have
    // to be updated by hand. They catch a submenu or an empty item that was dropped from both
    // tables at once, which the row-by-row comparison would not notice.
    EXPECT_EQ(subMenus, 66);
    EXPECT_EQ(nothing, 13);
}

// Adds what the first test leaves open for invoice rows, namely the exact caption and preset
// values, using one row as a sample. It also covers the two lookups, which the first test never
// calls because it goes by index.
TEST(MenuEntries1Test, TheStockSalesInvoiceRowCarriesItsPresets)
{
    // Both parts of the key are needed. "3 - Satış" also stands under "7 - Fatura › 1 - Serbest",
    // where it has the number 161200 and opens a different invoice screen.
    const int i = findMenuEntry1(QStringLiteral("7 - Fatura › 2 - Stok"), QStringLiteral("3 - Satış"));
    // A negative result must end the test here. Converted to size_t below, it would turn into a
    // huge index and read outside the table.
    ASSERT_GE(i, 0);
    const MenuEntry& e = menuEntries1()[size_t(i)];
    EXPECT_EQ(e.check, 162200);
    EXPECT_EQ(QString::fromUtf8(e.formCaption), QStringLiteral("STOK FATURA (SEVK)"));
    // Compares the whole string, so the order of the pairs and the separators count as well as the
    // values. SatisHesapNo is kept here as text: the preset holds a name, not an account number.
    EXPECT_EQ(presetsOf(e), QStringLiteral("Fatura_Tip=Sevk;DefaultCariNo=;TipHesapNo=SatisHesapNo;Dm.glbFaturaHareketTip=SF"));
    // a number several rows share runs the first of them
    EXPECT_EQ(QString::fromUtf8(menuEntries1()[size_t(firstMenuEntry1Of(153100))].caption), QStringLiteral("1 - Nitelikler"));
    // No row has the number 1; the lowest in the table is 58. The answer for an unknown number is
    // -1 and not 0, since 0 is the valid index of the very first row. Callers have to test for it
    // before using the result as an index.
    EXPECT_EQ(firstMenuEntry1Of(1), -1);
}
