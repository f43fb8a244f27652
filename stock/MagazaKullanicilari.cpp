/*
 * Sets the object name and title; choosing the users is left to TFKullaniciSecimi.
 */
#include "stock/MagazaKullanicilari.h"

namespace talvo {

TFMagazaKullanicilari::TFMagazaKullanicilari(QWidget* parent) : TFKullaniciSecimi(parent)
{
    setObjectName(QStringLiteral("FMagazaKullanicilari"));
    setWindowTitle(QStringLiteral("MAĞAZA KULLANICILARI"));
}

} // namespace talvo
