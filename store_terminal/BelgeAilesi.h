#pragma once
// The terminal's stock documents as data: one row per member, read by the one document
// controller (TerminalBelgesi) over the stock-document engine (StokBelgesiService) and by
// the screens. `tur` is the engine's row (tables, counter, columns); the rest is what the
// terminal's screens set and switch per member.
#include "stock/movements/StokBelgeTurleri.h"

#include <QList>
#include <QString>

namespace kaspo {

struct TerminalBelgeTuru {
    talvo::StokBelgeTuru tur;   // formNo, class, caption, tables, counter, picker code, template ...
    const char* menu;           // the main menu's button
    const char* bolum;          // Forms<user>.ini section of `DepoKod`
    const char* gridBolum;      // GridTerminal<user>.ini section of the line grid
    const char* veriKumesi;     // the template's query object
    const char* pdf;            // PDF name before the number ("" : always printed)
    // switches
    const char* hesapTipi;      // card kind of the account ("MUSTERI", "SATICI"; "" none)
    const char* hesapOnEki;     // the account lookup's prefix ("M%", "S%")
    bool magazaKodu;            // the header gets the user's store (`magaza_kod`)
    bool temsilci;              // the account representative (`musteritemsilci`)
    bool satirDeposu;           // each line keeps a warehouse (`depokod`)
    bool stokKontrolu;          // the document takes stock out: the negative-stock check
    bool kartBarkoduSeriAdet;   // a card barcode typed into the grid gets the series quantity
    bool bilinmeyenNoEkle;      // an unknown typed number stays (else the next number is shown)
    bool basToplam;             // the grid's footer sum (else only the total label)
    const char* kayitHataMesaji;   // the first line of a failed save
    bool silinmisGosterilir = false;   // a deleted document loads (read only) instead of emptying the form
    bool asortiSatiriDoldurur = false; // a card assortment code fills the edited line with its first card
    bool siraNoGorunur = false;        // the line number shows, as the last column
    bool unvanDuzenlenir = false;      // the stock name may be typed over in the grid (never stored)
    bool nakil = false;                // a transfer: the source is the warehouse, a destination
                                       // (`gittigidepokod`) and the approval (`onay`) beside it
    bool fiyatli = false;              // lines with a unit price and amount (a transfer: an optional
                                       // account; a purchase: list price, discount and VAT)
    bool uretimden = false;            // lines taken over from production: keyed, booked on their source

    int formNo() const { return tur.formNo; }
    bool fiyatliNakil() const { return fiyatli && nakil; }
    bool fiyatliAlis() const { return fiyatli && !nakil; }
    // the priced purchase return: the card price column and the bulk entry's kind differ
    bool alisIadesi() const { return fiyatliAlis() && tur.formNo == 242000; }
    // Every terminal screen writes its form number + 1 000 000 and changes only what it wrote.
    int yazanForm() const { return tur.formNo + 1000000; }
    QString sinif() const { return QString::fromLatin1(tur.sinif); }
};

// The members in the family's order: despatch, despatch return, goods receipt, purchase
// return, stock count slip, warehouse transfer, priced warehouse transfer, purchase and
// purchase return with prices, goods receipt from production, station movement.
const QList<const TerminalBelgeTuru*>& terminalBelgeTurleri();
// By screen class ("kaspo::TFSevk") or form number; nullptr when none.
const TerminalBelgeTuru* terminalBelgeTuru(const QString& sinif);
const TerminalBelgeTuru* terminalBelgeTuru(int formNo);
const TerminalBelgeTuru& sevkTuru();

} // namespace kaspo
