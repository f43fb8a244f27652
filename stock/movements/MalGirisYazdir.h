#pragma once
// The print button's menu of the two goods receipts: "Föy" and "Barkod" on a right click.
#include "core/IleriBildirimler.h"

namespace talvo::malgiris {

// The menu "pmYazdir" of `form`, opened from `yazdir` while it is enabled.
QMenu* yazdirMenusu(QWidget* form, QWidget* yazdir, QAction*& foy, QAction*& barkod);

} // namespace talvo::malgiris
