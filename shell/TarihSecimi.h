#pragma once
// The date choice row the special screens open with: "TARIH" and its two dates, the last
// "SON" n "GUN", or "SON AY".
#include "core/IleriBildirimler.h"

namespace talvo {

// Made on `parent` and added to `satir` in this order: cb_tarih "TARIH", rb_gun "SON", ed_gun
// (0 to 3650 days), "GUN", rb_ay "SON AY", EdtTarih1, EdtTarih2.
void tarihSecimiSatiri(QWidget* parent, QHBoxLayout* satir, QRadioButton*& tarih, QRadioButton*& gun,
                       QSpinBox*& gunSayisi, QRadioButton*& ay, QLineEdit*& tarih1, QLineEdit*& tarih2);

} // namespace talvo
