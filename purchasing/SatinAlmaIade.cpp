#include "purchasing/SatinAlmaIade.h"

#include "shell/BaseForm.h"

#include <QLineEdit>

namespace talvo {

TFrmSatinAlmaIade::TFrmSatinAlmaIade(QWidget* parent) : TFrmSatinAlma(satinAlmaIadesi(), parent)
{
    // the waybill number is the supplier's: typed, not locked in a change
    setTag(EdtIrsaliyeNo, 0);
}

} // namespace talvo
