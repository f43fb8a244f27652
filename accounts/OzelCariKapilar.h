#pragma once
// The doors of the account hub as data: which screen a statement row, an invoice row's
// movement, an unbilled movement, an open order, a "YENİ" item and the card button open,
// under which right and Tag, with which presets, what the user reads without the right and
// whether the hub reloads afterwards. The document screens register themselves; the hub
// reaches them only through the screen registry.
#include <QList>
#include <QString>

namespace talvo {

struct OzelCariKapi {
    enum Bayrak : unsigned {
        Numara = 1u << 0,        // DefaultHareketNo = the row's number
        SistemNo = 1u << 1,      // DefaultSistemNo = the row's number
        Cari = 1u << 2,          // DefaultCariNo = the account
        PB = 1u << 3,            // DefaultPB = the display currency
        Oc = 1u << 4,            // oc: opened from another screen
        TipSifirla = 1u << 5,    // the new form's CbTip to its first item, EdtSatis hidden and "0"
        Irs = 1u << 6,           // irs: a despatch note
        CokKopya = 1u << 7,      // created even while one is open
        TagYok = 1u << 8,        // no Tag given
        HepYenile = 1u << 9,     // the hub reloads also without the right
        CariHarfsiz = 1u << 10,  // DefaultCariNo = the account without its letter
        Devir = 1u << 11,        // CariNo and Aciklama of the carry-over row
    };
    const char* sinif;
    int yetki;              // right and Tag
    const char* red;        // the text without the right; nullptr: silent
    bool yenile;            // the hub reloads afterwards
    unsigned bayrak;
    const char* faturaTip = nullptr;
    const char* tip = nullptr;
    const char* tipHesapNo = nullptr;
    const char* hareketTip = nullptr;   // the session's glbFaturaHareketTip
    const char* baslik = nullptr;       // caption of the opened form
    const char* kebir = nullptr;        // the session's glbKebir

    bool var(Bayrak b) const { return (bayrak & b) != 0; }
};

// A statement row's document by its exact OriginTablo; nullptr opens nothing. `devir`: the
// row is the period's carry-over ("SERBEST" with "<period> DEVRİ").
const OzelCariKapi* kaynakKapisi(const QString& originTablo, bool devir);
// "Hareket": the movement form behind an invoice row's kind.
const OzelCariKapi* hareketKapisi(const QString& originTablo);
// The "Fatura" and "Siparis" lists by the row's Tip.
const OzelCariKapi* faturaKapisi(const QString& tip);
const OzelCariKapi* siparisKapisi(const QString& tip);
// The account card by the account number's first letter.
const OzelCariKapi* kartKapisi(const QString& cariNo);

struct YeniKapi {
    const char* grup;   // nullptr: an item of the menu itself
    const char* metin;
    const char* ad;     // the item's component name
    OzelCariKapi kapi;
};
// The 28 items of "YENİ" in menu order.
const QList<YeniKapi>& yeniKapilari();

} // namespace talvo
