#include "promissory_notes/SenetHareketleri.h"

#include "core/Dm.h"
#include "promissory_notes/SenetTurleri.h"

namespace talvo {

TFSenetHareketFormu::TFSenetHareketFormu(int tip, QWidget* parent) : TFBordroForm(*senetTuru(tip), parent) {}

TFrmSenetCiro::TFrmSenetCiro(QWidget* parent) : TFrmCekCiro(*senetTuru(1), parent) {}

bool TFrmSenetCiro::sadeceSatici() const
{
    return Dm->FLGSENETSADECESATICIYAVERILSIN == 1;
}

} // namespace talvo
