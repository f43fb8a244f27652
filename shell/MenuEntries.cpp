/*
 * Holds the menu as one constant table and unfolds it into two layouts, each a flat list of
 * entries with full paths. A row names its group by number and its sub-menus by the default
 * layout's captions; for the second layout a short list of moves and one of renames are laid over
 * the same rows. Both layouts are built together on the first request and then kept, so spans,
 * text pointers and indexes stay good for the rest of the run. The helpers after that read an
 * entry's packed text: its display caption, its refusal message and its presets.
 */
#include "shell/MenuEntries.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <vector>

namespace talvo {

namespace {

using W = MenuWay;
namespace F = MenuFlag;

// The order here is the order of the top groups in the default layout. The number joins a group to
// its rows in kRows, and the caption becomes the first piece of their paths. A changed caption
// therefore changes the path of each row in the group, and with it what findMenuEntry accepts and
// what the catalogue recognises as the same entry when it renumbers.
const MenuGroup kGroups[] = {
    {"1 - Üretim", 130000},
    {"2 - Meta", 150000},
    {"3 - Fiyat/Kur", 173000},
    {"4 - Satın Alma", 240000},
    {"5 - Satış", 230000},
    {"6 - Perakende", 260000},
    {"7 - Fatura", 160000},
    {"8 - Finans", 170000},
    {"9 - Cari", 180000},
    {"10 - PPTS", 140000},
    {"11 - Muhasebe", 250000},
    {"12 - Yönetim", 190000},
    {"13 - Sistem", 200000},
    {"14 - Yardım", 220000},
};

// The second layout: the same groups (by their number), other captions and another order.
const MenuGroup kGroups1[] = {
    {"1- Üretim", 130000},
    {"2 - Meta", 150000},
    {"3 - Fiyat/Kur", 173000},
    {"4 - Satın Alma", 240000},
    {"5 - Satış", 230000},
    {"6 - Perakende", 260000},
    {"7 - Fatura", 160000},
    {"8 - Finans", 170000},
    {"9 - Muhasebe", 250000},
    {"10 - Cari", 180000},
    {"11 - PPTS", 140000},
    {"12 - Yönetim", 190000},
    {"13 - Sistem", 200000},
    {"14 - Yardım", 220000},
};

// Which layout shows a row.
namespace L {
// The values are bits: a row for both layouts holds 1 | 2 = 3 and passes the mask test for either.
// build also compares with Both exactly, to tell a shared row, which may be renamed, from one
// written for the second layout alone.
enum : unsigned { Ana = 1, Ana1 = 2, Both = Ana | Ana1 };
}

// The rows of kRows fill these fields by position, so a field added or moved here means changing
// each row there. build drops the first three after using them to choose the row and make its
// path; the remaining ones go into the MenuEntry as they are.
struct Row {
    // Where the layouts differ in more than a caption, the entry is written twice. "6 - Üretim
    // Kapatma" has an Ana row that checks 136600 and opens by CTag, and an Ana1 row that checks
    // 136700 and opens by C. The same trick gives "4 - Özel Banka Ekranı" another position in each
    // layout.
    unsigned layouts;
    // A number that is in neither group table would make the row vanish from both layouts without
    // a message, because build picks rows by group.
    int group;            // the top group's number; its caption is the layout's
    // Must repeat the captions of the sub-menus letter for letter, spaces included: the sub-menu
    // "3 - Raporlar " of group 130000 ends in a space, and so does this field in the rows below
    // it. The sub-menu's own row has to come first, as the catalogue looks up the parent while it
    // walks the entries in order. A shared row uses the default layout's captions even where the
    // second layout renames them.
    const char* below;    // the sub-menus between the group and the row, joined by " › "
    // The leading number is plain text that nothing computes, so inserting an entry means
    // renumbering its siblings by hand. The text is also a key: kRenames1 and kMoves1 find their
    // rows by it, and a caption changed here but not there loses its rename or move.
    const char* caption;
    // Item numbers need not be unique. Seven rows of "5 - Tanımlamalar" in group 150000 share
    // 153100; the first of them, "1 - Nitelikler", is what the search, the shortcuts and
    // firstMenuEntryOf find for that number, so the order of such rows matters. The right may
    // belong to another number: 155200 checks 192000, the same right as the entry 192000 itself.
    int item, check;
    // Decides which of the texts below is filled: the ways that open a form name it in screen,
    // while Chart, Direct and Program rows put their target in command. SubMenu and Nothing rows
    // have neither.
    MenuWay way;
    // A text without a value is written as "" and not as null, since readers look at the first
    // character or convert it without a test. The presets are name=value pairs joined by
    // semicolons, which menuPresets takes apart. An empty refusal means the common message.
    const char* screen, *command, *presets, *formCaption, *refusal;
    // MenuFlag bits joined with |, 0 for none; the row "1 - Kurlar", for example, sets ReloadRates
    // and Silent together. build hands them on without looking at them.
    unsigned flags;
};

// layouts, group, below, caption, item, check, way, screen, command, presets, form caption,
// refusal, flags; in menu order within each group. A row without a right of its own (check 0)
// asks the right on its item's number.
const Row kRows[] = {
    {L::Both, 130000, "", "1 - Kartlar", 131000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 130000, "1 - Kartlar", "1 - Fasoncu", 131100, 131100, W::A, "TFrmFasoncu", "", "", "", "", 0},
    {L::Both, 130000, "", "2 - Hareketler", 132000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 130000, "2 - Hareketler", "1 - Kesim Formu", 132800, 132800, W::A, "TFKesim", "", "", "", "", 0},
    {L::Both, 130000, "2 - Hareketler", "2 - Üretim Emri", 132200, 132200, W::A, "TFrmUretimEmri", "", "", "", "", 0},
    {L::Both, 130000, "2 - Hareketler", "3 - İstasyon", 132300, 132300, W::A, "TFrmIstasyon", "", "", "", "", 0},
    {L::Both, 130000, "2 - Hareketler", "4 - İstasyon (Fiyatlı)", 132500, 132500, W::A, "TFrmIstasyonFiyatli", "", "", "", "", 0},
    {L::Both, 130000, "2 - Hareketler", "5 - Fire", 132400, 132400, W::A, "TFrmIstasyonFire", "", "", "", "", 0},
    {L::Both, 130000, "2 - Hareketler", "6 - Fire (Fiyatlı)", 132100, 132100, W::A, "TFrmIstasyonFireFiyatli", "", "", "", "", 0},
    {L::Both, 130000, "2 - Hareketler", "7 - Defolu Mal Giriş", 132700, 132700, W::A, "TFrmDefoluGiris", "", "", "", "", 0},
    {L::Both, 130000, "", "3 - Raporlar ", 134000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 130000, "3 - Raporlar ", "1 - Ekstre", 134100, 134100, W::A, "TFrmUretimEkstre", "", "Tip=Model", "", "", 0},
    {L::Both, 130000, "3 - Raporlar ", "2 - Mizan", 134200, 134200, W::A, "TFrmUretimMizan", "", "Tip=Model", "", "", 0},
    {L::Both, 130000, "3 - Raporlar ", "3 - Fasoncu Maliyet", 134300, 134300, W::A, "TFrmFasoncuMaliyet", "", "", "", "", 0},
    {L::Both, 130000, "3 - Raporlar ", "4 - Gerçekleşen Üretim", 134400, 0, W::B, "TFGerceklesenUretim", "", "", "", "", 0},
    {L::Both, 130000, "3 - Raporlar ", "5 - İstasyon Takip", 134500, 134500, W::A, "TFIstasyonTakip", "", "", "", "", 0},
    {L::Both, 130000, "3 - Raporlar ", "6 - Oto Sarf Kesim", 134600, 134600, W::CTag, "TFOtoSarfKesim", "", "", "", "", 0},
    {L::Both, 130000, "3 - Raporlar ", "7 - Günlük Faaliyet", 134700, 0, W::B, "TFGunlukBakim", "", "", "", "", 0},
    {L::Both, 130000, "", "4 - Özel Ekranlar", 136000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 130000, "4 - Özel Ekranlar", "1 - Üretim Özel", 136100, 136100, W::A, "TFUretimOzel", "", "", "", "", 0},
    {L::Both, 130000, "4 - Özel Ekranlar", "2 - Üretim Takip", 136200, 136200, W::A, "TFUretimTakip", "", "", "", "", 0},
    {L::Both, 130000, "4 - Özel Ekranlar", "3 - Üretim Kesim", 136300, 136300, W::A, "TFUretimKesim", "", "", "", "", 0},
    {L::Both, 130000, "4 - Özel Ekranlar", "4 - Üretim Fire / Defo", 136600, 136600, W::A, "TFUretimFire", "", "", "", "", 0},
    {L::Both, 130000, "4 - Özel Ekranlar", "5 - Üretim Düzeltme", 136500, 136500, W::A, "TFUretimDuzeltme", "", "", "", "", 0},
    {L::Ana, 130000, "4 - Özel Ekranlar", "6 - Üretim Kapatma", 136700, 136600, W::CTag, "TFUretimKapatma", "", "", "", "", 0},
    {L::Ana1, 130000, "4 - Özel Ekranlar", "6 - Üretim Kapatma", 136700, 136700, W::C, "TFUretimKapatma", "", "", "", "", 0},
    {L::Both, 130000, "4 - Özel Ekranlar", "7 - Fason Onay", 136800, 136700, W::A, "TFFasonOnay", "", "", "", "", 0},
    {L::Ana, 130000, "", "5 - Tanımlamalar", 133000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Ana, 130000, "5 - Tanımlamalar", "1 - Görevler", 133100, 0, W::B, "TFGorevTanim", "", "", "", "", 0},
    {L::Both, 150000, "", "1 - Kartlar", 151000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 150000, "1 - Kartlar", "1 - Depo Kart", 151200, 151200, W::A, "TFrmDepoKart", "", "", "", "", 0},
    {L::Both, 150000, "1 - Kartlar", "2 - Mağaza Kart", 151800, 151800, W::A, "TFMagazaKart", "", "", "", "", 0},
    {L::Both, 150000, "1 - Kartlar", "3 - Sarf Merkezi", 151300, 151300, W::A, "TFrmSarfMerkeziTanimlama", "", "", "", "", 0},
    {L::Both, 150000, "1 - Kartlar", "4 - Model Kart", 151400, 151400, W::A, "TFModelKart", "", "", "", "", 0},
    {L::Both, 150000, "1 - Kartlar", "5 - Stok Kart", 151500, 151500, W::A, "TFStokKart", "", "", "", "", 0},
    {L::Ana1, 150000, "1 - Kartlar", "6 - Model/Stok Düzeltmeleri", 151600, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Both, 150000, "", "2 - Hareketler", 152000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler", "1 - Üretimden Mal Giriş", 152200, 152200, W::A, "TFrmUretimdenMalGiris", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler", "2 - Alış (Fiyatsız)", 152300, 152300, W::A, "TFrmMalGiris", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler", "3 - Alış İade (Fiyatsız)", 152800, 152800, W::A, "TFrmAlisIadesi", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler", "4 - Satış (Fiyatsız)", 152400, 152400, W::A, "TFrmsevk", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler", "5 - Satış İade (Fiyatsız)", 152900, 152900, W::A, "TFrmSevkIadesi", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler", "6 - Nakil", 152500, 152500, W::A, "TFrmNakil", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler", "7 - Nakil (Fiyatlı)", 152920, 152920, W::A, "TFNakilFiyatli", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler", "8 - Sarf", 152700, 152700, W::A, "TFrmSarf", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler", "9 - Sayım", 152600, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler › 9 - Sayım", "1 - Sayım Fişi", 152610, 152610, W::A, "TFrmSayimFisi", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler › 9 - Sayım", "2 - Sayım Eksiği", 152630, 152630, W::A, "TFrmSayimEksigi", "", "", "", "", 0},
    {L::Both, 150000, "2 - Hareketler › 9 - Sayım", "3 - Sayım Fazlası", 152620, 152620, W::A, "TFrmSayimFazlasi", "", "", "", "", 0},
    {L::Both, 150000, "", "3 - Raporlar", 154000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 150000, "3 - Raporlar", "1 - Model (Stok) Liste", 154500, 154500, W::A, "TFModelStokListe", "", "", "", "", 0},
    {L::Both, 150000, "3 - Raporlar", "2 - Ekstre", 154100, 154100, W::A, "TFrmStokEkstre", "", "", "", "", 0},
    {L::Both, 150000, "3 - Raporlar", "3 - Mizan", 154200, 154200, W::A, "TFStokMizanYeni", "", "glbFiyatli=0", "", "", 0},
    {L::Both, 150000, "3 - Raporlar", "4 - Ekstre (Fiyatlı)", 154810, 154810, W::A, "TFStokEkstreFiyatli", "", "", "", "", 0},
    {L::Both, 150000, "3 - Raporlar", "5 - Mizan (Fiyatli)", 154820, 154820, W::A, "TFStokMizanYeni", "", "glbFiyatli=1", "", "", 0},
    {L::Both, 150000, "3 - Raporlar", "6 - Kritik Stok", 154400, 0, W::B, "TFKritikStokRaporlari", "", "", "", "", 0},
    {L::Both, 150000, "3 - Raporlar", "7 - Ürün Takip", 154600, 154600, W::A, "TFUrunTakip", "", "", "", "", 0},
    {L::Both, 150000, "3 - Raporlar", "8 - Envanter", 154700, 154700, W::A, "TFEnvanter", "", "", "", "", 0},
    {L::Both, 150000, "", "4 - Özel Ekranlar", 155000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 150000, "4 - Özel Ekranlar", "1 - Model Analiz Ekranı", 155200, 192000, W::A, "TFModelAnalizEkrani", "", "", "MODEL ANALIZ EKRANI", "", F::Modeless},
    {L::Both, 150000, "4 - Özel Ekranlar", "2 - Stok Değer Ekranı", 155300, 155300, W::A, "TFOzelStokDegerEkrani", "", "", "", "", 0},
    {L::Both, 150000, "4 - Özel Ekranlar", "3 - Raf Ömrü Ekranı", 155500, 155500, W::A, "TFRafOmruEkrani", "", "", "", "", 0},
    {L::Both, 150000, "4 - Özel Ekranlar", "4 - Nakil Onay", 155600, 155600, W::A, "TFNakilOnay", "", "", "", "", 0},
    {L::Ana, 150000, "4 - Özel Ekranlar", "5 - Model / Stok Aktar", 155700, 0, W::B, "TFModelStokAktar", "", "", "", "", 0},
    {L::Ana, 150000, "4 - Özel Ekranlar", "6 - Toplu Barkod / Yıkama", 155800, 0, W::B, "TFTopluBarkod", "", "", "", "", 0},
    {L::Ana1, 150000, "4 - Özel Ekranlar", "5 - Toplu Barkod", 155700, 0, W::B, "TFTopluBarkod", "", "", "", "", 0},
    {L::Both, 150000, "", "5 - Tanımlamalar", 153000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 150000, "5 - Tanımlamalar", "1 - Nitelikler", 153100, 153100, W::A, "TFrmNitelikTanimlamaYeni", "", "", "", "", 0},
    {L::Both, 150000, "5 - Tanımlamalar", "2 - Kritik Stok", 153100, 0, W::B, "TFKritikStok", "", "", "", "", 0},
    {L::Both, 150000, "5 - Tanımlamalar", "3 - Model / Stok Düzeltmeleri", 153100, 0, W::B, "TFModelStokDuzeltmeleri", "", "", "", "", 0},
    {L::Both, 150000, "5 - Tanımlamalar", "4 - Hesap Tanımlamaları", 153100, 0, W::B, "TFHesapDuzeltmeleri", "", "", "", "", 0},
    {L::Both, 150000, "5 - Tanımlamalar", "5 - Model Fiyatlandırma", 153100, 0, W::B, "TFModelFiyatlandirma", "", "", "", "", 0},
    {L::Both, 150000, "5 - Tanımlamalar", "6 - Asorti Barkod Kalıpları", 153100, 0, W::B, "TFAsortiBarkodKaliplari", "", "", "", "", 0},
    {L::Both, 150000, "5 - Tanımlamalar", "7 - Standart Renkler", 153100, 0, W::B, "TFStandartRenkler", "", "", "", "", 0},
    {L::Both, 150000, "5 - Tanımlamalar", "8 - Yıkama Talimatı", 153600, 153600, W::CTag, "TFYTKalipKart", "", "", "", "", F::NothingWhenOpen},
    {L::Both, 150000, "5 - Tanımlamalar", "9 - Model / Stok Aktarım", 153700, 153700, W::CTag, "TFModelStokAktarim", "", "", "", "", F::NothingWhenOpen},
    {L::Both, 150000, "", "6 - Numune", 210000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 150000, "6 - Numune", "1 - Numune Kart", 211100, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Both, 150000, "6 - Numune", "2 - Tanımlamalar", 210000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 150000, "6 - Numune › 2 - Tanımlamalar", "1 - Maliyet", 210000, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Both, 150000, "6 - Numune › 2 - Tanımlamalar", "2 - İstasyon", 210000, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Ana, 150000, "", "7 - Kalite Kontrol", 213000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Ana, 150000, "7 - Kalite Kontrol", "1 - Stok Hareketleri", 213100, 0, W::B, "TFKaliteKontrolOnay", "", "Tip=0", "", "", 0},
    {L::Ana, 150000, "7 - Kalite Kontrol", "2 - Üretim Hareketleri", 213200, 0, W::B, "TFKaliteKontrolOnay", "", "Tip=1", "", "", 0},
    {L::Ana, 150000, "7 - Kalite Kontrol", "3 - Kalıplar", 213300, 0, W::B, "TFKaliteKalip", "", "", "", "", 0},
    {L::Both, 173000, "", "1 - Kurlar", 173100, 173100, W::C, "TFrmKurlar", "", "", "", "", F::ReloadRates | F::Silent},
    {L::Both, 173000, "", "2 - Genel Fiyat Listesi", 230410, 230410, W::A, "TFrmGenelFiyatListesi", "", "", "", "", 0},
    {L::Both, 173000, "", "3 - Genel Fiyat Listesi (Model Bazlı)", 230420, 230420, W::A, "TFGenelFiyatListesi_ModelBazli", "", "", "", "", 0},
    {L::Both, 173000, "", "4 - Genel Fiyat Listesi (Stok Bazlı)", 230430, 230430, W::A, "TFGenelFiyatListesi_StokBazli", "", "", "", "", 0},
    {L::Both, 173000, "", "5 - Raporlar", 230200, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 173000, "5 - Raporlar", "1 - Fiyat Listesi", 230250, 230250, W::A, "TFFiyatListe", "", "", "", "", 0},
    {L::Ana, 173000, "5 - Raporlar", "2 - Özel Ekran", 230250, 230250, W::A, "TFFiyatListeOzelEkran", "", "", "", "", 0},
    {L::Both, 240000, "", "1 - Alış", 241000, 241000, W::A, "TFrmSatinAlma", "", "", "", "", 0},
    {L::Both, 240000, "", "2 - İade", 242000, 242000, W::A, "TFrmSatinAlmaIade", "", "", "", "", 0},
    {L::Both, 240000, "", "3 - Raporlar", 243000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 240000, "3 - Raporlar", "Alış Raporları(Aylık)", 243100, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 240000, "3 - Raporlar › Alış Raporları(Aylık)", "TL", 243100, 0, W::Chart, "", "TFrmAnaMenu.AylikGrafik", "Kaynak=Alis;ParaBirimi=TL", "", "", 0},
    {L::Both, 240000, "3 - Raporlar › Alış Raporları(Aylık)", "USD", 243100, 0, W::Chart, "", "TFrmAnaMenu.AylikGrafik", "Kaynak=Alis;ParaBirimi=USD", "", "", 0},
    {L::Both, 240000, "3 - Raporlar › Alış Raporları(Aylık)", "EUR", 243100, 0, W::Chart, "", "TFrmAnaMenu.AylikGrafik", "Kaynak=Alis;ParaBirimi=EUR", "", "", 0},
    {L::Ana, 240000, "3 - Raporlar › Alış Raporları(Aylık)", "GBP", 0, 0, W::Chart, "", "TFrmAnaMenu.AylikGrafik", "Kaynak=Alis;ParaBirimi=GBP", "", "", 0},
    {L::Both, 240000, "", "4 - Sipariş", 245000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 240000, "4 - Sipariş", "1 - Teklif", 245300, 245300, W::A, "TFSatinAlmaSiparisTeklif", "", "", "", "", 0},
    {L::Ana, 240000, "4 - Sipariş", "2 - Durum (Teklif)", 245400, 245400, W::A, "TFOzelSatinAlmaTeklif", "", "", "", "", 0},
    {L::Both, 240000, "4 - Sipariş", "3 - Sipariş", 245100, 245100, W::A, "TFSatinAlmaSiparis", "", "", "", "", 0},
    {L::Both, 240000, "4 - Sipariş", "4 - Durum (Sipariş)", 245200, 245200, W::A, "TFOzelSatinAlmaSiparisEkrani", "", "", "", "", 0},
    {L::Both, 230000, "", "1 - Satış", 230100, 230100, W::A, "TFrmSatis", "", "", "", "", 0},
    {L::Both, 230000, "", "2 - İade", 230500, 230500, W::A, "TFrmSatisIadesi", "", "", "", "", 0},
    {L::Both, 230000, "", "3 - Raporlar", 230200, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 230000, "3 - Raporlar", "1 - Gün Sonu", 230270, 230270, W::A, "TFGunSonuSatis", "", "", "", "", 0},
    {L::Both, 230000, "3 - Raporlar", "2 - Satış Raporları (Grafik / Ay)", 230280, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 230000, "3 - Raporlar › 2 - Satış Raporları (Grafik / Ay)", "TL", 230280, 0, W::Chart, "", "TFrmAnaMenu.AylikGrafik", "Kaynak=Satis;ParaBirimi=TL", "", "", 0},
    {L::Both, 230000, "3 - Raporlar › 2 - Satış Raporları (Grafik / Ay)", "USD", 230280, 0, W::Chart, "", "TFrmAnaMenu.AylikGrafik", "Kaynak=Satis;ParaBirimi=USD", "", "", 0},
    {L::Both, 230000, "3 - Raporlar › 2 - Satış Raporları (Grafik / Ay)", "EUR", 230280, 0, W::Chart, "", "TFrmAnaMenu.AylikGrafik", "Kaynak=Satis;ParaBirimi=EUR", "", "", 0},
    {L::Ana, 230000, "3 - Raporlar › 2 - Satış Raporları (Grafik / Ay)", "GBP", 0, 0, W::Chart, "", "TFrmAnaMenu.AylikGrafik", "Kaynak=Satis;ParaBirimi=GBP", "", "", 0},
    {L::Both, 230000, "3 - Raporlar", "3 - Satış Raporları (Ekran / Ay)", 230290, 230290, W::A, "TFSatisRaporlariAylik", "", "", "", "", F::Modeless},
    {L::Ana, 230000, "3 - Raporlar", "4 - Satış Raporları (Grafik / Gün)", 230300, 0, W::B, "TFCizgi2", "", "", "", "", 0},
    {L::Both, 230000, "3 - Raporlar", "5 - Karlılık Mizanı", 230220, 0, W::B, "TFKarlilikMizan", "", "", "", "", 0},
    {L::Both, 230000, "", "4 - Özel Ekranlar", 230700, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 230000, "4 - Özel Ekranlar", "1 - Özel Satış Ekranı", 230710, 230710, W::A, "TFOzelSatisEkrani", "", "", "", "", 0},
    {L::Ana, 230000, "4 - Özel Ekranlar", "2 - Özel Satış Karlılık Ekranı", 230720, 230720, W::A, "TFOzelSatisKarlilikEkrani", "", "", "", "", F::HiddenAtDesign},
    {L::Ana1, 230000, "4 - Özel Ekranlar", "2 - Özel Satış Karlılık Ekranı", 230720, 230720, W::A, "TFOzelSatisKarlilikEkrani", "", "", "", "", 0},
    {L::Both, 230000, "4 - Özel Ekranlar", "3 - Özel Satış Ödeme Ekranı", 230730, 230730, W::A, "TFOzelSatisOdemeEkrani", "", "", "", "", 0},
    {L::Both, 230000, "4 - Özel Ekranlar", "4 - Özel Karlılık Ekranı", 230720, 230720, W::A, "TFOzelKarlilikEkrani", "", "", "", "", 0},
    {L::Both, 230000, "4 - Özel Ekranlar", "5 - Satış Sonuçları", 230740, 230740, W::A, "TFSatisSonuclari", "", "", "", "", F::Modeless},
    {L::Both, 230000, "4 - Özel Ekranlar", "6 - Satış Analiz 1 (Genel)", 230750, 230750, W::A, "TFSatisAnaliz", "", "", "", "", F::Modeless},
    {L::Both, 230000, "4 - Özel Ekranlar", "7 - Satış Analiz 2 (Haftalık)", 230760, 230760, W::A, "TFSatisAnaliz2", "", "", "", "", F::Modeless},
    {L::Both, 230000, "4 - Özel Ekranlar", "8 - Satış Analiz 3 (Model)", 230770, 230770, W::A, "TFSatisAnaliz3", "", "", "", "", F::Modeless},
    {L::Both, 230000, "4 - Özel Ekranlar", "9 - Satış Analiz 4 (Kategori)", 230780, 230780, W::A, "TFSatisAnaliz4", "", "", "", "", F::Modeless},
    {L::Both, 230000, "4 - Özel Ekranlar", "10 - Satış Analiz 5 (Cari)", 230790, 230790, W::A, "TFSatisAnaliz5", "", "", "", "", F::Modeless},
    {L::Both, 230000, "", "5 - Tanımlamalar", 230800, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 230000, "5 - Tanımlamalar", "1 - Müşteri Temsilcisi", 230810, 230810, W::A, "TFMusteriTemsilcisi", "", "", "", "", 0},
    {L::Both, 230000, "", "6 - Sipariş", 230600, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 230000, "6 - Sipariş", "1 - Teklif", 230650, 230650, W::A, "TFSatisSiparisTeklif", "", "", "", "", 0},
    {L::Ana, 230000, "6 - Sipariş", "2 - Durum(Teklif)", 230660, 230660, W::A, "TFOzelSatisTeklif", "", "", "", "", 0},
    {L::Both, 230000, "6 - Sipariş", "3 - Sipariş", 230610, 230610, W::A, "TFSatisSiparis", "", "", "", "", 0},
    {L::Both, 230000, "6 - Sipariş", "4 - Durum(Sipariş)", 230640, 230640, W::A, "TFOzelSatisSiparisEkrani", "", "", "", "", 0},
    {L::Ana, 230000, "", "7 - Pazar Yeri", 230300, 230300, W::A, "TFrmPazarYeri", "", "", "", "", 0},
    {L::Ana, 260000, "", "1 - Hızlı Satış", 264000, 261000, W::A, "TFHizliSatis", "", "", "", "", 0},
    {L::Ana, 260000, "", "2 - Hızlı İade", 267000, 267000, W::A, "TFHizliSatisIade", "", "", "", "", 0},
    {L::Ana1, 260000, "", "1 - Satış", 261000, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Ana1, 260000, "", "2 - Değişim", 262000, 262000, W::A, "TFPerakendeDegisim", "", "", "", "", 0},
    {L::Ana1, 260000, "", "3 - İade", 263000, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Both, 260000, "", "4 - Özel Ekranlar", 265000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 260000, "4 - Özel Ekranlar", "1 - Özel Perakende Ekranı", 265100, 265100, W::A, "TFOzelPerakendeEkrani", "", "", "", "", 0},
    {L::Both, 260000, "4 - Özel Ekranlar", "2 - Özel Perakende Karlılık Ekranı", 265300, 265300, W::A, "TFOzelPerakendeKarlilikEkrani", "", "", "", "", 0},
    {L::Both, 260000, "", "5 - Tanımlamalar", 266000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 260000, "5 - Tanımlamalar", "1 - Plasiyer", 268000, 268000, W::A, "TFPlasiyerTanim", "", "", "", "", 0},
    {L::Both, 260000, "5 - Tanımlamalar", "2 - Kasiyer", 269000, 269000, W::A, "TFKasiyerTanim", "", "", "", "Kasiyer Tanım Ekranına Yetkiniz Bulunmamaktadır.", 0},
    {L::Both, 260000, "5 - Tanımlamalar", "3 - Müşteriler", 267000, 0, W::Direct, "", "TDm.PerakendeMusterilerExcel", "", "", "", 0},
    {L::Both, 160000, "", "1 - Serbest", 161000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 160000, "1 - Serbest", "1 - Alış", 161100, 161100, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=MalGiris;Tip=AF;Dm.glbFaturaHareketTip=AF", "SERBEST FATURA (MALGIRIS)", "", 0},
    {L::Both, 160000, "1 - Serbest", "2 - Alış İade", 161300, 161300, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=AlisIade;Tip=AI;Dm.glbFaturaHareketTip=AI", "SERBEST FATURA (ALISIADESI)", "", 0},
    {L::Both, 160000, "1 - Serbest", "3 - Satış", 161200, 161200, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=Sevk;Tip=SF;Dm.glbFaturaHareketTip=SF", "SERBEST FATURA (SEVK)", "", 0},
    {L::Both, 160000, "1 - Serbest", "4 - Satış İade", 161400, 161400, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=SevkIade;Tip=SI;Dm.glbFaturaHareketTip=SI", "SERBEST FATURA (SEVKIADE)", "", 0},
    {L::Both, 160000, "1 - Serbest", "5 - Nakil", 161600, 161600, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=Nakil;Tip=NS;Dm.glbFaturaHareketTip=NS", "SERBEST FATURA (NAKIL)", "", 0},
    {L::Both, 160000, "1 - Serbest", "6 - Nakil İade", 161600, 161600, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=NakilIade;Tip=NI;Dm.glbFaturaHareketTip=NI", "SERBEST FATURA (NAKILIADE)", "", 0},
    {L::Both, 160000, "1 - Serbest", "7 - İstasyon", 161800, 161800, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=Istasyon;Tip=FSN;Dm.glbFaturaHareketTip=FSN", "SERBEST FATURA (ISTASYON)", "", 0},
    {L::Both, 160000, "1 - Serbest", "8 - Üretim", 161900, 161900, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=Uretim;Tip=USN;Dm.glbFaturaHareketTip=USN", "SERBEST FATURA (URETIM)", "", 0},
    {L::Both, 160000, "1 - Serbest", "9 - Fire", 161910, 161910, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=Fire;Tip=FRN;Dm.glbFaturaHareketTip=FRN", "SERBEST FATURA (FIRE)", "", 0},
    {L::Ana, 160000, "1 - Serbest", "10 - İrsaliye (Satış)", 161500, 161500, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=Sevk;Tip=IRS;Dm.glbFaturaHareketTip=SF;irs=1", "İRSALİYE (SEVK)", "", 0},
    {L::Ana, 160000, "1 - Serbest", "11 - İrsaliye (Satış İade)", 161510, 161510, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=SevkIade;Tip=IRS;Dm.glbFaturaHareketTip=SI;irs=1", "İRSALİYE (SEVK İADE)", "", 0},
    {L::Ana, 160000, "1 - Serbest", "12 - İrsaliye (Alış)", 161520, 161520, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=MalGiris;Tip=IRS;Dm.glbFaturaHareketTip=AF;irs=1", "İRSALİYE (ALIŞ)", "", 0},
    {L::Ana, 160000, "1 - Serbest", "13 - İrsaliye (Alış İade)", 161530, 161530, W::A, "TFrmSerbestFatura", "", "Fatura_Tip=AlisIade;Tip=IRS;Dm.glbFaturaHareketTip=AI;irs=1", "İRSALİYE (ALIŞ İADE)", "", 0},
    {L::Both, 160000, "", "2 - Stok", 162000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 160000, "2 - Stok", "1 - Alış", 162100, 162100, W::A, "TFrmSSSFatura", "", "Fatura_Tip=MalGiris;DefaultCariNo=;TipHesapNo=AlisHesapNo;Dm.glbFaturaHareketTip=AF", "STOK FATURA (MALGIRIS)", "", 0},
    {L::Both, 160000, "2 - Stok", "2 - Alış İade", 162300, 162300, W::A, "TFrmSSSFatura", "", "Fatura_Tip=AlisIade;DefaultCariNo=;TipHesapNo=AlisHesapNo;Dm.glbFaturaHareketTip=AI", "STOK FATURA (ALISIADE)", "", 0},
    {L::Both, 160000, "2 - Stok", "3 - Satış", 162200, 162200, W::A, "TFrmSSSFatura", "", "Fatura_Tip=Sevk;DefaultCariNo=;TipHesapNo=SatisHesapNo;Dm.glbFaturaHareketTip=SF", "STOK FATURA (SEVK)", "", 0},
    {L::Both, 160000, "2 - Stok", "4 - Satış İade", 162400, 162400, W::A, "TFrmSSSFatura", "", "Fatura_Tip=SevkIade;DefaultCariNo=;TipHesapNo=SatisHesapNo;Dm.glbFaturaHareketTip=SI", "STOK FATURA (SEVKIADE)", "", 0},
    {L::Both, 160000, "2 - Stok", "5 - Nakil", 162600, 162600, W::A, "TFrmSSSFatura", "", "Fatura_Tip=Nakil;DefaultCariNo=;TipHesapNo=SatisHesapNo;Dm.glbFaturaHareketTip=NS", "STOK FATURA (NAKIL)", "", 0},
    {L::Both, 160000, "2 - Stok", "6 - Nakil İade", 162600, 162600, W::A, "TFrmSSSFatura", "", "Fatura_Tip=NakilIade;DefaultCariNo=;TipHesapNo=SatisHesapNo;Dm.glbFaturaHareketTip=NI", "STOK FATURA (NAKILIADE)", "", 0},
    {L::Both, 160000, "2 - Stok", "7 - İstasyon", 162800, 162800, W::A, "TFrmSSSFatura", "", "Fatura_Tip=Istasyon;DefaultCariNo=;TipHesapNo=AlisHesapNo;Dm.glbFaturaHareketTip=FSN", "STOK FATURA (ISTASYON)", "", 0},
    {L::Both, 160000, "2 - Stok", "8 - Üretim", 162900, 162900, W::A, "TFrmSSSFatura", "", "Fatura_Tip=Uretim;DefaultCariNo=;TipHesapNo=AlisHesapNo;Dm.glbFaturaHareketTip=USN", "STOK FATURA (URETIM)", "", 0},
    {L::Both, 160000, "2 - Stok", "9 - Fire", 162910, 162910, W::A, "TFrmSSSFatura", "", "Fatura_Tip=Fire;DefaultCariNo=;TipHesapNo=AlisHesapNo;Dm.glbFaturaHareketTip=FRN", "STOK FATURA (FIRE)", "", 0},
    {L::Both, 160000, "", "3 - Raporlar", 166000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 160000, "3 - Raporlar", "1 - Fatura Listesi", 166100, 166100, W::A, "TFRFaturaListe", "", "", "", "", 0},
    {L::Both, 160000, "", "4 - Özel Ekranlar", 167000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 160000, "4 - Özel Ekranlar", "1 - Özel Fatura Ekranı", 167100, 167100, W::A, "TFOzelFaturaEkrani", "", "", "", "", 0},
    {L::Both, 160000, "4 - Özel Ekranlar", "2 - Özel Bekleyen Faturalar", 167200, 167200, W::A, "TFBekleyenFaturalar", "", "", "", "", 0},
    {L::Ana, 160000, "", "5 - Pazar Yeri Entegre", 168000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Ana, 160000, "5 - Pazar Yeri Entegre", "1 - Trendyol", 168100, 168100, W::A, "TFPazarYeriEntegre", "", "Tip=Trendyol", "", "", 0},
    {L::Ana, 160000, "5 - Pazar Yeri Entegre", "2 - Ticimax", 168200, 168200, W::A, "TFPazarYeriEntegre", "", "Tip=Ticimax", "", "", 0},
    {L::Ana, 160000, "5 - Pazar Yeri Entegre", "3 - Fatura Oluştur", 168300, 168300, W::A, "TFPazarYeriEntegre", "", "Tip=Fatura", "", "", 0},
    {L::Ana, 160000, "5 - Pazar Yeri Entegre", "4 - E-Fatura Aktar (Alış)", 168400, 168300, W::A, "TFPazarYeriEntegre", "", "Tip=E-Fatura", "", "", 0},
    {L::Both, 170000, "", "1 - Kartlar", 171000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "1 - Kartlar", "1 - Hesap Planı", 171100, 171100, W::A, "TFrmHesapPlani", "", "", "", "", 0},
    {L::Both, 170000, "1 - Kartlar", "2 - Banka / Şube Tanımlama", 171200, 171200, W::A, "TFrmBankaSubeTanimlama", "", "", "", "", 0},
    {L::Both, 170000, "1 - Kartlar", "3 - Kredi Kartı Cihazı", 171400, 171400, W::A, "TFrmKrediKartiCihazTanim", "", "", "", "", 0},
    {L::Both, 170000, "1 - Kartlar", "4 - Masraf Merkezi", 171500, 171500, W::A, "TFMasrafMerkezleri", "", "", "", "", 0},
    {L::Both, 170000, "", "2 - Hareketler", 172000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler", "1 - Kasa", 172100, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 1 - Kasa", "1 - Tahsil", 172110, 172110, W::A, "TFrmKasaTahsil", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 1 - Kasa", "2 - Tediye", 172120, 172120, W::A, "TFrmKasaTediye", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 1 - Kasa", "3 - Rapor", 172130, 172130, W::CTag, "TFKasaRapor", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler", "2 - Çek", 172200, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek", "1 - Giriş İşlemleri", 172210, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 1 - Giriş İşlemleri", "1 - Alım", 172211, 172211, W::A, "TFrmCekAlimi", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 1 - Giriş İşlemleri", "2 - Kesim", 172212, 172212, W::A, "TFCekKesim", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek", "2 - Portföy İşlemleri", 172220, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 2 - Portföy İşlemleri", "1 - Ciro", 172221, 172221, W::A, "TFrmCekCiro", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 2 - Portföy İşlemleri", "2 - Portföyler Arası Nakil", 172222, 172222, W::A, "TFrmPortfoyNakil", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 2 - Portföy İşlemleri", "3 - İade", 172223, 172223, W::A, "TFrmCekIade", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 2 - Portföy İşlemleri", "4 - Direk Kasaya", 172225, 172225, W::A, "TFrmCekKasaya", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 2 - Portföy İşlemleri", "5 - Bankaya Verme", 172224, 172224, W::A, "TFrmCekBankayaVerme", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek", "3 - Banka İşlemleri", 172230, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 3 - Banka İşlemleri", "1 - Tahsil", 172233, 172233, W::A, "TFrmCekBankaTahsil", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 3 - Banka İşlemleri", "2 - İade", 172231, 172231, W::A, "TFrmCekBankaIade", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 3 - Banka İşlemleri", "3 - Ödeme", 172234, 172234, W::A, "TFCekOdeme", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek", "4 - Cari İşlemleri", 172250, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 4 - Cari İşlemleri", "1 - Cariden İade", 172251, 172251, W::A, "TFrmCekCaridenIade", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek", "5 - Sihirbazlar", 172270, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 2 - Çek › 5 - Sihirbazlar", "1 - Kur Farkı Sihirbazı", 172271, 172271, W::A, "TFKurFarkiSihirbazi", "", "", "", "", 0},
    {L::Ana, 170000, "2 - Hareketler › 2 - Çek", "6 - Çek Karneleri", 172280, 172280, W::A, "TFCekKarneleri", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler", "3 - Senet", 172300, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet", "1 - Giriş İşlemleri", 172310, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 1 - Giriş İşlemleri", "1 - Alım", 172311, 172311, W::A, "TFrmSenetAlim", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 1 - Giriş İşlemleri", "2 - Kesim", 172312, 172312, W::A, "TFSenetKesim", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet", "2 - Portföy İşlemleri", 172320, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 2 - Portföy İşlemleri", "1 - Ciro", 172321, 172321, W::A, "TFrmSenetCiro", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 2 - Portföy İşlemleri", "2 - Portföyler Arası Nakil", 172322, 172322, W::A, "TFrmSenetPortfoyNakil", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 2 - Portföy İşlemleri", "3 - İade", 172323, 172323, W::A, "TFrmSenetIade", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 2 - Portföy İşlemleri", "4 - Direk Kasaya", 172325, 172325, W::A, "TFrmDirekKasaya", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 2 - Portföy İşlemleri", "5 - Bankaya Verme", 172324, 172324, W::A, "TFrmSenetBankayaVerme", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet", "3 - Banka İşlemleri", 172330, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 3 - Banka İşlemleri", "1 - Tahsil", 172332, 172332, W::A, "TFrmBankaTahsil", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 3 - Banka İşlemleri", "2 - İade", 172333, 172333, W::A, "TFrmSenetBankaIade", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 3 - Banka İşlemleri", "3 - Ödeme", 172334, 172334, W::A, "TFSenetOdeme", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet", "4 - Cari İşlemleri", 172350, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 3 - Senet › 4 - Cari İşlemleri", "1 - Cariden İade", 172351, 172351, W::A, "TFrmSenetCariIade", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler", "4 - Banka", 172400, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 4 - Banka", "1 - Havale - EFT (Tahsil)", 172410, 172410, W::A, "TFrmBankaEftTahsil", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 4 - Banka", "2 - Havale - EFT (Tediye)", 172420, 172420, W::A, "TFrmBankaTediye", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 4 - Banka", "3 - Rapor", 172430, 172430, W::CTag, "TFBankaRapor", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler", "5 - Kredi Kartı", 172500, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 5 - Kredi Kartı", "1 - Çekim", 172510, 172510, W::A, "TFrmKkCekim", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 5 - Kredi Kartı", "2 - Tahsil", 172520, 172520, W::A, "TFrmKkTahsil", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler › 5 - Kredi Kartı", "3 - Çözüm", 172530, 172530, W::A, "TFrmKkCozumle", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler", "6 - Serbest Fiş", 172800, 172800, W::A, "TFrmSerbestFis", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler", "7 - Serbest Fiş (Miktarlı)", 172802, 172802, W::A, "TFrmSerbestFisMiktarli", "", "", "", "", 0},
    {L::Both, 170000, "2 - Hareketler", "8 - Döviz Çevirimi", 172900, 172900, W::A, "TFDovizCevirim", "", "", "", "", 0},
    {L::Both, 170000, "", "3 - Raporlar", 174000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "3 - Raporlar", "1 - Çek", 174200, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "3 - Raporlar › 1 - Çek", "1 - Tarihçe", 174220, 174220, W::A, "TFCekTarihce", "", "", "", "", 0},
    {L::Both, 170000, "3 - Raporlar › 1 - Çek", "2 - Durum", 174230, 174230, W::A, "TFCekDurum", "", "", "", "", 0},
    {L::Both, 170000, "3 - Raporlar", "2 - Senet", 174300, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "3 - Raporlar › 2 - Senet", "1 - Tarihçe", 174320, 174320, W::A, "TFSenetTarihce", "", "", "", "", 0},
    {L::Both, 170000, "3 - Raporlar › 2 - Senet", "2 - Durum", 174330, 174330, W::A, "TFSenetDurum", "", "", "", "", 0},
    {L::Both, 170000, "3 - Raporlar", "3 - Fiş", 174400, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "3 - Raporlar › 3 - Fiş", "1 - Ekstre", 174420, 174420, W::A, "TFFisEkstre", "", "", "", "", 0},
    {L::Both, 170000, "3 - Raporlar › 3 - Fiş", "2 - Mizan", 174430, 174430, W::A, "TFFisMizan", "", "", "", "", 0},
    {L::Both, 170000, "", "4 - Özel Ekranlar", 175000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 170000, "4 - Özel Ekranlar", "1 - Özel Kasa Ekranı", 175200, 175200, W::A, "TFOzelKasaEkrani", "", "", "", "", 0},
    {L::Both, 170000, "4 - Özel Ekranlar", "2 - Özel Çek Ekranı", 175100, 175100, W::A, "TFOzelCekEkrani", "", "", "", "", 0},
    {L::Both, 170000, "4 - Özel Ekranlar", "3 - Özel Senet Ekranı", 175300, 175300, W::A, "TFOzelSenetEkrani", "", "", "", "", 0},
    {L::Ana, 170000, "4 - Özel Ekranlar", "4 - Özel Banka Ekranı", 175500, 175500, W::A, "TFOzelBankaEkrani", "", "", "", "", 0},
    {L::Both, 170000, "4 - Özel Ekranlar", "5 - Özel Mahsup Ekranı", 175600, 175600, W::A, "TFOzelMahsupEkrani", "", "", "", "", 0},
    {L::Ana1, 170000, "4 - Özel Ekranlar", "4 - Özel Banka Ekranı", 175500, 175500, W::A, "TFOzelBankaEkrani", "", "", "", "", 0},
    {L::Both, 170000, "4 - Özel Ekranlar", "6 - Özel Finans Analiz", 175700, 175700, W::A, "TFFinansAnaliz", "", "", "", "", 0},
    {L::Both, 170000, "4 - Özel Ekranlar", "7 - Özel Döviz Çevirim", 175800, 175800, W::A, "TFOzelDovizCevirim", "", "", "", "", 0},
    {L::Ana, 170000, "4 - Özel Ekranlar", "8 - Özel Fiş Ekranı", 175900, 175900, W::A, "TFOzelFisEkrani", "", "", "", "", 0},
    {L::Both, 180000, "", "1 - Kartlar", 181000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 180000, "1 - Kartlar", "1 - Müşteri", 181100, 181100, W::A, "TFrmYeniCari", "", "Dm.glbKebir=120", "CARIKART (MUSTERI)", "", 0},
    {L::Both, 180000, "1 - Kartlar", "2 - Satıcı", 181200, 181200, W::A, "TFrmYeniCari", "", "Dm.glbKebir=320", "CARIKART (SATICI)", "", 0},
    {L::Both, 180000, "", "3 - Raporlar", 182000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 180000, "3 - Raporlar", "1 - Cari Listesi", 182100, 182100, W::A, "TFCariKartlar", "", "", "", "", 0},
    {L::Both, 180000, "3 - Raporlar", "2 - Cari Ekstre", 182200, 182200, W::A, "TFCariEkstre", "", "", "", "", 0},
    {L::Both, 180000, "3 - Raporlar", "3 - Cari Ekstre (Detay)", 182300, 182300, W::A, "TFCariHareketDetay", "", "", "", "", 0},
    {L::Both, 180000, "3 - Raporlar", "4 - Cari Mizan", 182500, 182500, W::A, "TFCariMizan", "", "", "", "", 0},
    {L::Both, 180000, "3 - Raporlar", "5 - Cari Vade", 182700, 182700, W::A, "TFCariVade", "", "", "", "", 0},
    {L::Both, 180000, "", "4 - Özel Ekranlar", 184000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 180000, "4 - Özel Ekranlar", "1 - Özel Cari Ekranı", 184100, 184100, W::A, "TFOzelCariEkrani", "", "", "", "", 0},
    {L::Both, 180000, "4 - Özel Ekranlar", "2 - Özel Cari Bakiye", 184200, 184200, W::A, "TFCariBakiye", "", "", "", "", 0},
    {L::Both, 180000, "", "5 - Tanımlamalar", 183000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 180000, "5 - Tanımlamalar", "1 - Kart Tipi", 183400, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 180000, "5 - Tanımlamalar › 1 - Kart Tipi", "1 - Müşteri", 183410, 183410, W::A, "TFrmKartTipi", "", "Dm.glbKebir=120", "KART TIPI (MUSTERI)", "", 0},
    {L::Both, 180000, "5 - Tanımlamalar › 1 - Kart Tipi", "2 - Satıcı", 183420, 183420, W::A, "TFrmKartTipi", "", "Dm.glbKebir=320", "KART TIPI (SATICI)", "", 0},
    {L::Both, 180000, "5 - Tanımlamalar", "2 - Cari Excel Aktarım", 183500, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 180000, "5 - Tanımlamalar › 2 - Cari Excel Aktarım", "1 - Müşteri", 183510, 0, W::B, "TFCariExcelAktarim", "", "Dm.glbKebir=120", "", "", F::PresetsBeforeCreate},
    {L::Both, 180000, "5 - Tanımlamalar › 2 - Cari Excel Aktarım", "2 - Satıcı", 183520, 0, W::B, "TFCariExcelAktarim", "", "Dm.glbKebir=320", "", "", F::PresetsBeforeCreate},
    {L::Both, 180000, "", "6 - Crm", 185000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 180000, "6 - Crm", "1 - Mail Gönder", 185100, 0, W::B, "TFTopluMail", "", "", "", "", 0},
    {L::Both, 180000, "6 - Crm", "2 - Sms Gönder", 185200, 0, W::B, "TFTopluSms", "", "", "", "", 0},
    {L::Both, 140000, "", "1 - Perseonel", 141000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 140000, "1 - Perseonel", "1 - Tanım", 141100, 141100, W::A, "TFPersonelTanim", "", "", "", "", 0},
    {L::Both, 140000, "1 - Perseonel", "2 - Liste", 141200, 141200, W::A, "TFPersonelListe", "", "", "", "", 0},
    {L::Ana, 140000, "", "2 - Raporlar", 142000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Ana1, 140000, "", "2 - Raporlar", 142000, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Both, 140000, "", "3 - Tanımlar", 143000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Ana, 140000, "3 - Tanımlar", "1 - Şehir", 143100, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Ana, 140000, "3 - Tanımlar", "2 - İlçe", 143200, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Ana1, 140000, "3 - Tanımlar", "1 - Şehir", 143100, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Ana1, 140000, "3 - Tanımlar", "2 - İlçe", 143200, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Ana, 250000, "", "1 - Hesap Planı", 171100, 171100, W::A, "TFrmHesapPlani", "", "", "", "", 0},
    {L::Ana, 250000, "", "2 - Fiş Ekstre", 174420, 174420, W::A, "TFFisEkstre", "", "", "", "", 0},
    {L::Ana, 250000, "", "3 - Fiş Mizan", 174430, 174430, W::A, "TFFisMizan", "", "", "", "", 0},
    {L::Ana, 250000, "", "4 - Raporlar", 252000, 252000, W::A, "TFMuhasebeRaporlar", "", "", "", "", 0},
    {L::Ana1, 250000, "", "1 - Yevmiyelendir", 250100, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Ana1, 250000, "", "2 - Yevmiye Çöz", 250200, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Ana1, 250000, "", "3 - Raporlar", 250400, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Ana1, 250000, "3 - Raporlar", "1 - Yevmiye", 250410, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Ana1, 250000, "3 - Raporlar", "2 - Bilanço", 250420, 250420, W::A, "TFBilanco", "", "", "", "", 0},
    {L::Ana1, 250000, "3 - Raporlar", "3 - Gelir Tablosu", 250430, 250430, W::A, "TFGelirTablosu", "", "", "", "", 0},
    {L::Ana1, 250000, "", "4 - Muhasebe Entegrasyonu", 250300, 0, W::Nothing, "", "", "", "", "", 0},
    {L::Both, 190000, "", "1 - Özel İcmal Ekranı", 191000, 191000, W::A, "TFOzelIcmalEkrani", "", "", "", "", 0},
    {L::Both, 190000, "", "2 - Özel İcmal Hareket", 193000, 193000, W::A, "TFOzelIcmalHareket", "", "", "", "", 0},
    {L::Both, 190000, "", "3 - Model Analiz Ekranı", 192000, 192000, W::A, "TFModelAnalizEkrani", "", "", "MODEL ANALIZ EKRANI", "", F::Modeless},
    {L::Both, 190000, "", "4 - Model Analiz Ekranı (Satış)", 194000, 192000, W::A, "TFModelAnalizEkraniSatis", "", "", "MODEL ANALIZ EKRANI SATIS", "", F::Modeless},
    {L::Both, 190000, "", "5 - Cari Analiz Ekranı (Satış)", 195000, 192000, W::A, "TFCariAnalizEkraniSatis", "", "", "CARİ ANALİZ EKRANI SATIS", "", F::Modeless},
    {L::Ana1, 190000, "", "6 - İstatistikler", 196000, 196000, W::A, "TFIstatistikler", "", "", "", "", F::NoTag},
    {L::Ana1, 190000, "", "7 - İstek", 58, 58, W::A, "TFIstek", "", "", "", "", F::NoTag | F::Silent},
    {L::Ana1, 190000, "", "8 - Onay", 59, 59, W::A, "TFIstekOnay", "", "", "", "", F::NoTag | F::Silent},
    {L::Ana1, 190000, "", "9 - Ticket", 58, 0, W::B, "TFTicket", "", "", "", "", 0},
    {L::Both, 200000, "", "1 - Kişisel Ayarlar", 201000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Ana, 200000, "1 - Kişisel Ayarlar", "1 - Temalar", 201100, 0, W::O, "TFTemalar", "", "", "", "", 0},
    {L::Ana1, 200000, "1 - Kişisel Ayarlar", "1 - Temalar", 201100, 0, W::A, "TFTemalar", "", "", "", "", F::NoTag},
    {L::Both, 200000, "1 - Kişisel Ayarlar", "2 - Parola Değiştir", 201200, 0, W::B, "TFrmParoladegistir", "", "", "", "", 0},
    {L::Both, 200000, "1 - Kişisel Ayarlar", "3 - Tercihler", 201300, 201300, W::C, "TFKullaniciTercihleri", "", "", "", "", 0},
    {L::Both, 200000, "1 - Kişisel Ayarlar", "4 - Kullanıcı Bilgileri", 201400, 0, W::B, "TFKullaniciBilgileri", "", "", "", "", 0},
    {L::Both, 200000, "1 - Kişisel Ayarlar", "5 - Not", 201500, 201500, W::A, "TFNote", "", "", "", "", 0},
    {L::Both, 200000, "", "2 - Sistem Ayarları", 202000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 200000, "2 - Sistem Ayarları", "1 - Firma Bilgileri", 202100, 0, W::B, "TFrmFirmaBilgileri", "", "", "", "", 0},
    {L::Both, 200000, "2 - Sistem Ayarları", "2 - Kullanıcılar", 202200, 202200, W::A, "TFrmKullanicilar", "", "", "", "", 0},
    {L::Both, 200000, "2 - Sistem Ayarları", "3 - Tercihler", 202300, 202300, W::C, "TFSistemTercihleri", "", "", "", "", 0},
    {L::Both, 200000, "2 - Sistem Ayarları", "4 - Tercihler (Stok)", 202400, 202400, W::C, "TFSistemTercihleriStok", "", "", "", "", 0},
    {L::Both, 200000, "2 - Sistem Ayarları", "5 - Referans Güncelleme", 202500, 0, W::B, "TFReferansGuncelle", "", "", "", "", 0},
    {L::Both, 200000, "2 - Sistem Ayarları", "6 - Performans Ayarları (Model)", 202600, 0, W::B, "TFPerformansAyarlari", "", "", "", "", 0},
    {L::Ana, 200000, "2 - Sistem Ayarları", "7 - Monitör Ayarları", 202700, 0, W::B, "TFMonitorAyarlari", "", "", "", "", 0},
    {L::Both, 200000, "", "3 - Sistem Servisleri", 203000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 200000, "3 - Sistem Servisleri", "1 - Üretim", 203100, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 200000, "3 - Sistem Servisleri › 1 - Üretim", "1 - UE BM Güncelle", 203110, 0, W::B, "TFUeBmUpdate", "", "", "", "", 0},
    {L::Both, 200000, "3 - Sistem Servisleri › 1 - Üretim", "2 - UMG BM Güncelle", 203120, 0, W::B, "TFUretimBMUpdate", "", "", "", "", 0},
    {L::Both, 200000, "3 - Sistem Servisleri", "2 - Ön Muhasebe", 203200, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 200000, "3 - Sistem Servisleri › 2 - Ön Muhasebe", "1 - CariToFis", 203210, 0, W::B, "TFCariToFis", "", "", "", "", 0},
    {L::Both, 200000, "3 - Sistem Servisleri › 2 - Ön Muhasebe", "2 - FisToCari", 203220, 0, W::B, "TFFisToCari", "", "", "", "", 0},
    {L::Ana, 200000, "3 - Sistem Servisleri › 2 - Ön Muhasebe", "3 - Aylık Kontrol", 203270, 61, W::A, "TFAylikKontrol", "", "", "", "", F::PreviousMonth | F::Silent},
    {L::Both, 200000, "3 - Sistem Servisleri", "3 - Devir Düzeltmeleri", 203300, 202910, W::C, "TFDevirDuzeltmeleri", "", "", "", "", F::Silent},
    {L::Both, 200000, "3 - Sistem Servisleri", "4 - Aktarım", 203800, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 200000, "3 - Sistem Servisleri › 4 - Aktarım", "1 - Nebim Aktarım (Stok)", 203810, 0, W::B, "TFNebimAktarimStok", "", "", "", "", 0},
    {L::Both, 200000, "3 - Sistem Servisleri › 4 - Aktarım", "2 - Nebim Aktarım (Transfer)", 203820, 0, W::B, "TFNebimAktarimGiris", "", "", "", "", 0},
    {L::Ana, 200000, "3 - Sistem Servisleri › 4 - Aktarım", "3 - Dil Aktarım", 203820, 0, W::B, "TFDilAktarim", "", "", "", "", 0},
    {L::Both, 200000, "3 - Sistem Servisleri", "5 - Yönetim", 203600, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 200000, "3 - Sistem Servisleri › 5 - Yönetim", "1 - Kullanıcı İşlemleri", 203610, 203610, W::A, "TFKullaniciIslemleri", "", "", "", "", 0},
    {L::Both, 200000, "", "4 - Firma / Dönem", 204000, 0, W::SubMenu, "", "", "", "", "", 0},
    {L::Both, 200000, "4 - Firma / Dönem", "1 - Firma / Dönem Açma", 204100, 204100, W::A, "TFFirmaDonem", "", "", "", "", 0},
    {L::Both, 200000, "4 - Firma / Dönem", "3 - Güncelleme", 204300, 204300, W::A, "TFGuncelleme", "", "", "", "", F::NoTag},
    {L::Both, 200000, "", "5 - Backup", 205000, 0, W::Direct, "", "TDm.VeritabaniYedekle", "", "", "", 0},
    {L::Both, 200000, "", "6 - Ajanda", 206000, 201500, W::A, "TFAjanda", "", "", "", "", 0},
    {L::Both, 220000, "", "1 - Hesap Makinesi", 221000, 0, W::Program, "", "HesapMakinesi", "", "", "", 0},
    {L::Both, 220000, "", "2 - Kullanım Klavuzu", 222000, 0, W::Program, "", "Kilavuz", "", "", "", 0},
};

// Captions the second layout gives to rows both layouts show; a renamed sub-menu renames the
// path of the rows below it as well. group, below, caption, caption in the second layout
struct Rename {
    // Keeps equal captions apart: "3 - Raporlar" is a sub-menu in several groups, and a rename is
    // meant for just one of them.
    int group;
    // Written in the default layout's words even if the sub-menu is itself renamed. The entry for
    // "2 - Cari Excel Aktarım" says "5 - Tanımlamalar" here, although the second layout shows that
    // sub-menu as "2 - Tanımlar".
    const char* below;
    // Compared byte by byte with the caption in kRows, so a different space or bracket means no
    // match and the default caption stays.
    const char* caption;
    // The pointer itself ends up in the second layout's entries, so it has to be a literal or
    // something else that lives as long as the program.
    const char* second;
};
// Many of these renames close gaps in the numbering. In "4 - Sipariş" of group 240000 the default
// layout counts Teklif, Durum (Teklif), Sipariş, Durum (Sipariş) from 1 to 4; the second has no "2
// - Durum (Teklif)", so the last two become "2 - Sipariş" and "3 - Durum". The list is used for
// rows marked Both only, and an entry that matches no row simply has no effect.
const Rename kRenames1[] = {
    {130000, "2 - Hareketler", "4 - İstasyon (Fiyatlı)", "4 - İstasyon Fiyatlı"},
    {130000, "2 - Hareketler", "5 - Fire", "5 - İstasyon Fire"},
    {130000, "2 - Hareketler", "6 - Fire (Fiyatlı)", "6 - İstasyon Fire Fiyatlı"},
    {130000, "2 - Hareketler", "7 - Defolu Mal Giriş", "7 - Defolu Giriş"},
    {150000, "3 - Raporlar", "1 - Model (Stok) Liste", "1 - Model(Stok) Liste"},
    {150000, "3 - Raporlar", "4 - Ekstre (Fiyatlı)", "4 - Ekstre(Fiyatlı)"},
    {150000, "3 - Raporlar", "5 - Mizan (Fiyatli)", "5 - Mizan(Fiyatli)"},
    {240000, "3 - Raporlar", "Alış Raporları(Aylık)", "1 - Alış Raporları (Aylık)"},
    {240000, "4 - Sipariş", "3 - Sipariş", "2 - Sipariş"},
    {240000, "4 - Sipariş", "4 - Durum (Sipariş)", "3 - Durum"},
    {230000, "3 - Raporlar", "5 - Karlılık Mizanı", "4 - Karlılık Mizanı"},
    {230000, "4 - Özel Ekranlar", "4 - Özel Karlılık Ekranı", "4 - Özel Karlılık Ekranı 2"},
    {230000, "6 - Sipariş", "3 - Sipariş", "2 - Sipariş"},
    {230000, "6 - Sipariş", "4 - Durum(Sipariş)", "3 - Durum"},
    {180000, "", "5 - Tanımlamalar", "2 - Tanımlar"},
    {180000, "5 - Tanımlamalar", "2 - Cari Excel Aktarım", "2 - Cari Excel Aktarim"},
    {180000, "", "6 - Crm", "5 - Crm"},
    {190000, "", "4 - Model Analiz Ekranı (Satış)", "4 - Model Analiz Ekranı Satış"},
    {190000, "", "5 - Cari Analiz Ekranı (Satış)", "5 - Cari Analiz Ekranı Satış"},
    {200000, "", "4 - Firma / Dönem", "Firma / Dönem"},
};

// Sub-menus the second layout shows earlier among their siblings, with the rows below them:
// group, below, caption (as the default layout has them) and the sibling they come before.
struct Move {
    // The move stays within this group; movedRows1 is called for one group at a time and skips the
    // moves of the others.
    int group;
    // Shared by the moved sub-menu and by the sibling in before; "" stands for the level directly
    // under the group.
    const char* below;
    // Names the sub-menu by its default caption, because moves are applied before the renames.
    const char* caption;
    // Has to be a sibling outside the moved block. If no such row is in the layout, the block goes
    // to the end of the group.
    const char* before;
};
// In the default layout group 180000 runs Kartlar, Raporlar, Özel Ekranlar, Tanımlamalar, Crm,
// with no number 2. After this move and the renames the second layout reads "1 - Kartlar", "2 -
// Tanımlar", "3 - Raporlar", "4 - Özel Ekranlar", "5 - Crm". The move and the renames belong
// together: either one alone would leave the numbers out of order.
const Move kMoves1[] = {
    {180000, "", "5 - Tanımlamalar", "3 - Raporlar"},
};

// The rows of one group in the second layout's order.
std::vector<const Row*> movedRows1(std::vector<const Row*> rows, int group)
{
    const QString sep = QString::fromUtf8(kMenuPathSeparator);
    // Moves run in table order, each on the result of the one before, so a later move may rely on
    // an earlier one.
    for (const Move& m : kMoves1) {
        if (m.group != group)
            continue;
        const QString below = QString::fromUtf8(m.below);
        // The path that rows directly below the moved sub-menu carry in their below field. At the
        // top level it is the caption alone, "5 - Tanımlamalar", without a separator in front,
        // which is why the empty case is handled apart.
        const QString inner = (below.isEmpty() ? QString() : below + sep) + QString::fromUtf8(m.caption);
        // Splitting into two lists keeps the relative order within both. For "5 - Tanımlamalar" of
        // group 180000 the block gets 7 of the group's 22 rows: the sub-menu, its two inner
        // sub-menus and the two rows under each of those.
        std::vector<const Row*> block, rest;
        for (const Row* r : rows) {
            const QString rb = QString::fromUtf8(r->below);
            // The sub-menu's own row is known by place and caption together, since the same
            // caption may occur at another level. Its descendants are known by their path: either
            // exactly inner, or inner followed by a separator. Without that separator in the
            // prefix test, the rows of a sibling whose caption merely begins with the same text
            // would be carried along.
            const bool own = rb == below && qstrcmp(r->caption, m.caption) == 0;
            (own || rb == inner || rb.startsWith(inner + sep) ? block : rest).push_back(r);
        }
        // Searched in rest after the split, so the position is valid for the insert and cannot
        // fall inside the block.
        auto at = std::find_if(rest.begin(), rest.end(), [&](const Row* r) {
            return QString::fromUtf8(r->below) == below && qstrcmp(r->caption, m.before) == 0;
        });
        // In the example the sibling "3 - Raporlar" is at index 3 of rest, after "1 - Kartlar" and
        // its two rows, so the 7 moved rows take places 3 to 9. If the search found nothing, at is
        // the end and the block is appended; an empty block changes nothing.
        rest.insert(at, block.begin(), block.end());
        // The rearranged list becomes the input of the next move; block and rest start empty again
        // on each round.
        rows = std::move(rest);
    }
    return rows;
}

// Returns either a literal from kRenames1 or the very pointer passed in. A caller that passes a
// temporary text may use the result only while that text lives, which matters for the two calls in
// build.
const char* renamed1(int group, const QString& below, const char* caption)
{
    // The first match wins, so a second entry for the same group, place and caption would never be
    // reached.
    for (const Rename& r : kRenames1)
        if (r.group == group && below == QString::fromUtf8(r.below) && qstrcmp(caption, r.caption) == 0)
            return r.second;
    // No match is the normal case: most shared rows bear the same caption in both layouts.
    return caption;
}

// Holds one finished layout. Captions, screens and the other texts are literals from the tables;
// the paths are put together at run time and need an owner, so entries and paths have to be kept
// together.
struct Layout {
    std::vector<MenuEntry> entries;
    // A deque leaves the elements it already holds in place when another is added at the end, so
    // growth does not disturb the paths that earlier entries refer to.
    std::deque<QByteArray> paths;   // the entries point into these
};

// Goes through the groups first and picks the rows of each, so the order of the groups comes from
// the group table and not from kRows. There the blocks run 180000, 140000, 250000; the second
// layout lists Muhasebe before Cari and PPTS, and its entries come out as 250000, 180000, 140000.
// Within a group the order of kRows holds, except for the moves.
Layout build(MenuLayout which)
{
    // One bit, tested against the layouts of a row: for the second layout the mask is 2, so a row
    // with Both (3) or Ana1 (2) stays and one with Ana (1) drops out.
    const unsigned mask = which == MenuLayout::Default ? L::Ana : L::Ana1;
    const QString sep = QString::fromUtf8(kMenuPathSeparator);
    Layout out;
    for (const MenuGroup& g : menuGroupsOf(which)) {
        // Pointers into the constant table, so that sorting the rows into another order copies no
        // rows and changes nothing the other layout sees.
        std::vector<const Row*> rows;
        for (const Row& r : kRows)
            if (r.group == g.item && (r.layouts & mask))
                rows.push_back(&r);
        // Must come before the renaming below, because kMoves1 and the below fields compared with
        // it speak the default layout's captions.
        if (mask == L::Ana1)
            rows = movedRows1(std::move(rows), g.item);
        for (const Row* row : rows) {
            const Row& r = *row;
            // Stays the table's literal unless a rename replaces it by another literal; either can
            // be stored in the entry without a copy.
            const char* caption = r.caption;
            // The first piece comes from the group table of the layout being built: the same row
            // starts with "1 - Üretim" in the default layout and with "1- Üretim" in the second.
            QStringList path{QString::fromUtf8(g.caption)};
            // Empty parts are skipped for rows directly under a group: splitting "" would
            // otherwise give one empty piece, and the path would end in a separator that no lookup
            // expects.
            const QStringList below = QString::fromUtf8(r.below).split(sep, Qt::SkipEmptyParts);
            // A row for the second layout alone is taken as written, so its below has to use the
            // names that layout shows, not the default ones.
            if (mask == L::Ana1 && r.layouts == L::Both) {
                // Every level of the path is renamed by itself, looked up with the default
                // captions above it. For "1 - Müşteri" below "5 - Tanımlamalar › 1 - Kart Tipi"
                // the first step asks for "5 - Tanımlamalar" under "" and gets "2 - Tanımlar"; the
                // second asks for "1 - Kart Tipi" under "5 - Tanımlamalar" and finds nothing. The
                // path becomes "10 - Cari › 2 - Tanımlar › 1 - Kart Tipi". The temporary bytes
                // passed to renamed1 last until path has its own copy of the text.
                for (qsizetype i = 0; i < below.size(); ++i)
                    path << QString::fromUtf8(renamed1(r.group, below.mid(0, i).join(sep), below.at(i).toUtf8().constData()));
                // Looked up with the unchanged below, not with the renamed path. Here the literal
                // r.caption is passed, since the returned pointer is kept in the entry and a
                // temporary would be gone by then.
                caption = renamed1(r.group, below.join(sep), r.caption);
            } else {
                // Taken over unchanged: in the default layout the table already has the right
                // words, and a row for the second layout alone brings its own.
                path << below;
            }
            // The text goes into paths first and the entry then points at the stored copy; a
            // pointer to the joined temporary would dangle after this statement.
            out.paths.push_back(path.join(sep).toUtf8());
            // Filled by position, so the order here has to follow the fields of MenuEntry. The
            // group number is not passed on; an entry shows its group only through the first piece
            // of its path.
            out.entries.push_back({out.paths.back().constData(), caption, r.item, r.check, r.way, r.screen, r.command,
                                   r.presets, r.formCaption, r.refusal, r.flags});
        }
    }
    // Returning the layout leaves the bytes of the paths where they are, so the pointers in the
    // entries remain good in the caller's object.
    return out;
}

} // namespace

// The spans look at constant arrays, so callers may keep them. The captions are the ones the paths
// of the same layout begin with; mixing the groups of one layout with the entries of the other
// would break that match.
std::span<const MenuGroup> menuGroupsOf(MenuLayout which)
{
    // Only Default is tested, so any other value gets the second layout; build and menuEntriesOf
    // divide the values the same way.
    if (which == MenuLayout::Default)
        return kGroups;
    return kGroups1;
}

// The returned span refers to a list that is never changed after it is built. An index is
// therefore a lasting name for an entry during the run, which the catalogue relies on when it
// stores indexes in its rows, but it means something only together with the layout it came from.
std::span<const MenuEntry> menuEntriesOf(MenuLayout which)
{
    // Whichever layout is asked for first, both are built on that call. Local statics are
    // initialised once even if several threads arrive together.
    static const Layout ana = build(MenuLayout::Default);
    static const Layout ana1 = build(MenuLayout::Second);
    // Both sides are lists of the same type that outlive the call, so the choice yields a
    // reference and the span views the static itself, not a copy that would be gone on return.
    return which == MenuLayout::Default ? ana.entries : ana1.entries;
}

// Path and caption must match exactly, with case, number and spaces. The caption "3 - Raporlar "
// under "1 - Üretim" is found only with its final space, so callers should pass the texts of an
// entry and not a trimmed or displayed form.
int findMenuEntryIn(std::span<const MenuEntry> all, const QString& path, const QString& caption)
{
    // Walks in menu order and stops at the first match. Each step converts the stored text from
    // UTF-8, which is fine for a single lookup but adds up if it is called for many entries in a
    // loop.
    for (size_t i = 0; i < all.size(); ++i)
        if (path == QString::fromUtf8(all[i].path) && caption == QString::fromUtf8(all[i].caption))
            return static_cast<int>(i);
    // -1 is not a usable index; a caller has to test for it before reaching into the span.
    return -1;
}

// The catalogue numbers its top rows from this list, so the default layout is the one that decides
// the ids in the database.
std::span<const MenuGroup> menuGroups()
{
    return menuGroupsOf(MenuLayout::Default);
}

// Indexes kept in catalogue rows and returned by firstMenuEntryOf refer to this span; used on the
// second layout's entries they would pick other rows.
std::span<const MenuEntry> menuEntries()
{
    return menuEntriesOf(MenuLayout::Default);
}

// The path has to be in the default layout's words: "9 - Cari › 5 - Tanımlamalar" with "1 - Kart
// Tipi" is found, while the second layout's "10 - Cari › 2 - Tanımlar" gives -1. For that layout
// call findMenuEntryIn with its entries.
int findMenuEntry(const QString& path, const QString& caption)
{
    return findMenuEntryIn(menuEntries(), path, caption);
}

// Tells sub-menus that have no rows from those that do, going by paths because an entry has no
// list of children. In the default layout "1 - Şehir" and "2 - İlçe" under PPTS are such cases.
// The comparison runs over the default layout, so the entry should come from there as well.
bool isEmptySubMenu(const MenuEntry& e)
{
    // An entry that is no sub-menu is never reported as empty, not even one whose way is Nothing.
    if (!e.isSubMenu())
        return false;
    // Built the same way build joins a path, so it equals the path of the direct children: "10 -
    // PPTS › 3 - Tanımlar" with "1 - Şehir" gives "10 - PPTS › 3 - Tanımlar › 1 - Şehir".
    const QString inner =
        QString::fromUtf8(e.path) + QString::fromUtf8(kMenuPathSeparator) + QString::fromUtf8(e.caption);
    // One direct child is enough to end the search; only a sub-menu without children makes the
    // loop run through the whole list.
    for (const MenuEntry& other : menuEntries())
        if (QString::fromUtf8(other.path) == inner)
            return false;
    return true;
}

// Gives a caption that can stand alone, outside the menu. The number stays in front; a caller that
// wants the bare name, as shortcutCatalogue does, cuts it afterwards.
QString menuEntryCaption(const MenuEntry& e)
{
    // Trimmed for display, so "3 - Raporlar " loses its final space. The result is for showing and
    // cannot be used as a key for findMenuEntry. The test that follows takes " - " anywhere in the
    // text as the sign of a numbered caption.
    const QString caption = QString::fromUtf8(e.caption).trimmed();
    // "USD" alone says little: the sub-menu above it names the report
    if (caption.contains(QLatin1String(" - ")))
        return caption;
    // The last piece of the path is the nearest sub-menu, or the group for a row directly under
    // it. For "TL" below "4 - Satın Alma › 3 - Raporlar › Alış Raporları(Aylık)" it is "Alış
    // Raporları(Aylık)".
    const QString parent = QString::fromUtf8(e.path).split(QString::fromUtf8(kMenuPathSeparator)).last().trimmed();
    // Gives "Alış Raporları(Aylık) › TL" for that entry. In the second layout the sub-menu renamed
    // to "Firma / Dönem" has no number either and becomes "13 - Sistem › Firma / Dönem".
    return parent + QString::fromUtf8(kMenuPathSeparator) + caption;
}

// Picks the message for an entry the user has no right to. An entry's own text replaces the common
// one completely; in the table only "2 - Kasiyer" (269000) brings one.
QString menuRefusalText(const MenuEntry& e)
{
    const QString own = QString::fromUtf8(e.refusal);
    return own.isEmpty() ? kYetkinizYoktur : own;
}

// Takes the packed presets of an entry apart, in the order they are written.
// "Fatura_Tip=Sevk;Tip=IRS;Dm.glbFaturaHareketTip=SF;irs=1" gives four presets; the third is named
// glbFaturaHareketTip, has the value SF and is marked for the session, the other three keep their
// names as written. The values remain text, and nothing here checks that a name exists on the
// form.
QList<MenuPreset> menuPresets(const MenuEntry& e)
{
    QList<MenuPreset> out;
    const QString all = QString::fromUtf8(e.presets);
    // Skipping empty parts means an entry without presets gives an empty list, and a stray
    // semicolon does no harm. A semicolon always separates, so a value cannot contain one.
    for (const QString& part : all.split(u';', Qt::SkipEmptyParts)) {
        // The first equals sign divides name and value; further ones stay in the value, so "a=b=c"
        // gives the name a and the value b=c.
        const qsizetype eq = part.indexOf(u'=');
        // Covers both a part without an equals sign (-1) and one that begins with it (0). Such a
        // part is dropped without a message, so a typing error in the table shows only as a preset
        // that is missing.
        if (eq <= 0)
            continue;
        MenuPreset p;
        p.name = part.left(eq);
        // Nothing after the equals sign gives an empty value, yet the preset is still listed; that
        // differs from leaving the name out. Spaces are not trimmed on either side, so the table
        // has to be written without them.
        p.value = part.mid(eq + 1);
        // The prefix is compared with case and marks a preset meant for the session and not for
        // the form. In "Dm.glbKebir=120" it is cut off, leaving the name glbKebir with the mark
        // set.
        if (p.name.startsWith(QLatin1String("Dm."))) {
            p.onSession = true;
            // The 3 is the length of "Dm." and has to change with the prefix tested above.
            p.name = p.name.mid(3);
        }
        // A name given twice is listed twice, in order; which one counts is up to whoever applies
        // the list.
        out << p;
    }
    return out;
}

} // namespace talvo
