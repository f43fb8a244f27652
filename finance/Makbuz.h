#pragma once
// The slips of the money documents (cash receipt and payment, bank-transfer receipt and
// payment, card collection): one routine for the preprinted slip and one for the free-form
// slip, driven by a member table; the forms hand what they show. Every figure is the
// stored document's (the slips print in browse mode only).
#include "core/IleriBildirimler.h"
#include "finance/IslemKurHedefi.h"
#include "finance/ParaCevrim.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

class TFOnizleme;
namespace report {
class Report;
}

struct MakbuzTuru {
    const char* sinif;            // the document screen
    const char* matbuSablon;      // preprinted template
    const char* matbuSablonKucuk; // ... small size (cash receipt), else nullptr
    const char* matbuTip;         // preview kind of the preprinted slip
    const char* toplamNesnesi;    // the payment-kind memo that gets the total
    const char* tipMetni;         // LbTip
    bool siraNoKasa;              // LbSiraNo: the cash desk (else the document number)
    bool aciklamali;              // LbAciklama: the description
    bool toplam3Cevrilmis;        // LbToplam3 in the slip account's currency
    bool taksitli;                // the table memos, one entry per instalment
    const char* serbestSablon;    // free-form template, also its preview kind
    const char* veriKumesi;       // its dataset, "Tahsil" or "Tediye"
    const char* tasarimSablonu;   // "Rpr Dzn" (nullptr: the preprinted one by size)
    bool serbestHerModda;         // the free-form slip also outside browse mode
};

// The member of a document screen; nullptr for a screen without slips.
const MakbuzTuru* makbuzTuru(const QString& sinif);

struct MakbuzSatiri {
    QString hesapNo, hesapUnvan, cariPb;
    double tutar = 0;
    QDate vade;   // instalments
};

// What a form hands to its slips.
struct MakbuzVerisi {
    qint64 belgeNo = 0;
    QString tarihMetni, paraBirimi, drm, kasaNo, aciklama;
    IslemKurlari kurlar;
    QList<MakbuzSatiri> satirlar;   // lines, or instalments of the card collection
    // the slip's account: the card collection's header account; empty: the last line's
    QString cariNo, cariUnvan, cariPb;
    QStringList basliklar;   // titles of the free-form slip (desk or bank; or account, portfolio, collection account)
    bool kucuk = false;      // the cash receipt's slip size
};

// Its head as a form shows it: the number, the date's text, the currency, the status and the
// transaction rates.
MakbuzVerisi makbuzBasi(const QLineEdit* no, const QLineEdit* tarih, const QComboBox* pb, const QComboBox* drm,
                        const IslemKurHedefi& kurlar);

// The preprinted slips' rates line: "$ KUR : <usd> € KUR : <eur> £ KUR : <gbp>", four decimals.
QString kurlarMetni(const IslemKurlari& k);

// Fills `r` with the preprinted slip (loads the template); sets the preview's kind, number
// and account title. A missing template or object, a failing read: throws naming it.
void matbuHazirla(TDm& dm, const MakbuzTuru& tur, const MakbuzVerisi& v, TFOnizleme& o);
// The free-form slip: its template and dataset (a fixed parameterised query per member).
void serbestHazirla(TDm& dm, const MakbuzTuru& tur, const MakbuzVerisi& v, TFOnizleme& o);
// Prepares and shows the slip modally; errors are shown, no preview then.
void makbuzYazdir(TDm& dm, const MakbuzTuru& tur, const MakbuzVerisi& v, bool matbu, QWidget* parent);
// The design template of the member ("Rpr Dzn").
QString makbuzTasarimSablonu(const MakbuzTuru& tur, bool kucuk);
// Opens it in the template editor; its file is found in Rapor/ without regard to letter case.
void makbuzTasarimAc(TDm& dm, const MakbuzTuru& tur, bool kucuk, QWidget* parent);

// How the filled preview is shown (tests look at it instead).
using MakbuzOnizleyici = std::function<void(TFOnizleme& onizleme)>;
MakbuzOnizleyici& makbuzOnizleyici();

} // namespace talvo
