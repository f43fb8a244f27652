/*
 * Holds the shell's menu list to a text table kept in this test, and checks rules that span
 * several entries. The first test walks the table and menuEntries() side by side by index, with
 * wayOf and numberOf turning table cells into the values an entry should carry, so both must keep
 * the same order. The second test needs no table: it grows a set of known menu levels while it
 * walks the entries, so parents must come before their children. The third looks up one entry and
 * checks its presets in sequence. A menu change therefore usually touches the table row, the entry
 * at the same position and the fixed totals together.
 */
#include "shell/MenuEntries.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// The menu as the menu tables give it, row by row: group | level (">" per level, "*" for a
// sub-menu) | caption | item | check | screen | way ("-" for an empty cell).
const char* const kRows = R"(
1 - Üretim|*|1 - Kartlar|131000|-|-|-
1 - Üretim|>|1 - Fasoncu|131100|131100|TFrmFasoncu|A
1 - Üretim|*|2 - Hareketler|132000|-|-|-
1 - Üretim|>|1 - Kesim Formu|132800|132800|TFKesim|A
1 - Üretim|>|2 - Üretim Emri|132200|132200|TFrmUretimEmri|A
1 - Üretim|>|3 - İstasyon|132300|132300|TFrmIstasyon|A
1 - Üretim|>|4 - İstasyon (Fiyatlı)|132500|132500|TFrmIstasyonFiyatli|A
1 - Üretim|>|5 - Fire|132400|132400|TFrmIstasyonFire|A
1 - Üretim|>|6 - Fire (Fiyatlı)|132100|132100|TFrmIstasyonFireFiyatli|A
1 - Üretim|>|7 - Defolu Mal Giriş|132700|132700|TFrmDefoluGiris|A
1 - Üretim|*|3 - Raporlar |134000|-|-|-
1 - Üretim|>|1 - Ekstre|134100|134100|TFrmUretimEkstre|A
1 - Üretim|>|2 - Mizan|134200|134200|TFrmUretimMizan|A
1 - Üretim|>|3 - Fasoncu Maliyet|134300|134300|TFrmFasoncuMaliyet|A
1 - Üretim|>|4 - Gerçekleşen Üretim|134400|-|TFGerceklesenUretim|B
1 - Üretim|>|5 - İstasyon Takip|134500|134500|TFIstasyonTakip|A
1 - Üretim|>|6 - Oto Sarf Kesim|134600|134600|TFOtoSarfKesim|C + Tag
1 - Üretim|>|7 - Günlük Faaliyet|134700|-|TFGunlukBakim|B
1 - Üretim|*|4 - Özel Ekranlar|136000|-|-|-
1 - Üretim|>|1 - Üretim Özel|136100|136100|TFUretimOzel|A
1 - Üretim|>|2 - Üretim Takip|136200|136200|TFUretimTakip|A
1 - Üretim|>|3 - Üretim Kesim|136300|136300|TFUretimKesim|A
1 - Üretim|>|4 - Üretim Fire / Defo|136600|136600|TFUretimFire|A
1 - Üretim|>|5 - Üretim Düzeltme|136500|136500|TFUretimDuzeltme|A
1 - Üretim|>|6 - Üretim Kapatma|136700|136600|TFUretimKapatma|C + Tag
1 - Üretim|>|7 - Fason Onay|136800|136700|TFFasonOnay|A
1 - Üretim|*|5 - Tanımlamalar|133000|-|-|-
1 - Üretim|>|1 - Görevler|133100|-|TFGorevTanim|B
2 - Meta|*|1 - Kartlar|151000|-|-|-
2 - Meta|>|1 - Depo Kart|151200|151200|TFrmDepoKart|A
2 - Meta|>|2 - Mağaza Kart|151800|151800|TFMagazaKart|A
2 - Meta|>|3 - Sarf Merkezi|151300|151300|TFrmSarfMerkeziTanimlama|A
2 - Meta|>|4 - Model Kart|151400|151400|TFModelKart|A
2 - Meta|>|5 - Stok Kart|151500|151500|TFStokKart|A
2 - Meta|*|2 - Hareketler|152000|-|-|-
2 - Meta|>|1 - Üretimden Mal Giriş|152200|152200|TFrmUretimdenMalGiris|A
2 - Meta|>|2 - Alış (Fiyatsız)|152300|152300|TFrmMalGiris|A
2 - Meta|>|3 - Alış İade (Fiyatsız)|152800|152800|TFrmAlisIadesi|A
2 - Meta|>|4 - Satış (Fiyatsız)|152400|152400|TFrmsevk|A
2 - Meta|>|5 - Satış İade (Fiyatsız)|152900|152900|TFrmSevkIadesi|A
2 - Meta|>|6 - Nakil|152500|152500|TFrmNakil|A
2 - Meta|>|7 - Nakil (Fiyatlı)|152920|152920|TFNakilFiyatli|A
2 - Meta|>|8 - Sarf|152700|152700|TFrmSarf|A
2 - Meta|*>|9 - Sayım|152600|-|-|-
2 - Meta|>>|1 - Sayım Fişi|152610|152610|TFrmSayimFisi|A
2 - Meta|>>|2 - Sayım Eksiği|152630|152630|TFrmSayimEksigi|A
2 - Meta|>>|3 - Sayım Fazlası|152620|152620|TFrmSayimFazlasi|A
2 - Meta|*|3 - Raporlar|154000|-|-|-
2 - Meta|>|1 - Model (Stok) Liste|154500|154500|TFModelStokListe|A
2 - Meta|>|2 - Ekstre|154100|154100|TFrmStokEkstre|A
2 - Meta|>|3 - Mizan|154200|154200|TFStokMizanYeni|A
2 - Meta|>|4 - Ekstre (Fiyatlı)|154810|154810|TFStokEkstreFiyatli|A
2 - Meta|>|5 - Mizan (Fiyatli)|154820|154820|TFStokMizanYeni|A
2 - Meta|>|6 - Kritik Stok|154400|-|TFKritikStokRaporlari|B
2 - Meta|>|7 - Ürün Takip|154600|154600|TFUrunTakip|A
2 - Meta|>|8 - Envanter|154700|154700|TFEnvanter|A
2 - Meta|*|4 - Özel Ekranlar|155000|-|-|-
2 - Meta|>|1 - Model Analiz Ekranı|155200|192000|TFModelAnalizEkrani|A
2 - Meta|>|2 - Stok Değer Ekranı|155300|155300|TFOzelStokDegerEkrani|A
2 - Meta|>|3 - Raf Ömrü Ekranı|155500|155500|TFRafOmruEkrani|A
2 - Meta|>|4 - Nakil Onay|155600|155600|TFNakilOnay|A
2 - Meta|>|5 - Model / Stok Aktar|155700|-|TFModelStokAktar|B
2 - Meta|>|6 - Toplu Barkod / Yıkama|155800|-|TFTopluBarkod|B
2 - Meta|*|5 - Tanımlamalar|153000|-|-|-
2 - Meta|>|1 - Nitelikler|153100|153100|TFrmNitelikTanimlamaYeni|A
2 - Meta|>|2 - Kritik Stok|153100|-|TFKritikStok|B
2 - Meta|>|3 - Model / Stok Düzeltmeleri|153100|-|TFModelStokDuzeltmeleri|B
2 - Meta|>|4 - Hesap Tanımlamaları|153100|-|TFHesapDuzeltmeleri|B
2 - Meta|>|5 - Model Fiyatlandırma|153100|-|TFModelFiyatlandirma|B
2 - Meta|>|6 - Asorti Barkod Kalıpları|153100|-|TFAsortiBarkodKaliplari|B
2 - Meta|>|7 - Standart Renkler|153100|-|TFStandartRenkler|B
2 - Meta|>|8 - Yıkama Talimatı|153600|153600|TFYTKalipKart|C + Tag
2 - Meta|>|9 - Model / Stok Aktarım|153700|153700|TFModelStokAktarim|C + Tag
2 - Meta|*|6 - Numune|210000|-|-|-
2 - Meta|>|1 - Numune Kart|211100|-|-|none
2 - Meta|*>|2 - Tanımlamalar|210000|-|-|-
2 - Meta|>>|1 - Maliyet|210000|-|-|none
2 - Meta|>>|2 - İstasyon|210000|-|-|none
2 - Meta|*|7 - Kalite Kontrol|213000|-|-|-
2 - Meta|>|1 - Stok Hareketleri|213100|-|TFKaliteKontrolOnay|B
2 - Meta|>|2 - Üretim Hareketleri|213200|-|TFKaliteKontrolOnay|B
2 - Meta|>|3 - Kalıplar|213300|-|TFKaliteKalip|B
3 - Fiyat/Kur||1 - Kurlar|173100|173100|TFrmKurlar|C silent
3 - Fiyat/Kur||2 - Genel Fiyat Listesi|230410|230410|TFrmGenelFiyatListesi|A
3 - Fiyat/Kur||3 - Genel Fiyat Listesi (Model Bazlı)|230420|230420|TFGenelFiyatListesi_ModelBazli|A
3 - Fiyat/Kur||4 - Genel Fiyat Listesi (Stok Bazlı)|230430|230430|TFGenelFiyatListesi_StokBazli|A
3 - Fiyat/Kur|*|5 - Raporlar|230200|-|-|-
3 - Fiyat/Kur|>|1 - Fiyat Listesi|230250|230250|TFFiyatListe|A
3 - Fiyat/Kur|>|2 - Özel Ekran|230250|230250|TFFiyatListeOzelEkran|A
4 - Satın Alma||1 - Alış|241000|241000|TFrmSatinAlma|A
4 - Satın Alma||2 - İade|242000|242000|TFrmSatinAlmaIade|A
4 - Satın Alma|*|3 - Raporlar|243000|-|-|-
4 - Satın Alma|*>|Alış Raporları(Aylık)|243100|-|-|-
4 - Satın Alma|>>|TL|243100|-|-|-
4 - Satın Alma|>>|USD|243100|-|-|-
4 - Satın Alma|>>|EUR|243100|-|-|-
4 - Satın Alma|>>|GBP|-|-|-|-
4 - Satın Alma|*|4 - Sipariş|245000|-|-|-
4 - Satın Alma|>|1 - Teklif|245300|245300|TFSatinAlmaSiparisTeklif|A
4 - Satın Alma|>|2 - Durum (Teklif)|245400|245400|TFOzelSatinAlmaTeklif|A
4 - Satın Alma|>|3 - Sipariş|245100|245100|TFSatinAlmaSiparis|A
4 - Satın Alma|>|4 - Durum (Sipariş)|245200|245200|TFOzelSatinAlmaSiparisEkrani|A
5 - Satış||1 - Satış|230100|230100|TFrmSatis|A
5 - Satış||2 - İade|230500|230500|TFrmSatisIadesi|A
5 - Satış|*|3 - Raporlar|230200|-|-|-
5 - Satış|>|1 - Gün Sonu|230270|230270|TFGunSonuSatis|A
5 - Satış|*>|2 - Satış Raporları (Grafik / Ay)|230280|-|-|-
5 - Satış|>>|TL|230280|-|-|-
5 - Satış|>>|USD|230280|-|-|-
5 - Satış|>>|EUR|230280|-|-|-
5 - Satış|>>|GBP|-|-|-|-
5 - Satış|>|3 - Satış Raporları (Ekran / Ay)|230290|230290|TFSatisRaporlariAylik|A
5 - Satış|>|4 - Satış Raporları (Grafik / Gün)|230300|-|TFCizgi2|B
5 - Satış|>|5 - Karlılık Mizanı|230220|-|TFKarlilikMizan|B
5 - Satış|*|4 - Özel Ekranlar|230700|-|-|-
5 - Satış|>|1 - Özel Satış Ekranı|230710|230710|TFOzelSatisEkrani|A
5 - Satış|>|2 - Özel Satış Karlılık Ekranı|230720|230720|TFOzelSatisKarlilikEkrani|A
5 - Satış|>|3 - Özel Satış Ödeme Ekranı|230730|230730|TFOzelSatisOdemeEkrani|A
5 - Satış|>|4 - Özel Karlılık Ekranı|230720|230720|TFOzelKarlilikEkrani|A
5 - Satış|>|5 - Satış Sonuçları|230740|230740|TFSatisSonuclari|A
5 - Satış|>|6 - Satış Analiz 1 (Genel)|230750|230750|TFSatisAnaliz|A
5 - Satış|>|7 - Satış Analiz 2 (Haftalık)|230760|230760|TFSatisAnaliz2|A
5 - Satış|>|8 - Satış Analiz 3 (Model)|230770|230770|TFSatisAnaliz3|A
5 - Satış|>|9 - Satış Analiz 4 (Kategori)|230780|230780|TFSatisAnaliz4|A
5 - Satış|>|10 - Satış Analiz 5 (Cari)|230790|230790|TFSatisAnaliz5|A
5 - Satış|*|5 - Tanımlamalar|230800|-|-|-
5 - Satış|>|1 - Müşteri Temsilcisi|230810|230810|TFMusteriTemsilcisi|A
5 - Satış|*|6 - Sipariş|230600|-|-|-
5 - Satış|>|1 - Teklif|230650|230650|TFSatisSiparisTeklif|A
5 - Satış|>|2 - Durum(Teklif)|230660|230660|TFOzelSatisTeklif|A
5 - Satış|>|3 - Sipariş|230610|230610|TFSatisSiparis|A
5 - Satış|>|4 - Durum(Sipariş)|230640|230640|TFOzelSatisSiparisEkrani|A
5 - Satış||7 - Pazar Yeri|230300|230300|TFrmPazarYeri|A
6 - Perakende||1 - Hızlı Satış|264000|261000|TFHizliSatis|A
6 - Perakende||2 - Hızlı İade|267000|267000|TFHizliSatisIade|A
6 - Perakende|*|4 - Özel Ekranlar|265000|-|-|-
6 - Perakende|>|1 - Özel Perakende Ekranı|265100|265100|TFOzelPerakendeEkrani|A
6 - Perakende|>|2 - Özel Perakende Karlılık Ekranı|265300|265300|TFOzelPerakendeKarlilikEkrani|A
6 - Perakende|*|5 - Tanımlamalar|266000|-|-|-
6 - Perakende|>|1 - Plasiyer|268000|268000|TFPlasiyerTanim|A
6 - Perakende|>|2 - Kasiyer|269000|269000|TFKasiyerTanim|A
6 - Perakende|>|3 - Müşteriler|267000|-|-|direct
7 - Fatura|*|1 - Serbest|161000|-|-|-
7 - Fatura|>|1 - Alış|161100|161100|TFrmSerbestFatura|A
7 - Fatura|>|2 - Alış İade|161300|161300|TFrmSerbestFatura|A
7 - Fatura|>|3 - Satış|161200|161200|TFrmSerbestFatura|A
7 - Fatura|>|4 - Satış İade|161400|161400|TFrmSerbestFatura|A
7 - Fatura|>|5 - Nakil|161600|161600|TFrmSerbestFatura|A
7 - Fatura|>|6 - Nakil İade|161600|161600|TFrmSerbestFatura|A
7 - Fatura|>|7 - İstasyon|161800|161800|TFrmSerbestFatura|A
7 - Fatura|>|8 - Üretim|161900|161900|TFrmSerbestFatura|A
7 - Fatura|>|9 - Fire|161910|161910|TFrmSerbestFatura|A
7 - Fatura|>|10 - İrsaliye (Satış)|161500|161500|TFrmSerbestFatura|A
7 - Fatura|>|11 - İrsaliye (Satış İade)|161510|161510|TFrmSerbestFatura|A
7 - Fatura|>|12 - İrsaliye (Alış)|161520|161520|TFrmSerbestFatura|A
7 - Fatura|>|13 - İrsaliye (Alış İade)|161530|161530|TFrmSerbestFatura|A
7 - Fatura|*|2 - Stok|162000|-|-|-
7 - Fatura|>|1 - Alış|162100|162100|TFrmSSSFatura|A
7 - Fatura|>|2 - Alış İade|162300|162300|TFrmSSSFatura|A
7 - Fatura|>|3 - Satış|162200|162200|TFrmSSSFatura|A
7 - Fatura|>|4 - Satış İade|162400|162400|TFrmSSSFatura|A
7 - Fatura|>|5 - Nakil|162600|162600|TFrmSSSFatura|A
7 - Fatura|>|6 - Nakil İade|162600|162600|TFrmSSSFatura|A
7 - Fatura|>|7 - İstasyon|162800|162800|TFrmSSSFatura|A
7 - Fatura|>|8 - Üretim|162900|162900|TFrmSSSFatura|A
7 - Fatura|>|9 - Fire|162910|162910|TFrmSSSFatura|A
7 - Fatura|*|3 - Raporlar|166000|-|-|-
7 - Fatura|>|1 - Fatura Listesi|166100|166100|TFRFaturaListe|A
7 - Fatura|*|4 - Özel Ekranlar|167000|-|-|-
7 - Fatura|>|1 - Özel Fatura Ekranı|167100|167100|TFOzelFaturaEkrani|A
7 - Fatura|>|2 - Özel Bekleyen Faturalar|167200|167200|TFBekleyenFaturalar|A
7 - Fatura|*|5 - Pazar Yeri Entegre|168000|-|-|-
7 - Fatura|>|1 - Trendyol|168100|168100|TFPazarYeriEntegre|A
7 - Fatura|>|2 - Ticimax|168200|168200|TFPazarYeriEntegre|A
7 - Fatura|>|3 - Fatura Oluştur|168300|168300|TFPazarYeriEntegre|A
7 - Fatura|>|4 - E-Fatura Aktar (Alış)|168400|168300|TFPazarYeriEntegre|A
8 - Finans|*|1 - Kartlar|171000|-|-|-
8 - Finans|>|1 - Hesap Planı|171100|171100|TFrmHesapPlani|A
8 - Finans|>|2 - Banka / Şube Tanımlama|171200|171200|TFrmBankaSubeTanimlama|A
8 - Finans|>|3 - Kredi Kartı Cihazı|171400|171400|TFrmKrediKartiCihazTanim|A
8 - Finans|>|4 - Masraf Merkezi|171500|171500|TFMasrafMerkezleri|A
8 - Finans|*|2 - Hareketler|172000|-|-|-
8 - Finans|*>|1 - Kasa|172100|-|-|-
8 - Finans|>>|1 - Tahsil|172110|172110|TFrmKasaTahsil|A
8 - Finans|>>|2 - Tediye|172120|172120|TFrmKasaTediye|A
8 - Finans|>>|3 - Rapor|172130|172130|TFKasaRapor|C + Tag
8 - Finans|*>|2 - Çek|172200|-|-|-
8 - Finans|*>>|1 - Giriş İşlemleri|172210|-|-|-
8 - Finans|>>>|1 - Alım|172211|172211|TFrmCekAlimi|A
8 - Finans|>>>|2 - Kesim|172212|172212|TFCekKesim|A
8 - Finans|*>>|2 - Portföy İşlemleri|172220|-|-|-
8 - Finans|>>>|1 - Ciro|172221|172221|TFrmCekCiro|A
8 - Finans|>>>|2 - Portföyler Arası Nakil|172222|172222|TFrmPortfoyNakil|A
8 - Finans|>>>|3 - İade|172223|172223|TFrmCekIade|A
8 - Finans|>>>|4 - Direk Kasaya|172225|172225|TFrmCekKasaya|A
8 - Finans|>>>|5 - Bankaya Verme|172224|172224|TFrmCekBankayaVerme|A
8 - Finans|*>>|3 - Banka İşlemleri|172230|-|-|-
8 - Finans|>>>|1 - Tahsil|172233|172233|TFrmCekBankaTahsil|A
8 - Finans|>>>|2 - İade|172231|172231|TFrmCekBankaIade|A
8 - Finans|>>>|3 - Ödeme|172234|172234|TFCekOdeme|A
8 - Finans|*>>|4 - Cari İşlemleri|172250|-|-|-
8 - Finans|>>>|1 - Cariden İade|172251|172251|TFrmCekCaridenIade|A
8 - Finans|*>>|5 - Sihirbazlar|172270|-|-|-
8 - Finans|>>>|1 - Kur Farkı Sihirbazı|172271|172271|TFKurFarkiSihirbazi|A
8 - Finans|>>|6 - Çek Karneleri|172280|172280|TFCekKarneleri|A
8 - Finans|*>|3 - Senet|172300|-|-|-
8 - Finans|*>>|1 - Giriş İşlemleri|172310|-|-|-
8 - Finans|>>>|1 - Alım|172311|172311|TFrmSenetAlim|A
8 - Finans|>>>|2 - Kesim|172312|172312|TFSenetKesim|A
8 - Finans|*>>|2 - Portföy İşlemleri|172320|-|-|-
8 - Finans|>>>|1 - Ciro|172321|172321|TFrmSenetCiro|A
8 - Finans|>>>|2 - Portföyler Arası Nakil|172322|172322|TFrmSenetPortfoyNakil|A
8 - Finans|>>>|3 - İade|172323|172323|TFrmSenetIade|A
8 - Finans|>>>|4 - Direk Kasaya|172325|172325|TFrmDirekKasaya|A
8 - Finans|>>>|5 - Bankaya Verme|172324|172324|TFrmSenetBankayaVerme|A
8 - Finans|*>>|3 - Banka İşlemleri|172330|-|-|-
8 - Finans|>>>|1 - Tahsil|172332|172332|TFrmBankaTahsil|A
8 - Finans|>>>|2 - İade|172333|172333|TFrmSenetBankaIade|A
8 - Finans|>>>|3 - Ödeme|172334|172334|TFSenetOdeme|A
8 - Finans|*>>|4 - Cari İşlemleri|172350|-|-|-
8 - Finans|>>>|1 - Cariden İade|172351|172351|TFrmSenetCariIade|A
8 - Finans|*>|4 - Banka|172400|-|-|-
8 - Finans|>>|1 - Havale - EFT (Tahsil)|172410|172410|TFrmBankaEftTahsil|A
8 - Finans|>>|2 - Havale - EFT (Tediye)|172420|172420|TFrmBankaTediye|A
8 - Finans|>>|3 - Rapor|172430|172430|TFBankaRapor|C + Tag
8 - Finans|*>|5 - Kredi Kartı|172500|-|-|-
8 - Finans|>>|1 - Çekim|172510|172510|TFrmKkCekim|A
8 - Finans|>>|2 - Tahsil|172520|172520|TFrmKkTahsil|A
8 - Finans|>>|3 - Çözüm|172530|172530|TFrmKkCozumle|A
8 - Finans|>|6 - Serbest Fiş|172800|172800|TFrmSerbestFis|A
8 - Finans|>|7 - Serbest Fiş (Miktarlı)|172802|172802|TFrmSerbestFisMiktarli|A
8 - Finans|>|8 - Döviz Çevirimi|172900|172900|TFDovizCevirim|A
8 - Finans|*|3 - Raporlar|174000|-|-|-
8 - Finans|*>|1 - Çek|174200|-|-|-
8 - Finans|>>|1 - Tarihçe|174220|174220|TFCekTarihce|A
8 - Finans|>>|2 - Durum|174230|174230|TFCekDurum|A
8 - Finans|*>|2 - Senet|174300|-|-|-
8 - Finans|>>|1 - Tarihçe|174320|174320|TFSenetTarihce|A
8 - Finans|>>|2 - Durum|174330|174330|TFSenetDurum|A
8 - Finans|*>|3 - Fiş|174400|-|-|-
8 - Finans|>>|1 - Ekstre|174420|174420|TFFisEkstre|A
8 - Finans|>>|2 - Mizan|174430|174430|TFFisMizan|A
8 - Finans|*|4 - Özel Ekranlar|175000|-|-|-
8 - Finans|>|1 - Özel Kasa Ekranı|175200|175200|TFOzelKasaEkrani|A
8 - Finans|>|2 - Özel Çek Ekranı|175100|175100|TFOzelCekEkrani|A
8 - Finans|>|3 - Özel Senet Ekranı|175300|175300|TFOzelSenetEkrani|A
8 - Finans|>|4 - Özel Banka Ekranı|175500|175500|TFOzelBankaEkrani|A
8 - Finans|>|5 - Özel Mahsup Ekranı|175600|175600|TFOzelMahsupEkrani|A
8 - Finans|>|6 - Özel Finans Analiz|175700|175700|TFFinansAnaliz|A
8 - Finans|>|7 - Özel Döviz Çevirim|175800|175800|TFOzelDovizCevirim|A
8 - Finans|>|8 - Özel Fiş Ekranı|175900|175900|TFOzelFisEkrani|A
9 - Cari|*|1 - Kartlar|181000|-|-|-
9 - Cari|>|1 - Müşteri|181100|181100|TFrmYeniCari|A
9 - Cari|>|2 - Satıcı|181200|181200|TFrmYeniCari|A
9 - Cari|*|3 - Raporlar|182000|-|-|-
9 - Cari|>|1 - Cari Listesi|182100|182100|TFCariKartlar|A
9 - Cari|>|2 - Cari Ekstre|182200|182200|TFCariEkstre|A
9 - Cari|>|3 - Cari Ekstre (Detay)|182300|182300|TFCariHareketDetay|A
9 - Cari|>|4 - Cari Mizan|182500|182500|TFCariMizan|A
9 - Cari|>|5 - Cari Vade|182700|182700|TFCariVade|A
9 - Cari|*|4 - Özel Ekranlar|184000|-|-|-
9 - Cari|>|1 - Özel Cari Ekranı|184100|184100|TFOzelCariEkrani|A
9 - Cari|>|2 - Özel Cari Bakiye|184200|184200|TFCariBakiye|A
9 - Cari|*|5 - Tanımlamalar|183000|-|-|-
9 - Cari|*>|1 - Kart Tipi|183400|-|-|-
9 - Cari|>>|1 - Müşteri|183410|183410|TFrmKartTipi|A
9 - Cari|>>|2 - Satıcı|183420|183420|TFrmKartTipi|A
9 - Cari|*>|2 - Cari Excel Aktarım|183500|-|-|-
9 - Cari|>>|1 - Müşteri|183510|-|TFCariExcelAktarim|B
9 - Cari|>>|2 - Satıcı|183520|-|TFCariExcelAktarim|B
9 - Cari|*|6 - Crm|185000|-|-|-
9 - Cari|>|1 - Mail Gönder|185100|-|TFTopluMail|B
9 - Cari|>|2 - Sms Gönder|185200|-|TFTopluSms|B
10 - PPTS|*|1 - Perseonel|141000|-|-|-
10 - PPTS|>|1 - Tanım|141100|141100|TFPersonelTanim|A
10 - PPTS|>|2 - Liste|141200|141200|TFPersonelListe|A
10 - PPTS|*|2 - Raporlar|142000|-|-|-
10 - PPTS|*|3 - Tanımlar|143000|-|-|-
10 - PPTS|*>|1 - Şehir|143100|-|-|-
10 - PPTS|*>|2 - İlçe|143200|-|-|-
11 - Muhasebe||1 - Hesap Planı|171100|171100|TFrmHesapPlani|A
11 - Muhasebe||2 - Fiş Ekstre|174420|174420|TFFisEkstre|A
11 - Muhasebe||3 - Fiş Mizan|174430|174430|TFFisMizan|A
11 - Muhasebe||4 - Raporlar|252000|252000|TFMuhasebeRaporlar|A
12 - Yönetim||1 - Özel İcmal Ekranı|191000|191000|TFOzelIcmalEkrani|A
12 - Yönetim||2 - Özel İcmal Hareket|193000|193000|TFOzelIcmalHareket|A
12 - Yönetim||3 - Model Analiz Ekranı|192000|192000|TFModelAnalizEkrani|A
12 - Yönetim||4 - Model Analiz Ekranı (Satış)|194000|192000|TFModelAnalizEkraniSatis|A
12 - Yönetim||5 - Cari Analiz Ekranı (Satış)|195000|192000|TFCariAnalizEkraniSatis|A
13 - Sistem|*|1 - Kişisel Ayarlar|201000|-|-|-
13 - Sistem|>|1 - Temalar|201100|-|TFTemalar|O
13 - Sistem|>|2 - Parola Değiştir|201200|-|TFrmParoladegistir|B
13 - Sistem|>|3 - Tercihler|201300|201300|TFKullaniciTercihleri|C
13 - Sistem|>|4 - Kullanıcı Bilgileri|201400|-|TFKullaniciBilgileri|B
13 - Sistem|>|5 - Not|201500|201500|TFNote|A
13 - Sistem|*|2 - Sistem Ayarları|202000|-|-|-
13 - Sistem|>|1 - Firma Bilgileri|202100|-|TFrmFirmaBilgileri|B
13 - Sistem|>|2 - Kullanıcılar|202200|202200|TFrmKullanicilar|A
13 - Sistem|>|3 - Tercihler|202300|202300|TFSistemTercihleri|C
13 - Sistem|>|4 - Tercihler (Stok)|202400|202400|TFSistemTercihleriStok|C
13 - Sistem|>|5 - Referans Güncelleme|202500|-|TFReferansGuncelle|B
13 - Sistem|>|6 - Performans Ayarları (Model)|202600|-|TFPerformansAyarlari|B
13 - Sistem|>|7 - Monitör Ayarları|202700|-|TFMonitorAyarlari|B
13 - Sistem|*|3 - Sistem Servisleri|203000|-|-|-
13 - Sistem|*>|1 - Üretim|203100|-|-|-
13 - Sistem|>>|1 - UE BM Güncelle|203110|-|TFUeBmUpdate|B
13 - Sistem|>>|2 - UMG BM Güncelle|203120|-|TFUretimBMUpdate|B
13 - Sistem|*>|2 - Ön Muhasebe|203200|-|-|-
13 - Sistem|>>|1 - CariToFis|203210|-|TFCariToFis|B
13 - Sistem|>>|2 - FisToCari|203220|-|TFFisToCari|B
13 - Sistem|>>|3 - Aylık Kontrol|203270|61|TFAylikKontrol|A silent
13 - Sistem|>|3 - Devir Düzeltmeleri|203300|202910|TFDevirDuzeltmeleri|C silent
13 - Sistem|*>|4 - Aktarım|203800|-|-|-
13 - Sistem|>>|1 - Nebim Aktarım (Stok)|203810|-|TFNebimAktarimStok|B
13 - Sistem|>>|2 - Nebim Aktarım (Transfer)|203820|-|TFNebimAktarimGiris|B
13 - Sistem|>>|3 - Dil Aktarım|203820|-|TFDilAktarim|B
13 - Sistem|*>|5 - Yönetim|203600|-|-|-
13 - Sistem|>>|1 - Kullanıcı İşlemleri|203610|203610|TFKullaniciIslemleri|A
13 - Sistem|*|4 - Firma / Dönem|204000|-|-|-
13 - Sistem|>|1 - Firma / Dönem Açma|204100|204100|TFFirmaDonem|A
13 - Sistem|>|3 - Güncelleme|204300|204300|TFGuncelleme|A, no Tag
13 - Sistem||5 - Backup|205000|-|-|direct
13 - Sistem||6 - Ajanda|206000|201500|TFAjanda|A
14 - Yardım||1 - Hesap Makinesi|221000|-|-|program
14 - Yardım||2 - Kullanım Klavuzu|222000|-|-|program
)";

