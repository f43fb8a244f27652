#pragma once
// The date choice row the special screens open with: "TARIH" and its two dates, the last
// "SON" n "GUN", or "SON AY".
#include "core/IleriBildirimler.h"

namespace talvo {

// The period choice as the screens name it: "TARIH" with its two dates, the last "SON" n days,
// or "SON AY". A screen or group with the choice derives from it.
struct DonemKutulari {
    QRadioButton* cb_tarih = nullptr;   // "TARIH"
    QRadioButton* rb_gun = nullptr;     // "SON"
    QSpinBox* ed_gun = nullptr;
    QRadioButton* rb_ay = nullptr;      // "SON AY"
    QLineEdit* EdtTarih1 = nullptr;
    QLineEdit* EdtTarih2 = nullptr;
};

// Made on `parent` and added to `satir` in this order: cb_tarih "TARIH", rb_gun "SON", ed_gun
// (0 to 3650 days), "GUN", rb_ay "SON AY", EdtTarih1, EdtTarih2.
void tarihSecimiSatiri(QWidget* parent, QHBoxLayout* satir, DonemKutulari& d);

} // namespace talvo
