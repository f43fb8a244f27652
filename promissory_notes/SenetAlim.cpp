/*
 * Runs the cheque receipt form on note kind 0, with the customers-only rule read from the notes'
 * flag.
 */
#include "promissory_notes/SenetAlim.h"

#include "core/Dm.h"
#include "promissory_notes/SenetTurleri.h"

namespace talvo {

TFrmSenetAlim::TFrmSenetAlim(QWidget* parent) : TFrmCekAlimi(*senetTuru(0), parent) {}

bool TFrmSenetAlim::sadeceMusteri() const
{
    return Dm->FLGSENETSADECEMUSTERIDENALINSIN == 1;
}

} // namespace talvo
