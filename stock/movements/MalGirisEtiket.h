#pragma once
// The goods receipt's labels without widgets: one label record per piece of each line.
#include "products/EtiketService.h"

namespace talvo {

class MemTable;
class TDm;

namespace malgiris {

// Labels of a quantity: the nearest whole number, halves to the even one; none for 0 or less.
int etiketAdedi(double miktar);

// One record per label of the receipt's lines (StokKod, Unvan, ModelKod, BarkodNo, Miktar)
// into `kayitlar`, laid out afresh. Plain labels take the stock card's own barcode and first
// two attribute values; priced labels keep the line's barcode and add the card's special
// codes and sale prices. False when cancelled.
bool etiketKayitlari(TDm& dm, const MemTable& satirlar, MemTable& kayitlar, bool fiyatli,
                     const etiket::Ilerleme& ilerleme = {});

} // namespace malgiris
} // namespace talvo