// What one cell of the way column decodes to. The way and its flags are kept apart because "A" and
// "A silent" share MenuWay::A and differ only in the flag, while "C + Tag" is a way of its own,
// CTag, with no flag.
struct Expected {
    MenuWay way;
    unsigned flags;   // only the flags the way column itself carries
};

// Decodes the last cell of a row. The level column is needed too, through subMenu, because the "-"
// cell alone has two meanings; for every other cell subMenu is ignored.
Expected wayOf(const QString& cell, bool subMenu)
{
    using W = MenuWay;
    namespace F = MenuFlag;
    // Handled before the lookup since "-" is not a key of the table below. With a "*" level, as in
    // "2 - Satış Raporları (Grafik / Ay)", it means a sub-menu; without one, as in the TL, USD,
    // EUR and GBP rows under it, it means a chart entry.
    if (cell == QLatin1String("-"))
        return {subMenu ? W::SubMenu : W::Chart, 0};
    // Built once, on the first call. Keys are matched as whole strings, so case, spaces and the
    // comma in "A, no Tag" count, and a new spelling in the table needs a new key here.
    static const QHash<QString, Expected> ways{
        {QStringLiteral("A"), {W::A, 0}},
        {QStringLiteral("A silent"), {W::A, F::Silent}},
        {QStringLiteral("A, no Tag"), {W::A, F::NoTag}},
        {QStringLiteral("B"), {W::B, 0}},
        {QStringLiteral("C"), {W::C, 0}},
        {QStringLiteral("C silent"), {W::C, F::Silent}},
        {QStringLiteral("C + Tag"), {W::CTag, 0}},
        {QStringLiteral("O"), {W::O, 0}},
        {QStringLiteral("direct"), {W::Direct, 0}},
        {QStringLiteral("program"), {W::Program, 0}},
        {QStringLiteral("none"), {W::Nothing, 0}},
    };
    // A function that returns a value cannot use ASSERT_*, so an unknown cell is recorded as a
    // failure here and the function still goes on to return something.
    EXPECT_TRUE(ways.contains(cell)) << cell.toStdString();
    // For an unknown cell this gives a value-initialized Expected, all zero, so the comparisons in
    // the caller may fail as well; the message with the cell's text is the one to read first.
    return ways.value(cell);
}

