#pragma once
// The journal vouchers' print and template design: the user's own template or ours, the
// voucher's lines as dataset "Mahsup" and the debit total in words in `lb_yaziyla`.
#include "core/IleriBildirimler.h"
#include "invoicing/SerbestFisService.h"

#include <functional>

namespace talvo {

class TFOnizleme;

// The template a print loads: the user's preference when set, else ours in Rapor/.
QString mahsupSablonu(TDm& dm, const MahsupTuru& tur);
// Fills the preview and shows it; a missing template or a failing dataset is said by name.
void mahsupYazdir(TDm& dm, const MahsupTuru& tur, qint64 hareketNo, const QString& paraBirimi, double borcToplami,
                  QWidget* parent);
// Opens the template editor on our template of the kind.
void mahsupSablonDuzenle(TDm& dm, const MahsupTuru& tur, QWidget* parent);
// How the filled preview is shown (tests look at it instead).
using MahsupOnizleyici = std::function<void(TFOnizleme& onizleme)>;
MahsupOnizleyici& mahsupOnizleyici();

} // namespace talvo
