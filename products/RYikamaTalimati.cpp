/*
 * Names the dialog and sets up the fields of mt_AnaSorgu as it is constructed.
 */
#include "products/RYikamaTalimati.h"

#include "products/EtiketService.h"

namespace talvo {

TFRYikamaTalimati::TFRYikamaTalimati(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRYikamaTalimati"));
    etiket::yikamaAlanlari(mt_AnaSorgu);
}

} // namespace talvo