// Reads the item and check columns, where "-" stands for 0, the value an entry carries when it has
// no number. Cells must be plain decimal digits or "-", because toInt gives 0 for text it cannot
// parse.
int numberOf(const QString& cell)
{
    // Both columns use this: a GBP row has "-" for item and check and expects 0 and 0, while the
    // TL row beside it expects its item number and 0.
    return cell == QLatin1String("-") ? 0 : cell.toInt();
}

} // namespace

// Compares field by field and by position. Position has to be the key because item numbers repeat:
// "5 - Nakil" and "6 - Nakil İade" under "1 - Serbest" both carry 161600, and several rows under
// "2 - Meta" carry 153100.
TEST(MenuEntries, EveryRowMatchesTheMenuTables)
{
    // The raw string begins and ends with a line break, so a plain split would give 327 parts, the
    // first and last of them empty. Skipping empty parts leaves the 325 rows and keeps row i
    // aligned with entry i.
    const QStringList rows = QString::fromUtf8(kRows).split(u'\n', Qt::SkipEmptyParts);
    const auto entries = menuEntries();
    // Both sizes are asserted, not just expected, because the loop indexes entries with a row
    // number: if the list were shorter, entries[size_t(i)] would read past its end. Adding or
    // removing a menu entry means changing both numbers.
    ASSERT_EQ(rows.size(), 325);
    ASSERT_EQ(entries.size(), size_t(325));
    const QString sep = QString::fromUtf8(kMenuPathSeparator);
    for (int i = 0; i < rows.size(); ++i) {
        // Empty parts are kept here, unlike in the split into rows: an entry directly under its
        // group has an empty level cell, as in "3 - Fiyat/Kur||1 - Kurlar|...", and dropping it
        // would leave six cells and shift the rest to the left. Cells are not trimmed either, so
        // the trailing space in "3 - Raporlar " under "1 - Üretim" is part of the expected
        // caption.
        const QStringList c = rows[i].split(u'|');
        // Guards the fixed indexes c[0] to c[6]. A caption can't contain "|", since that would add
        // a cell and end the test at this row.
        ASSERT_EQ(c.size(), 7) << rows[i].toStdString();
        const MenuEntry& e = entries[size_t(i)];
        // The path names the levels above the entry, group first, and leaves out the entry's own
        // caption. For "5 - Nakil" under "2 - Stok" it splits into "7 - Fatura" and "2 - Stok".
        const QStringList path = QString::fromUtf8(e.path).split(sep);
        // The star comes first whatever the depth, so "*", "*>" and "*>>" all mark sub-menus.
        const bool subMenu = c[1].startsWith(u'*');
        // The whole row is attached to each failure, because captions such as "1 - Tahsil" occur
        // in several places and would not identify the entry by themselves.
        const std::string where = rows[i].toStdString();
        // Only the group name is compared here; the names of the levels in between are covered by
        // SubMenusAndGroupsHoldEveryEntry, which looks up the full path.
        EXPECT_EQ(path.first(), c[0]) << where;
        // Each ">" is one level below the group, and the star does not count. A ">>>" row such as
        // "1 - Ciro" has three, so its path must have four parts: group, "2 - Hareketler", "2 -
        // Çek" and "2 - Portföy İşlemleri". An empty level cell gives zero, so the path is the
        // group alone.
        EXPECT_EQ(path.size() - 1, c[1].count(u'>')) << where;
        EXPECT_EQ(QString::fromUtf8(e.caption), c[2]) << where;
        EXPECT_EQ(e.item, numberOf(c[3])) << where;
        // Compared separately from the item because the two can differ: "7 - Fason Onay" is item
        // 136800 but checks 136700, and "3 - Aylık Kontrol" is item 203270 but checks 61.
        EXPECT_EQ(e.check, numberOf(c[4])) << where;
        // QString compares null and empty as equal, so a "-" cell matches an entry whose screen is
        // an empty string.
        EXPECT_EQ(QString::fromUtf8(e.screen), c[5] == QLatin1String("-") ? QString() : c[5]) << where;
        const Expected w = wayOf(c[6], subMenu);
        EXPECT_EQ(e.way, w.way) << where;
        // Limits the comparison to the two flags that a way cell can express. An entry may carry
        // other flags without failing, since the table has no column for them.
        const unsigned wayFlags = MenuFlag::Silent | MenuFlag::NoTag;
        // Works in both directions: a flag named in the cell must be set, and a Silent or NoTag
        // bit that the cell does not name must be clear. For "A silent" the masked value must be
        // exactly Silent.
        EXPECT_EQ(e.flags & wayFlags, w.flags) << where;
    }
}

