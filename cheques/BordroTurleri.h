#pragma once
// The bordro documents as data. An instrument (cheques here, promissory notes later) names
// its tables, type column, counters and rights kind once; each of its documents is a row of
// a kind table: what moves where, which column of the source row it marks, whether it posts
// to the ledger, its header fields, texts, settings sections and print values. The screens,
// the service and the save engine read these rows; nothing in them names a cheque document.
#include "core/IleriBildirimler.h"

#include <QString>
#include <span>

namespace talvo {

// Rights kinds a header field's lookup and typed value are checked against.
enum class KartYetkisi { Yok, Cari, Cek, Banka, Kasa };

// What one instrument keeps where.
struct BordroAraci {
    const char* basTablo;      // header table
    const char* detTablo;      // position rows
    const char* cikisTablo;    // exit rows
    const char* tipKolon;      // the kind column of the header
    const char* bordroSayac;   // counter of bordro numbers
    const char* mSayac;        // counter of received serials ("M")
    const char* kSayac;        // counter of own serials ("K")
    const char* yetkiTuru;     // card-rights kind of its portfolio accounts
    const char* silinenTablo;  // table word of the deletion log
    const char* originTablo;   // voucher OriginTablo
    void (*tarihce)(const QString& belgeNo);   // opens the history of one instrument
    const char* noKolon = "cekno";     // the number written on the instrument
    const char* noAlan = "CekNo";      // ... as a line field
    bool bankali = true;               // lines name bank, branch, account and cheque book
    bool limitli = true;               // the receipt checks the account's limit
    const char* ad = "Cek";            // the instrument in messages: "Cek Eklemeden ..."
    const char* cogulAd = "Ceklerin";  // "... Numaralı Ceklerin Vade Tarihleri Cek Tarihlerinden Küçük"
    const char* devirBaslik = "Devir Çeki";
    bool degisimGirisTarihli = true;   // a changed bordro is dated by its entry date (else by its date field)
    const char* listeBaslik = "Çek Listesi";   // the button of the picker
    const char* secimNesne = "FCekSecim";      // the picker's name ...
    const char* secimBaslik = "Çek Secim";     // ... and caption
    const char* bulunamadi = "PortFöyde Bu Belge Numarası İle Bir Çek Bulunamadı!";
    const char* matbuTip = "Çek";   // `LbTip` of the pre-printed receipt
    const char* kucukAd = "çek";    // the instrument inside a sentence: "... numaralı çek zaten kayıtlı."
    bool odemeKendiSerisi = true;   // the payment's picker lists own serials only
    bool toplam3Belgede = false;    // the receipt's third total stays in the bordro's currency (else the last line's)
};

const BordroAraci& cekAraci();

// One header field of a document: its control, column, lookup and rights.
struct BaslikAlani {
    const char* edit;          // control name, empty for an unused slot
    const char* kolon;         // header column
    const char* kokler;        // comma list of TDm root names the lookup lists under ("" no roots)
    KartYetkisi yetki;         // rights of the lookup and of a typed value
    bool degistirKilitli;      // read-only in change mode
    const char* bosMesaj;      // the save's text when empty
    const char* secimMesaj = "";   // the picker's text when empty, "" the save's
    bool aramaSadeceEkle = false;  // the lookup works in add mode only (the field stays typable)
    // An account field that also takes a posting account of the chart that is no account
    // card (within the chart rights): the voucher alone posts it, no ledger rows.
    bool hesapPlani = false;
};

enum class Taraf { Yok, Borc, Alacak };
// The description of a voucher line: the first 16 characters of the other line's account
// name or of its own, a blank and the bordro's description; a blank and the description; or
// the description alone.
enum class FisAciklama { KarsiAdi, KendiAdi, Bosluk, Sade };
// The rate an exit row carries.
enum class CikisKuru { Yok, Satir, BordroPb };

struct BordroTuru {
    int tip;                    // the kind column's value
    const char* sinif;          // screen class
    const char* baslik;         // caption
    int formNo;                 // rights and menu number
    const char* aciklamaEki;    // the description after the number: ` no"lu CAB`
    const char* originTip;      // voucher OriginTip, ledger OriginTablo
    const char* kaynakYer;      // place of the source row, "" for a new cheque
    const char* yeniYer;        // place of the new row
    const char* kaynakKolon;    // column of the source row set to the bordro, "" for none
    bool ilkYerPortfoy;         // `ilkyerhesapno` the portfolio (entries) or the source place word
    bool defter;                // ledger and matching rows for "M"/"S" accounts
    Taraf defterTarafi;         // side of the account on the ledger row
    const char* seri;           // serial letter of new cheques, "" when cheques are taken
    BaslikAlani geldigi;        // the field kept in `geldigikartno`
    BaslikAlani gittigi;        // the field kept in `gittigikartno`
    BaslikAlani cari;           // a third account (`carino`), unused when its edit is empty
    const char* iniBolum;       // Forms<user>.ini section
    const char* iniOku;         // keys read: "Edit=Key" pairs separated by ","
    const char* iniYaz;         // keys written
    const char* gridBolum;      // Grid<user>.ini section
    const char* evrakTipi;      // attachments kind
    const char* evrakBaslik;    // attachments title
    const char* kurTipi;        // rate dialog `Tip`
    const char* secimTipi;      // picker kind
    const char* istekTuru;      // change-request word, "" none
    const char* degistirRed;    // moved-on text of a change
    const char* silRed;         // moved-on text of a delete
    bool hareketLinkTesti;      // the moved-on test reads the later ledger link as well
    CikisKuru cikisKuru;        // exit rows
    const char* listeKolon;     // header column the lists and lookups check rights on
    KartYetkisi listeYetki;     // ... against these cards
    bool mail;                  // the print's mail step
    const char* sablon;         // bordro report template
    const char* matbu;          // pre-printed template, "" none
    const char* onizlemeTip;    // preview kind
    bool gittigiOnce;           // the save checks `gittigi` before `geldigi`
    FisAciklama fisBorc;        // the debit line (the `gittigi` account)
    FisAciklama fisAlacak;      // the credit line (the `geldigi` account)
    bool bordroNoCekAlir = false;   // Enter in the number field takes the cheque typed in EdtBelgeNo
    // print values of the bordro report
    const char* baslikVeri = "";   // the header's dataset
    const char* yaziBaslangic = "";   // after the line count: " adet çeke karşılık, "
    const char* yaziSonu = "";     // after the amount in words
    bool alacakGittigi = false;    // `AlacakHesapUnvan` is the `gittigi` account (else `geldigi`)
    const char* mailAdi = "";      // the mailed report's name when it is not the template's
    bool matbuBelgeListesi = false;   // the pre-printed description lists the cheques; totals keep a blank
    bool saatKayittan = false;     // the header keeps the clock time of the save (and its dates on a change)
    const BordroAraci* arac = nullptr;   // the instrument; none: cheques
    bool silinmisBos = false;   // a deleted bordro's number empties the form (else: add mode, as a missing one)
    bool silSoruOnce = false;   // the delete asks before it looks for moved instruments
    bool secimGeldigiOnce = false;   // the picker checks `geldigi` first even where the save starts at `gittigi`
    const char* degisimFisEki = "";   // a change save's debit line: name, bordro number and this before the description
    bool degistirSaatTazele = true;   // "Değiştir" shows the clock time (else the loaded entry time stays)
    bool matbuKursuz = false;   // the pre-printed form keeps its own rate text
    bool ortalamaVadesiz = false;   // the lines' footer has the sum only, no average due date
};

// The instrument of a kind row.
const BordroAraci& araciOf(const BordroTuru& t);

std::span<const BordroTuru> cekTurleri();
// The row of a kind value or a screen class (any letter case); nullptr when none.
const BordroTuru* cekTuru(int tip);
const BordroTuru* cekTuruSinif(const QString& sinif);

// The row of a kind value or a screen class (any letter case) in an instrument's rows; nullptr when none.
const BordroTuru* turBul(std::span<const BordroTuru> turler, int tip);
const BordroTuru* turBulSinif(std::span<const BordroTuru> turler, const QString& sinif);

// The kind names an account card, so its bordro carries the account's dimension
// (`karsiliksiz`, the box "Cari/Karşılıksız"); the others store "0".
bool cariBoyutlu(const BordroTuru& t);

// A row's description of a bordro number: `212 no"lu CAB`.
QString bordroAciklamasi(const BordroTuru& t, qint64 no);
// Kind words and INI names compare without regard to letter case.
bool ayniKelime(const QString& a, const QString& b);

} // namespace talvo
