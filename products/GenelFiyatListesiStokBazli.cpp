/*
 * Price form per stock code: the base does the work, the upper area is hidden.
 */
#include "products/GenelFiyatListesiStokBazli.h"

namespace talvo {

TFGenelFiyatListesi_StokBazli::TFGenelFiyatListesi_StokBazli(QWidget* parent)
    : UrunFiyatFormu(UrunFiyatListesiService::Tur::Stok, parent)
{
    EdtStokKod = anahtar();
    LbStokUnvan = unvanEtiketi();
    ustAlan->hide();
}

} // namespace talvo
