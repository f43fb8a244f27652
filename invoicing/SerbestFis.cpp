/*
 * Opens the shared voucher form with the free voucher's kind.
 */
#include "invoicing/SerbestFis.h"

namespace talvo {

TFrmSerbestFis::TFrmSerbestFis(QWidget* parent) : TFSerbestFisBase(serbestFisTuru(), parent) {}

} // namespace talvo
