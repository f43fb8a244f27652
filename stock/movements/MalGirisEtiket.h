#pragma once
// The goods receipt's labels without widgets: one label record per piece of each line.
#include "core/IleriBildirimler.h"
#include "products/EtiketService.h"

namespace talvo {

namespace report {
class Report;
}

namespace malgiris {

// Labels of a quantity: the nearest whole number, halves to the even one; none for 0 or less.
int etiketAdedi(double miktar);

// One record per label of the receipt's lines (StokKod, Unvan, ModelKod, BarkodNo, Miktar)
// into `kayitlar`, laid out afresh. Plain labels take the stock card's own barcode and first
// two attribute values; priced labels keep the line's barcode and add the card's special
// codes and sale prices. False when cancelled.
bool etiketKayitlari(TDm& dm, const MemTable& satirlar, MemTable& kayitlar, bool fiyatli,
                     const etiket::Ilerleme& ilerleme = {});

// Prints the lines' labels with a template of the label folder (`[Barkod] EkKarakter` into
// MemEkKarakter); `kayitlar` and `r` are the caller's label records and report.
void etiketYazdir(QWidget* parent, TDm& dm, report::Report& r, MemTable& kayitlar, const MemTable& satirlar,
                  const QString& dosya, bool fiyatli);

} // namespace malgiris
} // namespace talvo
