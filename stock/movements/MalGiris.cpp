#include "stock/movements/MalGiris.h"

namespace talvo {

TFrmMalGiris::TFrmMalGiris(QWidget* parent) : TFrmStokBelgesi(malGirisTuru(), parent)
{
}

} // namespace talvo