// Checks the tree the flat list describes: each path must name a level already seen, and right
// numbers must agree with the way an entry opens.
TEST(MenuEntries, SubMenusAndGroupsHoldEveryEntry)
{
    const auto entries = menuEntries();
    int subMenus = 0;
    QSet<QString> levels;
    // Seeds the set with the group captions, which are the complete paths of entries directly
    // under a group. Deeper levels are added only as the loop below reaches them.
    for (const MenuGroup& g : menuGroups())
        levels << QString::fromUtf8(g.caption);
    // Counts the groups themselves and not the set, where two groups with the same caption would
    // merge into one.
    EXPECT_EQ(menuGroups().size(), size_t(14));
    const QString sep = QString::fromUtf8(kMenuPathSeparator);
    for (const MenuEntry& e : entries) {
        // every entry hangs under a group or a sub-menu listed before it
        EXPECT_TRUE(levels.contains(QString::fromUtf8(e.path))) << e.path << " / " << e.caption;
        // Registered after the entry's own path was checked, so a sub-menu must itself hang under
        // a known level. For "1 - Alım" under "8 - Finans", the levels "2 - Hareketler", "2 - Çek"
        // and "1 - Giriş İşlemleri" must each have been added in turn.
        if (e.isSubMenu()) {
            ++subMenus;
            // Must be put together exactly as the children spell their path, with the same
            // separator and the caption unchanged. Children of "3 - Raporlar " under "1 - Üretim"
            // thus need the trailing space in their path.
            levels << QString::fromUtf8(e.path) + sep + QString::fromUtf8(e.caption);
        }
        // a right is only checked by the ways that check one
        const bool checks = e.way == MenuWay::A || e.way == MenuWay::C || e.way == MenuWay::CTag;
        // Tests equality of two booleans, so it catches both a missing number and a surplus one:
        // "1 - Ekstre" with way A needs its 134100, while "4 - Gerçekleşen Üretim" with way B must
        // have 0. Silent and NoTag play no part, as they leave the way itself unchanged.
        EXPECT_EQ(checks, e.check != 0) << e.path << " / " << e.caption;
        // data-module presets are the two values the screens read from the session
        for (const MenuPreset& p : menuPresets(e)) {
            // Presets that do not go to the session may have any name. A screen that needs a
            // further session value requires its name to be added to this condition.
            if (p.onSession) {
                EXPECT_TRUE(p.name == QLatin1String("glbFaturaHareketTip") || p.name == QLatin1String("glbKebir"))
                    << p.name.toStdString();
            }
        }
    }
    // Sub-menus without children count too, such as "1 - Şehir" and "2 - İlçe" under "10 - PPTS".
    EXPECT_EQ(subMenus, 71);
    // The two totals add up to the 325 of the first test, and the eight currency chart rows are
    // among the 254. The size is cast to int first so that the subtraction stays signed.
    EXPECT_EQ(int(entries.size()) - subMenus, 254);
}

