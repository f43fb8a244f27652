#include "products/GenelFiyatListesiStokBazli.h"

namespace talvo {

TFGenelFiyatListesi_StokBazli::TFGenelFiyatListesi_StokBazli(QWidget* parent)
    : UrunFiyatFormu({UrunFiyatListesiService::Tur::Stok, "EdtStokKod", "StokKod", "LbStokUnvan",
                      "GenelFiyatListesiStokBazli", "StokKod Geçerli Değil", "StokKod Giriniz!",
                      "select stokkod as StokKod, unvan as Unvan from sss_kr_stokkart", "StokKod"},
                     parent)
{
    setObjectName(QStringLiteral("FGenelFiyatListesi_StokBazli"));
    setWindowTitle(QStringLiteral("GENEL FIYAT LISTESI (STOK BAZLI)"));
    Tag = 230430;
    EdtStokKod = anahtar();
    LbStokUnvan = unvanEtiketi();
    ustAlan->hide();
}

} // namespace talvo