// Uses one entry that has both kinds of preset, plain ones and one for the session, to show that
// order is kept and that an empty value does not remove a preset.
TEST(MenuEntries, PresetsComeInTheirOrderWithEmptyValues)
{
    // The path is needed along with the caption, because "5 - Nakil" also exists under "1 -
    // Serbest", with item 161600 instead of 162600.
    const int i = findMenuEntry(QStringLiteral("7 - Fatura › 2 - Stok"), QStringLiteral("5 - Nakil"));
    // Stops the test on a negative index, which size_t(i) on the next line would turn into a huge
    // one.
    ASSERT_GE(i, 0);
    const QList<MenuPreset> p = menuPresets(menuEntries()[size_t(i)]);
    // Asserted so that p[0] to p[3] exist. The count includes the preset with an empty value; if
    // such presets were dropped, the list would be shorter and the session preset would no longer
    // sit at index 3.
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0].name, QStringLiteral("Fatura_Tip"));
    EXPECT_EQ(p[0].value, QStringLiteral("Nakil"));
    EXPECT_EQ(p[1].name, QStringLiteral("DefaultCariNo"));
    // The name is present with nothing in it, which differs from having no such preset: the entry
    // still lists DefaultCariNo, in second place.
    EXPECT_TRUE(p[1].value.isEmpty());
    EXPECT_FALSE(p[1].onSession);
    // The session preset comes last, after the plain ones, and its name is one of the two that the
    // previous test allows.
    EXPECT_TRUE(p[3].onSession);
    EXPECT_EQ(p[3].name, QStringLiteral("glbFaturaHareketTip"));
    EXPECT_EQ(p[3].value, QStringLiteral("NS"));
}
